#pragma once

#include "core/boxes/BaseBox.h"

#include <string>

namespace velmora {

class Button;
class Text;

/// A message with one or two buttons.
class ConfirmBox : public BaseBox {
public:
    /// The root of the live popup.
    static inline Ref<SceneObject> instance;

    static Ref<ConfirmBox> Setup();

    Action<> moreActionOff;
    Action<> actionCloseButton;
    Action<> actionHide;
    Ref<Button> yesBtn;
    Ref<Text> textYes;
    Ref<Button> noBtn;
    Ref<Text> textNo;
    Ref<Button> closeBtn;
    Ref<Text> titleText;
    Ref<Text> messegerText;

    /// One button, which closes the box and then runs `actionYes`.
    void AddMessageYes(const std::string& str, const std::string& message, Action<> actionYes);
    /// Empty labels read "Yes" and "No".
    void AddMessageYesNo(const std::string& str, const std::string& message, Action<> actionYes, Action<> actionNo,
                         const std::string& stringYes = {}, const std::string& stringNo = {});
    void AddMessageYesHasCloseBtn(const std::string& str, const std::string& message, Action<> actionYes);

protected:
    void DoClose() override;

private:
    void SetTexts(const std::string& str, const std::string& message);
    void BindYes(Action<> actionYes);
};

} // namespace velmora
