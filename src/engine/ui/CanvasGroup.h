#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Fades its object and all below it, and decides whether they take input. Groups inside groups combine.
class CanvasGroup : public Component {
public:
    /// When off, controls are still hit but do not respond.
    bool interactable = true;
    /// When off, pointers pass through. A group that has faded out still blocks them otherwise.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha = 1;
};

} // namespace velmora
