#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

#include <vector>

namespace velmora {

class Button;
class PageView;
class Text;

/// The widgets over the home screen's tabs: the daily-gift entries, the banner carousel with its page dots, the
/// half-second click blocker, the rank badge and the event entries.
class UIHomeScene : public Component {
public:
    /// The home screen's widgets while the home scene runs.
    static inline Ref<UIHomeScene> instance;

    /// The shown number of the event picture in a catalogue that reaches it.
    static constexpr int EventPictureLevel = 54;
    /// Below this highest level the jigsaw event is shown as locked.
    static constexpr int JigsawEventLevel = 3;
    static constexpr double ClickBlockTime = 0.5;

    Ref<PageView> horizontalPageSnap;
    /// One dot a banner page; a dot's first child is its look when its page is not the current one.
    std::vector<Ref<SceneObject>> lstSteps;
    /// Seconds between the carousel's own steps.
    float timer = 5;
    int step = 0;
    float countTimer = 0;
    Ref<Button> dailyGiftButton;
    Ref<Button> dailyGiftButton1;
    Ref<Text> dailyRewardDescText;
    Ref<Text> dailyRewardDescText1;
    /// Where the event entries' messages float up.
    Ref<SceneObject> freeArtIcon;
    /// The entry of the event picture; hidden while there is no catalogue.
    Ref<SceneObject> eventPicture;
    DateTime lastTimeSwipe;
    /// Where flying coins land.
    Ref<Text> txtCoins;
    Ref<SceneObject> notClick;
    Ref<SceneObject> iconNotiRank;
    /// The level that the event picture opens when the catalogue has it; tests point it at another one.
    int eventLevel = EventPictureLevel;

    /// Shows the daily gift as taken.
    void HideDailyCoinUI();
    void OpenDaily();
    void LevelEventPic1();
    void FreeArtClicked();
    void JigsawEventClick();
    void SwipeScroll();
    void SetActiveNotClick();
    void ShowFailNoAds();
    Routine NextScroll();
    void SetStep();
    /// The shown number of the level that the event picture opens: `eventLevel`, or the last level of a catalogue
    /// that does not reach it; 0 without a catalogue.
    int EventShowLevel() const;
    /// A popup, a notice or a finger is over the carousel, which then keeps its page.
    bool IsCarouselHeld() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace velmora
