/*
 * Ties a popup's life to the activation of its object: enabling puts it on the stack of
 * `BoxController` and plays its appearance, disabling runs the close callbacks. A box deactivated
 * by other means than its close methods still runs those callbacks but keeps its stack entry. The
 * controller must exist before a stacked box is enabled.
 */
#include "core/boxes/BaseBox.h"

#include "core/boxes/BoxController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/Surfaces.h"
#include "foundations/helpers/TypeNames.h"

#include <typeinfo>

namespace velmora {

void BaseBox::OnCreate()
{
    popupCanvas = Object().Get<Canvas>();
    if (popupCanvas && isPopup) {
        popupCanvas->SetLayer(SortingLayer::Popup);
    }
    OnAwake();
}

void BaseBox::OnEnable()
{
    if (!isNotStack) {
        if (!isPopup && canvasGroupPanel) {
            canvasGroupPanel->blocksRaycasts = false;
        }
        BoxController::Instance->AddNewBackObj(*this);
    }
    SetIDPopup();
    DoAppear();
    OnStart();
}

void BaseBox::OnDisable()
{
    if (OnCloseBox) {
        // The handler is taken out before it runs, so one that it sets for the next closing is
        // kept and none runs twice.
        const auto action = std::exchange(OnCloseBox, nullptr);
        action();
    }
    if (BoxController::Instance) {
        BoxController::Instance->actionOnClosedOneBox();
    }
}

void BaseBox::SetIDPopup()
{
    // `typeid` on the dereferenced object gives the derived class, so two boxes of one class share
    // an id.
    iDPopup = FullTypeName(typeid(*this));
}

void BaseBox::DoAppear()
{
    if (isAnim && mainPanel) {
        mainPanel->SetScale(0);
        ui::PopIn(*mainPanel, AppearTime).Unscaled();
    }
}

void BaseBox::Show()
{
    Object().SetActive(true);
}

void BaseBox::Close()
{
    // Leaving the stack comes first: the handlers that run on deactivation then see a stack
    // without this box.
    if (!isNotStack && BoxController::Instance) {
        BoxController::Instance->Remove(*this);
    }
    DoClose();
    MusicManager::Click();
}

void BaseBox::CloseToPoint(Vec2 point)
{
    if (!isNotStack && BoxController::Instance) {
        BoxController::Instance->Remove(*this);
    }
    DoCloseToPoint(point);
}

void BaseBox::DoClose()
{
    Object().SetActive(false);
    if (!isPopup && canvasGroupPanel) {
        canvasGroupPanel->blocksRaycasts = true;
    }
}

void BaseBox::DoCloseToPoint(Vec2 /*point*/)
{
    DoClose();
}

void BaseBox::SaveBox()
{
    if (isBoxSave) {
        BoxController::Instance->AddBoxSave(iDPopup, actionOpenSaveBox);
    }
}

void BaseBox::RemoveSaveBox()
{
    BoxController::Instance->RemoveBoxSave(iDPopup);
}

void BaseBox::InitBoxSave(bool save, Action<> openSavedBox)
{
    isBoxSave = save;
    actionOpenSaveBox = std::move(openSavedBox);
}

void BaseBox::DestroyBox()
{
    OnCloseBox();
    Object().Destroy();
}

void BaseBox::ChangeLayerHandle(int& indexInStack)
{
    if (isPopup) {
        if (!popupCanvas) {
            return;
        }
        // Starting from index 0, the first popup canvas gets order 20 and the next one 60. A popup
        // without a canvas returns above and uses up no step.
        popupCanvas->SetOrder(indexInStack + BoxController::BASE_INDEX_LAYER);
        OnChangeLayer(static_cast<int>(popupCanvas->Layer()));
        indexInStack += BoxController::LayerStep;
    } else if (contentPanel) {
        Object().MoveToFront();
    }
}

} // namespace velmora
