/*
 * Puts creatures into a played sandbox and checks how they wake, choose whom to hunt, fight, take
 * a throw and come to a stop. A test usually spawns them through Menagerie, wakes the world by
 * Wake or by something that happens in it, and then waits for a condition with a time limit. The
 * registry ties this together: it lists the creatures, holds the isSmthActive flag and stops all
 * that are listed. Creatures are held by Ref, which turns empty once they are gone. The last test
 * needs no sandbox and compares PointTree with a plain search.
 */
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"
#include "creature_test.h"
#include "engine/core/point_tree.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/special_creatures.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_collider.h"

namespace rubble {
namespace {

// Takes the creature from its navigation agent and gives it to physics. The agent goes off first
// so that it does not steer against the new position, and the body stops being kinematic before it
// gets its velocity. A creature that survives the landing must undo both by itself.
void Throw(MobBasicBehavior& creature, Vec3 from, Vec3 velocity) {
    creature.agent->SetEnabled(false);
    creature.object().SetPosition(from);
    creature.Get<Body>()->SetKinematic(false).SetUsesGravity(true).SetVelocity(velocity);
}

TEST(Creatures, AnEnemySleepsUntilAShotThenClosesInAndStrikesOnceASecond) {
    Menagerie play;
    const auto bruiser = play.Spawn("Bruiser", {0, 0, 40});
    // The player looks away from the creature, so the hammer later wakes it by being used and not
    // by hitting it.
    play.AimAt({0, 3, -10});
    for (const char* harmless : {"syringe", "GravityGun"}) {
        play.Choose(harmless);
        play.Fire(0.2f);
    }
    play.Wait(0.5f);
    EXPECT_NEAR(bruiser->object().position().z, 40, 0.1f);

    play.Choose("hammer");
    play.Fire();
    ASSERT_TRUE(play.WaitUntil([&] { return bruiser->_is_attacking; }));
    EXPECT_NEAR(Distance(bruiser->object().position(), play.player().position()), bruiser->_attack_radius, 0.5f);
    // A reference, so the conditions below read the current health each time they are tried.
    const float& health = play.playerManager()._health;
    EXPECT_LT(play.TimeUntil([&] { return health == 85; }), 0.05f);
    // A strike takes 15, which brings 100 to 85 and then to 70. The first must land almost as soon
    // as the attack begins, the second 1.00 to 1.06 seconds after it.
    EXPECT_NEAR(play.TimeUntil([&] { return health == 70; }), 1.03f, 0.03f);

    play.Tap("Creative");
    play.Tap("BlockMode");
    EXPECT_FALSE(bruiser->_isActive || bruiser->_is_attacking);
}

TEST(Creatures, EachSideFollowsTheNearestOfThoseItHunts) {
    constexpr int kPlayer = -1, kNobody = -2;
    struct Case {
        const char* hunter;
        /// At these distances; the player is 60 away.
        std::vector<std::pair<const char*, float>> others;
        // An index into others, or one of the two negative constants.
        int followed;
    };
    // Nearness counts only among those the hunter is after. In the third row the Bruiser passes
    // over the Digger at 20 and takes the Knight at 40, index 1, before the TickTock at 50. In the
    // second row the Knight at 70 loses to the player at 60. The sign of a distance only picks the
    // side on which the creature stands.
    const Case cases[] = {
        {"TickTock", {{"Knight", 30}, {"Bruiser", -30}}, 1},
        {"TickTock", {{"Chatterbox", 30}, {"Knight", 70}}, kPlayer},
        {"Bruiser", {{"Digger", 20}, {"Knight", 40}, {"TickTock", -50}}, 1},
        {"Knight", {{"Pig", 20}}, kNobody},
        {"Parasite", {{"Knight", 90}}, 0},
        {"Cinder", {{"Bruiser", 30}, {"Knight", -40}}, 0},
        {"Knight", {{"Cinder", 30}}, 0},
        {"Bruiser", {{"Cinder", 30}}, 0},
    };
    Menagerie play;
    for (const auto& [name, others, followed] : cases) {
        SCOPED_TRACE(fmt::format("{} near {}", name, others[0].first));
        const auto hunter = play.Spawn(name, {0, 0, 60});
        std::vector<Ref<Object>> placed;
        for (const auto& [other, x] : others) placed.emplace_back(play.Spawn(other, {x, 0, 60})->object());
        play.Frames(2);
        // Only the hunter is activated and the world stays asleep, so the others keep the
        // distances given in the row.
        hunter->_isActive = true;
        play.Frames(1);
        EXPECT_TRUE(hunter->_follow_aim == (followed >= 0         ? placed[followed]
                                            : followed == kPlayer ? Ref(play.player())
                                                                  : nullptr));
        // Creatures left from this row would be candidates in the next one.
        play.registry().EraseAllObjects();
        play.Frames(2);
    }
}

TEST(Creatures, AFightEndsWithTheLoserGoneAndTheWinnerDropsAFriend) {
    Menagerie play;
    const auto knight = play.Spawn("Knight", {0, 0, 100});
    const auto digger = play.Spawn("Digger", {20, 0, 100});
    // Enough health for the knight to outlast the digger, since the second half of the test needs
    // it alive.
    knight->_health = 1000;
    play.Wake();
    ASSERT_TRUE(play.WaitUntil([&] { return !digger; }));
    // More than 50 health must be gone, which shows that the loser struck back.
    EXPECT_LT(knight->_health, 950);
    EXPECT_TRUE(play.registry().enemies.empty());

    const auto convert = play.Spawn("Bruiser", {-40, 0, 100});
    // The side may change only once the knight has taken this creature as its aim, or there would
    // be nothing for it to drop. Both side flags are then switched together, and a single frame
    // has to be enough.
    ASSERT_TRUE(play.WaitUntil([&] { return knight->_main_attack_aim == convert->object(); }));
    convert->isItEnemy = false;
    convert->isItAlly = true;
    play.Frames(1);
    EXPECT_FALSE(knight->_follow_aim || knight->_is_attacking);
}

TEST(Creatures, RocketsReachThePlayerAndOtherCreatures) {
    Menagerie play;
    play.Spawn("Boomtoad", {0, 0, 45});
    play.Wake();
    // Waits for exactly 80, so a hit that takes more or less than 20 from 100 does not count.
    EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health == 80; }, 4));

    const auto knight = play.Spawn("Knight", {25, 0, 45});
    // The knight is held in place, 25 to the side, so the harm has to cross that gap.
    knight->_isStop = true;
    EXPECT_TRUE(play.WaitUntil([&] { return knight->_health < 100; }, 5));
}

