#pragma once

#include "app/Application.h"
#include "support/FrameTest.h"

#include <memory>
#include <string_view>

namespace velmora {

/// The whole game in this process, for tests that call its classes. No game code has run when the test begins, so it
/// can still set preferences; the first frame starts the game. The consent form counts as answered, and there is no
/// advert network unless the options ask for the scripted one.
class Game : public FrameTest {
public:
    explicit Game(const Options& options = Options::ForTests());

    void Step() override { app->Step(); }
    /// Until that scene is active and no fade covers it. Throws when that takes longer than `seconds`.
    void RunUntilScene(std::string_view name, double seconds = 60);

    using FrameTest::Tap;
    /// The frontmost reachable object of that name. Throws when there is none.
    void Tap(std::string_view name);
    static bool IsShown(std::string_view name);

    std::unique_ptr<Application> app;
};

} // namespace velmora
