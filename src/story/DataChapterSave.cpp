/*
 * Keeps the story's progress under keys in the preference store, and leaves the format of a
 * chapter's text to ChapterProgress. RecordPaid and RecordCompleted read that text, change it and
 * store it through SetSaveChapter; UpdateChapterSave reads it back to restore the open level.
 * BeginPayment must come before the first piece is spent and EndPayment after the step is
 * recorded, because RepairPayment restores the old count for as long as the payment's keys exist.
 */
#include "story/DataChapterSave.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "story/BtnSelectStep.h"
#include "story/ChapterProgress.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/LevelCtrl.h"
#include "story/StoryLevel.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr char FirstStoryKey[] = "First_story";
constexpr char TotalJigsawKey[] = "Total_jigsaw";
constexpr char FirstMiniStoryKey[] = "First_Mini_Story";
/// Held while a payment runs: its chapter and step, and the pieces before it.
constexpr char PaymentChapterKey[] = "story_payment_chapter";
constexpr char PaymentStepKey[] = "story_payment_step";
constexpr char PaymentBeforeKey[] = "story_payment_before";
// What TotalJigsaw reads while no count has been stored, so a new player holds 3 pieces without a
// write.
constexpr int StartingPieces = 3;

std::string ChapterKey(int chapter)
{
    return fmt::format("Datas/ChapterDataSave{}", chapter);
}

} // namespace

StoredCount::operator int() const
{
    return Prefs().GetInt(key, 0);
}

StoredCount& StoredCount::operator=(int value)
{
    // A += reads the store through the conversion above and then writes here, so no copy of the
    // count can go stale.
    Prefs().SetInt(key, value);
    return *this;
}

bool DataChapterSave::IsFirstStory()
{
    return Prefs().GetInt(FirstStoryKey, 0) == 0;
}

void DataChapterSave::SetIsFirstStory(bool value)
{
    Prefs().SetInt(FirstStoryKey, value ? 0 : 1);
}

int DataChapterSave::TotalJigsaw()
{
    return Prefs().GetInt(TotalJigsawKey, StartingPieces);
}

void DataChapterSave::SetTotalJigsaw(int value)
{
    Prefs().SetInt(TotalJigsawKey, value);
}

std::string DataChapterSave::GetSaveChapter(int chapter)
{
    Log::Info("GetSaveChapter : {}", chapter);
    return Prefs().GetString(ChapterKey(chapter));
}

void DataChapterSave::SetSaveChapter(int chapter, std::string value)
{
    Log::Info("SetSaveChapter : {} ------------ {}", chapter, value);
    if (value == Replace) {
        // The marker itself is stored below as the chapter's whole text, so a replayed chapter
        // still has its key.
        SetLevelStoryComplete(chapter, 0);
    } else if (!Prefs().GetString(ChapterKey(chapter)).empty()) {
        // The first step recorded after a replay is appended to the marker, so "replace3_1,"
        // arrives here and "3_1," is stored.
        for (auto at = value.find(Replace); at != std::string::npos; at = value.find(Replace)) {
            // The size of the array includes its terminating zero, hence the 1 taken off.
            value.erase(at, sizeof(Replace) - 1);
        }
    }
    Prefs().SetString(ChapterKey(chapter), value);
}

bool DataChapterSave::HasSaveChapter(int chapter)
{
    return Prefs().HasKey(ChapterKey(chapter));
}

void DataChapterSave::DeleteSaveChapter(int chapter)
{
    Prefs().DeleteKey(ChapterKey(chapter));
}

int DataChapterSave::TotalPicesDone(int chapter)
{
    return CountComplete(GetSaveChapter(chapter));
}

void DataChapterSave::RecordPaid(int chapter, int step)
{
    const auto stored = GetSaveChapter(chapter);
    // An equal text means that the step was already paid, and nothing is written.
    if (auto paid = WithPaid(stored, step); paid != stored) {
        SetSaveChapter(chapter, std::move(paid));
    }
}

void DataChapterSave::RecordCompleted(int chapter, int step)
{
    SetSaveChapter(chapter, WithCompleted(GetSaveChapter(chapter), step));
}

