#pragma once

#include "host/HostOptions.h"
#include "host/HttpServer.h"

#include <string_view>

namespace velmora::host {

/// What anyone may fetch: content, the remote configuration, the country, avatars and flags. Files are read anew for
/// each request, so the operator's edits need no restart. Throws `Refusal`.
HttpAnswer FetchPublished(const HostOptions& options, std::string_view path);

} // namespace velmora::host
