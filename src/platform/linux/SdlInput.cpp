/*
 * Translates SDL events into the game's own input events, or into nothing when the game has no use
 * for them. Mouse, wheel and touch positions all come out in pixels of the drawable area, though
 * SDL reports them in different units. Only touch needs memory between events: the fingers now
 * down and the number last given to one, which FromFinger keeps up to date, so every finger event
 * has to pass through the same SdlInput in order.
 */
#include "platform/linux/SdlInput.h"

#include <algorithm>

namespace velmora {
namespace {

using Type = InputEvent::Type;

// Several SDL keys may map to one game key, as both Enter keys do. A key that is not listed gives
// no event, though the text it types still arrives as a Text event.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

PixelSize PixelsOf(SDL_Window& window)
{
    PixelSize size;
    SDL_GL_GetDrawableSize(&window, &size.width, &size.height);
    return size;
}

/// On a dense display the mouse is reported in points, which are larger than pixels.
InputEvent AtMouse(Type type, int x, int y, SDL_Window& window)
{
    int pointsWide = 0;
    SDL_GetWindowSize(&window, &pointsWide, nullptr);
    // A window 800 points wide with 1600 pixels has a density of 2, so a mouse at 100 points is at
    // pixel 200. The width's ratio serves both axes, and a width of 0 is taken as 1 to avoid
    // dividing by zero.
    const float density = static_cast<float>(PixelsOf(window).width) / static_cast<float>(std::max(1, pointsWide));
    return {.type = type, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density};
}

InputEvent FromWheel(const SDL_MouseWheelEvent& wheel, SDL_Window& window)
{
    auto event = AtMouse(Type::Wheel, wheel.mouseX, wheel.mouseY, window);
    // The precise amounts keep the fractions of a step that smooth wheels and touchpads report.
    event.wheelX = wheel.preciseX;
    event.wheelY = wheel.preciseY;
    return event;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key)
{
    const auto* known = std::ranges::find(Keys, key.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // Holding Escape or Enter counts as one press, while the other keys repeat, as moving or
    // deleting through text needs. The end check must come first, since the rest reads the entry
    // found.
    if (known == std::end(Keys) || (key.repeat && (known->second == Key::Escape || known->second == Key::Enter))) {
        return std::nullopt;
    }
    return InputEvent{.type = key.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = known->second};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return InputEvent{.type = Type::Focus, .on = window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return InputEvent{.type = Type::Minimised, .on = true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return InputEvent{.type = Type::Minimised, .on = false};
    // SDL sends this for every change of size, whether made by the user or by the program. The
    // event carries no size, so the receiver has to ask for it.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return InputEvent{.type = Type::Resized};
    case SDL_WINDOWEVENT_EXPOSED:
        return InputEvent{.type = Type::Exposed};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, SDL_Window& window)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return AtMouse(Type::PointerMove, event.motion.x, event.motion.y, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return AtMouse(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                       event.button.y, window);
    case SDL_MOUSEWHEEL:
        return FromWheel(event.wheel, window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FromFinger(event.tfinger, PixelsOf(window));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
        return FromWindow(event.window);
    case SDL_QUIT:
        return InputEvent{.type = Type::Quit};
    default:
        return std::nullopt;
    }
}

// Gives each touching finger a small number that stays its own until it lifts. Counting starts
// again at 1 only when no finger is down: if fingers 1 and 2 are down and 1 lifts, the next is 3,
// so it cannot be mistaken for 2.
std::optional<InputEvent> SdlInput::FromFinger(const SDL_TouchFingerEvent& finger, PixelSize size)
{
    // A touchpad's fingers move the mouse, and are not places on the screen.
    if (finger.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        lastFinger = fingers.empty() ? 1 : lastFinger + 1;
        fingers[finger.fingerId] = lastFinger;
    }
    const auto found = fingers.find(finger.fingerId);
    // Moves and lifts of a finger that was never taken in, such as one on a touchpad, end here.
    if (found == fingers.end()) {
        return std::nullopt;
    }
    InputEvent event{.type = finger.type == SDL_FINGERDOWN ? Type::PointerDown : Type::PointerMove,
                     .pointer = found->second,
                     .x = finger.x * static_cast<float>(size.width),
                     .y = finger.y * static_cast<float>(size.height)};
    if (finger.type == SDL_FINGERUP) {
        event.type = Type::PointerUp;
        // Removed only after its number has gone into the event, so that the lift names the same
        // pointer as the press.
        fingers.erase(found);
    }
    return event;
}

} // namespace velmora
