#pragma once

#include "engine/scene/Component.h"

namespace velmora {

enum class SortingLayer { Default, Popup, Overlay };

/// Gives its object and all below it a place in the drawing order: by layer, then by order, then as they stand in the
/// scene. What lies outside every canvas is at order 0 of the default layer.
///
/// One inside another sorts by its own values and escapes the masks above it, but not the groups. A canvas leaves its
/// object's rectangle alone: `Stretch` a root one.
class Canvas : public Component {
public:
    explicit Canvas(SortingLayer layer = SortingLayer::Default, int order = 0) : layer(layer), order(order) {}

    SortingLayer Layer() const { return layer; }
    void SetLayer(SortingLayer value);
    int Order() const { return order; }
    void SetOrder(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer layer;
    int order;
};

} // namespace velmora
