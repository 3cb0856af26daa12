#pragma once

#include "engine/assets/Json.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

enum class VErrorCode {
    Success = 0,
    Unknown = 1,
    AccountBanned = 1002,
    MultiDeviceOnline = 1003,
    FACEBOOK_ALREADY_LINK = 1004,
    CheckInternet = 1005,
    Logining = 1006,
    NotLogin = 1007,
    UpdateRequire = 1008,
    ServerDown = -1,
};

/// The second number of a connection error's suffix.
enum class CantConnectCode { NoInternet = 0, VesperIO_NoInternet = 2, TallixError = 4, FacebookError = 5 };

/// The first number of that suffix: where the error was met. The codes run from 0 to 64; these are the client's own.
enum class FunctionCode { VesperIO_OnLoginError = 22, ButtonTeamFunctionInMainHome = 61 };

/// Why the game server refused, or why it could not be asked.
struct VError {
    VErrorCode Error = VErrorCode::Success;
    std::string ErrorMessage;
    bool ClearData = false;
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    Json CustomData;

    /// "VesperError(NotLogin, message - Details: key: a, b | )".
    std::string ToString() const;
    /// The message, then a line for each detail.
    std::string GenerateErrorReport() const;

    Json ToJson() const;
    static VError FromJson(const Json& json);
};

/// Carries a `VError` through a failed stream.
class VException : public std::runtime_error {
public:
    explicit VException(VError error) : std::runtime_error(error.ErrorMessage), error(std::move(error)) {}

    const VError& Error() const { return error; }
    VErrorCode ErrorCode() const { return error.Error; }

private:
    VError error;
};

/// The name of a code, or its number when it has none.
std::string NameOf(VErrorCode code);

} // namespace velmora
