#pragma once

#include "engine/scene/Templates.h"

#include <string>
#include <vector>

namespace velmora {

class MenuOverlay;

/// The overlays that a jigsaw screen does not build itself but makes when it first asks for one: names of built-in
/// templates, each with the type of overlay that it builds.
class UIRepository {
public:
    struct DynamicOverlay {
        /// The template's name among the built-in templates.
        std::string templateName;
        /// Throws a pointer of the overlay's own type, so that a lookup can catch it as any of its bases.
        void (*raiseType)() = nullptr;
    };

    std::vector<DynamicOverlay> dynamicOverlays;

    /// Lists the built-in template `templateName`, whose overlay is a `U`.
    template <class U>
    void Add(std::string templateName)
    {
        dynamicOverlays.push_back({std::move(templateName), [] { throw static_cast<U*>(nullptr); }});
    }

    /// The first listed template whose overlay is a `T` or derives from it, as a recipe that gives that `T`. Empty
    /// when none is, or when its template has not been registered.
    template <class T>
    Template<T> GetOverlay() const
    {
        for (const auto& entry : dynamicOverlays) {
            if (Builds<T>(entry) && Templates::Exists(entry.templateName)) {
                return [name = entry.templateName](SceneObject& parent) {
                    return Templates::Instantiate<T>(name, parent);
                };
            }
        }
        return {};
    }

private:
    template <class T>
    static bool Builds(const DynamicOverlay& entry)
    {
        if (!entry.raiseType) {
            return false;
        }
        try {
            entry.raiseType();
        } catch (T* /*matches*/) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }
};

} // namespace velmora
