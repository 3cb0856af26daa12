/*
 * Builds the jigsaw scene in code. BuildJigsawGamePlay sets up the page and its overlay, then
 * calls one helper for each part of the screen; the helpers add their objects and store references
 * to them in the overlay, which is the state they share. The order of the calls matters: BuildTray
 * copies the puzzle and the panel that BuildBoard has stored, and siblings added later are drawn
 * over earlier ones. The controller comes after them, when the overlay can give it the board.
 */
#include "jigsaw/menus/JigsawGamePlay.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/JigsawScrollController.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/GameplayMenuController.h"
#include "jigsaw/menus/JigsawSession.h"
#include "jigsaw/menus/PuzzleOverlay.h"
#include "jigsaw/menus/PuzzlePanel.h"
#include "jigsaw/menus/PuzzlePiecesPanel.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/AudioService.h"
#include "jigsaw/services/DataHandler.h"

namespace velmora {
namespace {

// The lower part of the screen is stacked from this and the next height: the tray takes 0 to 300,
// the boosters 300 to 490, and the board view starts at 490. The helpers below work from the same
// sums, so a change here moves them together.
constexpr float TrayHeight = 300;
constexpr float BoosterRowHeight = 190;
constexpr float TrayPieceSpacing = 90;
constexpr float FramePadding = 36;
constexpr float GhostAlpha = 0.2f;
constexpr float StarSize = 90;
constexpr float StarTime = 0.5f;
constexpr float ShowTime = 0.3f;
/// Above the finished picture, which rises to its own canvas at the win.
constexpr int WinSortingOrder = 400;

/// A star that bursts out and fades, and then is gone.
Ref<SceneObject> BuildStar(SceneObject& parent)
{
    const auto star = ui::Icon(parent, "Star", "sparkle", StarSize);
    star->SetColor(theme::Gold);
    SceneObject& object = star->Object();
    object.SetScale(0.3f);
    TweenScale(object, 1.3f, StarTime).Eased(Ease::OutBack);
    TweenRotation(object, 90, StarTime);
    // The three tweens last equally long, so the star has finished growing and turning when the
    // end of the fade destroys it.
    TweenAlpha(*star, 0, StarTime).Eased(Ease::InQuad).OnComplete(&object, [&object] { object.Destroy(); });
    return object;
}

Ref<Button> BoosterButton(SceneObject& parent, const std::string& name, std::string_view icon)
{
    const auto button = ui::RoundButton(parent, name, icon, 150);
    return button;
}

void BuildBoard(SceneObject& overlayRoot, PuzzleOverlay& overlay)
{
    auto& view = ui::Area(overlayRoot, "BoardView",
                          {.bottom = TrayHeight + BoosterRowHeight, .top = theme::TopBarHeight + theme::AwningDrop});
    const auto scroll = view.Add<ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = true;
    scroll->inertia = false;
    scroll->elastic = false;

    auto& panelObject = view.AddChild("PuzzlePanel");
    scroll->content = panelObject;
    const auto panel = panelObject.Add<PuzzlePanel>();
    panel->scrollRect = scroll;
    panel->puzzlePanelInteraction = panelObject.Add<PuzzlePanelInteraction>();
    panel->scaleTween = panelObject.Add<ScaleTween>();
    panel->scaleTween->playbackTime = 1;

    // Added before the board, so that it is drawn behind it.
    auto& frame = ui::Picture(panelObject, "Frame", "frame")->Object();
    auto& boardObject = panelObject.AddChild("Board");
    const auto board = boardObject.Add<Puzzle>();
    // Children 0 and 1 of the board are the backing and the picture added below, so the pieces
    // start at 2. Another fixed child there would have to raise this number.
    board->firstPieceIndex = 2;
    panel->puzzle = board;
    ui::Fill(boardObject, "Backing", theme::Night.WithAlpha(0.85f));
    auto& picture = ui::Area(boardObject, "PuzzleImage");
    const auto image = picture.Add<PuzzleImage>();
    image->image = picture.Add<RawImage>();
    image->animationTween = picture.Add<AlphaTween>();
    image->animationTween->from = GhostAlpha;
    image->animationTween->to = 1;
    // The frame follows the board whenever its size changes: a board of 1000 by 800 gets a frame
    // of 1072 by 872, which is 36 more on every side.
    board->onPuzzleSizeUpdated.Add(&frame, [&frame, &boardObject] {
        frame.SetSize(boardObject.Size() + Vec2(2 * FramePadding, 2 * FramePadding));
    });

    overlay.puzzle = board;
    overlay.puzzlePanel = panel;
    overlay.puzzleImage = image;
}

void BuildTopBar(SceneObject& overlayRoot, PuzzleOverlay& overlay)
{
    auto& bar = ui::Awning(overlayRoot, "TopBar");
    overlay.backButton = ui::RoundButton(bar, "backButton", "back");
    overlay.backButton->Object().AnchorLeft({theme::Margin + 16, 0});
    overlay.settingButton = ui::RoundButton(bar, "settingButton", "settings");
    // Offsets grow to the right, so a button on the right edge needs a negative one to move
    // inward.
    overlay.settingButton->Object().AnchorRight({-theme::Margin - 16, 0});

    auto& middle = ui::Column(bar, "Progress", 8).AnchorCenter({0, 4});
    overlay.puzzleProgressText = ui::Label(middle, "puzzleProgressText", theme::Outlined(theme::Counter), "0/0");
    overlay.progressImage = ui::ProgressBar(middle, "progressBar", "progressImage", {520, 56}, "piece").fill;
}

void BuildBoosters(SceneObject& overlayRoot, PuzzleOverlay& overlay)
{
    auto& row = ui::Area(overlayRoot, "Boosters", {.bottom = TrayHeight});
    // Anchored along the bottom edge at full width, with the pivot at its lower middle: the row is
    // 190 high and, moved up by 300, ends where the board view begins.
    row.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, BoosterRowHeight});
    row.SetAnchoredPosition({0, TrayHeight});

