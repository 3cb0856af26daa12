/*
 * Fills one reusable message box and wires its buttons for the question at hand. A caller takes
 * the box from Setup and then calls one AddMessage method, which sets the texts, binds the
 * handlers and picks the visible buttons. A tap on yes or no closes the box before the caller's
 * action runs. DoClose then runs moreActionOff at once and actionHide after the shrinking tween.
 */
#include "core/popups/ConfirmBox.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/PathTemplates.h"

namespace velmora {

Ref<ConfirmBox> ConfirmBox::Setup()
{
    if (!instance) {
        instance = Templates::InstantiateObject(PathTemplates::CONFIRM_POPUP);
    }
    instance->SetActive(true);
    return instance->Get<ConfirmBox>();
}

void ConfirmBox::SetTexts(const std::string& str, const std::string& message)
{
    titleText->SetText(str);
    messegerText->SetText(message);
}

void ConfirmBox::BindYes(Action<> actionYes)
{
    yesBtn->Object().SetActive(true);
    // The box is reused, so without this a tap would also run the handlers of earlier messages.
    yesBtn->onClick.Clear();
    yesBtn->onClick.Add(this, [this, actionYes = std::move(actionYes)] {
        // Closing first lets the action open this same box again; in the other order the new
        // message would be shut at once.
        Close();
        actionYes();
    });
}

void ConfirmBox::AddMessageYes(const std::string& str, const std::string& message, Action<> actionYes)
{
    SetTexts(str, message);
    BindYes(std::move(actionYes));
    noBtn->Object().SetActive(false);
    closeBtn->Object().SetActive(false);
}

void ConfirmBox::AddMessageYesNo(const std::string& str, const std::string& message, Action<> actionYes,
                                 Action<> actionNo, const std::string& stringYes, const std::string& stringNo)
{
    SetTexts(str, message);
    BindYes(std::move(actionYes));
    if (textYes) {
        textYes->SetText(stringYes.empty() ? "Yes" : stringYes);
    }
    noBtn->Object().SetActive(true);
    noBtn->onClick.Clear();
    noBtn->onClick.Add(this, [this, actionNo = std::move(actionNo)] {
        Close();
        actionNo();
    });
    if (textNo) {
        textNo->SetText(stringNo.empty() ? "No" : stringNo);
    }
    closeBtn->Object().SetActive(false);
}

void ConfirmBox::AddMessageYesHasCloseBtn(const std::string& str, const std::string& message, Action<> actionYes)
{
    AddMessageYes(str, message, std::move(actionYes));
    closeBtn->Object().SetActive(true);
}

void ConfirmBox::DoClose()
{
    BaseBox::DoClose();
    moreActionOff();
    // The box is inactive by now, so this tween is unseen; the next opening starts from nothing again.
    if (mainPanel) {
        mainPanel->SetScale(1);
        TweenScale(*mainPanel, 0, AppearTime).Eased(Ease::InBack).Unscaled().OnComplete(this, [this] {
            // The action is taken out before it runs, so it runs once per setting and may itself
            // set the next one.
            std::exchange(actionHide, nullptr)();
        });
    }
}

} // namespace velmora
