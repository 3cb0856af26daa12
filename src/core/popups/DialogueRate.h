#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;

/// Asks the player to rate the game in its store. Rating, or saying never, stops the game from asking again.
class DialogueRate : public BaseBox {
public:
    /// The root of the live popup.
    static inline Ref<SceneObject> instance;

    /// Made on first use and activated; the caller then calls `Show`.
    static Ref<DialogueRate> Setup();

    Ref<Button> rateBtn;
    Ref<Button> laterBtn;
    Ref<Button> closeBtn;

    void OnRate();
    void OnNever();
};

/// Registers the popup's template.
void RegisterRateGameBox();

} // namespace velmora
