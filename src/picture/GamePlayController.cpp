/*
 * Runs one picture: it builds the current level, shows the count of placed pieces, hides gifts
 * along the way and handles the shuffle button. In normal play `OnAwake` leads to `Init`; in story
 * mode it stops early and `StartStoryLevel` makes that call. `InitLevel` has to build `level`
 * first, since the count, the gifts and the shuffle all read it. A helpful shuffle goes from
 * `OnClickShuffe` through `CheckShuffe` and `SwapPos` to `CheckViewIndex`, which records the new
 * strip order and lifts the input blockers.
 */
#include "picture/GamePlayController.h"

#include "content/levels/LevelConfigUtilities.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Initiate.h"
#include "online/ForceUpdateController.h"
#include "online/NimbraAds.h"
#include "picture/DataLevelSave.h"
#include "picture/GameScene.h"
#include "picture/GoalsPost.h"
#include "picture/Grass.h"
#include "picture/HScrollController.h"
#include "picture/Level.h"
#include "picture/LevelTemplate.h"
#include "picture/Piece.h"
#include "picture/TutorialController.h"
#include "platform/Log.h"
#include "services/Settings.h"
#include "story/GiftPopUpControl.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int HelpfulPlaces = 3;
constexpr int CheatBoosters = 10;

} // namespace

// Presses 0, 1 and 2 give 0, 50 and 80 percent, later ones 100. The count must not be negative, as
// it indexes the table.
int GamePlayController::HelpfulChance(int pressesBefore)
{
    constexpr int Chances[] = {0, 50, 80};
    return pressesBefore < std::ssize(Chances) ? Chances[pressesBefore] : 100;
}

// With start 3 and most 15 the answer is yes at 3, 5, 10 and 15. The start level counts even when
// it lies above `most`.
bool GamePlayController::ShowsRateAt(int shown, int start, int most)
{
    return shown >= start && (shown == start || (shown <= most && shown % 5 == 0));
}

void GamePlayController::ReturnHome()
{
    // A test that opens the scene by itself plays the current level, once the catalogue has it.
    if (Settings::Current().scene == SceneName::GAME_PLAY) {
        if (const auto chosen = LevelConfigUtilities::GetLevelBundleByShowId(UseProfile::CurrentLevel())) {
            LevelTemplate::LoadAndPlay(*chosen, nullptr, {this, &GamePlayController::GoHome});
            return;
        }
    }
    GoHome();
}

void GamePlayController::GoHome()
{
    Initiate::Fade(SceneName::HOME_SCENE, Color{0, 0, 0, 1}, FadeSpeed);
    GameController::Instance->currentScene = SceneType::MainHome;
}

void GamePlayController::OnAwake()
{
    donePieces.clear();
    if (isStoryMode) {
        return;
    }
    GameController::Instance->currentScene = SceneType::GamePlay;
    if (const auto& root = GameController::Instance; root->nimbraAds) {
        root->nimbraAds->routineStartAppOpenAds.Stop();
    }
    Init();
}

void GamePlayController::Init()
{
    goalsPosts.clear();
    gameScene->InitEmoji();
    InitLevel();
    gameScene->Init();
    MusicManager::Instance->PlayHomeSceneBackgroundMusic();
    // At every start of a picture, a story's too.
    if (const auto& root = GameController::Instance; root && root->forceUpdateController) {
        root->forceUpdateController->InitHome();
    }
}

void GamePlayController::StartStoryLevel()
{
    Log::Info("OnEnable isStoryMode");
    Init();
    After(StoryHintDelay, {this, &GamePlayController::EnableTutorialHint});
    if (const auto& root = GameController::Instance; root && root->nimbraAds) {
        root->nimbraAds->routineStartAppOpenAds.Stop();
    }
}

void GamePlayController::EnableTutorialHint()
{
    // The first-play flag is cleared only together with the hint, so without a tutorial controller
    // it stays set for another time.
    if (UseProfile::IsFirstPlay() && tutorialController) {
        tutorialController->CheckHint();
        UseProfile::SetIsFirstPlay(false);
    }
}

void GamePlayController::InitLevel()
{
    const auto levelTemplate = GameController::Instance->currentLevel;
    if (!levelTemplate) {
        ReturnHome();
        return;
    }
    level = Level::Build(*gameScene->maskLevel->Find("LevelHolder"), levelTemplate, levelTemplate->bundle);
    CountDonePiece();
    // Chooses the gift places, which `CreateGift` below then walks to make the objects, so the
    // order matters.
    CheckGiftInfos();
    level->Init();
    CreateGift();
    state = level->isWin ? StateGame::Win : StateGame::Playing;
}

void GamePlayController::CountDonePiece()
{
    if (!level || !gameScene->numberPiece) {
        return;
    }
    const int total = static_cast<int>(level->lsDataGoalsPost.size());
    const int levelId = level->bundle.levelId;
    // A finished level shows the full count whatever its string holds. Otherwise 12 posts with
    // "0,3,20," show "2/12", because 20 names no post of this level.
    const int done = DataLevelSave::IsLevelComplete(levelId) ? total : DataLevelSave::TotalPicesDone(levelId, total);
    gameScene->numberPiece->SetText(std::to_string(done) + "/" + std::to_string(total));
}

