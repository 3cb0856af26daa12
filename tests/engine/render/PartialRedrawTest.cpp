#include "SamplePackage.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/render/Damage.h"
#include "engine/render/PixelTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/BackgroundWork.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

namespace velmora {
namespace {

/// Sets a scene up, and gives what changes it in each step.
using Scene = std::function<std::function<void(int step)>()>;

constexpr int Steps = 12;

SceneObject& Picture(const Rect& rect, SceneObject& parent = SceneObject::Stage())
{
    auto& box = PixelTest::Box(rect, parent);
    box.Add<Image>(Sprite::FromTexture(Texture::FromBitmap(PixelTest::Quarters(32))));
    return box;
}

std::function<void(int)> Drag()
{
    auto& piece = Picture({100, 100, 160, 160});
    PixelTest::Box({300, 300, 200, 200}).Add<Image>(Color::Hex(PixelTest::Blue).WithAlpha(0.5f));
    return [&piece](int step) { piece.AnchorBottomLeft(Vec2(100 + step * 37, 100 + step * 23)); };
}

std::function<void(int)> Tweens()
{
    auto& grows = Picture({300, 600, 200, 200});
    TweenScale(grows, 1.6f, 0.1f).Yoyo(Tween::Forever);
    auto& fades = PixelTest::Box({100, 900, 300, 120});
    TweenAlpha(*fades.Add<Image>(Color::White()), 0.1f, 0.15f).Yoyo(Tween::Forever);
    TweenRotation(Picture({600, 900, 150, 150}), 90, 0.2f).Loop();
    return [](int) {};
}

std::function<void(int)> PopupOpening()
{
    PixelTest::Box({0, 0, 1080, 1920}).Add<Image>(Color::Black().WithAlpha(0.6f));
    auto& panel = PixelTest::Box({70, 200, 400, 500});
    panel.Add<Mask>(40.0f);
    panel.Add<Image>(Color::Hex(0x3080c0));
    Picture({-50, 350, 200, 200}, panel);
    panel.AddChild("title").AnchorTop({0, -60}).SetSize({360, 80}).Add<Text>("Daily gift", TextStyle{.size = 48});
    panel.SetScale(0.3f);
    TweenScale(panel, 1, 0.15f);
    return [](int) {};
}

std::function<void(int)> TextChange()
{
    auto text = PixelTest::Box({50, 400, 800, 200}).Add<Text>("", TextStyle{.size = 90});
    return [text](int step) {
        static constexpr std::array Words{"12", "7", "123456789", "Pieces", "", "Wide words here", "i"};
        text->SetText(Words[step % Words.size()]);
        text->SetColor(step % 3 == 0 ? Color::White() : Color::Hex(PixelTest::Green));
    };
}

std::function<void(int)> ScrollUnderAMask()
{
    auto& view = PixelTest::Box({100, 200, 500, 600});
    view.Add<Mask>(60.0f);
    auto& content = PixelTest::Box({0, 0, 500, 1800}, view);
    for (int i = 0; i < 9; ++i) {
        Picture({i % 2 * 250.0f, i * 200.0f, 250, 190}, content);
    }
    return [&content](int step) { content.AnchorBottomLeft({0, -step * 53.0f}); };
}

std::function<void(int)> Skeletons()
{
    const auto view = PixelTest::Box({0, 100, 800, 400}).Add<SkeletonView>();
    view->SetData(SampleSkeleton());
    view->State().SetAnimation(0, "walk", true);
    return [](int) {};
}

std::function<void(int)> ARenderTexture()
{
    const auto canvas = RenderTexture::Create({64, 64});
    PixelTest::Box({200, 200, 400, 400}).Add<RawImage>(canvas);
    PixelTest::Box({250, 250, 100, 100}).Add<Image>(Color::Hex(PixelTest::Red).WithAlpha(0.5f));
    return [canvas](int step) {
        Mesh dot;
        dot.AddQuad({float(step * 5 % 56), float(step * 3 % 56), 8, 8}, WholeTexture, Color::Hex(0xffc000));
        canvas->Draw(dot, {0, 0, 64, 64});
    };
}

/// One mesh of many quads, such as a skeleton's, of which one moves and another changes colour in each step.
class Limbs : public MeshModifier {
public:
    static constexpr int Count = 12;

