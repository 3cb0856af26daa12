#include "picture/views/GamePlayView.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "picture/AnimPointUI.h"
#include "picture/AppPause.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/HScrollController.h"
#include "picture/Piece.h"
#include "picture/TutorialController.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Vec2 PictureSize{1080, 1300};
/// With the banner's strip below it, the picture's lower edge stays 430 above the screen's, as the baker expects.
constexpr float StripHeight = 280;
constexpr float CellSize = 280;
constexpr float TopBarHeight = 190;
constexpr float PieceSize = 250;
constexpr float BoosterSize = 150;
/// How far a booster's count badge reaches past its circle, towards the picture.
constexpr float BadgeReach = 24;
/// Between a booster and the picture, where the screen has room for it.
constexpr float BoosterClearance = 8;
/// The least gap between a booster and the screen's side.
constexpr float SideGap = 8;
constexpr float EmojiSize = 180;
constexpr float SavedWhereWidth = 1000;
constexpr float SavedWhereHeight = 80;

/// Keeps the shuffle and hint buttons off the picture where the screen has room for them: a wide screen moves them
/// into the margins beside it, and a tall one lifts the picture above them, or as near it as the spare height allows.
/// The reference screen has neither, and there they stand over its lower corners.
class BoosterRoom : public LayoutRule {
public:
    Ref<SceneObject> picture;
    Ref<SceneObject> shuffle;
    Ref<SceneObject> hint;

protected:
    void Apply() override
    {
        const Vec2 room = Object().Size();
        const float margin = (room.x - PictureSize.x) / 2;
        const bool beside = margin >= BoosterSize + 2 * SideGap;
        const float side =
            beside ? std::clamp(margin - BoosterSize - BadgeReach - BoosterClearance, SideGap, theme::Margin)
                   : theme::Margin;
        shuffle->AnchorBottomLeft({side, StripHeight + theme::Spacing});
        hint->AnchorBottomRight({-side, StripHeight + theme::Spacing});

        const float spare = std::max(0.0f, room.y - PictureSize.y);
        const float below = theme::Spacing + BoosterSize + BadgeReach + BoosterClearance;
        // How far the picture's lower edge stands above the room's.
        const float lift = beside ? spare / 2 : std::max(spare / 2, std::min(spare, below));
        picture->AnchorCenter({0, lift - spare / 2});
    }
};

Ref<Piece> BuildPiece(SceneObject& parent)
{
    auto& cell = parent.AddChild("Piece");
    cell.SetSize({CellSize, CellSize});
    const auto piece = cell.Add<Piece>();
    auto& image = cell.AddChild("pieceImg");
    image.SetSizeDelta({PieceSize, PieceSize});
    piece->pieceImg = image.Add<Image>();
    piece->pieceImg->raycastTarget = true;
    piece->pieceImg->raycastPadding = Insets::All(12);
    return piece;
}

/// A round booster button with its count on a badge, or the advert icon when none is left.
struct Booster {
    Ref<Button> button;
    Ref<Text> count;
    Ref<SceneObject> advert;
    Ref<SceneObject> blocker;
};

Booster BuildBooster(SceneObject& parent, std::string name, std::string_view icon, std::string blockerName)
{
    Booster booster;
    booster.button = ui::RoundButton(parent, std::move(name), icon, BoosterSize);
    const auto badge = ui::Badge(*booster.button->face, "Badge", "0", "txt");
    booster.count = badge.text;
    auto& advert = ui::Circle(*booster.button->face, "iconAds", 64, theme::Violet)->Object();
    advert.AnchorTopRight({8, 8});
    ui::Icon(advert, "Video", "video", 44);
    booster.advert = advert;
    booster.blocker = ui::InputBlocker(booster.button->Object(), std::move(blockerName));
    booster.blocker->SetActive(false);
    return booster;
}

