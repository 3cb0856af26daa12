#include "engine/render/Damage.h"

#include "engine/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Solid.h"
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace velmora {

namespace {

/// What is drawn may reach a little past its corners once rounded to pixels.
constexpr float EdgePixels = 1;
/// A mesh of fewer indices is compared whole.
constexpr std::size_t SmallestWithParts = 12;
constexpr std::size_t TrianglesInAPart = 2;
constexpr std::size_t MostParts = 256;
constexpr std::size_t IndicesInAQuad = 6;
/// In window pixels: a part smaller than this is taken to paint all over its bounds, as looking into it would cost more
/// than it could leave out.
constexpr float SmallestInked = 48 * 48;
/// A pixel that a cover hides costs a box that takes it in about as much again as any other, for what the cover
/// draws over it.
constexpr double HiddenPixelCost = 4;
/// More boxes, so that what changes above a hole and what changes below it need not join across it; for a few holes.
constexpr std::size_t BoxesAroundAHole = 2;
constexpr std::size_t MostHoles = 3;

/// Folds in eight bytes at a time. Each step is one to one, so two graphics that differ in one value never come out
/// alike; a collision takes several changes at once that happen to cancel.
class Fold {
public:
    template <class Item>
    void Add(const Item& item)
    {
        AddBytes(&item, sizeof(item));
    }
    template <class Item>
    void AddAll(const std::vector<Item>& items)
    {
        Add(items.size());
        AddBytes(items.data(), items.size() * sizeof(Item));
    }
    void AddTexture(const Texture* texture)
    {
        Add(texture);
        Add(texture ? texture->Revision() : 0);
    }
    std::uint64_t Value() const { return value; }

private:
    void AddBytes(const void* bytes, std::size_t count)
    {
        const auto* from = static_cast<const unsigned char*>(bytes);
        for (; count >= sizeof(std::uint64_t); count -= sizeof(std::uint64_t), from += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, from, sizeof(word));
            Step(word);
        }
        if (count > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, from, count);
            Step(word ^ count << 56);
        }
    }
    void Step(std::uint64_t word)
    {
        constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15;
        value = (value ^ word) * Odd;
        value ^= value >> 29;
    }

    std::uint64_t value = 0;
};

