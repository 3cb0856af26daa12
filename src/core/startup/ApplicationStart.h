#pragma once

#include "foundations/singletons/SingletonClass.h"

/// The game's own start-up hook, run before the first scene is built.
namespace velmora::ApplicationStart {

/// Restores the remote keys that an earlier run activated, and starts the game services.
void OnStartBeforeSceneLoad();
void RegisterServices();

template <class T>
T& RegisterService()
{
    auto& service = SingletonClass<T>::Instance();
    service.Init();
    return service;
}

} // namespace velmora::ApplicationStart