TEST(Creatures, AThrowKillsOnlyAboveTheDeadlySpeed) {
    struct Case {
        const char* name;
        float speed;
        bool survives;
    };
    Menagerie play;
    // The limit depends on the creature: 50 kills a Bruiser, while a TickTock outlives 60.
    for (const auto [name, speed, survives] : {Case{"Bruiser", 40, true}, Case{"Bruiser", 50, false},
                                               Case{"TickTock", 60, true}, Case{"Scarecrow", 20, true}}) {
        SCOPED_TRACE(fmt::format("{} at {}", name, speed));
        const auto creature = play.Spawn(name, {0, 0, 30});
        play.Frames(2);
        Throw(*creature, {0, 6, 30}, -kUp * speed);
        play.Wait(1);
        ASSERT_EQ(bool(creature), survives);
        // A killed creature leaves an empty Ref, which must not be followed.
        if (!creature) continue;
        // A survivor has to be back on its agent with a kinematic body, the state it had before
        // Throw.
        EXPECT_TRUE(creature->agent->enabled() && creature->Get<Body>()->kinematic());
        creature->object().Destroy();
    }
}

TEST(Creatures, LooseVoxelsWakeTheWorldAndTheBorderKills) {
    Menagerie play;
    const auto pig = play.Spawn("Pig", {0, 0, 30});
    // The block touches the pig but hangs under an object tagged as ground, and so leaves the
    // world asleep. Its copy, made at the same place, has to wake it.
    Object& lump = play.AddWall({0, 2, 30}, Vec3(2)).SetParent(play.game().Create("Dirt").SetTag(tags::kGround));
    lump.Add<VoxelCollider>();
    play.Wait(0.1f);
    EXPECT_FALSE(play.registry().isSmthActive);
    lump.Copy(lump.position());
    play.Wait(0.1f);
    EXPECT_TRUE(play.registry().isSmthActive);

    play.AddWall({0, 2, 30}, Vec3(2)).SetTag(tags::kMapBorder);
    EXPECT_TRUE(play.WaitUntil([&] { return !pig; }, 0.2f));
}

TEST(Creatures, WhatAMapStandsOnTheGroundWakesNothingButWhatIsLooseOrPlacedElsewhereDoes) {
    const content::Terrain flat({{-60, -60}, {60, 60}}, content::grounds::kGrass);
    struct Case {
        const char* name;
        content::Piece piece;
        /// Put by the map's scenery, or stood on a plain object.
        bool byTheMap;
        bool wakes;
    };
    // The crate wakes the world even as part of the map because it is loose. The hedge does so
    // only when it stands on something other than the map's scenery.
    for (const auto& [name, piece, byTheMap, wakes] : {Case{"hedge of the map", content::pieces::kHedge, true, false},
                                                       Case{"lamp of the map", content::pieces::kLamp, true, false},
                                                       Case{"crate of the map", content::pieces::kCrate, true, true},
                                                       Case{"hedge elsewhere", content::pieces::kHedge, false, true}}) {
        SCOPED_TRACE(name);
        // A new sandbox for each case, since a world woken by one case would still be awake in the
        // next.
        Menagerie play;
        play.Spawn("Pig", {0, 0, 30});
        content::Scenery scenery(play.sandbox().scenery, flat);
        if (byTheMap) {
            // Dropped on the pig, so that what is loose falls against it.
            scenery.Put(piece, {0, 30}).Move(kUp * 2.0f);
        } else {
            content::AddPiece(play.game().Create("Stand", {0, 2, 30}), piece);
        }
        // Where nothing should wake, the condition is watched for the full two seconds.
        EXPECT_EQ(play.WaitUntil([&] { return play.registry().isSmthActive; }, 2), wakes);
    }
}

