#pragma once

#include "core/boxes/BaseBox.h"

#include <string_view>

namespace velmora {

class Button;
class TextField;

/// Asks the player for a name for the leaderboard, of 3 to 20 characters.
class PopupRename : public BaseBox {
public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 20;

    static inline Ref<PopupRename> instance;

    Ref<TextField> txtName;
    Ref<Button> confirmBtn;
    Ref<Button> closeBtn;
    /// Runs after a rename has succeeded.
    Action<> onRenameSuccess;

    /// Opens the popup, made on first use.
    static Ref<PopupRename> Setup(Action<> onSuccess);
    void Rename();
    /// Tells the player that what the name's typeface cannot draw, such as an emoji, was left out.
    void SayUndrawable();

    /// Counted as UTF-16 units, as the limits always were.
    static int Length(std::string_view text);

private:
    void Say(const std::string& message, Color color) const;
};

} // namespace velmora
