/*
 * Turns the serialized rows into a map keyed by screen, once, at creation.
 */
#include "foundations/screens/CanvasPrefManager.h"

#include "foundations/helpers/EnumNames.h"

#include <stdexcept>

namespace velmora {

namespace {

constexpr EnumNames<eUIName, 3> ScreenNames{{"None", "StoryLevelMenu", "NotEnoughPiecesPopup"}};

} // namespace

void CanvasPrefManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    for (const auto& [key, settingUI] : Serializers.Serializers) {
        const auto name = ScreenNames.Find(key);
        // emplace keeps the first entry and returns false for a repeated key, so a second row for
        // one screen throws.
        if (!name || !settings.emplace(*name, settingUI).second) {
            throw std::invalid_argument("The screen " + key + " is unknown or listed twice");
        }
    }
}

} // namespace velmora