TEST(Creatures, InAnIdleWorldTheHenStandsTheCitizenStrollsAndThePetComes) {
    Menagerie play;
    const Ref<NeutralCreature> hen = play.Spawn("Hen", {30, 0, 0}).As<NeutralCreature>();
    const auto citizen = play.Spawn("Citizen", {-30, 0, 0});
    const auto pet = play.Spawn("Bumble", {0, 0, 50}).As<GorsePetScript>();
    play.Wait(5);
    EXPECT_NEAR(hen->object().position().x, 30, 0.1f);
    EXPECT_GT(Distance(citizen->object().position(), {-30, 0, 0}), 5);
    // The pet has to arrive within 1 of its walk_point. That point lies within 10 of the player,
    // yet the pet itself must keep at least 2 away.
    EXPECT_LT(Distance(pet->object().position(), pet->walk_point), 1);
    EXPECT_LE(Distance(pet->walk_point, play.player().position()), 10);
    EXPECT_GE(Distance(Flat(pet->object().position()), Flat(play.player().position())), 2);

    play.Wake();
    EXPECT_TRUE(play.WaitUntil([&] { return Length(hen->agent->velocity()) > 14; }, 3));
    // Ends when the hen calms down or when its countdown has been set back to nearly five seconds,
    // whichever is first. Either may come 4.2 to 5.2 seconds from here.
    EXPECT_NEAR(play.TimeUntil([&] { return !hen->isAdrenalineMode || hen->time_until_calm_down > 4.95f; }), 4.7f,
                0.5f);
}

TEST(Creatures, EveryStopReachesAllThatIsListedWheneverItCameAndNothingElse) {
    Menagerie play;
    std::vector<Ref<MobBasicBehavior>> listed;
    const auto spawn = [&](std::string_view name) {
        // The count is read before the new entry is added, so the first creature stands at x =
        // -60, the seventh at 60 and the late one at 80.
        listed.push_back(play.Spawn(name, {20.0f * static_cast<float>(listed.size()) - 60, 0, 60}));
    };
    // Each side, the one that lists itself, and those whose start differs from the others'.
    for (const char* name : {"TickTock", "Bruiser", "Knight", "Cinder", "Hen", "Bumble", "Citizen"}) spawn(name);
    // Placed without a spawn kind, so the registry does not list it and a stop has to pass it by.
    MobBasicBehavior& unlisted = *play.Place("Bruiser", {0, 0, -60}).Get<MobBasicBehavior>();
    auto& car = *content::PlaceVehicle(play.sandbox(), "Coupe", {0, 0, 100}).Get<CarEvilnessController>();
    play.Frames(2);
    car.TransformIntoEvilness();

    for (const char* late : {"", "Chatterbox"}) {
        // The second stop also finds one that came in its own frame, after the first stop.
        if (*late) spawn(late);
        // No frame runs between setting these flags and the stop, so nothing but StopAllMobs can
        // clear them.
        for (const Ref<MobBasicBehavior>& creature : listed) creature->_isActive = creature->_is_attacking = true;
        unlisted._isActive = unlisted._is_attacking = true;
        car._isActivated = true;
        play.registry().StopAllMobs();
        for (const Ref<MobBasicBehavior>& creature : listed) {
            EXPECT_FALSE(creature->_isActive || creature->_is_attacking) << creature->object().name() << late;
        }
        EXPECT_TRUE(unlisted._isActive && unlisted._is_attacking);
        EXPECT_FALSE(car._isActivated);
        EXPECT_FALSE(play.registry().isSmthActive);
        play.Frames(1);
    }

    // Whoever goes stops listening.
    play.registry().EraseAllObjects();
    // EraseAllObjects does not cover a creature that is not listed, so this one is destroyed by
    // hand before the listeners are counted.
    unlisted.object().Destroy();
    play.Frames(1);
    EXPECT_TRUE(play.registry().onStopAllMobs.empty());
}

TEST(PointTree, FindsWhatLookingAtEveryPointFinds) {
    Random random;
    std::vector<Vec3> points(300);
    // Whole coordinates make duplicates and exact ties common. A point at (0, 3, 4) is exactly 5
    // from the origin, for example, and a search of radius 5 must include it.
    for (Vec3& point : points) point = glm::round(random.InsideUnitSphere() * 12.0f);
    const PointTree tree(points);
    for (int trial = 0; trial < 200; ++trial) {
        // Centers reach farther out than the points do, so some searches should find few or none.
        const Vec3 center = glm::round(random.InsideUnitSphere() * 20.0f);
        const float radius = static_cast<float>(random.Int(0, 12));
        int found = 0;
        // Adds one only if the distance handed over equals the one computed here. A wrong distance
        // or a missed point makes the count too low, and a point visited twice makes it too high.
        tree.Visit(center, radius,
                   [&](int index, float distance) { found += distance == Distance(center, points[index]); });
        ASSERT_EQ(found, std::ranges::count_if(points, [&](Vec3 point) { return Distance(center, point) <= radius; }));
    }
}

}  // namespace
}  // namespace rubble
