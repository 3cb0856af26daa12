/*
 * Drives scroll views, snapping pages and recycled lists with simulated drags, then lets time run
 * and checks where the content comes to rest. Offsets grow as the finger moves up. The small
 * sources at the top give the lists plain cells, so that the tests can watch which indices are
 * held and how many objects exist.
 */
#include "engine/ui/RecyclingGrid.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr Vec2 Middle{540, 960};

class Scrolling : public EngineTest {
protected:
    // The content is far taller than the screen, so that no upward drag or fling here reaches its
    // end.
    Ref<ScrollView> TallView()
    {
        const auto view = ui::Scroller(Stage(), "view", Axis::Vertical);
        view->content->SetSizeDelta({0, 20'000});
        return view;
    }
};

class ManyRows : public Component, public RecyclingListSource {
public:
    int count = 100'000;

    int GetNumberOfCells(RecyclingList&) override { return count; }
    // Sizes alternate, so a position can't be turned into an index by one division; each pair of
    // rows takes 400.
    float GetCellViewSize(RecyclingList&, int index) override { return index % 2 == 0 ? 100 : 300; }
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int) override
    {
        // The function passed in makes a cell; asking through the list lets it hand out a used one
        // instead.
        return list.GetCell<RecyclingCell>(
            [](SceneObject& parent) { return parent.AddChild("cell").Add<RecyclingCell>(); });
    }
};

class Squares : public RecyclingGrid {
public:
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int) override
    {
        return list.GetCell<RecyclingCell>(
            [](SceneObject& parent) { return parent.AddChild("row").Add<RecyclingCell>(); });
    }

protected:
    std::size_t EntryCount() const override { return 40; }
};

TEST_F(Scrolling, AGridPutsThreeToARowOnlyOnAScreenWiderThanTheReference)
{
    const auto list = ui::Recycler(Stage(), "grid");
    const auto grid = list->Object().Add<Squares>();
    grid->scroller = list;
    struct Case {
        PixelSize window;
        int perRow;
    };
    // By its shape and not by its pixels: a small tablet window gets three, a tall phone of many pixels two.
    for (const Case& test : {Case{{720, 960}, 3}, Case{{1100, 2000}, 2}, Case{{540, 960}, 2}, Case{{1080, 1920}, 2},
                             Case{{1081, 1920}, 3}, Case{{2160, 3840}, 2}}) {
        // The step lets the new window size reach the list before the grid measures itself. The
        // limit is the shape of 1080 by 1920: one pixel more in width already gives three to a
        // row.
        device->Controls().Resize(test.window);
        Step();
        grid->InitSize();
        const float width = list->Object().Size().x;
        EXPECT_EQ(grid->NumberOfCellsPerRow, test.perRow) << test.window.width << "x" << test.window.height;
        // The side of a square is cut to a whole number, and the row's width is rebuilt from it,
        // so a row can be slightly narrower than the list.
        EXPECT_EQ(grid->cellSize.y, std::trunc(width / float(test.perRow)));
        EXPECT_EQ(grid->cellSize.x, grid->cellSize.y * float(test.perRow));
    }
}

TEST_F(Scrolling, AFlickCoastsToRestAndARestedFingerFlingsNothing)
{
    const auto view = TallView();
    Down(Middle);
    Slide(Middle + Vec2{0, 300});
    // Resting before the release uses up the speed of the slide, so the offset stays where the
    // finger left it.
    RunSeconds(0.2);
    Up();
    RunSeconds(1);
    EXPECT_NEAR(view->Offset().y, 280, 1);

    Drag(Middle, Middle + Vec2{0, 300});
    RunSeconds(4);
    // The two drags account for at most 580, so the remainder comes from coasting. The engine must
    // then be idle again, not still animating a motion too small to see.
    EXPECT_GT(view->Offset().y, 900);
    EXPECT_FALSE(engine->IsBusy());
}

TEST_F(Scrolling, ContentGivesBeyondItsEndAndSpringsBack)
{
    const auto view = TallView();
    Down(Middle);
    Slide(Middle - Vec2{0, 600});
    // The content follows the finger past its start, but by less than the 600 the finger moves.
    EXPECT_LT(view->Offset().y, -100);
    EXPECT_GT(view->Offset().y, -400);
    Up();
    RunSeconds(1.5);
    EXPECT_NEAR(view->Offset().y, 0, 0.02);
}

TEST_F(Scrolling, DisablingTheViewEndsItsDragForGood)
{
    const auto view = TallView();
    Down(Middle);
    Slide(Middle + Vec2{0, 300});
    const float offset = view->Offset().y;
    view->SetEnabled(false);
    view->SetEnabled(true);
    // The finger is still down here; being enabled again must not let the view pick up the old
    // drag.
    Slide(Middle + Vec2{0, 700});
    Up();
    EXPECT_EQ(view->Offset().y, offset);
}

TEST_F(Scrolling, PagesSnapAndLeaveVerticalDragsAndTheWheelToTheOuterView)
{
    const auto outer = TallView();
    const auto pages = ui::Pages(*outer->content, "pages");
    for (const char* name : {"a", "b", "c"}) {
        pages->content->AddChild(name);
    }
    std::vector<int> changes;
    pages->onPageChanged.Add(pages, [&](int page) { changes.push_back(page); });
    Step();

    // A short, slow drag falls back to the first page, while a quick one turns to the next. Pages
    // count from 0, so 3 lies past the last and is ignored, even while the snap is running.
    Drag(Middle, Middle - Vec2{100, 0}, 1);
    RunSeconds(0.5);
    Drag(Middle, Middle - Vec2{150, 0}, 0.1);
    pages->ChangePage(3);
    RunSeconds(0.5);
    EXPECT_NEAR(Find("b").ScreenRect().x, 0, 0.1);

    Wheel(Middle, -1);
    RunSeconds(0.5);
    EXPECT_NEAR(outer->Offset().y, 180, 1);
    // Mostly vertical, so the whole drag belongs to the outer view: 180 from the wheel plus about
    // 400.
    Drag(Middle, Middle + Vec2{-50, 400});
    EXPECT_GT(outer->Offset().y, 500);
    EXPECT_EQ(changes, std::vector{1});
}

TEST_F(Scrolling, ALongListHoldsOnlyTheCellsInSight)
{
    const auto list = ui::Recycler(Stage(), "list");
    const auto rows = list->Object().Add<ManyRows>();
    list->SetSource(rows.Get());
    Step();
    list->JumpToDataIndex(501);
    Step();
    const auto& cells = list->ActiveCells();
    // Row 501 is 300 high, so five tall and four short rows come first and a tenth fills the last
    // 20.
    ASSERT_EQ(cells.size(), 10U); // Nine cells make 1900 of the 1920 pixels.
    EXPECT_EQ(cells.front()->DataIndex(), 501);
    EXPECT_NEAR(cells.front()->Object().ScreenRect().y, 1920 - 300, 0.5);

    Drag(Middle, Middle - Vec2{0, 800}, 0.1);
    // The drag alone passes about four rows, 400 to a pair; the fling has to do the rest without
    // leaving gaps between the indices.
    RunSeconds(3);
    EXPECT_LT(cells.front()->DataIndex(), 490);
    EXPECT_EQ(cells.back()->DataIndex() - cells.front()->DataIndex() + 1, static_cast<int>(cells.size()));
    EXPECT_LE(list->Scroll().content->ChildCount(), 12);

    rows->count = 2;
    list->ReloadData();
    Step();
    EXPECT_EQ(cells.size(), 2U);
}

} // namespace
} // namespace velmora
