/*
 * Reads, prints and hashes the data a pack keeps for each level, and holds the helpers that the
 * header's templates share. The Read functions accept a null member and throw for one of the wrong
 * kind, which abandons the whole record being read. FromJson builds a record from them, while
 * ToString and Hash go through the same seven fields.
 */
#include "content/levels/LevelPackRuntime.h"

#include <fmt/core.h>

namespace velmora {

namespace levelsystem {

Guid ReadGuid(const Json& member)
{
    if (member.IsNull()) {
        return {};
    }
    if (!member.IsString()) {
        throw std::invalid_argument("a GUID is not a text");
    }
    return Guid::Parse(member.AsString());
}

std::string ReadText(const Json& member)
{
    if (!member.IsNull() && !member.IsString()) {
        throw std::invalid_argument("a text member holds another kind of value");
    }
    return member.AsString();
}

int ReadInt(const Json& member)
{
    if (member.IsNull()) {
        return 0;
    }
    // The two readings differ when the value does not fit an int: no int equals 3000000000, so
    // that is refused instead of cut short.
    if (!member.IsInteger() || member.AsInt64() != member.AsInt(0)) {
        throw std::invalid_argument("a number member is not a 32-bit whole number");
    }
    return member.AsInt();
}

std::size_t Combine(std::size_t seed, std::size_t value)
{
    // The shifts make the order of the calls matter, and the constant keeps a zero from leaving no
    // trace: Combine(0, 0) gives Mixer.
    constexpr std::size_t Mixer = 0x9e3779b97f4a7c15ULL;
    return seed ^ (value + Mixer + (seed << 6) + (seed >> 2));
}

} // namespace levelsystem

namespace {

UnlockCondition ReadCondition(const Json& member)
{
    // Names must match NameOf exactly, so "Ads" is accepted and "ads" throws. A missing member
    // goes on to ReadInt, comes back as 0 and so means Free.
    if (member.IsString()) {
        for (auto condition :
             {UnlockCondition::Free, UnlockCondition::Ads, UnlockCondition::Vip, UnlockCondition::Story}) {
            if (NameOf(condition) == member.AsString()) {
                return condition;
            }
        }
        throw std::invalid_argument("no unlock condition is named " + member.AsString());
    }
    return static_cast<UnlockCondition>(levelsystem::ReadInt(member));
}

} // namespace

// RealLevel is no parameter and stays 0 until the caller sets it. The three texts come in another
// order than the members, and a swapped pair would still compile.
LevelRuntimeAdditionalData::LevelRuntimeAdditionalData(std::string demoImage, std::string completedImage,
                                                       std::string description, UnlockCondition unlockCondition,
                                                       int adsNumber, int pieceCount)
    : Description(std::move(description)), DemoImage(std::move(demoImage)), CompletedImage(std::move(completedImage)),
      unlockCondition(unlockCondition), adsNumber(adsNumber), pieceCount(pieceCount)
{}

LevelRuntimeAdditionalData LevelRuntimeAdditionalData::FromJson(const Json& json)
{
    LevelRuntimeAdditionalData data;
    data.RealLevel = levelsystem::ReadInt(json["a"]);
    data.Description = levelsystem::ReadText(json["b"]);
    data.DemoImage = levelsystem::ReadText(json["c"]);
    data.CompletedImage = levelsystem::ReadText(json["d"]);
    data.unlockCondition = ReadCondition(json["e"]);
    data.adsNumber = levelsystem::ReadInt(json["f"]);
    data.pieceCount = levelsystem::ReadInt(json["g"]);
    return data;
}

std::string LevelRuntimeAdditionalData::ToString() const
{
    return fmt::format("LevelRuntimeAdditionalData {{ RealLevel = {}, Description = {}, DemoImage = {}, "
                       "CompletedImage = {}, unlockCondition = {}, adsNumber = {}, pieceCount = {} }}",
                       RealLevel, Description, DemoImage, CompletedImage, NameOf(unlockCondition), adsNumber,
                       pieceCount);
}

std::size_t LevelRuntimeAdditionalData::Hash() const
{
    using levelsystem::Combine;
    // Covers the fields that the defaulted == compares, so equal values hash alike. hash_code may
    // differ between runs of the program, so the result must not be stored.
    std::size_t seed = typeid(*this).hash_code();
    seed = Combine(seed, std::hash<int>()(RealLevel));
    seed = Combine(seed, std::hash<std::string>()(Description));
    seed = Combine(seed, std::hash<std::string>()(DemoImage));
    seed = Combine(seed, std::hash<std::string>()(CompletedImage));
    seed = Combine(seed, std::hash<int>()(static_cast<int>(unlockCondition)));
    seed = Combine(seed, std::hash<int>()(adsNumber));
    return Combine(seed, std::hash<int>()(pieceCount));
}

} // namespace velmora
