#include <gtest/gtest.h>

#include "modes/simulated_multiplayer/bot_health.h"
#include "modes/speed_cliff/boat.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/markers.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Harm, FallsOnTheFirstKindThatItsTargetIsWhateverOrderItsComponentsComeIn) {
    struct Case {
        Harm harm;
        bool markedAsNextbot;
        bool hurt;
        // What each takes.
        float barrel, creature, player;
    };
    const Case cases[] = {
        {{.creature = 3, .playerDirectly = 5, .barrel = 7}, false, true, 0, 3, 0},
        {{.playerDirectly = 5, .barrel = 7}, false, true, 0, 0, 5},
        {{.barrel = 7, .boat = 1}, false, true, 7, 0, 0},
        {{.nextbot = 2, .barrel = 7}, false, true, 7, 0, 0},
        {{.nextbot = 2, .barrel = 7}, true, true, 0, 2, 0},
        {{.vehicle = 1, .boat = 1, .bot = 1}, true, false, 0, 0, 0},
    };
    TestGame game;
    for (const Case& c : cases) {
        // Inactive, so that none of them asks for what a real one would have.
        Object& target = game.Create("Target").SetActive(false);
        if (c.markedAsNextbot) target.Add<NextbotScript>();
        // In the reverse of the order in which a hit looks for them.
        const barrel& keg = target.Add<barrel>();
        const MobBasicBehavior& creature = target.Add<MobBasicBehavior>();
        const PlayerManager& player = target.Add<PlayerManager>();
        const float kegHealth = keg.bomb_health;

        const auto index = &c - cases;
        EXPECT_EQ(Hurt(target, target, c.harm), c.hurt) << index;
        EXPECT_EQ(kegHealth - keg.bomb_health, c.barrel) << index;
        EXPECT_EQ(-creature._health, c.creature) << index;
        EXPECT_EQ(PlayerManager::kFullHealth - player._health, c.player) << index;
    }
}

/// Takes harm of one kind, and adds it up.
class Tally : public Component, public Victim {
public:
    HarmKind kind = HarmKind::Barrel;
    float taken = 0;

    bool TakesHarm(HarmKind harm) const override { return harm == kind; }
    void TakeHarm(HarmKind, const Object&, Blow blow) override { taken += blow.damage; }
};

TEST(Harm, TheKindsThatModesBringAreLookedForAfterTheSandboxsInTheOrderOfTheirRanks) {
    // As the modes do when they are loaded, bots first: the order is that of the ranks.
    ASSERT_TRUE(AddHarmKind(kBotHarm, &Harm::bot));
    ASSERT_TRUE(AddHarmKind(speed_cliff::kBoatHarm, &Harm::boat));
    // Entering a kind again, even for another amount, changes nothing.
    ASSERT_TRUE(AddHarmKind(kBotHarm, &Harm::boat));
    EXPECT_EQ(HarmKindOf(&Harm::boat), speed_cliff::kBoatHarm);
    EXPECT_EQ(HarmKindOf(&Harm::bot), kBotHarm);
    EXPECT_EQ(HarmKindOf(&Harm::barrel), HarmKind::Barrel);

    TestGame game;
    Object& target = game.Create("Target").SetActive(false);
    Tally& bot = target.Add<Tally>();
    bot.kind = kBotHarm;
    Tally& boat = target.Add<Tally>();
    boat.kind = speed_cliff::kBoatHarm;
    const barrel& keg = target.Add<barrel>();
    const float kegHealth = keg.bomb_health;

    EXPECT_TRUE(Hurt(target, target, {.barrel = 1, .boat = 2, .bot = 4}));
    EXPECT_TRUE(Hurt(target, target, {.boat = 8, .bot = 16}));
    EXPECT_TRUE(Hurt(target, target, {.bot = 32}));
    EXPECT_FALSE(Hurt(target, target, {.creature = 64, .vehicle = 64}));
    EXPECT_EQ(kegHealth - keg.bomb_health, 1);
    EXPECT_EQ(boat.taken, 8);
    EXPECT_EQ(bot.taken, 32);
}

}  // namespace
}  // namespace rubble
