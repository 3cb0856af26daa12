#pragma once

#include "drive/FrameMeter.h"
#include "drive/Hands.h"

#include <optional>
#include <string_view>

namespace velmora {

class Application;
class Words;

/// Plays the game by commands, one a line. docs/driver.md lists them.
class Driver {
public:
    explicit Driver(Application& app);

    /// Never throws: what goes wrong is in the answer.
    Json Execute(std::string_view line);
    /// After `quit`, or once the game has asked to end.
    bool IsDone() const;

private:
    void Frame();
    void RunFrames(int count);

    // Each command reads all of its words before it acts, so that a bad one does nothing. Its results go to `answer`.
    void Wait(Words& words);
    void Frames(Words& words);
    void Until(Words& words);
    void Tree(Words& words);
    void Tap(Words& words);
    void Down(Words& words);
    void Move(Words& words);
    void Up(Words& words);
    void Drag(Words& words);
    void Flick(Words& words);
    void Wheel(Words& words);
    void Type(Words& words);
    void PressKey(Words& words);
    void Focus(Words& words);
    void Background(Words& words);
    void Network(Words& words);
    void Resize(Words& words);
    void PassTime(Words& words);
    void Pref(Words& words);
    void Set(Words& words);
    void Flush(Words& words);
    void Shot(Words& words);
    void Measure(Words& words);
    void Stats(Words& words);
    void Quit(Words& words);

    void PressAndSlide(Words& words);

    Application& app;
    Hands hands;
    std::optional<FrameMeter> meter;
    Json answer;
    bool hasQuit = false;
    /// The engine's count of changed frames at the last `stats`.
    long framesCounted = 0;
};

} // namespace velmora
