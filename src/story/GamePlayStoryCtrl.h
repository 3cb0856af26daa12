#pragma once

#include "engine/scene/ObjectPool.h"
#include "foundations/singletons/SingletonBehaviour.h"

#include <memory>

namespace velmora {

class BtnSelectStep;
class CanvasGroup;
class GenText;
class LevelCtrl;
class LevelTemplate;
class NewAnimController;
class StoryGameScene;
class StoryLevel;
class Target;
class Text;
class TurtorialCtrl;

enum class GameState { MainMenu = 0, Gameplay = 1, Pause = 2, Win = 3, Lose = 4 };

/// The controller of the scene "StoryGamePlay": it opens the chapter that the profile names, pays for steps piece by
/// piece, plays a step's picture level, runs the first chapter's dialogues and starts the win.
class GamePlayStoryCtrl : public SingletonBehaviour<GamePlayStoryCtrl> {
public:
    static constexpr double PieceInterval = 0.1;
    static constexpr float PieceGrowTime = 0.5f;
    static constexpr float PieceFlightTime = 1.5f;
    static constexpr float PieceJumpHeight = -1;

    Ref<LevelCtrl> levelCtrl;
    GameState _GameState = GameState::MainMenu;
    Ref<NewAnimController> animCtrl;
    bool isFirstDragCorrect = false;
    /// Cleared when a step's change starts to play, and set by the sequencer a moment later.
    bool isFinishAnim = false;
    bool isChangeHint = false;
    /// The step area, hidden during a dialogue.
    Ref<SceneObject> keyScroll;
    Ref<StoryGameScene> storyGameScene;
    Ref<TurtorialCtrl> turtorialCtrl;
    Ref<StoryLevel> currentStoryLevel;
    bool isFunLevel = false;
    bool isFinishInitKey = false;
    /// Set by the dialogue box when a dialogue ends.
    bool isFinishGenTextStory = false;
    Ref<GenText> textStoryGen;
    Ref<Text> txtJigsaw;
    /// Where paid pieces set off from.
    Ref<SceneObject> jigsawIcon;
    ObjectPool jigsawTemplate;
    Ref<BtnSelectStep> curBtnSelectStep;
    /// Hosts a step's picture level while it is played.
    Ref<SceneObject> miniStoryObj;
    /// Fades the story's own canvas out while a step's picture covers all of it, so that its rain and characters,
    /// which go on under the picture, ask for no frames.
    Ref<CanvasGroup> storyFade;
    /// The first chapter's pointing hand.
    Ref<SceneObject> hand;

    void Init(int level);
    /// False, and logged, when the chapter cannot be had.
    bool SetLevel(int level);
    void InitGamePlay();
    void PlayMusicGamePlay();
    void FirstPlayAction(int index);
    void StartAnim(Target& target, bool isRunOnFixed);
    void OnJigsawAnimStart(BtnSelectStep& step, bool isPlayMiniStory);
    void WinStoryLever();
    void InWin();
    void InLose();
    void TestLevel();
    void ShowPieceCount();
    /// Shows the hand on the first step of way 1.
    void PointHandAtFirstStep();
    /// The picture level of a paid step was won.
    void OnMiniLevelWon();
    /// The built-in picture level of a step, or null when it is missing or damaged.
    static std::shared_ptr<LevelTemplate> LoadMiniLevel(int chapter, int step);

protected:
    void OnCreate() override;
    void OnAwake() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    Routine IE_FirstPlayAction(int index);
    Routine SpawnJigsaw(Ref<BtnSelectStep> step, bool isPlayMiniStory);
    void CompletePaidStep(BtnSelectStep& step, bool isPlayMiniStory, bool paidWithPieces);
    void PlayMiniLevel(std::shared_ptr<LevelTemplate> mini);
    /// Something the story needs is missing: says so, and goes home with nothing spent.
    void ReturnHome(const std::string& why);

    std::shared_ptr<LevelTemplate> pendingMini;
};

} // namespace velmora
