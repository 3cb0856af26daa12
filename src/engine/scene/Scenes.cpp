/*
 * Keeps scene recipes by name and swaps the active scene at one point of the frame loop. A request
 * fills the single pending load; ApplyPendingLoad later takes it, ends the old scene and builds
 * the new one. A background load starts at progress 0, so the first ApplyPendingLoad only marks it
 * ready and a later one carries it out. Load starts it at 0.9, so the very next call does.
 */
#include "engine/scene/Scenes.h"

#include "engine/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Templates.h"
#include "platform/Log.h"

#include <map>

namespace velmora::Scenes {
namespace {

constexpr float ReadyProgress = 0.9f;

struct Entry {
    Recipe recipe;
    int index;
};

std::map<std::string, Entry, std::less<>> scenes;
std::string activeName;
std::shared_ptr<SceneLoad> pending;

} // namespace

void Register(std::string name, Recipe recipe, int index)
{
    scenes.insert_or_assign(std::move(name), Entry{std::move(recipe), index});
}

bool Exists(std::string_view name)
{
    return scenes.contains(name);
}

const std::string& ActiveName()
{
    return activeName;
}

int ActiveIndex()
{
    const auto found = scenes.find(activeName);
    return found == scenes.end() ? -1 : found->second.index;
}

bool Load(std::string_view name)
{
    const auto load = LoadInBackground(name);
    if (load) {
        load->progress = ReadyProgress;
    }
    return load != nullptr;
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name)
{
    if (!Exists(name)) {
        Log::Error("The scene \"{}\" cannot be loaded: there is none of that name", name);
        return nullptr;
    }
    // The later request wins, and whoever waits for the earlier one sees this one end.
    if (!pending) {
        pending = std::make_shared<SceneLoad>();
    }
    *pending = {.name = std::string(name)};
    return pending;
}

bool IsLoading()
{
    return pending != nullptr;
}

Event<const std::string&>& OnLoaded()
{
    static Event<const std::string&> event;
    return event;
}

Event<>& OnUnloaded()
{
    static Event<> event;
    return event;
}

void ApplyPendingLoad()
{
    if (!pending || std::exchange(pending->progress, ReadyProgress) < ReadyProgress || !pending->allowActivation) {
        return;
    }
    // Emptied before listeners and the recipe run, so that a load they ask for gets a SceneLoad of
    // its own and waits for the next call.
    const auto load = std::exchange(pending, nullptr);
    Lifecycle::DestroyRoots(false);
    Lifecycle::EndFrame();
    // activeName is still the old scene's here, so a listener can ask which one ended.
    OnUnloaded()();

    activeName = load->name;
    Camera::SetHalfHeight(Camera::DefaultHalfHeight);
    // The recipe is looked up now, not at the request, so one registered again in between is the
    // one built.
    Faults::Guard("a scene's view", [] { Instantiate(scenes.at(activeName).recipe); });
    load->progress = 1;
    load->isDone = true;
    OnLoaded()(load->name);
}

} // namespace velmora::Scenes
