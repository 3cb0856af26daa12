/*
 * Sets up the chapter's buttons, countdown and hint once, in `Start`, from the unlocked level, the
 * saved completion and the device clock. Nothing refreshes them afterwards, so a change of these
 * values shows only when the component starts again. The click handler tests the level and
 * completion afresh, and either loads the chapter, does nothing or shows the notice.
 */
#include "core/christmas/NoelStoryBtnControl.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Device.h"
#include "story/DataChapterSave.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

constexpr char DoneText[] = "Done";

// The whole text must be a number: "12" passes, while "12a", " 12" and an empty text give none.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> NoelStoryBtnControl::DaysLeft(std::string_view endDate, const DateTime& now)
{
    std::array<int, 3> parts{};
    for (auto& part : parts) {
        const auto slash = endDate.find('/');
        const auto number = Number(endDate.substr(0, slash));
        if (!number) {
            return std::nullopt;
        }
        part = *number;
        // After the last slash the rest becomes empty, so a date with too few parts, such as
        // "25/12", fails at the next `Number`.
        endDate = slash == std::string_view::npos ? std::string_view{} : endDate.substr(slash + 1);
    }
    const auto [day, month, year] = parts;
    // The order matters: the month's length is asked for only once year and month are known to be
    // in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    // With an end date of 25/12/2025, noon on 23 December leaves 1.5 days and gives 1. Noon on the
    // 25th leaves -0.5 and gives 0, so the countdown is still shown; from midnight on the 26th it
    // is -1 and hidden.
    return static_cast<int>(std::trunc((DateTime(year, month, day) - now).TotalDays()));
}

bool NoelStoryBtnControl::IsOpen()
{
    return UseProfile::LevelUnlock() >= OpeningLevel;
}

void NoelStoryBtnControl::Start()
{
    btn->onClick.Add(this, &NoelStoryBtnControl::CheckInNoelLevel);
    const bool done = DataChapterSave::IsLevelStoryComplete(ChristmasChapter);
    // A locked chapter neither offers play nor calls for attention; a done one has nothing more to play.
    if (lockedBtn) {
        lockedBtn->onClick.Add(this, &NoelStoryBtnControl::CheckInNoelLevel);
        lockedBtn->Object().SetActive(!IsOpen());
        btn->Object().SetActive(IsOpen());
    }
    if (done && btn->label) {
        btn->label->SetText(DoneText);
    }
    if (const auto days = DaysLeft(UseProfile::CurrentTimeNoelEventEndIn(), Device::Current().GetClock().Now())) {
        // Once the event is over there is nothing to count down.
        endInText->SetText(std::to_string(*days) + " Days");
        endInText->Object().SetActive(*days >= 0);
        if (helpImgObj && done) {
            helpImgObj->SetActive(false);
        }
    }
    if (helpImgObj && !IsOpen()) {
        helpImgObj->SetActive(false);
    }
}

void NoelStoryBtnControl::CheckInNoelLevel()
{
    // Both buttons lead here, so the state is tested again rather than taken from the button
    // pressed.
    if (IsOpen()) {
        if (DataChapterSave::IsLevelStoryComplete(ChristmasChapter)) {
            return;
        }
        // The flag and the chapter number are set before the load, so that the new scene finds
        // them in place.
        GameController::Instance->isNoelStory = true;
        UseProfile::SetCurrentNewGamePlayLevel(ChristmasChapter);
        GameController::LoadScene(SceneName::NEW_GAMEPLAY);
        return;
    }
    if (NoelPopupObj && !NoelPopupObj->IsActiveSelf()) {
        NoelPopupObj->SetActive(true);
    }
}

} // namespace velmora
