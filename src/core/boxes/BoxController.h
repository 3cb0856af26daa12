#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

class BaseBox;
class BaseScene;

/// The stack of open popups for the whole run. From the bottom, the k-th box with a popup canvas is drawn at order
/// 20 + 40 k of the popup layer. The stack is emptied after each scene load, since its boxes went with the old scene.
class BoxController : public Component {
public:
    static constexpr int BASE_INDEX_LAYER = 20;
    static constexpr int LayerStep = 40;

    static inline Ref<BoxController> Instance;

    /// Makes the controller on an object of its own that outlives every scene, once. A start-up hook calls it.
    static void Init();

    /// The current scene's screen, looked up when needed.
    Ref<BaseScene> currentScene;
    /// Set when the controller is made and never cleared: the back key takes no action in this game.
    bool isLoadingShow = false;
    /// Set by blocking popups such as the waiting popup; the back key does nothing then.
    bool isLockEscape = false;
    /// Runs when a close empties the stack.
    Action<> actionStackEmty;
    /// Runs each time any box is deactivated.
    Action<> actionOnClosedOneBox;

    /// Pushes the box and re-sorts. Only a box's opening calls it.
    void AddNewBackObj(BaseBox& box);
    /// Takes `box` off the stack, wherever it stands, and re-sorts. Nothing happens when it is not there.
    void Remove(BaseBox& box);
    bool IsShowingPopup() const;
    bool IsEmptyStackBox() const;
    void OnStackEmpty();
    /// Bottom first. Boxes destroyed meanwhile are left out.
    std::vector<Ref<BaseBox>> Stack() const;

    /// Keeps the first action registered under an id.
    void AddBoxSave(const std::string& idPopup, Action<> actionOpen);
    void RemoveBoxSave(const std::string& idPopup);
    /// Runs every saved action; whether any ran.
    bool OpenBoxSave();

    /// A routine that builds the box template `resourcePath` a frame later when `instance` is null, hands it to
    /// `OnLoadedFirst`, and in every case ends by handing the box to `OnLoaded`.
    static Routine GetBoxAsync(Ref<BaseBox> instance, Action<Ref<BaseBox>> OnLoadedFirst, Action<Ref<BaseBox>> OnLoaded,
                               std::string resourcePath);

    /// Closes the top box, or tells the scene when there is none, unless the back key is locked.
    virtual void ProcessBackBtn();
    /// Logs the stack, top first.
    void DebugStack() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    virtual void OnPressEscapeStackEmpty();

private:
    void SettingOderLayerPopup();
    void OnSceneLoaded();
    void FindCurrentScene();

    std::vector<Ref<BaseBox>> boxStack;
    std::map<std::string, Action<>> lstActionSaveBox;
};

} // namespace velmora
