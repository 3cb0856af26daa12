/*
 * Turns the messages into JSON and back. For writing, ToJson puts down the base's members and then
 * calls the virtual WriteMembers, where a class appends its own; MessageData wraps the finished
 * result as its Body. For reading, each FromJson lets ReadBase fill the common members and then
 * takes its own from the same object, so both sets lie side by side and not inside Body. The
 * member names are the wire format and must match the server's.
 */
#include "online/gameserver/Messages.h"

namespace velmora {
namespace {

/// A text that was never set goes out as null.
Json Text(const std::string& text)
{
    return text.empty() ? Json() : Json(text);
}

} // namespace

// Keeps the order and any duplicates; an empty list gives an empty vector.
std::vector<std::string> ReadTexts(const Json& list)
{
    std::vector<std::string> texts;
    for (const auto& item : list.Items()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

Json MessageBase::ToJson() const
{
    Json::Object members{{"Name", Text(Name)}, {"Log", Log}, {"Route", Text(Route)}};
    // Virtual, so a call through a MessageBase reference still writes the members of the actual
    // class.
    WriteMembers(members);
    return members;
}

// The request is turned into JSON here, so changes made to it afterwards do not reach the
// envelope. A SetNameRequest for "Player7" gives a Body with Name "SET_NAME", Log true, Route
// "msg" and DisplayName "Player7".
MessageData::MessageData(const MessageBase& body) : Body(body.ToJson())
{
    // The envelope repeats the request's name and route, so they can be read without opening Body.
    Name = body.Name;
    Route = body.Route;
}

void MessageData::WriteMembers(Json::Object& members) const
{
    members.emplace_back("Body", Body);
}

void MessageResponse::ReadBase(const Json& json)
{
    Name = json["Name"].AsString();
    Log = json["Log"].AsBool();
    // The default is named here, so an answer without a route ends up on "msg" as a new message
    // does.
    Route = json["Route"].AsString("msg");
    Status = json["Status"].AsInt();
    Msg = json["Msg"].AsString();
    Body = json["Body"];
    Error = VError::FromJson(json["Error"]);
}

MessageResponse MessageResponse::FromJson(const Json& json)
{
    MessageResponse response;
    response.ReadBase(json);
    return response;
}

void MessageResponse::WriteMembers(Json::Object& members) const
{
    members.emplace_back("Status", Status);
    members.emplace_back("Msg", Text(Msg));
    members.emplace_back("Body", Body);
    members.emplace_back("Error", Error.ToJson());
}

// Texts pass through Text and become null when empty; numbers and flags are written as they are,
// even at 0 or false.
void MobileLoginRequest::WriteMembers(Json::Object& members) const
{
    members.insert(members.end(), {{"DeviceId", Text(DeviceId)},
                                   {"AppVersion", AppVersion},
                                   {"OS", Text(OS)},
                                   {"DeviceModel", Text(DeviceModel)},
                                   {"Platform", Platform},
                                   {"TracelinId", Text(TracelinId)},
                                   {"AdvertisingId", Text(AdvertisingId)},
                                   {"FirstOpen", FirstOpen},
                                   {"AccessToken", Text(AccessToken)},
                                   {"PackageName", Text(PackageName)},
                                   {"DataVersion", DataVersion}});
}

void FBLinkRequest::WriteMembers(Json::Object& members) const
{
    members.insert(members.end(), {{"AccessToken", Text(AccessToken)},
                                   {"DeviceId", Text(DeviceId)},
                                   {"OS", Text(OS)},
                                   {"DeviceModel", Text(DeviceModel)},
                                   {"Platform", Platform},
                                   {"DataVersion", DataVersion},
                                   {"Signature", Text(Signature)}});
}

void DeviceDataRequest::WriteMembers(Json::Object& members) const
{
    Json::Object data;
    // Each entry becomes an object under its map key: "gold" holding a field with Key "gold" and
    // Val 50 is written as "gold": {"Key": "gold", "Val": 50}. The map is sorted, so the order
    // does not depend on how it was filled.
    for (const auto& [key, field] : Data) {
        data.emplace_back(key, field.ToJson());
    }
    members.emplace_back("DataVersion", DataVersion);
    members.emplace_back("Data", Json(std::move(data)));
}

void SetNameRequest::WriteMembers(Json::Object& members) const
{
    members.emplace_back("DisplayName", Text(DisplayName));
}

void ConversionRequest::WriteMembers(Json::Object& members) const
{
    members.insert(members.end(), {{"Tr_status", Text(Tr_status)},
                                   {"Media_source", Text(Media_source)},
                                   {"Campaign", Text(Campaign)},
                                   {"Cost_cents_USD", Cost_cents_USD}});
}

void LogDongbo::WriteMembers(Json::Object& members) const
{
    members.insert(members.end(), {{"Reason", Text(Reason)}, {"Action", Text(Action)}, {"Note", Text(Note)}});
}

void UpdateCloudDataRequest::WriteMembers(Json::Object& members) const
{
    // The enum goes out as its number, 1 for ADDED and 2 for OVERRIDE, so those values are part of
    // the protocol.
    members.insert(members.end(), {{"Key", Text(Key)}, {"Value", Value}, {"UpdateType", static_cast<int>(UpdateType)}});
}

void GoogleLoginRequest::WriteMembers(Json::Object& members) const
{
    members.insert(members.end(), {{"GoogleId", Text(GoogleId)},
                                   {"DisplayName", Text(DisplayName)},
                                   {"AvatarUrl", Text(AvatarUrl)},
                                   {"DataVersion", DataVersion}});
}

void GameCenterLoginRequest::WriteMembers(Json::Object& members) const
{
    members.insert(
        members.end(),
        {{"GameCenterId", Text(GameCenterId)}, {"DisplayName", Text(DisplayName)}, {"DataVersion", DataVersion}});
}

void AppleLoginRequest::WriteMembers(Json::Object& members) const
{
    // Carries no DataVersion, unlike the Google and Game Center logins.
    members.insert(members.end(), {{"AppleId", Text(AppleId)}, {"DisplayName", Text(DisplayName)}});
}

void BuyEnergyRequest::WriteMembers(Json::Object& members) const
{
    members.emplace_back("Type", Type);
}

LinkResponse LinkResponse::FromJson(const Json& json)
{
    LinkResponse response;
    response.ReadBase(json);
    response.VesperId = json["VesperId"].AsString();
    // The number is taken as the enum: 0 is FirstLink, 1 LinkNewDevice and 2 ReLogin.
    response.LinkType = static_cast<LinkFBType>(json["LinkType"].AsInt());
    response.DisplayName = json["DisplayName"].AsString();
    response.AvatarUrl = json["AvatarUrl"].AsString();
    response.FacebookId = json["FacebookId"].AsString();
    response.GoogleId = json["GoogleId"].AsString();
    response.GameCenterId = json["GameCenterId"].AsString();
    response.AppleId = json["AppleId"].AsString();
    response.Data = json["Data"];
    response.UploadAll = json["UploadAll"].AsBool();
    response.DataVersion = json["DataVersion"].AsInt();
    response.ListKey = ReadTexts(json["ListKey"]);
    return response;
}

RemoteConfigResponse RemoteConfigResponse::FromJson(const Json& json)
{
    RemoteConfigResponse response;
    response.ReadBase(json);
    // Values are kept as texts, and a key that occurs twice keeps its last value.
    for (const auto& [key, value] : json["Data"].Members()) {
        response.Data[key] = value.AsString();
    }
    return response;
}

AllKeyResponse AllKeyResponse::FromJson(const Json& json)
{
    AllKeyResponse response;
    response.ReadBase(json);
    response.ListKey = ReadTexts(json["ListKey"]);
    return response;
}

DataChangedResponse DataChangedResponse::FromJson(const Json& json)
{
    DataChangedResponse response;
    response.ReadBase(json);
    response.DataVersion = json["DataVersion"].AsInt();
    // Separate from Msg, which ReadBase has already taken from its own member.
    response.Message = json["Message"].AsString();
    response.Data = json["Data"];
    response.DataProtected = json["DataProtected"];
    response.ListKey = ReadTexts(json["ListKey"]);
    return response;
}

OnUserLogin OnUserLogin::FromJson(const Json& json)
{
    OnUserLogin push;
    push.ReadBase(json);
    push.FirstLoginToDay = json["FirstLoginToDay"].AsBool();
    return push;
}

} // namespace velmora
