#include "ScriptedServer.h"
#include "TemporaryFolder.h"
#include "core/remote/RemoteConfigController.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceAddress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace velmora {
namespace {

struct Rate {
    int level = 0;

    static Rate FromJson(const Json& json)
    {
        if (!json["level"].IsInteger()) {
            throw std::invalid_argument("no level");
        }
        return {json["level"].AsInt()};
    }
};

/// A device and a host that serves `values` as its operator's configuration.
class Remote : public testing::Test {
protected:
    void SetUp() override
    {
        device = Device::Create(folder.DeviceHere());
        RemoteConfigService::Reset();
        RemoteConfigController::ForgetKeys();
    }

    void TearDown() override { RemoteConfigService::Reset(); }

    void Serve(std::string_view values)
    {
        ASSERT_TRUE(Files::Write(hostFolder.path / "remote-config.json", values));
        host = std::make_unique<ServiceHost>(HostOptions{.dataFolder = hostFolder.path, .assetFolder = assets.path});
        SetServiceAddress(host->Url());
    }

    /// What `FetchAndActivate` answered.
    static std::pair<bool, std::string> FetchAndActivate()
    {
        std::promise<std::pair<bool, std::string>> answer;
        RemoteConfigService::Instance().FetchAndActivate(
            [&](bool activated, std::string error) { answer.set_value({activated, std::move(error)}); });
        return answer.get_future().get();
    }

    TemporaryFolder folder;
    TemporaryFolder hostFolder;
    TemporaryFolder assets;
    std::unique_ptr<Device> device;
    std::unique_ptr<ServiceHost> host;
};

TEST_F(Remote, BeforeAnyActivationEveryGetterGivesItsDefault)
{
    Serve(R"({"first_open_story": false, "max_level_show_rate": "20"})");
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("first_open_story", true));
    EXPECT_EQ(RemoteConfigController::GetIntConfig("max_level_show_rate", 15), 15);
    EXPECT_EQ(RemoteConfigController::GetStringConfig("new_level_normal_config", "kept"), "kept");
    // Fetched and activated, but the key set is only replaced by a reload.
    EXPECT_TRUE(FetchAndActivate().first);
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("first_open_story", true));
    RemoteConfigController::ReloadQuentaKeys();
    EXPECT_FALSE(RemoteConfigController::GetBoolConfig("first_open_story", true));
}

TEST_F(Remote, ValuesAreReadWithoutTheDevicesLanguage)
{
    Serve(R"({"i": "20", "letters": "twenty", "blank": " -7 ", "plus": "+3", "big": "2147483648", "number": 12,
              "f": "1.5", "fcomma": "1,5", "b": "true", "b0": "0", "bad": "maybe", "json": "{\"level\":4}",
              "wrongjson": "{\"stage\":4}", "empty": ""})");
    ASSERT_TRUE(FetchAndActivate().first);
    RemoteConfigController::ReloadQuentaKeys();
    using R = RemoteConfigController;
    EXPECT_EQ(R::GetIntConfig("i", 1), 20);
    EXPECT_EQ(R::GetIntConfig("letters", 1), 1);
    EXPECT_EQ(R::GetIntConfig("blank", 1), -7);
    EXPECT_EQ(R::GetIntConfig("plus", 1), 3);
    EXPECT_EQ(R::GetIntConfig("big", 1), 1);
    EXPECT_EQ(R::GetIntConfig("number", 1), 12);
    EXPECT_EQ(R::GetIntConfig("absent", 9), 9);
    EXPECT_FLOAT_EQ(R::GetFloatConfig("f", 0), 1.5f);
    EXPECT_FLOAT_EQ(R::GetFloatConfig("fcomma", 2), 2);
    EXPECT_TRUE(R::GetBoolConfig("b", false));
    EXPECT_FALSE(R::GetBoolConfig("b0", true));
    EXPECT_TRUE(R::GetBoolConfig("bad", true));
    EXPECT_EQ(R::GetStringConfig("empty", "x"), "");

    Rate rate;
    EXPECT_TRUE(R::GetJsonConfig("json", rate));
    EXPECT_EQ(rate.level, 4);
    std::vector<std::string> errors;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) {
            errors.emplace_back(line);
        }
    });
    EXPECT_FALSE(R::GetJsonConfig("wrongjson", rate));
    EXPECT_FALSE(R::GetJsonConfig("empty", rate));
    EXPECT_FALSE(R::GetJsonConfig("absent", rate));
    Log::SetListener({});
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors.front(), "GetJsonConfig Rate , key wrongjson, exception: no level");
}

