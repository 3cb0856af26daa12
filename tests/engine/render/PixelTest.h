/*
 * Gives rendering tests a small scene, a screenshot and a way to compare pixels. Tests place boxes
 * in reference units from the lower left; ExpectPixels steps the engine, reads the screen once and
 * converts each probe to window pixels from the top left before comparing. A black sheet joins the
 * stage before a test's own boxes, so spots they leave bare read as Black.
 */
#pragma once

#include "engine/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>

namespace velmora {

/// Draws on a window of half the reference size. Colours are compared as 0xRRGGBB.
class PixelTest : public EngineTest {
public:
    static constexpr std::uint32_t Red = 0xff0000;
    static constexpr std::uint32_t Green = 0x00ff00;
    static constexpr std::uint32_t Blue = 0x0000ff;
    static constexpr std::uint32_t White = 0xffffff;
    static constexpr std::uint32_t Black = 0x000000;

    struct Probe {
        Vec2 screenPosition;
        std::uint32_t rgb;
    };

    PixelTest() : EngineTest(HalfSize()) { Stage().AddChild("black").Stretch().Add<Image>(Color::Black()); }

    /// A child whose rectangle is given from its parent's lower left corner.
    static SceneObject& Box(const Rect& rect, SceneObject& parent = Stage())
    {
        return parent.AddChild("box").AnchorBottomLeft(rect.Min()).SetSize(rect.Size());
    }

    /// Red and green above blue and white.
    static Bitmap Quarters(int side = 64)
    {
        Bitmap bitmap{side, side};
        for (int i = 0; i < side * side; ++i) {
            // Integer division picks the quarter, doubling before dividing. With side 64, pixel
            // 2570 is row 40, column 10: 80 / 64 * 2 + 20 / 64 gives 2, Blue.
            const auto rgb = std::array{Red, Green, Blue, White}[i / side * 2 / side * 2 + i % side * 2 / side];
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
        }
        return bitmap;
    }

    static std::uint32_t RgbAt(const Bitmap& bitmap, Vec2i fromTopLeft)
    {
        // at() throws past the end of the pixels but does not compare x with the width, so callers
        // keep x inside the row.
        const auto* pixel =
            &bitmap.pixels.at((std::size_t{4} * bitmap.width * fromTopLeft.y) + std::size_t{4} * fromTopLeft.x);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    static bool Alike(std::uint32_t a, std::uint32_t b)
    {
        // A difference of 3 in a channel still passes, as blending rounds: 61 matches 0x40, 60
        // does not.
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(int(a >> shift & 255) - int(b >> shift & 255)) <= 3;
        });
    }

    Bitmap Shot()
    {
        Step();
        return Renderer::ReadScreen();
    }

    void ExpectPixels(std::initializer_list<Probe> probes)
    {
        const Bitmap shot = Shot();
        for (const auto& [position, rgb] : probes) {
            const auto seen = RgbAt(shot, Screen::ToWindow(position));
            EXPECT_TRUE(Alike(seen, rgb))
                << "at " << position.x << ", " << position.y << ": " << std::hex << seen << " in place of " << rgb;
        }
    }

private:
    // Static because it runs before the base class is constructed.
    static DeviceOptions HalfSize()
    {
        auto options = DeviceOptions::ForTests();
        options.size = {540, 960};
        return options;
    }
};

} // namespace velmora
