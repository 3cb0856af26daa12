#include "app/EmbeddedHost.h"

#include "engine/Engine.h"
#include "host/Database.h"
#include "host/FolderLock.h"
#include "host/PlayerStore.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <memory>

namespace velmora {
namespace {

std::unique_ptr<ServiceHost>& TheHost()
{
    static std::unique_ptr<ServiceHost> host;
    return host;
}

void SetAsideDatabase(const std::filesystem::path& database, std::string_view why)
{
    const auto aside = Files::SetAside(database);
    if (!aside) {
        throw std::runtime_error(fmt::format("its database cannot be read ({}), nor set aside", why));
    }
    // The log holds the newest changes, and is found by the database's name.
    std::error_code noLog;
    std::filesystem::rename(database.native() + "-wal", aside->native() + "-wal", noLog);
    Log::Error("The game's own service host cannot read its database ({}); it is kept as {}, and the host starts on a "
               "new one",
               why, aside->string());
}

/// A folder or a link where the host keeps its lock would leave the game offline at every start. It holds nothing, so
/// it is only moved out of the way; a plain lock file is never touched, as another host may hold it.
void SetAsideOddLock(const std::filesystem::path& lock)
{
    const auto odd = Files::NotAPlainFile(lock);
    if (!odd) {
        return;
    }
    const auto aside = Files::SetAside(lock);
    if (!aside) {
        throw std::runtime_error(fmt::format("its lock {} cannot be used ({}), nor set aside", lock.string(), odd));
    }
    Log::Error("The game's own service host cannot use its lock ({}); it is kept as {}", odd, aside->string());
}

/// The host's database holds the leaderboard and the players' records. One that cannot be read is set aside, so that
/// the game is not left offline at every start. A link is set aside too, rather than followed out of the game's folder.
std::unique_ptr<ServiceHost> StartHost(const HostOptions& options)
{
    SetAsideOddLock(options.dataFolder / host::FolderLock::FileName);
    const auto database = options.dataFolder / host::PlayerStore::FileName;
    // The host writes the database's header as it opens it, so an empty one has lost what it held.
    std::error_code error;
    if (const auto odd = Files::NotAPlainFile(database)) {
        SetAsideDatabase(database, odd);
    } else if (Files::Exists(database) && std::filesystem::file_size(database, error) == 0 && !error) {
        SetAsideDatabase(database, "it is empty");
    }
    try {
        return std::make_unique<ServiceHost>(options);
    } catch (const host::Database::Damaged& damaged) {
        SetAsideDatabase(database, damaged.what());
    }
    return std::make_unique<ServiceHost>(options);
}

} // namespace

std::string StartEmbeddedHost()
{
    auto& host = TheHost();
    host.reset();
    const auto& device = Device::Current();
    try {
        host = StartHost({.dataFolder = device.DataFolder() / "host",
                          .assetFolder = device.AssetsFolder(),
                          .listenAddress = "127.0.0.1"});
    } catch (const std::exception& error) {
        Log::Error("The game's own service host cannot start, so the game plays offline: {}", error.what());
        return {};
    }
    Engine::On().shutDown.Add(Owner::WholeRun(), [] { TheHost().reset(); });
    Log::Info("The game's service host listens on {}", host->Url());
    return host->Url();
}

} // namespace velmora
