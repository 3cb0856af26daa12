#include "online/AccountLogin.h"

#include "online/UidUtilities.h"
#include "platform/Log.h"

namespace velmora::AccountLogin {
namespace {

bool IsNoAccount(const BackendError& error)
{
    return error.status == BackendError::NotFound;
}

/// Looks for an account under the device's identifier, and moves it to the secret; makes one without it.
void MoveOver(const Owner& owner, BackendClient& client, const std::string& secret, const std::string& former,
              const Action<const BackendLogin&>& onDone, const BackendFailure& onFail)
{
    const auto moveOver = [&owner, &client, secret, onDone](const BackendLogin& login) {
        client.ChangeCustomId(secret,
                              {&owner,
                               [onDone, login] {
                                   Log::Info("The back-end account now answers to the login secret alone");
                                   onDone(login);
                               }},
                              {&owner, [onDone, login](const BackendError& error) {
                                   // Logged in all the same; the move is tried again at the next login.
                                   Log::Warning("The back-end account cannot be moved to the login secret: {}",
                                                error.message);
                                   onDone(login);
                               }});
    };
    const auto makeOne = [&client, secret, onDone, onFail](const BackendError& error) {
        if (!IsNoAccount(error)) {
            onFail(error);
            return;
        }
        client.LoginWithCustomId(secret, true, onDone, onFail);
    };
    client.LoginWithCustomId(former, false, {&owner, moveOver}, {&owner, makeOne});
}

} // namespace

void Run(const Owner& owner, BackendClient& client, Action<const BackendLogin&> onDone, BackendFailure onFail)
{
    const auto secret = UidUtilities::GetLoginSecret();
    if (secret.empty()) {
        onFail(BackendError{BackendError::GenericError, "The device keeps no login secret"});
        return;
    }
    const auto former = UidUtilities::GetDeviceId();
    if (former == secret) {
        client.LoginWithCustomId(secret, true, std::move(onDone), std::move(onFail));
        return;
    }
    client.LoginWithCustomId(secret, false, onDone,
                             {&owner, [&owner, &client, secret, former, onDone, onFail](const BackendError& error) {
                                  if (IsNoAccount(error)) {
                                      MoveOver(owner, client, secret, former, onDone, onFail);
                                  } else {
                                      onFail(error);
                                  }
                              }});
}

} // namespace velmora::AccountLogin
