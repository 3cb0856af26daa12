#include "support/Game.h"

#include "drive/Survey.h"
#include "platform/Preferences.h"

namespace velmora {

namespace {

/// Without adverts, which would stand in a test's way, unless the test asks for the scripted network.
Options Settled(Options options)
{
    if (options.settings.advertNetwork == "house") {
        options.settings.advertNetwork = "none";
    }
    return options;
}

} // namespace

Game::Game(const Options& options) : app(std::make_unique<Application>(Settled(options)))
{
    // The consent form has been answered.
    Prefs().SetInt("is_choose_cmp", 1);
}

void Game::RunUntilScene(std::string_view name, double seconds)
{
    if (!RunUntil([name] { return IsSceneReady(name); }, seconds)) {
        throw std::runtime_error("the scene " + std::string(name) + " did not come");
    }
}

void Game::Tap(std::string_view name)
{
    const Vec2 middle = Survey().Reachable(name).ScreenRect().Center();
    Tap(middle);
}

bool Game::IsShown(std::string_view name)
{
    return Survey().Shows(name);
}

} // namespace velmora