    void ModifyMesh(Mesh& mesh) override
    {
        const Rect whole = mesh.Bounds();
        const Vec2 cell = whole.Size() / Vec2(4, 3);
        mesh.vertices.clear();
        mesh.indices.clear();
        for (int i = 0; i < Count; ++i) {
            const Vec2 lift = i == step % Count ? Vec2(step * 7 % 40, step * 11 % 40) : Vec2(0);
            const Color color = i == (step + 5) % Count ? Color::Hex(PixelTest::Green) : Color::White();
            const Vec2 corner = whole.Min() + cell * Vec2(i % 4, i / 4) + lift;
            mesh.AddQuad(Rect::Between(corner, corner + cell * 0.8f), WholeTexture, color);
        }
    }
    void Show(int next)
    {
        step = next;
        SetMeshDirty();
    }

private:
    int step = 0;
};

std::function<void(int)> PartsOfOneMesh()
{
    auto& box = PixelTest::Box({100, 300, 800, 600});
    box.Add<RawImage>(Texture::FromBitmap(PixelTest::Quarters(32)));
    const auto limbs = box.Add<Limbs>();
    return [limbs](int step) { limbs->Show(step); };
}

/// A still sky, and drops over most of the screen that all move in each step, as rain does.
class Rain : public MeshModifier {
public:
    void ModifyMesh(Mesh& mesh) override
    {
        const Rect whole = mesh.Bounds();
        mesh.vertices.clear();
        mesh.indices.clear();
        mesh.AddQuad(whole, WholeTexture, Color::Hex(PixelTest::Blue).WithAlpha(0.4f));
        const Vec2 drop = whole.Size() / 3.0f;
        for (int i = 0; i < 6; ++i) {
            const Vec2 fall(float(step * 13 % 50), -float(step * 29 % 90));
            const Vec2 corner = whole.Min() + drop * Vec2(i % 3, i / 3) + fall + Vec2(0, drop.y);
            mesh.AddQuad(Rect::Between(corner, corner + drop), WholeTexture, Color::White().WithAlpha(0.6f));
        }
    }
    void Show(int next)
    {
        step = next;
        SetMeshDirty();
    }

private:
    int step = 0;
};

std::function<void(int)> RainOverAScene()
{
    // Scenery of a few layers, as deep as a story's.
    for (const auto colour : {PixelTest::Green, PixelTest::White, PixelTest::Red}) {
        PixelTest::Box({0, 0, 1080, 1920}).Add<Image>(Color::Hex(colour).WithAlpha(0.2f));
    }
    auto& walker = Picture({100, 100, 120, 120});
    auto& sky = PixelTest::Box({0, 0, 1080, 1920});
    sky.Add<RawImage>(Texture::FromBitmap(PixelTest::Quarters(32)));
    const auto rain = sky.Add<Rain>();
    PixelTest::Box({200, 1500, 600, 200}).Add<Image>(Color::Hex(PixelTest::Red).WithAlpha(0.5f));
    return [&walker, rain](int step) {
        rain->Show(step);
        // Behind the rain, and still in some steps, so that what lies behind it changes now and then.
        if (step % 3 != 0) {
            walker.AnchorBottomLeft(Vec2(100 + step * 41, 100 + step * 67));
        }
    };
}

/// Rain that falls behind an opaque panel, as behind the story's dialogue, with a mark that blinks on the panel.
std::function<void(int)> RainBehindAPanel()
{
    const auto rain = RainOverAScene();
    PixelTest::Box({60, 700, 960, 500}).Add<Image>(Color::Hex(PixelTest::White));
    auto& mark = PixelTest::Box({900, 720, 60, 60});
    mark.Add<Image>(Color::Hex(PixelTest::Red));
    return [rain, &mark](int step) {
        rain(step);
        mark.SetActive(step % 2 == 0);
    };
}

std::function<void(int)> OrderAndPresence()
{
    auto& lower = Picture({100, 100, 300, 300});
    auto& upper = PixelTest::Box({250, 250, 300, 300});
    upper.Add<Image>(Color::Hex(PixelTest::Green));
    auto& blinking = PixelTest::Box({600, 100, 150, 150});
    blinking.Add<Image>(Color::Hex(PixelTest::White));
    return [&lower, &upper, &blinking](int step) {
        (step % 2 == 0 ? lower : upper).SetSiblingIndex(99);
        blinking.SetActive(step % 3 != 0);
    };
}

/// A card with round, see-through corners and an opaque middle, sliced.
Sprite RoundedCard()
{
    constexpr int Side = 192;
    constexpr int Corner = 64;
    Bitmap bitmap{Side, Side, std::vector<std::uint8_t>(std::size_t{4} * Side * Side)};
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            const Vec2 nearest(std::clamp(at.x, float(Corner), float(Side - Corner)),
                               std::clamp(at.y, float(Corner), float(Side - Corner)));
            const float alpha = Clamp01(float(Corner) - Length(at - nearest));
            for (int channel = 0; channel < 4; ++channel) {
                bitmap.pixels[std::size_t(4 * (y * Side + x) + channel)] = std::uint8_t(std::lround(alpha * 255));
            }
        }
    }
    Sprite card = Sprite::FromTexture(Texture::FromBitmap(std::move(bitmap)));
    card.border = Insets::All(Corner);
    return card;
}

