/*
 * Checks the renderer by what reaches the screen and by what it spends to get there. Tests build a
 * few boxes, run frames, then compare pixels or look at draw calls, pending texture bytes and
 * whether RunFrame reports drawing. Tests that depend on an exact number of frames call RunFrame
 * directly, since a screenshot steps the engine itself. Boxes often overlap in different colours,
 * so that a wrong order, clip or blend changes a probed pixel.
 */
#include "engine/render/Gpu.h"
#include "engine/render/PixelTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <atomic>

namespace velmora {
namespace {

using RendererTest = PixelTest;

TEST_F(RendererTest, CanvasesSortByLayerThenOrderThenScene)
{
    // The strips all start at the left edge, so each shows only where those drawn above it are
    // narrower.
    const auto strip = [](float width, std::uint32_t rgb, SceneObject& parent) -> SceneObject& {
        auto& box = Box({0, 0, width, 100}, parent);
        box.Add<Image>(Color::Hex(rgb));
        return box;
    };
    // Red comes first in the scene and has the lowest order, so only its layer can bring it to the
    // top.
    strip(100, Red, Stage()).Add<Canvas>(SortingLayer::Popup, -5);
    auto& root = Box({0, 0, 400, 100});
    root.Add<Canvas>();
    strip(200, Green, root).Add<Canvas>(SortingLayer::Default, 9);
    strip(400, White, root);
    strip(300, Blue, root);
    // As the last sibling this would cover blue and white if inactive objects were drawn.
    strip(400, Red, root).SetActive(false);

    ExpectPixels({{{50, 50}, Red}, {{150, 50}, Green}, {{250, 50}, Blue}, {{350, 50}, White}});
}

TEST_F(RendererTest, GroupsMultiplyAlphaAndMaterialsKeepTheirOwnValues)
{
    // The two groups leave white at 0.5 * 0.5 = 0.25 over black, and 255 * 0.25 is about 0x40.
    auto& outer = Box({0, 0, 100, 100});
    outer.Add<CanvasGroup>()->SetAlpha(0.5f);
    auto& inner = Box({0, 0, 100, 100}, outer);
    inner.Add<CanvasGroup>()->SetAlpha(0.5f);
    inner.Add<Image>(Color::White());
    Box({100, 0, 100, 100}).Add<Image>(Color::Hex(Green))->SetMaterial(Material::Grey());
    const auto red = Material::Create("Unlit/Color");
    // The copy is taken before either colour is set. If the two shared their values, both boxes
    // would show the blue set last.
    const auto blue = red->Copy();
    red->SetColor("_Color", Color::Hex(Red));
    blue->SetColor("_Color", Color::Hex(Blue));
    Box({200, 0, 100, 100}).Add<Image>()->SetMaterial(red);
    Box({300, 0, 100, 100}).Add<Image>()->SetMaterial(blue);
    // Plain graphics on both sides of those with materials keep their own vertices.
    Box({400, 0, 100, 100}).Add<Image>(Color::Hex(Green));

    ExpectPixels(
        {{{50, 50}, 0x404040}, {{150, 50}, 0x969696}, {{250, 50}, Red}, {{350, 50}, Blue}, {{450, 50}, Green}});
}

TEST_F(RendererTest, MasksClipPicturesAndPointersAlike)
{
    // In screen units the outer mask spans 100 to 500 both ways and the inner one 0 to 400 across,
    // so red is left with x from 100 to 400 and y from 100 to 500.
    auto& outer = Box({100, 100, 400, 400});
    // Rounds the corners by 100. The lower left one curves about (200, 200): (110, 110) is 127
    // away and cut off, (140, 140) is 85 away and kept.
    outer.Add<Mask>(100.0f);
    auto& inner = Box({-100, -100, 400, 900}, outer);
    inner.Add<Mask>();
    Box({-100, -100, 900, 900}, inner).Add<Image>(Color::Hex(Red))->raycastTarget = true;
    Box({600, 100, 100, 100}).Add<Image>(Color::Hex(Green));
    // Lies at x 800 to 900, outside the outer mask, and is seen only because its own canvas frees
    // it from its parent's clipping.
    auto& escaped = Box({700, 0, 100, 100}, outer);
    escaped.Add<Canvas>(SortingLayer::Popup);
    escaped.Add<Image>(Color::Hex(Blue));

    const std::initializer_list<Probe> probes{{{250, 250}, Red},   {{90, 250}, Black}, {{410, 250}, Black},
                                              {{110, 110}, Black}, {{140, 140}, Red},  {{650, 150}, Green},
                                              {{850, 150}, Blue}};
    ExpectPixels(probes);
    DrawOrder order;
    for (const auto& probe : probes) {
        const auto isHit = [&](const auto& entry) { return entry.IsHit(probe.screenPosition); };
        // Only red takes pointers. Unclipped, it would reach from -100 to 800 and be hit at the
        // black and green probes too, so this fails if hit testing ignores the masks.
        EXPECT_EQ(std::ranges::any_of(order.Collect(), isHit), probe.rgb == Red);
    }
}

TEST_F(RendererTest, SpritesTextAndPlainColourShareOneCall)
{
    const auto sprite = Sprite::FromTexture(Texture::FromBitmap(Quarters()));
    // Plain colour, sprite and text alternate from row to row, so a break in the batch at any
    // change of kind would raise the count far above 2.
    for (int row = 0; row < 10; ++row) {
        auto& cell = Box({0, float(row) * 100, 400, 100});
        cell.Add<Image>(Color::Hex(Blue));
        Box({0, 0, 100, 100}, cell).Add<Image>(sprite);
        Box({200, 0, 200, 100}, cell).Add<Text>("Row");
    }
    // Starts at x 2000, beyond the 1080 units of the screen's width, so its different material
    // must not cost a call.
    Box({2000, 0, 100, 100}).Add<Image>()->SetMaterial(Material::Grey());

    ExpectPixels({{{25, 975}, Red}, {{150, 950}, Blue}});
    EXPECT_EQ(Renderer::DrawCalls(), 2) << "the background and the rows";
}

TEST_F(RendererTest, OnlyASolidFullScreenGraphicHidesWhatIsUnderIt)
{
    const auto texture = Texture::FromBitmap(Quarters());
    Box({0, 0, 100, 100}).Add<RawImage>(texture);
    // Without a texture a RawImage is plain white, which makes this cover solid. The picture below
    // is then not drawn, and its pixels stay pending.
    auto cover = Stage().AddChild("cover").Stretch().Add<RawImage>();
    ExpectPixels({{{25, 75}, White}});
    EXPECT_GT(texture->PendingBytes(), 0u);

    // One texel with premultiplied blue at alpha 128. Over red it leaves 255 - 128 = 127 (0x7f) of
    // red and adds 128 (0x80) of blue, so the picture below is needed and gets uploaded.
    cover->SetTexture(Texture::FromBitmap({1, 1, {0, 0, 128, 128}}));
    ExpectPixels({{{25, 75}, 0x7f0080}});
    EXPECT_EQ(texture->PendingBytes(), 0u);
}

TEST_F(RendererTest, WhatAPictureLetsThroughIsToldAlsoForTexelsWhollyPastItsEdges)
{
    // Opaque white on the left half, wholly clear on the right; past an edge a sample reads that edge.
    constexpr int Side = 64;
    Bitmap halves{Side, Side};
    for (int i = 0; i < Side * Side; ++i) {
        const std::uint8_t value = i % Side < Side / 2 ? 255 : 0;
        halves.pixels.insert(halves.pixels.end(), {value, value, value, value});
    }
    const auto texture = Texture::FromBitmap(std::move(halves), {.mipmaps = false});
    struct Case {
        Rect texels;
        bool opaque;
        bool clear;
    };
    // Far beyond the range of an int, so texel positions have to be limited to the texture before
    // they are converted.
    constexpr float Far = 1e30f;
    // The alpha changes at x = 32: texels 4 to 24 are opaque, 40 to 60 clear, and 20 to 40 are
    // neither. Rectangles past the left edge read as opaque and past the right edge as clear;
    // going past in y changes nothing.
    for (const auto& [texels, opaque, clear] :
         {Case{{4, 4, 20, 20}, true, false}, Case{{40, 4, 20, 20}, false, true}, Case{{20, 4, 20, 20}, false, false},
          Case{{-200, 0, 50, 64}, true, false}, Case{{300, 10, 50, 20}, false, true},
          Case{{4, -300, 20, 50}, true, false}, Case{{Far, Far, 10, 10}, false, true},
          Case{{-Far, -Far, 10, 10}, true, false}}) {
        SCOPED_TRACE(::testing::Message() << texels.x << ", " << texels.y);
        EXPECT_EQ(texture->IsOpaqueOver(texels, 1), opaque);
        EXPECT_EQ(texture->IsClearOver(texels, 1), clear);
    }
}

TEST_F(RendererTest, ACrowdOfLargeTexturesArrivesOverSeveralFrames)
{
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 4; ++i) {
        // Each holds 2048 * 2048 * 4 bytes, 16 MiB, before mipmaps. The first frame must leave
        // some waiting, and four frames must be enough for all.
        Box({0, 0, 100, 100}).Add<RawImage>(textures.emplace_back(Texture::FromBitmap(Quarters(2048))));
    }
    const auto waiting = [&] { return std::ranges::count_if(textures, &Texture::PendingBytes); };
    engine->RunFrame();
    EXPECT_GT(waiting(), 0);
    for (int frame = 0; frame < 3; ++frame) {
        engine->RunFrame();
    }
    EXPECT_EQ(waiting(), 0);
}

TEST_F(RendererTest, APictureReadOnFirstUseIsReadOnlyOnceShownAndThenShowsInThatVeryFrame)
{
    std::atomic<int> reads = 0;
    // Each reader keeps its own copy of the bitmap and counts its calls. The counter is atomic, so
    // a reader may run on another thread.
    const auto reader = [&reads](Bitmap bitmap) {
        return [&reads, bitmap] {
            ++reads;
            return std::optional(bitmap);
        };
    };
    const auto first = Texture::OnFirstUse({64, 64}, reader(Quarters()));
    const auto second = Texture::OnFirstUse({32, 32}, reader(Quarters(32)));
    auto& page = Stage().AddChild("page").Stretch();
    Box({0, 0, 100, 100}, page).Add<RawImage>(first);
    Box({200, 0, 100, 100}, page).Add<RawImage>(second);
    page.SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        engine->RunFrame();
    }
    // Belonging to an inactive page is not a use, however many frames pass.
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(first->IsUnread());

