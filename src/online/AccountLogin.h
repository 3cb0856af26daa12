#pragma once

#include "services/BackendClient.h"

namespace velmora::AccountLogin {

/// Logs in with the device's login secret, and makes the account when there is none. An account that the device made
/// before the login rested on a secret, under the device's identifier, is moved over to the secret the first time, so
/// that the player keeps their record and their place, and the identifier, which another account on the machine could
/// work out, reaches it no more. Every answer is owned by `owner`; `client` must live until one comes.
void Run(const Owner& owner, BackendClient& client, Action<const BackendLogin&> onDone, BackendFailure onFail);

} // namespace velmora::AccountLogin
