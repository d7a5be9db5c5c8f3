// The bots' own map, with the rest of free play.
#include <gtest/gtest.h>

#include "modes/simulated_multiplayer/bot_spawner.h"
#include "support/played_game.h"

namespace rubble::simulated_multiplayer {
namespace {

TEST(PartyIsland, BotsRoamAndComeBackAfterARestart) {
    PlayedGame play;
    play.Load("Party Island");
    const auto& bots = play.game().Find<FakeMultiplayerController>()->steve_bots;
    play.Wait(2.1f);
    ASSERT_EQ(bots.size(), 4u);
    const Ref<Object> first = bots[0];
    const Vec3 start = first->position();
    EXPECT_TRUE(play.WaitUntil([&] { return Distance(first->position(), start) > 20; }, 60));

    play.Tap("Restart");
    // It asks first if the bots have placed anything by now.
    play.Wait(0.4f);
    if (play.CanReach("Yes")) play.Tap("Yes");
    EXPECT_TRUE(play.WaitUntil([&] { return bots.empty(); }, 2));
    EXPECT_TRUE(play.WaitUntil([&] { return !bots.empty(); }, 12.1f));
}

}  // namespace
}  // namespace rubble::simulated_multiplayer