    page.SetActive(true);
    engine->RunFrame();
    // What that frame drew, without drawing it again as a screenshot would.
    const Bitmap drawn = Gpu::Read(Screen::WindowSize());
    for (const auto& [position, rgb] :
         {Probe{{25, 75}, Red}, {{75, 25}, White}, {{225, 75}, Red}, {{275, 25}, White}}) {
        EXPECT_TRUE(Alike(RgbAt(drawn, Screen::ToWindow(position)), rgb)) << position.x << ", " << position.y;
    }
    // One read for each texture: being shown must not read a picture twice.
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(first->IsUnread() || second->IsUnread());
    EXPECT_EQ(first->PendingBytes(), 0u);
}

TEST_F(RendererTest, APictureReadOnFirstUseHidesWhatChangesUnderItOnceRead)
{
    constexpr int Side = 64;
    const Bitmap opaque{Side, Side, std::vector<std::uint8_t>(std::size_t{4} * Side * Side, 255)};
    auto under = Box({50, 50, 100, 100}).Add<Image>(Color::Hex(Red));
    Box({0, 0, 200, 200}).Add<RawImage>(Texture::OnFirstUse({Side, Side}, [opaque] { return std::optional(opaque); }));
    // The first frame finds the picture still being read, and so nothing solid in it.
    engine->RunFrame();
    engine->RunFrame();
    under->SetColor(Color::Hex(Blue));
    // The changed box spans 50 to 150 and lies wholly under the picture's 0 to 200, so RunFrame
    // must report that nothing was drawn.
    EXPECT_FALSE(engine->RunFrame()) << "drew " << Renderer::Changed().size() << " boxes under an opaque picture";
}

