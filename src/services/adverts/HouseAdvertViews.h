#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace velmora {

/// One house advert: a card about one of the game's modes.
struct HouseCard {
    std::string icon;
    std::string title;
    std::string line;
    /// For a banner.
    std::string shortLine;
    /// Where in the game its call to action leads; see `NativeAdContent::destination`.
    std::string destination;
};

const HouseCard& HouseCardAt(int index);
int HouseCardCount();

/// A layer for house adverts, above the game and kept across scenes. Full-screen adverts have a layer above that of
/// banners, so that a banner of one network never covers a full-screen advert of another.
SceneObject& BuildAdvertLayer(std::string name, bool fullScreen);

/// A banner fills the strip at the bottom that every screen keeps free, so it covers no control.
struct BannerParts {
    SceneObject& root;
    Ref<Button> button;
};
BannerParts BuildHouseBanner(SceneObject& layer, std::string name, const HouseCard& card, bool collapsible);

struct FullScreenParts {
    SceneObject& root;
    Ref<Button> card;
    Ref<Button> close;
    /// Only on a rewarded advert.
    Ref<Text> countdown;
};
FullScreenParts BuildHouseFullScreen(SceneObject& layer, std::string name, const HouseCard& card, bool rewarded);

} // namespace velmora
