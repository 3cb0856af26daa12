/*
 * Checks the shared popups and flying messages over the home scene: when they open and close,
 * which actions they run and how often. The boxes are obtained through Setup and reused, so
 * several tests show one box twice to see that nothing is left over from its first use. Messages
 * and icons come from the MoneyEffectController pool. Time scale is global, so the tests that stop
 * it set it back to 1 for what follows.
 */
#include "core/boxes/BoxController.h"
#include "core/effects/CoinPanel.h"
#include "core/effects/MoneyEffectController.h"
#include "core/popups/ConfirmBox.h"
#include "core/popups/FailConnectionBox.h"
#include "core/popups/WaitingBox.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/HomeGame.h"

#include <string>

namespace velmora {
namespace {

/// The common popups over the home screen, once the start-up's requests have been answered.
class Popups : public HomeGame {
protected:
    Popups() { RunUntilScene(SceneName::HOME_SCENE); }
};

TEST_F(Popups, TheWaitingBoxStaysUpUntilTheLastQueuedRequestEnds)
{
    const auto box = WaitingBox::Setup();
    // Two requests hold the box open, so the first hide leaves one holder and the box stays. The
    // second closes it and releases the escape lock.
    box->ShowQueue(true);
    box->ShowQueue(false);
    EXPECT_TRUE(BoxController::Instance->isLockEscape);
    box->HideQueue();
    EXPECT_TRUE(box->Object().IsActive());
    box->HideQueue();
    EXPECT_FALSE(box->Object().IsActive());
    EXPECT_FALSE(BoxController::Instance->isLockEscape);
    // A hide with nothing queued must not upset the count: the show and hide after it still end
    // with the box closed.
    box->HideQueue();
    box->ShowQueue(true);
    box->HideQueue();
    EXPECT_FALSE(box->Object().IsActive());
}

TEST_F(Popups, AShortTimeOutHidesInRealTimeAndAQueuedBoxOnlyRunsTheAction)
{
    const auto box = WaitingBox::Setup();
    box->ShowWaiting(2.0);
    // With the scale at 0 game time stands still, yet the 2 second limit passes: the box is up at
    // 1.5 seconds and gone at 2.5.
    Time::SetScale(0);
    RunSeconds(1.5);
    EXPECT_TRUE(box->Object().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(box->Object().IsActive());
    Time::SetScale(1);

    int timedOut = 0;
    // The queued request is still open when the 1 second limit runs out. The time-out action runs
    // once, but the box must stay because that request has not ended.
    box->ShowQueue(false);
    box->ShowWaiting(1.0, {box, [&timedOut] { ++timedOut; }}, false);
    RunSeconds(1.5);
    EXPECT_EQ(timedOut, 1);
    EXPECT_TRUE(box->Object().IsActive());
}

TEST_F(Popups, AQuestionWithoutLabelsAsksYesOrNoAndEachButtonClosesFirst)
{
    bool answered = false;
    const auto box = ConfirmBox::Setup();
    // The yes action is null and the no action looks at the box itself: it must already be
    // inactive when the action runs, so that an action may open another box without having it
    // closed again.
    box->AddMessageYesNo("Leave?", "Your pieces are kept.", nullptr, {box, [&] {
                                                                          answered = true;
                                                                          EXPECT_FALSE(box->Object().IsActive());
                                                                      }});
    RunSeconds(0.6);
    EXPECT_EQ(box->textYes->GetText(), "Yes");
    EXPECT_EQ(box->textNo->GetText(), "No");
    EXPECT_FALSE(box->closeBtn->Object().IsActive());
    Tap("noBtn");
    EXPECT_TRUE(answered);
    EXPECT_TRUE(BoxController::Instance->IsEmptyStackBox());

    // The same box is filled again, so the one-button message has to hide the no button that the
    // question before it had shown.
    ConfirmBox::Setup()->AddMessageYes("Network Error", "Can't connect to server!\nPlease retry later!", nullptr);
    RunSeconds(0.6);
    EXPECT_FALSE(box->noBtn->Object().IsActive());
    EXPECT_EQ(ConfirmBox::instance.Get(), &box->Object());
}

TEST_F(Popups, ProgressKeptAsideIsToldOnlyOnceTheQuestionOnScreenIsAnswered)
{
    bool answered = false;
    const auto box = ConfirmBox::Setup();
    box->AddMessageYesNo("Leave?", "Your pieces are kept.", {box, [&answered] { answered = true; }}, nullptr);
    // The note arrives while a question is on screen. It has to wait, because both use the same
    // confirm box and showing it at once would replace the text the player is answering.
    Files::NoteUnreadable("chapters.dat.damaged");
    RunSeconds(1);
    EXPECT_EQ(box->messegerText->GetText(), "Your pieces are kept.") << "the question is not written over";
    Tap("yesBtn");
    EXPECT_TRUE(answered);

    // Within a second of the answer the waiting note appears in the same box. After it is
    // confirmed a further second brings nothing more.
    RunSeconds(1);
    EXPECT_TRUE(box->Object().IsActive());
    EXPECT_NE(box->messegerText->GetText().find("could not be read"), std::string::npos);
    Tap("yesBtn");
    RunSeconds(1);
    EXPECT_FALSE(box->Object().IsActive()) << "told once";
}

TEST_F(Popups, TheConnectionBoxRunsItsCloseActionAndTheNoticeWaitsForTheFourthLevel)
{
    int closed = 0;
    // Setup stores the close action but leaves the box hidden until Show is called.
    const auto failed = FailConnectionBox::Setup({Owner::WholeRun(), [&closed] { ++closed; }});
    EXPECT_FALSE(failed->Object().IsActive());
    failed->Show();
    RunSeconds(0.6);
    Tap("closePopupFailConnect");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(failed->Object().IsActive());

    const auto notice = NoInternetBox::Setup();
    // Show is only a request here: at level 3 the notice stays hidden, and from 4 the same call
    // opens it.
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 3);
    notice->Show();
    EXPECT_FALSE(notice->Object().IsActive());
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 4);
    notice->Show();
    EXPECT_TRUE(notice->Object().IsActive());
}

TEST_F(Popups, MessagesRunSideBySideAndFloatAwayWhileTimeStandsStill)
{
    auto& effects = *MoneyEffectController::Instance;
    Time::SetScale(0);
    effects.SpawnEffectText_FlyUp({0, 0}, "No video at the moment!", Color::White(), false, false, nullptr);
    effects.SpawnEffectText_FlyUp({0, 1}, "Coming soon!", Color::White(), false, false, nullptr);
    // Two messages made together take a pool entry each, so the second does not replace the first.
    ASSERT_EQ(effects.poolEffect.size(), 2U);
    RunSeconds(2);
    for (const auto& effect : effects.poolEffect) {
        EXPECT_FALSE(effect->Object().IsActive());
    }
    effects.SpawnEffect_FlyUp({0, 0}, GiftType::Coin, 5, Color::White(), false, false, nullptr,
                              MoneyEffect::TypeMoveEffect::MoveDown);
    // Both text entries are inactive by now, yet the coin effect adds a third, so a finished
    // message is not reused for an icon.
    ASSERT_EQ(effects.poolEffect.size(), 3U);
    EXPECT_EQ(effects.poolEffect[2]->addValueTxt->GetText(), "+5");
    // MoveDown was passed in, but the fly-up call settles the movement itself and the effect ends
    // up with FlyUp.
    EXPECT_EQ(effects.poolEffect[2]->typeMoveEffect, MoneyEffect::TypeMoveEffect::FlyUp);
    Time::SetScale(1);
}

TEST_F(Popups, AMessageFromTheScreensSideMovesInUntilItAllShows)
{
    auto& effects = *MoneyEffectController::Instance;
    const float width = Screen::Size().x;
    // Two starting points lie 20 pixels from an edge, too close for a centred message to fit. The
    // text's middle plus or minus half its preferred width must stay within the screen, while a
    // message from the centre must not be moved at all.
    for (const float x : {width - 20, 20.0f, width / 2}) {
        const Vec2 at = Camera::ScreenToWorld({x, Screen::Size().y / 2});
        effects.SpawnEffectText_FlyUp(at, "Coming soon!", Color::White(), false, false, nullptr);
        const auto& text = *effects.poolEffect.back()->textContent;
        const float middle = text.Object().ScreenRect().Center().x;
        const float half = text.PreferredSize().x / 2;
        EXPECT_GE(middle - half, 0) << x;
        EXPECT_LE(middle + half, width) << x;
        if (x == width / 2) {
            EXPECT_NEAR(middle, x, 1) << "a message with room to spare stays where it was asked for";
        }
    }
}

TEST_F(Popups, EveryFlyingIconRunsItsArrivalOnce)
{
    int arrived = 0;
    MoneyEffectController::Instance->SpawnEffect_GoDestination(
        {0, -2}, GiftType::Coin, 10, {Owner::WholeRun(), [&arrived] { ++arrived; }}, {0, 4}, false, nullptr);
    RunSeconds(2);
    // The number of icons is not fixed, so the count is checked against both limits. Each icon
    // runs the action once when it arrives.
    EXPECT_GE(arrived, MoneyEffectController::FewestFlyingIcons);
    EXPECT_LE(arrived, MoneyEffectController::MostFlyingIcons);

    // The counted stream tells of its first icon only.
    arrived = 0;
    MoneyEffectController::Instance->SpawnEffect_GoDestination2(
        {0, -2}, GiftType::Coin, 10, {Owner::WholeRun(), [&arrived] { ++arrived; }}, {0, 4}, false, nullptr, 4);
    RunSeconds(2);
    EXPECT_EQ(arrived, 1);
}

TEST_F(Popups, JumpingCoinsLandBeforeTheyGoAndOnlyOneRunAtATime)
{
    auto& parent = Stage().AddChild("Coins");
    parent.KeepAcrossScenes();
    const auto coins = CoinEffectMove::Setup(parent, {0, -3}, {2, 4}, 3);
    ASSERT_TRUE(coins);
    // While the first run is alive a second Setup returns nothing, so callers must be ready for an
    // empty result.
    EXPECT_FALSE(CoinEffectMove::Setup(parent, {0, 0}, {1, 1}, 1));
    RunSeconds(CoinEffectMove::MOVE_DURATION);
    // At the end of the move the coins still exist and the first lies on its target. A second
    // later the run has removed itself and its children, the held reference reads empty, and Setup
    // works again.
    ASSERT_TRUE(coins);
    EXPECT_LT(Length(coins->coinTransformList[0]->WorldPosition() - Vec2{2, 4}), 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(coins);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(CoinEffectMove::Setup(parent, {0, 0}, {1, 1}, 1));
}

TEST(RewardAmounts, ShowTheirSign)
{
    // Zero takes a plus sign in both texts. The coin panel puts a space between sign and number,
    // and the flying amount does not.
    EXPECT_EQ(CoinPanel::ChangeText(-20), "- 20");
    EXPECT_EQ(CoinPanel::ChangeText(0), "+ 0");
    EXPECT_EQ(MoneyEffect::AmountText(0), "+0");
    EXPECT_EQ(MoneyEffect::AmountText(12), "+12");
    EXPECT_EQ(MoneyEffect::AmountText(-20), "-20");
    // The result is the start point plus the direction times the distance: {10, 0} plus 250 times
    // {0, 1} is {10, 250}. A zero direction gives the start point back.
    EXPECT_EQ(MoneyEffect::GetPointDistanceFromObject(250, {0, 1}, {10, 0}), (Vec2{10, 250}));
    EXPECT_EQ(MoneyEffect::GetPointDistanceFromObject(5, {0, 0}, {1, 2}), (Vec2{1, 2}));
}

} // namespace
} // namespace velmora
