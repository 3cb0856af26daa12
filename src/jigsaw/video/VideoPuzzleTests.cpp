#include "jigsaw/video/VideoPuzzleTests.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/PuzzleFactory.h"
#include "jigsaw/menus/PuzzlePiecesPanel.h"
#include "jigsaw/services/PuzzleSizes.h"

namespace velmora {
namespace {

PuzzleDataPackage Cut(const PuzzleSettingsObject& settings, const RenderTexturePtr& texture)
{
    // A test scene's puzzle has seed 0 and no id of its own.
    return {texture, PuzzleFactory::FromPuzzleSettings(settings.puzzleSettings, 0, "")};
}

} // namespace

void RestrictPieces(Puzzle& puzzle, Rect worldRect)
{
    for (const auto& piece : puzzle.PuzzlePieces()) {
        piece->SetRestrictionWorldRect(worldRect);
    }
}

void ScatterLoosePieces(Puzzle& puzzle, Rect worldRect)
{
    for (const auto& piece : puzzle.PuzzlePieces()) {
        if (piece->State() == PuzzlePieceState::None && piece->Object().Parent() == &puzzle.Object()) {
            const Vec2 place{Random::Shared().Range(worldRect.Min().x, worldRect.Max().x),
                             Random::Shared().Range(worldRect.Min().y, worldRect.Max().y)};
            piece->MoveTo(place, false);
        }
    }
}

void LandscapeOrientationPuzzleTest::OnCreate()
{
    if (!rectTransform) {
        rectTransform = &Object();
    }
    player->started.Add(this, &LandscapeOrientationPuzzleTest::PlayerStarted);
    puzzle->onPuzzleInitialized.Add(this, &LandscapeOrientationPuzzleTest::OnPuzzleInitialized);
    Engine::SetTargetFrameRate(JigsawSettings::InternalAppSettings::TargetFramerate);
}

void LandscapeOrientationPuzzleTest::PlayerStarted()
{
    InitializePuzzle();
}

void LandscapeOrientationPuzzleTest::InitializePuzzle()
{
    puzzle->Initialize(Cut(settings, puzzleTexture), std::nullopt, PieceSize);
}

void LandscapeOrientationPuzzleTest::OnPuzzleInitialized(bool /*wasInitialized*/)
{
    const auto& pieces = puzzle->PuzzlePieces();
    const int count = std::min(TrayCount(int(pieces.size())), int(pieces.size()));
    piecesPanel->Initialize({pieces.begin(), pieces.begin() + count});
    RestrictPieces(*puzzle, rectTransform->WorldRect());
    ScatterLoosePieces(*puzzle, rectTransform->WorldRect());
}

void VideoPuzzleTest::OnCreate()
{
    if (!rectTransform) {
        rectTransform = &Object();
    }
    player->started.Add(this, &VideoPuzzleTest::PlayerStarted);
    puzzle->onPuzzleInitialized.Add(this, &VideoPuzzleTest::OnPuzzleInitialized);
}

void VideoPuzzleTest::PlayerStarted()
{
    if (std::exchange(initialized, true)) {
        return;
    }
    puzzle->Initialize(Cut(settings, puzzleTexture), std::nullopt, LandscapeOrientationPuzzleTest::PieceSize);
}

void VideoPuzzleTest::OnPuzzleInitialized(bool /*wasInitialized*/)
{
    RestrictPieces(*puzzle, rectTransform->WorldRect());
    ScatterLoosePieces(*puzzle, rectTransform->WorldRect());
}

} // namespace velmora

namespace velmora {
namespace {

constexpr char LandscapeScene[] = "LandscapeVideoPuzzle";
constexpr char VideoScene[] = "VideoPuzzle";
constexpr char ClipName[] = "video/windmill.ogv";
constexpr Vec2i PictureSize{320, 240};
constexpr float TrayHeight = 260;
constexpr float TrayPieceSpacing = 24;

PuzzleSettingsObject SizeNamed(const std::string& id)
{
    for (auto& size : ReadPuzzleSizes(Assets::ReadFile("jigsaws/sizes.json"))) {
        if (size.id == id) {
            return {std::move(size)};
        }
    }
    throw AssetError("jigsaws/sizes.json has no size " + id);
}

/// The parts that both scenes share: a titled page, a player that draws into the texture, and the play area.
struct VideoPage {
    SceneObject& page;
    SceneObject& area;
    Ref<Puzzle> puzzle;
    Ref<VideoPlayer> player;
    RenderTexturePtr texture;
};

VideoPage BuildPage(SceneObject& stage, const std::string& title, float bottom)
{
    auto& canvas = ui::ScreenCanvas(stage);
    ui::Background(canvas, "Background", ui::Backdrop::Teal);
    auto& page = ui::Area(canvas, "Page");
    auto& bar = ui::Awning(page, "TopBar");
    ui::Label(bar, "title", theme::Outlined(theme::LightHeading), title)->Object().AnchorCenter({0, 8});

    auto& area = ui::Area(page, "PlayArea",
                          {.left = theme::Margin,
                           .bottom = bottom + theme::Margin,
                           .right = theme::Margin,
                           .top = theme::TopBarHeight + theme::AwningDrop + theme::Margin});
    ui::Fill(area, "Backing", theme::Night.WithAlpha(0.35f));
    auto& boardObject = area.AddChild("Board").AnchorCenter();
    const auto puzzle = boardObject.Add<Puzzle>();
    puzzle->freeSnapEnabled = true;
    // Where the picture goes, behind the pieces.
    ui::Fill(boardObject, "Ghost", theme::Paper.WithAlpha(0.18f));
    puzzle->firstPieceIndex = 1;

    const auto player = page.AddChild("Player").Add<VideoPlayer>();
    player->clip = ClipName;
    const auto texture = RenderTexture::Create(PictureSize);
    player->targetTexture = texture;
    return {page, area, puzzle, player, texture};
}

void BuildLandscape(SceneObject& stage)
{
    const auto parts = BuildPage(stage, "Video puzzle, with a tray", TrayHeight);
    auto& shelf = ui::Shelf(parts.page, "Tray", TrayHeight);
    const auto scroll = ui::ScrollList(shelf, "Pieces", Axis::Horizontal, TrayPieceSpacing,
                                       {.left = 40, .bottom = 0, .right = 40, .top = 0}, "piecesParent");
    auto& moving = ui::Area(parts.page, "MovingPieces");
    const auto tray = shelf.Add<PuzzlePiecesPanel>();
    tray->piecesParent = scroll->content;
    tray->scrollRect = scroll;
    tray->movingPiecesParent = moving;
    tray->puzzle = parts.puzzle;

    const auto test = parts.area.Add<LandscapeOrientationPuzzleTest>();
    test->puzzle = parts.puzzle;
    test->settings = SizeNamed("4x4");
    test->puzzleTexture = parts.texture;
    test->piecesPanel = tray;
    test->player = parts.player;
}

void BuildVideoPuzzle(SceneObject& stage)
{
    const auto parts = BuildPage(stage, "Video puzzle", theme::Margin);
    const auto test = parts.area.Add<VideoPuzzleTest>();
    test->puzzle = parts.puzzle;
    test->settings = SizeNamed("4x4");
    test->puzzleTexture = parts.texture;
    test->player = parts.player;
}

} // namespace

void RegisterVideoPuzzleScenes()
{
    Scenes::Register(LandscapeScene, BuildLandscape);
    Scenes::Register(VideoScene, BuildVideoPuzzle);
}

} // namespace velmora
