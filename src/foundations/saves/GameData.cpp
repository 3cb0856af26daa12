/*
 * Moves the stored values between the `GameData` instance and their files. Loading and saving walk
 * the same list of slots.
 */
#include "foundations/saves/GameData.h"

namespace velmora::GameTool {

namespace {

// A field left out here is neither loaded at the start nor written by `SaveAllData`.
void ForEachSlot(auto visit)
{
    auto& data = GameData::Instance()->Data;
    visit(eData::Diamond, data.Diamond);
    visit(eData::Gold, data.Gold);
    visit(eData::MuteAll, data.MuteAll);
    visit(eData::PushAlarm, data.PushAlarm);
    visit(eData::SoundFX, data.SoundFX);
    visit(eData::MusicFX, data.MusicFX);
    visit(eData::Vibration, data.Vibration);
}

} // namespace

void GameData::LoadAllData()
{
    GameDataControl::LoadAllData();
}

void GameData::SaveAllData()
{
    GameDataControl::SaveAllData();
}

void GameData::ClearAllData()
{
    Data = {};
    SaveAllData();
}

void GameData::OnCreate()
{
    SingletonBehaviour::OnCreate();
    // The defaults go in before the load, because a slot without a file keeps, and stores, what it
    // holds.
    Data = {};
    LoadAllData();
}

void GameDataControl::LoadAllData()
{
    ForEachSlot([](eData slot, auto& value) { GameData::LoadData(slot, value); });
}

void GameDataControl::SaveAllData()
{
    ForEachSlot([](eData slot, auto value) { GameData::SaveData(slot, value); });
}

} // namespace velmora::GameTool
