#pragma once

#include <string>

namespace velmora {

/// `Escape` is also the device's back key.
enum class Key { None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove, ///< The mouse also moves while no button is held.
        PointerUp,
        Wheel,
        KeyDown, ///< Repeats while an editing key is held.
        KeyUp,
        Text,
        Focus,     ///< `on`: the window has gained the focus.
        Minimised, ///< `on`: the game has gone to the background.
        Resized,
        Exposed, ///< The picture was lost, and must be drawn again.
        Quit,    ///< The window was closed, or SIGINT or SIGTERM came.
    };

    /// The mouse's left button. Fingers count from 1.
    static constexpr int MousePointer = 0;

    Type type = Type::Exposed;
    int pointer = MousePointer;
    /// Where the pointer is, for the wheel too: pixels from the top left.
    float x = 0;
    float y = 0;
    /// Notches; positive is to the right, and away from the player.
    float wheelX = 0;
    float wheelY = 0;
    Key key = Key::None;
    std::string text; ///< UTF-8.
    bool on = false;
};

} // namespace velmora
