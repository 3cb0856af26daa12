#include "TemporaryFolder.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/linux/Desktop.h"
#include "support/Player.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace velmora {
namespace {

using Wire = nlohmann::json;

/// Another program on the machine, speaking to the host as the game does.
struct Caller {
    explicit Caller(const ServiceHost& host) : web(host.Url()) {}

    httplib::Result Post(const std::string& call, const std::string& token, const Wire& request)
    {
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        return web.Post("/api/" + call, headers, request.dump(), "application/json");
    }

    /// The answer of a login, or the status that refused it.
    std::variant<Wire, int> Login(const std::string& customId, bool createAccount)
    {
        const auto answer = Post("login", "", {{"customId", customId}, {"createAccount", createAccount}});
        if (!answer || answer->status != 200) {
            return answer ? answer->status : 0;
        }
        return Wire::parse(answer->body);
    }

    httplib::Client web;
};

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status{};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

bool HintsBecome(Player& player, int hints)
{
    for (int tenth = 0; tenth < 100 && player.Pref("item_hint") != Json(hints); ++tenth) {
        player.Wait(0.1);
    }
    return player.Pref("item_hint") == Json(hints);
}

TEST(Account, RestsOnTheLoginSecretAndTakesOverWhatTheDevicesIdentifierHeld)
{
    const TemporaryFolder hostData;
    const ServiceHost host(HostOptions{.dataFolder = hostData.path, .assetFolder = Device::AssetsFolderFor({})});
    Caller caller(host);
    // The device's identifier is what any account on this machine can work out, and what the game logged in with
    // before. An account made under it holds the player's progress.
    const auto identifier = Desktop::DeviceId();
    const auto before = std::get<Wire>(caller.Login(identifier, true));
    const std::string record = R"({"ServerOverride":0,"dataVersion":100000,"campaignUnlockLevel":3,"hintCount":77,)"
                               R"("coin":5,"iqPoint":0,"iqVersion":-1,"levelUnlockData":null})";
    ASSERT_EQ(caller.Post("set-user-data", before["token"], {{"data", {{"playerData", record}}}})->status, 200);

    Player player({"--server", host.Url()});
    player.UntilHome(0);
    ASSERT_TRUE(HintsBecome(player, 77)) << "the record of the account it had";
    EXPECT_EQ(std::get<int>(caller.Login(identifier, false)), 404) << "the identifier no longer reaches it";
    EXPECT_EQ(caller.Post("get-user-data", before["token"], {{"keys", {"playerData"}}})->status, 401)
        << "nor does a session opened with it";

    const auto folder = player.StateFolder() / "velmora";
    const auto secret = Files::Read(folder / "login-secret");
    ASSERT_TRUE(secret);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder / "login-secret"), 0600u);
    EXPECT_EQ(std::get<Wire>(caller.Login(*secret, false))["profile"]["playerId"], before["profile"]["playerId"]);
    EXPECT_EQ(player.LogText().find(*secret), std::string::npos);
    for (const auto& file : Files::List(hostData.path)) {
        EXPECT_EQ(Files::Read(file).value_or("").find(*secret), std::string::npos) << file;
    }

    // A game whose data folder was removed to start afresh gets its progress back.
    player.Quit();
    std::filesystem::remove_all(player.DataFolder());
    player.Restart();
    player.Set("is_choose_cmp", Json(1));
    player.UntilHome(0);
    EXPECT_TRUE(HintsBecome(player, 77));
}

} // namespace
} // namespace velmora
