/*
 * Checks a level drawing and packs it for play. The constructor reads the regions and their
 * pieces, and refuses a piece that is too small, out of reach, outside the frame, under a button
 * or mostly covered by others; building can then rely on those checks. Building adds the backdrop,
 * the looks of each piece, an outline for each region and, given a rig, the win animation. The
 * drawing is held by reference, so it must outlive the package object.
 */
#include "bake/content/LevelPackage.h"

#include "bake/drawing/Cutouts.h"
#include "bake/drawing/Puppet.h"
#include "engine/assets/JsonShapes.h"

#include <algorithm>
#include <array>

namespace velmora::bake {
namespace {

constexpr std::string_view PiecePrefix = "piece-";
constexpr std::size_t MaxPackageBytes = 1'500'000;

constexpr float MinLongSide = 70;
constexpr float MinShortSide = 30;
/// An outline may spill over the frame by this much.
constexpr float FrameTolerance = 8;
// The least share of a piece, weighted by opacity, that later pieces must leave uncovered.
constexpr float MinVisibleShare = 0.3f;

/// On every screen the picture's lower edge is at least this far above the screen's.
constexpr float PictureLift = 430;
// How far a dragged piece floats above the pointer, which is why a low post forces the pointer
// lower still.
constexpr float RideAbovePointer = 300;
/// The pointer cannot be asked to go onto the advert banner.
constexpr float BannerHeight = 150;

/// On a 9:16 screen the picture has no margin around it, and the shuffle and hint buttons stand over its lower corners
/// (`BoosterRoom` in the game-play view places them). These mirror that layout: round buttons 150 across, 32 in from
/// the side and 24 above the picture's lower edge, each with a badge 70 across on its upper right, 12 in from the
/// corner of its box. A post that shows under them cannot be seen or dropped onto.
constexpr float BoosterSize = 150;
constexpr float BoosterSideGap = 32;
constexpr float BoosterLift = 24;
constexpr float BadgeSize = 70;
constexpr float BadgeInset = 12;

struct Disc {
    Vec2 center;
    float radius;
};

struct Booster {
    const char* name;
    Disc button;
    Disc badge;
};

/// In the picture's coordinates, y down.
std::array<Booster, 2> BoostersOver(const Rect& frame)
{
    // For a frame of 1080 by 1300 at the origin, the button centres are (107, 1201) and (973,
    // 1201) with a radius of 75. The left button's badge is centred at (170, 1138) with a radius
    // of 35.
    constexpr float Radius = BoosterSize / 2;
    const float y = frame.Max().y - BoosterLift - Radius;
    const auto booster = [&](const char* name, float x) {
        return Booster{name, {{x, y}, Radius}, {{x + Radius - BadgeInset, y - Radius + BadgeInset}, BadgeSize / 2}};
    };
    return {booster("shuffle button in the lower left", frame.x + BoosterSideGap + Radius),
            booster("hint button in the lower right", frame.Max().x - BoosterSideGap - Radius)};
}

/// As faint as the silhouette still shows.
constexpr float SilhouetteAlpha = 0.12f;

/// Whether any of `body` that its silhouette would show lies within `disc`.
bool Shows(const Picture& body, const Disc& disc)
{
    // Cuts out the square around the disc first, so that just those pixels are tested and not the
    // whole body.
    const Rect around{disc.center.x - disc.radius, disc.center.y - disc.radius, 2 * disc.radius, 2 * disc.radius};
    const Picture under = body.Reframed(around);
    for (int y = 0; y < under.height; ++y) {
        for (int x = 0; x < under.width; ++x) {
            // The half steps test the centre of a pixel rather than its corner.
            const Vec2 point = around.Min() + Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (Distance(point, disc.center) <= disc.radius &&
                under.Alpha(static_cast<std::size_t>(y) * under.width + x) >= SilhouetteAlpha) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

LevelPackage::LevelPackage(const Drawing& drawing) : drawing(drawing)
{
    drawing.RequireSize(LevelSize);
    const auto groups = drawing.TopLevel();
    if (groups.size() < 2 || IdOf(groups.front()) != "backdrop") {
        throw Refusal(drawing.File(), "a level is the group backdrop, followed by at least one region");
    }
    std::for_each(groups.begin() + 1, groups.end(), [this](Element group) { AddRegion(group); });
    // Has to wait until all regions are read, because a piece can be covered by one from a later
    // region.
    CheckNoneIsHidden();
}

void LevelPackage::AddRegion(Element group)
{
    // Regions must be numbered from 1 without gaps, in drawing order. An id that has no number
    // differs from the expected one too, and is refused here.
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
        // Measures the body alone, so that a wide shadow or glow cannot make a tiny piece pass as
        // large enough or push a good one out of the frame.
        pieces.push_back({std::string(IdOf(child).substr(PiecePrefix.size())), regionCount, child,
                          drawing.RenderTrimmed({child}, Anywhere, {.bodyOnly = true})});
        CheckPlace(pieces.back());
    }
}

void LevelPackage::CheckPlace(const Piece& piece) const
{
    const Rect& box = piece.body.box;
    // Both sides count: 80 by 25 fails on its short side, and 65 by 65 on its long one.
    if (std::max(box.width, box.height) < MinLongSide || std::min(box.width, box.height) < MinShortSide) {
        throw Refusal(drawing.File(), "{}: at {} by {} it is too small to grab; the least is {} by {}",
                      IdOf(piece.group), box.width, box.height, MinLongSide, MinShortSide);
    }
    // Works out how high the pointer is when the piece sits on its post. A centre 20 above the
    // picture's lower edge gives 20 + 430 - 300 = 150, which just clears the banner; 19 is
    // refused.
    if (ToEngine(box.Center(), drawing.Frame()).y + PictureLift - RideAbovePointer < BannerHeight) {
        throw Refusal(drawing.File(), "{}: it lies too low for a dragged piece to reach", IdOf(piece.group));
    }
    // Clipping to the grown frame changes the box exactly when some of it lies outside.
    if (box.Intersection(drawing.Frame().Grown(Vec2(FrameTolerance))) != box) {
        throw Refusal(drawing.File(), "{}: it reaches out of the frame ({}, {} to {}, {})", IdOf(piece.group), box.x,
                      box.y, box.Max().x, box.Max().y);
    }
    for (const Booster& booster : BoostersOver(drawing.Frame())) {
        if (Shows(piece.body, booster.button) || Shows(piece.body, booster.badge)) {
            throw Refusal(drawing.File(), "{}: the {} hides part of it", IdOf(piece.group), booster.name);
        }
    }
}

void LevelPackage::CheckNoneIsHidden() const
{
    // Collects the bodies in front of the current piece. The walk runs from the front piece to the
    // back one, so a single canvas serves for all of them.
    Picture later(drawing.Frame());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const Picture over = later.Reframed(piece->body.box);
        float whole = 0;
        float visible = 0;
        for (std::size_t i = 0; i < over.pixels.size(); ++i) {
            whole += piece->body.Alpha(i);
            // A solid pixel beneath a cover of 0.75 opacity still counts as 0.25 visible. A piece
            // whose alpha adds up to 1000 is refused with 250 left visible and passes with 400.
            visible += piece->body.Alpha(i) * (1 - over.Alpha(i));
        }
        if (visible < whole * MinVisibleShare) {
            throw Refusal(drawing.File(), "{}: it is mostly hidden by later pieces", IdOf(piece->group));
        }
        // Drawn after its own check, or the piece would count as hiding itself.
        later.Draw(piece->body);
    }
}

Json LevelPackage::DescribeRegion(int region, AtlasBuilder& atlas) const
{
    const Rect& frame = drawing.Frame();
    Json::Array posts;
    std::vector<const Picture*> bodies;
    // Ids index the whole level's pieces and do not restart in each region: if region 1 holds
    // three pieces, region 2 begins at id 3.
    for (std::size_t id = 0; id < pieces.size(); ++id) {
        const Piece& piece = pieces[id];
        if (piece.region != region) {
            continue;
        }
        // This look keeps shadows and glows and is cut at the frame, while the silhouette and the
        // sticker come from the bare body. Their boxes can therefore differ, and the post records
        // a frame for each.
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
        // Points into the list of pieces, which does not change while the package is being built.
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
        // A rig without this animation is refused here, at bake time, before anything of it is
        // packed.
        if (!win.Data().HasAnimation(WinAnimation)) {
            throw Refusal(RigOf(drawing.File()), "the animation \"{}\" is missing", WinAnimation);
        }
        win.AddTo(atlas, entries);
        description.Set("skeleton", "win");
    }
    // Written last, because the win animation above may still add a member to the description.
    entries["level.json"] = description.Dump();
    auto package = atlas.BuildPackage(std::move(entries), Quality::Lossy);
    if (package.size() > MaxPackageBytes) {
        throw Refusal(drawing.File(), "its package takes {} bytes; the most is {}", package.size(), MaxPackageBytes);
    }
    return package;
}

} // namespace velmora::bake
