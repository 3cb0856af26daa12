#pragma once

namespace velmora {

class SceneObject;

/// The scene "StoryGamePlay": the chapter's picture with its step buttons, the pieces and the progress above it, the
/// dialogue box, and the win.
void BuildStoryGamePlay(SceneObject& stage);

} // namespace velmora
