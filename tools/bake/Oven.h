#pragma once

#include "bake/Source.h"
#include "engine/assets/PackageFile.h"

#include <functional>

namespace velmora::bake {

/// Bytes by their paths below the assets folder.
using Outputs = PackageFile::Entries;

struct Baked {
    Outputs files;
    /// What the catalogues and the checks across files need to know of it.
    Json facts;
};

struct Job {
    /// Every file that `bake` reads. The first is the one that messages name.
    std::vector<fs::path> sources;
    std::function<Baked()> bake;
};

/// The jobs of one kind of content, and what is made of their results, which come in the order of the jobs.
struct Batch {
    std::vector<Job> jobs;
    std::function<void(std::vector<Baked>&, Outputs&)> finish;
};

/// A digest of the baker's own code, so that a changed baker bakes everything again.
extern const std::string_view RecipeDigest;

/// Runs jobs side by side, and keeps each result under a digest of what went into it. Several builds may share a cache.
class Oven {
public:
    /// An empty path keeps nothing.
    explicit Oven(fs::path cacheFolder) : cacheFolder(std::move(cacheFolder)) {}

    /// Throws one error that lists every refusal.
    Outputs Run(const std::vector<Batch>& batches) const;

private:
    Baked Run(const Job& job) const;
    void ForgetUnused() const;

    fs::path cacheFolder;
};

/// Writes what differs, and removes what an earlier run wrote and this one did not. Other files are left alone.
void Publish(const Outputs& outputs, const fs::path& folder);

} // namespace velmora::bake
