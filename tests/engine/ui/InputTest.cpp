/*
 * Plays fingers and keys on a test device and checks which object hears each step of a gesture.
 * Listeners append their events to one string in order of arrival and buttons raise a shared click
 * count, so a test can compare the whole course of a gesture at once. Both records keep growing
 * through a test unless it clears them.
 */
#include "engine/ui/Input.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

// Centre of the 1080 by 1920 screen, where a child of the stage lies when it is given no position.
constexpr Vec2 Middle{540, 960};

class PointerInput : public EngineTest {
protected:
    /// An area in the middle of the screen that notes its events in `heard`.
    Ref<EventTrigger> Listener(const std::string& name)
    {
        const auto trigger = ui::CatchPointers(Stage().AddChild(name).SetSize({400, 400})).Add<EventTrigger>();
        const auto note = [&](Event<PointerEvent&>& event, const char* what) {
            // The handler outlives this call, so it holds its own copy of the text.
            event.Add(trigger, [this, entry = name + ":" + what + " "](PointerEvent&) { heard += entry; });
        };
        note(trigger->onPointerDown, "down");
        note(trigger->onPointerUp, "up");
        note(trigger->onPointerClick, "click");
        note(trigger->onBeginDrag, "begin");
        note(trigger->onDrag, "drag");
        note(trigger->onEndDrag, "end");
        return trigger;
    }

    Ref<Button> CountingButton(SceneObject& parent)
    {
        const auto button = ui::PlainButton(parent, "button", {60, 60});
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    std::string heard;
    int clicks = 0;
};

// Nine units of movement still make a click, twelve make a drag. The listener hears no down,
// because the button took the press; it joins in when the gesture turns into a drag.
TEST_F(PointerInput, ADragTakesThePressFromTheButtonUnderIt)
{
    const auto button = CountingButton(Listener("a")->Object());
    Drag(Middle, Middle + Vec2{9, 0}, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, "");

    Down(Middle);
    Move(Middle + Vec2{12, 0});
    EXPECT_FALSE(button->IsPressed());
    Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, "a:begin a:drag a:end ");
}

TEST_F(PointerInput, AHandlerCanHandTheRestOfTheGestureOn)
{
    const auto piece = Listener("piece");
    // The tray was added last and lies in front, so it gets the press. Its noting handler was
    // added before this one, hence tray:drag is still heard; the next move and the release go to
    // the piece, although the finger has by then left its area.
    Listener("tray")->onDrag.Add(
        piece, [piece](PointerEvent& event) { event.pressTarget = event.dragTarget = piece->Object(); });
    Down(Middle);
    Move(Middle + Vec2{0, 50});
    Move(Middle + Vec2{0, 500});
    Up();
    EXPECT_EQ(heard, "tray:down tray:begin tray:drag piece:drag piece:up piece:end ");
}

TEST_F(PointerInput, LosingFocusOrTheTargetLeavesNothingHeld)
{
    const auto trigger = Listener("a");
    Down(Middle);
    // Losing focus ends the press with an up but no click, and the real release afterwards adds
    // nothing.
    device->Controls().SetFocus(false);
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    Up();
    EXPECT_EQ(std::exchange(heard, ""), "a:down a:up ");

    // The target is gone after its begin event, so no drag, up or end may follow, and the pointer
    // must not stay held.
    trigger->onBeginDrag.Add(trigger, [trigger](PointerEvent&) { trigger->Object().DestroyNow(); });
    Drag(Middle, Middle + Vec2{200, 0});
    EXPECT_EQ(heard, "a:down a:begin ");
    EXPECT_EQ(Input::HeldPointerCount(), 0);
}

TEST_F(PointerInput, TheFirstFingerStaysThePrimaryPointer)
{
    Down({100, 100}, 1);
    Down({900, 900}, 2);
    // Pressed, released and position all speak for the first finger while it is down.
    EXPECT_FALSE(Input::PointerPressed());
    Up(2);
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_NEAR(Input::PointerPosition().x, 100, 0.01);
    Up(1);
    EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(PointerInput, AButtonClicksOnlyWhenInteractableAndReleasedOverItsTouchTarget)
{
    auto& parent = ui::Area(Stage(), "parent");
    const auto button = CountingButton(parent);
    // The face ends 30 units from the centre, so this tap lands beside it but within the larger
    // touch target.
    Tap(Middle + Vec2{60, 0});
    EXPECT_EQ(clicks, 1);

    Drag(Middle, Middle + Vec2{300, 0});
    button->SetInteractable(false);
    Tap(Middle);
    // Made interactable again so that the last tap tests the group alone.
    button->SetInteractable(true);
    parent.Add<CanvasGroup>()->interactable = false;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInput, APressShrinksOnlyTheFaceAndHidingRestoresIt)
{
    const auto button = CountingButton(Stage());
    Down(Middle);
    RunSeconds(0.2);
    EXPECT_LT(button->face->Scale().x, 1);
    EXPECT_EQ(button->Object().Scale().x, 1);
    // Checked without a step in between: hiding has to restore the scale at once.
    button->Object().SetActive(false);
    EXPECT_EQ(button->face->Scale().x, 1);
}

TEST_F(PointerInput, AToggleGroupKeepsExactlyOneOn)
{
    auto& row = ui::Row(Stage(), "row", 100);
    const auto group = row.Add<ToggleGroup>();
    const auto first = ui::Checkbox(row, "first", true);
    const auto second = ui::Switch(row, "second");
    group->Add(*first);
    group->Add(*second);
    Step();
    Tap(*second);
    // A second tap on the toggle that is already on must not switch it off.
    Tap(*second);
    EXPECT_EQ(group->Selected(), second);
    EXPECT_FALSE(first->checkmark->IsActive());
}

TEST_F(PointerInput, AFieldEditsWholeCharactersWithinItsLimitAndKind)
{
    const auto field = ui::InputField(Stage(), "field");
    field->characterLimit = 4;
    Tap(*field);
    // The line break is dropped and the limit counts characters: the four that remain take six
    // bytes. Backspace likewise removes both bytes of the ñ.
    Type("aé\nñbc");
    EXPECT_EQ(field->GetText(), "aéñb");
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "aéb");

    field->SetText("");
    field->content = TextField::Content::Integer;
    // The letter and the second minus are refused. The tap outside then ends editing; "-123" would
    // still fit the limit of four, so it is the lost focus that keeps the 3 out.
    Type("-1x-2");
    Tap({10, 10});
    Type("3");
    EXPECT_EQ(field->GetText(), "-12");
}

} // namespace
} // namespace velmora
