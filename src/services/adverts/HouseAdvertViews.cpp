/*
 * Builds the scene objects of house adverts from a fixed set of cards: a layer, a banner strip and
 * a full-screen card. The builders only lay things out and return the parts; the caller adds the
 * click handlers, runs the countdown and destroys the root. A layer has to exist first, since both
 * kinds of advert are built inside one.
 */
#include "services/adverts/HouseAdvertViews.h"

#include "engine/widgets/Widgets.h"

#include <array>

namespace velmora {
namespace {

/// Above every popup and notice of the game; full-screen adverts lie above the banners of every network.
constexpr int BannerOrder = 8000;
constexpr int FullScreenOrder = 8001;
// Shared by the button and the paper drawn on it, so the two stay the same size.
constexpr Vec2 CardSize{860, 1060};
constexpr float CloseOffset = 40;

// The fields follow the order of HouseCard: icon, title, line, short line, destination. The
// position in this list is the index that callers pass, and a further card needs the array's size
// raised as well.
const std::array<HouseCard, 3> Cards{{
    {"picture", "Picture levels", "Find every object its place, and watch a cosy room come to life.",
     "Find every object its place.", "pictures"},
    {"piece", "Jigsaws", "Ten hand-drawn jigsaws to piece together, from 16 pieces up to 100.",
     "Ten hand-drawn jigsaws to piece together.", "jigsaw"},
    {"book", "The story", "Spend the pieces you earn to mend the village, chapter by chapter.",
     "Mend the village, chapter by chapter.", "story"},
}};

/// The mark that tells an advert from the game.
void AdMark(SceneObject& parent, Vec2 offset)
{
    auto& tag = ui::RoundedRect(parent, "AdMark", {96, 60}, theme::Gold, 18)->Object().AnchorTopLeft(offset);
    ui::Label(tag, "Text", theme::Sized(theme::Body, 36), "Ad");
}

} // namespace

// The index wraps round, so 4 gives 4 % 3 = 1, the jigsaws. A negative one turns into a huge
// unsigned number first: it stays in range but does not count backwards, and -1 gives the first
// card. The reference stays valid for the whole run, as the cards are static.
const HouseCard& HouseCardAt(int index)
{
    return Cards.at(static_cast<std::size_t>(index) % Cards.size());
}

int HouseCardCount()
{
    return static_cast<int>(Cards.size());
}

// Each call builds another layer, so the caller must hold on to the result and reuse it.
SceneObject& BuildAdvertLayer(std::string name, bool fullScreen)
{
    auto& layer = ui::ScreenCanvas(SceneObject::Stage(), std::move(name), SortingLayer::Overlay,
                                   fullScreen ? FullScreenOrder : BannerOrder);
    layer.KeepAcrossScenes();
    return layer;
}

BannerParts BuildHouseBanner(SceneObject& layer, std::string name, const HouseCard& card, bool collapsible)
{
    const auto button = ui::PlainButton(layer, std::move(name), {100, 100});
    // The button's own object is the root, so destroying the root takes the button with it.
    auto& root = button->Object().StretchBottom(theme::BannerHeight);
    auto& face = *button->face;
    // The back takes touches over the whole strip, not just on the texts and the icon. Its colour
    // also tells a collapsible banner from a plain one.
    ui::Fill(face, "Back", collapsible ? theme::DarkViolet : theme::Dusk)->raycastTarget = true;
    AdMark(face, {24, -45});
    auto& disc = ui::Circle(face, "Disc", 108, theme::Paper)->Object().AnchorLeft({150, 0});
    ui::Icon(disc, "Icon", card.icon, 76);
    ui::Label(face, "Title", theme::Aligned(theme::LightHeading, TextAlign::Left), card.title)
        ->Object()
        .AnchorTopLeft({290, -18});
    // The box is a single low line, which is why the short text goes here and the long one on the
    // full-screen card.
    const auto line =
        ui::Label(face, "Line", theme::Aligned(theme::Colored(theme::Caption, theme::Paper), TextAlign::Left),
                  card.shortLine, {740, 50});
    line->Object().AnchorBottomLeft({290, 14});
    return {root, button};
}

FullScreenParts BuildHouseFullScreen(SceneObject& layer, std::string name, const HouseCard& card, bool rewarded)
{
    auto& root = ui::Area(layer, std::move(name));
    // Catches touches beside the card, so that they do not reach the game beneath.
    ui::Fill(root, "Dim", theme::Night)->raycastTarget = true;
    ui::Rays(root, "Rays", 1500, theme::Violet.WithAlpha(0.45f)).AnchorCenter({0, 120});

    const auto cardButton = ui::PlainButton(root, "Card", CardSize);
    cardButton->Object().AnchorCenter({0, 60});
    auto& face = *cardButton->face;
    ui::Card(face, "Paper", CardSize);
    AdMark(face, {40, -40});
    auto& disc = ui::Circle(face, "Disc", 360, theme::Cream)->Object().AnchorTop({0, -140});
    ui::Icon(disc, "Icon", card.icon, 240);
    ui::Label(face, "Title", theme::Title, card.title)->Object().AnchorTop({0, -560});
    ui::Label(face, "Line", theme::Body, card.line, {700, 160})->Object().AnchorTop({0, -660});
    ui::Label(face, "From", theme::Caption, "Velmora: Jigsaw Story")->Object().AnchorBottom({0, 80});

    const auto close = ui::CloseButton(root, "CloseAdvert");
    // Sits 40 in from the right edge and 40 + 60 = 100 down from the top.
    close->Object().AnchorTopRight({-CloseOffset, -CloseOffset - 60});

    // Stays empty unless the advert is rewarded; the caller tests it to decide whether to count
    // down. The text itself starts blank.
    Ref<Text> countdown;
    if (rewarded) {
        auto& pill = ui::Pill(root, "Reward", {620, 110}).AnchorTop({0, -110});
        countdown = ui::Label(pill, "countdown", theme::Heading, "");
    }
    return {root, cardButton, close, countdown};
}

} // namespace velmora
