/*
 * Walks the draw order from its front end and returns the first entry hit, so whatever lies behind
 * that is not tested.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/DrawOrder.h"

namespace velmora {

SceneObject* HitTest(Vec2 screenPosition)
{
    // Kept between calls to reuse its buffers; being shared, it does not allow calls from several
    // threads at once.
    static DrawOrder order;
    return HitTest(order.Collect(), screenPosition);
}

SceneObject* HitTest(std::span<const DrawOrder::Entry> backToFront, Vec2 screenPosition)
{
    for (auto entry = backToFront.rbegin(); entry != backToFront.rend(); ++entry) {
        if (entry->IsHit(screenPosition)) {
            return entry->object;
        }
    }
    return nullptr;
}

} // namespace velmora
