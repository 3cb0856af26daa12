#pragma once

#include "engine/events/Event.h"

#include <any>

namespace velmora::GameTool {

enum class eEventType { None, SceneLoaded };

/// The template framework's events, apart from the game's own bus. A value outside `eEventType` throws.
namespace EventDispatcher {

using Arguments = std::vector<std::any>;

void PostEvent(eEventType event, const Arguments& args = {});
ListenerId AddListener(eEventType event, Action<const Arguments&> action);
void RemoveListener(eEventType event, ListenerId listener);

} // namespace EventDispatcher

} // namespace velmora::GameTool
