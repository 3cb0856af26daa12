#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A fragment shader, from "shaders/NAME.frag" in the assets. The file holds its own uniforms and one function,
/// `vec4 Shade()`, which returns a premultiplied colour. It may use:
///
///     sampler2D _MainTex   the graphic's texture, white when it has none
///     vec2 uv              vec4 uv1, uv2
///     vec4 color           the vertex colour times the tint and the groups' alpha, premultiplied
///     vec4 MainTexel()     `_MainTex` at `uv`
///
/// "Unlit/Color" (`_Color`, white unless set) and "Grey" (for what is locked) are built in.
class Shader {
public:
    /// Throws `AssetError` when there is no such shader. It is compiled when first drawn with; one that does not
    /// compile logs why, and draws nothing.
    static const Shader& Find(std::string_view name);

    /// What is drawn without a material: plain colour, one texture, or a batch in which `uv1` picks between the main
    /// texture, the glyphs and plain colour.
    static const Shader Plain;
    static const Shader Textured;
    static const Shader Mixed;

    std::string name;
    std::string source;
};

} // namespace velmora