/// A wheel that turns behind an opaque card and a plain panel, which hide where it changes but for their rims. The
/// card's round corner lies over the wheel's middle, where its colours turn.
std::function<void(int)> TurningUnderACard()
{
    auto& wheel = Picture({90, 500, 900, 900});
    PixelTest::Box({500, 910, 450, 450}).Add<Image>(RoundedCard(), Color::Hex(PixelTest::Blue));
    PixelTest::Box({0, 1300, 300, 300}).Add<Image>(Color::Hex(PixelTest::Green));
    return [&wheel](int step) { wheel.SetRotation(float(step) * 7.5f); };
}

/// Rain behind a panel with round corners, sliced, whose edges are opaque but for their outermost texels, as the
/// story's dialogue is; a mark blinks on its middle.
std::function<void(int)> RainBehindARoundPanel()
{
    const auto rain = RainOverAScene();
    PixelTest::Box({60, 700, 960, 500}).Add<Image>(RoundedCard(), Color::Hex(PixelTest::White));
    auto& mark = PixelTest::Box({900, 800, 60, 60});
    mark.Add<Image>(Color::Hex(PixelTest::Red));
    return [rain, &mark](int step) {
        rain(step);
        mark.SetActive(step % 2 == 0);
    };
}

/// A small wheel that turns on an opaque panel, which hides the picture under it wherever the wheel changes.
std::function<void(int)> TurningOnAPanel()
{
    auto& panel = PixelTest::Box({100, 500, 800, 700});
    panel.Add<Image>(Color::Hex(PixelTest::Green));
    auto& wheel = Picture({250, 150, 300, 300}, panel);
    PixelTest::Box({200, 200, 100, 100}, wheel).Add<Image>(Color::Hex(PixelTest::Red).WithAlpha(0.5f));
    return [&wheel](int step) { wheel.SetRotation(float(step) * 11); };
}

/// A wheel that turns on an opaque panel while another turns beside it over the picture under both, in the same frames:
/// what the panel hides is left out where it lies under the panel, and drawn beside it.
std::function<void(int)> TurningOnAPanelAndBesideIt()
{
    const auto onThePanel = TurningOnAPanel();
    auto& beside = Picture({600, 1300, 300, 300});
    return [onThePanel, &beside](int step) {
        onThePanel(step);
        beside.SetRotation(float(step) * -9);
    };
}

/// Opaque squares on the left half, and on the right a half that is clear but for a soft patch in its top corner.
Bitmap HalfClear()
{
    constexpr int Side = 32;
    Bitmap bitmap = PixelTest::Quarters(Side);
    Bitmap wide{2 * Side, Side, std::vector<std::uint8_t>(std::size_t{8} * Side * Side, 0)};
    for (int y = 0; y < Side; ++y) {
        std::copy_n(&bitmap.pixels[std::size_t{4} * Side * y], 4 * Side, &wide.pixels[std::size_t{8} * Side * y]);
        for (int x = 3 * Side / 2; x < 2 * Side && y < Side / 2; ++x) {
            const auto alpha = std::uint8_t(std::min(255, (2 * Side - x) * 24));
            std::uint8_t* pixel = &wide.pixels[std::size_t{4} * (2 * Side * y + x)];
            std::fill_n(pixel, 3, std::uint8_t(alpha / 2));
            pixel[3] = alpha;
        }
    }
    return wide;
}

/// A picture of shapes drawn as one mesh, as a skeleton's are: an opaque sky at its back, a wide shape over all of it
/// that is clear but for a corner, and small shapes, one turned, that move over both.
class Shapes : public MeshModifier {
public:
    /// Whether the sky fills the whole picture and reaches past it, as a picture's sky reaches past its mask, rather
    /// than its top half.
    bool wholeSky = false;

