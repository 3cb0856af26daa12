#pragma once

#include "jigsaw/generation/PuzzleData.h"

#include <string_view>
#include <vector>

namespace velmora {

/// Reads the text of jigsaws/sizes.json and measures its edge presets. Throws `std::runtime_error`, naming the size or
/// the preset that is broken.
std::vector<PuzzleSettings> ReadPuzzleSizes(std::string_view text);

} // namespace velmora