    overlay.shuffleButton = BoosterButton(row, "shuffleButton", "shuffle");
    overlay.shuffleButton->Object().AnchorLeft({theme::Margin + 24, 0});
    const auto shuffleBadge = ui::Badge(*overlay.shuffleButton->face, "shuffleTextHolder", "0", "shuffleText");
    overlay.shuffleTextHolder = shuffleBadge.root;
    overlay.shuffleText = shuffleBadge.text;
    overlay.shuffleAds = ui::Icon(*overlay.shuffleButton->face, "shuffleAds", "video", 64)->Object().AnchorTopRight();

    const auto toggleButton = BoosterButton(row, "puzzleImageToggle", "picture");
    toggleButton->Object().AnchorCenter();
    overlay.puzzleImageToggle = toggleButton->Object().Add<PuzzleImageToggle>();
    overlay.puzzleImageToggle->button = toggleButton;

    overlay.hintButton = BoosterButton(row, "hintButton", "hint");
    overlay.hintButton->Object().AnchorRight({-theme::Margin - 24, 0});
    const auto hintBadge = ui::Badge(*overlay.hintButton->face, "hintTextHolder", "0", "hintText");
    overlay.hintTextHolder = hintBadge.root;
    overlay.hintText = hintBadge.text;
    overlay.hintAds = ui::Icon(*overlay.hintButton->face, "hintAds", "video", 64)->Object().AnchorTopRight();

    // The row starts at alpha 0, and this tween is handed to the overlay to bring it in.
    overlay.animations.push_back(row.Add<AlphaTween>());
    overlay.animations.back()->playbackTime = ShowTime;
    row.Add<CanvasGroup>()->SetAlpha(0);
}

void BuildTray(SceneObject& overlayRoot, PuzzleOverlay& overlay, SceneObject& moving)
{
    auto& shelf = ui::Shelf(overlayRoot, "Tray", TrayHeight);
    const auto scroll = ui::ScrollList(shelf, "Pieces", Axis::Horizontal, TrayPieceSpacing,
                                       {.left = 110, .bottom = 0, .right = 110, .top = 0}, "piecesParent");
    const auto tray = shelf.Add<PuzzlePiecesPanel>();
    tray->piecesParent = scroll->content;
    tray->scrollRect = scroll;
    // This parent lies beside the overlay on the page and not in the scroll list, so pieces put
    // there do not move with the list.
    tray->movingPiecesParent = moving;
    tray->puzzle = overlay.puzzle;
    tray->puzzlePanel = overlay.puzzlePanel;
    overlay.puzzlePiecesPanel = tray;
}

