#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Spins its object while game time runs.
class RotateObject : public Component {
public:
    /// Degrees a frame.
    float speed = 1;

protected:
    void Update() override;
};

/// Fits the camera so that `sceneWidth` world units span the screen.
class MatchWidth : public Component {
public:
    float sceneWidth = 10;

    void Init() const;
};

/// Marks its object.
class SelfDefine : public Component {};

} // namespace velmora
