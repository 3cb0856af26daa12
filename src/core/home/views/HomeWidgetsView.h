#pragma once

#include "engine/Ref.h"

namespace velmora {

class DailyQuestUI;
class HomeScene;
class SceneObject;

/// Where the home screen's widgets go.
struct HomeWidgetPlaces {
    SceneObject& canvas;
    /// Between the top bar and the tab bar.
    SceneObject& screen;
    SceneObject& topBar;
    /// Over the leaderboard tab's button, where the rank badge stands.
    SceneObject& leaderboardTab;
};

/// The widgets over the home screen's tabs: the daily gift and the quests on the top bar, the banner carousel below
/// it, the rank badge and the click blocker. Returns the quest panel.
Ref<DailyQuestUI> BuildHomeWidgets(const HomeWidgetPlaces& places, HomeScene& home);

/// How far the pages start below the top bar, to leave room for the carousel.
float HomeCarouselHeight();
/// How far the carousel, with its dots, reaches down over the pages.
float HomeCarouselOverlap();

/// The home screen's popups, under their resource names.
void RegisterHomeWidgets();

} // namespace velmora
