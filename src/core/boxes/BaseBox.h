#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace velmora {

class Canvas;
class CanvasGroup;

/// The base of every popup. Activating its object opens it: it goes on the popup stack, which gives each popup canvas
/// its drawing order, and its panel pops in. `Close` takes it off the stack and deactivates it.
///
/// A popup class keeps its live instance in a static `instance`, and a static `Setup` builds it from its template the
/// first time it is wanted in a scene.
class BaseBox : public Component {
public:
    static constexpr float AppearTime = 0.5f;

    /// Scaled by the appear animation; may be null.
    Ref<SceneObject> mainPanel;
    /// For a box without a popup canvas: when set, the box is moved in front of its siblings at each re-sort.
    Ref<SceneObject> contentPanel;
    /// Never enters the stack.
    bool isNotStack = false;
    /// Has its own canvas in the popup layer, and takes part in the drawing order.
    bool isPopup = true;
    bool isAnim = true;
    /// For a box that is not a popup: stops taking input while the box is open.
    Ref<CanvasGroup> canvasGroupPanel;
    bool isBoxSave = false;

    /// Taken from the box's own object when it is created.
    Ref<Canvas> popupCanvas;
    /// The box's class name, set at each opening.
    std::string iDPopup;
    /// Runs once, the next time the box is deactivated in any way.
    Action<> OnCloseBox;
    /// Runs at each re-sort with the canvas's layer.
    Action<int> OnChangeLayer;
    Action<> actionOpenSaveBox;

    /// Opens the box; nothing happens when it is open already.
    virtual void Show();
    /// Takes it off the stack, deactivates it and clicks.
    virtual void Close();
    /// The same, without the click.
    virtual void CloseToPoint(Vec2 point);

    virtual void SaveBox();
    virtual void RemoveSaveBox();
    void InitBoxSave(bool save, Action<> openSavedBox);
    /// Runs `OnCloseBox` without clearing it, and destroys the box.
    void DestroyBox();

    /// One step of the re-sort, for `BoxController`: gives a popup canvas its order and advances `indexInStack`.
    void ChangeLayerHandle(int& indexInStack);

    const std::string& GetIDPopup() const { return iDPopup; }
    virtual bool IsActive() const { return true; }

protected:
    virtual void SetIDPopup();
    virtual void OnAwake() {}
    virtual void DoAppear();
    virtual void OnStart() {}
    virtual void DoClose();
    virtual void DoCloseToPoint(Vec2 point);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace velmora
