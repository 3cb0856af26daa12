#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace velmora {

struct HostOptions {
    /// Holds the database, and the operator's own "remote-config.json".
    std::filesystem::path dataFolder;
    /// The baked assets: "content/", "avatars/" and the shipped "remote-config.json".
    std::filesystem::path assetFolder;
    std::filesystem::path flagFolder = "/usr/share/iso-flags-png-320x240";

    std::string listenAddress = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// How players reach the host when a proxy stands in front, without a slash at its end.
    std::string publicUrl;

    /// The country of every caller, as two capital letters.
    std::string country = "US";
    std::chrono::seconds sessionLifetime = std::chrono::hours(24);
    /// A caller's time to send a whole request, from its connection to the last byte of the body.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(10);
};

} // namespace velmora
