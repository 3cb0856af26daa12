#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// How long a block handed to the job system is meant to live; it only labels the block here, since workers take
/// ordinary memory.
enum class Allocator { Temp, TempJob, Persistent };

/// A text held as UTF-8 bytes in a block of its own, so that a job can carry it without sharing a string.
class JString {
public:
    JString(std::string_view str, Allocator allocator)
        : nativeArray(std::make_unique<char[]>(str.size())), length(str.size()), kind(allocator)
    {
        std::copy(str.begin(), str.end(), nativeArray.get());
    }

    /// The text again; empty once disposed of.
    std::string value() const { return {nativeArray.get(), length}; }
    Allocator GetAllocator() const { return kind; }

    void Dispose()
    {
        nativeArray.reset();
        length = 0;
    }

    friend bool operator==(const JString& a, const JString& b) { return a.value() == b.value(); }

private:
    std::unique_ptr<char[]> nativeArray;
    std::size_t length = 0;
    Allocator kind;
};

} // namespace velmora
