#pragma once

#include <stdexcept>

namespace velmora::host {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    InternalError = 500,
};

/// Ends a request with an error. The caller is shown the message.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

    Status status;
};

} // namespace velmora::host
