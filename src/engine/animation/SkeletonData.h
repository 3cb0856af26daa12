#pragma once

#include "engine/Maths.h"
#include "engine/animation/Ease.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Json;
class Package;

/// A set of bones that show only while it is worn.
struct Skin {
    std::string name;
    std::vector<int> bones;

    void AddSkin(const Skin& other) { bones.insert(bones.end(), other.bones.begin(), other.bones.end()); }
};

/// What all the users of one skeleton share. Places are those at rest, in the picture's frame: y up, from its lower
/// left corner.
struct SkeletonData {
    static constexpr int None = -1;

    struct Bone {
        std::string name;
        /// An earlier bone. Only bone 0, which stands for the whole picture, has none.
        int parent = None;
        Vec2 pivot{0, 0};
        /// The direction, in degrees, of the x axis along which it scales.
        float axis = 0;
        float alpha = 1;
    };

    /// One picture, carried by one bone.
    struct Slot {
        /// The names of the bones down to its own, and a number, joined by slashes.
        std::string name;
        int bone = 0;
        std::string sprite;
        Rect frame;
    };

    enum class Property { Move, Rotate, Scale, Alpha };

    struct Key {
        float time = 0;
        /// Turns (degrees, anticlockwise) and opacities use only x.
        Vec2 value{0, 0};
        /// How it is reached from the key before.
        Ease ease = Ease::Linear;
    };

    struct Channel {
        int bone = 0;
        Property property = Property::Move;
        /// At least one, in the order of their times.
        std::vector<Key> keys;

        Vec2 At(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    /// Takes outside input. Throws `PackageError`.
    static SkeletonData Read(const Json& json);

    bool HasAnimation(std::string_view name) const;
    /// These two throw `std::invalid_argument` for a name that the skeleton does not have.
    const Animation& GetAnimation(std::string_view name) const;
    const Skin& GetSkin(std::string_view name) const;

    Vec2 size{0, 0};
    /// Whether what moves out of the frame is cut off.
    bool cropped = false;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    /// Where the slots' sprites are.
    std::shared_ptr<const Package> package;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// Both throw `PackageError` when the skeleton is missing or damaged.
namespace Skeletons {

/// A built-in one, shared for as long as anyone holds it. Main thread only.
SkeletonDataPtr Load(const std::string& name);
/// On any thread.
SkeletonDataPtr Load(std::shared_ptr<const Package> package, const std::string& name);

} // namespace Skeletons
} // namespace velmora
