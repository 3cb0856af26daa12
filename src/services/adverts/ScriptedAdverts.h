#pragma once

#include "services/AdvertNetwork.h"

namespace velmora {

/// A network for test runs: every advert loads at once, and a full-screen one plays to its end as soon as it opens,
/// granting its reward. It draws nothing.
class ScriptedAdverts final : public AdvertNetwork {
public:
    void Initialise(const std::string& key, Action<> done) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void Hide(AdFormat format) override;
    NativeAdContent Native() const override;
};

/// No network at all: it never starts, so nothing loads and nothing shows.
class NoAdverts final : public AdvertNetwork {
public:
    void Initialise(const std::string& /*key*/, Action<> /*done*/) override {}
    void Load(AdFormat /*format*/, const std::string& /*unitId*/) override {}
    bool IsReady(AdFormat /*format*/) const override { return false; }
    void Show(AdFormat /*format*/, const std::string& /*placement*/) override {}
    void Hide(AdFormat /*format*/) override {}
    NativeAdContent Native() const override { return {}; }
};

} // namespace velmora
