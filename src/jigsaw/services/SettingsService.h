#pragma once

#include "engine/events/Event.h"

namespace velmora {

enum class SettingsOptions { FreeSnap, Rotation, ShufflePieces };

/// The jigsaw options that the player can switch, kept in the preferences.
namespace SettingsService {

/// Raised after every write, also one that changes nothing.
inline Event<SettingsOptions, bool> OnSettingsChanged;

bool GetSettingValue(SettingsOptions option);
void SetSettingValue(SettingsOptions option, bool value);

} // namespace SettingsService

} // namespace velmora