void GamePlayController::CheckViewIndex()
{
    StartRoutine(CheckViewIndexRoutine());
}

// Hands the unplaced pieces their position and index twice: once after the strip has settled, and
// again after the layout has had time to arrange them. The second pass replaces values that the
// layout may have changed.
Routine GamePlayController::CheckViewIndexRoutine()
{
    Log::Info("CheckViewIndex");
    const auto strip = gameScene->controller;
    strip->currentClickScroll = nullptr;
    co_await WaitSeconds(StripSettleTime);
    // Cleared again, since a press during the wait may have set it.
    strip->currentClickScroll = nullptr;
    for (const auto& piece : level->pieces) {
        if (piece && !piece->isDone) {
            piece->InitState(piece->Object().LocalPosition(), piece->Object().SiblingIndex());
        }
    }
    strip->SetLayoutEnabled(true);
    co_await WaitSeconds(StripLayoutTime);
    for (const auto& piece : level->pieces) {
        if (piece && !piece->isDone) {
            piece->InitState(piece->Object().LocalPosition(), piece->Object().SiblingIndex());
        }
    }
    // The count rises on each run, including those that `SwapPos` starts, and is not set back
    // here. Counting from 0 with the default of 3, the third run is the first that may show an
    // advert.
    ++countPicesShowInter;
    if (isPlaying && !DataLevelSave::IsLevelComplete(level->bundle.levelId) &&
        countPicesShowInter >= RemoteConfigController::GetIntConfig("count_pices_done_show_inter", 3)) {
        GameController::Instance->nimbraAds->ShowInterstitial(false, "in_game", nullptr, nullptr, nullptr, true);
    }
    strip->currentClickScroll = nullptr;
    strip->SetLayoutEnabled(false);
    if (tutorialController) {
        tutorialController->SetBlockers(false);
    }
}

// Has to be asked before `SetLevelWon` marks the level, because a level already won gives false.
bool GamePlayController::IsShowRate() const
{
    if (!UseProfile::CanShowRate() || !level) {
        return false;
    }
    const int shown = level->bundle.showLevel();
    const int start = RemoteConfigController::GetIntConfig("level_start_show_rate", 3);
    const int most = RemoteConfigController::GetIntConfig("max_level_show_rate", 15);
    return ShowsRateAt(shown, start, most) && !DataLevelSave::IsLevelWon(level->bundle.levelId);
}

// Adds one post and then orders the thumbnails of all posts so far by id. Ids 7, 2 and 5 end at
// sibling indexes 3, 1 and 2; index 0 is left for the background, which moves to the back last.
// `Init` empties the list, so posts of an earlier level do not take part.
void GamePlayController::SortingLayer(GoalsPost& og)
{
    goalsPosts.emplace_back(og);
    og.thumnails->Object().SetParent(*midCanvas, SceneObject::Keep::LocalValues);
    std::ranges::sort(goalsPosts, {}, [](const Ref<GoalsPost>& post) { return post->id; });
    for (std::size_t k = 0; k < goalsPosts.size(); ++k) {
        goalsPosts[k]->thumnails->Object().SetSiblingIndex(static_cast<int>(k) + 1);
    }
    bgImgLv->MoveToBack();
}

void GamePlayController::OnClickShuffe()
{
    tutorialController->SetBlockers(true);
    auto& content = *gameScene->contentInScrollView;
    const auto first = content.ChildCount() > 0 ? content.Child(0).Get<Piece>() : nullptr;
    if (!first) {
        return;
    }
    tutorialController->MoveContetnScr(first->id, {this, [this] {
                                                       // Counted inside the callback, so a press that finds
                                                       // no piece in the strip does not raise the next
                                                       // chance.
                                                       const int pressesBefore = sfCount++;
                                                       per = HelpfulChance(pressesBefore);
                                                       // At 50 percent, a roll of 50 or more gives the
                                                       // plain shuffle and a lower one the helpful shuffle.
                                                       // The first press has chance 0 and is therefore
                                                       // plain.
                                                       if (Random::Shared().Range(0, 100) >= per) {
                                                           level->StartRoutine(level->ShuffeRandomPieces(true));
                                                           return;
                                                       }
                                                       level->StartRoutine(level->ShuffeRandomPieces(false));
                                                       CheckShuffe();
                                                   }});
}

// Brings a piece that fits now to the front: it picks a random untaken post of the current grass
// and swaps its piece into one of the first three places. The size test guarantees that those
// places exist in `level->pieces`.
void GamePlayController::CheckShuffe()
{
    if (!level || !level->currentGrass || level->pieces.size() <= HelpfulPlaces) {
        return;
    }
    std::vector<Ref<GoalsPost>> free;
    for (const auto& post : level->currentGrass->lsGoalsPost) {
        if (!post->wasActive) {
            free.push_back(post);
        }
    }
    if (free.empty()) {
        return;
    }
    const auto& chosen = free[Random::Shared().Range(0, static_cast<int>(free.size()))];
    const int place = Random::Shared().Range(0, HelpfulPlaces);
    if (chosen->piece && level->pieces[place]) {
        // The piece may already be in that place. Swapping it with itself moves nothing, but still
        // starts the strip refresh.
        SwapPos(*level->pieces[place], *chosen->piece);
    }
}

