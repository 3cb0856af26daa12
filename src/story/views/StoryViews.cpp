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
#include "story/DataStoryUI.h"
#include "story/HelpStory.h"
#include "story/JigsawGiftRecive.h"
#include "story/ScrollSpeedDetector.h"
#include "story/StoryElement.h"

#include <algorithm>

namespace velmora {
namespace {

using Localization::Get;

constexpr Vec2 HelpSize{600, 112};
constexpr Vec2 CardSize{1000, 660};
constexpr Vec2 PictureSize{952, 420};
constexpr float CardSpacing = 40;
constexpr int GiftOrder = 3000;
constexpr float GiftPieceSize = 240;

/// Folds the widget away to nothing and back, while the flag says so.
Ref<Animator> FoldingAnimator(SceneObject& widget)
{
    const auto animator = widget.Add<Animator>();
    const Ref<SceneObject> target = &widget;
    animator->AddClip({"Opened", HelpStory::FoldTime, true, [target](float) { target->SetScale(1); }});
    animator->AddClip(
        {"Close", HelpStory::FoldTime, false, [target](float t) { target->SetScale(1 - Evaluate(Ease::InBack, t)); }});
    animator->AddClip(
        {"Open", HelpStory::FoldTime, false, [target](float t) { target->SetScale(Evaluate(Ease::OutBack, t)); }});
    animator->AddTransition("Opened", "Close", HelpStory::CloseFlag, true);
    animator->AddTransition("Open", "Close", HelpStory::CloseFlag, true);
    animator->AddTransition("Close", "Open", HelpStory::CloseFlag, false);
    return animator;
}

Ref<StoryElement> BuildChapterCard(SceneObject& parent, const StoryChapter& chapter)
{
    auto& card = ui::Card(parent, "Chapter " + std::to_string(chapter.showID), CardSize);
    const auto element = card.Add<StoryElement>();
    element->chapter = chapter;
    element->showID = chapter.showID;
    element->icon = Sprites::Get(chapter.icon);
    element->jigsawNeed = chapter.defaultJigsawNeed;

    auto& window = card.AddChild("picture").SetSize(PictureSize).AnchorTop({0, -24});
    window.Add<Mask>(theme::ThumbnailRadius);
    element->picture = window.Add<Image>(Sprites::Get(chapter.demo));
    element->picture->SetMode(Image::Mode::Cover);

    auto& words = card.AddChild("Words").SetSize({640, 150}).AnchorBottomLeft({40, theme::CardLip + 16});
    ui::Label(words, "Number", theme::Caption, element->ChapterCaption())->Object().AnchorTopLeft();
    const auto title =
        ui::Label(words, "Title", theme::Aligned(theme::Heading, TextAlign::Left), chapter.title, {640, 64});
    title->Object().AnchorLeft({0, -4});
    element->statusText = ui::Label(words, "statusText", theme::Caption);
    element->statusText->Object().AnchorBottomLeft();

    auto& process = words.AddChild("process").SetSize({420, 40}).AnchorBottomLeft();
    const auto bar = ui::ProgressBar(process, "processBar", "Fill", {300, 28});
    bar.root.AnchorLeft({0, 0});
    element->processBar = bar.fill;
    element->processText = ui::Label(process, "processText", theme::Caption, "0/0");
    element->processText->Object().AnchorLeft({316, 0}).SetPivot({0, 0.5f});
    element->process = process;

    auto& side = card.AddChild("Side").SetSize({260, 150}).AnchorBottomRight({-32, theme::CardLip + 10});
    element->playBtn = ui::PrimaryButton(side, "playBtn", Get("lb_play"), {240, 120});
    auto& locked = ui::Circle(side, "lockedMark", 120, theme::Sand)->Object().AnchorRight({-60, 0});
    ui::Icon(locked, "Icon", "padlock", 84);
    element->lockedMark = &locked;
    auto& done = ui::Circle(side, "doneMark", 120, theme::Mint)->Object().AnchorRight({-60, 0});
    ui::Icon(done, "Icon", "tick", 96);
    element->doneMark = &done;
    return element;
}

/// The story tab: the date, and the chapters one under another.
class StoryPage : public HomeTabPage {
public:
    Ref<DataStoryUI> dataStory;
    Ref<ScrollSpeedDetector> speedDetector;
    Ref<ScrollView> list;
    Ref<Text> curTime;

    void Attach(HomeScene& home) override
    {
        home.dataStory = dataStory;
        home.speedDetector = speedDetector;
        home.curTime = curTime;
    }

    void OnTabShown() override
    {
        dataStory->Refresh();
        if (!shownOnce) {
            shownOnce = true;
            ShowCurrentChapter();
        }
    }

    Ref<ScrollView> scroll;

private:
    /// The first time, the list opens at the chapter being played, which is under the finished ones.
    void ShowCurrentChapter()
    {
        const int current = UseProfile::CurrentChapter();
        if (current <= 0 || current >= static_cast<int>(dataStory->storyElements.size())) {
            return;
        }
        Layout::RebuildNow(*scroll->content);
        // The list is not scaled, so screen positions and the view's pixels agree.
        const float contentTop = scroll->content->ScreenRect().Max().y;
        const float cardTop = dataStory->storyElements[current]->Object().ScreenRect().Max().y;
        scroll->SetOffset({0, contentTop - cardTop - ChapterLead});
    }

    static constexpr float ChapterLead = 120;
    bool shownOnce = false;
};

Ref<StoryPage> BuildStoryPage(SceneObject& parent)
{
    auto& root = ui::Area(parent, "StoryContent");
    const auto page = root.Add<StoryPage>();
    const Insets padding{theme::Margin, 2 * theme::Margin, theme::Margin, theme::AwningDrop + theme::Margin};
    const auto scroll = ui::ScrollList(root, "storyList", Axis::Vertical, CardSpacing, padding);
    page->list = scroll;

    auto& header = ui::Column(*scroll->content, "Header", 4);
    page->curTime = ui::Label(header, "curTime", theme::Caption);
    ui::Label(header, "Title", theme::Title, Get("lb_your_story"));

    page->scroll = scroll;
    page->speedDetector = scroll->Object().Add<ScrollSpeedDetector>();
    page->speedDetector->scrollView = scroll;
    page->speedDetector->SetEnabled(false);

    page->dataStory = root.Add<DataStoryUI>();
    page->dataStory->content = scroll->content;
    page->dataStory->elementTemplate = BuildChapterCard;
    page->dataStory->Build(ShippedStoryChapters().chapters);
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
    help->anim = FoldingAnimator(button->Object());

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
    ui::CatchPointers(tapArea);
    gift->button = tapArea.Add<Button>();
    gift->shade =
        ui::Fill(ui::Area(tapArea, "Shade", {.top = theme::TopBarHeight}), "Dim", theme::Dim.WithAlpha(0.45f));

    auto& middle = tapArea.AddChild("Middle").SetSize({640, 560}).AnchorCenter({0, theme::BannerHeight / 2});
    gift->anim = &ui::Rays(middle, "anim", 760).AnchorCenter({0, 30});
    auto& card = ui::Card(middle, "Card", {520, 440});
    gift->image = card.Get<Image>();
    ui::Ribbon(card, "Ribbon", Get("lb_story_pieces"), 500).root.CenterAt({0.5f, 1}, {0, -10});
    gift->posJigsaw = &ui::Icon(card, "posJigsaw", "piece", GiftPieceSize)->Object().AnchorCenter({0, 10});
    gift->txtNumber = ui::Label(card, "txtNumber", theme::Outlined(theme::Title));
    gift->txtNumber->Object().AnchorBottom({0, 44});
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
