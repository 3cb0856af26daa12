/*
 * Logs a game in against the test back end and checks which record wins when the device and the
 * back end both hold one. The cloud tests share a pattern: log in once, write a chosen record
 * through the live client, change the local profile, then install a fresh client and log in again
 * so that the second login has to reconcile. Requests answer through callbacks, so each step runs
 * the game's loop until a flag is set before the next step depends on it. The remaining tests
 * cover an offline start, country numbers and the default player name.
 */
#include "OnlineTest.h"
#include "core/profile/UseProfile.h"
#include "core/saves/SaveController.h"
#include "engine/assets/Json.h"
#include "online/CountryCodes.h"

namespace velmora {
namespace {

using CloudSync = Online;

/// What the back end holds under "playerData" for this player, or "none".
std::string CloudRecord(Online& test, BackendClient& client, const Owner& owner)
{
    // Stays "none" when the key is absent, which keeps that case apart from a stored text such as
    // "null".
    std::string record = "none";
    bool done = false;
    // The callback fills this function's locals by reference, so the loop has to run until it has
    // fired before `record` is read.
    client.GetUserData({"playerData"},
                       {&owner,
                        [&](const std::map<std::string, std::string>& data) {
                            if (data.contains("playerData")) {
                                record = data.at("playerData");
                            }
                            done = true;
                        }},
                       nullptr);
    EXPECT_TRUE(test.RunUntil([&] { return done; }));
    return record;
}

void Write(Online& test, BackendClient& client, const Owner& owner, const std::string& record)
{
    // Returns after the back end has confirmed the update, so a login that follows finds this
    // record and not the one before it.
    bool done = false;
    client.UpdateUserData({{"playerData", record}}, {&owner, [&] { done = true; }}, nullptr);
    EXPECT_TRUE(test.RunUntil([&] { return done; }));
}

TEST_F(CloudSync, NewAccountPushesTheRecordOfTheStart)
{
    // Set before the login, because the first push carries the profile as it stands at the start.
    UseProfile::SetCoin(120);
    StartLoggedIn();
    const auto record = Json::Parse(CloudRecord(*this, Sync().Client(), owner));
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["coin"].AsInt(), 120);
    EXPECT_EQ((*record)["dataVersion"].AsInt64(), UseProfile::DataVersion());
    EXPECT_TRUE((*record)["levelUnlockData"].IsObject());
    // These members are checked for their type alone; a missing member or one sent as text would
    // fail here, and the member's name is printed.
    for (const char* member : {"ServerOverride", "campaignUnlockLevel", "hintCount", "iqPoint", "iqVersion"}) {
        EXPECT_TRUE((*record)[member].IsInteger()) << member;
    }
}

/// A later login in the run reconciles what the device holds then with what the back end holds.
TEST_F(CloudSync, LaterLoginReconcilesTheRecordOfThatMoment)
{
    StartLoggedIn();
    const auto local = UseProfile::DataVersion();

    struct Case {
        std::string remote;
        bool remoteWins;
    };
    // Wins by its version alone: the override flag is 0 and the version lies 20 above the local
    // one taken at the start.
    const std::string newer =
        R"({"ServerOverride":0,"dataVersion":)" + std::to_string(local + 20) +
        R"(,"campaignUnlockLevel":9,"hintCount":4,"coin":500,"iqPoint":60,"iqVersion":0,)"
        R"("levelUnlockData":{"AdsLeftToUnlock":{},"completedLevel":[3,7],"specialLevelUnlock":[]}})";
    // The opposite case: version 0 would lose any comparison, so this record can win through its
    // `ServerOverride` of 1 alone.
    const std::string overriding = R"({"ServerOverride":1,"dataVersion":0,"campaignUnlockLevel":2,"hintCount":0,)"
                                   R"("coin":7,"iqPoint":0,"iqVersion":-1,"levelUnlockData":null})";
    // The order matters. The newer record comes after the overriding one and leaves levels 3 and 7
    // completed, and the three texts that hold no record must then leave that state alone.
    for (const auto& [remote, remoteWins] : {Case{overriding, true}, Case{newer, true}, Case{"null", false},
                                             Case{"{\"dataVersion\":", false}, Case{"[1,2]", false}}) {
        SCOPED_TRACE(remote);
        // Each case starts with the flag at 0, whatever the case before it left in the profile.
        UseProfile::SetPlayerDataServerOverride(0);
        Write(*this, Sync().Client(), owner, remote);
        // Played meanwhile, after the record of the start was taken.
        UseProfile::SetCoin(UseProfile::Coin() + 1);
        const auto before = UseProfile::DataVersion();
        const auto coins = UseProfile::Coin();

        // A fresh client makes the next login start over against the same service.
        Sync().SetClient(std::make_unique<HttpBackendClient>(ServiceAddress()));
        bool done = false;
        Sync().Login({&owner, [&] { done = true; }}, nullptr);
        Await(done);
        // Leaves time for a push that might follow the login, so that the checks of an unchanged
        // cloud record would notice it.
        RunSeconds(1);

        if (remoteWins) {
            // Both winning texts parse, so the result can be dereferenced. For the overriding
            // record the local version ends at 0 + 3 = 3, while the cloud must keep its text to
            // the letter.
            const auto record = *PlayerData::FromJson(remote);
            EXPECT_EQ(UseProfile::Coin(), record.coin);
            // The setters of the level, hints and coins each count one more change.
            EXPECT_EQ(UseProfile::DataVersion(), record.dataVersion + 3);
            EXPECT_EQ(UseProfile::LevelUnlock(), record.campaignUnlockLevel);
            EXPECT_EQ(CloudRecord(*this, Sync().Client(), owner), remote);
            EXPECT_TRUE(Sync().IsSyncData());
        } else {
            EXPECT_EQ(UseProfile::Coin(), coins);
            EXPECT_EQ(UseProfile::DataVersion(), before);
            // Neither side changes when the cloud's text holds no record.
            EXPECT_EQ(CloudRecord(*this, Sync().Client(), owner), remote);
        }
    }
    // The list comes from the newer record; reading it after the loop shows that the unusable
    // texts did not clear it.
    EXPECT_EQ(GameController::Instance->saveController->GetAllCompleteLevel(), (std::vector<int>{3, 7}));
}

TEST_F(CloudSync, LocalWinsTiesAndPushesWhatWasPlayedSinceTheStart)
{
    StartLoggedIn();
    UseProfile::SetCoin(33);
    GameController::Instance->saveController->SetLevelComplete(12, true);
    // A copy, so setting its coins to 1 leaves the controller's own record as it is. Reading 33
    // coins back later then proves that the local side was pushed over it.
    auto stale = Sync().playerData;
    stale.coin = 1;
    Write(*this, Sync().Client(), owner, stale.ToJson());
    // Number 0 belongs to another country, so the number expected at the end cannot be a leftover.
    UseProfile::SetCountryCode(0);

    Sync().SetClient(std::make_unique<HttpBackendClient>(ServiceAddress()));
    bool done = false;
    Sync().Login({&owner, [&] { done = true; }}, nullptr);
    Await(done);
    // The cloud is read after the sync reports itself finished; read too early, it could still
    // hold the record with 1 coin.
    ASSERT_TRUE(RunUntil([] { return Sync().IsSyncData(); }));
    const auto record = PlayerData::FromJson(CloudRecord(*this, Sync().Client(), owner));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coin, 33);
    EXPECT_EQ(record->dataVersion, UseProfile::DataVersion());
    EXPECT_TRUE(record->levelUnlockData->HasCompleted(12));
    EXPECT_EQ(UseProfile::CountryCode(), CountryCodes::UnitedStates) << "the host's country, by its number";
}

