#include "engine/render/Renderer.h"

#include "engine/Faults.h"
#include "engine/Screen.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Batcher.h"
#include "engine/render/Solid.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

constexpr Color Backdrop = Color::Hex(0x24151b);
constexpr std::size_t UploadBytesPerFrame = std::size_t{24} << 20;

/// Draws frames, keeping its lists from one to the next so that a steady one allocates nothing.
class ScenePainter {
public:
    int Paint(std::size_t uploadBudget)
    {
        Gpu::Use();
        uploadsLeft = uploadBudget;
        FindVisible();
        batcher.Begin();
        std::for_each(visible.rbegin(), visible.rend(), [this](const Drawable& drawable) { batcher.Add(drawable); });
        Gpu::TargetScreen(Screen::Viewport());
        Gpu::Clear(Backdrop);
        return batcher.Submit();
    }

private:
    /// From the front, so that nothing is built or uploaded behind a graphic that hides the whole screen.
    void FindVisible()
    {
        worldToScreen = Affine::From(Camera::WorldToScreen({0, 0}), 0, Vec2(1 / Camera::WorldUnitsPerPixel()));
        pixelScale = Screen::PixelScale();
        visible.clear();
        const auto entries = order.Collect();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (Graphic* graphic = entry->object->parts.graphic) {
                Faults::Guard("drawing", [&] { Consider(*graphic, *entry); });
                if (!visible.empty() && HidesTheScreen(visible.back())) {
                    return;
                }
            }
        }
    }

    void Consider(Graphic& graphic, const DrawOrder::Entry& entry)
    {
        const Color tint = graphic.Tint() * Color::White().WithAlpha(entry.alpha);
        const Affine toScreen = worldToScreen * entry.object->LocalToWorld();
        if (tint.a < FaintestAlpha || entry.clip.rect.IsEmpty() || toScreen.Determinant() == 0) {
            return;
        }
        graphic.PrepareToDraw(std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * pixelScale);
        const GraphicMesh& mesh = graphic.GetMesh();
        const Rect bounds = toScreen.Bounds(graphic.MeshBounds());
        if (mesh.indices.empty() || !bounds.Overlaps(entry.clip.rect) || !UploadTextures(mesh)) {
            return;
        }
        auto& drawable = visible.emplace_back(&mesh, graphic.GetMaterial().get(), &entry.clip, toScreen, bounds, tint);
        drawable.isSolid = IsSolid(drawable);
    }

    /// False when one has to wait for a later frame.
    bool UploadTextures(const GraphicMesh& mesh)
    {
        for (const auto& stretch : mesh.stretches) {
            Texture* texture = stretch.texture.get();
            // Pictures shown for the first time are read side by side while the frame is built and drawn, and each is
            // waited for only when it is drawn.
            if (texture && texture->IsUnread()) {
                texture->StartReading();
                continue;
            }
            if (!texture || texture->IsUrgent()) {
                continue;
            }
            if (uploadsLeft == 0) {
                Screen::Invalidate();
                return false;
            }
            uploadsLeft -= std::min(uploadsLeft, texture->PendingBytes());
            texture->Bind(0);
        }
        return true;
    }

    DrawOrder order;
    Batcher batcher;
    std::vector<Drawable> visible;
    Affine worldToScreen;
    float pixelScale = 1;
    std::size_t uploadsLeft = 0;
};

ScenePainter painter;
int drawCalls = 0;

} // namespace

void Renderer::DrawScene()
{
    drawCalls = painter.Paint(UploadBytesPerFrame);
}

int Renderer::DrawCalls()
{
    return drawCalls;
}

void Renderer::Finish()
{
    if (Gpu::IsInUse()) {
        Gpu::Finish();
    }
}

Bitmap Renderer::ReadScreen()
{
    drawCalls = painter.Paint(std::numeric_limits<std::size_t>::max());
    return Gpu::Read(Screen::WindowSize());
}

void Renderer::Release()
{
    Sprites::Unload();
    GlyphAtlas::Unload();
    Gpu::Release();
}

} // namespace velmora
