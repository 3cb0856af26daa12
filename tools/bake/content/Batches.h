#pragma once

#include "bake/Oven.h"

/// One function for each kind of source below the resources folder.
namespace velmora::bake {

Batch Copies(const fs::path& resources);
Batch Portraits(const fs::path& resources);
Batch Sheets(const fs::path& resources);
Batch FreeSkeletons(const fs::path& resources);
Batch Levels(const fs::path& resources);
Batch Jigsaws(const fs::path& resources);
/// `rewards` is the number of levels and jigsaws, whose first wins pay for the story.
Batch Chapters(const fs::path& resources, std::size_t rewards);

/// Refuses a sprite name that two of the atlases hold.
void CheckSpriteNames(const Outputs& outputs);

} // namespace velmora::bake
