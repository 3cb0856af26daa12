/*
 * Keeps recipes by name, a later one replacing an earlier one of the same name, and builds from
 * them inside a BuildScope, whose destructor ends the build even when a recipe throws.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Lifecycle.h"

#include <map>

namespace velmora {

BuildScope::BuildScope()
{
    Lifecycle::BeginBuild();
}

BuildScope::~BuildScope()
{
    Lifecycle::EndBuild();
}

namespace Templates {
namespace {

std::map<std::string, Template<>, std::less<>> recipes;

} // namespace

void RegisterObject(std::string name, Template<> recipe)
{
    recipes.insert_or_assign(std::move(name), std::move(recipe));
}

bool Exists(std::string_view name)
{
    return recipes.contains(name);
}

Template<> Find(std::string_view name)
{
    const auto found = recipes.find(name);
    return found == recipes.end() ? Template<>() : found->second;
}

Ref<SceneObject> InstantiateObject(std::string_view name, SceneObject& parent)
{
    const auto recipe = Find(name);
    if (!recipe) {
        throw std::invalid_argument("there is no built-in template " + std::string(name));
    }
    // The qualified name picks the function that opens a BuildScope, not the by-name Instantiate
    // of this namespace.
    return velmora::Instantiate(recipe, parent);
}

} // namespace Templates

} // namespace velmora