/// Behind the board: the rays of the win.
void BuildWinRays(SceneObject& overlayRoot, PuzzleOverlay& overlay)
{
    auto& rays = ui::Rays(overlayRoot, "winParticle", 1100);
    // The middle of the board's area, not of the page: with 490 taken below and, say, 200 above,
    // it lies (490 - 200) / 2 = 145 above the page's centre.
    rays.AnchorCenter({0, (TrayHeight + BoosterRowHeight - theme::TopBarHeight - theme::AwningDrop) / 2});
    rays.SetActive(false);
    overlay.winParticle = rays;
}

/// Over everything, the finished picture too: the like sign and the buttons of the win.
void BuildWin(SceneObject& overlayRoot, PuzzleOverlay& overlay)
{
    auto& win = ui::Area(overlayRoot, "Win");
    win.Add<Canvas>(SortingLayer::Default, WinSortingOrder);
    auto& like = ui::Icon(win, "likeNode", "heart", 160)->Object().AnchorTop({0, -theme::TopBarHeight - 70});
    like.SetActive(false);
    overlay.likeNode = like;

    overlay.saveButton = ui::AdvertButton(win, "saveButton", "Save", {380, 144});
    overlay.saveButton->Object().AnchorBottom({0, TrayHeight + 24});
    // Starts hidden, at a height that overlaps the save button, which stands from 324 to 468.
    // Shown together, the two would cover each other.
    auto& saved = ui::Label(win, "youSaveSuccessfullyTextObj", theme::Outlined(theme::Heading), "Saved to your photos")
                      ->Object()
                      .AnchorBottom({0, TrayHeight + 60});
    saved.SetActive(false);
    overlay.youSaveSuccessfullyTextObj = saved;
    overlay.nextButton = ui::PrimaryButton(win, "nextButton", "Next");
    // Centres the button in the height of the tray: one 140 high would start at (300 - 140) / 2 =
    // 80 and leave 80 above it.
    overlay.nextButton->Object().AnchorBottom({0, (TrayHeight - theme::ButtonSize.y) / 2});
}

void BuildJigsawGamePlay(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background", ui::Backdrop::Teal);
    ui::BannerStrip(canvas);
    auto& page = ui::AboveBanner(canvas, "Page");
    // Each on an object of its own, which a second one takes away.
    page.AddChild("AudioService").Add<AudioService>();
    page.AddChild("DataHandler").Add<DataHandler>()->categoriesRepository = JigsawSession::Catalogue();

    auto& overlayRoot = ui::Area(page, "PuzzleOverlay");
    const auto overlay = overlayRoot.Add<PuzzleOverlay>();
    overlay->isDefault = true;
    BuildWinRays(overlayRoot, *overlay);
    BuildBoard(overlayRoot, *overlay);
    BuildBoosters(overlayRoot, *overlay);
    auto& moving = ui::Area(page, "MovingPieces");
    BuildTray(overlayRoot, *overlay, moving);
    BuildTopBar(overlayRoot, *overlay);
    BuildWin(overlayRoot, *overlay);
    // Keeps carried pieces above the tray and the board.
    moving.MoveToFront();

    const auto controller = page.Add<GameplayMenuController>();
    controller->puzzle = overlay->puzzle;
    // The function itself serves as the template, so a star is built when SpawnStar asks for one
    // and not here.
    controller->starParticle = BuildStar;
    // MainGameController::Init does nothing without a controller, so this must be set before Start
    // runs.
    page.Add<MainGameController>()->gameplayMenuController = controller;
}

} // namespace

void RegisterJigsawGamePlay()
{
    // Hands over the builder without calling it, so nothing is built at this point.
    Scenes::Register(JigsawGamePlayScene, BuildJigsawGamePlay);
    RegisterJigsawPage();
}

} // namespace velmora
