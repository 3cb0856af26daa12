/*
 * Cuts a drawing, or one group of it, into pictures that each move with one bone. The constructor
 * reads the rig, gathers neighbouring elements of the same bone into runs, renders each run and
 * adds a slot for it to the skeleton's description. From then on slot i and pictures[i] belong
 * together, which AddTo and DrawOn rely on.
 */
#include "bake/drawing/Puppet.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/JsonShapes.h"

namespace velmora::bake {
namespace {

/// How much is kept of what lies outside a scene and may move into it.
constexpr float Overscan = 300;

/// Neighbours in the drawing order that one bone carries.
struct Run {
    // 0 is the rig's root, for what lies in no named bone.
    int bone;
    Drawing::Parts parts;
};

bool IsPiece(Element element)
{
    return IdOf(element).starts_with("piece-");
}

/// A level's piece gets runs of its own: one that stays whole then shares its pixels with the placed piece.
void CollectRuns(const Rig& rig, Element element, int bone, std::vector<Run>& runs)
{
    bone = rig.BoneAt(element).value_or(bone);
    // An empty run is a barrier: later parts of the same bone join it and not the run before. The
    // constructor drops those that stay empty.
    const auto breakAtPiece = [&] {
        if (IsPiece(element)) {
            runs.push_back({bone, {}});
        }
    };
    breakAtPiece();
    if (!element.parent().parent() || rig.HasBoneInside(element) || element.find_node(IsPiece)) {
        for (const Element child : element) {
            CollectRuns(rig, child, bone, runs);
        }
    } else if (!runs.empty() && runs.back().bone == bone) {
        runs.back().parts.push_back(element);
    } else {
        // Siblings on bones 1, 1, 2, 1 make three runs. Merging the last into the first would
        // paint it below bone 2.
        runs.push_back({bone, {element}});
    }
    breakAtPiece();
}

} // namespace

Puppet::Puppet(const Drawing& drawing, Element scope, const Json& rigSource, const fs::path& where, std::string ownName,
               Kind kind)
    : name(std::move(ownName)), frame(drawing.Frame())
{
    const Rig rig(drawing, scope, rigSource, where);
    description = rig.Describe();
    std::vector<Run> runs;
    CollectRuns(rig, scope, 0, runs);
    std::erase_if(runs, [](const Run& run) { return run.parts.empty(); });

    Json::Array slots;
    for (const auto& [bone, parts] : runs) {
        // No channel can name bone 0, so its parts need nothing from outside a scene's frame.
        const Rect limit = kind == Kind::Figure ? Anywhere : frame.Grown(Vec2(bone == 0 ? 0 : Overscan));
        Picture picture = drawing.RenderTrimmed(parts, limit, {drawing.ScaleOf(scope)});
        // An empty picture gets no slot either, which keeps both lists in step.
        if (!picture.IsEmpty()) {
            slots.emplace_back(Json::Object{{"name", rig.PathOf(bone) + std::to_string(slots.size())},
                                            {"bone", bone},
                                            {"sprite", fmt::format("{}/{}", name, slots.size())},
                                            {"frame", ToJson(ToEngine(picture.box, frame))}});
            pictures.push_back(std::move(picture));
        }
    }
    description.Set("slots", slots).Set("cropped", kind == Kind::Scene);
    data = std::make_shared<SkeletonData>(SkeletonData::Read(description));
}

void Puppet::AddTo(AtlasBuilder& atlas, Outputs& entries) const
{
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        atlas.Add(data->slots[i].sprite, pictures[i]);
    }
    entries[name + ".skeleton"] = description.Dump();
}

void Puppet::DrawOn(Picture& canvas, std::string_view animation, float time) const
{
    Skeleton skeleton(data);
    skeleton.Apply(data->GetAnimation(animation), time);
    skeleton.PlaceBones();
    // This flips y: in a frame at (0, 0) that is 100 high, (10, 30) becomes (10, 70). A pose is
    // applied between this and its inverse, so the canvas stays in the drawing's coordinates.
    const Affine toEngine{{1, 0}, {0, -1}, ToEngine(Vec2{0, 0}, frame)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (const auto shape = skeleton.ShapeOf(i); shape.cornerCount > 0) {
            canvas.Draw(pictures[i], toEngine.Inverse() * shape.place * toEngine, shape.color.a);
        }
    }
}

} // namespace velmora::bake
