/*
 * Turns a WebResult into its name by index, so the table must keep the enum's order.
 */
#include "platform/Web.h"

namespace velmora {

std::string_view ToString(WebResult result)
{
    constexpr std::string_view Names[] = {"InProgress",          "Success", "ConnectionError", "ProtocolError",
                                          "DataProcessingError", "Aborted"};
    return Names[static_cast<int>(result)];
}

} // namespace velmora
