#include "engine/render/Gpu.h"

#include "engine/render/Material.h"
#include "engine/render/Program.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace velmora {

namespace {

constexpr int MainUnit = 0;
constexpr int GlyphUnit = 1;
constexpr int FirstMaterialUnit = 2;

struct State {
    /// How far the screen's viewport reaches past the window on each side, as a share of the window.
    Vec2 guard{0, 0};
    Vec2i largestViewport{0, 0};
    GLuint framebuffer = 0;
    /// What the screen is drawn on, and when that is ours, its picture.
    GLuint screen = 0;
    GLuint screenPicture = 0;
    Vec2i screenSize{0, 0};
    /// What lies behind a frame's moving graphics, kept apart.
    GLuint backdrop = 0;
    GLuint backdropPicture = 0;
    Vec2i backdropSize{0, 0};
    /// For the mesh's vertices and for packed ones; both take the indices from the last buffer.
    GLuint vertexArrays[2]{};
    GLuint buffers[3]{};
    TexturePtr white = Texture::FromBitmap({1, 1, {255, 255, 255, 255}});
    std::map<std::pair<const Shader*, bool>, Program> programs;
};

struct Dropped {
    std::mutex mutex;
    std::vector<std::pair<GLuint, int>> textures;
};

std::unique_ptr<State> state;
int context = 1;

/// Never destroyed, since a static may hold a texture until the very end.
Dropped& DroppedTextures()
{
    static auto* dropped = new Dropped;
    return *dropped;
}

void DeleteDroppedTextures()
{
    auto& dropped = DroppedTextures();
    const std::scoped_lock lock(dropped.mutex);
    for (const auto& [name, itsContext] : dropped.textures) {
        if (itsContext == context) {
            glDeleteTextures(1, &name);
        }
    }
    dropped.textures.clear();
}

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets this way.
}

struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
};

/// In the order of the vertex shader's inputs. One that is left out reads as 0, 0, 0, 1.
template <class Item, std::size_t Count>
void DescribeVertices(GLuint vertexArray, GLuint buffer, const Attribute (&attributes)[Count])
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->buffers[2]);
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(Item),
                              BufferOffset(offset));
    }
}

/// Without a GPU the driver takes a few megabytes from the heap for each frame's triangles and gives them back at its
/// end. Left to itself, the allocator would hand the top of the heap back to the system each time, and faulting it in
/// again took a sixth of a crowded frame's main thread. Which blocks are mapped apart, so that large pictures come from
/// and go back to the system, is the device's choice, made once at its start.
void KeepTheHeapForFrames()
{
    constexpr int KeptBytes = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
}

void SetUp()
{
    KeepTheHeapForFrames();
    state = std::make_unique<State>();
    glGenFramebuffers(1, &state->framebuffer);
    glGenVertexArrays(2, state->vertexArrays);
    glGenBuffers(3, state->buffers);
    DescribeVertices<Vertex>(state->vertexArrays[0], state->buffers[0],
                             {{2, GL_FLOAT, offsetof(Vertex, position)},
                              {2, GL_FLOAT, offsetof(Vertex, uv)},
                              {4, GL_FLOAT, offsetof(Vertex, color)},
                              {4, GL_FLOAT, offsetof(Vertex, uv1)},
                              {4, GL_FLOAT, offsetof(Vertex, uv2)}});
    DescribeVertices<Gpu::PackedVertex>(state->vertexArrays[1], state->buffers[1],
                                        {{2, GL_FLOAT, offsetof(Gpu::PackedVertex, position)},
                                         {2, GL_FLOAT, offsetof(Gpu::PackedVertex, uv)},
                                         {4, GL_FLOAT, offsetof(Gpu::PackedVertex, color)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Gpu::PackedVertex, choice)}});
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &state->largestViewport.x);
}

