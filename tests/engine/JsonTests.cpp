/*
 * Checks that JSON text survives a round trip, that reads of the wrong kind give their fallback
 * and that malformed text is refused.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Json, WritesBackWhatItReadAndFallsBackOnTheWrongKind)
{
    const std::string text = R"({"z":[1,2.5,"é",null,true],"big":4294967296,"a":{}})";
    const Json json = Json::Parse(text).value_or(Json());
    EXPECT_EQ(json.Dump(), text);
    // Two to the 32nd does not fit an int, so the fallback comes back rather than a cut-off
    // number.
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_EQ(json["z"][1].AsInt(-1), -1);
    EXPECT_EQ(json["missing"][3]["deeper"].AsString("none"), "none");
}

TEST(Json, RefusesBrokenAndBottomlessText)
{
    // The last text is balanced, so it is refused for its depth alone.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

} // namespace
} // namespace velmora
