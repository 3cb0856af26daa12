#pragma once

#include <mutex>
#include <set>
#include <string>

namespace velmora {

/// The ids whose files are being written, opened or deleted. Any thread may call it.
class ResourceLocks {
public:
    /// False when it was locked already.
    bool Lock(const std::string& id)
    {
        const std::scoped_lock guard(mutex);
        return ids.insert(id).second;
    }

    void Unlock(const std::string& id)
    {
        const std::scoped_lock guard(mutex);
        ids.erase(id);
    }

    bool IsLocked(const std::string& id) const
    {
        const std::scoped_lock guard(mutex);
        return ids.contains(id);
    }

private:
    mutable std::mutex mutex;
    std::set<std::string> ids;
};

} // namespace velmora
