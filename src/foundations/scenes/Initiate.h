#pragma once

#include "engine/Maths.h"
#include "engine/events/Event.h"

#include <string>

namespace velmora {

class SceneObject;

/// Changes scene behind a fade.
class Initiate {
public:
    /// Fades to `col` at `multiplier` of full opacity a second, loads `scene`, and fades back. A request made while a
    /// fade runs is dropped.
    static void Fade(const std::string& scene, Color col, float multiplier);
    /// The same, but a dropped request is only logged.
    static void FadeTemp(const std::string& scene, Color col, float multiplier);
    static void DoneFading();
    static bool IsFading() { return areWeFading; }

    /// Raised when a request was dropped or its scene could not be loaded, so that a screen which blocked its input for
    /// the change can take it again.
    static inline Event<> OnRequestDropped;

private:
    static SceneObject& Begin(const std::string& scene, Color col, float multiplier);

    static inline bool areWeFading = false;
    static inline Ref<SceneObject> initTemp;
};

} // namespace velmora
