#pragma once

#include "engine/assets/Atlas.h"
#include "engine/assets/PackageFile.h"

#include <memory>
#include <vector>

namespace velmora {

class Package;
using PackagePtr = std::shared_ptr<const Package>;

/// One file of named entries, and the sprites that its entry "atlas.json" cuts from its pictures. It holds only data,
/// and is trusted in nothing. Any thread may use one. Whatever fails throws `PackageError`.
class Package {
public:
    static constexpr std::size_t MaxJsonBytes = std::size_t{1} << 20;

    /// Decodes its pictures, so give a large one to a worker.
    static PackagePtr Open(std::string_view bytes);
    /// A built-in one, such as "story/chapter-01.pack".
    static PackagePtr Load(std::string_view assetName);

    /// Of its entries, sorted, without the atlas and its pages.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return entries.contains(name); }
    const std::string& Read(std::string_view name) const;
    Json ReadJson(std::string_view name) const;

    bool HasSprite(std::string_view name) const { return atlas.All().contains(name); }
    Sprite GetSprite(std::string_view name) const;

private:
    void OpenAtlas();

    PackageFile::Entries entries;
    Atlas atlas;
};

} // namespace velmora
