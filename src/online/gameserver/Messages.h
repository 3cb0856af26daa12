/*
 * Declares the messages as plain data classes around one base that holds the name, log flag and
 * route. A request class names these once in its Attribute, and Request<T> copies them into each
 * new object, so a caller only fills in the members before the request is wrapped in a
 * MessageData. Responses add typed members to MessageResponse and are built by their own static
 * FromJson. A new request needs an Attribute and a WriteMembers that lists its members; a new
 * response needs a FromJson that calls ReadBase first.
 */
#pragma once

#include "online/gameserver/VError.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// What the game-server client and its server say to each other. Every message is a Socket.IO event: a request is
/// emitted on its route inside a `MessageData` envelope and answered through the acknowledgement with a
/// `MessageResponse`; pushes come on "msgAsync". Members are written under their own names, null when empty.
namespace velmora {

/// Given to a request class as `static constexpr MessageAttribute Attribute{...}`, through `Request<T>`.
struct MessageAttribute {
    // Name and Route are copied into a std::string, so neither may be null.
    const char* Name;
    const char* Route;
    bool Log;
};

// The constructors are protected, so only derived classes can be created.
class MessageBase {
public:
    virtual ~MessageBase() = default;

    std::string Name;
    bool Log = false;
    std::string Route = "msg";

    /// The base's members, then the class's own.
    Json ToJson() const;

protected:
    MessageBase() = default;
    explicit MessageBase(const MessageAttribute& attribute)
        : Name(attribute.Name), Log(attribute.Log), Route(attribute.Route)
    {}

    // Writes nothing by default. An override appends to members, which already hold Name, Log and
    // Route, and must not clear them.
    virtual void WriteMembers(Json::Object& /*members*/) const {}
};

/// The base of requests. A request class without an attribute has no name and goes on "msg".
class MessageRequest : public MessageBase {
protected:
    using MessageBase::MessageBase;
};

/// A request class with its attribute.
template <class T>
class Request : public MessageRequest {
protected:
    // T is still incomplete when this base is named, but the constructor body is only instantiated
    // on use, when T and its Attribute are complete. Each class must pass itself as T, or it would
    // go out under another's name.
    Request() : MessageRequest(T::Attribute) {}
};

/// The envelope that carries a request.
class MessageData : public MessageBase {
public:
    MessageData() = default;
    explicit MessageData(const MessageBase& body);

    // The request as JSON, already complete with its own Name, Log and Route.
    Json Body;

protected:
    void WriteMembers(Json::Object& members) const override;
};

/// The answer to a request, and the shape of a push.
class MessageResponse : public MessageBase {
public:
    // Starts at 0, so a response that was never filled does not count as a success.
    std::int32_t Status = 0;
    std::string Msg;
    Json Body;
    VError Error;

    bool IsSuccess() const { return Status == 1; }
    /// Nothing here; a response class may act on itself.
    virtual void Execute() {}

    /// Fills the members that the text has; the rest keep their defaults.
    static MessageResponse FromJson(const Json& json);

protected:
    // For the FromJson of derived classes, which call it before reading their own members.
    void ReadBase(const Json& json);
    // The response classes below do not override this, so ToJson on one of them writes the common
    // members only.
    void WriteMembers(Json::Object& members) const override;
};

// Requests.

class MobileLoginRequest : public Request<MobileLoginRequest> {
public:
    static constexpr MessageAttribute Attribute{"MOBILE_LOGIN_REQUEST", "msg", true};

    std::string DeviceId;
    std::int32_t AppVersion = 0;
    std::string OS;
    std::string DeviceModel;
    std::int32_t Platform = 0;
    std::string TracelinId;
    std::string AdvertisingId;
    bool FirstOpen = false;
    std::string AccessToken;
    std::string PackageName;
    std::int32_t DataVersion = 0;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class FBLinkRequest : public Request<FBLinkRequest> {
public:
    static constexpr MessageAttribute Attribute{"FB_LINK_REQUEST_V2", "msg", true};

    std::string AccessToken;
    std::string DeviceId;
    std::string OS;
    std::string DeviceModel;
    std::int32_t Platform = 0;
    std::int32_t DataVersion = 0;
    std::string Signature;

protected:
    void WriteMembers(Json::Object& members) const override;
};

// One stored value with its key. ToJson and FromJson mirror each other, so a name changed in one
// must change in the other.
struct DataField {
    std::string Key;
    Json Val;

    Json ToJson() const { return Json::Object{{"Key", Key}, {"Val", Val}}; }
    static DataField FromJson(const Json& json) { return {json["Key"].AsString(), json["Val"]}; }
};

class DeviceDataRequest : public Request<DeviceDataRequest> {
public:
    static constexpr MessageAttribute Attribute{"DEVICE_UPLOAD_REQUEST", "msg", true};