// Position, sibling index and place in `level->pieces` change together, so that the strip on
// screen and the list keep the same order.
void GamePlayController::SwapPos(Piece& piece1, Piece& piece2)
{
    if (!level || level->pieces.size() <= HelpfulPlaces) {
        return;
    }
    Log::Info("SwapPos");
    auto& first = piece1.Object();
    auto& second = piece2.Object();
    const Vec2 place = first.LocalPosition();
    first.SetLocalPosition(second.LocalPosition());
    second.SetLocalPosition(place);
    // Saved before the move, which shifts the siblings between the two. For A B C D E, swapping B
    // and E first gives A C D E B, and then A E C D B.
    const int index = first.SiblingIndex();
    first.SetSiblingIndex(second.SiblingIndex());
    second.SetSiblingIndex(index);
    auto& pieces = level->pieces;
    const auto one = std::ranges::find(pieces, Ref<Piece>(piece1));
    const auto other = std::ranges::find(pieces, Ref<Piece>(piece2));
    // Swapping through an end iterator would be undefined, so the list stays as it is unless both
    // pieces are in it.
    if (one != pieces.end() && other != pieces.end()) {
        std::iter_swap(one, other);
    }
    CheckViewIndex();
}

void GamePlayController::TestLevel()
{
    if (level) {
        level->TestLevel();
    }
    if (btnTestLevel) {
        btnTestLevel->SetInteractable(false);
    }
}

void GamePlayController::CheatHint()
{
    UseProfile::SetHint(UseProfile::Hint() + CheatBoosters);
}

void GamePlayController::CheatShuffe()
{
    UseProfile::SetShuffe(UseProfile::Shuffe() + CheatBoosters);
}

void GamePlayController::ShuffeRandom(bool isShowBlockHint)
{
    if (level) {
        level->StartRoutine(level->ShuffeRandomPieces(isShowBlockHint));
    }
}

bool GamePlayController::GiftsAllowed() const
{
    constexpr int FirstLevelWithGifts = 4;
    return !isStoryMode && level && level->realLevel >= FirstLevelWithGifts && UseProfile::IsEnableGiftInProgress();
}

// Puts a gift at every `step`-th post, counted across all grasses in order. Twelve posts give step
// 11 / 2 = 5 and gifts at 5 and 10; 31 posts give step 10 and gifts at 10, 20 and 30. Small levels
// can get more gifts than `parts`: four posts have step 1 and a gift at each.
void GamePlayController::CheckGiftInfos()
{
    giftInfos.clear();
    if (!GiftsAllowed()) {
        return;
    }
    int posts = 0;
    for (const auto& grass : level->lsGrass) {
        posts += static_cast<int>(grass->lsGoalsPost.size());
    }
    const int parts = posts > 30 ? 3 : 2;
    const int step = posts >= 1 ? (posts - 1) / parts : 0;
    // Fewer than three posts give step 0, which would divide by zero in the remainder below.
    if (step == 0) {
        return;
    }
    const int placed = DataLevelSave::TotalPicesDone(level->bundle.levelId, posts);
    int overall = 0;
    for (const auto& grass : level->lsGrass) {
        for (int inGrass = 1; inGrass <= static_cast<int>(grass->lsGoalsPost.size()); ++inGrass) {
            ++overall;
            // On a resumed level the gifts already reached are left out: of those at 5 and 10,
            // five placed pieces leave just the one at 10. With two grasses of six posts, that one
            // is stored as number 4 of the second grass.
            if (overall % step == 0 && placed < overall) {
                giftInfos.push_back({grass, inGrass, nullptr});
            }
        }
    }
}

void GamePlayController::CreateGift()
{
    if (!GiftsAllowed() || !level->currentGrass) {
        return;
    }
    const auto& grass = *level->currentGrass;
    for (auto& gift : giftInfos) {
        // Makes objects for the current grass alone, and skips gifts that have one, so a repeated
        // call adds no duplicates.
        if (gift.grass.Get() == &grass && !gift.giftObj) {
            Log::Info("CreateGift : {}", grass.Object().Name());
            gift.giftObj = gameScene->CreateGift(static_cast<int>(grass.lsGoalsPost.size()), gift.countInGrassIndex);
        }
    }
}

// `gp` counts from 1 within the grass, as `countInGrassIndex` does.
void GamePlayController::CheckDoneGift(Grass& gr, int gp)
{
    if (!GiftsAllowed()) {
        return;
    }
    for (auto& gift : giftInfos) {
        if (gift.grass.Get() == &gr && gift.countInGrassIndex == gp && gift.giftObj) {
            GiftPopUpControl::Setup(false, nullptr)->Show();
            gift.giftObj->Destroy();
            // Cleared so that the same gift cannot open its popup twice.
            gift.giftObj = nullptr;
        }
    }
}

} // namespace velmora
