/*
 * Runs text commands against the application, one line at a time, and answers each with a JSON
 * object. Execute finds the method for the first word; that method reads its arguments from Words,
 * acts through the hands, the device's controls or the stores, and adds to `answer`. Time passes
 * only as frames, which go through Frame whether a command or a gesture asks for them. Errors
 * travel as exceptions up to Execute, which turns them into an answer with "ok" false.
 */
#include "drive/Driver.h"

#include "app/Application.h"
#include "drive/Survey.h"
#include "drive/Words.h"
#include "engine/Screen.h"
#include "engine/animation/Tween.h"
#include "engine/jobs/SavedFiles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <limits>

namespace velmora {
namespace {

// A week, in seconds. It bounds the waits, and through FramesIn the frame counts too.
constexpr double LongestWait = 7 * 24 * 3600;
constexpr double LongestClockStep = 100 * 365.0 * 24 * 3600;
// How many seconds `until` waits when the command does not say.
constexpr double DefaultPatience = 30;
constexpr double DefaultDragTime = 0.3;
/// Long enough for a scroll view to see that the finger has stopped.
constexpr double DragRestTime = 0.15;
// Bounds the coordinates, and the notches of the wheel as well.
constexpr double FarthestPixel = 1e6;
constexpr int MostFingers = 10;

Vec2 ReadPosition(Words& words)
{
    const double x = words.Number("X", -FarthestPixel, FarthestPixel);
    return {x, words.Number("Y", -FarthestPixel, FarthestPixel)};
}

// The finger is the last argument of its command. Left out, it means the mouse pointer.
int ReadFinger(Words& words)
{
    const int finger = words.AtEnd() ? InputEvent::MousePointer : words.Integer("a finger", 0, MostFingers);
    words.ExpectEnd();
    return finger;
}

std::string ReadLastWord(Words& words, std::string_view what)
{
    std::string word = words.Next(what);
    words.ExpectEnd();
    return word;
}

// Numbers keep their kind: 5 is stored as an integer and 5.5 as a float. 3000000000 is refused
// because it does not fit 32 bits, and 1e39 because it is beyond a float.
PreferenceValue ToPreference(const Json& value)
{
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsInteger() && value.AsInt() == value.AsInt64()) {
        return value.AsInt();
    }
    if (value.IsNumber() && !value.IsInteger() && std::abs(value.AsDouble()) <= std::numeric_limits<float>::max()) {
        return value.AsFloat();
    }
    throw CommandError("expected a 32-bit integer, a float or a string, as JSON");
}

// Counts everything below the object but not the object itself: two children, one of which has a
// child, make 3.
int CountBelow(const SceneObject& object)
{
    int count = object.ChildCount();
    for (const auto& child : object.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

// Looks a word up for commands, conditions and keys alike. `what` is the kind that the error
// message names.
template <class Value>
Value Named(const std::map<std::string_view, Value>& table, std::string_view name, std::string_view what)
{
    const auto found = table.find(name);
    if (found == table.end()) {
        throw CommandError(fmt::format("there is no {} \"{}\"", what, name));
    }
    return found->second;
}

} // namespace

// Gestures advance time through Frame too, so they are measured like other frames. The callback
// keeps `this`, so the driver must stay where it was built.
Driver::Driver(Application& app) : app(app), hands([this] { Frame(); }) {}

Json Driver::Execute(std::string_view line)
{
    static const std::map<std::string_view, void (Driver::*)(Words&)> commands{
        {"wait", &Driver::Wait},       {"frames", &Driver::Frames},   {"until", &Driver::Until},
        {"tree", &Driver::Tree},       {"tap", &Driver::Tap},         {"down", &Driver::Down},
        {"move", &Driver::Move},       {"up", &Driver::Up},           {"drag", &Driver::Drag},
        {"flick", &Driver::Flick},     {"wheel", &Driver::Wheel},     {"text", &Driver::Type},
        {"key", &Driver::PressKey},    {"focus", &Driver::Focus},     {"background", &Driver::Background},
        {"network", &Driver::Network}, {"resize", &Driver::Resize},   {"clock", &Driver::PassTime},
        {"pref", &Driver::Pref},       {"set", &Driver::Set},         {"flush", &Driver::Flush},
        {"shot", &Driver::Shot},       {"measure", &Driver::Measure}, {"stats", &Driver::Stats},
        {"quit", &Driver::Quit},
    };
    try {
        Words words(line);
        // Every command starts from a fresh answer and only adds to it.
        answer = Json::Object{{"ok", true}};
        (this->*Named(commands, words.Next("a command"), "command"))(words);
        // Moved because a member would otherwise be copied; the next command replaces it.
        return std::move(answer);
    } catch (const std::exception& error) {
        // What the command had put into `answer` is left out, but what it had already done to the
        // application stays done.
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

bool Driver::IsDone() const
{
    return hasQuit || app.QuitRequested();
}

void Driver::Frame()
{
    // After a request to quit, frames do nothing, so a long wait runs out quickly.
    if (app.QuitRequested()) {
        return;
    }
    // While measuring, the meter runs the engine's frame in place of the application's own step.
    if (meter) {
        app.PrepareStep();
        meter->RunFrame(app.GetEngine());
    } else {
        app.Step();
    }
}

void Driver::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Driver::Wait(Words& words)
{
    const double seconds = words.Number("seconds", 0, LongestWait);
    words.ExpectEnd();
    // Seconds become a number of frames, so this does not depend on the clock on the wall.
    RunFrames(FramesIn(seconds));
}

void Driver::Frames(Words& words)
{
    const int count = words.Integer("a count", 0, FramesIn(LongestWait));
    words.ExpectEnd();
    RunFrames(count);
}

void Driver::Until(Words& words)
{
    static const std::map<std::string_view, bool (*)(std::string_view)> conditions{
        {"scene", IsSceneReady},
        {"shown", [](std::string_view name) { return Survey().Shows(name); }},
        {"gone", [](std::string_view name) { return !Survey().Shows(name); }},
    };
    const std::string kind = words.Next("scene, shown or gone");
    const auto holds = Named(conditions, kind, "condition");
    const std::string name = words.Next("a name");
    const double seconds = words.NumberOr(DefaultPatience, "seconds", 0, LongestWait);
    words.ExpectEnd();

    // The condition is tested before the first frame, so one that already holds costs none. With
    // two frames left it is tested three times, and with 0 seconds just once.
    for (int framesLeft = FramesIn(seconds); !holds(name); --framesLeft) {
        // Once the application wants to quit, Frame changes nothing more and waiting would be
        // useless.
        if (framesLeft <= 0 || app.QuitRequested()) {
            throw CommandError(fmt::format("gave up on {} \"{}\" after {} s, in the scene \"{}\"", kind, name, seconds,
                                           Scenes::ActiveName()));
        }
        Frame();
    }
}

void Driver::Tree(Words& words)
{
    const std::string under = words.AtEnd() ? "" : ReadLastWord(words, "a name");
    answer.Set("scene", Scenes::ActiveName());
    answer.Set("objects", Survey().Describe(under));
}

void Driver::Tap(Words& words)
{
    // Two words are a position and one is a name, so a name has to be a single word here.
    if (words.CountLeft() == 2) {
        hands.Tap(ReadPosition(words));
    } else {
        const std::string name = ReadLastWord(words, "a name, or X and Y");
        // An object's rectangle is in screen coordinates, while the hands work in the window's, as
        // typed positions do.
        const Vec2 middle = Survey().Reachable(name).ScreenRect().Center();
        hands.Tap(Screen::ToWindow(middle));
    }
}

void Driver::Down(Words& words)
{
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // and both reads take words from the same line.
    const Vec2 position = ReadPosition(words);
    hands.Down(position, ReadFinger(words));
}

void Driver::Move(Words& words)
{
    const Vec2 position = ReadPosition(words);
    hands.Move(position, ReadFinger(words));
}

void Driver::Up(Words& words)
{
    hands.Up(ReadFinger(words));
}

// Everything is read and checked before the finger goes down, so a mistyped command leaves no
// finger on the screen. The caller has to lift it.
void Driver::PressAndSlide(Words& words)
{
    const Vec2 from = ReadPosition(words);
    const Vec2 to = ReadPosition(words);
    const double seconds = words.NumberOr(DefaultDragTime, "seconds", 0, LongestWait);
    words.ExpectEnd();
    hands.Down(from);
    hands.Slide(to, seconds);
}

void Driver::Drag(Words& words)
{
    PressAndSlide(words);
    // The finger rests here before it is lifted, so the drag ends without a throw.
    RunFrames(FramesIn(DragRestTime));
    hands.Up();
}

// Lifts straight after the slide, with no rest, so that the movement can carry on as a throw.
void Driver::Flick(Words& words)
{
    PressAndSlide(words);
    hands.Up();
}

void Driver::Wheel(Words& words)
{
    const Vec2 position = ReadPosition(words);
    const double notches = words.Number("notches", -FarthestPixel, FarthestPixel);
    words.ExpectEnd();
    hands.Wheel(position, static_cast<float>(notches));
}

void Driver::Type(Words& words)
{
    std::string text = words.Next("words to type");
    while (!words.AtEnd()) {
        // Words are joined again with one space each.
        text += ' ' + words.Next("a word");
    }
    hands.Type(std::move(text));
}

void Driver::PressKey(Words& words)
{
    static const std::map<std::string_view, Key> keys{
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"tab", Key::Tab},       {"space", Key::Space}, {"left", Key::Left},           {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},           {"end", Key::End},
    };
    hands.Press(Named(keys, ReadLastWord(words, "a key"), "key"));
}

void Driver::Focus(Words& words)
{
    app.GetDevice().Controls().SetFocus(words.OnOrOff());
    // The frame lets the application meet the change before the answer goes out. Background and
    // Resize do the same.
    Frame();
}

void Driver::Background(Words& words)
{
    app.GetDevice().Controls().SetBackground(words.OnOrOff());
    Frame();
}

void Driver::Network(Words& words)
{
    app.GetDevice().Controls().SetNetwork(words.OnOrOff());
}

void Driver::Resize(Words& words)
{
    // Braces evaluate from left to right, so the width is read before the height.
    const PixelSize size{words.Integer("a width", 1, MaxImageSide), words.Integer("a height", 1, MaxImageSide)};
    words.ExpectEnd();
    app.GetDevice().Controls().Resize(size);
    Frame();
}

void Driver::PassTime(Words& words)
{
    const double seconds = words.Number("seconds", -LongestClockStep, LongestClockStep);
    words.ExpectEnd();
    // The sign picks the call, and each gets a positive amount or zero: -3600 sets the clock back
    // by 3600.
    if (seconds < 0) {
        app.GetDevice().Controls().SetClockBack(-seconds);
    } else {
        app.GetDevice().Controls().AdvanceClock(seconds);
    }
}

void Driver::Pref(Words& words)
{
    const auto stored = Prefs().Get(ReadLastWord(words, "a key"));
    // A key that is not stored is no error: the answer stays "ok" with an empty value.
    answer.Set("value", stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json());
}

void Driver::Set(Words& words)
{
    const std::string key = words.Next("a key");
    // The rest of the line is one JSON value, so a string in it may contain spaces. Text that does
    // not parse becomes an empty value, which ToPreference refuses before anything is stored.
    Prefs().Set(key, ToPreference(Json::Parse(words.TakeRest()).value_or(Json())));
    Prefs().CommitFrame();
}

void Driver::Flush(Words& words)
{
    words.ExpectEnd();
    // Preferences go first. If they cannot be written, the command ends without flushing the saved
    // files.
    if (!Prefs().Flush()) {
        throw CommandError(Prefs().WriteTrouble());
    }
    if (!SavedFiles::Flush()) {
        throw CommandError(SavedFiles::WriteTrouble());
    }
}

void Driver::Shot(Words& words)
{
    // A relative path counts from the tool's working directory.
    const auto file = std::filesystem::absolute(ReadLastWord(words, "a file"));
    if (const auto written = Files::Write(file, EncodePng(Renderer::ReadScreen())); !written) {
        throw CommandError(written.error);
    }
}

void Driver::Measure(Words& words)
{
    if (words.OnOrOff()) {
        // Turning it on again drops the running meter and starts afresh.
        meter.emplace();
        return;
    }
    if (!meter) {
        throw CommandError("nothing is being measured");
    }
    // The member is emptied first, so later frames are run by the application's own step again.
    const Json summary = std::exchange(meter, std::nullopt)->Summary();
    // The results stand beside "ok" in the answer, not in an object of their own.
    for (const auto& [name, value] : summary.Members()) {
        answer.Set(name, value);
    }
}

void Driver::Stats(Words& words)
{
    words.ExpectEnd();
    answer.Set("objects", CountBelow(SceneObject::Stage()));
    answer.Set("tweens", Tweens::AliveCount());
    answer.Set("routines", Routines::AliveCount());
    answer.Set("faults", Faults::Count());
    const long frames = app.GetEngine().ChangedFrames();
    // Counts since the previous `stats`: 100 then and 130 now give 30. The other numbers are
    // totals at this moment.
    answer.Set("frames_drawn", frames - std::exchange(framesCounted, frames));
}

void Driver::Quit(Words& words)
{
    words.ExpectEnd();
    // Set before quitting is tried, so that the driver is done even when saving fails and the
    // answer is an error.
    hasQuit = true;
    if (!app.Quit()) {
        throw CommandError("the latest progress could not be saved");
    }
}

} // namespace velmora
