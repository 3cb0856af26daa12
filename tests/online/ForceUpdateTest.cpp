/*
 * Checks when a player is asked to update and how the player's country is found. The first tests
 * turn JSON text into a rule and pass it to DecideForceUpdate with a version, a country and the
 * seconds since the last prompt, with no engine involved. The last one runs the controller in a
 * stage against a local server whose replies are scripted.
 */
#include "ScriptedServer.h"
#include "engine/assets/Json.h"
#include "online/ForceUpdateController.h"
#include "services/Settings.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <thread>

namespace velmora {
namespace {

// The parsed value is used unchecked, so the text must be well-formed JSON. Wrong types inside it
// are left to FromJson, which throws.
ForceUpdateConfig Rule(std::string_view json)
{
    return ForceUpdateConfig::FromJson(*Json::Parse(json));
}

TEST(ForceUpdate, TheRuleGatesByCountryAndComparesTheVersion)
{
    const auto rule = Rule(R"({"isOn":true,"min_version_and":100,"target_version_and":50,"time_delay_show":3600,
                               "countrys":["US","VN"]})");
    struct Case {
        const char* what;
        int version;
        const char* country;
        std::int64_t since;
        ForceUpdatePrompt prompt;
    };
    // With this rule versions below 50 are forced, 50 to 99 are optional and 100 or more get
    // nothing. The delay holds back only the optional prompt: 49 is forced at 0 s, while 99 gets
    // nothing at 3599 s and 50 is prompted at exactly 3600 s. Country codes are compared with
    // their letter case.
    const Case cases[] = {
        {"below the target", 49, "US", 0, ForceUpdatePrompt::Forced},
        {"at the target", 50, "VN", 3600, ForceUpdatePrompt::Optional},
        {"optional too soon", 99, "US", 3599, ForceUpdatePrompt::None},
        {"at the minimum", 100, "US", 99999, ForceUpdatePrompt::None},
        {"another country", 49, "FR", 0, ForceUpdatePrompt::None},
        {"a country in other letters", 49, "us", 0, ForceUpdatePrompt::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideForceUpdate(rule, c.version, c.country, c.since), c.prompt) << c.what;
    }
    EXPECT_EQ(DecideForceUpdate(Rule(R"({"isOn":true,"target_version_and":50,"countrys":["ALL"]})"), 49, "FR", 0),
              ForceUpdatePrompt::Forced);
    EXPECT_EQ(DecideForceUpdate(Rule(R"({"isOn":false,"target_version_and":50,"countrys":["ALL"]})"), 49, "FR", 0),
              ForceUpdatePrompt::None);
    // Without a country list the rule applies to nobody; reaching everyone takes the entry ALL.
    EXPECT_EQ(DecideForceUpdate(Rule(R"({"isOn":true,"target_version_and":50})"), 49, "FR", 0),
              ForceUpdatePrompt::None);
}

TEST(ForceUpdate, AMalformedRuleIsRefusedWhole)
{
    // Each text is valid JSON of the wrong shape. Values are not converted, so the string "50" is
    // no number and 1.5 is no whole delay.
    for (const char* text : {R"([1,2])", R"({"isOn":"yes"})", R"({"isOn":true,"target_version_and":"50"})",
                             R"({"isOn":true,"countrys":"ALL"})", R"({"isOn":true,"countrys":[1]})",
                             R"({"isOn":true,"time_delay_show":1.5})"}) {
        EXPECT_THROW(Rule(text), std::invalid_argument) << text;
    }
}

using CountryLookUp = EngineTest;

TEST_F(CountryLookUp, AMalformedReplyLeavesTheCountryUnknownAndAGoodOneSetsIt)
{
    ScriptedServer server;
    auto settings = Settings::Current();
    settings.geolocation = server.Url();
    settings.geolocation.pop_back();
    // Set before the object wakes, so the controller finds the local server and not the usual
    // address.
    Settings::SetCurrent(settings);
    auto& object = Stage().AddChild("ForceUpdate");
    const auto controller = object.Add<ForceUpdateController>();
    object.Wake();

    // The good reply comes last because Country() is static: a country once set would still be
    // there for the rows that expect none.
    const std::pair<const char*, const char*> replies[] = {
        {"not JSON", ""},
        {R"([1])", ""},
        {R"({"country":"usa"})", ""},
        {R"({"country":12})", ""},
        {R"({"country":"VN"})", "VN"},
    };
    for (const auto& [body, country] : replies) {
        SCOPED_TRACE(body);
        controller->Init();
        // The answer is given on another thread while this one runs the frames that the request
        // needs. The body is copied into the thread, and join waits until the reply is out before
        // the last frames let the controller take it up.
        std::thread answer([&server, body = std::string(body)] {
            server.Answer(
                fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body));
        });
        RunSeconds(0.5);
        answer.join();
        RunSeconds(0.2);
        EXPECT_EQ(ForceUpdateController::Country(), country);
    }
}

} // namespace
} // namespace velmora
