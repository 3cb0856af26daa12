#pragma once

#include "host/FolderLock.h"
#include "host/HostOptions.h"
#include "host/HttpServer.h"

namespace velmora {

namespace host {
class Backend;
}

/// Serves content, the remote configuration and the back end on threads of its own, for as long as it lives.
class ServiceHost {
public:
    /// Takes requests once this returns. Throws `std::runtime_error` when an option, the port or the database is
    /// unusable, or when another host serves the same data folder.
    explicit ServiceHost(HostOptions options);
    /// Cuts open connections instead of waiting for them.
    ~ServiceHost();

    int Port() const;
    /// Where it listens, without a slash at the end.
    std::string Url() const;

private:
    host::HttpAnswer Answer(const host::HttpRequest& request);

    HostOptions options;
    host::FolderLock lock;
    std::unique_ptr<host::Backend> backend;
    /// Last, so that its threads end before what they use.
    host::HttpServer server;
};

} // namespace velmora
