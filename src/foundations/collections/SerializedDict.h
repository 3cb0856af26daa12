/*
 * Keeps key and value pairs in a hash map for lookup, and in a plain list for storage. The two are
 * brought together only by the hooks: OnBeforeSerialize writes the map into the list, and
 * OnAfterDeserialize rebuilds the map from the list. In between, lookups and changes through the
 * methods touch the map alone, so an edit to the list is not seen until the second hook runs, and
 * a change to the map is not in the list until the first has run.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace velmora {

/// A dictionary that is stored as a list of pairs. Whoever stores or loads `list` calls the two hooks.
template <class TKey, class TValue>
class SerializedDict {
public:
    struct SerialKVPair {
        TKey key{};
        TValue value{};

        // Clears the key only; the value stays, and the caller gets a copy of the pair.
        SerialKVPair Reset()
        {
            key = {};
            return *this;
        }
    };
    using Pair = std::pair<TKey, TValue>;

    std::vector<SerialKVPair> list;

    /// Throws `std::out_of_range` for an absent key.
    const TValue& operator[](const TKey& key) const { return dict.at(key); }
    // Overwrites a value that is already there, unlike Add.
    void Set(const TKey& key, TValue value) { dict.insert_or_assign(key, std::move(value)); }
    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }
    int Count() const { return static_cast<int>(dict.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    bool ContainsKey(const TKey& key) const { return dict.contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && dict.at(pair.first) == pair.second; }
    bool Contains(const TValue& value) const { return std::ranges::count(dict, value, &Entry::second) > 0; }
    /// Null for an absent key.
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &dict.at(key) : nullptr; }

    /// A key that is there already is logged, and keeps its value.
    void Add(const TKey& key, TValue value)
    {
        if (!dict.try_emplace(key, std::move(value)).second) {
            Log::Error("The dictionary already contains the key {}", key);
        }
    }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return dict.erase(key) > 0; }
    /// Whatever value the key has.
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    void Clear() { dict.clear(); }

    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const
    {
        // The index is tested first because the subtraction is unsigned: for size 3 and index 5 it
        // would wrap to a huge number and pass.
        if (arrayIndex > array.size() || array.size() - arrayIndex < dict.size()) {
            throw std::out_of_range("The entries do not fit the array");
        }
        std::ranges::copy(dict, array.subspan(arrayIndex).begin());
    }

    /// Outside play, surplus pairs stay in the list: someone may still be editing them.
    void OnBeforeSerialize(bool playing = true)
    {
        // With two entries in the map and three rows in the list, play leaves two rows; otherwise
        // the list keeps three, of which the first two are overwritten.
        list.resize(playing ? dict.size() : std::max(list.size(), dict.size()));
        std::ranges::transform(dict, list.begin(),
                               [](const Entry& entry) { return SerialKVPair{entry.first, entry.second}; });
    }

    /// The first pair of a key wins.
    void OnAfterDeserialize()
    {
        dict.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A copy, because Prune may erase rows, and a reference into the list might not
            // survive that.
            const TKey key = list[i].key;
            if (!dict.try_emplace(key, list[i].value).second) {
                Log::Error("The element <color=yellow><b>INDEX OF: {}</b></color> with the <color=yellow><b>KEY: "
                           "{}</b></color> is already in the list!",
                           i, key);
            }
            Prune(key);
        }
    }

private:
    using Entry = std::pair<const TKey, TValue>;

    template <class T>
    auto Column(T Entry::* member) const
    {
        // For Keys, T is const TKey, and a vector cannot hold const elements.
        std::vector<std::remove_const_t<T>> column;
        for (const auto& entry : dict) {
            column.push_back(entry.*member);
        }
        return column;
    }

    void Prune(const TKey& key)
    {
        for (int kept = 2; kept < std::ranges::count(list, key, &SerialKVPair::key); ++kept) {
            // base() points one past the row found from the end, so one less is the last row with
            // this key.
            list.erase(std::ranges::find(list.rbegin(), list.rend(), key, &SerialKVPair::key).base() - 1);
        }
    }

    std::unordered_map<TKey, TValue> dict;
};

} // namespace velmora
