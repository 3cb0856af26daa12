#include "bake/content/LevelPackage.h"

#include "bake/drawing/Cutouts.h"
#include "bake/drawing/Puppet.h"
#include "engine/assets/JsonShapes.h"

#include <algorithm>

namespace velmora::bake {
namespace {

constexpr std::string_view PiecePrefix = "piece-";
constexpr std::size_t MaxPackageBytes = 1'500'000;

constexpr float MinLongSide = 70;
constexpr float MinShortSide = 30;
/// An outline may spill over the frame by this much.
constexpr float FrameTolerance = 8;
constexpr float MinVisibleShare = 0.3f;

/// On every screen the picture's lower edge is at least this far above the screen's.
constexpr float PictureLift = 430;
constexpr float RideAbovePointer = 300;
/// The pointer cannot be asked to go onto the advert banner.
constexpr float BannerHeight = 150;

} // namespace

LevelPackage::LevelPackage(const Drawing& drawing) : drawing(drawing)
{
    drawing.RequireSize(LevelSize);
    const auto groups = drawing.TopLevel();
    if (groups.size() < 2 || IdOf(groups.front()) != "backdrop") {
        throw Refusal(drawing.File(), "a level is the group backdrop, followed by at least one region");
    }
    std::for_each(groups.begin() + 1, groups.end(), [this](Element group) { AddRegion(group); });
    CheckNoneIsHidden();
}

void LevelPackage::AddRegion(Element group)
{
    if (NumberAfter("region-", IdOf(group)) != ++regionCount) {
        throw Refusal(drawing.File(), "<{} id=\"{}\">: region-{} belongs here", group.name(), IdOf(group), regionCount);
    }
    if (!group.first_child()) {
        throw Refusal(drawing.File(), "{}: the region has no pieces", IdOf(group));
    }
    for (const Element child : group) {
        if (!IdOf(child).starts_with(PiecePrefix)) {
            throw Refusal(drawing.File(), "{}: holds a <{}> that is not a piece", IdOf(group), child.name());
        }
        pieces.push_back({std::string(IdOf(child).substr(PiecePrefix.size())), regionCount, child,
                          drawing.RenderTrimmed({child}, Anywhere, {.bodyOnly = true})});
        CheckPlace(pieces.back());
    }
}

void LevelPackage::CheckPlace(const Piece& piece) const
{
    const Rect& box = piece.body.box;
    if (std::max(box.width, box.height) < MinLongSide || std::min(box.width, box.height) < MinShortSide) {
        throw Refusal(drawing.File(), "{}: at {} by {} it is too small to grab; the least is {} by {}",
                      IdOf(piece.group), box.width, box.height, MinLongSide, MinShortSide);
    }
    if (ToEngine(box.Center(), drawing.Frame()).y + PictureLift - RideAbovePointer < BannerHeight) {
        throw Refusal(drawing.File(), "{}: it lies too low for a dragged piece to reach", IdOf(piece.group));
    }
    if (box.Intersection(drawing.Frame().Grown(Vec2(FrameTolerance))) != box) {
        throw Refusal(drawing.File(), "{}: it reaches out of the frame ({}, {} to {}, {})", IdOf(piece.group), box.x,
                      box.y, box.Max().x, box.Max().y);
    }
}

void LevelPackage::CheckNoneIsHidden() const
{
    Picture later(drawing.Frame());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const Picture over = later.Reframed(piece->body.box);
        float whole = 0;
        float visible = 0;
        for (std::size_t i = 0; i < over.pixels.size(); ++i) {
            whole += piece->body.Alpha(i);
            visible += piece->body.Alpha(i) * (1 - over.Alpha(i));
        }
        if (visible < whole * MinVisibleShare) {
            throw Refusal(drawing.File(), "{}: it is mostly hidden by later pieces", IdOf(piece->group));
        }
        later.Draw(piece->body);
    }
}

Json LevelPackage::DescribeRegion(int region, AtlasBuilder& atlas) const
{
    const Rect& frame = drawing.Frame();
    Json::Array posts;
    std::vector<const Picture*> bodies;
    for (std::size_t id = 0; id < pieces.size(); ++id) {
        const Piece& piece = pieces[id];
        if (piece.region != region) {
            continue;
        }
        const Picture picture = drawing.RenderTrimmed({piece.group}, frame, {});
        const Cutouts cutouts = CutOut(piece.body);
        Json post = Json::Object{{"id", id},
                                 {"name", piece.name},
                                 {"frame", ToJson(ToEngine(cutouts.sticker.box, frame))},
                                 {"pictureFrame", ToJson(ToEngine(picture.box, frame))}};
        for (const auto& [role, look] : {std::pair{"picture", &picture}, std::pair{"silhouette", &cutouts.silhouette},
                                         std::pair{"sticker", &cutouts.sticker}}) {
            atlas.Add(piece.name + '/' + role, *look);
            post.Set(role, piece.name + '/' + role);
        }
        posts.push_back(std::move(post));
        bodies.push_back(&piece.body);
    }
    const Picture outline = OutlineAround(bodies, frame);
    const auto name = fmt::format("region-{}/outline", region);
    atlas.Add(name, outline);
    return Json::Object{{"outline", name}, {"frame", ToJson(ToEngine(outline.box, frame))}, {"posts", posts}};
}

std::string LevelPackage::Build(Json description, const Json& rig) const
{
    AtlasBuilder atlas;
    Outputs entries;
    atlas.Add("backdrop", drawing.Render({drawing.Root().first_child()}, drawing.Frame(), {}));
    Json::Array regions;
    for (int region = 1; region <= regionCount; ++region) {
        regions.push_back(DescribeRegion(region, atlas));
    }
    description.Set("title", drawing.Title()).Set("size", ToJson(LevelSize));
    description.Set("backdrop", "backdrop").Set("regions", regions);
    if (!rig.IsNull()) {
        const Puppet win(drawing, drawing.Root(), rig, RigOf(drawing.File()), "win", Puppet::Kind::Scene);
        if (!win.Data().HasAnimation(WinAnimation)) {
            throw Refusal(RigOf(drawing.File()), "the animation \"{}\" is missing", WinAnimation);
        }
        win.AddTo(atlas, entries);
        description.Set("skeleton", "win");
    }
    entries["level.json"] = description.Dump();
    auto package = atlas.BuildPackage(std::move(entries), Quality::Lossy);
    if (package.size() > MaxPackageBytes) {
        throw Refusal(drawing.File(), "its package takes {} bytes; the most is {}", package.size(), MaxPackageBytes);
    }
    return package;
}

} // namespace velmora::bake
