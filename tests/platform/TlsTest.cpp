/*
 * Runs a local HTTPS server with a self-signed certificate and checks that a request to it ends as
 * a connection error with no body. The server's constructor returns only once it is running, so
 * the request always has something to connect to.
 */
#include "TemporaryFolder.h"
#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/Web.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

namespace velmora {
namespace {

/// An HTTPS server on loopback whose certificate nobody vouches for, as a man in the middle would present it.
class UntrustedServer {
public:
    explicit UntrustedServer(const TemporaryFolder& folder)
    {
        const auto key = (folder.path / "key.pem").string();
        const auto certificate = (folder.path / "certificate.pem").string();
        // The certificate names the very address used and is within its dates, so the unknown
        // issuer is what is left to refuse it for.
        const auto command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                             "subjectAltName=IP:127.0.0.1 -keyout " +
                             key + " -out " + certificate + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("openssl could not make a certificate");
        }
        server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
        server->Get("/secret", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("the player's record", "text/plain");
        });
        // The system picks a free port. Binding before the thread starts means that the number is
        // known when the constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        // Also makes sure that stop() in the destructor finds a running loop to end.
        while (!server->is_running()) {
            std::this_thread::yield();
        }
    }

    UntrustedServer(const UntrustedServer&) = delete;
    UntrustedServer& operator=(const UntrustedServer&) = delete;

    ~UntrustedServer()
    {
        // Stopping lets listen_after_bind return; without it the join would wait forever.
        server->stop();
        thread.join();
    }

    int port = 0;

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
};

TEST(Tls, ACertificateThatNobodyVouchesForIsRefused)
{
    const TemporaryFolder folder;
    UntrustedServer server(folder);
    const auto device = Device::Create(DeviceOptions::ForTests());
    const auto transfer =
        device->GetWeb().Send({.url = "https://127.0.0.1:" + std::to_string(server.port) + "/secret"});
    ASSERT_TRUE(BackgroundWork::Settle(30));
    const auto response = transfer->Response();
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_TRUE(response.body.empty());
}

} // namespace
} // namespace velmora