/// A framebuffer of ours with one picture of that size, or none when `size` is empty.
void MakeFramebuffer(GLuint& framebuffer, GLuint& picture, Vec2i& size, std::optional<Vec2i> wanted)
{
    if (wanted ? *wanted == size && framebuffer : !framebuffer) {
        return;
    }
    if (framebuffer) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &picture);
        framebuffer = picture = 0;
        size = {0, 0};
    }
    if (!wanted) {
        return;
    }
    size = *wanted;
    glGenRenderbuffers(1, &picture);
    glBindRenderbuffer(GL_RENDERBUFFER, picture);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
}

/// From the read framebuffer into the same place of the draw framebuffer.
void Copy(const PixelBox& box)
{
    const int right = box.x + box.width;
    const int top = box.y + box.height;
    glBlitFramebuffer(box.x, box.y, right, top, box.x, box.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// From one framebuffer to the same place of another, leaving the screen the target.
void CopyBetween(GLuint from, GLuint to, const PixelBox& box)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    Copy(box);
    glBindFramebuffer(GL_FRAMEBUFFER, state->screen);
}

/// Left, bottom, width and height in whole pixels.
glm::ivec4 Snapped(const Rect& pixels)
{
    const Vec2i min(std::lround(pixels.x), std::lround(pixels.y));
    const Vec2i max(std::lround(pixels.Max().x), std::lround(pixels.Max().y));
    return {min, max - min};
}

void BindTexture(Program& program, std::string_view uniform, Texture* texture, int unit)
{
    if (const int location = program.Uniform(uniform); location >= 0) {
        (texture ? *texture : *state->white).Bind(unit);
        glUniform1i(location, unit);
    }
}

void SetVector(Program& program, std::string_view uniform, Vec4 value)
{
    glUniform4f(program.Uniform(uniform), value.x, value.y, value.z, value.w);
}

void Apply(Program& program, const Material& material)
{
    program.ZeroMaterialUniforms();
    int unit = FirstMaterialUnit;
    for (const auto& [name, value] : material.Properties()) {
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(program.Uniform(name), *number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            SetVector(program, name, *vector);
        } else {
            BindTexture(program, name, std::get<TexturePtr>(value).get(), unit++);
        }
    }
}

} // namespace

void Gpu::Use()
{
    Device::Current().GetWindow().UseGraphics();
    if (!state) {
        SetUp();
    }
    DeleteDroppedTextures();
}

bool Gpu::IsInUse()
{
    return state != nullptr;
}

int Gpu::Context()
{
    return context;
}

void Gpu::Release()
{
    if (!state) {
        return;
    }
    state->white = nullptr;
    DeleteDroppedTextures();
    for (auto& [key, program] : state->programs) {
        program.Delete();
    }
    glDeleteBuffers(3, state->buffers);
    glDeleteVertexArrays(2, state->vertexArrays);
    glDeleteFramebuffers(1, &state->framebuffer);
    DrawScreenApart(std::nullopt);
    KeepBackdrop(std::nullopt);
    state = nullptr;
    ++context;
}

void Gpu::DropTexture(unsigned name, int itsContext)
{
    auto& dropped = DroppedTextures();
    const std::scoped_lock lock(dropped.mutex);
    dropped.textures.emplace_back(name, itsContext);
}

void Gpu::DrawScreenApart(std::optional<Vec2i> size)
{
    MakeFramebuffer(state->screen, state->screenPicture, state->screenSize, size);
}

void Gpu::KeepBackdrop(std::optional<Vec2i> size)
{
    MakeFramebuffer(state->backdrop, state->backdropPicture, state->backdropSize, size);
}

void Gpu::TargetBackdrop(const Rect& viewport)
{
    TargetScreen(viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, state->backdrop);
}

void Gpu::ShowBackdrop(const PixelBox& box)
{
    CopyBetween(state->backdrop, state->screen, box);
}

void Gpu::KeepOnBackdrop(const PixelBox& box)
{
    CopyBetween(state->screen, state->backdrop, box);
}

