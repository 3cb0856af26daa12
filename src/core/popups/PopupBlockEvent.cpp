/*
 * Shows a reusable notice as soon as Setup is called and closes it from either of two buttons.
 */
#include "core/popups/PopupBlockEvent.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "foundations/constants/PathTemplates.h"

namespace velmora {

Ref<PopupBlockEvent> PopupBlockEvent::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<PopupBlockEvent>(PathTemplates::BLOCK_EVENT_UI);
    }
    instance->Show();
    return instance;
}

void PopupBlockEvent::Start()
{
    // The background and the close button share one handler, and either may be absent from the
    // layout.
    for (const auto& button : {bgButton, closeButton}) {
        if (button) {
            button->onClick.Add(this, &PopupBlockEvent::OnClose);
        }
    }
}

void PopupBlockEvent::OnClose()
{
    Close();
}

} // namespace velmora
