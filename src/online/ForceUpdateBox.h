#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;
class Text;

/// Tells the player of a newer version: a prompt that can be closed, or one that cannot.
class ForceUpdateBox : public BaseBox {
public:
    static constexpr char FORCE_UPDATE_BOX[] = "UI/Popups/ForceUpdateBox";
    static inline Ref<ForceUpdateBox> instance;

    Ref<Button> forceUpdateBtn;
    Ref<Button> noThanksBtn;
    Ref<Text> forceUpdateTxt;

    static Ref<ForceUpdateBox> Setup();
    using BaseBox::Show;
    /// Only the optional prompt, `isNothanks`, can be closed.
    void Show(bool isNothanks);
    void ForceUpdate();
    void NoThanks();
};

} // namespace velmora
