#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "jigsaw/services/DataHandler.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class CanvasGroup;
class MenuOverlay;
class TweenBase;

/// A screen of the jigsaw mode: overlays, of which those that are open stand on a stack, the last in front.
class MenuController : public Component {
public:
    /// Starts shown and taking input.
    bool active = true;
    Ref<TweenBase> tween;
    /// The controller's input, which a hidden one switches off at once, before its tween has run out.
    Ref<CanvasGroup> raycaster;

    /// The one that was shown last.
    static Ref<MenuController> ActiveMenuController();

    /// Finds the overlays below it that are active now. Later calls do nothing.
    void Initialize();
    virtual void SetActive(bool state);
    /// The controller known by that name; nothing when there is none.
    void SetActive(std::string_view name, bool state);
    void SetCurrentOverlay(MenuOverlay& overlay);
    void SetCurrentOverlay(int index);
    virtual void GoBack(bool animate);
    void CloseOverlay(MenuOverlay& overlay, bool animate);
    void OpenOverlay(MenuOverlay& overlay);
    void OpenOverlay(int index);
    Ref<MenuOverlay> CurrentOverlay() const { return currentOverlay; }
    const std::vector<Ref<MenuOverlay>>& OverlaysStack() const { return overlaysStack; }

    /// The first overlay that is a `T`; when it has none, one made from the scene's template for a `T`, or null.
    template <class T>
    Ref<T> GetOverlay()
    {
        const auto all = GetOverlays<T>();
        return all.empty() ? AddOverlay<T>() : all.front();
    }

    template <class T>
    std::vector<Ref<T>> GetOverlays()
    {
        Initialize();
        std::vector<Ref<T>> found;
        for (const auto& overlay : overlays) {
            if (auto* match = dynamic_cast<T*>(overlay.Get())) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    /// Builds an overlay from a recipe, under this controller, without opening it. Null for no recipe.
    Ref<MenuOverlay> AddOverlay(const Template<MenuOverlay>& recipe);

    template <class T>
    Ref<T> AddOverlay(const Template<T>& recipe)
    {
        if (!recipe) {
            return nullptr;
        }
        const auto added = AddOverlay(Template<MenuOverlay>([&recipe](SceneObject& parent) -> Ref<MenuOverlay> {
            const Ref<T> built = recipe(parent);
            return built ? Ref<MenuOverlay>(built.Get()) : nullptr;
        }));
        return added ? Ref<T>(dynamic_cast<T*>(added.Get())) : nullptr;
    }

    /// One made from the template for a `T` that the scene's `DataHandler` lists; null without either.
    template <class T>
    Ref<T> AddOverlay()
    {
        const auto handler = DataHandler::Instance();
        return handler ? AddOverlay<T>(handler->uiRepository.GetOverlay<T>()) : nullptr;
    }

    /// A controller that this one knows by name, if it is a `T`. Each knows itself under its object's name.
    template <class T>
    Ref<T> GetMenuController(std::string_view name) const
    {
        const auto found = controllers.find(name);
        return found == controllers.end() ? nullptr : Ref<T>(dynamic_cast<T*>(found->second.Get()));
    }

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;

private:
    void OnTweenProgress(float position);

    std::map<std::string, Ref<MenuController>, std::less<>> controllers;
    std::vector<Ref<MenuOverlay>> overlays;
    std::vector<Ref<MenuOverlay>> overlaysStack;
    Ref<MenuOverlay> currentOverlay;
    bool initialized = false;
};

/// A part of an overlay that is refreshed each time the overlay opens.
class MenuWidget : public Component {
public:
    Ref<MenuOverlay> Overlay() const { return overlay; }
    virtual void UpdateWidget() {}

protected:
    void OnCreate() override;

private:
    Ref<MenuOverlay> overlay;
};

/// One screen or panel of a controller. It opens and closes with its tween, and takes input only while open.
class MenuOverlay : public Component {
public:
    bool closePreviousWhenOpened = true;
    std::string onBackSfx = "menu-back";
    /// The controller's first overlay, open from the start.
    bool isDefault = false;
    Ref<TweenBase> tween;

    Ref<MenuController> Controller() const { return controller; }
    bool IsOpened() const { return isOpened; }
    bool IsCurrent() const;
    bool Interactable() const;

    virtual void Open();
    virtual void Close(bool animate);
    void CloseSelf(bool animate);
    /// Swallows presses without answering them.
    void BlockInput();
    virtual void OnBack();
    void SetInteractable(bool state);
    void SetBlockRaycasts(bool state);

protected:
    void OnCreate() override;
    void Start() override;
    /// Those that are refreshed at each opening.
    std::vector<Ref<MenuWidget>>& Widgets() { return widgets; }

private:
    Ref<MenuController> controller;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<MenuWidget>> widgets;
    bool isOpened = false;
};

} // namespace velmora
