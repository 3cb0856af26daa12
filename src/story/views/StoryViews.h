#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class HelpStory;
class JigsawGiftRecive;

/// The story pieces widget of the home screen's top bar.
Ref<HelpStory> BuildHelpStory(SceneObject& parent);
/// The handing over of story pieces, over the home screen.
Ref<JigsawGiftRecive> BuildJigsawGift(SceneObject& parent);
/// Registers the story tab's page.
void RegisterStoryPage();

} // namespace velmora
