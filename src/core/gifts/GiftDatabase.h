#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

#include <map>

namespace velmora {

/// The kinds of reward items.
enum class GiftType { None = 0, Coin = 1, Health = 2, Hint = 3, RemoveAds = 4, Jigsaw = 5, Shuffe = 6 };

/// How one kind of item is shown.
struct Gift {
    Sprite giftSprite;
    /// Its animated display; may be empty.
    Template<> giftAnim;

    virtual ~Gift() = default;
    virtual const Sprite& getGiftSprite() const { return giftSprite; }
    virtual const Template<>& getGiftAnim() const { return giftAnim; }
};

/// The icons of the reward items. Kinds without an entry have no icon.
class GiftDatabase {
public:
    std::map<GiftType, Gift> giftList;

    /// The game's own catalogue.
    static GiftDatabase BuiltIn();

    /// Null when the kind has no entry.
    const Gift* GetGift(GiftType giftType) const;
    /// Empty when the kind has no entry.
    Sprite GetIconItem(GiftType giftType) const;
    Template<> GetAnimItem(GiftType giftType) const;
    static bool IsCharacter(GiftType /*giftType*/) { return false; }
};

/// Holds the catalogue for the whole run.
class DataContain : public Component {
public:
    static inline Ref<DataContain> Instance;

    GiftDatabase giftDatabase = GiftDatabase::BuiltIn();

    void Init() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A line of the reward to show.
struct GiftRewardShow {
    GiftType type = GiftType::None;
    int amount = 0;
    Sprite icon;
    Template<> rewardAnim;
};

/// A weighted entry of a random reward table.
struct RewardRandom {
    int id = 0;
    GiftType typeItem = GiftType::None;
    int amount = 0;
    int weight = 0;

    RewardRandom() = default;
    RewardRandom(GiftType item, int amount, int weight) : typeItem(item), amount(amount), weight(weight) {}

    GiftRewardShow GetReward() const { return {.type = typeItem, .amount = amount}; }
};

} // namespace velmora
