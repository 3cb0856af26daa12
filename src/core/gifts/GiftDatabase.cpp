/*
 * Maps gift types to their sprite and animation, and registers the DataContain through which other
 * code reaches such a database. Lookups go through GetGift, and a type without an entry yields
 * null or an empty value instead of an error.
 */
#include "core/gifts/GiftDatabase.h"

#include "engine/assets/Sprites.h"

namespace velmora {

GiftDatabase GiftDatabase::BuiltIn()
{
    GiftDatabase database;
    for (const auto& [type, icon] : {std::pair{GiftType::Coin, "icon-coin"}, std::pair{GiftType::Health, "icon-heart"},
                                     std::pair{GiftType::Hint, "icon-hint"}, std::pair{GiftType::Jigsaw, "icon-piece"},
                                     std::pair{GiftType::Shuffe, "icon-shuffle"}}) {
        // Indexing creates the entry. Only the sprite is filled in, so the animation of these
        // gifts keeps its default.
        database.giftList[type].giftSprite = Sprites::Get(icon);
    }
    return database;
}

// The pointer leads into giftList, so it must not outlive this database or the entry.
const Gift* GiftDatabase::GetGift(GiftType giftType) const
{
    const auto found = giftList.find(giftType);
    return found == giftList.end() ? nullptr : &found->second;
}

Sprite GiftDatabase::GetIconItem(GiftType giftType) const
{
    const auto* gift = GetGift(giftType);
    return gift ? gift->getGiftSprite() : Sprite();
}

Template<> GiftDatabase::GetAnimItem(GiftType giftType) const
{
    const auto* gift = GetGift(giftType);
    return gift ? gift->getGiftAnim() : Template<>();
}

void DataContain::OnCreate()
{
    if (!Instance) {
        Instance = this;
    }
}

// Only the registered object clears the reference, so removing a duplicate leaves the first one in
// place.
void DataContain::OnDestroy()
{
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

} // namespace velmora
