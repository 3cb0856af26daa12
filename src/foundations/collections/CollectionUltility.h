#pragma once

#include "engine/Random.h"

#include <iterator>
#include <stdexcept>

namespace velmora::GameTool::CollectionUltility {

/// One element, drawn with the engine's shared generator. Throws when there is none.
template <class Collection>
auto GetRandom(const Collection& collection)
{
    const int size = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
    if (size == 0) {
        throw std::out_of_range("There is no element to pick");
    }
    return *std::next(std::begin(collection), Random::Shared().Range(0, size));
}

} // namespace velmora::GameTool::CollectionUltility
