#include "engine/assets/Json.h"
#include "online/ForceUpdateController.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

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
    EXPECT_EQ(DecideForceUpdate(Rule(R"({"isOn":true,"target_version_and":50})"), 49, "FR", 0),
              ForceUpdatePrompt::None);
}

TEST(ForceUpdate, AMalformedRuleIsRefusedWhole)
{
    for (const char* text : {R"([1,2])", R"({"isOn":"yes"})", R"({"isOn":true,"target_version_and":"50"})",
                             R"({"isOn":true,"countrys":"ALL"})", R"({"isOn":true,"countrys":[1]})",
                             R"({"isOn":true,"time_delay_show":1.5})"}) {
        EXPECT_THROW(Rule(text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace velmora