void AddMaterial(Fold& fold, const Material* material)
{
    fold.Add(material);
    if (!material) {
        return;
    }
    fold.Add(&material->GetShader());
    for (const auto& [name, value] : material->Properties()) {
        fold.Add(std::hash<std::string>{}(name));
        fold.Add(value.index());
        if (const auto* number = std::get_if<float>(&value)) {
            fold.Add(*number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            fold.Add(*vector);
        } else {
            fold.AddTexture(std::get<TexturePtr>(value).get());
        }
    }
}

Rect Union(const PixelBox& a, const PixelBox& b)
{
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {float(x), float(y), float(std::max(a.x + a.width, b.x + b.width) - x),
            float(std::max(a.y + a.height, b.y + b.height) - y)};
}

std::int64_t AreaOf(const PixelBox& box)
{
    return std::int64_t{box.width} * box.height;
}

PixelBox ToBox(const Rect& rect)
{
    return {int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
}

Rect ToRect(const PixelBox& box)
{
    return {float(box.x), float(box.y), float(box.width), float(box.height)};
}

/// Pixels at its rim are only partly covered. Looking into its textures for it is most of what describing a graphic
/// costs, so a graphic that looks as it did keeps what was found, unless a picture of it was still on its way then, or
/// a rounded corner might cut it off by a fraction of a pixel that its look does not hold.
void FindSolid(const Drawable& drawable, Shown& shown, const Shown* last)
{
    if (last && last->solidHolds && last->graphic == shown.graphic && last->look == shown.look &&
        last->seen == shown.seen && drawable.clip->radius == 0) {
        shown.solid = last->solid;
        shown.solidHolds = true;
        return;
    }
    shown.solid = ToPixels(SolidPart(drawable)).Grown({-EdgePixels, -EdgePixels});
    shown.solidHolds = std::ranges::all_of(drawable.mesh->stretches, [](const auto& stretch) {
        return !stretch.texture || (!stretch.texture->IsUnread() && stretch.texture->PendingBytes() == 0);
    });
}

} // namespace

Shown Describe(const Drawable& drawable, std::vector<ShownPart>& parts, InkMap& inks, const Shown* last)
{
    const GraphicMesh& mesh = *drawable.mesh;
    const Rect clip = ToPixels(drawable.clip->rect);
    Shown shown{.graphic = drawable.mesh, .seen = ToPixels(drawable.bounds).Intersection(clip)};
    Fold setting;
    for (const auto& stretch : mesh.stretches) {
        setting.AddTexture(stretch.texture.get());
        setting.Add(stretch.firstIndex);
    }
    AddMaterial(setting, drawable.material);
    setting.Add(drawable.toScreen);
    setting.Add(drawable.tint);
    setting.Add(drawable.clip->rect);
    setting.Add(drawable.clip->rounded);
    setting.Add(drawable.clip->radius);
    shown.setting = setting.Value();
    Fold look = setting;
    if (mesh.indices.size() < SmallestWithParts) {
        look.AddAll(mesh.vertices);
        look.AddAll(mesh.indices);
        shown.look = look.Value();
        FindSolid(drawable, shown, last);
        return shown;
    }
    const std::size_t runLength = IndicesInAPart(mesh);
    shown.firstPart = static_cast<std::uint32_t>(parts.size());
    // Tighter than its bounds, which hold its rectangle turned with it: a turning wheel of rays fills a circle.
    Vec2 allMin(std::numeric_limits<float>::max());
    Vec2 allMax(std::numeric_limits<float>::lowest());
    for (std::size_t first = 0; first < mesh.indices.size(); first += runLength) {
        Fold part;
        Vec2 min(std::numeric_limits<float>::max());
        Vec2 max(std::numeric_limits<float>::lowest());
        for (std::size_t i = first; i < std::min(first + runLength, mesh.indices.size()); ++i) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i]];
            part.Add(vertex);
            const Vec2 position = drawable.toScreen * vertex.position;
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        ShownPart found{part.Value(), ToPixels(Rect::Between(min, max)).Intersection(clip)};
        // A large quad is often mostly clear, as a group of clouds is.
        if (runLength == IndicesInAQuad && found.seen.width * found.seen.height >= SmallestInked) {
            const std::size_t count = inks.Places(LayQuad(drawable, first), found.inked);
            for (Rect& place : std::span(found.inked).first(count)) {
                place = place.Intersection(found.seen);
            }
            // None, when it paints nothing: then its bounds are left empty too.
            found.inkedCount = static_cast<std::uint8_t>(count);
            if (count == 0) {
                found.seen = {};
            }
        }
        parts.push_back(found);
        allMin = glm::min(allMin, min);
        allMax = glm::max(allMax, max);
        look.Add(parts.back().look);
    }
    shown.partCount = static_cast<std::uint32_t>(parts.size() - shown.firstPart);
    shown.seen = ToPixels(Rect::Between(allMin, allMax)).Intersection(clip);
    shown.look = look.Value();
    FindSolid(drawable, shown, last);
    return shown;
}

std::size_t IndicesInAPart(const GraphicMesh& mesh)
{
    if (mesh.indices.size() < SmallestWithParts) {
        return 0;
    }
    return std::max(TrianglesInAPart, mesh.indices.size() / 3 / MostParts + 1) * 3;
}

Shown Slice(const Shown& whole, std::span<const ShownPart> parts, std::uint32_t first, std::uint32_t end)
{
    Shown slice = whole;
    // What is solid may lie in the parts left out.
    slice.solid = {};
    slice.firstPart = whole.firstPart + first;
    slice.partCount = end - first;
    Fold look;
    look.Add(whole.setting);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const ShownPart& part : parts.subspan(slice.firstPart, slice.partCount)) {
        look.Add(part.look);
        if (!part.seen.IsEmpty()) {
            min = glm::min(min, part.seen.Min());
            max = glm::max(max, part.seen.Max());
        }
    }
    slice.look = look.Value();
    slice.seen = min.x <= max.x ? Rect::Between(min, max) : Rect{};
    return slice;
}

