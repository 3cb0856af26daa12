#pragma once

#include "bake/Oven.h"
#include "bake/drawing/Picture.h"

namespace velmora::bake {

/// Gathers pictures and packs them onto pages. Equal pictures share their pixels.
class AtlasBuilder {
public:
    /// The sprite is as large as the picture's box.
    void Add(std::string name, Picture picture, Insets border = {});

    /// The files STEM.json, STEM-0.webp, STEM-1.webp and so on, each named with `folder` in front.
    Outputs Build(const std::string& folder, const std::string& stem, Quality quality) const;
    /// A package of these sprites and the given entries.
    std::string BuildPackage(Outputs entries, Quality quality) const;

private:
    struct Entry {
        std::string name;
        std::size_t picture;
        Vec2 size;
        Insets border;
    };

    std::vector<Entry> sprites;
    std::vector<Picture> pictures;
};

} // namespace velmora::bake