void BuildTopBar(SceneObject& screen, GameScene& scene)
{
    auto& bar = ui::Area(screen, "TopBar");
    bar.StretchTop(TopBarHeight);
    scene.homeBtn = ui::RoundButton(bar, "homeBtn", "back");
    scene.homeBtn->Object().AnchorLeft({theme::Margin, 0});
    scene.settingBtn = ui::RoundButton(bar, "settingBtn", "settings");
    scene.settingBtn->Object().AnchorRight({-theme::Margin, 0});

    auto title = theme::Outlined(theme::Heading, theme::DarkTeal);
    title.ellipsis = true;
    scene.titleText = ui::Label(bar, "titleText", title, "", {600, 70});
    scene.titleText->Object().AnchorTop({0, -18});
    const auto progress = ui::ProgressBar(bar, "fillProgressObj", "fillProgress", {560, 60}, "star");
    progress.root.AnchorBottom({0, 30});
    scene.fillProgressObj = progress.root;
    scene.giftTemplate = [](SceneObject& parent) {
        return Ref<SceneObject>(ui::Icon(parent, "Gift", "gift", 64)->Object());
    };
    scene.fillProgress = progress.fill;

    auto& count = ui::Area(progress.root, "pieceCountObj");
    scene.pieceCountObj = count;
    scene.numberPiece = ui::Label(count, "numberPiece", theme::Outlined(theme::Sized(theme::Counter, 40)), "0/0");
}

/// Its buttons stand by their anchors where the strip was, so every shape of screen places them alike.
void BuildWinScreen(SceneObject& screen, GameScene& scene)
{
    auto& win = ui::Area(screen, "winUI");
    win.StretchBottom(StripHeight);
    scene.winUI = win;
    scene.nextLv = ui::PrimaryButton(win, "nextLv", "Next");
    scene.nextLv->Object().AnchorCenter({0, 0});
    scene.replayLv = ui::RoundButton(win, "replayLv", "replay", 144);
    scene.replayLv->Object().AnchorCenter({-340, 0});

    auto& save = ui::Area(win, "saveImageObj");
    scene.saveImageObj = save;
    scene.saveImageBtn = ui::RoundButton(save, "saveImageBtn", "download", 144);
    scene.saveImageBtn->Object().AnchorCenter({340, 0});
    auto& advert = ui::Circle(*scene.saveImageBtn->face, "iconAdsSave", 60, theme::Violet)->Object();
    advert.AnchorTopRight({8, 8});
    ui::Icon(advert, "Video", "video", 42);

    // It stands where the save button was, and keeps clear of the next button beside it.
    auto& saved = ui::Pill(win, "youSaveSuccessfullyTextObj", {190, 98});
    saved.AnchorCenter({340, 0});
    ui::Label(saved, "Text", theme::Body, "Saved!");
    scene.youSaveSuccessfullyTextObj = saved;
    // Above the buttons, over the band that the boosters leave free at the win.
    auto& where = ui::Pill(win, "savedWhereObj", {SavedWhereWidth, SavedWhereHeight});
    where.AnchorTop({0, SavedWhereHeight + theme::Spacing});
    scene.savedWhereText = ui::Label(where, "Text", theme::Sized(theme::Caption, 30), "",
                                     {SavedWhereWidth - 2 * theme::Margin, SavedWhereHeight - 16});
    scene.savedWhereObj = where;
    where.SetActive(false);

    scene.animPoint = BuildPointsPanel(*scene.fillProgressObj->Parent());
    // Where the region's progress was, which the win screen hides.
    scene.animPoint->Object().AnchorBottom({0, 10});
    scene.txtPoint = scene.animPoint->txtCurrentPointLevel;

    win.SetActive(false);
}

void BuildEmoji(SceneObject& screen, GameScene& scene)
{
    auto& spawn = ui::Area(screen, "posSpawn");
    spawn.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({EmojiSize, EmojiSize});
    spawn.SetAnchoredPosition({0, 200});
    scene.posSpawn = spawn;
    scene.emoji1Objs.emplace_back(ui::Picture(spawn, "EmojiFun", "emoji-fun", {EmojiSize, EmojiSize})->Object());
    for (const char* name : {"emoji-think", "emoji-wink"}) {
        scene.emoji2Objs.emplace_back(ui::Picture(spawn, name, name, {EmojiSize, EmojiSize})->Object());
    }
}

} // namespace

Ref<AnimPointUI> BuildPointsPanel(SceneObject& parent)
{
    auto& points = ui::Pill(parent, "PointsPanel", {AnimPointUI::Width, 98});
    ui::Icon(points, "icon", "trophy", 72)->Object().AnchorLeft({16, 0});
    const auto total = ui::Label(points, "txtTotalPoint", theme::Counter, "0");
    total->Object().AnchorLeft({104, 0});
    const auto own = ui::Label(points, "txtPoint", theme::Colored(theme::Counter, theme::DarkGreen), "0");
    own->Object().AnchorRight({-24, 0});
    const auto anim = points.Add<AnimPointUI>();
    anim->txtPoint = total;
    anim->icon = points.Find("icon");
    anim->iconPointLevel = own->Object();
    anim->txtCurrentPointLevel = own;
    anim->star = [](SceneObject& parent) { return Ref<SceneObject>(ui::Icon(parent, "Star", "star", 64)->Object()); };
    points.SetActive(false);
    return anim;
}

