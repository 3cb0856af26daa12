#include "story/views/StoryGamePlayView.h"

#include "core/popups/NotEnoughPiecesPopup.h"
#include "core/popups/views/NotEnoughPiecesView.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/widgets/Widgets.h"
#include "foundations/pools/PoolingManager.h"
#include "foundations/scenes/LoadSceneManager.h"
#include "foundations/screens/CanvasManager.h"
#include "foundations/screens/CanvasPrefManager.h"
#include "picture/AnimPointUI.h"
#include "picture/views/GamePlayView.h"
#include "story/BtnSelectStep.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/GenText.h"
#include "story/LevelCtrl.h"
#include "story/StoryGameScene.h"

namespace velmora {
namespace {

constexpr Vec2 PictureSize{1080, 1500};
constexpr float ProgressWidth = 820;
constexpr int MarkerCount = 10;
constexpr float MarkerSize = 44;
constexpr Vec2 DialogueSize{1000, 380};
/// The chapter's progress hangs a little into the top bar, below which the picture starts.
constexpr float ProgressTop = theme::TopBarHeight - 10;
constexpr float ProgressHeight = 90;
/// The upper bar hides the top bar and the progress whole, rather than cutting the markers through.
constexpr float TopLetterboxHeight = ProgressTop + ProgressHeight;
constexpr float BottomLetterboxHeight = 200;
/// From the screen's top to the dialogue's: clear of the upper bar and of the speaker's ribbon over the panel's edge.
constexpr float DialogueTop = TopLetterboxHeight + 60;
constexpr float FlyingPieceSize = 80;
/// The glow around a step button reaches this far beyond it.
constexpr float AuraShare = 1.6f;
constexpr float EffectTime = 0.6f;
constexpr Color ViewTint = Color::Bytes(200, 191, 179);

/// Scales the chapter's picture to the largest size at which its room still holds it whole.
class PictureFit : public LayoutRule {
public:
    Ref<SceneObject> picture;

protected:
    void Apply() override
    {
        const Vec2 room = Object().Size();
        picture->SetScale(std::min(room.x / PictureSize.x, room.y / PictureSize.y));
    }
};

Ref<GameTool::BasePooling> BuildStepButton(SceneObject& parent)
{
    const auto button = ui::PlainButton(parent, "Step", {BtnSelectStep::Size, BtnSelectStep::Size});
    const auto step = button->Object().Add<BtnSelectStep>();
    step->chooseBtn = button;
    auto& aura = button->Object().AddChild("aura").SetSize(Vec2{BtnSelectStep::Size * AuraShare});
    aura.MoveToBack();
    step->skeleton = aura.Add<SkeletonView>();
    step->skeleton->SetData(Skeletons::Load("step-aura"));
    auto& face = *button->face;
    ui::Circle(face, "Disc", BtnSelectStep::Size, theme::Paper);
    ui::Picture(face, "Ring", "ring", {BtnSelectStep::Size, BtnSelectStep::Size})->SetColor(theme::Wood);
    step->icon = ui::Picture(face, "icon", "circle", {118, 118});

    auto& price = ui::Pill(face, "jigsawGroup", {128, 64});
    price.AnchorBottom({0, -26});
    step->jigsawGroup = price;
    step->jigsawIcon = ui::Icon(price, "jigsawIcon", "piece", 48)->Object().AnchorLeft({14, 0});
    step->jigsawText = ui::Label(price, "jigsawText", theme::Sized(theme::Counter, 40), "1");
    step->jigsawText->Object().AnchorLeft({70, 0}).SetPivot({0, 0.5f});
    return step;
}

/// A sparkle that flies to the bar; the level moves it and removes it.
Ref<SceneObject> BuildBlink(SceneObject& parent)
{
    auto& spark = ui::Icon(parent, "blinkVFX", "sparkle", 90)->Object();
    spark.Get<Image>()->SetColor(theme::Gold);
    return spark;
}

/// Rays that burst where a step was done, and go.
Ref<SceneObject> BuildBurst(SceneObject& parent)
{
    auto& rays = ui::Rays(parent, "correctVFX", 320);
    rays.SetScale(0.4f);
    const auto group = rays.Add<CanvasGroup>();
    TweenScale(rays, 1.2f, EffectTime).Eased(Ease::OutQuad);
    TweenAlpha(*group, 0, EffectTime).Eased(Ease::InQuad).OnComplete(&rays, [&rays] { rays.Destroy(); });
    return rays;
}

void BuildTopBar(SceneObject& screen, StoryGameScene& scene, GamePlayStoryCtrl& story)
{
    auto& bar = ui::Area(screen, "TopBar");
    bar.StretchTop(theme::TopBarHeight);
    scene.backToHomeBtn = ui::RoundButton(bar, "backToHomeBtn", "home");
    scene.backToHomeBtn->Object().AnchorLeft({theme::Margin + theme::RoundButtonSize / 2, 0});
    scene.settingBtn = ui::RoundButton(bar, "settingBtn", "settings");
    scene.settingBtn->Object().AnchorRight({-theme::Margin - theme::RoundButtonSize / 2, 0});
    const auto counter = ui::Counter(bar, "Pieces", "piece", "txtJigsaw", 260);
    story.txtJigsaw = counter.text;
    story.jigsawIcon = counter.icon->Object();

    auto& progress = ui::Area(screen, "Progress");
    progress.StretchTop(ProgressHeight, ProgressTop);
    const auto bar2 = ui::ProgressBar(progress, "progressController", "fillBarImage", {ProgressWidth, 40});
    const auto controller = bar2.root.Add<StoryProgressController>();
    controller->fillBarImage = bar2.fill;
    for (int i = 0; i < MarkerCount; ++i) {
        auto& marker = ui::Circle(bar2.root, "Step marker " + std::to_string(i), MarkerSize, theme::Cream)->Object();
        marker.SetAnchors({0, 0.5f}, {0, 0.5f});
        const auto status = marker.Add<StoryStepUIStatus>();
        auto& tick = ui::Circle(marker, "doneImageObj", MarkerSize, theme::Green)->Object();
        ui::Icon(tick, "Tick", "tick", MarkerSize * 0.8f);
        status->doneImageObj = tick;
        controller->statuses.push_back(status);
    }
    // Spread the markers that a chapter uses along the bar, once the count is known.
    scene.progressController = controller;
}

void BuildDialogue(SceneObject& screen, StoryGameScene& scene, GamePlayStoryCtrl& story)
{
    auto& box = ui::Area(screen, "chatBox");
    scene.chatBox = box;
    scene.UIBot = screen;
    const auto text = box.Add<GenText>();
    story.textStoryGen = text;

    auto& top = ui::Fill(box, "topBlackRect", Color::Black())->Object();
    top.StretchTop(TopLetterboxHeight).SetPivot({0.5f, 1}).SetScale({1, 0});
    auto& bottom = ui::Fill(box, "botBlackRect", Color::Black())->Object();
    bottom.StretchBottom(BottomLetterboxHeight).SetPivot({0.5f, 0}).SetScale({1, 0});
    text->topBlackRect = top;
    text->botBlackRect = bottom;

    const auto skip = ui::PlainButton(box, "skipTextBtn", {100, 100});
    skip->Object().Stretch();
    skip->Object().SetActive(false);
    text->skipTextBtn = skip;

    auto& panel = ui::Card(box, "rect", DialogueSize);
    // A tap on the words goes on too, as a tap anywhere else does: the panel lets presses through to the skip button.
    panel.Get<Image>()->raycastTarget = false;
    // Just below the upper bar, over the sky: the ones it speaks of stand on the ground below.
    panel.AnchorTop({0, -DialogueTop}).SetAnchoredPosition({GenText::OffScreen, -DialogueTop});
    // Parked out of sight until a dialogue starts: on a wide screen its parking place is not far enough out.
    panel.SetActive(false);
    text->rect = panel;
    auto& speaker = ui::Ribbon(panel, "Speaker", "Mara", 320).root;
    speaker.CenterAt({0, 1}, {200, -6});
    text->textObject = ui::Label(panel, "textObject", theme::Aligned(theme::Body, TextAlign::Left), "",
                                 {DialogueSize.x - 2 * theme::PanelPadding, 220});
    text->textObject->Object().AnchorCenter({0, 0});
    text->textObject->Object().SetActive(false);
    auto& more = ui::Icon(panel, "continueTextObj", "next", 64)->Object().AnchorBottomRight({-40, 50});
    TweenLocalX(more, more.LocalPosition().x + 12, 0.5f).Yoyo(Tween::Forever);
    more.SetActive(false);
    text->continueTextObj = more;
}

void BuildWin(SceneObject& screen, StoryGameScene& scene)
{
    auto& win = ui::Area(screen, "winUI");
    scene.winUI = win;
    ui::Fill(win, "Dim", theme::Dim.WithAlpha(0.45f))->raycastTarget = true;
    ui::Rays(win, "Rays", 900).AnchorCenter({0, 240});
    const auto circle = ui::Picture(win, "circleEndImg", "circle", {440, 440});
    circle->Object().AnchorCenter({0, 240});
    circle->SetMode(Image::Mode::PreserveAspect);
    scene.circleEndImg = circle;

    auto& done = ui::Ribbon(win, "doneImage", "Chapter complete!", 820).root;
    done.AnchorCenter({0, 560}).SetScale(0);
    scene.doneImage = done;
    auto& weldone = ui::Pill(win, "weldoneImage", {520, 110});
    weldone.AnchorCenter({0, -60}).SetScale(0);
    ui::Label(weldone, "Text", theme::Heading, "Well done!");
    scene.weldoneImage = weldone;

    scene.animPoint = BuildPointsPanel(win);
    scene.animPoint->Object().AnchorCenter({0, -200});
    scene.txtPoint = scene.animPoint->txtCurrentPointLevel;

    auto& row = ui::Area(win, "continueUI");
    row.StretchBottom(260, 120);
    scene.continueUI = row;
    scene.nextLv = ui::PrimaryButton(row, "nextLv", "Next");
    scene.nextLv->Object().AnchorCenter();
    scene.homeBtn = ui::RoundButton(row, "homeBtn", "home", 144);
    scene.homeBtn->Object().AnchorCenter({-360, 0});
    scene.replayLv = ui::RoundButton(row, "replayLv", "replay", 144);
    scene.replayLv->Object().AnchorCenter({360, 0});
    for (const auto& button : {scene.nextLv, scene.homeBtn, scene.replayLv}) {
        button->Object().Add<CanvasGroup>()->SetAlpha(0);
    }
    win.SetActive(false);
}

} // namespace

void BuildStoryGamePlay(SceneObject& stage)
{
    auto& canvas = ui::ScreenCanvas(stage);
    auto& back = ui::Background(canvas, "Background");
    const auto fade = canvas.Add<CanvasGroup>();
    ui::BannerStrip(canvas);
    auto& screen = ui::AboveBanner(canvas, "Screen");
    const auto scene = screen.Add<StoryGameScene>();
    const auto story = screen.Add<GamePlayStoryCtrl>();
    const auto levelCtrl = screen.Add<LevelCtrl>();
    const auto tutorial = screen.Add<TurtorialCtrl>();
    story->storyGameScene = scene;
    story->levelCtrl = levelCtrl;
    story->storyFade = fade;
    story->turtorialCtrl = tutorial;
    levelCtrl->blinkVFX = BuildBlink;
    levelCtrl->correctVFX = BuildBurst;

    const auto tint = ui::Fill(back, "viewPort", ViewTint.WithAlpha(0.35f));
    scene->viewPort = tint;

    // In the middle of the room below the progress, as large as it can be there while whole; its mirrored surround
    // fills the rest of a screen of another shape.
    auto& room = ui::Area(screen, "PictureRoom", {.top = TopLetterboxHeight});
    auto& picture = room.AddChild("levelParentCanvas").SetSize(PictureSize).AnchorCenter();
    room.Add<PictureFit>()->picture = picture;
    scene->levelParentCanvas = picture;
    scene->rectMask = picture;
    scene->rectMid = picture;

    BuildTopBar(screen, *scene, *story);

    auto& effects = ui::Area(screen, "Effects");
    scene->effectLayer = effects;
    auto& spawn = ui::Area(screen, "posSpawn");
    scene->posSpawn = spawn;
    for (const char* name : {"emoji-fun"}) {
        scene->emojiFunTemplates.emplace_back([name](SceneObject& parent) {
            return Ref<SceneObject>(ui::Picture(parent, name, name, {160, 160})->Object());
        });
    }
    for (const char* name : {"emoji-think", "emoji-wink"}) {
        scene->emojiThinkTemplates.emplace_back([name](SceneObject& parent) {
            return Ref<SceneObject>(ui::Picture(parent, name, name, {160, 160})->Object());
        });
    }
    story->jigsawTemplate = ObjectPool([](SceneObject& parent) {
        return Ref<SceneObject>(ui::Icon(parent, "FlyingPiece", "piece", FlyingPieceSize)->Object());
    });

    auto& hand = ui::Icon(effects, "hand", "hand", 140)->Object();
    hand.SetPivot({0.3f, 0.9f});
    hand.SetActive(false);
    story->hand = hand;
    tutorial->hand = hand;

    BuildDialogue(screen, *scene, *story);
    BuildWin(screen, *scene);

    auto& blocker = ui::InputBlocker(canvas, "blockRaycast");
    blocker.SetActive(false);
    scene->blockRaycast = blocker;

    // The step buttons, and the screens of the stack, on a layer above the picture.
    auto& managers = stage.AddChild("Managers");
    const auto pools = managers.Add<GameTool::PoolingManager>();
    pools->Serializers.Serializers.push_back({"StoryLevelButton", {{BuildStepButton}}});
    auto& popups = ui::ScreenCanvas(stage, "UIStack", SortingLayer::Popup);
    const auto screens = popups.Add<CanvasPrefManager>();
    screens->Serializers.Serializers.push_back(
        {"NotEnoughPiecesPopup", {eUIType::Popup, [](SceneObject& parent) -> Ref<BaseUI> {
                                      return Ref<BaseUI>(BuildNotEnoughPiecesPopup(parent).Get());
                                  }}});
    popups.Add<CanvasManager>();
    auto& loader = ui::ScreenCanvas(stage, "Loader", SortingLayer::Overlay);
    BuildSceneLoader(loader);

    auto& mini = ui::Area(stage, "miniStoryObj");
    mini.SetActive(false);
    story->miniStoryObj = mini;
}

} // namespace velmora
