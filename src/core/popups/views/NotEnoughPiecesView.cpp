/*
 * Lays out the popup's widgets under a shared popup frame and hands the ones the popup needs to
 * its fields. No click handler is added here.
 */
#include "core/popups/views/NotEnoughPiecesView.h"

#include "core/popups/NotEnoughPiecesPopup.h"
#include "engine/widgets/Widgets.h"

namespace velmora {

Ref<NotEnoughPiecesPopup> BuildNotEnoughPiecesPopup(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "NotEnoughPiecesPopup",
                                      {.title = "More pieces needed", .size = {920, 860}, .closeButton = "closeBtn"});
    const auto popup = frame.root.Add<NotEnoughPiecesPopup>();
    popup->uiType = eUIType::Popup;
    popup->closeBtn = frame.closeButton;
    // Offsets have y pointing up, so -40 moves the icon down from the top edge and 40 lifts the
    // button off the bottom edge.
    ui::Icon(frame.body, "Piece", "piece", 220)->Object().AnchorTop({0, -40});
    ui::Label(frame.body, "Message", theme::Body,
              "Finish pictures and jigsaws to win puzzle pieces, then come back to help.", {700, 200})
        ->Object()
        .AnchorCenter({0, -40});
    popup->goToPuzzlesBtn = ui::PrimaryButton(frame.body, "goToPuzzlesBtn", "Win pieces", {460, 144});
    popup->goToPuzzlesBtn->Object().AnchorBottom({0, 40});
    return popup;
}

} // namespace velmora