    std::int32_t DataVersion = 0;
    // The map key becomes the member name, while the field's own Key is written inside it; nothing
    // here compares the two, so the caller must set both alike.
    std::map<std::string, DataField> Data;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class SetNameRequest : public Request<SetNameRequest> {
public:
    static constexpr MessageAttribute Attribute{"SET_NAME", "msg", true};

    std::string DisplayName;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class ConversionRequest : public Request<ConversionRequest> {
public:
    static constexpr MessageAttribute Attribute{"CONVERSION_REQUEST", "msg", true};

    std::string Tr_status;
    std::string Media_source;
    std::string Campaign;
    // A whole number of cents, so 1.25 dollars is 125.
    std::int32_t Cost_cents_USD = 0;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class LogDongbo : public Request<LogDongbo> {
public:
    static constexpr MessageAttribute Attribute{"LOG_DONG_BO", "msg", true};

    std::string Reason;
    std::string Action;
    std::string Note;

protected:
    void WriteMembers(Json::Object& members) const override;
};

// Sent as numbers, so existing values must not be renumbered.
enum class AggregateType { ADDED = 1, OVERRIDE = 2 };

class UpdateCloudDataRequest : public Request<UpdateCloudDataRequest> {
public:
    static constexpr MessageAttribute Attribute{"UPDATE_CLOUD_DATA_REQUEST", "msg", true};

    UpdateCloudDataRequest() = default;
    // The base constructor has already set the name and route from the Attribute; only the three
    // members remain.
    UpdateCloudDataRequest(std::string key, Json value, AggregateType updateType)
        : Key(std::move(key)), Value(std::move(value)), UpdateType(updateType)
    {}
    /// A text replaces what is stored.
    UpdateCloudDataRequest(std::string key, std::string value)
        : UpdateCloudDataRequest(std::move(key), Json(std::move(value)), AggregateType::OVERRIDE)
    {}

    std::string Key;
    Json Value;
    // A request built without arguments adds, while the constructor for texts overrides.
    AggregateType UpdateType = AggregateType::ADDED;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class GoogleLoginRequest : public Request<GoogleLoginRequest> {
public:
    static constexpr MessageAttribute Attribute{"GOOGLE_LOGIN_REQUEST", "msg", true};

    std::string GoogleId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::int32_t DataVersion = 0;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class GameCenterLoginRequest : public Request<GameCenterLoginRequest> {
public:
    static constexpr MessageAttribute Attribute{"GAMECENTER_LOGIN_REQUEST", "msg", true};

    std::string GameCenterId;
    std::string DisplayName;
    std::int32_t DataVersion = 0;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class AppleLoginRequest : public Request<AppleLoginRequest> {
public:
    static constexpr MessageAttribute Attribute{"APPLE_LOGIN_REQUEST", "msg", true};

    std::string AppleId;
    std::string DisplayName;

protected:
    void WriteMembers(Json::Object& members) const override;
};

class BuyEnergyRequest : public Request<BuyEnergyRequest> {
public:
    // The request here that leaves "msg": it goes out on the "energy" route.
    static constexpr MessageAttribute Attribute{"BUY", "energy", true};

    std::int32_t Type = 0;

    // The three factories fix the Type numbers: 0 for coins, 1 for a video and 2 for gems. Type is
    // a plain integer, so using them keeps the numbers in one place.
    static BuyEnergyRequest CreateBuyByCoinRequest() { return Of(0); }
    static BuyEnergyRequest CreateBuyByVideoRequest() { return Of(1); }
    static BuyEnergyRequest CreateBuyByGemRequest() { return Of(2); }

protected:
    void WriteMembers(Json::Object& members) const override;

private:
    static BuyEnergyRequest Of(std::int32_t type)
    {
        BuyEnergyRequest request;
        request.Type = type;
        return request;
    }
};

// Responses.

enum class LinkFBType { FirstLink = 0, LinkNewDevice = 1, ReLogin = 2 };

// The common answer to a link: it has room for the ids of four account kinds, and those missing
// from the text stay empty.
struct LinkResponse : MessageResponse {
    std::string VesperId;
    LinkFBType LinkType = LinkFBType::FirstLink;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string FacebookId;
    std::string GoogleId;
    std::string GameCenterId;
    std::string AppleId;
    // Left as raw JSON, so its reader has to check the shape.
    Json Data;
    bool UploadAll = false;
    std::int32_t DataVersion = 0;
    std::vector<std::string> ListKey;

    static LinkResponse FromJson(const Json& json);
};

struct RemoteConfigResponse : MessageResponse {
    // Shares its name with the Data of other responses but is already split into texts by key.
    std::map<std::string, std::string> Data;

    static RemoteConfigResponse FromJson(const Json& json);
};

struct AllKeyResponse : MessageResponse {
    std::vector<std::string> ListKey;

    static AllKeyResponse FromJson(const Json& json);
};

struct DataChangedResponse : MessageResponse {
    std::int32_t DataVersion = 0;
    std::string Message;
    // Data and DataProtected arrive as two separate members and are both kept as raw JSON; nothing
    // here merges them.
    Json Data;
    Json DataProtected;
    std::vector<std::string> ListKey;

    static DataChangedResponse FromJson(const Json& json);
};

// A push has the shape of a response, so it takes the same base and is read in the same way.
struct OnUserLogin : MessageResponse {
    bool FirstLoginToDay = false;

    static OnUserLogin FromJson(const Json& json);
};

// Other records.

struct DeviceInfo {
    std::string DeviceId;
    std::int32_t AppVersion = 0;
    std::string OS;
    std::string DeviceModel;
    std::int32_t Platform = 0;
    std::string TracelinId;
    std::string AdvertisingId;
    // Has no counterpart in MobileLoginRequest, which shares the other members of this record.
    std::string PushToken;
};

struct EventStreamData {
    std::string Event_Name;
    Json Data;

    // Event_Name is written as it stands, so an empty one stays an empty text here and does not
    // become null as in the messages.
    Json ToJson() const { return Json::Object{{"Event_Name", Event_Name}, {"Data", Data}}; }
    static EventStreamData FromJson(const Json& json) { return {json["Event_Name"].AsString(), json["Data"]}; }
};

// Shared by the responses that carry a ListKey.
std::vector<std::string> ReadTexts(const Json& list);

} // namespace velmora
