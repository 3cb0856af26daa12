/*
 * Finds a clip's file from its name and measures its length, which is kept by name for all clips.
 */
#include "engine/audio/AudioClip.h"

#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <map>

namespace velmora {

std::filesystem::path AudioClip::File() const
{
    return Device::Current().AssetsFolder() / "audio" / (name + ".ogg");
}

float AudioClip::Length() const
{
    static std::map<std::string, float> lengths;
    // The 0 is stored before the file is tried, so a failure is remembered and not tried again.
    const auto [entry, isNew] = lengths.try_emplace(name, 0.0f);
    if (isNew && *this) {
        entry->second = static_cast<float>(SoundLength(File()).value_or(0));
        if (entry->second == 0) {
            Log::Warning("The sound \"{}\" is missing or damaged", name);
        }
    }
    return entry->second;
}

} // namespace velmora
