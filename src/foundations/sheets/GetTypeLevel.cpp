/*
 * Downloads a sheet, turns each row into a ScanLevel, and spreads the rows over one list per
 * column. LoadData replaces the rows and then runs Soft itself, so a separate call of Soft appends
 * the same rows once more.
 */
#include "foundations/sheets/GetTypeLevel.h"

#include <array>
#include <charconv>

namespace velmora {
namespace leveltypes {

ScanLevel::ScanLevel(const CSVOnlineReader::Row& dict)
{
    // This order decides which fields are already filled when a bad cell ends the loop.
    const std::array<std::pair<const char*, std::int32_t*>, 5> columns{{{"Boom", &boomLevel},
                                                                        {"CageLevel", &CageLevel},
                                                                        {"Sleep Level", &Sleep},
                                                                        {"Egg Level", &Egg},
                                                                        {"LockStandLevel", &LockStandLevel}}};
    for (const auto& [column, field] : columns) {
        const auto cell = dict.find(column);
        if (cell == dict.end()) {
            return;
        }
        const std::string& text = cell->second;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole cell has to be the number: 12a stops at the a and is refused, as are an empty
        // cell and one too big for 32 bits.
        if (error != std::errc() || end != text.data() + text.size()) {
            return;
        }
        *field = value;
    }
}

} // namespace leveltypes

void GetTypeLevel::LoadData(const std::string& dataID)
{
    lsScanLevels.clear();
    for (const auto& row : CSVOnlineReader::ReadGSheet(dataID, sheetID)) {
        lsScanLevels.emplace_back(row);
    }
    Soft();
}

void GetTypeLevel::Soft()
{
    // Each row adds one value to every list, so the same index means the same row in all five.
    for (const auto& row : lsScanLevels) {
        lsLevelType.boomLevel.push_back(row.boomLevel);
        lsLevelType.cageLevel.push_back(row.CageLevel);
        lsLevelType.sleepLevel.push_back(row.Sleep);
        lsLevelType.eggLevel.push_back(row.Egg);
        lsLevelType.lockStandLevel.push_back(row.LockStandLevel);
    }
}

} // namespace velmora
