/*
 * Runs the service host from the command line, or starts a new leaderboard season and exits. Run
 * parses the options into one HostOptions, and hands it to Serve, or only its data folder to
 * StartSeason. Serve keeps the host alive until an interrupt or termination signal arrives, then
 * returns and so destroys it. Exceptions that leave Run end in main, which logs them and returns
 * 1.
 */
#include "host/PlayerStore.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace velmora {
namespace {

void Serve(HostOptions options)
{
    if (options.assetFolder.empty()) {
        options.assetFolder = Device::AssetsFolderFor({});
    }
    for (const auto& folder : {options.assetFolder / "content", options.flagFolder}) {
        // A missing folder earns only a warning, and the host still starts.
        if (!std::filesystem::is_directory(folder)) {
            Log::Warning("Nothing to serve from {}", folder.string());
        }
    }

    // Blocked before the host's threads start, so that only the wait below receives them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    const ServiceHost host(std::move(options));
    std::cout << "Listening on " << host.Url() << std::endl;
    int received = 0;
    // Takes the blocked signal as a plain return, so no handler runs and the host's destructor
    // does its work in the ordinary way.
    sigwait(&quitSignals, &received);
}

void StartSeason(const std::filesystem::path& dataFolder)
{
    // A mistyped folder must not pass for a new season.
    if (!Files::Exists(dataFolder / host::PlayerStore::FileName)) {
        throw std::runtime_error("No database in " + dataFolder.string());
    }
    // A running host takes up the new season too, as its store reads the version from the database
    // at each use.
    const auto version = host::PlayerStore(dataFolder).StartSeason(host::PlayerStore::PointsStatistic);
    std::cout << "Season " << version << " has begun\n";
}

int Run(int argc, char** argv)
{
    HostOptions options;
    CLI::App app("Velmora's service host: content, remote configuration and the back end");
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataFolder, "Folder of the database and the operator's remote-config.json")
        ->required()
        // An empty name would quietly stand for the folder the host was started in.
        ->check([](const std::string& name) { return name.empty() ? "the folder's name is empty" : ""; });
    app.add_option("--assets", options.assetFolder,
                   "The baked assets; by default those beside this program, or those of its installation");
    app.add_option("--flags", options.flagFolder, "Folder of the flag pictures");
    app.add_option("--listen", options.listenAddress, "Address to listen on");
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--public-url", options.publicUrl, "How players reach the host through a proxy");
    app.add_option("--country", options.country, "The callers' country, as two capital letters");
    // Fallthrough lets the main options also follow the subcommand, as in "new-season --data-dir
    // folder".
    const auto* newSeason = app.add_subcommand("new-season", "Start an empty leaderboard, and exit")->fallthrough();
    // Leaves Run here with the library's own exit code after a request for help or a bad option.
    CLI11_PARSE(app, argc, argv);

    if (newSeason->parsed()) {
        StartSeason(options.dataFolder);
    } else {
        Serve(std::move(options));
    }
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv)
{
    try {
        return velmora::Run(argc, argv);
    } catch (const std::exception& error) {
        velmora::Log::Error("{}", error.what());
        return 1;
    }
}
