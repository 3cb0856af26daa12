#pragma once

#include "engine/scene/Component.h"
#include "foundations/csv/CSVOnlineReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// Sorting levels by their obstacles, from a sheet that designers keep: which levels have bombs, cages, sleepers,
/// eggs or locked stands. The records here are the sheet's, and have nothing to do with the catalogue's level types.
namespace leveltypes {

/// One row of the sheet.
struct ScanLevel {
    std::int32_t boomLevel = 0;
    std::int32_t CageLevel = 0;
    std::int32_t Sleep = 0;
    std::int32_t Egg = 0;
    std::int32_t LockStandLevel = 0;

    ScanLevel() = default;
    /// Reads the columns in order; the first one that is missing or no number leaves it and the rest at 0.
    explicit ScanLevel(const CSVOnlineReader::Row& dict);
};

/// The rows gathered column by column.
struct LevelType {
    std::vector<std::int32_t> boomLevel;
    std::vector<std::int32_t> cageLevel;
    std::vector<std::int32_t> sleepLevel;
    std::vector<std::int32_t> eggLevel;
    std::vector<std::int32_t> lockStandLevel;
};

} // namespace leveltypes

/// A designer's tool: loads the obstacle sheet and gathers its columns.
class GetTypeLevel : public Component {
public:
    std::string docID;
    std::int32_t sheetID = 0;
    std::vector<leveltypes::ScanLevel> lsScanLevels;
    leveltypes::LevelType lsLevelType;

    /// Waits for the download on the calling thread.
    void LoadData(const std::string& dataID);
    /// Appends the loaded rows to the gathered columns, which are never cleared.
    void Soft();
};

} // namespace velmora