TEST_F(RendererTest, APictureThatCannotBeReadWhenFirstShownShowsClear)
{
    Box({0, 0, 100, 100}).Add<RawImage>(Texture::OnFirstUse({64, 64}, [] { return std::optional<Bitmap>(); }));
    // This reader succeeds but gives 32 by 32 pixels where 64 by 64 were announced, which counts
    // as a failed read. The third box shows that a matching one still appears.
    Box({200, 0, 100, 100}).Add<RawImage>(Texture::OnFirstUse({64, 64}, [] { return std::optional(Quarters(32)); }));
    Box({400, 0, 100, 100}).Add<RawImage>(Texture::OnFirstUse({64, 64}, [] { return std::optional(Quarters()); }));
    ExpectPixels({{{25, 75}, Black}, {{225, 75}, Black}, {{425, 75}, Red}});
}

TEST_F(RendererTest, MipmapsFinerThanTheWindowDrawsAreLeftOutUnseen)
{
    // The window draws a reference pixel on half a pixel, so these textures show at a quarter of their size or less.
    const auto full = Texture::FromBitmap(Quarters());
    const auto halved = Texture::FromBitmap(Quarters(), {.largestScale = 0.25f});
    const auto drawnLarger = Texture::FromBitmap(Quarters(), {.largestScale = 0.5f});
    const auto flat = Texture::FromBitmap(Quarters(), {.mipmaps = false, .largestScale = 0.1f});
    // The full chain from 64 down to 1 has 5461 texels. Without its largest level 1365 remain, and
    // three times that is 4095, still less.
    EXPECT_LT(halved->PendingBytes() * 3, full->PendingBytes());
    EXPECT_EQ(drawnLarger->PendingBytes(), full->PendingBytes());
    // With no smaller level to fall back on, the only one is kept whatever the scale.
    EXPECT_EQ(flat->PendingBytes(), std::size_t{4} * 64 * 64);
    EXPECT_EQ(halved->Size(), full->Size());
    const auto halvedLater = Texture::FromBitmap(Quarters());
    // Called before any frame has run, while the whole chain is still pending, so it must save as
    // much as asking at creation.
    halvedLater->LeaveOutLevelsUnseenAt(0.25f);
    EXPECT_EQ(halvedLater->PendingBytes(), halved->PendingBytes());

    // Partners stand 100 units apart, a whole 50 window pixels, so both are sampled alike and can
    // be compared exactly, without Alike's tolerance. The 32 unit boxes show at a quarter of the
    // texture's size, the 16 unit ones at an eighth.
    Box({0, 0, 32, 32}).Add<RawImage>(full);
    Box({100, 0, 32, 32}).Add<RawImage>(halved);
    Box({200, 0, 16, 16}).Add<RawImage>(full);
    Box({300, 0, 16, 16}).Add<RawImage>(halvedLater);
    const Bitmap shot = Shot();
    for (const float left : {0.0f, 200.0f}) {
        for (float x = 0.5f; x < 32; x += 0.5f) {
            for (float y = 0.5f; y < 32; y += 0.5f) {
                const Vec2i first(Screen::ToWindow({left + x, y}));
                const Vec2i second(Screen::ToWindow({left + 100 + x, y}));
                ASSERT_EQ(RgbAt(shot, first), RgbAt(shot, second)) << "at " << left + x << ", " << y;
            }
        }
    }
}

