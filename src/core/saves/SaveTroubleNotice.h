#pragma once

#include "engine/scene/Component.h"

#include <cstddef>

namespace velmora {

class Text;

/// Tells the player when their progress could not be read or cannot be saved. What was kept aside unread is told in a
/// message once the game is past its loading screen and no other message is up; a refused write shows a strip along the
/// top of the screen for as long as the saving stays stuck, and the strip goes once it catches up.
class SaveTroubleNotice : public Component {
public:
    /// How long writes must have failed before the strip shows, so that a passing hiccup says nothing.
    static constexpr double PatienceSeconds = 1;
    /// How often the writers are asked whether they are stuck.
    static constexpr double CheckEverySeconds = 0.25;

    static inline Ref<SaveTroubleNotice> Instance;

    /// Makes the one of the run, above every scene and popup.
    static void CreateForRun();

    Ref<SceneObject> strip;
    Ref<Text> stripText;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    void TellOfUnreadable();
    void WatchWrites();

    std::size_t unreadableTold = 0;
    double sinceCheck = 0;
    double stuckFor = 0;
};

} // namespace velmora
