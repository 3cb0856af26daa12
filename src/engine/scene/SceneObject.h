#pragma once

#include "engine/Maths.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// A node of the scene: a named rectangle that owns its components and its children, which are drawn over it in order.
///
/// Its rectangle is laid out in its parent's, y up. The anchors are fractions of the parent's rectangle; the size is
/// that of the box between them plus `SizeDelta`; the pivot, a fraction of its own rectangle, is its origin and lies at
/// `AnchoredPosition` from the same fraction of that box. A new object is 100 by 100, centred in its parent.
class SceneObject final : public Owner {
public:
    /// The parent of all root objects. It is as large as the screen, in reference pixels, and fills the camera's view.
    static SceneObject& Stage();

    SceneObject& AddChild(std::string childName);

    const std::string& Name() const { return name; }
    SceneObject& SetName(std::string value);
    /// The names from its root down, joined by slashes.
    std::string Path() const;

    /// Null for a root object.
    SceneObject* Parent() const;
    /// A live view: copy it with `ChildRefs` before a loop that adds, moves or destroys children.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    std::vector<Ref<SceneObject>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The first object of that name below this one, depth first.
    Ref<SceneObject> Find(std::string_view wanted) const;
    bool IsInside(const SceneObject& ancestor) const;

    enum class Keep { WorldPlace, LocalValues };
    /// Becomes the last child of `newParent`. `WorldPlace` keeps its position, turn, scale and size as they are seen.
    void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPlace);
    int SiblingIndex() const;
    /// An index past the end means the end.
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront();

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so are all its parents.
    bool IsActive() const { return active; }
    SceneObject& SetActive(bool value);
    /// Runs the creation hooks that are due here and below, without waiting for the next step of the frame.
    void Wake();

    /// At the end of the frame.
    void Destroy();
    /// Leaves the scene at once and reads as null from here on; its memory stays until the end of the frame.
    void DestroyNow();
    void DestroyChildrenNow();
    /// Lets a root object outlive its scene.
    void KeepAcrossScenes() { kept = true; }
    bool IsKeptAcrossScenes() const { return kept; }

    template <class T, class... Args>
    Ref<T> Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, which may be an interface, or null.
    template <class T>
    T* TryGet() const
    {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const
    {
        return TryGet<T>();
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        auto found = Get<T>();
        return found ? found : Add<T>();
    }

    /// Here or in the nearest parent.
    template <class T>
    Ref<T> GetInParents() const
    {
        auto found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Here or below, depth first, inactive objects included.
    template <class T>
    Ref<T> GetInChildren() const
    {
        auto found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            found = children[i]->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Size() const { return size; }
    Vec2 Scale() const { return scale; }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    /// Where its pivot is, measured from its parent's pivot.
    Vec2 LocalPosition() const;
    /// Its rectangle, measured from its own pivot.
    Rect LocalRect() const { return Rect::Between(-pivot * size, (1.0f - pivot) * size); }

    SceneObject& SetAnchors(Vec2 min, Vec2 max);
    SceneObject& SetPivot(Vec2 value);
    SceneObject& SetAnchoredPosition(Vec2 value);
    SceneObject& SetSizeDelta(Vec2 value);
    /// The size itself, whatever the anchors.
    SceneObject& SetSize(Vec2 value);
    SceneObject& SetScale(Vec2 value);
    SceneObject& SetScale(float value) { return SetScale({value, value}); }
    SceneObject& SetRotation(float degrees);
    SceneObject& SetLocalPosition(Vec2 value);

    /// Pins one point of its rectangle, which becomes its pivot, at `offset` from the same point of its parent's.
    SceneObject& Anchor(Vec2 point, Vec2 offset = {0, 0});
    SceneObject& AnchorCenter(Vec2 offset = {0, 0}) { return Anchor({0.5f, 0.5f}, offset); }
    SceneObject& AnchorTop(Vec2 offset = {0, 0}) { return Anchor({0.5f, 1}, offset); }
    SceneObject& AnchorBottom(Vec2 offset = {0, 0}) { return Anchor({0.5f, 0}, offset); }
    SceneObject& AnchorLeft(Vec2 offset = {0, 0}) { return Anchor({0, 0.5f}, offset); }
    SceneObject& AnchorRight(Vec2 offset = {0, 0}) { return Anchor({1, 0.5f}, offset); }
    SceneObject& AnchorTopLeft(Vec2 offset = {0, 0}) { return Anchor({0, 1}, offset); }
    SceneObject& AnchorTopRight(Vec2 offset = {0, 0}) { return Anchor({1, 1}, offset); }
    SceneObject& AnchorBottomLeft(Vec2 offset = {0, 0}) { return Anchor({0, 0}, offset); }
    SceneObject& AnchorBottomRight(Vec2 offset = {0, 0}) { return Anchor({1, 0}, offset); }
    /// Puts its middle at `offset` from a point of its parent, so that it scales and turns about its middle.
    SceneObject& CenterAt(Vec2 point, Vec2 offset = {0, 0});
    /// Fills its parent, less the margins.
    SceneObject& Stretch(Insets margins = {});
    /// A band across its parent, `offset` away from the top or the bottom edge.
    SceneObject& StretchTop(float height, float offset = 0);
    SceneObject& StretchBottom(float height, float offset = 0);

    const Affine& LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    SceneObject& SetWorldPosition(Vec2 value);
    Vec2 WorldScale() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld() * localPoint; }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse() * worldPoint; }
    /// The upright rectangle around it.
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Rect ScreenRect() const;
    Vec2 ScreenPosition() const;
    bool ContainsScreenPoint(Vec2 screenPosition) const;

    /// Says that its look or place has changed, when it is active.
    void NoteChange();
    /// Whether it, or one of its parents, changed under this mark of `Screen::TakeNotedChanges`.
    bool ChangedUnder(unsigned mark) const;

    /// The running components that drawing and hit testing ask for at every object. Each enters itself here.
    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
    };
    Parts parts;

private:
    friend class Lifecycle;

    SceneObject(std::string name, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    /// Whether that changed anything.
    bool RefreshActive();
    void NotifyChildrenChanged();
    void AdoptPlace(const Affine& world, Vec2 oldSize);
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    void Reshape(bool pivotMoved = false);
    void Moved();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        if (auto* own = TryGet<T>()) {
            found.emplace_back(own);
        }
        for (const auto& child : children) {
            child->Collect(found);
        }
    }

    std::string name;
    SceneObject* parent;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;
    mutable Affine localToWorld;
    mutable bool placeIsStale = true;

    bool activeSelf = true;
    bool active = true;
    unsigned changeMark = 0;
    bool kept = false;
    bool ending = false;
};

/// A parameter that takes an object, or a component in place of its object.
class ObjectArg {
public:
    ObjectArg(SceneObject& object) : object(object) {}
    ObjectArg(const Component& component) : object(component.Object()) {}

    SceneObject& operator*() const { return object; }
    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

/// The first `T` in the scene, inactive objects included. It walks everything, so keep what it finds.
template <class T>
Ref<T> FindInScene()
{
    return SceneObject::Stage().GetInChildren<T>();
}

} // namespace velmora
