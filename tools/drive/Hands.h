#pragma once

#include "engine/Maths.h"
#include "platform/InputEvent.h"

#include <functional>
#include <map>
#include <string>

namespace velmora {

/// Works the current device's pointers and keys as a player would, with a frame after each event. Positions are window
/// pixels from the top left; pointer 0 is the mouse.
class Hands {
public:
    explicit Hands(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    void Down(Vec2 position, int pointer = 0);
    void Move(Vec2 position, int pointer = 0);
    void Up(int pointer = 0);
    void Tap(Vec2 position);
    /// Moves there a little each frame.
    void Slide(Vec2 to, double seconds, int pointer = 0);
    void Wheel(Vec2 position, float notches);
    void Type(std::string text);
    void Press(Key key);

private:
    void Send(InputEvent event);
    void SendPointer(InputEvent::Type type, Vec2 position, int pointer);

    std::function<void()> runFrame;
    std::map<int, Vec2> positions;
};

/// How many frames of 1/60 s it takes for that much time to pass.
int FramesIn(double seconds);

} // namespace velmora
