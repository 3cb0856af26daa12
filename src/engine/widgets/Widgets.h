#pragma once

// All the widgets, for a view. A component's header includes only what it needs.

#include "engine/widgets/Basics.h"
#include "engine/widgets/Buttons.h"
#include "engine/widgets/Containers.h"
#include "engine/widgets/Indicators.h"
#include "engine/widgets/Surfaces.h"
#include "engine/widgets/TabBar.h"
