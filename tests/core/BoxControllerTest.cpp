/*
 * Tests the stack of open boxes that BoxController keeps, and the BaseBox calls that change it.
 * MakeBox() builds boxes as the game does, through Instantiate, and a popup box goes onto the
 * stack by itself as it appears. Close() takes it off and the canvas orders of the rest are dealt
 * out again from the bottom. The later tests cover the actions run on closing, boxes built by a
 * routine, and saved boxes that are opened later.
 */
#include "core/boxes/BoxController.h"

#include "core/boxes/BaseBox.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

#include <vector>

namespace velmora {
namespace {

class TestBox : public BaseBox {};

/// A popup box with its own canvas, or a plain box that shares the scene's.
Ref<TestBox> MakeBox(const std::string& name, bool popup = true)
{
    return Instantiate([&](SceneObject& parent) {
        // A popup needs a canvas to have an order of its own; a plain box is just an area under
        // the given parent.
        auto& root = popup ? ui::ScreenCanvas(parent, name, SortingLayer::Popup) : ui::Area(parent, name);
        auto box = root.Add<TestBox>();
        box->isPopup = popup;
        box->contentPanel = &root;
        return box;
    });
}

class BoxStack : public EngineTest {
protected:
    BoxStack() { BoxController::Init(); }

    // Reads popupCanvas unchecked, so it is meant for popup boxes and not for plain ones.
    static std::vector<int> Orders(const std::vector<Ref<TestBox>>& boxes)
    {
        std::vector<int> orders;
        for (const auto& box : boxes) {
            orders.push_back(box->popupCanvas->Order());
        }
        return orders;
    }

