// The bots' own map, with the rest of free play.
#include <gtest/gtest.h>

#include "engine/core/rect.h"
#include "engine/physics/physics.h"
#include "modes/simulated_multiplayer/bot_spawner.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"
#include "support/played_game.h"

namespace rubble::simulated_multiplayer {
namespace {

TEST(PartyIsland, BotsRoamAndComeBackAfterARestart) {
    PlayedGame play;
    play.Load("Party Island");
    // The list is bound once and read again after the restart, so its controller has to outlive
    // the restart.
    const auto& bots = play.game().Find<FakeMultiplayerController>()->steve_bots;
    play.Wait(2.1f);
    ASSERT_EQ(bots.size(), 4u);
    const Ref<Object> first = bots[0];
    const Vec3 start = first->position();
    EXPECT_TRUE(play.WaitUntil([&] { return Distance(first->position(), start) > 20; }, 60));

    play.Tap("Restart");
    play.Wait(0.4f);
    // Waiting for the empty list first matters: otherwise the old bots would satisfy the next line
    // at once.
    EXPECT_TRUE(play.WaitUntil([&] { return bots.empty(); }, 2));
    EXPECT_TRUE(play.WaitUntil([&] { return !bots.empty(); }, 12.1f));
}

// At least five vehicles and enemies must exist before the checks mean anything. Going home must
// then ask no question, so there is no "Yes" to tap.
TEST(PartyIsland, WhatOnlyTheBotsMadeIsNoWorkToSave) {
    PlayedGame play;
    play.Load("Party Island");
    const MobsController& registry = *play.game().Find<MobsController>();
    const JsonSaveLoadController& saver = *play.game().Find<JsonSaveLoadController>();
    // Long enough for the bots to place creatures and cars, and to build.
    ASSERT_TRUE(play.WaitUntil([&] { return registry.vehicles.size() + registry.enemies.size() > 4; }, 90));
    EXPECT_FALSE(saver.hasUnsavedWork());
    play.Tap("Home");
    play.Wait(0.3f);
    EXPECT_FALSE(play.CanReach("Yes"));
}

TEST(PartyIsland, ItsBeachRunsOutToTheWallsWithOnlyAFringeOfShallows) {
    constexpr float kWidestFringe = 10;
    PlayedGame play;
    play.Load("Party Island");
    // These limits are written out by hand and must agree with the walls of the map: 320 units
    // along x and 300 along z.
    const Bounds area{{-160, -20, -140}, {160, 60, 160}};
    const auto isWater = [&](Vec2 at) {
        // The ray drops from y 50 to y -50. No ground at all counts as water, and so does ground
        // lower than 0.25 below zero. A Vec2 here carries the world's z in its y.
        const auto hit = play.game().physics().Raycast({{at.x, 50, at.y}, -kUp}, 100, {.layers = masks::kGround});
        return !hit || hit->point.y < -0.25f;
    };
    // From every stretch of each wall, straight inland.
    const Rect inside{{area.min.x + 0.5f, area.min.z + 0.5f}, {area.max.x - 0.5f, area.max.z - 0.5f}};
    // A walk from a corner would go along a wall.
    for (float along = 1 / 64.0f; along < 1; along += 1 / 64.0f) {
        // Each step starts one walk from each of the four sides. With 63 steps that makes 252
        // walks, and 1/64 is exact in binary, so the sum does not drift.
        for (const auto& [from, inland] : {std::pair{inside.At({along, 0}), Vec2(0, 1)},
                                           {inside.At({along, 1}), Vec2(0, -1)},
                                           {inside.At({0, along}), Vec2(1, 0)},
                                           {inside.At({1, along}), Vec2(-1, 0)}}) {
            // Wading goes in steps of 0.5 and stops at 40, so open water ends the loop too. First
            // dry ground at 10 passes, at 10.5 it fails.
            float waded = 0;
            while (waded < 40 && isWater(from + inland * waded)) waded += 0.5f;
            EXPECT_LE(waded, kWidestFringe) << from.x << ", " << from.y;
        }
    }
}

}  // namespace
}  // namespace rubble::simulated_multiplayer
