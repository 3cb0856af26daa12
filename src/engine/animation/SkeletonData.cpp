/*
 * Turns the JSON description of a skeleton into checked data, then finds its parts by name and its
 * key values by time. `Read` fills the lists in the order their references need: bones first, then
 * slots, skins and animations, whose bone indices are tested against the finished list. A bad
 * value throws through `Require`, so a half-read skeleton is not returned. `Channel::At` relies on
 * what reading has established: there is at least one key, and the times are in order.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/assets/JsonShapes.h"
#include "engine/assets/PackageFile.h"

#include <algorithm>

namespace velmora {
namespace {

using Data = SkeletonData;

constexpr std::size_t MaxItems = 2048;
/// For pixels, degrees, factors and seconds alike.
constexpr float MaxNumber = 100'000;

void Require(bool condition, const char* what)
{
    if (!condition) {
        throw PackageError(std::string("The skeleton has ") + what);
    }
}

float Bounded(float number)
{
    // Written so that NaN fails it too, along with infinities and huge values.
    Require(std::abs(number) <= MaxNumber, "an absurd number");
    return number;
}

Vec2 Bounded(Vec2 point)
{
    return {Bounded(point.x), Bounded(point.y)};
}

Vec2 CheckedSize(Vec2 size)
{
    Require(size.x > 0 && size.y > 0, "an empty frame");
    return Bounded(size);
}

const Json::Array& Items(const Json& list)
{
    Require(list.Items().size() <= MaxItems, "an absurdly long list");
    return list.Items();
}

int ReadBoneIndex(const Json& json, const Data& data)
{
    const int index = json.AsInt(Data::None);
    // `None` lies below the range, so the fallback is refused as well. While bones are still being
    // read, the list holds only the earlier ones, so a parent's index is below its child's and no
    // cycle can form.
    Require(index >= 0 && index < std::ssize(data.bones), "a reference to a bone that is not there");
    return index;
}

Data::Bone ReadBone(const Json& json, const Data& data)
{
    // The first bone becomes the root, and a parent given for it is ignored.
    return {json["name"].AsString(), data.bones.empty() ? Data::None : ReadBoneIndex(json["parent"], data),
            Bounded(ReadVec2(json["pivot"])), Bounded(json["axis"].AsFloat()), Clamp01(json["alpha"].AsFloat(1))};
}

Data::Slot ReadSlot(const Json& json, const Data& data)
{
    const Rect frame = ReadRect(json["frame"]);
    // Called only for the check; the result is not needed.
    Bounded(frame.Min());
    CheckedSize(frame.Size());
    return {json["name"].AsString(), ReadBoneIndex(json["bone"], data), json["sprite"].AsString(), frame};
}

Skin ReadSkin(const Json& json, const Data& data)
{
    Skin skin{json["name"].AsString()};
    for (const Json& bone : Items(json["bones"])) {
        skin.bones.push_back(ReadBoneIndex(bone, data));
    }
    return skin;
}

Data::Property ReadProperty(const Json& json)
{
    // The order must match the enumerators of `Property`, since the position is cast to it:
    // "scale" is found at 2, which is `Property::Scale`.
    constexpr std::string_view names[] = {"move", "rotate", "scale", "alpha"};
    const auto found = std::ranges::find(names, json.AsString());
    Require(found != std::end(names), "a channel of an unknown kind");
    return static_cast<Data::Property>(found - names);
}

/// A key is `[time, [x, y], ease]`.
Data::Channel ReadChannel(const Json& json, const Data& data)
{
    Data::Channel channel{ReadBoneIndex(json["bone"], data), ReadProperty(json["property"])};
    for (const Json& key : Items(json["keys"])) {
        const auto ease = EaseNamed(key[2].AsString());
        Require(ease.has_value(), "an unknown ease");
        channel.keys.push_back({Bounded(key[std::size_t{0}].AsFloat()), Bounded(ReadVec2(key[1])), *ease});
    }
    Require(!channel.keys.empty(), "a channel without keys");
    // Equal times pass, which allows a value to jump at one moment.
    Require(std::ranges::is_sorted(channel.keys, {}, &Data::Key::time), "keys out of order");
    return channel;
}

Data::Animation ReadAnimation(const Json& json, const Data& data)
{
    Data::Animation animation{json["name"].AsString(), Bounded(json["duration"].AsFloat())};
    Require(animation.duration >= 0, "a negative duration");
    for (const Json& channel : Items(json["channels"])) {
        animation.channels.push_back(ReadChannel(channel, data));
    }
    return animation;
}

template <class T>
const T& Named(const std::vector<T>& list, std::string_view name, const char* kind)
{
    // The first match wins if a name occurs twice. The reference points into the list, so it lasts
    // no longer than the skeleton.
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) {
        throw std::invalid_argument(std::string("The skeleton has no ") + kind + " \"" + std::string(name) + '"');
    }
    return *found;
}

} // namespace

SkeletonData SkeletonData::Read(const Json& json)
{
    SkeletonData data;
    data.size = CheckedSize(ReadVec2(json["size"]));
    data.cropped = json["cropped"].AsBool();
    for (const Json& bone : Items(json["bones"])) {
        data.bones.push_back(ReadBone(bone, data));
    }
    Require(!data.bones.empty(), "no bones");
    for (const Json& slot : Items(json["slots"])) {
        data.slots.push_back(ReadSlot(slot, data));
    }
    for (const Json& skin : Items(json["skins"])) {
        data.skins.push_back(ReadSkin(skin, data));
    }
    for (const Json& animation : Items(json["animations"])) {
        data.animations.push_back(ReadAnimation(animation, data));
    }
    return data;
}

bool SkeletonData::HasAnimation(std::string_view name) const
{
    return std::ranges::find(animations, name, &Animation::name) != animations.end();
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const
{
    return Named(animations, name, "animation");
}

const Skin& SkeletonData::GetSkin(std::string_view name) const
{
    return Named(skins, name, "skin");
}

Vec2 SkeletonData::Channel::At(float time) const
{
    // Finds the first key that is later than `time`; the one before it is then at or before
    // `time`. The two times therefore differ, and the division below cannot be by zero, even with
    // equal keys. With keys at 1 and 3, time 1.5 gives a share of 0.25. Before the first key and
    // after the last, the nearest value holds. The list must not be empty, as `next` is read even
    // when it is `begin`.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace velmora
