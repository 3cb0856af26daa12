#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <functional>

namespace velmora {
namespace {

/// A small moving square at the back, and a sheet over the whole screen in front of it.
class CoverTest : public EngineTest {
protected:
    CoverTest()
    {
        behind = back.AddChild("square").SetSize({100, 100}).Add<Image>(Color::White());
        sheet = Stage().AddChild("sheet").Stretch().Add<Image>(Color::Black());
        Step();
    }

    /// Whether the frame in which `change` is made changes the picture.
    bool Shows(const std::function<void()>& change)
    {
        const long before = engine->ChangedFrames();
        change();
        Step();
        return engine->ChangedFrames() > before;
    }

    void Nudge() { behind->Object().SetAnchoredPosition(behind->Object().AnchoredPosition() + Vec2{10, 0}); }

    SceneObject& back = Stage().AddChild("back").Stretch();
    Ref<Image> behind;
    Ref<Image> sheet;
};

TEST_F(CoverTest, WhatAnOpaqueSheetHidesAsksForNoFrame)
{
    EXPECT_FALSE(Shows([] {}));
    EXPECT_FALSE(Shows([&] { Nudge(); }));
    EXPECT_FALSE(Shows([&] { behind->SetColor(Color::Hex(0xff0000)); }));

    // The sheet itself, and what lies in front of it, do show.
    EXPECT_TRUE(Shows([&] { sheet->SetColor(Color::Black().WithAlpha(0.5f)); }));
    EXPECT_TRUE(Shows([&] { Nudge(); }));
    EXPECT_TRUE(Shows([&] { sheet->SetColor(Color::Black()); }));
    EXPECT_TRUE(Shows([&] { back.MoveToFront(); }));
    EXPECT_TRUE(Shows([&] { Nudge(); }));

    // A sheet that no longer reaches across the screen hides nothing.
    back.MoveToBack();
    Step();
    EXPECT_TRUE(Shows([&] { sheet->Object().SetAnchoredPosition({0, 200}); }));
    EXPECT_TRUE(Shows([&] { Nudge(); }));
}

TEST_F(CoverTest, WhatAGroupHasFadedOutAsksForNoFrame)
{
    sheet->Object().SetActive(false);
    const auto group = back.Add<CanvasGroup>();
    Step();
    EXPECT_TRUE(Shows([&] { group->SetAlpha(0); }));
    EXPECT_FALSE(Shows([&] { Nudge(); }));
    EXPECT_FALSE(Shows([&] { behind->SetColor(Color::Hex(0xff0000)); }));
    EXPECT_TRUE(Shows([&] { group->SetAlpha(0.5f); }));
    EXPECT_TRUE(Shows([&] { Nudge(); }));
}

} // namespace
} // namespace velmora
