#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundations/helpers/TypeNames.h"
#include "foundations/singletons/SingletonClass.h"

#include <string_view>
#include <typeinfo>

/// The game's own start-up hook, run before the first scene is built.
namespace velmora::ApplicationStart {

/// Restores the remote keys that an earlier run activated, and starts the game services.
void OnStartBeforeSceneLoad();
/// Puts the message bus in the service locator for the whole run. Its handlers end with their owners, so a scene's
/// go with the scene and nothing needs dropping when it unloads.
void RegisterSceneEvent();
void RegisterServices();

template <class T>
T& RegisterService()
{
    auto& service = SingletonClass<T>::Instance();
    service.Init();
    return service;
}

/// A component of its own on an object that outlives every scene. Nothing calls it.
template <class T>
Ref<T> RegisterBehaviourService()
{
    auto& object = SceneObject::Stage().AddChild(FullTypeName(typeid(T)));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

/// A new instance of the built-in template at `path`, or null when there is none. Nothing calls it.
template <class T>
Ref<T> RegisterTemplateService(std::string_view path)
{
    return Templates::Exists(path) ? Templates::Instantiate<T>(path) : nullptr;
}

} // namespace velmora::ApplicationStart
