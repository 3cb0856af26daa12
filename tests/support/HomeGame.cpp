/*
 * Starts the game on the home screen by choosing the first scene in the options and setting a
 * preference before any frame has run.
 */
#include "support/HomeGame.h"

#include "core/home/UIHomeScene.h"
#include "foundations/constants/SceneName.h"
#include "platform/Preferences.h"

namespace velmora {

Options HomeGame::OnTheHomeScreen(Options options)
{
    options.settings.scene = SceneName::HOME_SCENE;
    return options;
}

HomeGame::HomeGame(const Options& options) : Game(options)
{
    Prefs().SetInt("First_story", 1);
}

void HomeGame::UntilHomeTakesTaps()
{
    RunUntilScene(SceneName::HOME_SCENE);
    // The block is waited out only once the scene is ready; the extra 0.1 s is six frames of
    // margin.
    RunSeconds(UIHomeScene::ClickBlockTime + 0.1);
}

} // namespace velmora
