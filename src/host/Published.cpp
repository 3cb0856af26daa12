/*
 * Turns a request path into an answer: two JSON documents made on the spot, or the bytes of a file
 * from the avatar, flag or content folder. The path tests run from the narrowest to the widest,
 * since the last one takes whatever still starts with a slash and would swallow the others if
 * moved up.
 */
#include "host/Published.h"

#include "host/Backend.h"
#include "host/Refusal.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace velmora::host {
namespace {

constexpr std::string_view FlagPath = "/flags/";
constexpr std::string_view RemoteConfigFile = "remote-config.json";

// A name that is not safe and a file that does not exist get the same refusal, while a file that
// exists but cannot be read is a plain runtime error.
std::string ReadFile(const Files::Path& folder, std::string_view name)
{
    if (!Files::IsSafeName(name) || !Files::Exists(folder / name)) {
        throw Refusal(Status::NotFound, "Not found");
    }
    auto bytes = Files::Read(folder / name);
    if (!bytes) {
        throw std::runtime_error("Cannot read " + (folder / name).string());
    }
    return std::move(*bytes);
}

/// The operator's values over the shipped ones. A broken file is an error, so that games keep what they last fetched.
std::string ReadRemoteConfig(const HostOptions& options)
{
    auto merged = nlohmann::json::object();
    for (const auto& folder : {options.assetFolder, options.dataFolder}) {
        if (!Files::Exists(folder / RemoteConfigFile)) {
            continue;
        }
        // With exceptions turned off, malformed text parses to a discarded value, which the object
        // test below catches too.
        const auto values = nlohmann::json::parse(ReadFile(folder, RemoteConfigFile), nullptr, false);
        if (!values.is_object()) {
            throw std::runtime_error((folder / RemoteConfigFile).string() + " is not a JSON object");
        }
        // Keys merge at the top level alone: {"a":{"x":1}} updated with {"a":{"y":2}} leaves
        // {"a":{"y":2}}.
        merged.update(values);
    }
    return merged.dump();
}

} // namespace

HttpAnswer FetchPublished(const HostOptions& options, std::string_view path)
{
    if (path == "/api/remote-config") {
        return {ReadRemoteConfig(options)};
    }
    if (path == "/api/country") {
        return {nlohmann::json{{"country", options.country}}.dump()};
    }
    if (path.starts_with(AvatarPath)) {
        return {ReadFile(options.assetFolder / "avatars", path.substr(AvatarPath.size())), "image/png"};
    }
    if (path.starts_with(FlagPath)) {
        return {ReadFile(options.flagFolder, path.substr(FlagPath.size())), "image/png"};
    }
    if (path.starts_with('/')) {
        return {ReadFile(options.assetFolder / "content", path.substr(1)), "application/octet-stream"};
    }
    throw Refusal(Status::NotFound, "Not found");
}

} // namespace velmora::host
