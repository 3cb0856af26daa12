#pragma once

namespace velmora {

inline constexpr const char* GalleryScene = "Gallery";

/// Registers the test scene that shows every widget, and the second scene that it fades to, which plays a skeleton.
void RegisterGallery();

} // namespace velmora
