#pragma once

#include "platform/Bitmap.h"

/// Draws the scene on the current device's window, inside `Screen::Viewport`. Main thread only.
namespace velmora::Renderer {

void DrawScene();
/// How many the last `DrawScene` made.
int DrawCalls();
/// Waits until all that was drawn is really there.
void Finish();
/// The whole window as the scene is now, side bars included. It draws afresh, leaving no texture for a later frame.
Bitmap ReadScreen();
/// Lets go of everything on the graphics device; call it before the device goes. Older textures are blank afterwards.
void Release();

} // namespace velmora::Renderer
