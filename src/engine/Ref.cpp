/*
 * Supplies one owner that is never destroyed, so it never expires.
 */
#include "engine/Ref.h"

namespace velmora {

const Owner& Owner::WholeRun()
{
    static const auto* owner = new Owner;
    return *owner;
}

} // namespace velmora
