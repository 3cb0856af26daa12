#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class SceneObject;

/// A scene change that is under way.
struct SceneLoad {
    std::string name;
    /// 0.9 while it is ready and held back, 1 when done.
    float progress = 0;
    /// Clear this to hold the new scene back, and set it to let it in.
    bool allowActivation = true;
    bool isDone = false;
};

/// One scene is active at a time. Changing it destroys every root object that is not kept, and builds the new scene.
namespace Scenes {

using Recipe = std::function<void(SceneObject& stage)>;

/// `index` is the scene's number in the game's list of scenes, or -1 for one outside it.
void Register(std::string name, Recipe recipe, int index = -1);
bool Exists(std::string_view name);

/// Empty before the first scene.
const std::string& ActiveName();
int ActiveIndex();

/// Changes scene at the start of the next frame. Logs an error and returns false when there is no such scene.
bool Load(std::string_view name);
/// The same, but the old scene runs on for at least a frame and for as long as the caller holds the new one back. Null
/// when there is no such scene.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
bool IsLoading();

/// Raised with the new scene's name, after its creation hooks and before its start hooks.
Event<const std::string&>& OnLoaded();
/// Raised between the old scene's end and the building of the new one.
Event<>& OnUnloaded();

/// Carries out a change that is due. Only the frame loop calls this.
void ApplyPendingLoad();

} // namespace Scenes

} // namespace velmora