TEST_F(Remote, AnActivatedConfigurationAnswersAfterARestartWithoutANetwork)
{
    Serve(R"({"check_internet": true})");
    ASSERT_TRUE(FetchAndActivate().first);
    host.reset();
    device.reset();
    RemoteConfigService::Reset();
    RemoteConfigController::ForgetKeys();

    auto options = folder.DeviceHere();
    options.offline = true;
    device = Device::Create(options);
    RemoteConfigController::ReloadQuentaKeys();
    EXPECT_TRUE(RemoteConfigController::GetBoolConfig("check_internet", false));
}

TEST_F(Remote, AFailedFetchKeepsWhatWasActive)
{
    Serve(R"({"level_start_show_rate": "4"})");
    ASSERT_TRUE(FetchAndActivate().first);
    RemoteConfigController::ReloadQuentaKeys();

    ScriptedServer server;
    SetServiceAddress(server.Url());
    for (const std::string answer :
         {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nrubbi",
          "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"level_start_show_rate\":"}) {
        std::thread serving([&] { server.Answer(answer); });
        std::promise<RemoteConfigService::Outcome> outcome;
        RemoteConfigService::Instance().Fetch(TimeSpan(),
                                              [&](RemoteConfigService::Outcome got) { outcome.set_value(got); });
        EXPECT_TRUE(outcome.get_future().get().faulted) << answer;
        serving.join();
        EXPECT_EQ(RemoteConfigService::Instance().Info().status, RemoteConfigService::FetchStatus::Failure);
        RemoteConfigController::ReloadQuentaKeys();
        EXPECT_EQ(RemoteConfigController::GetIntConfig("level_start_show_rate", 3), 4) << answer;
    }
}

TEST_F(Remote, ARedirectIsFollowedOnlyOnTheConfiguredHost)
{
    Serve(R"({"level_start_show_rate": "9"})");
    const auto elsewhere = host->Url() + "/api/remote-config";
    ScriptedServer configured;
    SetServiceAddress(configured.Url());
    const auto fetch = [] {
        std::promise<RemoteConfigService::Outcome> outcome;
        RemoteConfigService::Instance().Fetch(TimeSpan(),
                                              [&](RemoteConfigService::Outcome got) { outcome.set_value(got); });
        return outcome.get_future().get();
    };
    const auto redirect = [](const std::string& to) {
        return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n";
    };

    std::thread away([&] { configured.Answer(redirect(elsewhere)); });
    EXPECT_TRUE(fetch().faulted);
    away.join();
    EXPECT_FALSE(RemoteConfigService::Instance().Activate()) << "nothing of the other host's was taken";

    std::thread moved([&] {
        configured.Answer(redirect("/moved"));
        EXPECT_THAT(configured.Accept(), testing::HasSubstr("GET /moved "));
        configured.Send("HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\n{\"level_start_show_rate\": \"5\"}");
    });
    EXPECT_FALSE(fetch().faulted);
    moved.join();
    ASSERT_TRUE(RemoteConfigService::Instance().Activate());
    RemoteConfigController::ReloadQuentaKeys();
    EXPECT_EQ(RemoteConfigController::GetIntConfig("level_start_show_rate", 3), 5);
}

TEST_F(Remote, AFetchWithinTheCacheTimeMakesNoRequest)
{
    Serve(R"({"a": "1"})");
    ASSERT_TRUE(FetchAndActivate().first);
    host.reset();
    std::promise<RemoteConfigService::Outcome> outcome;
    RemoteConfigService::Instance().Fetch(TimeSpan::FromHours(6),
                                          [&](RemoteConfigService::Outcome got) { outcome.set_value(got); });
    EXPECT_FALSE(outcome.get_future().get().faulted);
}

} // namespace
} // namespace velmora
