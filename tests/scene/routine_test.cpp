/*
 * Drives coroutines and repeating calls through a small counting component and reads its counter
 * after set spans of game time. The counts show when a routine began, waited, ended or went on.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "support/test_game.h"

namespace rubble {
namespace {

class Worker : public Component {
public:
    Routine Tick(int times, float period) {
        for (int i = 0; i < times; ++i) {
            // Counting comes before the wait, so the first count falls within Run itself.
            Count();
            co_await Seconds(period);
        }
    }
    Routine TickThenFail() {
        co_await Tick(2, 0.1f);
        throw std::runtime_error("boom");
    }
    Routine Follow(RoutineHandle other) {
        co_await other;
        Count();
    }
    void Count() { ++count; }

    int count = 0;
    RoutineHandle handle;
};

TEST(Routines, RunAtOnceSurviveDisablingAndEndWithDeactivation) {
    TestGame game;
    Worker& worker = game.Create("Worker").Add<Worker>();
    Worker& follower = game.Create("Follower").Add<Worker>();
    worker.handle = worker.Run(worker.Tick(100, 0.1f));
    follower.Run(follower.Follow(worker.handle));
    EXPECT_EQ(worker.count, 1);
    // A copied component must not carry over a running handle.
    EXPECT_FALSE(worker.object().Copy().Get<Worker>()->handle.running());

    worker.SetEnabled(false);
    game.Play(0.5f);
    // One count at once and five more after waits of 0.1 s make 6.
    EXPECT_EQ(worker.count, 6);
    EXPECT_EQ(follower.count, 0);

    worker.object().SetActive(false).SetActive(true);
    game.Play(0.5f);
    // Reactivating the object does not resume the routine, so the count stays at 6, while the
    // follower's wait is over and it counts once.
    EXPECT_EQ(worker.count, 6);
    EXPECT_EQ(follower.count, 1);
}

TEST(Routines, NestAndReportWhatTheyThrow) {
    TestGame game;
    Worker& worker = game.Create("Worker").Add<Worker>();
    const RoutineHandle handle = worker.Run(worker.TickThenFail());
    game.Play(1);
    EXPECT_EQ(worker.count, 2);
    EXPECT_FALSE(handle.running());
    // The nested routine's two counts come first, then the exception ends the outer one and is
    // reported with its message.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Worker on Worker: boom"));
}

TEST(DelayedCalls, SurviveDeactivationFollowTheTimeScaleAndCanBeCancelled) {
    TestGame game;
    Worker& worker = game.Create("Worker").Add<Worker>();
    worker.Every(1, 1, &Worker::Count);
    worker.object().SetActive(false);
    game.clock().timeScale = 2;
    game.Play(1.5f);
    // At a time scale of 2, 1.5 s of play are 3 s of game time: calls at 1, 2 and 3.
    EXPECT_EQ(worker.count, 3);

    EXPECT_TRUE(worker.IsCallPending(&Worker::Count));
    worker.CancelCalls(&Worker::Count);
    game.Play(1);
    EXPECT_EQ(worker.count, 3);
}

}  // namespace
}  // namespace rubble