TEST_F(RendererTest, OnlyARealChangeIsDrawn)
{
    auto image = Box({0, 0, 100, 100}).Add<Image>();
    auto text = Box({0, 0, 100, 100}).Add<Text>("same");
    Box({0, 0, 100, 100}).Add<CanvasScaler>();
    engine->RunFrame();
    engine->RunFrame();
    // Both setters repeat the value already held, which must not count as a change.
    image->SetAlpha(1);
    text->SetText("same");
    EXPECT_FALSE(engine->RunFrame());
    text->SetText("other");
    EXPECT_TRUE(engine->RunFrame());
    image->SetAlpha(0.5f);
    EXPECT_TRUE(engine->RunFrame());
}

TEST_F(RendererTest, AWideWindowGetsBarsThatNothingDrawsOn)
{
    // One far larger than the screen, and one that only leans out of it.
    auto& wide = Stage().AddChild("wide");
    wide.Add<Image>(Color::Hex(Red));
    Shot();
    device->Controls().Resize({1200, 800});
    for (const float size : {9000.0f, 1600.0f}) {
        wide.SetSize({size, size});
        const Bitmap shot = Shot();
        ASSERT_EQ(shot.width, 1200);
        // The picture keeps 600 of the 1200 columns, 300 to 899, leaving a bar of 300 on each
        // side. The probes sit on both sides of each border.
        for (const auto& [x, inside] : {std::pair{299, false}, {300, true}, {899, true}, {900, false}}) {
            EXPECT_EQ(RgbAt(shot, {x, 400}) == Red, inside) << x << " under " << size;
        }
    }
}

