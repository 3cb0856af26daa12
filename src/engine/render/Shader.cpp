/*
 * Holds the built-in fragment sources and a cache by name, which reads a shader's file on first
 * request and returns the same object afterwards.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

#include <algorithm>
#include <list>

namespace velmora {

namespace {

// Premultiplies `_Color`: (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
constexpr const char* UnlitColorSource = R"(
uniform vec4 _Color;
vec4 Shade() { return vec4(_Color.rgb, 1.0) * _Color.a * color; }
)";

constexpr const char* GreySource = R"(
vec4 Shade()
{
    vec4 texel = MainTexel() * color;
    return vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
}
)";

} // namespace

const Shader Shader::Plain{"Plain", "vec4 Shade() { return color; }"};
const Shader Shader::Textured{"Textured", "vec4 Shade() { return MainTexel() * color; }"};
// With `uv1` at (0, 1, 0), only the glyph's red channel scales the colour.
const Shader Shader::Mixed{"Mixed", R"(
uniform sampler2D engineGlyphs;
vec4 Shade() { return (MainTexel() * uv1.x + (texture(engineGlyphs, uv).r * uv1.y + uv1.z)) * color; }
)"};

const Shader& Shader::Find(std::string_view name)
{
    // A list, because references already returned must survive later additions.
    static std::list<Shader> known{{"Unlit/Color", UnlitColorSource}, {"Grey", GreySource}};
    if (const auto found = std::ranges::find(known, name, &Shader::name); found != known.end()) {
        return *found;
    }
    const std::string owned(name);
    // A throw while reading adds nothing, so the next request reads again.
    known.push_back({owned, Assets::ReadFile("shaders/" + owned + ".frag")});
    return known.back();
}

} // namespace velmora
