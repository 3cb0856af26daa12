#pragma once

#include "engine/Random.h"

#include <algorithm>
#include <any>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// Helpers over lists and dictionaries. Where there is no element to give, they give a default-made one.
namespace velmora::CollectionUtil {

template <class Collection>
using Element = std::ranges::range_value_t<Collection>;

/// From `minNum` up to but without `maxNum`, from a generator of its own that any thread may draw on. Throws when
/// `maxNum` is the smaller.
int RandomInt(int minNum, int maxNum);
/// The numbers below `size` in a random order that leaves none in its place.
std::vector<int> RandomCycle(int size);
/// `count` different numbers below `size`, or all there are, in rising order.
std::vector<int> RandomPositions(int size, int count);

/// In place, with the engine's shared generator.
template <class List>
List& Shuffle(List& ts)
{
    Random::Shared().Shuffle(ts);
    return ts;
}

template <class Collection>
int SizeOf(const Collection& collection)
{
    return static_cast<int>(std::ranges::distance(collection));
}

/// By key from a dictionary, and by position from anything else.
template <class Collection, class Key>
auto Get(const Collection& collection, const Key& key)
{
    if constexpr (requires { typename Collection::mapped_type; }) {
        const auto found = collection.find(key);
        return found == collection.end() ? typename Collection::mapped_type{} : found->second;
    } else {
        return key >= 0 && key < SizeOf(collection) ? *std::next(std::begin(collection), key) : Element<Collection>{};
    }
}

template <class Collection>
std::vector<Element<Collection>> ElementsAt(const Collection& collection, const std::vector<int>& positions)
{
    std::vector<Element<Collection>> picked;
    picked.reserve(positions.size());
    for (const int position : positions) {
        picked.push_back(*std::next(std::begin(collection), position));
    }
    return picked;
}

/// A copy in which every element has left its place. A dictionary gives its pairs as a list, which keeps an order.
template <class Collection>
std::vector<Element<Collection>> Unsort(const Collection& collection)
{
    return ElementsAt(collection, RandomCycle(SizeOf(collection)));
}

template <class Collection>
Element<Collection> GetRandom(const Collection& collection)
{
    const int size = SizeOf(collection);
    return size == 0 ? Element<Collection>{} : *std::next(std::begin(collection), RandomInt(0, size));
}

/// `count` different elements, or all there are, in the collection's order.
template <class Collection>
std::vector<Element<Collection>> GetRandom(const Collection& collection, int count)
{
    return ElementsAt(collection, RandomPositions(SizeOf(collection), count));
}

template <class Dictionary>
void Set(Dictionary& dictionary, const typename Dictionary::key_type& key, typename Dictionary::mapped_type value)
{
    dictionary.insert_or_assign(key, std::move(value));
}

template <class Dictionary>
auto& GetAndAdd(Dictionary& dictionary, const typename Dictionary::key_type& key)
{
    return dictionary[key];
}

template <class Dictionary>
void AddPairs(Dictionary& original, const Dictionary& source)
{
    for (const auto& [key, value] : source) {
        Set(original, key, value);
    }
}

/// A copy without the pairs that meet `condition`.
template <class Dictionary, class Condition>
Dictionary RemoveAll(Dictionary dictionary, Condition condition)
{
    std::erase_if(dictionary, condition);
    return dictionary;
}

/// Throws at a repeated key.
template <class Pairs>
auto ToDictionary(const Pairs& collection)
{
    std::map<std::remove_const_t<typename Element<Pairs>::first_type>, typename Element<Pairs>::second_type> dictionary;
    for (const auto& pair : collection) {
        if (!dictionary.insert(pair).second) {
            throw std::invalid_argument("An item with the same key has already been added");
        }
    }
    return dictionary;
}

template <class Collection, class Filter>
int Count(const Collection& collection, Filter filter)
{
    return static_cast<int>(std::ranges::count_if(collection, filter));
}

/// The first element with the best value, provided that is better than `top`.
template <class Collection, class Filter, class Value, class Better>
Element<Collection> GetBest(const Collection& collection, Filter filter, Value top, Better better)
{
    Element<Collection> best{};
    for (const auto& element : collection) {
        if (const Value value = filter(element); better(value, top)) {
            best = element;
            top = value;
        }
    }
    return best;
}

template <class Collection, class Filter>
Element<Collection> GetMin(const Collection& collection, Filter filter)
{
    using Value = std::decay_t<std::invoke_result_t<Filter, Element<Collection>>>;
    return GetBest(collection, filter, std::numeric_limits<Value>::max(), std::less());
}

/// Values at or below the smallest int are never chosen, floats included.
template <class Collection, class Filter>
Element<Collection> GetMax(const Collection& collection, Filter filter)
{
    using Value = std::decay_t<std::invoke_result_t<Filter, Element<Collection>>>;
    return GetBest(collection, filter, static_cast<Value>(std::numeric_limits<int>::min()), std::greater());
}

template <class Collection, class Function>
void ForEach(Collection&& collection, Function function)
{
    std::ranges::for_each(collection, function);
}

template <class Collection, class Function>
bool Contains(const Collection& source, Function function)
{
    return std::ranges::any_of(source, function);
}

/// -1 when it is not there. Throws for an empty array.
template <class Array>
int IndexOf(const Array& array, const Element<Array>& value)
{
    if (std::ranges::empty(array)) {
        throw std::invalid_argument("Array is null or empty");
    }
    const auto found = std::ranges::find(array, value);
    return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

/// Takes a sequence, or a function that makes one.
template <class Source>
auto ToList(Source&& source)
{
    if constexpr (std::is_invocable_v<Source>) {
        return ToList(source());
    } else {
        std::vector<Element<Source>> list;
        std::ranges::copy(source, std::back_inserter(list));
        return list;
    }
}

/// A copy with two positions exchanged. Throws `std::out_of_range`.
template <class Collection>
std::vector<Element<Collection>> Swap(const Collection& collection, int from, int to)
{
    auto list = ToList(collection);
    std::swap(list.at(from), list.at(to));
    return list;
}

/// The items that are a `T`, also those in nested lists, depth first.
template <class T>
std::vector<T> Collect(const std::vector<std::any>& items)
{
    std::vector<T> found;
    for (const auto& item : items) {
        if (const auto* wanted = std::any_cast<T>(&item)) {
            found.push_back(*wanted);
        } else if (const auto* nested = std::any_cast<std::vector<std::any>>(&item)) {
            std::ranges::move(Collect<T>(*nested), std::back_inserter(found));
        }
    }
    return found;
}

std::string Join(const std::vector<std::string>& values, std::string_view separator);

template <class Collection>
bool IsNullOrEmpty(const Collection& collection)
{
    if constexpr (std::is_pointer_v<Collection>) {
        return !collection || std::ranges::empty(*collection);
    } else {
        return std::ranges::empty(collection);
    }
}

} // namespace velmora::CollectionUtil
