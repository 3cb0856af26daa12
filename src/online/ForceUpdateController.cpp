#include "online/ForceUpdateController.h"

#include "engine/assets/Json.h"
#include "engine/net/WebRequest.h"
#include "platform/Log.h"
#include "services/ServiceAddress.h"

namespace velmora {

void ForceUpdateController::Init()
{
    country.clear();
    if (ServiceAddress().empty()) {
        return;
    }
    WebRequest::Send({.url = ServiceAddress() + "/api/country", .maxBytes = 4096, .timeout = 15},
                     {this, [](HttpResponse& response) {
                          const auto json = response.Succeeded() ? Json::Parse(response.body) : std::nullopt;
                          const auto code = json ? (*json)["country"].AsString() : std::string();
                          if (code.size() == 2) {
                              country = code;
                          } else {
                              Log::Warning("The country is not known: {}", response.error);
                          }
                      }});
}

} // namespace velmora
