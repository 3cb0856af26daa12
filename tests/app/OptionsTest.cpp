/*
 * Checks how the settings file and the command line come together in one set of options. The tests
 * go through `Read`, which writes a settings text into a fresh configuration folder and hands over
 * the arguments as a real start would. Good input must give options with the expected values. Bad
 * input must give no options, a non-zero exit status and a message that names the mistake.
 */
#include "app/Options.h"

#include "TemporaryFolder.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

// Overwrites `XDG_CONFIG_HOME` on each call, so a second `Read` in one test finds its own file and
// not that of the call before. The variable stays set after the return.
CommandLine Read(std::string_view settingsFile, std::vector<const char*> arguments)
{
    const TemporaryFolder home;
    setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
    EXPECT_TRUE(Files::Write(home.path / "velmora/settings.toml", settingsFile));
    // The parser expects the program's name at index 0, as in `main`. The vector is a copy, so the
    // caller's list stays as it was.
    arguments.insert(arguments.begin(), "velmora");
    return ReadCommandLine(Program::Game, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AnArgumentWinsOverTheSettingsFile)
{
    constexpr char File[] = "# Ours\nserver = \"https://example.com/game/\" # staging\ndeveloper = true\n";
    const auto fromFile = Read(File, {"--size", "540x960"}).options.value();
    // The slash at the end of the file's address is dropped and the comment after the value is not
    // part of it.
    EXPECT_EQ(fromFile.settings.server, "https://example.com/game");
    EXPECT_TRUE(fromFile.settings.developer);
    EXPECT_EQ(fromFile.device.size, (PixelSize{540, 960}));
    EXPECT_EQ(Read(File, {"--server", "http://localhost:80"}).options.value().settings.server, "http://localhost:80");
}

TEST(Options, BuildSecretsComeOnlyFromTheSettings)
{
    EXPECT_EQ(Read("", {}).options.value().settings.keyAliasPassword, "");
    constexpr char File[] = "[build]\nkey_alias_password = \"one two\"\nkey_store_password = \"three\"\n"
                            "developer_keys = [\"k1\", \"k2\"]\n";
    const auto settings = Read(File, {}).options.value().settings;
    EXPECT_EQ(settings.keyAliasPassword, "one two");
    EXPECT_EQ(settings.keyStorePassword, "three");
    EXPECT_EQ(settings.developerKeys, (std::vector<std::string>{"k1", "k2"}));
}

TEST(Options, TheSettingsFileIsReadAsWritten)
{
    // A dotted key before the first table means the same as `network` under `[adverts]`. A `#`
    // between quotes belongs to the text, and a list may run over several lines with comments and
    // a trailing comma.
    constexpr char File[] = "adverts.network = \"none\"  # no adverts\n"
                            "[build]\n"
                            "key_store_password = \"one # two\"\n"
                            "developer_keys = [\n  \"k1\",  # the first\n  \"k2\",\n]\n";
    const auto settings = Read(File, {}).options.value().settings;
    EXPECT_EQ(settings.advertNetwork, "none");
    EXPECT_EQ(settings.keyStorePassword, "one # two");
    EXPECT_EQ(settings.developerKeys, (std::vector<std::string>{"k1", "k2"}));
}

TEST(Options, AMistakeIsNamed)
{
    // `named` has to appear in the message. "hush" marks what the user wrote in the file and must
    // not be repeated, since a settings file may hold passwords; for `[hush hush]` that leaves
    // just the line number to name.
    const struct {
        const char* file;
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {"", {"--colour"}, "--colour"},
        {"", {"--offline"}, "--offline"},
        {"", {"--data-dir", ""}, "--data-dir"},
        {"", {"--size", "540"}, "--size"},
        {"", {"--size", "0x0"}, "--size"},
        {"", {"--server", "ftp://example.com"}, "--server"},
        {"", {"--settings", "/no/such.toml"}, "/no/such.toml"},
        {"", {"--settings", ""}, "--settings"},
        {"[shop]\nkey = \"hush\"", {}, "shop.key"},
        {"server: hush", {}, "settings.toml"},
        {"developer = \"hush\"", {}, "developer"},
        {"server = \"hush", {}, "server"},
        {"adverts.network = [\"none\"]", {}, R"("adverts.network" must be one text in double quotes)"},
        {"adverts.network = \"hush\"", {}, R"("adverts.network" must be one of "house", "none")"},
        {"adverts.network = hush", {}, R"("adverts.network" must be one text in double quotes)"},
        {"developer = \"yes\"", {}, R"("developer" must be true or false)"},
        {"developer = yes", {}, R"("developer" must be true or false)"},
        {"build.developer_keys = hush", {}, R"("build.developer_keys" must be a list of texts)"},
        {"server = \"https://a.example\"\nserver = \"https://hush.example\"", {}, R"("server" is given twice)"},
        {"adverts.network = \"none\"\n[adverts]\nnetwork = \"hush\"", {}, R"("adverts.network" is given twice)"},
        {"[hush hush]", {}, "line 1"},
    };
    for (const auto& [file, arguments, named] : cases) {
        const auto result = Read(file, arguments);
        EXPECT_TRUE(!result.options && result.exitStatus != 0) << named;
        EXPECT_THAT(result.message, AllOf(HasSubstr(named), Not(HasSubstr("hush"))));
    }
}

} // namespace
} // namespace velmora