TEST_F(RendererTest, AModifierRewritesTheMeshWhileItRuns)
{
    // Overwrites the colours and never puts the old ones back, so white after disabling shows that
    // the mesh was built anew.
    struct Redden : MeshModifier {
        void ModifyMesh(Mesh& mesh) override
        {
            for (auto& vertex : mesh.vertices) {
                vertex.color = Color::Hex(Red);
            }
        }
    };
    auto& box = Box({0, 0, 100, 100});
    box.Add<RawImage>();
    auto modifier = box.Add<Redden>();
    ExpectPixels({{{50, 50}, Red}});
    modifier->SetEnabled(false);
    ExpectPixels({{{50, 50}, White}});
}

TEST_F(RendererTest, AOneChannelTextureTakesAMeshAndSurvivesACopy)
{
    Mesh mesh;
    mesh.AddQuad({10, 22, 2, 2});
    const auto mask = RenderTexture::Create({30, 30}, Texture::Format::OneChannel);
    // The view covers x 10 to 14 and y 20 to 24, and the quad fills 10 to 12 and 22 to 24, so it
    // lands in the upper left quarter of the mask.
    mask->Draw(mesh, {10, 20, 4, 4}, Material::Create("Unlit/Color").get());
    const auto copy = RenderTexture::TemporaryLike(*mask);
    // White everywhere first, so the black read below can only come from the blit.
    copy->Clear(Color::White());
    copy->Blit(*mask);

    const Bitmap read = copy->Read();
    EXPECT_EQ(RgbAt(read, {5, 5}), White);
    EXPECT_EQ(RgbAt(read, {5, 25}), Black);
    Box({0, 0, 200, 200}).Add<Image>(Color::Hex(Blue));
    // The one channel acts as coverage here: red shows where the quad was drawn, and the blue box
    // shows through elsewhere.
    Box({0, 0, 200, 200}).Add<RawImage>(copy)->SetColor(Color::Hex(Red));
    ExpectPixels({{{50, 150}, Red}, {{150, 150}, Blue}, {{50, 50}, Blue}});
}

TEST_F(RendererTest, NewPixelsReplaceARenderTexturesPicture)
{
    const auto video = RenderTexture::Create({64, 64});
    Box({0, 0, 200, 200}).Add<RawImage>(video);
    ExpectPixels({{{50, 150}, Black}});
    video->SetPixels(Quarters());
    ExpectPixels({{{50, 150}, Red}, {{150, 50}, White}});
    // The new pixels must have the texture's own size; 32 by 32 is refused for 64 by 64.
    EXPECT_THROW(video->SetPixels(Quarters(32)), std::invalid_argument);
}

} // namespace
} // namespace velmora
