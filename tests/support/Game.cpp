#include "support/Game.h"

#include "drive/Survey.h"

namespace velmora {

Game::Game(const Options& options) : app(std::make_unique<Application>(options)) {}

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
