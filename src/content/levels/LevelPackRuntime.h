#pragma once

#include "content/levels/Guid.h"
#include "content/levels/LevelData.h"
#include "engine/assets/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The in-memory models of the level system's two documents: a configuration that names level packs, and level packs
/// that name levels. What each layer carries beside its structure is a type of the game's own. Readers throw
/// `std::invalid_argument` to refuse a document; members that are missing stay unset, and unknown ones are ignored.
namespace velmora {

// The marker bases of the three payloads.
struct ILevelRuntimeAdditionalData {
    bool operator==(const ILevelRuntimeAdditionalData&) const = default;
};
struct ILevelPackRuntimeAdditionalData {
    bool operator==(const ILevelPackRuntimeAdditionalData&) const = default;
};
struct ILevelConfigRuntimeAdditionalData {
    bool operator==(const ILevelConfigRuntimeAdditionalData&) const = default;
};

namespace levelsystem {

Guid ReadGuid(const Json& member);
std::string ReadText(const Json& member);
int ReadInt(const Json& member);

template <class T>
std::optional<T> ReadOptional(const Json& member)
{
    if (member.IsNull()) {
        return std::nullopt;
    }
    if (!member.IsObject()) {
        throw std::invalid_argument("additional data is not an object");
    }
    return T::FromJson(member);
}

template <class T>
std::string TextOf(const std::optional<T>& value)
{
    return value ? value->ToString() : std::string();
}

std::size_t Combine(std::size_t seed, std::size_t value);

} // namespace levelsystem

/// What a level of a pack carries: its real id, texts and resource ids.
struct LevelRuntimeAdditionalData : ILevelRuntimeAdditionalData {
    int RealLevel = 0;
    std::string Description;
    std::string DemoImage;
    std::string CompletedImage;
    UnlockCondition unlockCondition = UnlockCondition::Free;
    int adsNumber = 0;
    int pieceCount = 0;

    LevelRuntimeAdditionalData() = default;
    LevelRuntimeAdditionalData(std::string demoImage, std::string completedImage, std::string description,
                               UnlockCondition unlockCondition, int adsNumber, int pieceCount);

    /// "e" is the condition's number, or its name.
    static LevelRuntimeAdditionalData FromJson(const Json& json);
    std::string ToString() const;
    std::size_t Hash() const;
    bool operator==(const LevelRuntimeAdditionalData&) const = default;
};

/// Packs and configurations carry nothing in this game.
struct LevelPackRuntimeAdditionalData : ILevelPackRuntimeAdditionalData {
    static LevelPackRuntimeAdditionalData FromJson(const Json& /*json*/) { return {}; }
    std::string ToString() const { return "LevelPackRuntimeAdditionalData { }"; }
    std::size_t Hash() const { return typeid(*this).hash_code(); }
    bool operator==(const LevelPackRuntimeAdditionalData&) const = default;
};

struct LevelConfigRuntimeAdditionalData : ILevelConfigRuntimeAdditionalData {
    static LevelConfigRuntimeAdditionalData FromJson(const Json& /*json*/) { return {}; }
    std::string ToString() const { return "LevelConfigRuntimeAdditionalData { }"; }
    std::size_t Hash() const { return typeid(*this).hash_code(); }
    bool operator==(const LevelConfigRuntimeAdditionalData&) const = default;
};

/// One level of a pack. It has no value equality.
template <class TLevelAD>
class LevelPackMappingElement {
public:
    Guid Level;
    /// The resource id of the level's package.
    std::string Resource;
    std::optional<TLevelAD> AdditionalData;

    static LevelPackMappingElement FromJson(const Json& json)
    {
        if (!json.IsObject()) {
            throw std::invalid_argument("a level entry is not an object");
        }
        LevelPackMappingElement element;
        element.Level = levelsystem::ReadGuid(json["l"]);
        element.Resource = levelsystem::ReadText(json["r"]);
        element.AdditionalData = levelsystem::ReadOptional<TLevelAD>(json["a"]);
        return element;
    }
};

/// A level pack: its levels in the order they are shown. Equal packs share their element array, which is compared by
/// identity, as a copy does.
template <class TLevelAD, class TLevelPackAD>
struct LevelPackRuntime {
    using Element = LevelPackMappingElement<TLevelAD>;

    std::shared_ptr<const std::vector<Element>> Elements;
    std::optional<TLevelPackAD> AdditionalData;