PixelBox Snapped(const Rect& pixels)
{
    const Vec2i min(std::lround(pixels.x), std::lround(pixels.y));
    const Vec2i max(std::lround(pixels.Max().x), std::lround(pixels.Max().y));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect ToPixels(const Rect& screenRect)
{
    return Rect::Between(ToPixels(screenRect.Min()), ToPixels(screenRect.Max()));
}

Vec2 ToPixels(Vec2 screenPosition)
{
    const Rect viewport = Screen::Viewport();
    return viewport.Min() + screenPosition * (viewport.Size() / Screen::Size());
}

void Damage::Reset(const PixelBox& newLimits)
{
    limits = newLimits;
    boxes.clear();
    largest = {};
}

void Damage::Compare(std::span<const Shown> before, std::span<const ShownPart> partsBefore, std::span<const Shown> now,
                     std::span<const ShownPart> partsNow)
{
    found.clear();
    changes.clear();
    covers.clear();
    kept.assign(before.size(), false);
    // Those kept must keep their order, or what they overlap would change: each must come after the last one kept.
    std::size_t next = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Shown& shown = now[i];
        const std::size_t match = Find(before, shown.graphic, next);
        const bool alike =
            match < before.size() && before[match].look == shown.look && before[match].seen == shown.seen;
        if (alike || (match < before.size() && AddChangedParts({before, partsBefore, match}, {now, partsNow, i}))) {
            kept[match] = true;
            next = match + 1;
            if (alike && !shown.solid.IsEmpty()) {
                covers.push_back({shown.solid, match, i});
            }
        } else {
            changes.push_back({shown.seen, false, i});
            Note(shown, 0, std::int64_t(shown.seen.width * shown.seen.height));
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) {
            changes.push_back({before[i].seen, true, i});
        }
    }
    pieces.clear();
    for (const Changed& change : changes) {
        AddUncovered(change, 0);
    }
    // What a cover hides is kept out of the boxes that join around it, so that they do not draw it after all.
    holes.clear();
    for (const Cover& cover : covers) {
        if (cover.hides) {
            holes.push_back(cover.solid);
        }
    }
    for (const Rect& piece : pieces) {
        Add(piece);
    }
    holes.clear();
}

/// A pixel under a cover that is the same in both frames keeps its colour whatever was drawn under it. The covers go
/// back to front in both frames, as those kept keep their order.
void Damage::AddUncovered(const Changed& changed, std::size_t firstCover)
{
    const auto inFront = [&](const Cover& cover) {
        return (changed.before ? cover.before : cover.now) > changed.index;
    };
    const auto cover = std::find_if(covers.begin() + std::ptrdiff_t(firstCover), covers.end(),
                                    [&](const Cover& c) { return inFront(c) && c.solid.Overlaps(changed.seen); });
    if (cover == covers.end()) {
        pieces.push_back(changed.seen);
        return;
    }
    cover->hides = true;
    const std::size_t after = std::size_t(cover - covers.begin()) + 1;
    const Rect& seen = changed.seen;
    const Rect hidden = seen.Intersection(cover->solid);
    const Vec2 low = hidden.Min();
    const Vec2 high = hidden.Max();
    for (const Rect piece :
         {Rect::Between(seen.Min(), {seen.Max().x, low.y}), Rect::Between({seen.x, high.y}, seen.Max()),
          Rect::Between({seen.x, low.y}, {low.x, high.y}), Rect::Between({high.x, low.y}, {seen.Max().x, high.y})}) {
        if (!piece.IsEmpty()) {
            AddUncovered({piece, changed.before, changed.index}, after);
        }
    }
}

/// Most frames show the same graphics in the same order, so the next one is looked at first, and the rest are sorted
/// only when a frame needs them.
std::size_t Damage::Find(std::span<const Shown> before, const void* graphic, std::size_t next)
{
    if (next < before.size() && before[next].graphic == graphic) {
        return next;
    }
    if (found.empty()) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            found.emplace_back(before[i].graphic, i);
        }
        std::ranges::sort(found);
    }
    // The first that may still be kept, as each comes after the last.
    auto at = std::ranges::lower_bound(found, std::pair(graphic, next));
    return at != found.end() && at->first == graphic ? at->second : before.size();
}

