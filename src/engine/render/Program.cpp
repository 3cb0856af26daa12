/*
 * Compiles and links a shader's fragment source with a common vertex stage and prelude, then lists
 * the uniforms that the linked program really uses. A failure is logged and leaves `name` at 0,
 * which Use reports as false. The calls need a current context.
 */
#include "engine/render/Program.h"

#include "engine/render/Shader.h"
#include "platform/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

// `engineWindow` holds the point that lands in the middle of the viewport, then the scale: with
// 400, 300, 1/400, 1/300, the position 800, 600 comes out at 1, 1. The locations must match the
// vertex attributes.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inUv1;
layout(location = 4) in vec4 inUv2;
uniform vec4 engineWindow;
out vec2 uv;
out vec4 color, uv1, uv2;
void main()
{
    uv = inUv;
    color = inColor;
    uv1 = inUv1;
    uv2 = inUv2;
    gl_Position = vec4((inPosition - engineWindow.xy) * engineWindow.zw, 0.0, 1.0);
}
)";

// Only one mipmap is read, which halves the cost without a GPU. The bias picks one that need not be enlarged.
constexpr const char* Prelude = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D _MainTex;
uniform vec4 engineRounded;
uniform float engineRadius;
in vec2 uv;
in vec4 color, uv1, uv2;
out vec4 engineResult;
vec4 MainTexel() { return texture(_MainTex, uv, -0.4); }
vec4 Shade();
void main()
{
    engineResult = Shade();
#ifdef ROUNDED
    vec2 outside = max(abs(gl_FragCoord.xy - engineRounded.xy) - engineRounded.zw, 0.0);
    engineResult *= clamp(engineRadius + 0.5 - length(outside), 0.0, 1.0);
#endif
}
#line 1
)";

using Message = std::array<char, 2048>;

// A stage that fails to compile is attached all the same; the link then fails, and the constructor
// deals with it there. Deleting the shader only marks it, and it lives on while attached.
void Attach(GLuint program, GLenum stage, const std::string& source, std::string_view shaderName)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", shaderName, message.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(const Shader& shader, bool rounded) : name(glCreateProgram())
{
    Attach(name, GL_VERTEX_SHADER, VertexSource, shader.name);
    Attach(name, GL_FRAGMENT_SHADER,
           fmt::format("#version 300 es\n{}{}{}", rounded ? "#define ROUNDED" : "", Prelude, shader.source),
           shader.name);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
        return;
    }
    Message message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    Log::Error("The shader {} does not link: {}", shader.name, message.data());
    Delete();
}

void Program::ListUniforms()
{
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniform.size(), nullptr, &length, &type, uniform.data());
        uniforms.push_back({uniform.data(), glGetUniformLocation(name, uniform.data()), type});
    }
}

bool Program::Use() const
{
    glUseProgram(name);
    return name != 0;
}

// A uniform that the linker dropped as unused gives -1 too, a location that `glUniform` calls
// ignore.
int Program::Uniform(std::string_view wanted) const
{
    const auto found = std::ranges::find(uniforms, wanted, &ActiveUniform::name);
    return found == uniforms.end() ? -1 : found->location;
}

// These calls act on the program in use, so Use must come first. The engine's own uniforms are
// zeroed as well, so they have to be set afterwards.
void Program::ZeroMaterialUniforms() const
{
    for (const auto& uniform : uniforms) {
        if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, 0);
        } else if (uniform.type == GL_FLOAT_VEC4) {
            glUniform4f(uniform.location, 0, 0, 0, 0);
        } else if (uniform.type == GL_SAMPLER_2D) {
            glUniform1i(uniform.location, 0);
        }
    }
}

// The name becomes 0 at once, and as GL ignores deleting 0, a second call does nothing.
void Program::Delete()
{
    glDeleteProgram(std::exchange(name, 0));
}

} // namespace velmora
