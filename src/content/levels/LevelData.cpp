/*
 * Converts level records to and from their JSON form and gives the text names of the two enums.
 * FromJson reads each member through IntMember or TextMember, which throw on a member of the wrong
 * kind, so a caller gets a whole record or none. What depends on more than the record itself, its
 * shown number and its package's path, is asked of the catalogue and the cache.
 */
#include "content/levels/LevelData.h"

#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "engine/assets/Json.h"

#include <stdexcept>

namespace velmora {
namespace {

// Indexed by the enum's number, so the order must follow the enum: Vip is 2 and finds the third
// entry. The pack reader also matches texts against these names, so a changed spelling changes
// what it accepts.
constexpr std::string_view ConditionNames[] = {"Free", "Ads", "Vip", "Story"};
constexpr std::string_view TypeNames[] = {"None", "Normal", "EditorChoice", "Story"};

int IntMember(const Json& json, std::string_view name, int fallback)
{
    const Json& member = json[name];
    if (member.IsNull()) {
        return fallback;
    }
    if (!member.IsInteger()) {
        throw std::invalid_argument(std::string(name) + " is not a whole number");
    }
    return member.AsInt(fallback);
}

std::string TextMember(const Json& json, std::string_view name)
{
    const Json& member = json[name];
    if (!member.IsNull() && !member.IsString()) {
        throw std::invalid_argument(std::string(name) + " is not a text");
    }
    return member.AsString();
}

} // namespace

std::string_view NameOf(UnlockCondition condition)
{
    // A negative number turns into a huge index here, so one test covers both ends: -1 and 4 each
    // give "?".
    const auto index = static_cast<std::size_t>(condition);
    return index < std::size(ConditionNames) ? ConditionNames[index] : std::string_view("?");
}

std::string_view NameOf(LevelType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(TypeNames) ? TypeNames[index] : std::string_view("?");
}

int LevelData::showLevel() const
{
    return LevelConfigUtilities::GetShowLevel(*this);
}

std::string LevelData::LocalPath() const
{
    return StaticController::GetLocalPath(fileId);
}

Json LevelData::ToJson() const
{
    // The condition goes out as a number because FromJson reads it back with IntMember, which
    // refuses a text.
    return Json::Object{{"levelId", levelId},
                        {"fileId", fileId},
                        {"previewImageId", previewImageId},
                        {"fullImageId", fullImageId},
                        {"unlockCondition", static_cast<int>(unlockCondition)},
                        {"adsNumber", adsNumber},
                        {"pieceCount", pieceCount},
                        {"description", description}};
}

LevelData LevelData::FromJson(const Json& json)
{
    if (!json.IsObject()) {
        throw std::invalid_argument("a level is not an object");
    }
    return {.levelId = IntMember(json, "levelId", 0),
            .fileId = TextMember(json, "fileId"),
            .previewImageId = TextMember(json, "previewImageId"),
            .fullImageId = TextMember(json, "fullImageId"),
            .unlockCondition = static_cast<UnlockCondition>(IntMember(json, "unlockCondition", 0)),
            .adsNumber = IntMember(json, "adsNumber", 0),
            .pieceCount = IntMember(json, "pieceCount", 0),
            .description = TextMember(json, "description")};
}

} // namespace velmora
