#pragma once

#include "platform/Window.h"

#include <SDL_events.h>

#include <map>

namespace velmora {

/// Turns SDL's events into the game's.
class SdlInput {
public:
    /// Nothing for an event that the game has no use for.
    std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window);

private:
    std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& finger, PixelSize size);

    /// The pointer numbers of the fingers that are down.
    std::map<SDL_FingerID, int> fingers;
    int lastFinger = 0;
};

} // namespace velmora
