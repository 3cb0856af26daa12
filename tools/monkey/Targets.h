#pragma once

#include "engine/Maths.h"
#include "engine/ui/DrawOrder.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Something on screen that takes a press where a finger would put it.
struct Target {
    SceneObject* object = nullptr;
    /// Window pixels: the part of the object that is in sight.
    Rect seen;
    /// Window pixels: where a press reaches it.
    Vec2 spot{0, 0};
    bool drags = false;
    bool scrolls = false;

    const std::string& Name() const;
};

/// Something on screen, whether or not a press reaches it.
struct Seen {
    SceneObject* object = nullptr;
    /// Window pixels.
    Rect rect;
};

/// The objects with a pointer handler that a press at their middle would reach, back to front, and all that is shown.
/// It holds until the next frame.
class Targets {
public:
    void Collect();

    const std::vector<Target>& All() const { return found; }
    const std::vector<Seen>& Shown() const { return shown; }
    /// The frontmost shown object of that name, or null.
    const Seen* ShownNamed(std::string_view name) const;
    /// The frontmost whose name is `name`, or null.
    const Target* Named(std::string_view name) const;
    /// One line for each, front first, for a report.
    std::string Describe() const;
    /// The texts on screen, front first, one a line.
    std::string Texts();

private:
    DrawOrder order;
    std::vector<Target> found;
    std::vector<Seen> shown;
};

} // namespace velmora
