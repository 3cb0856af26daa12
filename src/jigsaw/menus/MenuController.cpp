/*
 * Runs the screens of the jigsaw mode as a stack of overlays under a controller, with one
 * controller recorded as the active one. Opening an overlay pushes it and may close the one before
 * it, which stays on the stack so that GoBack can open it again. An overlay plays its own tween,
 * switches its own input and refreshes its widgets, while the controller decides which overlay is
 * current. Initialize must have gathered the overlays before they can be looked up, so the lookups
 * call it themselves.
 */
#include "jigsaw/menus/MenuController.h"

#include "engine/ui/CanvasGroup.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/AudioService.h"

#include <algorithm>

namespace velmora {
namespace {

Ref<MenuController>& Active()
{
    static Ref<MenuController> active;
    return active;
}

} // namespace

Ref<MenuController> MenuController::ActiveMenuController()
{
    return Active();
}

// Runs from OnCreate or from an earlier overlay lookup, whichever comes first. The flag keeps a
// second run from listing the overlays twice or subscribing to the tween again.
void MenuController::Initialize()
{
    if (initialized) {
        return;
    }
    initialized = true;
    for (const auto& overlay : Object().GetAllInChildren<MenuOverlay>()) {
        if (overlay->Object().IsActive()) {
            overlays.push_back(overlay);
        }
    }
    if (!tween) {
        tween = Object().Get<TweenBase>();
    }
    if (tween) {
        tween->onProgress.Add(this, &MenuController::OnTweenProgress);
    }
    if (!raycaster) {
        raycaster = Object().GetOrAdd<CanvasGroup>();
    }
    controllers.insert_or_assign(Object().Name(), Ref<MenuController>(this));
    // A controller that starts inactive only loses its input here; its object is left as it is.
    if (active) {
        Active() = this;
    } else {
        raycaster->blocksRaycasts = false;
    }
}

// Open on an overlay that is already open only refreshes its widgets, so enabling the object again
// brings them up to date without replaying the tween.
void MenuController::OnEnable()
{
    if (currentOverlay) {
        currentOverlay->Open();
    }
}

void MenuController::SetActive(bool state)
{
    if (state == active) {
        return;
    }
    if (state) {
        // The previous controller is hidden before this one takes its place. That nested call
        // passes false and so skips this branch, which ends the recursion after one step.
        if (const auto previous = Active(); previous && previous.Get() != this) {
            previous->SetActive(false);
        }
        Active() = this;
        Object().SetActive(true);
        if (tween) {
            tween->PlayForward(false);
        }
    } else if (tween) {
        // The object stays active while the tween runs back; OnTweenProgress switches it off at
        // the end.
        tween->PlayBackward(false);
    }
    active = state;
    if (raycaster) {
        raycaster->blocksRaycasts = state;
    }
}

void MenuController::SetActive(std::string_view name, bool state)
{
    if (const auto found = GetMenuController<MenuController>(name)) {
        found->SetActive(state);
    }
}

Ref<MenuOverlay> MenuController::AddOverlay(const Template<MenuOverlay>& recipe)
{
    Initialize();
    if (!recipe) {
        return nullptr;
    }
    const auto overlay = Instantiate(recipe, Object());
    if (!overlay) {
        return nullptr;
    }
    overlay->Object().SetScale(1);
    overlays.push_back(overlay);
    return overlay;
}

void MenuController::OnTweenProgress(float position)
{
    // Position 0 is also where a forward run begins, so the direction is checked to keep a
    // controller from hiding itself as it opens.
    if (position <= 0 && tween && tween->playbackDirection == PlaybackDirection::BACKWARD) {
        Object().SetActive(false);
    }
}

// Marks an overlay as current without opening it, and ignores one that is not in this controller's
// list. It seeds the stack only when that is empty.
void MenuController::SetCurrentOverlay(MenuOverlay& overlay)
{
    if (std::ranges::find(overlays, &overlay) == overlays.end()) {
        return;
    }
    currentOverlay = &overlay;
    if (overlaysStack.empty()) {
        overlaysStack.emplace_back(&overlay);
    }
}

void MenuController::SetCurrentOverlay(int index)
{
    if (index >= 0 && index < int(overlays.size())) {
        SetCurrentOverlay(*overlays[index]);
    }
}

void MenuController::OpenOverlay(int index)
{
    if (index >= 0 && index < int(overlays.size())) {
        OpenOverlay(*overlays[index]);
    }
}

// With A current, opening B leaves the stack as A, B, and a later GoBack closes B and opens A.
// Opening the current overlay again pushes nothing. Whether the previous overlay closes is up to
// the new one's closePreviousWhenOpened.
void MenuController::OpenOverlay(MenuOverlay& overlay)
{
    const bool another = currentOverlay && currentOverlay.Get() != &overlay;
    if (another && currentOverlay->IsOpened() && overlay.closePreviousWhenOpened) {
        currentOverlay->Close(true);
    }
    if (!currentOverlay || another) {
        overlaysStack.emplace_back(&overlay);
    }
    currentOverlay = &overlay;
    overlay.Open();
}

void MenuController::GoBack(bool animate)
{
    if (overlaysStack.empty()) {
        return;
    }
    const auto top = overlaysStack.back();
    overlaysStack.pop_back();
    // The entry may refer to an overlay that no longer exists; it is still popped.
    if (top) {
        top->Close(animate);
    }
    currentOverlay = overlaysStack.empty() ? nullptr : overlaysStack.back();
    if (currentOverlay) {
        currentOverlay->Open();
    }
}

// The current overlay leaves through GoBack, so the one below it is opened. Any other is taken out
// of the stack and closed without changing which is current.
void MenuController::CloseOverlay(MenuOverlay& overlay, bool animate)
{
    const auto found = std::ranges::find(overlaysStack, &overlay);
    if (found == overlaysStack.end()) {
        return;
    }
    if (currentOverlay.Get() == &overlay) {
        GoBack(animate);
        return;
    }
    overlaysStack.erase(found);
    overlay.Close(animate);
}

void MenuWidget::OnCreate()
{
    overlay = Object().GetInParents<MenuOverlay>();
}

void MenuOverlay::OnCreate()
{
    controller = Object().GetInParents<MenuController>();
    canvasGroup = Object().Get<CanvasGroup>();
    if (!tween) {
        tween = Object().Get<TweenBase>();
    }
    // Widgets that are inactive at this moment are not collected, so Open will not refresh them
    // later.
    for (const auto& widget : Object().GetAllInChildren<MenuWidget>()) {
        if (widget->Object().IsActive()) {
            widgets.push_back(widget);
        }
    }
}

// The default overlay is marked open without playing its tween. Its widgets are refreshed here
// because Open does not run for it.
void MenuOverlay::Start()
{
    if (isDefault && controller) {
        controller->SetCurrentOverlay(*this);
        for (const auto& widget : widgets) {
            widget->UpdateWidget();
        }
        isOpened = true;
    }
}

bool MenuOverlay::IsCurrent() const
{
    return controller && controller->CurrentOverlay().Get() == this;
}

bool MenuOverlay::Interactable() const
{
    return canvasGroup ? canvasGroup->interactable : Object().IsActive();
}

// The widgets are refreshed before the early return, so calling this on an open overlay works as a
// refresh.
void MenuOverlay::Open()
{
    for (const auto& widget : widgets) {
        if (widget) {
            widget->UpdateWidget();
        }
    }
    if (isOpened) {
        return;
    }
    isOpened = true;
    if (tween) {
        tween->PlayForward(true);
    }
    SetInteractable(true);
    SetBlockRaycasts(true);
}

void MenuOverlay::Close(bool animate)
{
    isOpened = false;
    if (tween) {
        if (animate) {
            tween->PlayBackward(true);
        } else {
            // Without animation the tween is put straight at position 0, its closed end, and left
            // stopped there.
            tween->StopTween(false);
            tween->Progress(0, PlaybackDirection::FORWARD);
            tween->StopTween(false);
        }
    }
    SetInteractable(false);
    SetBlockRaycasts(false);
}

void MenuOverlay::CloseSelf(bool animate)
{
    if (!controller) {
        Close(animate);
    } else if (IsCurrent()) {
        controller->GoBack(animate);
    } else {
        controller->CloseOverlay(*this, animate);
        // CloseOverlay does nothing for an overlay that is not on the stack, so this call makes
        // sure that one closes too.
        Close(animate);
    }
}

void MenuOverlay::BlockInput()
{
    SetInteractable(false);
    SetBlockRaycasts(true);
}

void MenuOverlay::OnBack()
{
    if (const auto audio = AudioService::Instance()) {
        audio->PlaySfx(onBackSfx, 1, -1);
    }
    if (controller) {
        controller->GoBack(true);
    }
}

void MenuOverlay::SetInteractable(bool state)
{
    if (canvasGroup) {
        canvasGroup->interactable = state;
    }
}

void MenuOverlay::SetBlockRaycasts(bool state)
{
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = state;
    }
}

} // namespace velmora
