#pragma once

#include "engine/scene/Routine.h"
#include "services/AdvertNetwork.h"

#include <array>
#include <string>

namespace velmora {

class SceneObject;
class Text;

/// The network that ships: house adverts, which are cards about the game's own modes, each marked "Ad". They load
/// after a short while, and fail to when the device is offline. They earn nothing, and nothing leaves the machine.
class HouseAdverts final : public AdvertNetwork, public Owner {
public:
    static constexpr double LoadTime = 0.6;
    static constexpr int RewardSeconds = 5;
    static constexpr int NoConnection = 2;
    static constexpr int NotLoaded = 3;

    /// `formats` are those this network serves; it fails to load any other.
    HouseAdverts(std::string name, std::initializer_list<AdFormat> formats);
    ~HouseAdverts() override;

    void Initialise(const std::string& key, Action<> done) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void Hide(AdFormat format) override;
    NativeAdContent Native() const override;

private:
    static constexpr std::size_t FormatCount = 6;

    SceneObject& Layer(bool fullScreen);
    void Finish(AdFormat format, int generation);
    void ShowBanner(AdFormat format);
    void OpenFullScreen(AdFormat format);
    void CloseFullScreen(AdFormat format);
    Routine CountDown(Ref<Text> label);

    std::string name;
    std::array<bool, FormatCount> served{};
    std::array<bool, FormatCount> ready{};
    /// Counts the loads of each format, so that a late answer to a replaced one is dropped.
    std::array<int, FormatCount> generation{};
    std::array<int, FormatCount> card{};
    std::array<bool, FormatCount> wanted{};
    int nextCard = 0;
    Ref<SceneObject> bannerLayer;
    Ref<SceneObject> fullScreenLayer;
    std::array<Ref<SceneObject>, FormatCount> views;
};

} // namespace velmora
