#pragma once

#include "engine/events/Action.h"

#include <memory>
#include <string>

namespace velmora {

/// The consent-collection platform. An empty error text means success.
class ConsentPlatform {
public:
    enum class Status { Unknown, Required, NotRequired, Obtained };

    virtual ~ConsentPlatform() = default;
    virtual void UpdateInfo(bool underAgeOfConsent, Action<std::string> done) = 0;
    virtual Status GetStatus() const = 0;
    virtual void LoadForm(Action<std::string> done) = 0;
    /// `dismissed` runs when the player has answered.
    virtual void ShowForm(Action<std::string> dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Action<std::string> dismissed) = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    /// Whether the player has allowed the game to keep its records of play.
    virtual bool MayRecord() const = 0;
};

/// The platform of this run: unless replaced, the game's own form, whose answer is kept in the preferences.
namespace Consent {

ConsentPlatform& Platform();
void Use(std::unique_ptr<ConsentPlatform> platform);

} // namespace Consent

} // namespace velmora
