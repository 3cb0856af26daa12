/*
 * Stores a material's uniform values as a short list searched by name, where each name occurs once
 * because Set replaces an entry it finds. A change of value also invalidates the screen.
 */
#include "engine/render/Material.h"

#include "engine/Screen.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace velmora {

namespace {

// A name that is missing and one that holds another type both end as the default value, since
// `get_if` gives null on a mismatch.
template <class T>
T ValueOf(const std::vector<Material::Property>& properties, std::string_view name)
{
    const auto found = std::ranges::find(properties, name, &Material::Property::name);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->value);
    return value ? *value : T{};
}

} // namespace

// Made at the first call and shared from then on, so a value set on it reaches all its users.
const MaterialPtr& Material::Grey()
{
    static const MaterialPtr grey = Create("Grey");
    return grey;
}

Material::Material(std::string_view shaderName) : shader(&Shader::Find(shaderName))
{
    properties.push_back({"_Color", Vec4(1, 1, 1, 1)});
}

float Material::GetFloat(std::string_view name) const
{
    return ValueOf<float>(properties, name);
}

Vec4 Material::GetVector(std::string_view name) const
{
    return ValueOf<Vec4>(properties, name);
}

TexturePtr Material::GetTexture(std::string_view name) const
{
    return ValueOf<TexturePtr>(properties, name);
}

void Material::Set(std::string_view name, decltype(Property::value) value)
{
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == properties.end()) {
        properties.push_back({std::string(name), std::move(value)});
    } else if (found->value != value) {
        found->value = std::move(value);
    } else {
        // An equal value returns here, before the screen is invalidated.
        return;
    }
    Screen::Invalidate();
}

} // namespace velmora
