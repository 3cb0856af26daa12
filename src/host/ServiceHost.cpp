/*
 * Ties the HTTP server to what it serves: posts under the call path go to the back end, and other
 * methods go to the published files. Construction runs in a fixed order, from folder lock to
 * server, public URL, back end and finally the start of serving.
 */
#include "host/ServiceHost.h"

#include "host/Backend.h"
#include "host/Published.h"
#include "host/Refusal.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr std::string_view CallPath = "/api/";

bool IsCountryCode(std::string_view text)
{
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

ServiceHost::ServiceHost(HostOptions given)
    : options(std::move(given)), lock(options.dataFolder),
      server(options.listenAddress, options.port, options.requestDeadline)
{
    if (!IsCountryCode(options.country)) {
        throw std::runtime_error("The country must be two capital letters, such as US");
    }
    if (options.publicUrl.empty()) {
        // Url() asks the server for its port, so this has to follow the server's construction and
        // precede the back end, which is given the options.
        options.publicUrl = Url();
    }
    backend = std::make_unique<host::Backend>(options);
    // Started last, because Answer uses the back end.
    server.Start([this](const host::HttpRequest& request) { return Answer(request); });
}

// Defined here, where Backend is a complete type, as unique_ptr needs to delete it.
ServiceHost::~ServiceHost() = default;

int ServiceHost::Port() const
{
    return server.Port();
}

std::string ServiceHost::Url() const
{
    const auto& address = options.listenAddress;
    const bool isVersion6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isVersion6 ? "[" + address + "]" : address, Port());
}

host::HttpAnswer ServiceHost::Answer(const host::HttpRequest& request)
{
    if (!request.isPost) {
        return host::FetchPublished(options, request.path);
    }
    if (!request.path.starts_with(CallPath)) {
        throw host::Refusal(host::Status::NotFound, "No such call");
    }
    return {backend->Answer(request.path.substr(CallPath.size()), request.bearerToken, request.body)};
}

} // namespace velmora
