/*
 * Checks the smaller popups over the home scene: the tracking question, the Christmas notice, the
 * win box and the rename box. Each scene test runs to home first, opens its box, waits for it to
 * settle and then answers by tap, by key or by direct call. Outcomes are read from preferences,
 * from the box's active state, or from the message texts held in the MoneyEffectController pool,
 * which is where a refused name is explained.
 */
#include "core/popups/OtherPopups.h"

#include "core/effects/MoneyEffect.h"
#include "core/effects/MoneyEffectController.h"
#include "core/leaderboard/PopupRename.h"
#include "engine/scene/Templates.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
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
    // The action is passed together with the box as its owner, and it must run exactly once when
    // the question is answered.
    box->Show({box.Get(), [&closed] { ++closed; }});
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("TrackingBox"));
    Tap("noTrackingBtn");
    RunSeconds(0.6);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("TrackingBox"));
    EXPECT_EQ(Prefs().GetInt("is_tracked_premission"), 1);
    // The default of -1 tells a stored refusal, which is 0, from an answer that was never written.
    EXPECT_EQ(Prefs().GetInt("is_accept_tracked_premission", -1), 0);
    // After closing, Setup still hands back the same box, so answering hides it and does not
    // destroy it.
    EXPECT_EQ(TrackingBox::Setup(), box);
}

TEST_F(OtherPopups, TheChristmasNoticeGoesAtItsButton)
{
    RunUntilScene("HomeScene");
    const auto notice = Instantiate(BuildNotOpenNoelPopup, SceneObject::Stage());
    notice->Object().SetActive(true);
    RunSeconds(0.5);
    ASSERT_TRUE(IsShown("NotOpenNoelPopup"));
    // The click handler is called directly and no frame runs afterwards, so the notice must switch
    // itself off within the handler.
    notice->goToPuzzlesBtn->onClick();
    EXPECT_FALSE(notice->Object().IsActiveSelf());
}

TEST_F(OtherPopups, TheWinBoxClosesOnceTheAdvertServiceHandsBack)
{
    RunUntilScene("HomeScene");
    RunSeconds(0.6);
    const auto box = WinBox::Setup();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("WinBox"));
    // Asking again while the box is open returns the one on screen and does not stack a second.
    EXPECT_EQ(WinBox::Setup(), box);
    Tap("nextLevelBtn");
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("WinBox"));
}

TEST(RenameLength, CountsUtf16Units)
{
    // The count is neither bytes nor visible characters. The three Japanese characters take nine
    // bytes in UTF-8 but count 3, while each emoji lies above U+FFFF and needs two units, so two
    // of them count 4.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"Al", 2},
        {"Ann", 3},
        {"Zoë", 3},
        {"東京都", 3},
        {"\U0001F600\U0001F600", 4},
        {std::string(21, 'a'), 21},
    };
    for (const auto& [name, units] : cases) {
        EXPECT_EQ(PopupRename::Length(name), units) << name;
    }
}

TEST_F(OtherPopups, ANameOutsideItsLimitsIsRefusedAndAnEmptyOneCloses)
{
    RunUntilScene("HomeScene");
    const auto box = PopupRename::Setup({});
    box->Show();
    RunSeconds(0.6);
    // Reads the text at the back of the effect pool, or an empty string if no message has been
    // made yet.
    const auto said = [] {
        const auto& pool = MoneyEffectController::Instance->poolEffect;
        return pool.empty() ? std::string() : pool.back()->textContent->GetText();
    };
    // Two characters fall just short of the minimum of 3, and 21 just pass the maximum of 20. Both
    // leave the box open for another try, whereas an empty name counts as giving up and closes it.
    box->txtName->SetText("Al");
    box->Rename();
    EXPECT_EQ(said(), "Name less than 3 characters");
    box->txtName->SetText(std::string(21, 'a'));
    box->Rename();
    EXPECT_EQ(said(), "Name more than 20 characters");
    EXPECT_TRUE(box->Object().IsActive());
    box->txtName->SetText("");
    box->Rename();
    EXPECT_FALSE(box->Object().IsActive());
}

TEST_F(OtherPopups, ANameLeavesOutWhatItsTypefaceCannotDrawAndSaysSo)
{
    RunUntilScene("HomeScene");
    const auto box = PopupRename::Setup({});
    box->Show();
    RunSeconds(0.6);
    // The outcome depends on the typefaces installed. Where one can draw the emoji nothing is left
    // out, so there is nothing to check.
    if (Font::CanDraw(U'\U0001F600')) {
        GTEST_SKIP() << "this machine has a typeface that draws emoji";
    }
    Tap("txtName");
    Type("Pip \U0001F600 Zoë");
    // Only the emoji goes. The spaces on either side of it both stay, which leaves two in a row.
    EXPECT_EQ(box->txtName->GetText(), "Pip  Zoë");
    const auto& pool = MoneyEffectController::Instance->poolEffect;
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool.back()->textContent->GetText(), "Emoji cannot be shown in a name, so it was left out");
}

TEST_F(OtherPopups, EnterInTheNameFieldSavesAsTheButtonDoes)
{
    RunUntilScene("HomeScene");
    const auto box = PopupRename::Setup({});
    box->Show();
    RunSeconds(0.6);
    Tap("txtName");
    Type("Al");
    // Enter must pass through the same length check as the button: the short name is refused and
    // the box stays open.
    Press(Key::Enter);
    RunFrames(1);
    const auto& pool = MoneyEffectController::Instance->poolEffect;
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool.back()->textContent->GetText(), "Name less than 3 characters");
    EXPECT_TRUE(box->Object().IsActive());

    Tap("txtName");
    // Two presses remove the two letters of the refused name, so the next Enter submits an empty
    // one.
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Enter);
    RunFrames(1);
    EXPECT_FALSE(box->Object().IsActive()) << "an empty name closes the box";
}

} // namespace
} // namespace velmora
