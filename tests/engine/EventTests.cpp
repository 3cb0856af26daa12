/*
 * Checks events, message hubs and streams where listeners change, die or finish while values are
 * still being sent. Each listener is tied to an owner or to the stage and adds to a log, sum or
 * list, which shows who was called. The stream tests advance the clock themselves, so their
 * results follow from the times given.
 */
#include "engine/events/EventDispatcher.h"
#include "engine/events/MessageBus.h"
#include "engine/events/Stream.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using StreamTest = EngineTest;

TEST(Event, ListenersMayChangeOrDestroyItWhileItIsRaised)
{
    const Owner owner;
    std::string log;
    auto event = std::make_unique<Event<>>();
    ListenerId second = 0;
    event->Add(owner, [&] {
        log += 'a';
        // Neither the removed listener nor the one added below may run in this raise, and the
        // fourth is lost with the event itself, so the log ends at "ab".
        event->Remove(second);
        event->Add(owner, [&] { log += "late"; });
    });
    second = event->Add(owner, [&] { log += "removed"; });
    event->Add(owner, [&] {
        log += 'b';
        event.reset();
    });
    event->Add(owner, [&] { log += "after the end"; });
    (*event)();
    EXPECT_EQ(log, "ab");
}

TEST(Event, PostsAndMessagesReachOnlyLivingListenersOfTheirKind)
{
    enum class Id { Coin, Life };
    int sum = 0;
    auto owner = std::make_unique<Owner>();
    EventDispatcher::RegisterListener(Id::Coin,
                                      {*owner, [&](const std::any& value) { sum += std::any_cast<int>(value); }});
    MessageBus::AddHandler<int>({*owner, [&](int value) { sum += value; }});
    // Round one adds 1 and 100. The other id and the double reach nobody, and round two finds the
    // owner dead.
    for (int round = 0; round < 2; ++round) {
        EventDispatcher::PostEvent(Id::Coin, 1);
        EventDispatcher::PostEvent(Id::Life, 10);
        MessageBus::Publish(100);
        MessageBus::Publish(1000.0);
        owner.reset();
    }
    EXPECT_EQ(sum, 101);
}

TEST_F(StreamTest, APollGivesItsChangesAndAFirstMatchEndsOrTimesOut)
{
    bool online = false;
    const auto poll = Interval(1).Select([&](int) { return online; });
    std::string log;
    const auto changes = poll.DistinctUntilChanged().Subscribe({Stage(), [&](bool on) { log += on ? "on " : "off "; }});
    // The ticks at 1 and 2 seconds give false, so a patience of 2.5 runs out, while one of 60
    // lasts until the tick at 4 gives true.
    for (const double patience : {2.5, 60.0}) {
        poll.First(std::identity())
            .Timeout(patience)
            .Subscribe({Stage(), [&](bool) { log += "first "; }},
                       {Stage(), [&](const std::exception_ptr&) { log += "timeout "; }},
                       {Stage(), [&] { log += "done "; }});
    }
    RunSeconds(3.5);
    online = true;
    RunSeconds(3);
    EXPECT_EQ(log, "off timeout on first done ");
    changes->Dispose();
    EXPECT_EQ(Routines::AliveCount(), 0);
}

TEST_F(StreamTest, ASubjectThrottlesAndReplaysToLateSubscribers)
{
    const Subject<int> subject(1);
    std::vector<int> seen;
    const Action<const int&> note{Stage(), [&](int value) { seen.push_back(value); }};
    subject.AsStream().ThrottleFirst(1).Subscribe(note);
    // Values go out at 0, 0.6, 1.2 and 1.8 seconds, so the throttle passes 1 and 3. The late
    // subscriber gets the kept 4, but not the 5 sent after completion.
    for (int value = 1; value <= 4; ++value) {
        subject.OnNext(value);
        RunSeconds(0.6);
    }
    subject.OnCompleted();
    subject.OnNext(5);
    EXPECT_FALSE(subject.AsStream().Subscribe(note));
    EXPECT_EQ(seen, (std::vector{1, 3, 4}));
}

} // namespace
} // namespace velmora
