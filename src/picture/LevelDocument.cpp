/*
 * Turns a package's level entry into a LevelDocument, or throws at the first thing that is wrong.
 * A Reader goes through the JSON from the top: the level's own fields, then each region, then each
 * post within it. The picture's bounds and the set of post ids are gathered on the way, and later
 * checks depend on them.
 */
#include "picture/LevelDocument.h"

#include "engine/assets/Json.h"
#include "engine/assets/JsonShapes.h"
#include "engine/assets/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace velmora {
namespace {

constexpr char LevelEntry[] = "level.json";
/// Glows and shadows may reach this far beyond the picture.
constexpr float FrameSlack = 512;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args)
{
    // The message is formatted first and then inserted as an argument, so braces that come from
    // the package's text are not taken for placeholders.
    throw PackageError(fmt::format("level.json: {}", fmt::format(format, std::forward<Args>(args)...)));
}

// Serves for one document: ids collects across all regions and is not cleared. It holds the
// package by reference, so the package must outlive it.
class Reader {
public:
    explicit Reader(const Package& package) : package(package) {}

    LevelDocument Read(const Json& json)
    {
        if (!json.IsObject()) {
            Refuse("is not an object");
        }
        LevelDocument level;
        level.realLevel = Integer(json, "realLevel", 0, 1'000'000);
        level.isEventLevel = json["isEventLevel"].AsBool();
        level.title = json["title"].AsString();
        if (level.title.size() > LevelDocument::MaxTitle) {
            Refuse("the title is longer than {} bytes", LevelDocument::MaxTitle);
        }
        level.size = ReadVec2(json["size"]);
        // Written as a negated "all in range" so that NaN, which fails every comparison, is
        // refused too.
        if (!(level.size.x >= 1 && level.size.y >= 1 && level.size.x <= LevelDocument::MaxSide &&
              level.size.y <= LevelDocument::MaxSide)) {
            Refuse("size: each side is from 1 to {}", LevelDocument::MaxSide);
        }
        // Must be set before the regions are read, because Frame checks against it. A picture of
        // 1000 x 800 allows x from -512 to 1512 and y from -512 to 1312.
        bounds = Rect{-FrameSlack, -FrameSlack, level.size.x + 2 * FrameSlack, level.size.y + 2 * FrameSlack};
        level.backdrop = SpriteName(json, "backdrop", "the level");
        // A missing member means no win animation, but one that is present must name a real
        // skeleton; an empty name is refused.
        if (json.Has("skeleton")) {
            level.skeleton = json["skeleton"].AsString();
            if (level.skeleton.empty() || !package.Has(level.skeleton + ".skeleton")) {
                Refuse("skeleton: names no skeleton of the package");
            }
        }
        const auto& regions = json["regions"].Items();
        if (regions.empty() || std::ssize(regions) > LevelDocument::MaxRegions) {
            Refuse("regions: from 1 to {}", LevelDocument::MaxRegions);
        }
        for (std::size_t i = 0; i < regions.size(); ++i) {
            level.regions.push_back(ReadRegion(regions[i], i));
        }
        // The ids are distinct and not negative, so they have no gap exactly when their number is
        // the largest plus one. Ids 0, 1 and 3 make 3 against 4 and are refused. The set cannot be
        // empty here, as there is at least one region and each has a post.
        if (ids.size() != static_cast<std::size_t>(*ids.rbegin() + 1)) {
            Refuse("the post ids do not run from 0 to {} without a gap", ids.size() - 1);
        }
        return level;
    }

private:
    int Integer(const Json& json, std::string_view member, int least, int most) const
    {
        const Json& value = json[member];
        // The argument lies just below the range, so getting it back is refused like any other
        // number out of range.
        const int number = value.AsInt(least - 1);
        if (!value.IsInteger() || number < least || number > most) {
            Refuse("{}: a whole number from {} to {}", member, least, most);
        }
        return number;
    }

    std::string SpriteName(const Json& json, std::string_view member, std::string_view where) const
    {
        auto name = json[member].AsString();
        if (name.empty() || !package.HasSprite(name)) {
            Refuse("{}: {} names no sprite of the package", where, member);
        }
        return name;
    }

    Rect Frame(const Json& json, std::string_view member, std::string_view where) const
    {
        const Json& value = json[member];
        const Rect frame = ReadRect(value);
        // Exactly four finite numbers are required; the rectangle read above is not used until
        // this has been checked.
        const bool finite = value.Items().size() == 4 && std::ranges::all_of(value.Items(), [](const Json& item) {
                                return item.IsNumber() && std::isfinite(item.AsDouble());
                            });
        // A frame that equals its own intersection with the bounds lies wholly inside them. On a
        // picture 1000 wide, x 1500 with width 20 ends at 1520, past 1512, and is refused.
        if (!finite || frame.width <= 0 || frame.height <= 0 || frame.Intersection(bounds) != frame) {
            Refuse("{}: {} is not a rectangle [x, y, width, height] on the picture", where, member);
        }
        return frame;
    }

    GrassData ReadRegion(const Json& json, std::size_t index)
    {
        // Messages count regions from 1, while post ids count from 0.
        const auto where = fmt::format("region {}", index + 1);
        GrassData region{.outline = SpriteName(json, "outline", where), .frame = Frame(json, "frame", where)};
        const auto& posts = json["posts"].Items();
        if (posts.empty()) {
            Refuse("{}: has no posts, so it could never be filled", where);
        }
        for (const Json& post : posts) {
            region.posts.push_back(ReadPost(post, where));
        }
        return region;
    }

    GoalsPostData ReadPost(const Json& json, const std::string& region)
    {
        // Tested before the id is read: ids end at MaxPosts - 1, so one post too many would
        // otherwise be reported as a bad or repeated id.
        if (ids.size() >= LevelDocument::MaxPosts) {
            Refuse("more than {} posts", LevelDocument::MaxPosts);
        }
        const int id = Integer(json, "id", 0, LevelDocument::MaxPosts - 1);
        // The set spans the whole level, so an id repeated in another region is refused as well;
        // the message names the region of the second one.
        if (!ids.insert(id).second) {
            Refuse("{}: two posts have the id {}", region, id);
        }
        const auto where = fmt::format("{}, post {}", region, id);
        // Braced initializers are evaluated in order, so the first bad member in this list is the
        // one reported.
        return {.id = id,
                .name = json["name"].AsString(),
                .frame = Frame(json, "frame", where),
                .silhouette = SpriteName(json, "silhouette", where),
                .sticker = SpriteName(json, "sticker", where),
                .picture = SpriteName(json, "picture", where),
                .pictureFrame = Frame(json, "pictureFrame", where)};
    }

    const Package& package;
    Rect bounds;
    std::set<int> ids;
};

} // namespace

int LevelDocument::PostCount() const
{
    int count = 0;
    for (const auto& region : regions) {
        count += static_cast<int>(region.posts.size());
    }
    return count;
}

std::optional<LevelDocument> LevelDocument::Read(const Package& package)
{
    if (!package.Has(LevelEntry)) {
        return std::nullopt;
    }
    // A new Reader for each call starts with no ids, and the package outlives it.
    return Reader(package).Read(package.ReadJson(LevelEntry));
}

} // namespace velmora
