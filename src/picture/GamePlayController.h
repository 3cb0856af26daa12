#pragma once

#include "foundations/singletons/Singleton.h"

#include <vector>

namespace velmora {

class GameScene;
class GoalsPost;
class Level;
class Piece;
class TutorialController;

enum class StateGame { Loading = 0, Playing = 1, Win = 2, Lose = 3, Pause = 4, Play = 5 };

/// The controller of the scene "GamePlay": it builds the chosen level, keeps the scene's play state, and lays the
/// strip out again after every placement.
class GamePlayController : public Singleton<GamePlayController> {
public:
    static constexpr float StripSettleTime = 0.4f;
    static constexpr float StripLayoutTime = 0.1f;
    static constexpr float FadeSpeed = 2;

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

    /// The chance, in per cent, that a shuffle press helps, after that many presses since the last placement.
    static int HelpfulChance(int pressesBefore);
    /// Whether the first win of that shown number may ask for a rating, with the first and last numbers that may.
    static bool ShowsRateAt(int shown, int start, int most);

    void Init();
    void InitLevel();
    void CountDonePiece();
    void CheckViewIndex();
    bool IsShowRate() const;
    void SortingLayer(GoalsPost& og);
    void OnClickShuffe();
    void CheckShuffe();
    void SwapPos(Piece& piece1, Piece& piece2);

protected:
    void OnAwake() override;

private:
    /// There is no level to play.
    void ReturnHome();
    void GoHome();
    Routine CheckViewIndexRoutine();
};

} // namespace velmora
