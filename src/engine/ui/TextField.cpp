/*
 * Edits one line of UTF-8 text, held as bytes with a byte offset for the caret. Typing and keys
 * change the value or the caret and then go through Show, which hands the value to the text
 * component, places the caret and scrolls the line. Events are raised after Show, so listeners
 * find the display up to date. Which field has the keyboard is known to Input alone, so Focus
 * makes the former holder blur before it takes over.
 */
#include "engine/ui/TextField.h"

#include "engine/text/Font.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float BlinkTime = 0.5f;

// UTF-8 continuation bytes have the top bits 10. In "é", the bytes C3 A9, the second counts as a
// continuation and the first does not.
bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Moves at least one byte, then past continuation bytes. At the end of the text it returns the
// size again, so Delete there gets an empty range.
std::size_t NextCharacter(std::string_view text, std::size_t index)
{
    do {
        ++index;
    } while (index < text.size() && ContinuesCharacter(text[index]));
    return std::min(index, text.size());
}

// The index steps back inside the condition, so the loop ends on a character's first byte, or at
// 0.
std::size_t PreviousCharacter(std::string_view text, std::size_t index)
{
    while (index > 0 && ContinuesCharacter(text[--index])) {
    }
    return index;
}

} // namespace

void TextField::SetText(std::string text)
{
    const bool changed = text != value;
    value = std::move(text);
    // The old offset could lie past the end of the new text or inside one of its characters.
    caretIndex = value.size();
    Show();
    if (changed) {
        onValueChanged(value);
    }
}

bool TextField::IsFocused() const
{
    return Input::FocusedField() == this;
}

void TextField::Focus()
{
    if (IsFocused() || !IsRunning()) {
        return;
    }
    if (const auto other = Input::FocusedField()) {
        // The other field raises its `onEndEdit` here, before this one holds the keyboard.
        other->Blur();
    }
    Input::SetFocusedField(this);
    caretIndex = value.size();
    Show();
}

void TextField::Blur()
{
    if (IsFocused()) {
        // Cleared before Show, which asks IsFocused whether to hide the caret and move the line
        // back.
        Input::SetFocusedField(nullptr);
        Show();
        onEndEdit(value);
    }
}

void TextField::Type(std::string_view typed)
{
    const std::size_t sizeBefore = value.size();
    bool undrawable = false;
    // Each character is judged against the value as it stands after the ones before it. Typing
    // "1-2" into an empty Integer field gives "12", since the caret has left 0 when the minus
    // comes.
    for (std::size_t i = 0; i < typed.size(); i = NextCharacter(typed, i)) {
        const auto character = typed.substr(i, NextCharacter(typed, i) - i);
        if (!Accepts(character)) {
            continue;
        }
        if (!Draws(character)) {
            undrawable = true;
            continue;
        }
        value.insert(caretIndex, character);
        caretIndex += character.size();
    }
    // Characters are only inserted here, so a change in size is enough to tell a change, and
    // listeners hear of it once for the whole input.
    if (value.size() != sizeBefore) {
        Show();
        onValueChanged(value);
    }
    if (undrawable) {
        onUndrawable();
    }
}

void TextField::PressKey(Key key)
{
    switch (key) {
    case Key::Backspace:
        return Erase(PreviousCharacter(value, caretIndex), caretIndex);
    case Key::Delete:
        return Erase(caretIndex, NextCharacter(value, caretIndex));
    case Key::Escape:
        return Blur();
    case Key::Enter:
        // Blurring first means that `onEndEdit` comes before `onSubmit`.
        Blur();
        return onSubmit(value);
    case Key::Left:
        caretIndex = PreviousCharacter(value, caretIndex);
        break;
    case Key::Right:
        caretIndex = NextCharacter(value, caretIndex);
        break;
    case Key::Home:
        caretIndex = 0;
        break;
    case Key::End:
        caretIndex = value.size();
        break;
    default:
        return;
    }
    Show();
}

void TextField::OnPointerClick(PointerEvent& event)
{
    // The first click leaves the caret at the end, ready to add or to erase.
    if (IsFocused()) {
        caretIndex = textComponent->CaretAt(textComponent->Object().ToLocal(event.WorldPosition()));
        Show();
    }
    Control::OnPointerClick(event);
}

void TextField::OnEnable()
{
    // Tags that a player types stay visible as plain characters.
    textComponent->SetRichText(false);
    Show();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    Blur();
}

bool TextField::Accepts(std::string_view character) const
{
    const auto first = static_cast<unsigned char>(character.front());
    // Counts characters and not bytes, by leaving out continuation bytes.
    const auto length = std::ranges::count_if(value, [](char byte) { return !ContinuesCharacter(byte); });
    if (length >= characterLimit || first < ' ' || first == 0x7f) {
        return false;
    }
    if (content == Content::Integer) {
        // Nothing may go in front of a minus: with "-5" and the caret at 0, a typed 3 is refused.
        const bool beforeSign = caretIndex == 0 && value.starts_with('-');
        return !beforeSign && ((first >= '0' && first <= '9') || (first == '-' && caretIndex == 0));
    }
    return true;
}

bool TextField::Draws(std::string_view character) const
{
    std::size_t byte = 0;
    return !drawableOnly || Font::CanDraw(TakeCharacter(character, byte));
}

void TextField::Erase(std::size_t from, std::size_t to)
{
    // Backspace at the start and Delete at the end give an empty range, which raises no event.
    if (from < to) {
        value.erase(from, to - from);
        caretIndex = from;
        Show();
        onValueChanged(value);
    }
}

void TextField::Show()
{
    // Set before CaretRect is asked below, so that the caret is measured in the new text.
    textComponent->SetText(value);
    if (placeholder) {
        placeholder->Object().SetActive(value.empty());
    }

    SceneObject& line = textComponent->Object();
    blinking.Stop();
    caret->SetActive(IsFocused());
    if (!IsFocused()) {
        line.SetAnchoredPosition({0, 0});
        return;
    }
    const Vec2 place = textComponent->CaretRect(caretIndex).Center();
    // How far the caret's right side passes the text's right edge. With the edge at 200, a caret 4
    // wide at 230 gives 34, and the line moves 34 to the left. A caret inside the edge leaves the
    // line at 0.
    const float overhang = place.x + caret->Size().x - line.LocalRect().Max().x;
    caret->SetLocalPosition(place);
    line.SetAnchoredPosition({-std::max(overhang, 0.0f), 0});
    // Starting afresh keeps the caret lit for a full BlinkTime after each edit or move. The loop
    // in Blink has no end of its own and runs until Show stops it.
    blinking = StartRoutine(Blink());
}

Routine TextField::Blink()
{
    while (true) {
        co_await WaitRealSeconds(BlinkTime);
        caret->SetActive(!caret->IsActiveSelf());
    }
}

} // namespace velmora