    static std::vector<BaseBox*> Stacked()
    {
        std::vector<BaseBox*> stacked;
        for (const auto& box : BoxController::Instance->Stack()) {
            stacked.push_back(box.Get());
        }
        return stacked;
    }
};

TEST_F(BoxStack, PopupsAreOrderedFromTheBottomAndAPlainBoxTakesNoPlace)
{
    const auto first = MakeBox("First");
    const auto plain = MakeBox("Plain", false);
    const auto second = MakeBox("Second");
    const auto third = MakeBox("Third");
    // The lowest popup gets 20 and each further one 40 more. The plain box made in between leaves
    // no gap.
    EXPECT_EQ(Orders({first, second, third}), (std::vector{20, 60, 100}));
    // The plain box has the last place among the stage's children although two popups were built
    // after it.
    EXPECT_EQ(plain->Object().SiblingIndex(), Stage().ChildCount() - 1);

    third->Close();
    EXPECT_EQ(Orders({first, second}), (std::vector{20, 60}));
    EXPECT_FALSE(third->Object().IsActive());
}

TEST_F(BoxStack, ClosingABoxBelowTheTopTakesThatBoxOff)
{
    const auto lower = MakeBox("Lower");
    const auto middle = MakeBox("Middle");
    const auto upper = MakeBox("Upper");

    middle->Close();
    EXPECT_EQ(Stacked(), (std::vector<BaseBox*>{lower.Get(), upper.Get()}));
    // The upper box drops from 100 to 60 as it takes over the second place.
    EXPECT_EQ(Orders({lower, upper}), (std::vector{20, 60}));

    upper->Close();
    lower->Close();
    EXPECT_TRUE(BoxController::Instance->IsEmptyStackBox());
    // Closing a box that is already off the stack must do no harm.
    lower->Close();
    EXPECT_TRUE(BoxController::Instance->IsEmptyStackBox());
}

TEST_F(BoxStack, ShowingAnOpenBoxAddsNothingAndReopeningPopsItInAgain)
{
    const auto box = MakeBox("Box");
    // The panel is what the opening animation scales, so the box needs one before it is shown
    // again.
    box->mainPanel = &box->Object().AddChild("Panel");
    box->Show();
    EXPECT_EQ(BoxController::Instance->Stack().size(), 1U);

    box->Close();
    box->Show();
    EXPECT_EQ(BoxController::Instance->Stack().size(), 1U);
    // Reopening puts the panel at scale 0 at once and lets it grow to 1 over AppearTime; the extra
    // 0.1 s is a margin.
    EXPECT_EQ(box->mainPanel->Scale().x, 0);
    RunSeconds(BaseBox::AppearTime + 0.1);
    EXPECT_FLOAT_EQ(box->mainPanel->Scale().x, 1);
}

TEST_F(BoxStack, AnUnstackedBoxIsNeverPushed)
{
    const auto box = Instantiate([](SceneObject& parent) {
        auto created = ui::ScreenCanvas(parent, "Loose", SortingLayer::Popup).Add<TestBox>();
        // Set inside the builder, so it holds before the new box could be pushed.
        created->isNotStack = true;
        return created;
    });
    const auto stacked = MakeBox("Stacked");
    // Closing the loose box must not take off the stacked one in its place.
    box->Close();
    EXPECT_EQ(Stacked(), (std::vector<BaseBox*>{stacked.Get()}));
}

TEST_F(BoxStack, CloseActionsRunOnceAndOnlyAClosingCloseEmptiesTheStackAction)
{
    int closed = 0;
    int emptied = 0;
    const auto box = MakeBox("Box");
    BoxController::Instance->actionStackEmty = {box, [&emptied] { ++emptied; }};
    box->OnCloseBox = {box, [&closed] { ++closed; }};

    // Deactivating the box is enough to run its close action, which is then used up: the full
    // Close() below leaves the count at 1.
    box->Object().SetActive(false);
    EXPECT_EQ(closed, 1);
    box->Show();
    box->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(emptied, 1);
}

TEST_F(BoxStack, ABoxLoadedLaterIsBuiltOnceAndAlwaysHandedOver)
{
    Templates::Register("UI/Popups/TestBox", [](SceneObject& parent) {
        return ui::ScreenCanvas(parent, "TestBox", SortingLayer::Popup).Add<TestBox>();
    });
    int built = 0;
    Ref<BaseBox> handed;
    const auto owner = Stage().AddChild("Owner").Add<TestBox>();
    // Runs when a box has to be built, whereas the loaded action hands over the box whether it is
    // new or kept.
    const Action<Ref<BaseBox>> first{owner, [&built](const Ref<BaseBox>&) { ++built; }};
    const Action<Ref<BaseBox>> loaded{owner, [&handed](const Ref<BaseBox>& box) { handed = box; }};
    StartRoutine(owner, BoxController::GetBoxAsync(nullptr, first, loaded, "UI/Popups/TestBox"));
    EXPECT_FALSE(handed);
    RunFrames(2);
    ASSERT_TRUE(handed);
    EXPECT_EQ(built, 1);

    const auto kept = handed;
    // Cleared so that the check below sees the second handing over and not the first. No frame
    // runs before it, as a kept box is passed on at once.
    handed = nullptr;
    StartRoutine(owner, BoxController::GetBoxAsync(kept, first, loaded, "UI/Popups/TestBox"));
    EXPECT_EQ(handed, kept);
    EXPECT_EQ(built, 1);
}

TEST_F(BoxStack, SavedBoxKeepsItsFirstAction)
{
    int first = 0;
    int second = 0;
    auto& controller = *BoxController::Instance;
    EXPECT_FALSE(controller.OpenBoxSave());
    controller.AddBoxSave("box", {&controller, [&first] { ++first; }});
    // The key is taken, so this second action is dropped and opening runs the first.
    controller.AddBoxSave("box", {&controller, [&second] { ++second; }});
    EXPECT_TRUE(controller.OpenBoxSave());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    controller.RemoveBoxSave("box");
    EXPECT_FALSE(controller.OpenBoxSave());
}

} // namespace
} // namespace velmora
