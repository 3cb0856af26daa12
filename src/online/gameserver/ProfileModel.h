#pragma once

#include "engine/assets/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

enum class UserRole { Player = 0, Tester = 1, Manager = 2, Admin = 99 };

/// The game server's account, as a successful login answers it.
struct ProfileModel {
    std::string CountryCode;
    std::string VId;
    std::string FacebookId;
    std::string GoogleId;
    std::string GameCenterId;
    std::string AppleId;
    std::int32_t DataVersion = 0;
    std::string DisplayName;
    std::string AvatarUrl;
    bool NewlyCreated = false;
    bool UploadAll = false;
    UserRole UserRole = UserRole::Player;
    std::int32_t Title = 0;
    bool Verified = false;
    Json Data;
    std::vector<std::string> ListKey;
    Json Settings;

    bool Verifed() const { return Verified; }

    /// Members it does not know are passed over; missing ones keep their defaults.
    static ProfileModel FromJson(const Json& json);
};

} // namespace velmora
