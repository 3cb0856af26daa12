/*
 * Checks which server addresses may carry a login secret, and that a client given another address
 * refuses the login itself.
 */
#include "platform/Device.h"
#include "services/HttpBackendClient.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BackendClient, SendsSecretsOverHttpsOrToThisMachineOnly)
{
    // Plain http passes only for a loopback host, and the host must match as a whole:
    // 127.0.0.1.example.org begins like loopback but names another machine.
    for (const auto& [address, safe] : std::vector<std::pair<std::string, bool>>{
             {"https://play.example.org", true},
             {"http://127.0.0.1:8080", true},
             {"http://localhost:8080", true},
             {"http://[::1]:8080", true},
             {"http://play.example.org", false},
             {"http://127.0.0.1.example.org", false},
             {"ftp://127.0.0.1", false},
             {"", false},
         }) {
        EXPECT_EQ(HttpBackendClient::IsSafeForSecrets(address), safe) << address;
    }

    // Refused before anything is sent, and said so at once.
    const auto device = Device::Create(DeviceOptions::ForTests());
    const Owner owner;
    HttpBackendClient client("http://play.example.org");
    std::string refusal;
    // No frame runs after this call, so the error callback must be called before it returns.
    client.LoginWithCustomId("secret-id", true, nullptr,
                             {&owner, [&](const BackendError& error) { refusal = error.message; }});
    EXPECT_EQ(refusal, "Unsafe address");
    EXPECT_FALSE(client.IsLoggedIn());
}

} // namespace
} // namespace velmora
