/*
 * Plays parasite takeovers in a Menagerie and follows the host, the parasite and the hybrid, then
 * checks the table of creature pairs by itself. The played tests spawn a host with a Parasite
 * twenty units away, call Wake, and take the moment the host's creatureType turns Unspecified as
 * the start of the takeover, from which later times are counted. The last test needs no game and
 * edits a CombinationData directly.
 */
#include "creature_test.h"
#include "engine/nav/nav_agent.h"
#include "sandbox/combination/combinations.h"
#include "sandbox/weapons/gravity_gun.h"

namespace rubble {
namespace {

using enum CreatureType;

TEST(Hybrids, AParasiteAndAPigMakeATuskmawOnTimeAndUnlockOnlyThat) {
    Menagerie play;
    const auto pig = play.Spawn("Pig", {0, 0, 60});
    const auto parasite = play.Spawn("Parasite", {20, 0, 60});
    play.Wake();
    ASSERT_TRUE(play.WaitUntil([&] { return pig->creatureType == Unspecified; }));
    const float start = play.game().time();
    // Each call plays on from where the last one stopped, so the moments must rise; a condition
    // met too early shows as a time off by more than 0.03.
    const auto expectAt = [&](float moment, const std::function<bool()>& condition) {
        EXPECT_TRUE(play.WaitUntil(condition));
        EXPECT_NEAR(play.game().time() - start, moment, 0.03f);
    };
    expectAt(2.1f, [&] { return !pig; });
    expectAt(3.3f, [&] { return !play.registry().enemies.empty(); });
    const Ref<Object> hybrid = play.registry().enemies[0];
    EXPECT_EQ(hybrid->name(), "Tuskmaw(Clone)");
    EXPECT_LT(hybrid->localScale().x, 0.25f);
    expectAt(3.43f, [&] { return !parasite; });
    // The hybrid grows past its full size before it settles at 1, so this moment falls within the
    // overshoot.
    expectAt(3.58f, [&] { return hybrid->localScale().x > 1.095f; });
    play.Wake();
    play.Wait(1);
    EXPECT_EQ(hybrid->localScale().x, 1);
    EXPECT_TRUE(hybrid->Get<NavAgent>()->hasPath());

    // The second pass runs after a relaunch, so the unlock must have been stored and not merely
    // held by the running game.
    for (const bool restarted : {false, true}) {
        if (restarted) play.Relaunch(), play.Load(Menagerie::kSceneName), play.Frames(2);
        const auto view = play.game().Find<CombinatorialCreaturesView>();
        for (const std::string_view host : {"Kangaroo", "Giraffe", "Zebra", "Pig"}) {
            EXPECT_EQ(view->MutantOf(host)->activeSelf(), host == "Pig") << host << restarted;
        }
        play.Tap("Spawn");
        play.Wait(0.3f);
        play.Tap("EnemiesTab");
        play.Frames(2);
        play.Tap("TuskmawEntry");
        EXPECT_EQ(play.game().Find<GravityGun>()->_object_for_spawn->name(), "Tuskmaw");
    }
}

TEST(Hybrids, EveryHostIsTakenOverOnceEvenIfItIsErasedMeanwhile) {
    Menagerie play;
    for (const char* name : {"Kangaroo", "Giraffe", "Zebra"}) {
        SCOPED_TRACE(name);
        const auto host = play.Spawn(name, {0, 0, 100});
        play.Spawn("Parasite", {20, 0, 100});
        play.Spawn("Parasite", {-20, 0, 100});
        play.Wake();
        ASSERT_TRUE(play.WaitUntil([&] { return host->creatureType == Unspecified; }));
        play.Wait(0.3f);
        // At 0.3 seconds the host is still there, as a pig lasts until 2.1. The wait that follows
        // ends at 3.6, when a hybrid would be fully grown. One creature must then stand, though
        // two parasites were in reach.
        play.registry().EraseAllObjects();
        play.Wait(3.3f);
        EXPECT_EQ(play.game().FindAll<MobBasicBehavior>().size(), 1u);
        play.registry().EraseAllObjects();
    }
}

TEST(Hybrids, AHostWhoseParasiteIsKilledInTimeIsItselfAgain) {
    Menagerie play;
    const auto pig = play.Spawn("Pig", {0, 0, 60});
    const auto parasite = play.Spawn("Parasite", {20, 0, 60});
    play.Wake();
    ASSERT_TRUE(play.WaitUntil([&] { return pig->creatureType == Unspecified; }));
    // The parasite dies as the takeover begins, and 3.5 seconds go beyond the 3.3 at which a
    // hybrid would appear.
    parasite->_health = 0;
    play.Wait(3.5f);
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->creatureType, Pig);
    play.Spawn("Bruiser", {60, 0, 60});
    EXPECT_TRUE(play.WaitUntil([&] { return pig->agent->hasPath(); }, 1));
}

TEST(Hybrids, TheTableKeepsOneRecordForEachValidPair) {
    // Of these four, one Giraffe and Parasite record is to stay: the second repeats it in reverse,
    // and the others pair Pig with itself or with Unspecified. Zebra, added twice, makes the
    // second record.
    CombinationData table{._combinations = {{Giraffe, Parasite}, {Parasite, Giraffe}, {Pig, Pig}, {Unspecified, Pig}}};
    EXPECT_FALSE(table.ValidateCombinations());
    table.ValidateListCombinations();
    table._creature = Zebra;
    table._combiner = Parasite;
    table.AddCombination();
    table.AddCombination();
    EXPECT_TRUE(table.ValidateCombinations());
    EXPECT_EQ(table.GetAllCombinations().size(), 2u);
    EXPECT_EQ(table.GetCombinationByCreature(Zebra, Parasite)->_creature, Parasite);
    EXPECT_FALSE(table.GetCombinationByCreature(Parasite, Parasite));
}

}  // namespace
}  // namespace rubble
