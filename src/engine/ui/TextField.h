#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Control.h"
#include "platform/InputEvent.h"

#include <string>
#include <string_view>

namespace velmora {

class Text;

/// One line that the player types into. A click gives it the keyboard; enter, escape or a press elsewhere takes that
/// away.
class TextField : public Control {
public:
    enum class Content { Any, Integer };

    /// Shows the value. It is moved within its parent, which should be a mask, to keep the caret in view.
    Ref<Text> textComponent;
    /// Shown while the value is empty; may be null.
    Ref<Text> placeholder;
    /// A child of the text.
    Ref<SceneObject> caret;
    Content content = Content::Any;
    /// The most characters that can be typed.
    int characterLimit = 256;
    /// Leaves out typed characters that no typeface can draw, such as emoji, rather than showing boxes for them.
    bool drawableOnly = false;

    Event<const std::string&> onValueChanged;
    /// On enter.
    Event<const std::string&> onSubmit;
    /// Whenever it loses the keyboard.
    Event<const std::string&> onEndEdit;
    /// When `drawableOnly` has left out something typed.
    Event<> onUndrawable;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);

    bool IsFocused() const;
    void Focus();
    void Blur();

    /// What `Input` hands to the focused field.
    void Type(std::string_view typed);
    void PressKey(Key key);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() override { Focus(); }

private:
    bool Accepts(std::string_view character) const;
    bool Draws(std::string_view character) const;
    void Erase(std::size_t from, std::size_t to);
    void Show();
    Routine Blink();

    std::string value;
    /// In bytes, and always between two characters.
    std::size_t caretIndex = 0;
    RoutineHandle blinking;
};

} // namespace velmora
