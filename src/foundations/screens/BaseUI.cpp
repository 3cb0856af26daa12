/*
 * Closes a screen through the manager, or just deactivates its object without one.
 */
#include "foundations/screens/BaseUI.h"

#include "foundations/screens/CanvasManager.h"

namespace velmora {

void BaseUI::Pop()
{
    if (const auto manager = CanvasManager::Instance()) {
        manager->Pop(*this);
    } else {
        Object().SetActive(false);
    }
}

} // namespace velmora
