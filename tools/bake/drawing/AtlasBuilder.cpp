#include "bake/drawing/AtlasBuilder.h"

#include "engine/assets/JsonShapes.h"

#include <algorithm>
#include <numeric>

namespace velmora::bake {
namespace {

constexpr int PageSide = 2048;
/// Each picture's edge is repeated this far, on a grid of this size, so that two mipmap levels show no neighbour.
constexpr int Padding = 4;

struct Spot {
    std::size_t page = 0;
    Vec2i corner{0, 0};
};

Vec2i CellOf(const Picture& picture)
{
    return (Vec2i{picture.width, picture.height} + 3 * Padding - 1) / Padding * Padding;
}

/// A page that is filled from the top. It knows how far down each column is taken.
class Skyline {
public:
    explicit Skyline(Vec2i size) : depths(size.x / Padding), height(size.y) {}

    std::optional<Vec2i> Take(Vec2i cell)
    {
        const int columns = cell.x / Padding;
        std::optional<Vec2i> best;
        for (auto first = depths.begin(); depths.end() - first >= columns; ++first) {
            const int top = *std::max_element(first, first + columns);
            if (top + cell.y <= height && (!best || top < best->y)) {
                best = {(first - depths.begin()) * Padding, top};
            }
        }
        if (best) {
            std::fill_n(depths.begin() + best->x / Padding, columns, best->y + cell.y);
            used = {std::max(used.x, best->x + cell.x), std::max(used.y, best->y + cell.y)};
        }
        return best;
    }

    Vec2i Used() const { return used; }

private:
    std::vector<int> depths;
    int height;
    Vec2i used{0, 0};
};

/// A page holds pictures of one fineness only: the game leaves out the mipmap levels finer than a page's coarsest
/// picture needs, so a few pictures drawn a page pixel to a reference pixel would otherwise keep the finest level of
/// all the others beside them.
Spot TakeSpot(std::vector<Skyline>& pages, std::vector<bool>& finePages, Vec2i cell, bool fine)
{
    for (std::size_t page = 0;; ++page) {
        if (page == pages.size()) {
            pages.emplace_back(Vec2i{std::max(PageSide, cell.x), std::max(PageSide, cell.y)});
            finePages.push_back(fine);
        }
        if (finePages[page] != fine) {
            continue;
        }
        if (const auto corner = pages[page].Take(cell)) {
            return {page, *corner};
        }
    }
}

void CopyExtruded(const Picture& picture, Picture& page, Vec2i corner)
{
    const Vec2i cell = CellOf(picture);
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            page.At(corner.x + x, corner.y + y) = picture.At(std::clamp(x - Padding, 0, picture.width - 1),
                                                             std::clamp(y - Padding, 0, picture.height - 1));
        }
    }
}

/// `fine` tells, for each picture, whether it has more than one pixel for each reference pixel it is drawn on.
std::vector<Picture> Pack(const std::vector<Picture>& pictures, const std::vector<bool>& fine, std::vector<Spot>& spots)
{
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair{-pictures[i].height, i}; });
    std::vector<Skyline> skylines;
    std::vector<bool> finePages;
    spots.resize(pictures.size());
    for (const std::size_t i : order) {
        spots[i] = TakeSpot(skylines, finePages, CellOf(pictures[i]), fine[i]);
    }
    std::vector<Picture> pages;
    for (const Skyline& skyline : skylines) {
        pages.emplace_back(Rect::Between({0, 0}, skyline.Used()));
    }
    for (const std::size_t i : order) {
        CopyExtruded(pictures[i], pages[spots[i].page], spots[i].corner);
    }
    return pages;
}

} // namespace

void AtlasBuilder::Add(std::string name, Picture picture, Insets border)
{
    if (picture.IsEmpty()) {
        throw std::runtime_error(name + ": paints nothing");
    }
    const auto same = std::ranges::find_if(
        pictures, [&](const Picture& other) { return other.width == picture.width && other.pixels == picture.pixels; });
    sprites.push_back({std::move(name), static_cast<std::size_t>(same - pictures.begin()), picture.box.Size(), border});
    if (same == pictures.end()) {
        pictures.push_back(std::move(picture));
    }
}

Outputs AtlasBuilder::Build(const std::string& folder, const std::string& stem, Quality quality) const
{
    // A picture shared by several sprites is as coarse as the largest of them draws it.
    std::vector<bool> fine(pictures.size(), true);
    for (const Entry& sprite : sprites) {
        const Picture& picture = pictures[sprite.picture];
        if (picture.width <= sprite.size.x || picture.height <= sprite.size.y) {
            fine[sprite.picture] = false;
        }
    }
    Outputs files;
    std::vector<Spot> spots;
    Json::Array pageNames;
    for (const Picture& page : Pack(pictures, fine, spots)) {
        const auto name = fmt::format("{}-{}.webp", stem, pageNames.size());
        files[folder + name] = EncodeWebp(page, quality);
        pageNames.emplace_back(name);
    }
    Json::Object described;
    for (const auto& [name, index, size, border] : sprites) {
        const Vec2i corner = spots[index].corner + Padding;
        described.emplace_back(
            name, Json::Object{{"page", spots[index].page},
                               {"rect", Json::Array{corner.x, corner.y, pictures[index].width, pictures[index].height}},
                               {"size", ToJson(size)},
                               {"border", Json::Array{border.left, border.bottom, border.right, border.top}}});
    }
    files[folder + stem + ".json"] = Json(Json::Object{{"pages", pageNames}, {"sprites", described}}).Dump();
    return files;
}

std::string AtlasBuilder::BuildPackage(Outputs entries, Quality quality) const
{
    Outputs atlas = Build("", "atlas", quality);
    const auto isTooLarge = [](const Picture& picture) {
        return std::max(CellOf(picture).x, CellOf(picture).y) > PackageFile::MaxPageSide;
    };
    if (atlas.size() - 1 > PackageFile::MaxPages || std::ranges::any_of(pictures, isTooLarge)) {
        throw std::runtime_error("its pictures are too many or too large for a package");
    }
    entries.merge(atlas);
    return PackageFile::Join(entries);
}

} // namespace velmora::bake
