/*
 * Packs an event's arguments into one JSON array and back; text that does not parse or is not an
 * array gives an empty list.
 */
#pragma once

#include "services/SocketIo.h"

namespace velmora {

/// Event arguments as plain JSON.
class JsonMessageEncoder final : public SocketEncoder {
public:
    std::string Encode(const std::vector<Json>& arguments) const override { return Json(arguments).Dump(); }

    std::vector<Json> Decode(std::string_view text) const override
    {
        const auto parsed = Json::Parse(text);
        return parsed && parsed->IsArray() ? parsed->Items() : std::vector<Json>();
    }
};

} // namespace velmora
