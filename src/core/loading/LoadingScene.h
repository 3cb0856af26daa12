#pragma once

namespace velmora {

class SceneObject;

/// The first scene: the application root with the controllers it holds, and the loading screen.
void BuildLoadingScene(SceneObject& stage);
void RegisterLoadingScene();

} // namespace velmora
