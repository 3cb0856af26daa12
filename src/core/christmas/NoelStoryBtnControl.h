#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace velmora {

class Button;
class DateTime;
class Text;

/// The home screen's way into the Christmas chapter, with the days the event has left.
class NoelStoryBtnControl : public Component {
public:
    static constexpr int ChristmasChapter = 99;
    /// The highest picture level from which the chapter opens.
    static constexpr int OpeningLevel = 4;

    Ref<Button> btn;
    /// Stands in for `btn` while the chapter is not open yet, and does the same.
    Ref<Button> lockedBtn;
    /// The days left; hidden once the event is over.
    Ref<Text> endInText;
    /// Invites the player in while the chapter is open and not done.
    Ref<SceneObject> helpImgObj;
    /// The notice that the chapter is not open yet.
    Ref<SceneObject> NoelPopupObj;

    void CheckInNoelLevel();
    static bool IsOpen();

    /// Whole days from `now` to the start of the day/month/year date `endDate`, truncated toward zero; none when it
    /// is not such a date. Parts after the third are ignored.
    static std::optional<int> DaysLeft(std::string_view endDate, const DateTime& now);

protected:
    void Start() override;
};

} // namespace velmora
