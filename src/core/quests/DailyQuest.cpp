/*
 * Moves the quest cycle on by one row once at least a day has passed since the stored time, and
 * reads today's targets and reward from the row in use. The counts, the claimed flag and the day
 * index live in the profile. `currentDay` is a copy of that index, so the getters follow the
 * stored day only after `Init` has run.
 */
#include "core/quests/DailyQuest.h"

#include "core/events/VelmoraEventData.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace velmora {

DailyQuestData DailyQuestData::Standard()
{
    // The editor's choice list is empty, so a special picture can only be a story chapter: few days ask for one.
    return {{{.numberOfClearLevels = 2, .numberOfClearLevelsEditorChoice = 0, .coinRewardAmount = 2},
             {.numberOfClearLevels = 3, .numberOfClearLevelsEditorChoice = 0, .coinRewardAmount = 3},
             {.numberOfClearLevels = 2, .numberOfClearLevelsEditorChoice = 1, .coinRewardAmount = 4},
             {.numberOfClearLevels = 4, .numberOfClearLevelsEditorChoice = 0, .coinRewardAmount = 4},
             {.numberOfClearLevels = 3, .numberOfClearLevelsEditorChoice = 0, .coinRewardAmount = 3},
             {.numberOfClearLevels = 5, .numberOfClearLevelsEditorChoice = 0, .coinRewardAmount = 5},
             {.numberOfClearLevels = 3, .numberOfClearLevelsEditorChoice = 1, .coinRewardAmount = 6}}};
}

void DailyQuest::Init()
{
    auto& profile = *GameController::Instance->useProfile;
    const auto now = Device::Current().GetClock().TrustedNow();
    const double elapsed = (now - UseProfile::LastTimeOnline()).TotalSeconds();
    currentDay = profile.CurrentDayDailyQuest();
    // Counts a span of 86,400 seconds, not calendar dates: a move at 20:00 and a launch at 10:00
    // next morning give 50,400 and keep the day. A negative span ends here too.
    if (elapsed < DayLength) {
        Log::Info("Same day, nothing change [DAILY-QUEST]");
        return;
    }
    Log::Info("New day, reset");
    profile.SetIsClaimDailyQuestRewardToday(false);
    profile.SetCurrentTodayCompletedLevels(0);
    profile.SetCurrentTodayCompletedLevelsEditorChoice(0);
    // One row per move, however long the absence. From row 6 of seven, `next` becomes 7 and wraps
    // to 0.
    int next = profile.CurrentDayDailyQuest() + 1;
    if (next >= static_cast<int>(dailyQuestData.AllDailyQuestSingleDatas.size())) {
        next = 0;
    }
    profile.SetCurrentDayDailyQuest(next);
    currentDay = next;
    // Written here only with a move. Were it also written on the early return, each launch would
    // restart the span, and somebody who plays daily might never reach a full day.
    UseProfile::SetLastTimeOnline(now);
}

const DailyQuestSingleData& DailyQuest::GetTodayQuest() const
{
    const auto& rows = dailyQuestData.AllDailyQuestSingleDatas;
    const bool inside = currentDay >= 0 && currentDay < static_cast<int>(rows.size());
    return rows.at(inside ? currentDay : 0);
}

int DailyQuest::GetTodayCoinReward() const
{
    return GetTodayQuest().coinRewardAmount;
}

void DailyQuest::OnLevelCompleted()
{
    Log::Info("Level completed ! [DAILY-QUEST CALL]");
    auto& bank = VelmoraEventData::Get();
    bank.PigBank_CurrentCoin += PigBankCoinsPerLevel;
    bank.FlushData();
}

} // namespace velmora
