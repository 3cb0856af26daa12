/*
 * Takes a snapshot of the draw order and answers questions about it: which objects show, which one
 * a press would reach, and what they are as Json. The constructor collects the entries once and
 * keeps those that show in the same order. Names may be partial paths, matched by whole path
 * parts. Reachability is a hit test at an object's middle against all the entries, not just the
 * shown ones.
 */
#include "drive/Survey.h"

#include "drive/Words.h"
#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "foundations/scenes/Initiate.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// "Panel/ok" fits an object "ok" whose path ends in "/Panel/ok", but not one under "BigPanel". The
// first test turns away most objects without asking for their path.
bool IsNamed(const SceneObject& object, std::string_view name)
{
    return name.ends_with(object.Name()) && PathEndsWith(object.Path(), name);
}

// Climbs the parents until one fits or none is left; the object itself counts too.
bool IsUnder(const SceneObject* object, std::string_view name)
{
    return object && (IsNamed(*object, name) || IsUnder(object->Parent(), name));
}

// The stage itself is left out, as are fully transparent objects and those wholly outside their
// clip.
bool IsShown(const DrawOrder::Entry& entry)
{
    return entry.object != &SceneObject::Stage() && entry.alpha > 0 &&
           entry.object->ScreenRect().Overlaps(entry.clip.rect);
}

std::string ClassNameOf(const Component& component)
{
    const char* mangled = typeid(component).name();
    // The demangler allocates its result with malloc, so it must go back through free. On failure
    // it gives null, and the mangled name stands in.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    // Searching back from the first '<' keeps template arguments whole: "a::Box<b::Text>" becomes
    // "Box<b::Text>", not "Text>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Json WindowRectOf(const SceneObject& object)
{
    const Rect rect = object.ScreenRect();
    // The scene's y grows upwards, so the top left corner takes its y from Max().
    const Vec2 topLeft = Screen::ToWindow({rect.x, rect.Max().y});
    const Vec2 size = rect.Size() * Screen::PixelScale();
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return Json::Array{rounded(topLeft.x), rounded(topLeft.y), rounded(size.x), rounded(size.y)};
}

} // namespace

bool PathEndsWith(std::string_view path, std::string_view name)
{
    // "b/c" fits "a/b/c", where a slash stands before it, but not "ab/c".
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

bool IsSceneReady(std::string_view name)
{
    return Scenes::ActiveName() == name && !Initiate::IsFading();
}

// The entries are a span over what `order` collected, so `order` must be declared before them.
Survey::Survey() : entries(order.Collect())
{
    for (const auto& entry : entries) {
        if (IsShown(entry)) {
            shown.push_back(entry.object);
        }
    }
}

bool Survey::Shows(std::string_view name) const
{
    return std::ranges::any_of(shown, [name](const SceneObject* object) { return IsNamed(*object, name); });
}

SceneObject& Survey::Reachable(std::string_view name) const
{
    const SceneObject* covered = nullptr;
    // Goes from front to back, so the first match that can be reached is the frontmost one.
    for (auto object = shown.rbegin(); object != shown.rend(); ++object) {
        if (!IsNamed(**object, name)) {
            continue;
        }
        if (IsReachable(**object)) {
            return **object;
        }
        // Keeps the frontmost covered match, which the error then names along with whatever lies
        // over its middle.
        covered = covered ? covered : *object;
    }
    if (!covered) {
        throw CommandError(fmt::format("no \"{}\" is shown", name));
    }
    const SceneObject* hit = HitAtMiddleOf(*covered);
    throw CommandError(fmt::format("a press on \"{}\" would hit {}", covered->Path(), hit ? hit->Path() : "nothing"));
}

Json Survey::Describe(std::string_view under) const
{
    Json::Array objects;
    for (const SceneObject* object : shown) {
        if (under.empty() || IsUnder(object, under)) {
            objects.push_back(Describe(*object));
        }
    }
    return objects;
}

SceneObject* Survey::HitAtMiddleOf(const SceneObject& object) const
{
    return HitTest(entries, object.ScreenRect().Center());
}

bool Survey::IsReachable(const SceneObject& object) const
{
    const SceneObject* hit = HitAtMiddleOf(object);
    // A hit on a child counts, as with a label that lies on its button.
    return hit && (hit == &object || hit->IsInside(object));
}

Json Survey::Describe(const SceneObject& object) const
{
    Json::Array components;
    for (const auto& component : object.Components()) {
        components.emplace_back(ClassNameOf(*component));
    }
    Json entry = Json::Object{{"name", object.Name()},
                              {"path", object.Path()},
                              {"rect", WindowRectOf(object)},
                              {"components", std::move(components)}};
    if (const auto* text = object.TryGet<Text>()) {
        entry.Set("text", text->PlainText());
    }
    entry.Set("reachable", IsReachable(object));
    return entry;
}

} // namespace velmora
