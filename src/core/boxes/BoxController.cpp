/*
 * Keeps the open boxes in one vector, bottom first, and hands out the drawing orders anew after
 * each push or removal. An entry turns null when its box is destroyed, so entries are tested or
 * filtered before use, and each re-sort sweeps the dead ones out. Apart from the stack, a map of
 * saved actions reopens boxes after a scene load, or when a back press finds the stack empty.
 * `Init` must have run before a stacked box opens.
 */
#include "core/boxes/BoxController.h"

#include "core/boxes/BaseBox.h"
#include "core/boxes/BaseScene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Input.h"
#include "platform/Log.h"

#include <algorithm>
#include <ranges>

namespace velmora {

void BoxController::Init()
{
    if (Instance) {
        return;
    }
    auto& object = SceneObject::Stage().AddChild("BoxController");
    object.KeepAcrossScenes();
    object.Add<BoxController>();
    object.Wake();
}

void BoxController::OnCreate()
{
    // A second controller removes itself before it subscribes to scene loads, so the stack is not
    // handled twice.
    if (Instance && Instance.Get() != this) {
        Object().DestroyNow();
        return;
    }
    Instance = this;
    isLoadingShow = true;
    Scenes::OnLoaded().Add(this, [this](const std::string& /*scene*/) { OnSceneLoaded(); });
}

void BoxController::OnDestroy()
{
    // A duplicate that is destroyed must not clear the reference to the controller in use.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void BoxController::Update()
{
    if (Input::KeyPressed(Key::Space)) {
        DebugStack();
    }
}

void BoxController::AddNewBackObj(BaseBox& box)
{
    // A box deactivated without `Close` is still here: it moves to the top rather than standing in the stack twice.
    std::erase_if(boxStack, [&box](const Ref<BaseBox>& entry) { return entry.Get() == &box; });
    boxStack.emplace_back(&box);
    SettingOderLayerPopup();
}

void BoxController::Remove(BaseBox& box)
{
    // The topmost entry of this box goes, so that a box closed from below the top does not take another box's place
    // with it and is not left behind to be sorted again.
    const auto found =
        std::ranges::find(boxStack | std::views::reverse, &box, [](const Ref<BaseBox>& entry) { return entry.Get(); });
    if (found == boxStack.rend()) {
        return;
    }
    // The base of a reverse iterator points one element further on. In a stack A, B, C with B
    // found, `found.base()` is C, while the base of its successor is B, the entry to erase.
    boxStack.erase(std::next(found).base());
    // Only live boxes count, so a destroyed entry that is not swept out yet does not hold back the
    // callback.
    if (IsEmptyStackBox()) {
        actionStackEmty();
    }
    SettingOderLayerPopup();
}

std::vector<Ref<BaseBox>> BoxController::Stack() const
{
    std::vector<Ref<BaseBox>> alive;
    std::ranges::copy_if(boxStack, std::back_inserter(alive), [](const Ref<BaseBox>& box) { return bool(box); });
    return alive;
}

bool BoxController::IsShowingPopup() const
{
    return std::ranges::any_of(boxStack, [](const Ref<BaseBox>& box) { return box && box->isPopup; });
}

bool BoxController::IsEmptyStackBox() const
{
    return Stack().empty();
}

void BoxController::OnStackEmpty()
{
    actionStackEmty();
}

void BoxController::SettingOderLayerPopup()
{
    std::erase_if(boxStack, [](const Ref<BaseBox>& box) { return !box; });
    int index = 0;
    // The loop walks a copy, because a box's `OnChangeLayer` handler may open or close boxes and
    // so change `boxStack`.
    for (const auto& box : Stack()) {
        box->ChangeLayerHandle(index);
    }
}

void BoxController::AddBoxSave(const std::string& idPopup, Action<> actionOpen)
{
    lstActionSaveBox.try_emplace(idPopup, std::move(actionOpen));
}

void BoxController::RemoveBoxSave(const std::string& idPopup)
{
    lstActionSaveBox.erase(idPopup);
}

bool BoxController::OpenBoxSave()
{
    bool opened = false;
    // A copy again: a saved action may add or remove saved boxes without upsetting the loop.
    for (const auto& [id, action] : std::map(lstActionSaveBox)) {
        if (action) {
            action();
            opened = true;
        }
    }
    return opened;
}

Routine BoxController::GetBoxAsync(Ref<BaseBox> instance, Action<Ref<BaseBox>> OnLoadedFirst,
                                   Action<Ref<BaseBox>> OnLoaded, std::string resourcePath)
{
    if (!instance) {
        co_await NextFrame();
        if (const auto recipe = Templates::Find(resourcePath)) {
            const auto built = Instantiate(recipe, SceneObject::Stage());
            if (const auto box = built ? built->GetInChildren<BaseBox>() : nullptr) {
                instance = box;
                OnLoadedFirst(box);
            }
        }
    }
    // Without a template, or without a box in it, this still runs and passes on the null
    // reference, so the receiver has to test it.
    OnLoaded(instance);
}

void BoxController::ProcessBackBtn()
{
    if (isLoadingShow || isLockEscape) {
        return;
    }
    if (const auto stack = Stack(); !stack.empty()) {
        // Closing goes through the virtual `Close`, so a box can override how it answers the back
        // key. Saved actions get their turn only when no live box is left, and the scene only when
        // none of them ran.
        stack.back()->Close();
    } else if (!OpenBoxSave()) {
        OnPressEscapeStackEmpty();
    }
}

void BoxController::OnPressEscapeStackEmpty()
{
    if (!currentScene) {
        FindCurrentScene();
    }
    if (currentScene) {
        currentScene->OnEscapeWhenStackBoxEmpty();
    }
}

void BoxController::DebugStack() const
{
    for (const auto& box : Stack() | std::views::reverse) {
        Log::Info(" =============== {} ===============", box->Object().Name());
    }
}

void BoxController::FindCurrentScene()
{
    currentScene = FindInScene<BaseScene>();
}

void BoxController::OnSceneLoaded()
{
    if (!currentScene) {
        FindCurrentScene();
    }
    // The stack is cleared before the saved actions run; the other way round, the boxes they
    // reopen would be dropped from it.
    boxStack.clear();
    OpenBoxSave();
}

} // namespace velmora
