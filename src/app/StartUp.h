#pragma once

/// What the game is made of, and how it begins. Each new scene, resource and hook gets its line in one of these.
namespace velmora {

void RegisterScenes();
void RegisterResources();
/// Before the first scene is built.
void RunStartUpHooks();
void LoadFirstScene();

} // namespace velmora
