/*
 * Checks the reading of comma separated tables, from a string or a sheet served over HTTP, the
 * filling of objects from their cells, and the translations built on such tables. Label tests load
 * a table first and then run frames, because the label components replace their text as the scene
 * runs. The language is kept in the preferences, which some tests set or read directly.
 */
#include "ScriptedServer.h"
#include "engine/ui/Text.h"
#include "foundations/csv/CSVOnlineReader.h"
#include "foundations/localisation/Localization.h"
#include "foundations/localisation/LocalizeService.h"
#include "foundations/localisation/UILocalize.h"
#include "platform/Preferences.h"
#include "services/Settings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

namespace Csv = CSVOnlineReader;
using Rows = std::vector<Csv::Row>;

/// Tables ship as they are written, so these tests need no baked assets.
struct TablesTest : EngineTest {
    TablesTest() : EngineTest(Options()) {}

    // Static, because its result is an argument to the base class, before the fixture itself has
    // been constructed.
    static DeviceOptions Options()
    {
        auto options = DeviceOptions::ForTests();
        options.assetsDir = VELMORA_TESTS_DIR "/../resources";
        return options;
    }
};

// A target for the table reader. The field count and the property Count reach the same number, so
// a value written through one can be read through the other.
struct Prize {
    static constexpr auto TypeName = "Prize";
    static Csv::Members<Prize> Fields() { return {{"count", &Prize::count}, {"name", &Prize::name}}; }
    static Csv::Members<Prize> Properties() { return {{"Count", {&Prize::Count, &Prize::SetCount}}}; }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }

    int count = 0;
    std::string name;
};

TEST_F(TablesTest, CsvCellsLandUnderTheirColumns)
{
    // The repeated column a keeps its first value here, so the 3 is dropped. The line break at the
    // end leaves one empty line, which becomes a row with an empty a.
    EXPECT_EQ(Csv::ReadNew("a,b,a\r\n\"x,y\",\"\",3\r\n"), (Rows{{{"a", "x,y"}, {"b", ""}}, {{"a", ""}}}));
    // The second line has more cells than the header has columns.
    EXPECT_THROW(Csv::ReadNew("a\n1,2"), std::out_of_range);
    // Read differs from ReadNew: the last of two equal columns wins, giving 2, and the line whose
    // first cell is empty is left out.
    EXPECT_EQ(Csv::Read("a,a\r\n1,2\r\n,3"), (Rows{{{"a", "2"}}}));
    EXPECT_TRUE(Csv::ReadGSheet("levels", 1).empty());
}

TEST_F(TablesTest, ASheetIsFetchedFromTheAddressInTheSettings)
{
    ScriptedServer server;
    Settings settings;
    settings.sheetExportAddress = server.Url() + "d/{0}/export?gid={2}";
    Settings::SetCurrent(settings);
    std::string request;
    // ReadGSheet blocks until it has its answer, so the server needs a thread of its own. The body
    // is 16 bytes long: 10 for the header, 1 for the line break and 5 for the row.
    std::jthread answering([&] {
        request = server.Accept();
        server.Send("HTTP/1.1 200 OK\r\nContent-Length: 16\r\nConnection: close\r\n\r\nlevel,boom\n4,\"x\"");
    });
    EXPECT_EQ(Csv::ReadGSheet("a b", 7), (Rows{{{"level", "4"}, {"boom", "x"}}}));
    // The other thread writes the request, so it must have finished before the string is read.
    answering.join();
    EXPECT_THAT(request, testing::HasSubstr("GET /d/a%20b/export?gid=7 "));

    // A placeholder without a matching argument gives an empty table, not an exception.
    settings.sheetExportAddress = server.Url() + "{9}";
    Settings::SetCurrent(settings);
    EXPECT_TRUE(Csv::ReadGSheet("levels", 1).empty());
}

TEST_F(TablesTest, ABadCellSparesItsFieldAndTheOthersAreFilled)
{
    auto prize = Csv::Create<Prize>({{"count", "12"}});
    Csv::Populate(prize, {{"count", "x"}, {"name", "hint"}});
    EXPECT_EQ(std::any_cast<int>(Csv::GetPropertyValue(prize, "Count")), 12);
    EXPECT_EQ(std::any_cast<std::string>(Csv::GetFieldValue(prize, "name")), "hint");
}

TEST_F(TablesTest, TextsFallBackOnTheFirstLanguageAndThenOnTheKey)
{
    Prefs().SetString("Language", "French");
    // The blank line is skipped, a doubled quote stands for one quote, and the backslash followed
    // by n in the cell turns into a line break. The row bye has no French cell, so it falls back
    // on English.
    ASSERT_TRUE(Localization::LoadCSV("KEY,English,French\r\n\nhi,Hi,\"a,\"\"b\"\"\nc\\nd\"\nbye,Bye\n"));
    EXPECT_FALSE(Localization::LoadCSV("KEY"));
    EXPECT_EQ(Localization::Get("hi"), "a,\"b\"\nc\nd");
    EXPECT_EQ(Localization::Get("bye"), "Bye");
    EXPECT_EQ(Localization::Get("other"), "other");
    Localization::LoadCSV("KEY,German\nhi,Hallo", true);
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Get("hi"), "Hallo");
    // No table has a Thai column, and then the key itself is the answer.
    Localization::SetLanguage("Thai");
    EXPECT_EQ(Localization::Get("hi"), "hi");
}

TEST_F(TablesTest, ADeviceLanguageWithoutATableGetsTheShippedEnglish)
{
    // LC_ALL overrides the other locale variables, and it has to be set before Init looks up the
    // device's language.
    setenv("LC_ALL", "th_TH.UTF-8", 1);
    LocalizeService().Init();
    EXPECT_EQ(Localization::Get("tit_warning"), "Warning");
    EXPECT_EQ(Prefs().GetString("Language"), "English");
}

TEST_F(TablesTest, ALabelIsTranslatedByTheTextItFirstShowed)
{
    Localization::LoadCSV("KEY,English\nsummer,éTÉ CHAUD");
    auto& label = Stage().AddChild("label");
    const auto text = label.Add<Text>("summer");
    label.Add<UILocalizeFirstUpper>();
    RunFrames(2);
    EXPECT_EQ(text->GetText(), "Été chaud");
    Localization::LoadCSV("KEY,English\nsummer,sun");
    // The label shows "Été chaud" by now, so finding "Sun" proves that it kept summer as its key.
    // Enabling it again is what makes it translate anew.
    label.SetActive(false).SetActive(true);
    EXPECT_EQ(text->GetText(), "Sun");
}

TEST_F(TablesTest, LabelsInCapitalsAndWithANumber)
{
    Localization::LoadCSV("KEY,English\nsummer,été chaud\nlevel,Level");
    auto& upper = Stage().AddChild("upper");
    const auto shout = upper.Add<Text>("summer");
    upper.Add<UILocalizeToUpper>();
    auto& numbered = Stage().AddChild("numbered");
    const auto localize = numbered.Add<UILocalizeWithNumber>();
    localize->txtText = numbered.Add<Text>();
    localize->key = "level";
    localize->number = 12;
    RunFrames(2);
    EXPECT_EQ(shout->GetText(), "ÉTÉ CHAUD");
    EXPECT_EQ(localize->txtText->GetText(), "Level 12");
}

} // namespace
} // namespace velmora
