#pragma once

#include "drive/Hands.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

/// What the fixtures that run frames in this process share. Pointers take the path that a real one takes, and positions
/// are screen positions: reference pixels, y up. A fault that the test has not claimed fails it.
class FrameTest : public testing::Test {
public:
    /// One frame of 1/60 s.
    virtual void Step() = 0;
    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// False when it has not come true within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each is one event and one frame.
    void Down(Vec2 position, int pointer = 0);
    void Move(Vec2 position, int pointer = 0);
    void Up(int pointer = 0);
    void Wheel(Vec2 position, float notches);
    void Type(std::string text);

    void Press(Key key);
    void Tap(Vec2 position);
    /// At its middle, whatever lies over it.
    void Tap(ObjectArg target) { Tap(target->ScreenRect().Center()); }
    /// Moves a held pointer there, a little each frame.
    void Slide(Vec2 to, double seconds = 0.25, int pointer = 0);
    /// Presses, slides and releases while still moving.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25);

    static SceneObject& Stage() { return SceneObject::Stage(); }
    /// The first object of that name, active or not. Throws when there is none.
    static SceneObject& Find(std::string_view name);

    void ExpectFaults(int count) { expectedFaults = count; }

protected:
    void TearDown() override;

private:
    Hands hands{[this] { Step(); }};
    int expectedFaults = 0;
};

} // namespace velmora
