#pragma once

#include "support/Game.h"

namespace velmora {

/// The whole game started straight on the home screen, past the first start's story.
class HomeGame : public Game {
protected:
    /// `options` with the home screen as the first scene.
    static Options OnTheHomeScreen(Options options = Options::ForTests());

    explicit HomeGame(const Options& options = OnTheHomeScreen());

    /// Until the home screen is up and past the moment in which it lets no tap through.
    void UntilHomeTakesTaps();
};

} // namespace velmora
