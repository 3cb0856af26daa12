/*
 * Shows a screen by reusing a popped copy of that name, or by building one from its template, and
 * then running Init on it. Popping deactivates the screen and files it in DictUIDisabled, where
 * the next push looks first. ListUI keeps each built screen, shown or hidden, so the searches have
 * to test for active ones. OnCreate has to make the layers before anything is built.
 */
#include "foundations/screens/CanvasManager.h"

#include "foundations/screens/CanvasPrefManager.h"

#include <algorithm>

namespace velmora {

namespace {

bool IsShown(const Ref<BaseUI>& ui)
{
    return ui && ui->Object().IsActiveSelf();
}

} // namespace

Ref<BaseUI> CanvasManager::Push(eUIName identifier, const std::vector<std::any>& args)
{
    auto ui = Reopen(identifier);
    if (!ui) {
        ui = Build(identifier);
    }
    ui->Init(args);
    return ui;
}

void CanvasManager::Pop(BaseUI& ui)
{
    ui.Object().SetActive(false);
    // Kept once, or a screen that was closed twice would serve two later pushes.
    auto& popped = DictUIDisabled[ui.uiName];
    std::erase_if(popped, [&](const auto& kept) { return kept == &ui; });
    popped.emplace_back(&ui);
}

void CanvasManager::Pop(eUIName identifier)
{
    if (const auto ui = FindEnabling(identifier)) {
        // The virtual call lets a screen's own override run; the base version comes back to the
        // overload above, which files the screen.
        ui->Pop();
    }
}

Ref<BaseUI> CanvasManager::FindEnabling(eUIName identifier) const
{
    const auto found =
        std::ranges::find_if(ListUI, [&](const auto& ui) { return IsShown(ui) && ui->uiName == identifier; });
    return found == ListUI.end() ? Ref<BaseUI>() : *found;
}

bool CanvasManager::IsHavePopupShowing() const
{
    return std::ranges::any_of(ListUI, [](const auto& ui) { return IsShown(ui) && ui->uiType == eUIType::Popup; });
}

void CanvasManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    DictMenu[eUIType::Menu] = &Object().AddChild("Menu").Stretch();
    DictMenu[eUIType::Popup] = &Object().AddChild("Popup").Stretch();
    DictMenu[eUIType::AlwaysOnTop] = &Object().AddChild("AlwaysOnTop").Stretch();
}

Ref<BaseUI> CanvasManager::Reopen(eUIName identifier)
{
    auto& popped = DictUIDisabled[identifier];
    if (popped.empty()) {
        return nullptr;
    }
    const auto ui = popped.back();
    popped.pop_back();
    // A null entry is used up here, and Push then builds a new copy in its place.
    if (ui) {
        ui->Object().MoveToFront();
        ui->Object().SetActive(true);
    }
    return ui;
}

Ref<BaseUI> CanvasManager::Build(eUIName identifier)
{
    const auto& setting = CanvasPrefManager::Instance()->SettingOf(identifier);
    const auto ui = Instantiate(setting.baseUI, *DictMenu.at(setting.uiType));
    ui->uiName = identifier;
    ListUI.push_back(ui);
    return ui;
}

} // namespace velmora
