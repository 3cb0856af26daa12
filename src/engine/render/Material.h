#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <variant>

namespace velmora {

class Material;
class Shader;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its uniforms; those not set are zero. Graphics that share one are drawn together.
class Material {
public:
    struct Property {
        std::string name;
        std::variant<float, Vec4, TexturePtr> value;
    };

    static MaterialPtr Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }
    /// The one material that drains a graphic of its colours.
    static const MaterialPtr& Grey();

    explicit Material(std::string_view shaderName);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    /// Zero or null when it is not set.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    const Shader& GetShader() const { return *shader; }
    const std::vector<Property>& Properties() const { return properties; }

private:
    void Set(std::string_view name, decltype(Property::value) value);

    const Shader* shader;
    std::vector<Property> properties;
};

} // namespace velmora
