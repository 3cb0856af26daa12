/*
 * Keeps one current `DataHandler` for `Instance` to return: `OnCreate` records the first and
 * destroys the object of a second.
 */
#include "jigsaw/services/DataHandler.h"

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

Ref<DataHandler>& Current()
{
    static Ref<DataHandler> current;
    return current;
}

} // namespace

Ref<DataHandler> DataHandler::Instance()
{
    return Current();
}

void DataHandler::OnCreate()
{
    if (Current() && Current().Get() != this) {
        Object().DestroyNow();
        return;
    }
    Current() = this;
}

} // namespace velmora
