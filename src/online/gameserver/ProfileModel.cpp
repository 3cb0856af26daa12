/*
 * Builds the account record from a login reply's body, member by member under exact names; Data
 * and Settings stay raw Json for their readers to interpret.
 */
#include "online/gameserver/ProfileModel.h"

#include "online/gameserver/Messages.h"

namespace velmora {

ProfileModel ProfileModel::FromJson(const Json& json)
{
    ProfileModel profile;
    profile.CountryCode = json["CountryCode"].AsString();
    profile.VId = json["VId"].AsString();
    profile.FacebookId = json["FacebookId"].AsString();
    profile.GoogleId = json["GoogleId"].AsString();
    profile.GameCenterId = json["GameCenterId"].AsString();
    profile.AppleId = json["AppleId"].AsString();
    profile.DataVersion = json["DataVersion"].AsInt();
    profile.DisplayName = json["DisplayName"].AsString();
    profile.AvatarUrl = json["AvatarUrl"].AsString();
    profile.NewlyCreated = json["NewlyCreated"].AsBool();
    profile.UploadAll = json["UploadAll"].AsBool();
    // The field UserRole hides the enum of that name here, so the type needs the enum keyword. The
    // number is not checked: 5 is kept although no role has it.
    profile.UserRole = static_cast<enum UserRole>(json["UserRole"].AsInt());
    profile.Title = json["Title"].AsInt();
    profile.Data = json["Data"];
    profile.ListKey = ReadTexts(json["ListKey"]);
    profile.Settings = json["Settings"];
    return profile;
}

} // namespace velmora
