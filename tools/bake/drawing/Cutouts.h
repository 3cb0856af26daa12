#pragma once

#include "bake/drawing/Picture.h"

namespace velmora::bake {

/// The two looks of a piece that is not placed yet. They share one box.
struct Cutouts {
    /// Its pale shape, waiting in the picture.
    Picture silhouette;
    /// With a white border and a soft shadow, for the strip.
    Picture sticker;
};

Cutouts CutOut(const Picture& body);
/// A soft line around a group of pieces, kept inside `frame`.
Picture OutlineAround(const std::vector<const Picture*>& bodies, const Rect& frame);

} // namespace velmora::bake
