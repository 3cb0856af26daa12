/*
 * Builds a stretched overlay with a `Fader` on it and hands it the request. `areWeFading` admits
 * one fade at a time, from `Begin` until the fader calls `DoneFading`.
 */
#include "foundations/scenes/Initiate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundations/scenes/Fader.h"
#include "platform/Log.h"

namespace velmora {

void Initiate::Fade(const std::string& scene, Color col, float multiplier)
{
    if (areWeFading) {
        OnRequestDropped();
        return;
    }
    Begin(scene, col, multiplier);
}

void Initiate::FadeTemp(const std::string& scene, Color col, float multiplier)
{
    if (areWeFading) {
        Log::Info("Already Fading");
        return;
    }
    initTemp = Begin(scene, col, multiplier);
}

void Initiate::DoneFading()
{
    areWeFading = false;
}

SceneObject& Initiate::Begin(const std::string& scene, Color col, float multiplier)
{
    auto& layer = SceneObject::Stage().AddChild("Fader").Stretch();
    layer.Add<Canvas>(SortingLayer::Overlay);
    const auto fader = layer.Add<Fader>();
    layer.Add<CanvasGroup>();
    layer.Add<Image>();
    layer.Wake();

    // The fields are set before `InitiateFader`, which reads the colour and starts the routine
    // that waits for `start`. With a multiplier of 2, each direction takes half a second.
    fader->fadeDamp = multiplier;
    fader->fadeScene = scene;
    fader->fadeColor = col;
    fader->start = true;
    areWeFading = true;
    fader->InitiateFader();
    return layer;
}

} // namespace velmora
