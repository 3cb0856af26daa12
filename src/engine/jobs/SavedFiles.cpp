/*
 * Holds file writes and removals as pending changes and applies them on a serial queue. Write and
 * Remove add a change, and the posted task tries what is pending, dropping a change only once it
 * succeeds. Read and Exists look at the pending changes before the disk, so callers see their own
 * changes at once. The mutex guards the list and the trouble text, and a frame hook posts new
 * attempts while trouble remains.
 */
#include "engine/jobs/SavedFiles.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/BackgroundWork.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SerialQueue.h"

#include <algorithm>
#include <list>

namespace velmora::SavedFiles {
namespace {

constexpr double RetrySeconds = 2;

struct Change {
    Files::Path path;
    /// Nothing removes the file.
    std::optional<std::string> bytes;
};

class Writer {
public:
    Writer()
    {
        Engine::On().arrivals.Add([] { Instance().RetryWhenDue(); });
        Engine::On().shutDown.Add([] { Instance().Flush(); });
    }

    static Writer& Instance()
    {
        static auto* writer = new Writer;
        return *writer;
    }

    void Add(Change change)
    {
        std::unique_lock lock(mutex);
        // Only the newest change to a path is kept, so a write followed by a removal leaves just
        // the removal.
        pending.remove_if([&](const auto& older) { return older->path == change.path; });
        pending.push_back(std::make_shared<const Change>(std::move(change)));
        lock.unlock();
        Start();
    }

    std::shared_ptr<const Change> PendingFor(const Files::Path& path)
    {
        std::scoped_lock lock(mutex);
        const auto found = std::ranges::find_if(pending, [&](const auto& change) { return change->path == path; });
        return found == pending.end() ? nullptr : *found;
    }

    bool Flush()
    {
        // Posts one more attempt, so that changes which failed earlier are tried again before the
        // answer.
        Start();
        queue.Flush();
        return Trouble().empty();
    }

    std::string Trouble()
    {
        std::scoped_lock lock(mutex);
        return trouble;
    }

private:
    void Start()
    {
        queue.Post([this, work = std::make_shared<BackgroundWork>()] { WritePending(); });
    }

    void RetryWhenDue()
    {
        if (Time::RealNow() >= nextRetry && !Trouble().empty()) {
            nextRetry = Time::RealNow() + RetrySeconds;
            Start();
        }
    }

    void WritePending()
    {
        std::unique_lock lock(mutex);
        std::string failure;
        // Walks a copy, because the lock is released during disk access and Add may alter the list
        // meanwhile.
        for (const auto& change : std::list(pending)) {
            lock.unlock();
            const auto result =
                change->bytes ? Files::Write(change->path, *change->bytes) : Files::Remove(change->path);
            lock.lock();
            if (result) {
                // Compares pointers, so if Add has put a newer change in this one's place, that
                // one stays pending.
                pending.remove(change);
            } else {
                failure = result.error;
            }
        }
        // The same failure on every retry is logged once, until its text changes or a pass
        // succeeds.
        const bool isNews = std::exchange(trouble, failure) != failure;
        lock.unlock();
        if (isNews && !failure.empty()) {
            Log::Error("{}", failure);
        }
    }

    std::mutex mutex;
    std::list<std::shared_ptr<const Change>> pending;
    std::string trouble;
    double nextRetry = 0;
    SerialQueue queue;
};

// Hooked in before any event is raised, so that a first write from a quit hook is flushed too.
[[maybe_unused]] const Writer& hookedIntoTheFrame = Writer::Instance();

} // namespace

void Write(const Files::Path& path, std::string bytes)
{
    Writer::Instance().Add({path, std::move(bytes)});
}

void Remove(const Files::Path& path)
{
    Writer::Instance().Add({path, std::nullopt});
}

std::optional<std::string> Read(const Files::Path& path)
{
    const auto change = Writer::Instance().PendingFor(path);
    // A pending removal has no bytes, so this returns nothing even while the file is still on
    // disk.
    return change ? change->bytes : Files::Read(path);
}

bool Exists(const Files::Path& path)
{
    const auto change = Writer::Instance().PendingFor(path);
    return change ? change->bytes.has_value() : Files::Exists(path);
}

bool Flush()
{
    return Writer::Instance().Flush();
}

std::string WriteTrouble()
{
    return Writer::Instance().Trouble();
}

} // namespace velmora::SavedFiles
