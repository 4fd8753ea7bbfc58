/*
 * Runs coroutine tasks on a component and reads their order from the marks they append to its
 * trace. Run starts a task at once up to its first wait, and each host step then resumes the tasks
 * whose wait is over.
 */
#include <gtest/gtest.h>

#include "engine/flow/Task.h"
#include "engine/flow/Time.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct Actor : Component {
    std::string trace;
    Routine routine;

    Task<int> Count(char mark, int frames) {
        for (int i = 0; i < frames; ++i) {
            trace += mark;
            co_await NextFrame();
        }
        co_return frames;
    }

    Task<> Both() {
        // Both counts are under way before either is awaited. The first frame gives "ab", the
        // second "a", and the third adds the results 2 and 1, giving "aba3".
        Task<int> a = Count('a', 2);
        Task<int> b = Count('b', 1);
        const int first = co_await a;
        trace += std::to_string(first + co_await b);
    }

    Task<> After(Wait wait, Action action) {
        co_await wait;
        action();
        // The condition already holds, but the await still matters: it is where a task stopped by
        // its own action ends, before the dot.
        co_await Until([] { return true; });
        trace += '.';
    }

    Task<> Nested(Action action) {
        co_await After(NextFrame(), action);
        trace += '!';
    }
};

struct TaskTest : testing::Test {
    TestHost host;
    Actor& actor = World::SceneRoot().AddChild("Actor").Add<Actor>();
};

TEST_F(TaskTest, StartsAtOnceAndRunsBesideItsSiblings) {
    actor.Run(actor.Both());
    EXPECT_EQ(actor.trace, "ab");
    host.Step(2);
    EXPECT_EQ(actor.trace, "aba3");
}

TEST_F(TaskTest, OnlyGameTimeStandsStillAtScaleZero) {
    Time::SetScale(0);
    actor.Run(actor.After(Seconds(0.5f), [&] { actor.trace += 'g'; }));
    actor.Run(actor.After(RealSeconds(0.5f), [&] { actor.trace += 'r'; }));
    // Thirty frames make half a second, so the real-time wait is one frame short here.
    host.Step(29);
    EXPECT_EQ(actor.trace, "");
    host.Step();
    EXPECT_EQ(actor.trace, "r.");

    Time::SetScale(2);
    // Fifteen frames are a quarter of a second, which scale 2 turns into the half second of game
    // time still owed.
    host.Step(15);
    EXPECT_EQ(actor.trace, "r.g.");
}

TEST_F(TaskTest, StoppedFromWithinItEndsAtTheNextAwait) {
    // Nested waits a frame before calling the action, so the routine has been assigned by the time
    // the action stops it.
    actor.routine = actor.Run(actor.Nested([&] {
        actor.routine.Stop();
        actor.trace += 's';
    }));
    host.Step(3);
    EXPECT_EQ(actor.trace, "s");
    EXPECT_FALSE(actor.routine.IsRunning());
}

TEST_F(TaskTest, EndsWithItsComponent) {
    int calls = 0;
    const Routine whileActive = actor.RunWhileActive(actor.After(Seconds(1), [&] { ++calls; }));
    const Routine untilDestroyed = actor.Run(actor.After(Seconds(1), [&] { ++calls; }));

    actor.SetActive(false);
    EXPECT_FALSE(whileActive.IsRunning());
    EXPECT_TRUE(untilDestroyed.IsRunning());

    actor.Owner().Destroy();
    host.RunFor(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TaskTest, AnErrorEndsTheChainAndIsLoggedOnce) {
    actor.Run(actor.Nested([] { throw std::runtime_error("in the body"); }));
    // The condition is false on the starting frame and throws on a later one, so this error arises
    // while the wait is being polled and the empty action is not reached.
    actor.Run(actor.After(Until([] { return Time::Frame() > 0 ? throw std::runtime_error("in a wait") : false; }), {}));
    actor.Run(actor.Nested([] {}));
    host.Step(3);
    EXPECT_EQ(host.log.Errors(), (std::vector<std::string>{"in the body", "in a wait"}));
    // Both marks come from the third task. The first one's error skipped its dot and, passing
    // through the outer await, its exclamation mark too.
    EXPECT_EQ(actor.trace, ".!");
}

}  // namespace
}  // namespace gabblo
