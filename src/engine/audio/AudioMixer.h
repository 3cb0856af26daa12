#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace velmora {

/// One volume, in decibels, over all the sources that play through it.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80;

    explicit AudioMixer(std::string volumeParameter = "MasterVolume") : volumeParameter(std::move(volumeParameter)) {}

    /// False when it exposes no such parameter.
    bool SetFloat(std::string_view parameter, float value)
    {
        decibels = parameter == volumeParameter ? value : decibels;
        return parameter == volumeParameter;
    }

    float Decibels() const { return decibels; }
    float Gain() const { return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

private:
    std::string volumeParameter;
    float decibels = 0;
};

} // namespace velmora