    void ModifyMesh(Mesh& mesh) override
    {
        const Rect whole = mesh.Bounds();
        constexpr Rect Opaque{0, 0, 0.5f, 1};
        constexpr Rect MostlyClear{0.5f, 0, 0.5f, 1};
        mesh.vertices.clear();
        mesh.indices.clear();
        mesh.AddQuad(wholeSky ? whole.Grown(whole.Size() / 8.0f)
                              : Rect{whole.x, whole.Center().y, whole.width, whole.height / 2},
                     Opaque, Color::White());
        mesh.AddQuad(whole, MostlyClear, Color::White());
        const Vec2 at = whole.Min() + Vec2(float(step * 53 % 600), float(step * 97 % 700));
        mesh.AddQuad({at.x, at.y, 150, 120}, {0.5f, 0.5f, 0.5f, 0.5f}, Color::White());
        mesh.AddQuad({at.y, at.x, 110, 90}, Opaque, Color::White().WithAlpha(step % 2 == 0 ? 1.0f : 0.7f));
        const Vec2 middle = whole.Center() + Vec2(float(step * 31 % 200) - 100, 0);
        const Vec2 across = Vec2(std::cos(float(step) * 0.3f), std::sin(float(step) * 0.3f)) * 140.0f;
        const Vec2 up(-across.y, across.x);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const auto& [corner, uv] : {std::pair(middle - across - up, Vec2(0.5f, 0)),
                                         {middle + across - up, {1, 0}},
                                         {middle + across + up, {1, 1}},
                                         {middle - across + up, {0.5f, 1}}}) {
            mesh.vertices.push_back({.position = corner, .uv = uv});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    void Show(int next)
    {
        step = next;
        SetMeshDirty();
    }

private:
    int step = 0;
};

std::function<void(int)> ShapesOfAPicture()
{
    auto& box = PixelTest::Box({100, 300, 800, 900});
    box.Add<RawImage>(Texture::FromBitmap(HalfClear()));
    const auto shapes = box.Add<Shapes>();
    return [shapes](int step) { shapes->Show(step); };
}

/// The same picture over the whole screen and deep scenery, growing a little in each step as the win screen's picture
/// does: its sky and its opaque shapes hide the scenery kept behind it.
std::function<void(int)> GrowingOverAScene(bool wholeSky)
{
    for (const auto colour : {PixelTest::Green, PixelTest::White, PixelTest::Red}) {
        PixelTest::Box({0, 0, 1080, 1920}).Add<Image>(Color::Hex(colour).WithAlpha(0.2f));
    }
    auto& box = PixelTest::Box({0, 0, 1080, 1920});
    box.Add<RawImage>(Texture::FromBitmap(HalfClear()));
    const auto shapes = box.Add<Shapes>();
    shapes->wholeSky = wholeSky;
    return [shapes, &box](int step) {
        shapes->Show(step);
        box.SetScale(1 + float(step) * 0.01f);
    };
}

std::function<void(int)> ShapesGrowingOverAScene()
{
    return GrowingOverAScene(false);
}

/// With a sky that hides all of the scenery, nothing is kept behind the picture, and its frames are drawn from the
/// sky up.
std::function<void(int)> ASkyGrowingOverAScene()
{
    return GrowingOverAScene(true);
}

/// Two soft clouds at the ends of a picture that is clear between them.
Bitmap TwoClouds()
{
    constexpr int Width = 128;
    constexpr int Height = 32;
    constexpr float Radius = 14;
    Bitmap bitmap{Width, Height, std::vector<std::uint8_t>(std::size_t{4} * Width * Height, 0)};
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            const float near = std::min(Length(at - Vec2(16, 16)), Length(at - Vec2(112, 16)));
            const auto alpha = std::uint8_t(std::lround(Clamp01((Radius - near) / 4) * 255));
            std::fill_n(&bitmap.pixels[std::size_t{4} * (y * Width + x)], 4, alpha);
        }
    }
    return bitmap;
}

/// A mesh of a few shapes, as a picture's skeleton is: one sprite of two clouds far apart that drifts a little in each
/// step, and small shapes that move about below it, more of them than the boxes a frame is drawn in.
class Clouds : public MeshModifier {
public:
    static constexpr int Movers = 8;