Options Offline()
{
    auto options = Options::ForTests();
    options.device.offline = true;
    return options;
}

class OfflineSync : public Online {
protected:
    // The options go through the base constructor, so the device is offline from the start of the
    // game.
    OfflineSync() : Online(Offline()) {}
};

TEST_F(OfflineSync, TheStoredAvatarFollowsTheHostInsideTheGameToThisRunsPort)
{
    const std::string avatar = "/Live/ShareResource/Avatar/5.png";
    // Same host and path but another port, like an address stored by an earlier run. The path must
    // survive while the port is replaced.
    UseProfile::SetAvatarUrl("http://127.0.0.1:9" + avatar);
    // The result is dropped on purpose: if the wait runs out, the comparison below fails and
    // prints both addresses.
    std::ignore = RunUntil([&] { return UseProfile::AvatarUrl() == ServiceAddress() + avatar; }, 20);
    EXPECT_TRUE(ServiceAddress().starts_with("http://127.0.0.1:"));
    EXPECT_EQ(UseProfile::AvatarUrl(), ServiceAddress() + avatar);
}

TEST(CountryNumbers, FollowTheCountriesNamesAndFallBackToTheUnitedStates)
{
    // Numbers count from 0. An empty code, an unknown one and a lower-case one all give 235, so
    // "gb" does not find the 234 of "GB".
    for (const auto& [code, number] : std::vector<std::pair<std::string, int>>{{"AF", 0},
                                                                               {"AX", 1},
                                                                               {"GB", 234},
                                                                               {"US", 235},
                                                                               {"VN", 241},
                                                                               {"ZW", 248},
                                                                               {"", 235},
                                                                               {"ZZ", 235},
                                                                               {"gb", 235}}) {
        EXPECT_EQ(CountryCodes::NumberOf(code), number) << code;
    }
}

TEST(DefaultName, IsTheDeviceIdsLastFiveCharactersBackwards)
{
    // The last five characters "9f04c" turn into "c40f9" and then into capitals. An id shorter
    // than five is reversed first and filled with zeros on the right: "ab" gives "BA000".
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"0123456789ab9f04c", "Player#C40F9"}, {"ab", "Player#BA000"}}) {
        auto options = DeviceOptions::ForTests();
        options.deviceId = id;
        // `GetDefaultDisplayName` takes no argument, so the device with this id has to exist while
        // the name is asked for.
        const auto device = Device::Create(options);
        EXPECT_EQ(SyncController::GetDefaultDisplayName(), name) << id;
    }
}

} // namespace
} // namespace velmora
