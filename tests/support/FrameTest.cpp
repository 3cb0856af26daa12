/*
 * Turns a test's calls into pointer and key events and frames. Positions are converted from screen
 * to window pixels here and passed to `hands`, which calls back into Step for its frames, so a
 * fixture only has to define Step. TearDown then compares the faults counted with those the test
 * claimed.
 */
#include "support/FrameTest.h"

#include "engine/Faults.h"
#include "engine/Screen.h"

namespace velmora {

void FrameTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void FrameTest::RunSeconds(double seconds)
{
    RunFrames(FramesIn(seconds));
}

bool FrameTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before the first frame and again after the last. With two frames
    // allowed it is asked up to three times, and one that already holds costs no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void FrameTest::Down(Vec2 position, int pointer)
{
    hands.Down(Screen::ToWindow(position), pointer);
}

void FrameTest::Move(Vec2 position, int pointer)
{
    hands.Move(Screen::ToWindow(position), pointer);
}

void FrameTest::Up(int pointer)
{
    hands.Up(pointer);
}

void FrameTest::Wheel(Vec2 position, float notches)
{
    hands.Wheel(Screen::ToWindow(position), notches);
}

void FrameTest::Type(std::string text)
{
    hands.Type(std::move(text));
}

void FrameTest::Press(Key key)
{
    hands.Press(key);
}

void FrameTest::Tap(Vec2 position)
{
    hands.Tap(Screen::ToWindow(position));
}

void FrameTest::Slide(Vec2 to, double seconds, int pointer)
{
    hands.Slide(Screen::ToWindow(to), seconds, pointer);
}

void FrameTest::Drag(Vec2 from, Vec2 to, double seconds)
{
    Down(from);
    Slide(to, seconds);
    Up();
}

SceneObject& FrameTest::Find(std::string_view name)
{
    const auto found = Stage().Find(name);
    if (!found) {
        throw std::runtime_error("there is no object called " + std::string(name));
    }
    return *found;
}

void FrameTest::TearDown()
{
    // The count must match exactly, so a claimed fault that never happens fails the test too.
    EXPECT_EQ(Faults::Count(), expectedFaults) << "an exception left a hook, a routine or a callback; see the log";
}

} // namespace velmora
