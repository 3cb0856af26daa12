/*
 * Holds the player's values in memory and pairs each with a slot on disk. Getters read memory
 * alone, while setters change memory and write one file. The bulk calls go through
 * `GameDataControl`, which comes back to the `LoadData` and `SaveData` templates here.
 */
#pragma once

#include "foundations/saves/SaveUtility.h"
#include "foundations/singletons/SingletonBehaviour.h"

namespace velmora::GameTool {

// These initial values are what a player without saved files starts with, and what `ClearAllData`
// returns to.
struct GameDataSave {
    int Diamond = 0;
    int Gold = 0;
    bool MuteAll = false;
    bool PushAlarm = true;
    bool SoundFX = true;
    bool MusicFX = true;
    bool Vibration = true;
};

/// Currencies and switches that are read once, and written to their own file whenever they are set.
class GameData : public SingletonBehaviour<GameData> {
public:
    // A direct change stays in memory until `SaveAllData` or a setter of that field writes it.
    GameDataSave Data;

    int Diamond() const { return Data.Diamond; }
    int Gold() const { return Data.Gold; }
    bool MuteAll() const { return Data.MuteAll; }
    bool PushAlarm() const { return Data.PushAlarm; }
    bool SoundFX() const { return Data.SoundFX; }
    bool MusicFX() const { return Data.MusicFX; }
    bool Vibration() const { return Data.Vibration; }

    // The assignment is the argument, so memory changes first: `SetDiamond(50)` stores 50 in
    // `Data`, then writes 50. If the write throws, memory keeps the new value.
    void SetDiamond(int value) { SaveData(eData::Diamond, Data.Diamond = value); }
    void SetGold(int value) { SaveData(eData::Gold, Data.Gold = value); }
    void SetMuteAll(bool value) { SaveData(eData::MuteAll, Data.MuteAll = value); }
    void SetPushAlarm(bool value) { SaveData(eData::PushAlarm, Data.PushAlarm = value); }
    void SetSoundFX(bool value) { SaveData(eData::SoundFX, Data.SoundFX = value); }
    void SetMusicFX(bool value) { SaveData(eData::MusicFX, Data.MusicFX = value); }
    void SetVibration(bool value) { SaveData(eData::Vibration, Data.Vibration = value); }

    static void LoadAllData();
    static void SaveAllData();
    /// Stores the defaults.
    void ClearAllData();

    // `variable` goes in as the default. `T` follows its type and must be int or bool, the two
    // that `SaveUtility` is instantiated for.
    template <class T>
    static void LoadData(eData filename, T& variable)
    {
        SaveUtility<T>().LoadData(filename, variable);
    }

    template <class T>
    static void SaveData(eData filename, T value)
    {
        SaveUtility<T>().SaveData(filename, value);
    }

protected:
    void OnCreate() override;
    void OnAwake() override {}
};

/// Works on the scene's `GameData`.
namespace GameDataControl {

void LoadAllData();
void SaveAllData();

} // namespace GameDataControl

} // namespace velmora::GameTool
