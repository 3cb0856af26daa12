/*
 * Turns gestures into input events for the current device and runs a frame after each, so that no
 * two events share a frame. Pointer events pass through SendPointer, which remembers where each
 * pointer is. Slide starts from that place and Up lets go there, so a pointer should be put down
 * before either.
 */
#include "drive/Hands.h"

#include "platform/Device.h"

#include <algorithm>

namespace velmora {

void Hands::Down(Vec2 position, int pointer)
{
    SendPointer(InputEvent::Type::PointerDown, position, pointer);
}

void Hands::Move(Vec2 position, int pointer)
{
    SendPointer(InputEvent::Type::PointerMove, position, pointer);
}

void Hands::Up(int pointer)
{
    SendPointer(InputEvent::Type::PointerUp, positions[pointer], pointer);
}

void Hands::Tap(Vec2 position)
{
    Down(position);
    Up();
}

void Hands::Slide(Vec2 to, double seconds, int pointer)
{
    // Copied first, since each Move overwrites the stored position. A slide of 0.1 s takes six
    // steps, the last with a share of 1; zero seconds still takes one.
    const Vec2 from = positions[pointer];
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), pointer);
    }
}

void Hands::Wheel(Vec2 position, float notches)
{
    Send({.type = InputEvent::Type::Wheel, .x = position.x, .y = position.y, .wheelY = notches});
}

void Hands::Type(std::string text)
{
    Send({.type = InputEvent::Type::Text, .text = std::move(text)});
}

void Hands::Press(Key key)
{
    Send({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

void Hands::Send(InputEvent event)
{
    Device::Current().Controls().PushEvent(std::move(event));
    runFrame();
}

void Hands::SendPointer(InputEvent::Type type, Vec2 position, int pointer)
{
    positions[pointer] = position;
    Send({.type = type, .pointer = pointer, .x = position.x, .y = position.y});
}

// 0.11 s is 6.6 frames and gives 7; 0 s gives 0.
int FramesIn(double seconds)
{
    // Less a little, or rounding would make 0.1 s seven frames.
    return static_cast<int>(std::ceil(seconds * 60 - 1e-6));
}

} // namespace velmora
