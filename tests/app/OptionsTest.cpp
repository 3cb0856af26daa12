#include "app/Options.h"

#include "TemporaryFolder.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

CommandLine Read(std::string_view settingsFile, std::vector<const char*> arguments)
{
    const TemporaryFolder home;
    setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
    EXPECT_TRUE(Files::Write(home.path / "velmora/settings.toml", settingsFile));
    arguments.insert(arguments.begin(), "velmora");
    return ReadCommandLine(Program::Game, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AnArgumentWinsOverTheSettingsFile)
{
    constexpr char File[] = "# Ours\nserver = \"https://example.com/game/\" # staging\ndeveloper = true\n";
    const auto fromFile = Read(File, {"--size", "540x960"}).options.value();
    EXPECT_EQ(fromFile.settings.server, "https://example.com/game");
    EXPECT_TRUE(fromFile.settings.developer);
    EXPECT_EQ(fromFile.device.size, (PixelSize{540, 960}));
    EXPECT_EQ(Read(File, {"--server", "http://localhost:80"}).options.value().settings.server, "http://localhost:80");
}

TEST(Options, AMistakeIsNamed)
{
    const struct {
        const char* file;
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {"", {"--colour"}, "--colour"},
        {"", {"--offline"}, "--offline"},
        {"", {"--size", "540"}, "--size"},
        {"", {"--size", "0x0"}, "--size"},
        {"", {"--server", "ftp://example.com"}, "--server"},
        {"", {"--settings", "/no/such.toml"}, "/no/such.toml"},
        {"[shop]\nkey = \"hush\"", {}, "shop.key"},
        {"server: hush", {}, "settings.toml"},
        {"developer = \"hush\"", {}, "developer"},
        {"server = \"hush", {}, "server"},
    };
    for (const auto& [file, arguments, named] : cases) {
        const auto result = Read(file, arguments);
        EXPECT_TRUE(!result.options && result.exitStatus != 0) << named;
        EXPECT_THAT(result.message, AllOf(HasSubstr(named), Not(HasSubstr("hush"))));
    }
}

} // namespace
} // namespace velmora
