/*
 * Builds the widget trees of the story tab, the top bar's story widget and the gift of pieces, and
 * wires their parts into the components that run them. The builders lay out and assign references;
 * what the widgets show later is up to those components. The story tab comes about in steps:
 * RegisterStoryPage ties BuildStoryPage to a template name, BuildStoryPage gives the page its
 * controller and labels, Attach links them to the home scene, and the first OnTabShown calls
 * InitStory. The controller gets BuildChapterCell as a function, so no chapter card exists when
 * the page is built.
 */
#include "story/views/StoryViews.h"

#include "core/home/HomeScene.h"
#include "core/home/HomeTabPage.h"
#include "core/profile/UseProfile.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "foundations/localisation/Localization.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/HelpStory.h"
#include "story/IntroController.h"
#include "story/JigsawGiftRecive.h"
#include "story/ScrollSpeedDetector.h"
#include "story/StoryControllerUI.h"
#include "story/StoryElementUI.h"

#include <algorithm>

namespace velmora {
namespace {

using Localization::Get;

constexpr Vec2 HelpSize{600, 112};
// The parts of the card are fitted by hand, so these sizes change together. The picture leaves
// (1000 - 952) / 2 = 24 at either side, the same as its offset from the top, and ends 24 + 420 =
// 444 down, which leaves 300 for the words and the play button.
constexpr Vec2 CardSize{1000, 744};
constexpr Vec2 WordsSize{640, 240};
constexpr TextStyle DescriptionStyle =
    theme::Aligned(TextStyle{.size = 28, .color = theme::Muted, .wrap = true, .lineSpacing = 0.95f}, TextAlign::Left);
constexpr Vec2 PictureSize{952, 420};
constexpr float CardSpacing = 40;
constexpr int GiftOrder = 3000;
constexpr float GiftPieceSize = 240;

/// Folds the widget away to nothing and back, while the flag says so.
Ref<Animator> FoldingAnimator(SceneObject& widget)
{
    const auto animator = widget.Add<Animator>();
    const Ref<SceneObject> target = &widget;
    // The clips hold their own copy of the reference, since they run long after this function has
    // returned.
    animator->AddClip({"Opened", HelpStory::FoldTime, true, [target](float) { target->SetScale(1); }});
    // InBack dips below 0 before it climbs to 1, so the widget swells a little past its full size
    // and then shrinks to nothing. OutBack in the clip below mirrors this by overshooting 1 before
    // it settles there.
    animator->AddClip(
        {"Close", HelpStory::FoldTime, false, [target](float t) { target->SetScale(1 - Evaluate(Ease::InBack, t)); }});
    animator->AddClip(
        {"Open", HelpStory::FoldTime, false, [target](float t) { target->SetScale(Evaluate(Ease::OutBack, t)); }});
    animator->AddTransition("Opened", "Close", HelpStory::CloseFlag, true);
    // Open ends at full scale but has no transition to Opened, so it needs its own way to Close.
    // Without it the widget could fold once and not again.
    animator->AddTransition("Open", "Close", HelpStory::CloseFlag, true);
    animator->AddTransition("Close", "Open", HelpStory::CloseFlag, false);
    return animator;
}

// Builds one chapter card and fills in the references of its StoryElementUI. Texts and states are
// left at starting values, because the card does not yet know its chapter.
Ref<StoryElementUI> BuildChapterCell(SceneObject& parent)
{
    auto& card = ui::Card(parent, "Chapter", CardSize);
    const auto cell = card.Add<StoryElementUI>();

    auto& window = card.AddChild("picture").SetSize(PictureSize).AnchorTop({0, -24});
    window.Add<Mask>(theme::ThumbnailRadius);
    cell->chapterImage = window.Add<Image>();
    cell->chapterImage->SetMode(Image::Mode::Cover);
    cell->help = &ui::Badge(card, "help", "!").root;
    cell->help->CenterAt({1, 1}, {-44, -44});

    // The words take 40 to 680 of the card's width, and the side area starts at 1000 - 32 - 260 =
    // 708, so a wider text block would soon run under the play button.
    auto& words = card.AddChild("Words").SetSize(WordsSize).AnchorBottomLeft({40, theme::CardLip + 14});
    cell->bgBannerImage = ui::Picture(words, "bgBannerImage", "pill", {230, 52});
    cell->bgBannerImage->Object().AnchorTopLeft({-8, 4});
    // The banner is built with the same sprite as openBanner. Both looks are fetched here, so that
    // a switch between them needs no lookup by name.
    cell->openBanner = Sprites::Get("pill");
    cell->closeBanner = Sprites::Get("rounded");
    cell->captionText = ui::Label(cell->bgBannerImage->Object(), "Number", theme::Caption);
    // The rows are stacked by offsets from the top of the 240 high block: the title takes 54 to
    // 118, the description 120 to 192, and the progress row the last 30, from 210. A taller row
    // has to push the ones below it.
    cell->titleText = ui::Label(words, "Title", theme::Aligned(theme::Heading, TextAlign::Left), {}, {640, 64});
    cell->titleText->Object().AnchorTopLeft({0, -54});
    cell->depObj = ui::Label(words, "depObj", DescriptionStyle, {}, {640, 72});
    cell->depObj->Object().AnchorTopLeft({0, -120});

    auto& process = words.AddChild("process").SetSize({640, 30}).AnchorBottomLeft();
    ui::RoundedRect(process, "Track", {StoryElementUI::ProcessWidth, StoryElementUI::ProcessHeight}, theme::Sand,
                    StoryElementUI::ProcessHeight / 2)
        ->Object()
        .AnchorLeft();
    // Built as wide as the track, which is the full state. The pivot on the left edge keeps that
    // end in place when the bar is resized or scaled.
    cell->processBar =
        &ui::RoundedRect(process, "processBar", {StoryElementUI::ProcessWidth, StoryElementUI::ProcessHeight},
                         theme::Teal, StoryElementUI::ProcessHeight / 2)
             ->Object()
             .AnchorLeft()
             .SetPivot({0, 0.5f});
    cell->processText = ui::Label(process, "processText", theme::Caption, "0/0");
    // With its pivot at the left, the text starts 16 past the track however long the numbers grow.
    cell->processText->Object().AnchorLeft({StoryElementUI::ProcessWidth + 16, 0}).SetPivot({0, 0.5f});
    cell->process = process;

    // The button, the padlock and the tick overlap in this area, and nothing here hides any of
    // them. Whoever fills the card has to leave just the fitting one active.
    auto& side = card.AddChild("Side").SetSize({260, 150}).AnchorBottomRight({-32, theme::CardLip + 10});
    cell->btnSelectStoryLevel = ui::PrimaryButton(side, "playBtn", Get("lb_play"), {240, 120});
    auto& locked = ui::Circle(side, "isLock", 120, theme::Sand)->Object().AnchorRight({-60, 0});
    ui::Icon(locked, "Icon", "padlock", 84);
    cell->isLock = &locked;
    auto& done = ui::Circle(side, "passImage", 120, theme::Mint)->Object().AnchorRight({-60, 0});
    ui::Icon(done, "Icon", "tick", 96);
    cell->passImage = &done;
    return cell;
}

/// The story tab: the date, the pieces held, and the chapters one under another.
class StoryPage : public HomeTabPage {
public:
    // BuildStoryPage sets these three before it returns the page. Attach relies on that and uses
    // the controller without a null check.
    Ref<StoryControllerUI> controller;
    Ref<ScrollSpeedDetector> speedDetector;
    Ref<Text> curTime;

