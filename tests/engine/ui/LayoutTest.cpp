/*
 * Builds small trees of layout groups, lets a frame or a forced rebuild arrange them, and compares
 * sizes and positions with sums worked out by hand. Children without a size of their own count as
 * 100 by 100, and positions refer to their centres.
 */
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using Layouts = EngineTest;

TEST_F(Layouts, NestedGroupsFollowAChangedTextWithinTheFrame)
{
    auto& column = ui::Column(Stage(), "column", 10);
    auto& row = ui::Row(column, "row", 20);
    const auto label = ui::Label(row, "label", theme::Body, "a");
    auto& box = row.AddChild("box");
    column.AddChild("hidden").SetActive(false);
    column.AddChild("below");
    Step();

    label->SetText("a much longer text");
    Step();
    // The 120 are the spacing of 20 and the box of 100. The height is two children of 100 and one
    // gap of 10, so the hidden child takes neither room nor spacing.
    EXPECT_NEAR(column.Size().x, label->PreferredSize().x + 120, 0.01);
    EXPECT_NEAR(column.Size().y, 210, 0.01);
    EXPECT_NEAR(box.ScreenRect().Max().x, column.ScreenRect().Max().x, 0.01);
}

TEST_F(Layouts, FlexibleChildrenShareWhatIsLeftUntilTheGroupIsDisabled)
{
    auto& row = Stage().AddChild("row").SetSize({1000, 100});
    const auto group = row.Add<HorizontalLayoutGroup>();
    group->padding = {.left = 60, .right = 40};
    row.AddChild("fixed");
    row.AddChild("one").Add<LayoutElement>()->flexible = 1;
    row.AddChild("three").Add<LayoutElement>()->flexible = 3;
    Layout::RebuildNow(row);
    // Padding and the fixed child leave 800 of 1000, shared 1 to 3 as 200 and 600. The last child
    // starts at 60 + 100 + 200 = 360, which puts its centre at 660.
    EXPECT_NEAR(Find("three").Size().x, 600, 0.01);
    EXPECT_NEAR(Find("three").AnchoredPosition().x, 660, 0.01);

    group->SetEnabled(false);
    Find("fixed").Destroy();
    RunFrames(2);
    // A disabled group leaves its children as they were; once enabled it shares out the full 900,
    // of which three quarters are 675.
    EXPECT_NEAR(Find("three").Size().x, 600, 0.01);
    group->SetEnabled(true);
    Step();
    EXPECT_NEAR(Find("three").Size().x, 675, 0.01);
}

TEST_F(Layouts, GridsWrapAndAspectFittersFollowTheirParent)
{
    auto& grid = ui::Grid(Stage(), "grid", {100, 50}, 2, 10);
    for (const char* name : {"a", "b", "c"}) {
        grid.AddChild(name);
    }
    auto& picture = Find("c").AddChild("picture");
    picture.Add<AspectRatioFitter>(AspectRatioFitter::Mode::FitInParent, 0.5f);
    Step();
    // Three cells in two columns make two rows. The third cell's centre is 50 + 10 + 25 = 85 below
    // the top, and a picture half as wide as high fits its 50 height at a width of 25.
    EXPECT_EQ(grid.Size(), (Vec2{210, 110}));
    EXPECT_EQ(Find("c").AnchoredPosition(), (Vec2{50, -85}));
    EXPECT_EQ(picture.Size(), (Vec2{25, 50}));
}

} // namespace
} // namespace velmora