void Gpu::ShowScreen(std::span<const PixelBox> boxes)
{
    if (!state->screen) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state->screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const PixelBox whole{0, 0, state->screenSize.x, state->screenSize.y};
    for (const PixelBox& box : boxes.empty() ? std::span(&whole, 1) : boxes) {
        Copy(box);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// Without a GPU, the driver cuts up on the CPU every triangle that crosses the edge of the viewport, and takes its
/// slow road for a whole run of triangles around it: a row of labels that leans out of the screen cost a crowded frame
/// a fifth of its drawing. So the screen's viewport reaches as far again past the window on every side, and the
/// scissor, which every draw on the screen sets, keeps the pixels inside.
void Gpu::TargetScreen(const Rect& viewport)
{
    const auto box = Snapped(viewport);
    // An attached texture would stay in memory after its owner has dropped it.
    TargetTexture(0, {0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, state->screen);
    const auto margin = [&](int size, int largest) { return std::clamp((largest - size) / 2, 0, size); };
    const Vec2i guard(margin(box.z, state->largestViewport.x), margin(box.w, state->largestViewport.y));
    state->guard = box.z > 0 && box.w > 0 ? Vec2(guard) / Vec2(box.z, box.w) : Vec2(0);
    glViewport(box.x - guard.x, box.y - guard.y, box.z + 2 * guard.x, box.w + 2 * guard.y);
}

void Gpu::TargetTexture(unsigned name, Vec2i size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    state->guard = {0, 0};
}

void Gpu::Scissor(const Rect& pixels)
{
    const auto box = Snapped(pixels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

void Gpu::Clear(Color premultiplied)
{
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearTexture(unsigned name)
{
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glDisable(GL_SCISSOR_TEST);
    Clear(Color::Clear());
    (scissored ? glEnable : glDisable)(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &framebuffer);
}

void Gpu::Load(const Mesh& mesh, std::span<const PackedVertex> packed)
{
    const auto load = [](GLenum target, GLuint buffer, const auto& items) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), GL_STREAM_DRAW);
    };
    load(GL_ARRAY_BUFFER, state->buffers[0], mesh.vertices);
    load(GL_ARRAY_BUFFER, state->buffers[1], packed);
    load(GL_ELEMENT_ARRAY_BUFFER, state->buffers[2], mesh.indices);
}

void Gpu::Draw(const Pass& pass, std::size_t firstIndex, std::size_t indexCount)
{
    const bool rounded = pass.radius > 0;
    auto& program = state->programs.try_emplace({pass.shader, rounded}, *pass.shader, rounded).first->second;
    if (!program.Use()) {
        return;
    }
    if (pass.material) {
        Apply(program, *pass.material);
    }
    BindTexture(program, "_MainTex", pass.texture, MainUnit);
    BindTexture(program, "engineGlyphs", pass.glyphs, GlyphUnit);
    const Rect window = pass.window.Grown(pass.window.Size() * state->guard);
    SetVector(program, "engineWindow", {window.Center(), 2.0f / window.Size()});
    if (rounded) {
        SetVector(program, "engineRounded", {pass.rounded.Center(), pass.rounded.Size() / 2.0f - pass.radius});
        glUniform1f(program.Uniform("engineRadius"), pass.radius);
    }
    (pass.blend ? glEnable : glDisable)(GL_BLEND);
    glBindVertexArray(state->vertexArrays[pass.packed ? 1 : 0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

Bitmap Gpu::Read(Vec2i size)
{
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    FlipRows(bitmap);
    return bitmap;
}

void Gpu::ReadOneChannel(Vec2i size, std::span<std::uint8_t> into)
{
    // Every device reads back four channels; most also read the one that a one-channel target has.
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    if (format == GL_RED && type == GL_UNSIGNED_BYTE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, into.data());
        return;
    }
    std::vector<std::uint8_t> all(std::size_t{4} * into.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] = all[4 * i];
    }
}

void Gpu::WriteOneChannel(Vec2i size, std::span<const std::uint8_t> bytes)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
}

void Gpu::Finish()
{
    glFinish();
}

void FlipRows(Bitmap& bitmap)
{
    const auto row = [&](int y) { return bitmap.pixels.data() + std::size_t{4} * bitmap.width * y; };
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    }
}

} // namespace velmora
