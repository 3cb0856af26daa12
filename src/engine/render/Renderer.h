#pragma once

#include "engine/ui/DrawOrder.h"
#include "platform/Bitmap.h"
#include "platform/Window.h"

#include <span>

/// Draws the scene on the current device's window, inside `Screen::Viewport`. Main thread only.
namespace velmora::Renderer {

/// Draws over the last frame where the scene has changed since, or all of it when the last is not kept. With `whole`,
/// draws all of it without telling what changed, and so leaves the next frame to draw all of it too. False when
/// nothing has changed, so that there is nothing new to show. `backToFront` is the scene's draw order as it is now.
bool DrawScene(std::span<const DrawOrder::Entry> backToFront, bool whole = false);
/// Where the last `DrawScene` drew, in window pixels from the lower left; empty when it drew everywhere.
std::span<const PixelBox> Changed();
/// For when the window has lost its picture.
void DrawWholeNext();
/// A screen on which graphics are to be carried about asks for it once: the copies that keeping what lies behind them
/// takes are made ready while the screen is still. The graphics device readies each kind of copy the first time that
/// it makes one, which would cost the first pick-up a few frames.
void PrepareToCarry();
/// Does what was left for a moment in which the screen is still.
void WhileStill();
/// Keeps the frame on a framebuffer of the renderer's own even where the window would keep it.
void KeepFrameApart(bool apart);
/// How many the last `DrawScene` made.
int DrawCalls();
/// Waits until all that was drawn is really there.
void Finish();
/// The whole window as the scene is now, side bars included. It draws afresh, leaving no texture for a later frame.
Bitmap ReadScreen();
/// The whole window as the last frame left it.
Bitmap ReadDrawn();
/// Lets go of everything on the graphics device; call it before the device goes. Older textures are blank afterwards.
void Release();

} // namespace velmora::Renderer
