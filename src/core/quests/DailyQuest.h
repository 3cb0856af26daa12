#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

/// One day of the quest cycle.
struct DailyQuestSingleData {
    /// New pictures of the main list to finish.
    int numberOfClearLevels = 0;
    /// Special pictures (the editor's choice and story chapters) to finish.
    int numberOfClearLevelsEditorChoice = 0;
    /// Granted as hints.
    int coinRewardAmount = 0;
};

/// The quest days in cycle order.
struct DailyQuestData {
    std::vector<DailyQuestSingleData> AllDailyQuestSingleDatas;

    /// The game's own cycle of seven days.
    static DailyQuestData Standard();
};

/// Moves the quest day on once a launch, at least a day after the last move, and serves today's quest. Also told of
/// every first completion of a picture level, which fills the pig bank.
class DailyQuest : public Component {
public:
    static constexpr double DayLength = 86'400;
    static constexpr int PigBankCoinsPerLevel = 40;

    DailyQuestData dailyQuestData = DailyQuestData::Standard();
    int currentDay = 0;

    /// The day rotation; the component's start runs it.
    void Init();
    /// A stored day outside the rows reads as the first row.
    const DailyQuestSingleData& GetTodayQuest() const;
    int GetTodayCoinReward() const;
    void OnLevelCompleted();

protected:
    void Start() override { Init(); }
};

} // namespace velmora
