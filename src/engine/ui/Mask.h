#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Clips its object and all below it, for drawing and for pointers, to the upright rectangle around the object.
class Mask : public Component {
public:
    explicit Mask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

    /// Of rounded masks inside one another, only the innermost keeps its corners.
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float cornerRadius;
};

} // namespace velmora
