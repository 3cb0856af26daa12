#pragma once

#include "foundations/singletons/Singleton.h"

#include <vector>

namespace velmora {

class Button;
class GameScene;
class GoalsPost;
class Level;
class Piece;
class TutorialController;

class Grass;

/// A marker on the region's progress bar that gives the story gift when the region's count reaches it.
struct GiftInfo {
    Ref<Grass> grass;
    /// From 1, within the region.
    int countInGrassIndex = 0;
    Ref<SceneObject> giftObj;
};

enum class StateGame { Loading = 0, Playing = 1, Win = 2, Lose = 3, Pause = 4, Play = 5 };

/// The controller of the scene "GamePlay": it builds the chosen level, keeps the scene's play state, and lays the
/// strip out again after every placement.
class GamePlayController : public Singleton<GamePlayController> {
public:
    static constexpr float StripSettleTime = 0.4f;
    static constexpr float StripLayoutTime = 0.1f;
    static constexpr float FadeSpeed = 2;
    static constexpr float StoryHintDelay = 1;

    Ref<GameScene> gameScene;
    Ref<Level> level;
    Ref<TutorialController> tutorialController;
    /// Parent of placed pieces.
    Ref<SceneObject> doneCanvas;
    /// Parent of the background and of taken posts' pictures, which it keeps in id order.
    Ref<SceneObject> midCanvas;
    Ref<SceneObject> bgImgLv;
    std::vector<Ref<GoalsPost>> goalsPosts;
    StateGame state = StateGame::Loading;
    /// The player has tried to lift a piece; before that no placement vibrates or asks for an advert.
    bool isPlaying = false;
    /// Strip refreshes since the last interstitial.
    int countPicesShowInter = 0;
    bool isStoryMode = false;
    std::vector<Ref<Piece>> donePieces;
    /// Shuffle presses since the last placement.
    int sfCount = 0;
    /// The chance, in per cent, that the current shuffle press helps.
    int per = 0;
    /// Off unless the preference "enable_gift_inprogress" is 1, which nothing in the game writes.
    std::vector<GiftInfo> giftInfos;

    /// The chance, in per cent, that a shuffle press helps, after that many presses since the last placement.
    static int HelpfulChance(int pressesBefore);
    /// Whether the first win of that shown number may ask for a rating, with the first and last numbers that may.
    static bool ShowsRateAt(int shown, int start, int most);

    void Init();
    void InitLevel();
    /// The story's start of one of its picture levels, on the controller that it made for it.
    void StartStoryLevel();
    /// The first picture level that the story plays shows where its first piece goes, once.
    void EnableTutorialHint();
    void CountDonePiece();
    void CheckViewIndex();
    bool IsShowRate() const;
    void SortingLayer(GoalsPost& og);
    void OnClickShuffe();
    void CheckShuffe();
    void SwapPos(Piece& piece1, Piece& piece2);

    /// Developer shortcuts that a screen may offer: the level is won at once, or ten hints or shuffles are added.
    void TestLevel();
    void CheatHint();
    void CheatShuffe();
    Ref<Button> btnTestLevel;
    /// A plain shuffle of the strip.
    void ShuffeRandom(bool isShowBlockHint);

    /// Plans the milestones of the level that is about to start: every `step`-th post of the whole level that is not
    /// placed yet, with `step` = (posts - 1) / (3 beyond 30 posts, else 2).
    void CheckGiftInfos();
    /// Puts the current region's markers on the bar.
    void CreateGift();
    /// A region reached `gp` placed posts: its marker there, if still standing, opens the gift once.
    void CheckDoneGift(Grass& gr, int gp);
    /// Where milestones may be: not in the story, and not in the first three levels.
    bool GiftsAllowed() const;

protected:
    void OnAwake() override;

private:
    /// There is no level to play.
    void ReturnHome();
    void GoHome();
    Routine CheckViewIndexRoutine();
};

} // namespace velmora
