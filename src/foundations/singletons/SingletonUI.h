#pragma once

#include "foundations/screens/BaseUI.h"
#include "foundations/singletons/SingletonBehaviour.h"

namespace velmora {

/// A screen of which the scene has only one.
template <class T>
class SingletonUI : public FoundSingleton<T, BaseUI> {};

} // namespace velmora
