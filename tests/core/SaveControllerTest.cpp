#include "core/saves/SaveController.h"

#include "content/levels/ConfigController.h"
#include "core/profile/UseProfile.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

class Completions : public testing::Test {
protected:
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
    SaveController store;

    static std::string Stored() { return Prefs().GetString(SaveController::SavePath, "absent"); }
    static LevelData Level(int id, UnlockCondition condition, int adverts)
    {
        return {.levelId = id, .unlockCondition = condition, .adsNumber = adverts};
    }
};

TEST_F(Completions, AFirstSaveWritesAllThreeMembersCompactly)
{
    store.Init();
    EXPECT_FALSE(store.IsLevelComplete(4));
    store.SetLevelComplete(4, true);
    store.SetLevelComplete(2, true);
    store.SetLevelComplete(4, true);
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{},"completedLevel":[4,2],"specialLevelUnlock":[]})");
}

TEST_F(Completions, StoredDocumentsAreReadBack)
{
    Prefs().SetString(SaveController::SavePath,
                      R"({"AdsLeftToUnlock":{"9":2,"7":100000},"completedLevel":[3,1,null],"extra":true})");
    store.Init();
    EXPECT_TRUE(store.IsLevelComplete(3));
    EXPECT_EQ(store.GetAllCompleteLevel(), (std::vector<int>{3, 1}));
    EXPECT_EQ(store.NumberAdsLeftToUnlock(Level(9, UnlockCondition::Ads, 5)), 2);
    // 100000 is no countdown: the catalogue's count takes its place.
    EXPECT_EQ(store.NumberAdsLeftToUnlock(Level(7, UnlockCondition::Ads, 4)), 4);
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{"9":2,"7":4},"completedLevel":[3,1],"specialLevelUnlock":[]})");
}

TEST_F(Completions, AnUnreadableDocumentIsKeptAsideBeforeAnythingReplacesIt)
{
    for (const std::string text :
         {"not json", R"({"completedLevel":"many"})", R"({"AdsLeftToUnlock":{"x":1}})", R"([1,2])"}) {
        Prefs().DeleteAll();
        Prefs().SetString(SaveController::SavePath, text);
        store.Init();
        EXPECT_TRUE(store.GetAllCompleteLevel().empty()) << text;
        EXPECT_EQ(Prefs().GetString(SaveController::DamagedPath), text);
        store.SetLevelComplete(1, true);
        EXPECT_EQ(Prefs().GetString(SaveController::DamagedPath), text);
    }
}

TEST_F(Completions, NullAndEmptyTextsAreEmptyDocumentsWithNothingSetAside)
{
    for (const std::string text : {"null", ""}) {
        Prefs().DeleteAll();
        Prefs().SetString(SaveController::SavePath, text);
        store.Init();
        EXPECT_TRUE(store.GetAllCompleteLevel().empty());
        EXPECT_FALSE(Prefs().HasKey(SaveController::DamagedPath)) << text;
    }
}

TEST_F(Completions, AdvertCountdownsStartAtTheCatalogueCountAndOpenAtZero)
{
    store.Init();
    const auto three = Level(11, UnlockCondition::Ads, 3);
    EXPECT_EQ(store.NumberAdsLeftToUnlock(three), 3);
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{"11":3},"completedLevel":[],"specialLevelUnlock":[]})");
    for (int i = 0; i < 3; ++i) {
        store.SetNumberAdsLeftToUnlock(11, store.NumberAdsLeftToUnlock(three) - 1, true);
    }
    EXPECT_EQ(store.NumberAdsLeftToUnlock(three), 0);
    EXPECT_EQ(store.CurrentData().specialLevelUnlock(), std::vector<int>{11});

    EXPECT_EQ(store.NumberAdsLeftToUnlock(Level(12, UnlockCondition::Ads, 0)), 0);
    EXPECT_EQ(store.CurrentData().specialLevelUnlock(), (std::vector<int>{11, 12}));

    const auto before = Stored();
    EXPECT_EQ(store.NumberAdsLeftToUnlock(Level(13, UnlockCondition::Free, 2)), 100000);
    EXPECT_EQ(Stored(), before);

    store.ClearAllUnlock();
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{},"completedLevel":[],"specialLevelUnlock":[]})");
}

TEST_F(Completions, ACloudDocumentReplacesTheStoredOne)
{
    store.Init();
    store.SetLevelComplete(1, true);
    store.SetCurrentData(SaveController::SaveData::FromText(R"({"completedLevel":[8]})"));
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{},"completedLevel":[8],"specialLevelUnlock":[]})");
    store.SetCurrentData(std::nullopt);
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{},"completedLevel":[],"specialLevelUnlock":[]})");
}

TEST_F(Completions, OldProgressMarksTheLevelsBelowTheHighestUnlockedOneOnce)
{
    store.Init();
    ConfigController::AssignList({std::make_shared<const LevelList>(LevelList{Level(30, UnlockCondition::Free, 0),
                                                                              Level(10, UnlockCondition::Ads, 2),
                                                                              Level(20, UnlockCondition::Free, 0)})});
    UseProfile::SetLevelUnlock(3);
    store.ConvertNormalLevelSave();
    EXPECT_EQ(Stored(), R"({"AdsLeftToUnlock":{},"completedLevel":[30,10],"specialLevelUnlock":[]})");
    // Past the end of the catalogue, every level counts, each once.
    UseProfile::SetLevelUnlock(9);
    store.ConvertNormalLevelSave();
    EXPECT_EQ(store.GetAllCompleteLevel(), (std::vector<int>{30, 10, 20}));

    // A countdown kept from an earlier catalogue count goes on from there; a fresh one takes the catalogue's.
    store.SetNumberAdsLeftToUnlock(10, 1, true);
    EXPECT_EQ(store.GetNumberAdsLeftToUnlock(10), 1);
    store.SetNumberAdsLeftToUnlock(10, UseProfile::NoAdsCountdown, true);
    EXPECT_EQ(store.GetNumberAdsLeftToUnlock(10), 2);
}

} // namespace
} // namespace velmora
