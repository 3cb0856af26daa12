#include "core/popups/OtherPopups.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class OtherPopups : public Game {
public:
    OtherPopups() { Prefs().SetInt("First_story", 1); }
};

TEST_F(OtherPopups, TheTrackingAnswerIsStoredAndTheBoxCloses)
{
    RunUntilScene("HomeScene");
    int closed = 0;
    const auto box = TrackingBox::Setup();
    box->Show({box.Get(), [&closed] { ++closed; }});
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("TrackingBox"));
    Tap("noTrackingBtn");
    RunSeconds(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("TrackingBox"));
    EXPECT_EQ(Prefs().GetInt("is_tracked_premission"), 1);
    EXPECT_EQ(Prefs().GetInt("is_accept_tracked_premission", -1), 0);
    EXPECT_EQ(TrackingBox::Setup(), box);
}

TEST_F(OtherPopups, TheChristmasNoticeGoesAtItsButton)
{
    RunUntilScene("HomeScene");
    const auto notice = Instantiate(BuildNotOpenNoelPopup, SceneObject::Stage());
    notice->Object().SetActive(true);
    RunSeconds(0.5);
    ASSERT_TRUE(IsShown("NotOpenNoelPopup"));
    notice->goToPuzzlesBtn->onClick();
    EXPECT_FALSE(notice->Object().IsActiveSelf());
}

} // namespace
} // namespace velmora
