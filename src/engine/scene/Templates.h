#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

/// While one exists, nothing wakes; when the outermost ends, all that was built under it does.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// A recipe: builds an object under `parent` and returns its main component, or the object as a `Ref<SceneObject>`.
template <class T = SceneObject>
using Template = std::function<Ref<T>(SceneObject& parent)>;

/// Runs a view function and then the creation hooks of all that it built. Returns what the function returns.
template <class Recipe, class... Args>
decltype(auto) Instantiate(const Recipe& recipe, SceneObject& parent = SceneObject::Stage(), Args&&... args)
{
    const BuildScope scope;
    return recipe(parent, std::forward<Args>(args)...);
}

/// The built-in templates, by resource name.
namespace Templates {

void RegisterObject(std::string name, Template<> recipe);
bool Exists(std::string_view name);
/// Empty when there is none of that name.
Template<> Find(std::string_view name);

/// `recipe` returns the object that it built, or a `Ref` to a component on it.
template <class Recipe>
void Register(std::string name, Recipe recipe)
{
    RegisterObject(std::move(name), [recipe](SceneObject& parent) -> Ref<SceneObject> {
        decltype(auto) built = recipe(parent);
        if constexpr (std::is_convertible_v<decltype(built), Ref<SceneObject>>) {
            return built;
        } else {
            return built->Object();
        }
    });
}

/// Throws when there is none of that name.
Ref<SceneObject> InstantiateObject(std::string_view name, SceneObject& parent = SceneObject::Stage());

/// The `T` on or below the new object.
template <class T>
Ref<T> Instantiate(std::string_view name, SceneObject& parent = SceneObject::Stage())
{
    const auto object = InstantiateObject(name, parent);
    return object ? object->GetInChildren<T>() : nullptr;
}

} // namespace Templates

} // namespace velmora
