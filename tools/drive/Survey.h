#pragma once

#include "engine/assets/Json.h"
#include "engine/ui/DrawOrder.h"

#include <string_view>

namespace velmora {

/// Whether `name` is the last of the names in `path`, or its last few.
bool PathEndsWith(std::string_view path, std::string_view name);
/// Whether that scene is active and no fade covers it.
bool IsSceneReady(std::string_view name);

/// What the player can see and reach. It holds until the scene changes.
class Survey {
public:
    Survey();
    Survey(const Survey&) = delete;
    Survey& operator=(const Survey&) = delete;

    bool Shows(std::string_view name) const;
    /// The frontmost reachable object of that name. Throws `CommandError`, which says what is in the way.
    SceneObject& Reachable(std::string_view name) const;
    /// What is shown, back to front; with a name, only the objects of that name and those below them.
    Json Describe(std::string_view under = {}) const;

private:
    SceneObject* HitAtMiddleOf(const SceneObject& object) const;
    bool IsReachable(const SceneObject& object) const;
    Json Describe(const SceneObject& object) const;

    DrawOrder order;
    std::span<const DrawOrder::Entry> entries;
    std::vector<SceneObject*> shown;
};

} // namespace velmora