    // Links the page and the home scene both ways, but does not start the list, which waits for
    // OnTabShown.
    void Attach(HomeScene& home) override
    {
        home.dataStory = &ShippedDataStory();
        home.speedDetector = speedDetector;
        home.curTime = curTime;
        controller->homeScene = &home;
    }

    void OnTabShown() override
    {
        // The list can be placed only once the page has its size, and the pieces may have changed hands since.
        if (!shownOnce) {
            // Set before the call, so that a showing during InitStory could not start it a second
            // time.
            shownOnce = true;
            controller->InitStory();
        } else if (controller->txtJigsaw) {
            // With 12 pieces held this reads "x12", in the same form as the "x0" the label is
            // built with.
            controller->txtJigsaw->SetText("x" + std::to_string(DataChapterSave::TotalJigsaw()));
        }
    }

private:
    bool shownOnce = false;
};

Ref<StoryPage> BuildStoryPage(SceneObject& parent)
{
    auto& root = ui::Area(parent, "StoryContent");
    const auto page = root.Add<StoryPage>();
    const Insets padding{theme::Margin, 2 * theme::Margin, theme::Margin, theme::AwningDrop + theme::Margin};
    const auto scroll = ui::ScrollList(root, "storyList", Axis::Vertical, CardSpacing, padding);

    // The header is a child of the scrolled content, so it moves away with the chapters instead of
    // staying on top.
    auto& header = ui::Column(*scroll->content, "Header", 4);
    page->curTime = ui::Label(header, "curTime", theme::Caption);
    ui::Label(header, "Title", theme::Title, Get("lb_your_story"));
    auto& held = ui::Row(header, "Pieces", 8);
    ui::Icon(held, "pieceIcon", "piece", 52);

    page->speedDetector = scroll->Object().Add<ScrollSpeedDetector>();
    page->speedDetector->scrollView = scroll;
    // Starts switched off; Attach hands the detector to the home scene, and it has to be enabled
    // before it can measure anything.
    page->speedDetector->SetEnabled(false);

    // The chapters get a column of their own below the header, so that the controller can fill or
    // empty its content without touching the header.
    auto& cells = ui::Column(*scroll->content, "content", CardSpacing);
    page->controller = root.Add<StoryControllerUI>();
    page->controller->txtJigsaw = ui::Label(held, "txtJigsaw", theme::Counter, "x0");
    page->controller->content = cells;
    page->controller->scrollView = scroll;
    page->controller->elementUI = BuildChapterCell;
    page->controller->introTemplates = IntroController::TemplateName;
    return page;
}

} // namespace

Ref<HelpStory> BuildHelpStory(SceneObject& parent)
{
    const auto button = ui::PlainButton(parent, "helpStory", HelpSize);
    auto& face = *button->face;
    ui::Pill(face, "Pill", HelpSize);
    const auto help = button->Object().Add<HelpStory>();
    help->btn = button;
    // The animator scales the button's own object, which takes the face and everything on it
    // along.
    help->anim = FoldingAnimator(button->Object());

    // The three parts share the 600 of width without overlap: the disc takes 10 to 106, the middle
    // 124 to 374, and the counter 404 to 584.
    auto& disc = ui::Circle(face, "Disc", 96, theme::Cream)->Object().AnchorLeft({10, 0});
    help->icon = ui::Picture(disc, "chapterIcon", "icon-book", {78, 78});
    help->icon->SetMode(Image::Mode::PreserveAspect);

    auto& middle = face.AddChild("Middle").SetSize({250, 84}).AnchorLeft({124, 0});
    help->chapterText = ui::Label(middle, "chapterText", theme::Sized(theme::Caption, 28));
    help->chapterText->Object().AnchorTopLeft({4, 0});
    const auto bar = ui::ProgressBar(middle, "Progress", "progress", {250, 36});
    bar.root.AnchorBottom();
    help->fillProgress = bar.fill;

    auto& counter = face.AddChild("Pieces").SetSize({180, 100}).AnchorRight({-16, 0});
    help->posIconJig = &ui::Icon(counter, "pieceIcon", "piece", 80)->Object().AnchorLeft();
    // Both references name the same icon, so moving or scaling it affects whatever uses either
    // one.
    help->posEnd = help->posIconJig;
    help->txtJigsaw = ui::Label(counter, "txtJigsaw", theme::Counter, "0");
    help->txtJigsaw->Object().AnchorLeft({92, 2}).SetPivot({0, 0.5f});

    help->iconHelp = &ui::Badge(face, "iconHelp").root;
    help->iconHelp->SetActive(false);
    return help;
}

Ref<JigsawGiftRecive> BuildJigsawGift(SceneObject& parent)
{
    auto& root = ui::ScreenCanvas(parent, "JigsawGift", SortingLayer::Popup, GiftOrder);
    const auto gift = root.Add<JigsawGiftRecive>();
    // Until the gift opens, a tap anywhere opens it; the top bar stays lit, so that the pieces are seen to arrive.
    auto& tapArea = ui::Area(root, "giftButton");
    // The area draws nothing itself, so it has to be made to catch pointers for taps beside the
    // card to reach the button.
    ui::CatchPointers(tapArea);
    gift->button = tapArea.Add<Button>();
    gift->shade =
        ui::Fill(ui::Area(tapArea, "Shade", {.top = theme::TopBarHeight}), "Dim", theme::Dim.WithAlpha(0.45f));

    // Raised by half the banner's height, which centres the gift in the space above a banner at
    // the bottom rather than on the whole screen.
    auto& middle = tapArea.AddChild("Middle").SetSize({640, 560}).AnchorCenter({0, theme::BannerHeight / 2});
    gift->anim = &ui::Rays(middle, "anim", 760).AnchorCenter({0, 30});
    auto& card = ui::Card(middle, "Card", {520, 440});
    // This is the card's own background, so a change to the image changes the whole card.
    gift->image = card.Get<Image>();
    ui::Ribbon(card, "Ribbon", Get("lb_story_pieces"), 500).root.CenterAt({0.5f, 1}, {0, -10});
    gift->posJigsaw = &ui::Icon(card, "posJigsaw", "piece", GiftPieceSize)->Object().AnchorCenter({0, 10});
    gift->txtNumber = ui::Label(card, "txtNumber", theme::Outlined(theme::Title));
    gift->txtNumber->Object().AnchorBottom({0, 44});
    // Makes one flying piece per call, as large as the piece on the card, so that it can leave
    // from there without a jump in size. It captures nothing and may be called after this function
    // has returned.
    gift->jigsawTemplates = [](SceneObject& parent) -> Ref<SceneObject> {
        return &ui::Icon(parent, "flyingPiece", "piece", GiftPieceSize)->Object();
    };
    return gift;
}

void RegisterStoryPage()
{
    Templates::Register(HomeTabPage::TemplateName(HomeScene::StoryTab), BuildStoryPage);
}

} // namespace velmora