    void ModifyMesh(Mesh& mesh) override
    {
        const Rect whole = mesh.Bounds();
        mesh.vertices.clear();
        mesh.indices.clear();
        const Vec2 drift(float(step) * 0.35f, float(step) * 0.1f);
        mesh.AddQuad({whole.x + drift.x, whole.Max().y - 200 + drift.y, whole.width, 160}, WholeTexture,
                     Color::White());
        for (int i = 0; i < Movers; ++i) {
            const Vec2 home(whole.x + float(i % 4) * whole.width / 4, whole.y + float(i / 4) * 400);
            const Vec2 shift(float((step + i) * 17 % 60), float((step * 3 + i) * 13 % 50));
            mesh.AddQuad({home.x + shift.x, home.y + shift.y, 90, 70}, {0, 0, 0.125f, 1}, Color::White());
        }
    }
    void Show(int next)
    {
        step = next;
        SetMeshDirty();
    }

private:
    int step = 0;
};

std::function<void(int)> CloudsApart()
{
    auto& box = PixelTest::Box({100, 500, 880, 1000});
    box.Add<RawImage>(Texture::FromBitmap(TwoClouds()));
    const auto clouds = box.Add<Clouds>();
    return [clouds](int step) { clouds->Show(step); };
}

/// Nothing opaque lies behind some of what moves, so a box must start bare there: a faint square slides from the bare
/// window onto a picture, and a box round it lies partly over each.
std::function<void(int)> OverTheBareWindow()
{
    for (const auto& child : SceneObject::Stage().Children()) {
        child->SetActive(false);
    }
    Picture({560, 560, 260, 260});
    auto& faint = PixelTest::Box({250, 420, 400, 400});
    faint.Add<Image>(Color::Hex(PixelTest::Green).WithAlpha(0.5f));
    return [&faint](int step) { faint.AnchorBottomLeft(Vec2(250 + step * 31, 420 + step * 17)); };
}

/// A piece carried over scenery of a few layers and under a panel, a little further in each step and now and then back
/// over a picture behind it that moves between its visits; once it is let go, and picked up again.
std::function<void(int)> CarriedOverAScene()
{
    for (const auto colour : {PixelTest::Green, PixelTest::White, PixelTest::Red}) {
        PixelTest::Box({0, 0, 1080, 1920}).Add<Image>(Color::Hex(colour).WithAlpha(0.2f));
    }
    auto& walker = Picture({420, 380, 150, 150});
    auto& piece = PixelTest::Box({100, 100, 160, 160});
    const auto image = piece.Add<Image>(Sprite::FromTexture(Texture::FromBitmap(PixelTest::Quarters(32))));
    image->carried = true;
    PixelTest::Box({300, 300, 300, 150}).Add<Image>(Color::Hex(PixelTest::Blue).WithAlpha(0.5f));
    return [&walker, &piece, image](int step) {
        piece.AnchorBottomLeft(step % 4 == 3 ? Vec2(380, 360) : Vec2(100 + step * 4, 100 + step * 3));
        if (step % 3 == 1) {
            walker.AnchorBottomLeft(Vec2(420 + step * 7, 380 + step * 5));
        }
        image->carried = step != 9;
    };
}

const std::vector<std::pair<std::string, Scene>> Scenes{
    {"Drag", Drag},
    {"CarriedOverAScene", CarriedOverAScene},
    {"Tweens", Tweens},
    {"PopupOpening", PopupOpening},
    {"TextChange", TextChange},
    {"ScrollUnderAMask", ScrollUnderAMask},
    {"Skeleton", Skeletons},
    {"RenderTexture", ARenderTexture},
    {"OrderAndPresence", OrderAndPresence},
    {"PartsOfOneMesh", PartsOfOneMesh},
    {"TurningUnderACard", TurningUnderACard},
    {"TurningOnAPanel", TurningOnAPanel},
    {"RainOverAScene", RainOverAScene},
    {"TurningOnAPanelAndBesideIt", TurningOnAPanelAndBesideIt},
    {"RainBehindAPanel", RainBehindAPanel},
    {"RainBehindARoundPanel", RainBehindARoundPanel},
    {"ShapesOfAPicture", ShapesOfAPicture},
    {"ShapesGrowingOverAScene", ShapesGrowingOverAScene},
    {"ASkyGrowingOverAScene", ASkyGrowingOverAScene},
    {"CloudsApart", CloudsApart},
    {"OverTheBareWindow", OverTheBareWindow},
};

