/*
 * Bakes jobs in parallel, reuses results from a cache folder, gathers them into one set of outputs
 * and brings an assets folder into line with it. The Run for batches sends each job through the
 * Run for one job, and only when all have succeeded does it finish and merge them, on one thread
 * and in batch order. Cache files are named by a digest of the baker and the sources, so a changed
 * source leads to a new file and the old one ages out.
 */
#include "bake/Oven.h"

#include "platform/Digest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <tbb/parallel_for.h>
#include <unistd.h>

namespace velmora::bake {
namespace {

// The facts are kept in the package as one more entry, so no job may give a file this path.
constexpr char FactsEntry[] = ".facts";
constexpr char ManifestName[] = ".baked.json";
constexpr std::chrono::days KeptUnused{7};

/// Makes a second build wait for a result in place of baking it too. Without the lock, only time is lost.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : descriptor(open(path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0644))
    {
        // Waits until the other holder closes its descriptor. Each FileLock opens the file anew,
        // so this also holds between threads of one build.
        flock(descriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(descriptor); }

private:
    int descriptor;
};

std::string KeyOf(const Job& job)
{
    std::string text(RecipeDigest);
    for (const auto& source : job.sources) {
        // Only the last folder and the file name count, with the content: /a/chapter-3/x.svg and
        // /b/chapter-3/x.svg share a result if their bytes agree, while chapter-4/x.svg does not.
        text += (source.parent_path().filename() / source.filename()).string() + Digest::Sha256(ReadFile(source));
    }
    return Digest::Sha256(text);
}

// A missing file, a broken package or absent facts all count as a miss, and the job is baked
// again.
std::optional<Baked> Recall(const fs::path& file)
{
    try {
        Baked baked{PackageFile::Split(ReadFile(file))};
        baked.facts = Json::Parse(baked.files.at(FactsEntry)).value();
        baked.files.erase(FactsEntry);
        std::error_code ignored;
        // Marks the result as used, since ForgetUnused goes by the write time.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return baked;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Keep(const fs::path& file, const Baked& baked)
{
    Outputs entries = baked.files;
    entries[FactsEntry] = baked.facts.Dump();
    WriteFile(file, PackageFile::Join(entries));
}

void Merge(Outputs& files, Outputs& outputs, const Job& job)
{
    // Merging moves only the paths that `outputs` lacks, so whatever stays behind in `files` is a
    // clash.
    outputs.merge(files);
    if (!files.empty()) {
        throw Refusal(job.sources.front(), "{} is also made from another source", files.begin()->first);
    }
}

} // namespace

Baked Oven::Run(const Job& job) const
{
    if (cacheFolder.empty()) {
        return job.bake();
    }
    fs::create_directories(cacheFolder);
    const std::string stem = cacheFolder / KeyOf(job);
    // Taken before Recall, so that a build which had to wait finds the result that the other has
    // kept.
    const FileLock lock(stem + ".baking");
    auto baked = Recall(stem + ".baked");
    if (!baked) {
        baked = job.bake();
        Keep(stem + ".baked", *baked);
        fmt::print("Baked {}\n", job.sources.front().string());
    }
    return std::move(*baked);
}

Outputs Oven::Run(const std::vector<Batch>& batches) const
{
    std::vector<const Job*> jobs;
    for (const Batch& batch : batches) {
        for (const Job& job : batch.jobs) {
            jobs.push_back(&job);
        }
    }
    std::vector<Baked> results(jobs.size());
    std::vector<std::string> errors(jobs.size());
    // Each call writes only its own slot, so no lock is needed. Exceptions are caught here because
    // one that left the body would cancel the jobs not yet begun.
    const auto runOne = [&](std::size_t i) {
        try {
            results[i] = Run(*jobs[i]);
        } catch (const Refusal& refusal) {
            errors[i] = refusal.what();
        } catch (const std::exception& error) {
            errors[i] = Refusal(jobs[i]->sources.front(), "{}", error.what()).what();
        }
    };
    tbb::parallel_for(std::size_t{0}, jobs.size(), runOne, tbb::simple_partitioner{});
    std::erase(errors, "");
    if (!errors.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    }

    Outputs outputs;
    auto next = std::make_move_iterator(results.begin());
    for (const Batch& batch : batches) {
        // The results of all batches lie in one row: after a batch of 3 jobs, a batch of 2 takes
        // results 3 and 4.
        std::vector<Baked> own(next, next + std::ssize(batch.jobs));
        next += std::ssize(own);
        // This must precede Merge, which empties the files of each result. A path that `finish`
        // adds to `outputs` also clashes with a job's file of that path.
        if (batch.finish) {
            batch.finish(own, outputs);
        }
        for (std::size_t i = 0; i < own.size(); ++i) {
            Merge(own[i].files, outputs, batch.jobs[i]);
        }
    }
    ForgetUnused();
    return outputs;
}

void Oven::ForgetUnused() const
{
    const auto oldest = fs::file_time_type::clock::now() - KeptUnused;
    for (const char* extension : {".baked", ".baking"}) {
        for (const auto& file : ListFolder(cacheFolder, extension)) {
            // The error codes keep a file that another build has just removed from stopping this
            // one.
            if (std::error_code error; fs::last_write_time(file, error) < oldest) {
                fs::remove(file, error);
            }
        }
    }
}

void Publish(const Outputs& outputs, const fs::path& folder)
{
    const fs::path manifest = folder / ManifestName;
    // A missing or unreadable list counts as empty, and then nothing is removed. If the last run
    // wrote a and b and this one has b and c, a is removed, b is rewritten only if it differs, and
    // c is written.
    const Json before = fs::exists(manifest) ? Json::Parse(ReadFile(manifest)).value_or(Json{}) : Json{};
    for (const Json& name : before.Items()) {
        if (!outputs.contains(name.AsString())) {
            fs::remove(folder / name.AsString());
        }
    }
    Json names = Json::Array{};
    for (const auto& [name, bytes] : outputs) {
        if (!fs::exists(folder / name) || ReadFile(folder / name) != bytes) {
            WriteFile(folder / name, bytes);
        }
        names.Push(name);
    }
    // Comes last, so a run that fails midway leaves the earlier list in place.
    WriteFile(manifest, names.Dump());
}

} // namespace velmora::bake
