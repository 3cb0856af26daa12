/*
 * Turns a rig's source into the skeleton description that the engine reads. The constructor walks
 * the drawing and gives an index to each element in scope that the source lists as a bone; skins
 * and animations then find their bones by name through those indices. Positions and key values
 * change from y down to y up on the way. A bone that the scope lacks, or a key of the wrong form,
 * ends the work with a Refusal.
 */
#include "bake/drawing/Rig.h"

#include "engine/assets/JsonShapes.h"

#include <algorithm>

namespace velmora::bake {
namespace {

// For keys that name no ease of their own.
constexpr char DefaultEase[] = "inOutSine";

struct PropertyForm {
    // How many numbers follow the time in a key.
    std::size_t values;
    /// Drawings have y down and turn clockwise.
    Vec2 toEngine;
};

// The factors turn a key's numbers into the engine's: y and the sense of rotation change sign. A
// second factor of 0 blanks the second number where a property has only one.
const std::map<std::string, PropertyForm> Properties = {
    {"move", {2, {1, -1}}}, {"rotate", {1, {-1, 0}}}, {"scale", {2, {1, 1}}}, {"alpha", {1, {1, 0}}}};

} // namespace

// Index 0 is a nameless root with an empty path. It is not in `indices`, so no skin or channel can
// name it. `bones` and `paths` grow together and share their indices.
Rig::Rig(const Drawing& drawing, Element scope, const Json& source, fs::path where)
    : drawing(drawing), source(source), where(std::move(where)), paths{""}, bones{Json::Object{{"name", ""}}}
{
    AddBones(scope, 0);
    for (const auto& bone : source["bones"].Members()) {
        if (!BoneAt(drawing.Find(bone.first))) {
            // It must be `this->where`, since the parameter has been moved from.
            throw Refusal(this->where, "{}: the bone is not a painted element of what this rig moves", bone.first);
        }
    }
}

// A bone is added before those inside it, so a parent's index is lower than its children's.
void Rig::AddBones(Element element, int parent)
{
    if (const std::string name(IdOf(element)); source["bones"].Has(name)) {
        const Json& bone = source["bones"][name];
        const Affine place = PlaceOf(element);
        // The pivot is written in the element's own coordinates, inside its transform.
        const Vec2 pivot = ToEngine(place * ReadVec2(bone["pivot"]), drawing.Frame());
        // The axis is the angle of the element's x axis once y points up: a drawn x axis of (0, 1)
        // gives atan2(-1, 0), or -90 degrees.
        bones.emplace_back(Json::Object{{"name", name},
                                        {"parent", parent},
                                        {"pivot", ToJson(pivot)},
                                        {"axis", std::atan2(-place.xAxis.y, place.xAxis.x) / RadiansPerDegree},
                                        {"alpha", bone["alpha"].AsDouble(1)}});
        paths.push_back(paths[parent] + name + '/');
        // Bones further in hang from this one. An element that is no bone hands on the parent it
        // was given.
        parent = indices[element] = static_cast<int>(bones.size()) - 1;
    }
    for (const Element child : element) {
        AddBones(child, parent);
    }
}

std::optional<int> Rig::BoneAt(Element element) const
{
    const auto found = indices.find(element);
    return found == indices.end() ? std::nullopt : std::optional(found->second);
}

bool Rig::HasBoneInside(Element element) const
{
    // The search covers what is inside the element but not the element itself.
    return element.find_node([&](Element inner) { return indices.contains(inner); });
}

int Rig::BoneNamed(const std::string& name) const
{
    const auto bone = BoneAt(drawing.Find(name));
    if (!bone) {
        throw Refusal(where, "{}: is not one of the rig's bones", name);
    }
    return *bone;
}

Json Rig::Describe() const
{
    Json::Array animations;
    for (const auto& [name, animation] : source["animations"].Members()) {
        animations.push_back(DescribeAnimation(name, animation));
    }
    return Json::Object{{"size", ToJson(drawing.Frame().Size())},
                        {"bones", bones},
                        {"skins", DescribeSkins()},
                        {"animations", animations}};
}

Json Rig::DescribeSkins() const
{
    Json::Array skins;
    for (const auto& [name, names] : source["skins"].Members()) {
        Json::Array worn;
        for (const Json& bone : names.Items()) {
            worn.emplace_back(BoneNamed(bone.AsString()));
        }
        skins.emplace_back(Json::Object{{"name", name}, {"bones", worn}});
    }
    return skins;
}

Json Rig::DescribeAnimation(const std::string& name, const Json& animation) const
{
    Json::Array channels;
    for (const auto& [bone, properties] : animation["keys"].Members()) {
        for (const auto& [property, keys] : properties.Members()) {
            const auto what = fmt::format("{}, {}, {}", name, bone, property);
            channels.emplace_back(Json::Object{
                {"bone", BoneNamed(bone)}, {"property", property}, {"keys", DescribeKeys(what, property, keys)}});
        }
    }
    // Only an animation without channels may leave its duration out.
    if (!channels.empty() && !animation["duration"].IsNumber()) {
        throw Refusal(where, "{}: the animation needs a duration", name);
    }
    return Json::Object{{"name", name}, {"duration", animation["duration"].AsDouble()}, {"channels", channels}};
}

Json Rig::DescribeKeys(const std::string& what, const std::string& property, const Json& keys) const
{
    const auto form = Properties.find(property);
    if (form == Properties.end() || keys.Items().empty()) {
        throw Refusal(where, "{}: a channel is move, rotate, scale or alpha, and has keys", what);
    }
    // The time and the values: 3 for move, 2 for rotate.
    const std::size_t numbers = 1 + form->second.values;
    Json::Array described;
    // Starting at 0 refuses negative times too. Two keys may share a time.
    double lastTime = 0;
    for (const Json& key : keys.Items()) {
        const auto& items = key.Items();
        const auto ease = items.size() > numbers ? items.back().AsString() : DefaultEase;
        // The length is tested before all_of, which would otherwise read past a short key. For
        // rotate, [0.5, 90] passes, and so does a third item that names an ease.
        if (items.size() < numbers || items.size() > numbers + 1 || !EaseNamed(ease) ||
            !std::all_of(items.data(), items.data() + numbers, std::mem_fn(&Json::IsNumber))) {
            throw Refusal(where, "{}: {} is not {} numbers and perhaps an ease", what, key.Dump(), numbers);
        }
        if (items[0].AsDouble() < lastTime) {
            throw Refusal(where, "{}: the key {} is out of order", what, key.Dump());
        }
        lastTime = items[0].AsDouble();
        // A move key [1, 10, 20] gives (10, -20), and a rotate key [1, 90] gives (-90, 0).
        const Vec2 value = Vec2{key[1].AsFloat(), key[2].AsFloat()} * form->second.toEngine;
        described.emplace_back(Json::Array{lastTime, ToJson(value), ease});
    }
    return described;
}

} // namespace velmora::bake