/// A scene, and whether the frame is kept on a framebuffer of the renderer's own.
class PartialRedrawTest : public PixelTest, public testing::WithParamInterface<std::tuple<std::size_t, bool>> {
public:
    PartialRedrawTest()
    {
        Renderer::KeepFrameApart(std::get<1>(GetParam()));
        Picture({0, 0, 1080, 1920});
    }
    ~PartialRedrawTest() override { Renderer::KeepFrameApart(false); }

    /// Draws the next frame over the last, as the game does.
    Bitmap DrawOverTheLast()
    {
        BackgroundWork::Settle();
        device->Controls().AdvanceClock(1.0 / 60);
        engine->RunFrame(Engine::Drawing::WhenChanged);
        return Renderer::ReadDrawn();
    }

    static std::string FirstDifference(const Bitmap& drawn, const Bitmap& whole)
    {
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                if (RgbAt(drawn, {x, y}) != RgbAt(whole, {x, y})) {
                    return fmt::format("at {}, {} from the top left, {:06x} in place of {:06x}", x, y,
                                       RgbAt(drawn, {x, y}), RgbAt(whole, {x, y}));
                }
            }
        }
        return "nowhere";
    }
};

TEST_P(PartialRedrawTest, WhatIsDrawnOverTheLastFrameMatchesAWholeDrawing)
{
    const auto change = Scenes[std::get<0>(GetParam())].second();
    Bitmap last = Shot();
    int drawnOver = 0;
    int changed = 0;
    for (int step = 0; step < Steps; ++step) {
        change(step);
        const Bitmap drawn = DrawOverTheLast();
        drawnOver += int{!Renderer::Changed().empty()};
        const Bitmap whole = Renderer::ReadScreen();
        ASSERT_EQ(drawn.pixels, whole.pixels)
            << "step " << step << ", first difference " << FirstDifference(drawn, whole);
        changed += int{whole.pixels != last.pixels};
        last = whole;
    }
    // Or the scene would show nothing of the renderer.
    EXPECT_GT(changed, Steps / 2);
    EXPECT_GT(drawnOver, Steps / 2);
}

INSTANTIATE_TEST_SUITE_P(, PartialRedrawTest,
                         testing::Combine(testing::Range(std::size_t{0}, Scenes.size()), testing::Bool()),
                         [](const auto& info) {
                             return Scenes[std::get<0>(info.param)].first +
                                    (std::get<1>(info.param) ? "OnAFramebufferOfItsOwn" : "OnTheWindows");
                         });

/// A scene, and a part of the screen that the boxes drawn must leave out, as nothing changes there: on a panel in front
/// of rain, or between two clouds of one sprite.
struct PanelCase {
    const char* name;
    std::function<void(int)> (*scene)();
    /// In screen positions.
    Rect hidden;
};

void PrintTo(const PanelCase& panel, std::ostream* out)
{
    *out << panel.name;
}

class RainBehindAPanelTest : public PixelTest, public testing::WithParamInterface<PanelCase> {};

/// What changes around an opaque panel is drawn in boxes that leave it out while nothing on it changes, even when
/// there are more pieces of rain around it than boxes: its middle, and the opaque edges of a panel with round corners
/// up to their rounding.
TEST_P(RainBehindAPanelTest, IsDrawnAroundThePanel)
{
    Picture({0, 0, 1080, 1920});
    const auto change = GetParam().scene();
    const Rect hidden = ToPixels(GetParam().hidden);
    int drawn = 0;
    for (int step = 0; step < Steps; ++step) {
        change(step);
        BackgroundWork::Settle();
        device->Controls().AdvanceClock(1.0 / 60);
        engine->RunFrame(Engine::Drawing::WhenChanged);
        for (const PixelBox& box : Renderer::Changed()) {
            EXPECT_FALSE(Rect(float(box.x), float(box.y), float(box.width), float(box.height)).Overlaps(hidden))
                << "step " << step;
        }
        drawn += int{!Renderer::Changed().empty()};
    }
    EXPECT_GT(drawn, Steps / 2);
}

INSTANTIATE_TEST_SUITE_P(, RainBehindAPanelTest,
                         testing::Values(PanelCase{"PlainMiddle", RainBehindAPanel, {400, 850, 200, 200}},
                                         PanelCase{"RoundPanelsTopEdge", RainBehindARoundPanel, {150, 1150, 780, 25}},
                                         PanelCase{"RoundPanelsLowerEdge", RainBehindARoundPanel, {150, 720, 780, 25}},
                                         PanelCase{"BetweenCloudsApart", CloudsApart, {350, 1320, 380, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
