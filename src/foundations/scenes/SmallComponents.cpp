/*
 * Turns an object a step each frame, and sizes the camera to a given width.
 */
#include "foundations/scenes/SmallComponents.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace velmora {

void RotateObject::Update()
{
    if (Time::Scale() != 0) {
        Object().SetRotation(std::fmod(Object().Rotation() + speed, 360.0f));
    }
}

void MatchWidth::Init() const
{
    // A width of 10 on a 1000 by 2000 screen gives 10 / 1000 * 0.5 * 2000 = 10.
    Camera::SetHalfHeight(sceneWidth / Screen::Size().x * 0.5f * Screen::Size().y);
    Log::Info("desiredHalfHeight {}", Camera::HalfHeight());
}

} // namespace velmora
