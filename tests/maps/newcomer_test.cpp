#include <gtest/gtest.h>

#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "support/played_game.h"

namespace rubble {
namespace {

/// A newcomer's first minute: chasers put down all round the start, and then no input at all. Creatures stand
/// still until they are attacked, so nothing that the map holds may wake them: not a bench, a hedge or a bush that
/// they stand against, nor a citizen of the map that walks into something.
class NewcomerAtTheStart : public testing::TestWithParam<std::string> {
protected:
    NewcomerAtTheStart() {
        play.Load(GetParam());
        play.Frames(2);
        registry = play.game().Find<MobsController>();
        player = play.game().Find<PlayerManager>();
    }

    void PutChasersAround(Vec3 start) {
        const Ref<Object> chaser = play.game().FindObject("Catalogue", Search::Everything)->Find("Nextbots/TickTock");
        for (const float radius : {9.0f, 16.0f}) {
            for (float bearing = 0; bearing < 360; bearing += 45) {
                Object& copy = chaser->Copy(start + Euler(0, bearing, 0) * kForward * radius);
                registry->Register(copy, SpawnKind::Nextbot);
                chasers.emplace_back(copy);
            }
        }
    }

    PlayedGame play;
    Ref<MobsController> registry;
    Ref<PlayerManager> player;
    std::vector<Ref<Object>> chasers;
};

TEST_P(NewcomerAtTheStart, IdlesForTwentySecondsUnhurtAndTheChasersComeOnlyOnceWoken) {
    PutChasersAround(player->object().position());
    for (int second = 0; second < 20 && !registry->isSmthActive; ++second) play.Wait(1);
    EXPECT_FALSE(registry->isSmthActive);
    EXPECT_EQ(player->_health, 100);
    EXPECT_TRUE(std::ranges::all_of(chasers, [](const Ref<Object>& chaser) { return bool(chaser); }));

    registry->TurnOnSmthActive();
    EXPECT_TRUE(play.WaitUntil([&] { return player->_health < 100; }, 5));
}

INSTANTIATE_TEST_SUITE_P(, NewcomerAtTheStart, testing::Values("Big City", "Sandbox", "Fossil Canyon", "Trap Fair"),
                         [](const auto& test) {
                             std::string name = test.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace rubble
