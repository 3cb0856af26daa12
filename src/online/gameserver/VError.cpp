/*
 * Turns a VError into two kinds of text, and into JSON and back. ToString puts code, message and
 * details on one line, while GenerateErrorReport leaves the code out and gives each detail text
 * its own line. ErrorDetails is a sorted map, so the details come out in key order.
 */
#include "online/gameserver/VError.h"

#include <fmt/format.h>

namespace velmora {

std::string NameOf(VErrorCode code)
{
    switch (code) {
    case VErrorCode::Success:
        return "Success";
    case VErrorCode::Unknown:
        return "Unknown";
    case VErrorCode::AccountBanned:
        return "AccountBanned";
    case VErrorCode::MultiDeviceOnline:
        return "MultiDeviceOnline";
    case VErrorCode::FACEBOOK_ALREADY_LINK:
        return "FACEBOOK_ALREADY_LINK";
    case VErrorCode::CheckInternet:
        return "CheckInternet";
    case VErrorCode::Logining:
        return "Logining";
    case VErrorCode::NotLogin:
        return "NotLogin";
    case VErrorCode::UpdateRequire:
        return "UpdateRequire";
    case VErrorCode::ServerDown:
        return "ServerDown";
    }
    // FromJson casts the number unchecked, so a code without an enumerator can get here: 1500
    // becomes "1500".
    return std::to_string(static_cast<int>(code));
}

std::string VError::ToString() const
{
    std::string details;
    for (const auto& [key, texts] : ErrorDetails) {
        // Each key closes with the bar, the last one too: name with short and taken gives "name:
        // short, taken | ".
        details += key + ": " + fmt::format("{}", fmt::join(texts, ", ")) + " | ";
    }
    std::string text = fmt::format("VesperError({}, {}", NameOf(Error), ErrorMessage);
    return details.empty() ? text + ")" : text + " - Details: " + details + ")";
}

std::string VError::GenerateErrorReport() const
{
    std::string report = ErrorMessage;
    for (const auto& [key, texts] : ErrorDetails) {
        for (const auto& text : texts) {
            // The same details give two lines here, "name: short" and "name: taken"; a key without
            // texts gives none.
            report += "\n" + key + ": " + text;
        }
    }
    return report;
}

Json VError::ToJson() const
{
    Json::Object details;
    for (const auto& [key, texts] : ErrorDetails) {
        details.emplace_back(key, Json::ArrayOf(texts));
    }
    // An empty ErrorDetails is written as null and not as an empty object.
    return Json::Object{{"Error", static_cast<int>(Error)},
                        {"ErrorMessage", ErrorMessage},
                        {"ClearData", ClearData},
                        {"ErrorDetails", ErrorDetails.empty() ? Json() : Json(std::move(details))},
                        {"CustomData", CustomData}};
}

VError VError::FromJson(const Json& json)
{
    VError error;
    error.Error = static_cast<VErrorCode>(json["Error"].AsInt());
    error.ErrorMessage = json["ErrorMessage"].AsString();
    error.ClearData = json["ClearData"].AsBool();
    for (const auto& [key, texts] : json["ErrorDetails"].Members()) {
        // Indexing creates the entry before the texts are read, so a key with an empty list is
        // kept.
        auto& list = error.ErrorDetails[key];
        for (const auto& text : texts.Items()) {
            list.push_back(text.AsString());
        }
    }
    error.CustomData = json["CustomData"];
    return error;
}

} // namespace velmora