void BuildGamePlay(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background", ui::Backdrop::Teal);
    ui::BannerStrip(canvas);
    auto& screen = ui::AboveBanner(canvas, "Screen");
    const auto scene = screen.Add<GameScene>();
    const auto game = screen.Add<GamePlayController>();
    const auto tutorial = screen.Add<TutorialController>();
    screen.Add<AppPause>();
    game->gameScene = scene;
    game->tutorialController = tutorial;
    scene->canvasGame = canvas;

    // Between the bar and the strip, which on the reference screen it fills exactly; a taller screen centres it, or
    // lifts it clear of the boosters (see `BoosterRoom`).
    auto& room = ui::Area(screen, "PictureRoom", {.bottom = StripHeight, .top = TopBarHeight});
    auto& holder = room.AddChild("maskLevel");
    holder.SetSize(PictureSize).AnchorCenter();
    scene->maskLevel = holder;
    auto& mid = holder.AddChild("midCanvas").Stretch();
    game->midCanvas = mid;
    auto& backdrop = mid.AddChild("bgImgLv").Stretch();
    backdrop.Add<Image>();
    game->bgImgLv = backdrop;
    holder.AddChild("LevelHolder").Stretch();
    auto& done = holder.AddChild("doneCanvas").Stretch();
    game->doneCanvas = done;

    BuildTopBar(screen, *scene);

    auto& shelf = ui::Shelf(screen, "StripPanel", StripHeight);
    scene->stripPanel = shelf.Get<Image>();
    const auto view = ui::Scroller(shelf, "Strip", Axis::Horizontal, "contentInScrollView");
    view->vertical = false;
    view->horizontal = true;
    auto& content = *view->content;
    content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, 0});
    const auto row = content.Add<HorizontalLayoutGroup>();
    row->spacing = TutorialController::PaddingSpacing;
    row->padding = {.left = TutorialController::PaddingLeft, .right = TutorialController::PaddingLeft};
    row->alignment = {0, 0.5f};
    const auto fitter = content.Add<ContentSizeFitter>(ContentSizeFitter::Fit::Width);
    const auto strip = view->Object().Add<HScrollController>();
    strip->scroll = view;
    strip->parentElement = content;
    strip->horizontalLayoutGroup = row;
    strip->contentSizeFitter = fitter;
    scene->controller = strip;
    scene->contentInScrollView = content;
    scene->templatePiece = BuildPiece;

    const auto shuffle = BuildBooster(screen, "shuffeBtn", "shuffle", "blockShuffe");
    scene->shuffeBtn = shuffle.button;
    scene->txtShuffe = shuffle.count;
    scene->iconAdsShuffe = shuffle.advert;
    const auto hint = BuildBooster(screen, "hintBtn", "hint", "blockHint");
    scene->hintBtn = hint.button;
    scene->txtHint = hint.count;
    scene->iconAdsHint = hint.advert;
    tutorial->blockHint = hint.blocker;
    tutorial->blockShuffe = shuffle.blocker;
    tutorial->hintTween = hint.button->Object();
    const auto boosterRoom = room.Add<BoosterRoom>();
    boosterRoom->picture = holder;
    boosterRoom->shuffle = shuffle.button->Object();
    boosterRoom->hint = hint.button->Object();

    BuildWinScreen(screen, *scene);
    BuildEmoji(screen, *scene);

    auto& drag = ui::Area(screen, "parentDrag");
    strip->parentDrag = drag;
    auto& hand = ui::Icon(drag, "hand", "hand", 140)->Object();
    hand.SetPivot({0.3f, 0.9f});
    hand.SetActive(false);
    tutorial->hand = hand.Get<Image>();

    auto& blocker = ui::InputBlocker(canvas, "blockRaycast");
    blocker.SetActive(false);
    scene->blockRaycast = blocker;
    strip->blockRaycast = blocker;
}

} // namespace velmora