    static LevelPackRuntime FromJson(const Json& json)
    {
        if (!json.IsObject()) {
            throw std::invalid_argument("a level pack is not an object");
        }
        LevelPackRuntime pack;
        if (const Json& entries = json["e"]; !entries.IsNull()) {
            if (!entries.IsArray()) {
                throw std::invalid_argument("the levels of a pack are not a list");
            }
            auto elements = std::make_shared<std::vector<Element>>();
            elements->reserve(entries.Items().size());
            for (const Json& entry : entries.Items()) {
                elements->push_back(Element::FromJson(entry));
            }
            pack.Elements = std::move(elements);
        }
        pack.AdditionalData = levelsystem::ReadOptional<TLevelPackAD>(json["a"]);
        return pack;
    }

    std::string ToString() const
    {
        return "LevelPackRuntime { Elements = " + std::string(Elements ? "LevelPackMappingElement[]" : "") +
               ", AdditionalData = " + levelsystem::TextOf(AdditionalData) + " }";
    }
    std::size_t Hash() const
    {
        auto seed = levelsystem::Combine(typeid(*this).hash_code(), std::hash<const void*>()(Elements.get()));
        return levelsystem::Combine(seed, AdditionalData ? AdditionalData->Hash() : 0);
    }
    bool operator==(const LevelPackRuntime&) const = default;
};

/// One pack named by a configuration; the GUID's text form is the pack's resource id.
template <class TLevelPackAD>
struct LevelConfigMappingElement {
    Guid LevelPack;
    std::optional<TLevelPackAD> AdditionalData;

    static LevelConfigMappingElement FromJson(const Json& json)
    {
        if (!json.IsObject()) {
            throw std::invalid_argument("a pack entry is not an object");
        }
        return {levelsystem::ReadGuid(json["l"]), levelsystem::ReadOptional<TLevelPackAD>(json["a"])};
    }

    std::string ToString() const
    {
        return "LevelConfigMappingElement { LevelPack = " + LevelPack.ToString() +
               ", AdditionalData = " + levelsystem::TextOf(AdditionalData) + " }";
    }
    std::size_t Hash() const
    {
        auto seed = levelsystem::Combine(typeid(*this).hash_code(), std::hash<Guid>()(LevelPack));
        return levelsystem::Combine(seed, AdditionalData ? AdditionalData->Hash() : 0);
    }
    bool operator==(const LevelConfigMappingElement&) const = default;
};

/// A configuration: the packs under their keys. Its members are set only by reading a document.
template <class TLevelPackAD, class TLevelConfigAD>
class LevelConfigRuntime {
public:
    using Map = std::map<std::string, LevelConfigMappingElement<TLevelPackAD>>;

    const std::shared_ptr<const Map>& Elements() const { return elements; }
    const std::optional<TLevelConfigAD>& AdditionalData() const { return additionalData; }

    static LevelConfigRuntime FromJson(const Json& json)
    {
        if (!json.IsObject()) {
            throw std::invalid_argument("a level configuration is not an object");
        }
        LevelConfigRuntime config;
        if (const Json& entries = json["e"]; !entries.IsNull()) {
            if (!entries.IsObject()) {
                throw std::invalid_argument("the packs of a configuration are not an object");
            }
            auto map = std::make_shared<Map>();
            for (const auto& [key, entry] : entries.Members()) {
                map->insert_or_assign(key, LevelConfigMappingElement<TLevelPackAD>::FromJson(entry));
            }
            config.elements = std::move(map);
        }
        config.additionalData = levelsystem::ReadOptional<TLevelConfigAD>(json["a"]);
        return config;
    }

    std::string ToString() const
    {
        return "LevelConfigRuntime { Elements = " + std::string(elements ? "Dictionary" : "") +
               ", AdditionalData = " + levelsystem::TextOf(additionalData) + " }";
    }
    std::size_t Hash() const
    {
        auto seed = levelsystem::Combine(typeid(*this).hash_code(), std::hash<const void*>()(elements.get()));
        return levelsystem::Combine(seed, additionalData ? additionalData->Hash() : 0);
    }
    bool operator==(const LevelConfigRuntime&) const = default;

private:
    std::shared_ptr<const Map> elements;
    std::optional<TLevelConfigAD> additionalData;
};

/// The pack model that the catalogue reads.
using GameLevelPack = LevelPackRuntime<LevelRuntimeAdditionalData, LevelPackRuntimeAdditionalData>;

} // namespace velmora