/// Its triangles keep their order in the mesh, so where its parts are alike, they draw the same pixels. Those that
/// changed are hidden by the covers in front, as a whole graphic is: a cloud of a skeleton under a dialogue's panel.
bool Damage::AddChangedParts(const Place& before, const Place& now)
{
    const Shown& old = before.frame[before.index];
    const Shown& fresh = now.frame[now.index];
    if (fresh.partCount == 0 || fresh.partCount != old.partCount || fresh.setting != old.setting) {
        return false;
    }
    const auto oldParts = before.parts.subspan(old.firstPart, old.partCount);
    const auto freshParts = now.parts.subspan(fresh.firstPart, fresh.partCount);
    std::optional<std::uint32_t> firstChanged;
    std::int64_t area = 0;
    for (std::size_t i = 0; i < freshParts.size(); ++i) {
        if (oldParts[i].look != freshParts[i].look || oldParts[i].seen != freshParts[i].seen) {
            for (const Rect& place : oldParts[i].Places()) {
                changes.push_back({place, true, before.index});
            }
            for (const Rect& place : freshParts[i].Places()) {
                changes.push_back({place, false, now.index});
            }
            firstChanged = firstChanged.value_or(static_cast<std::uint32_t>(i));
            area += std::int64_t(freshParts[i].seen.width * freshParts[i].seen.height);
        }
    }
    if (firstChanged) {
        Note(fresh, *firstChanged, area);
    }
    return true;
}

void Damage::Note(const Shown& shown, std::uint32_t firstPart, std::int64_t area)
{
    if (area > largest.area) {
        largest = {shown.graphic, firstPart, area};
    }
}

void Damage::Add(const Rect& windowPixels)
{
    if (windowPixels.IsEmpty()) {
        return;
    }
    const Vec2 min = glm::floor(windowPixels.Min() - EdgePixels);
    const Vec2 max = glm::ceil(windowPixels.Max() + EdgePixels);
    const Rect box = Rect::Between(min, max).Intersection(ToRect(limits));
    if (!box.IsEmpty()) {
        Join(ToBox(box));
    }
}

/// Two boxes that overlap become one where that covers no more than the two did; past the most boxes, the two that
/// joining grows least become one, the new one or two others: what changes in a few places apart is not drawn in one
/// box round them all because it came last.
void Damage::Join(PixelBox box)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = boxes.begin(); other != boxes.end(); ++other) {
            const Rect joined = Union(*other, box);
            if (joined.width * joined.height <= float(AreaOf(*other) + AreaOf(box))) {
                box = ToBox(joined);
                boxes.erase(other);
                merged = true;
                break;
            }
        }
    }
    const bool full = boxes.size() >= MostBoxes + BoxesAroundAHole * std::min(holes.size(), MostHoles);
    boxes.push_back(box);
    if (!full) {
        return;
    }
    const auto growth = [&](const PixelBox& a, const PixelBox& b) {
        const Rect joined = Union(a, b);
        double hidden = 0;
        for (const Rect& hole : holes) {
            const Rect overlap = hole.Intersection(joined);
            hidden += overlap.IsEmpty() ? 0 : double(overlap.width) * overlap.height;
        }
        return double(joined.width) * joined.height - double(AreaOf(a)) - double(AreaOf(b)) + HiddenPixelCost * hidden;
    };
    std::pair<std::size_t, std::size_t> least{0, 1};
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (growth(boxes[a], boxes[b]) < growth(boxes[least.first], boxes[least.second])) {
                least = {a, b};
            }
        }
    }
    const PixelBox joined = ToBox(Union(boxes[least.first], boxes[least.second]));
    boxes.erase(boxes.begin() + std::ptrdiff_t(least.second));
    boxes.erase(boxes.begin() + std::ptrdiff_t(least.first));
    Join(joined);
}

std::int64_t Damage::Area() const
{
    std::int64_t total = 0;
    for (const auto& box : boxes) {
        total += AreaOf(box);
    }
    return total;
}

} // namespace velmora