void DataChapterSave::UpdateChapterSave(int chapter)
{
    const auto story = GamePlayStoryCtrl::Instance();
    if (!story || !story->currentStoryLevel) {
        return;
    }
    const auto stored = GetSaveChapter(chapter);
    Log::Error("item_complete: {}", stored);
    Log::Info("strItems.Length = {}", std::ranges::count(stored, ',') + 1);
    const auto& targets = story->currentStoryLevel->wayTargets;
    const auto levelCtrl = story->levelCtrl;
    for (const auto& item : ReadProgress(stored)) {
        // The id is used as an index below. ReadProgress has already dropped negative ones, so the
        // upper bound is all that is left to check.
        if (item.id >= std::ssize(targets)) {
            Log::Warning("The stored step {} is not in chapter {}, and is skipped", item.id, chapter);
            continue;
        }
        if (item.status == StepStatus::Paid) {
            Log::Info("itemStatus is 1");
            const int way = targets[item.id]->targetInform.wayIn;
            // Any way other than 1 and 2 falls to the third list.
            const auto& list = way == 1   ? levelCtrl->way1Informs
                               : way == 2 ? levelCtrl->way2Informs
                                          : levelCtrl->way3Informs;
            for (const auto& entry : list) {
                if (entry.btnStep && entry.btnStep->id == item.id) {
                    entry.btnStep->jigsawGroup->SetActive(false);
                    // With a price of 0, a press skips the spending in SpawnJigsaw and goes
                    // straight to CompletePaidStep.
                    entry.btnStep->jigsawNeed = 0;
                }
            }
        } else {
            Log::Info("itemStatus is 2");
            levelCtrl->PieceDoneIncontinently(item.id, false, false);
        }
    }
    // Called after the loop, when the prices of the paid steps are already 0.
    levelCtrl->CheckMinJigsawNeed();
}

bool DataChapterSave::IsLevelStoryComplete(int level)
{
    return Prefs().GetInt(fmt::format("complete_story_{}", level), 0) == 1;
}

void DataChapterSave::SetLevelStoryComplete(int level, int value)
{
    Prefs().SetInt(fmt::format("complete_story_{}", level), value);
}

bool DataChapterSave::IsLevelStoryAnimComplete(int level)
{
    // Absent reads as complete here, whereas in IsLevelStoryComplete absent reads as not complete.
    return Prefs().GetInt(fmt::format("complete_anim_story_{}", level), 1) == 1;
}

void DataChapterSave::SetLevelStoryAnimComplete(int level, int value)
{
    Prefs().SetInt(fmt::format("complete_anim_story_{}", level), value);
}

bool DataChapterSave::IsFirstMiniStoryDone()
{
    return Prefs().GetInt(FirstMiniStoryKey, 0) == 1;
}

void DataChapterSave::SetIsFirstMiniStoryDone(bool value)
{
    Prefs().SetInt(FirstMiniStoryKey, value ? 1 : 0);
}

void DataChapterSave::BeginPayment(int chapter, int step)
{
    Prefs().SetInt(PaymentChapterKey, chapter);
    Prefs().SetInt(PaymentStepKey, step);
    // Written last, because IsPaying looks for this key alone: a payment counts as open once its
    // chapter and step are stored too.
    Prefs().SetInt(PaymentBeforeKey, TotalJigsaw());
}

void DataChapterSave::EndPayment()
{
    // Pieces spent so far stay spent once these keys are gone. CompletePaidStep also comes here
    // for a step that cost nothing, where no payment was begun.
    for (const char* key : {PaymentChapterKey, PaymentStepKey, PaymentBeforeKey}) {
        Prefs().DeleteKey(key);
    }
}

bool DataChapterSave::IsPaying()
{
    return Prefs().HasKey(PaymentBeforeKey);
}

void DataChapterSave::RepairPayment()
{
    if (!IsPaying()) {
        return;
    }
    // Nothing else changes the pieces while a payment runs, so what it took is the difference.
    if (const int before = Prefs().GetInt(PaymentBeforeKey, 0); before > TotalJigsaw()) {
        Log::Warning("A payment for step {} of chapter {} was cut short; its pieces are given back",
                     Prefs().GetInt(PaymentStepKey, -1), Prefs().GetInt(PaymentChapterKey, 0));
        // The old count is set, not added to: with 10 pieces before and 7 now, the player holds 10
        // again.
        SetTotalJigsaw(before);
    }
    // Ended even if no piece had been taken yet; a stale count left here could overwrite a later
    // one.
    EndPayment();
}

} // namespace velmora
