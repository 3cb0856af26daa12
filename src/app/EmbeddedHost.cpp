#include "app/EmbeddedHost.h"

#include "engine/Engine.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <memory>

namespace velmora {
namespace {

std::unique_ptr<ServiceHost>& TheHost()
{
    static std::unique_ptr<ServiceHost> host;
    return host;
}

} // namespace

std::string StartEmbeddedHost()
{
    auto& host = TheHost();
    host.reset();
    const auto& device = Device::Current();
    try {
        host = std::make_unique<ServiceHost>(HostOptions{.dataFolder = device.DataFolder() / "host",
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
