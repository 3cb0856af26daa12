#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

#include <string>

namespace velmora {

class Button;
class Image;
class Text;

/// A small native-advert panel in one of the game's screens. Until an advert has loaded it shows a cross-promotion
/// button; then the advert's title, text, icon, ad-choices mark and call to action, reloaded every 20 s while shown.
class Native_Small_Static_Ad_Format : public Component {
public:
    static constexpr float reloadTime = 20;
    /// Between the tries of the start routine, and after a failed load.
    static constexpr double WaitTime = 5;

    Ref<SceneObject> mainPanel;
    Ref<Text> Ad_Title;
    Ref<Text> Ad_Description;
    Ref<Text> Ad_Calltoactiontext;
    Ref<Image> Ad_Icon;
    Ref<SceneObject> Ad_Choices;
    Ref<Button> goButton;
    /// Around `Ad_Calltoactiontext`. Shown only for an advert that leads somewhere in the game, which it then opens.
    Ref<Button> callToActionButton;

    /// Where the advert on show leads in the game; see `NativeAdContent::destination`.
    std::string destination;
    bool isInited = false;
    bool disconnectInternet = false;
    DateTime lastTimeShow;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine StartRoutineLoop(double firstWait);
    void Init();
    void RequestNativeAd();
    void OnLoaded();
    void OnFailed();
    void ScheduleReload(double seconds);
    void GoToDestination();

    RoutineHandle reloadNative;
    bool subscribed = false;
};

} // namespace velmora
