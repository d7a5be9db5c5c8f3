/*
 * Checks navigation that is built while the game runs: a box around the builder first, the whole
 * map seconds later or when a stored countdown ends. The fixture hands the builder to the
 * controller and the surface to BuildNavMeshAtRuntime, and keeps the surface from building by
 * itself. Tests then play for set times and probe inside the box at the origin and outside it at x
 * 120.
 */
#include "sandbox/world/runtime_navigation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/preferences.h"
#include "sandbox/services/preference_keys.h"
#include "support/nav_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

// The least that counts as a block built by a player.
struct Block : Component, PlayerBuiltBlock {};

class RuntimeNavigationTest : public testing::Test {
protected:
    RuntimeNavigationTest() {
        AddGround(game, 300).Add<NavMeshSourceTag>();
        builder.object().Add<NavMeshObjectsInAreaChecker>();
        controller.groundBuider = builder;
        NavSurface& surface = game.Create("Surface").Add<NavSurface>();
        // Otherwise the surface would cover the whole map at the start, and the tests could not
        // tell who built what.
        surface.buildAtStart = false;
        surface.object().Add<BuildNavMeshAtRuntime>().nav_mesh_surf = surface;
    }

    bool HasMeshAt(Vec3 point) { return game.navigation().Sample(point, 0.5f).has_value(); }

    TestGame game;
    NavMeshUpdatersController& controller = game.Create("Updaters").Add<NavMeshUpdatersController>();
    LocalNavMeshBuilder& builder = controller.object().AddChild("Box", {13, 5, -3}).Add<LocalNavMeshBuilder>();
};

TEST_F(RuntimeNavigationTest, BoxesComeFirstAndTheWholeMapLater) {
    AddSolid(game, {}, {8, 8, 8});
    // The builder is at (13, 5, -3), so the claimed box follows it in coarse steps and not
    // exactly.
    EXPECT_EQ(builder.QuantizedBounds().center(), Vec3(8, 4, -8));
    game.Frames(1);
    EXPECT_FALSE(HasMeshAt({}));
    game.Play(1);
    // The wall at the origin has no tag, so the box does not know of it and lays mesh right
    // through.
    EXPECT_TRUE(HasMeshAt({}));
    EXPECT_FALSE(HasMeshAt({120, 0, 0}));

    game.Play(6);
    EXPECT_TRUE(HasMeshAt({120, 0, 0}));
    builder.UpdateNavMesh(false);
    EXPECT_FALSE(HasMeshAt({})) << "a box keeps the untagged walls that the surface knows";
}

TEST_F(RuntimeNavigationTest, ANewBlockFlagsItsBoxOnce) {
    game.Play(1);
    Object& block = AddSolid(game, {}, {4, 4, 4});
    block.Add<Block>();
    block.Add<NavMeshSourceTag>();
    // Still running means that it found a box to update. The second call below ends at once,
    // because the block has been dealt with.
    EXPECT_TRUE(controller.Run(controller.updateOnlyNecessaryMeshes()).running());
    EXPECT_TRUE(builder.shouldItUpdate);
    game.Play(1);
    EXPECT_FALSE(HasMeshAt({}));
    EXPECT_FALSE(controller.Run(controller.updateOnlyNecessaryMeshes()).running());

    controller.Run(controller.updateEachMesh());
    game.Play(0.3f);
    // The builder goes while updateEachMesh may still be under way. The run must bear that, and
    // the box's mesh must go too.
    builder.object().DestroyNow();
    game.Play(1);
    EXPECT_FALSE(HasMeshAt({20, 0, 0}));
}

TEST_F(RuntimeNavigationTest, TheCountdownBuildsTheSurfaceAndThenRests) {
    game.prefs().SetFloat(keys::kNavigationCountdown, 0.1f);
    game.Play(1);
    // After 1 s the map has not yet had its own first build, so this mesh comes from the
    // countdown.
    EXPECT_TRUE(HasMeshAt({120, 0, 0}));
    // The stored value stays between about -0.02 and 0, so counting stopped once it ran out,
    // although most of the second was still to come.
    EXPECT_NEAR(game.prefs().GetFloat(keys::kNavigationCountdown), -0.01f, 0.011f);
}

TEST_F(RuntimeNavigationTest, ALongerCountdownBuildsAtItsEnd) {
    game.prefs().SetFloat(keys::kNavigationCountdown, 3);
    game.Play(2.9f);
    EXPECT_FALSE(HasMeshAt({120, 0, 0}));
    // The surface is built on workers, well before the map's own first build.
    game.Play(1);
    EXPECT_TRUE(HasMeshAt({120, 0, 0}));
    EXPECT_FALSE(game.Logged("\"isReBuildNavMesh\" holds"));
}

TEST_F(RuntimeNavigationTest, OnlyACountdownThatAStepCannotLowerIsRefused) {
    // This is 524288. Just below it floats are 1/32 apart, so taking off a step of 0.02 rounds to
    // the next lower one. Just above it they are 1/16 apart, and the same step rounds back to
    // where it was.
    constexpr float kLargestThatCounts = 1 << 19;
    for (const float stored : {kLargestThatCounts, std::nextafter(kLargestThatCounts, 1e30f)}) {
        SCOPED_TRACE(stored);
        // Makes sure that the two values really lie on either side of that limit for the step in
        // use.
        ASSERT_EQ(stored - Clock::kFixedStep == stored, stored != kLargestThatCounts);
        game.prefs().SetFloat(keys::kNavigationCountdown, stored);
        game.Play(0.1f);
        const bool refused = game.Logged("\"isReBuildNavMesh\" holds");
        EXPECT_EQ(refused, stored != kLargestThatCounts);
        // A refused one counts from nought instead.
        const float left = game.prefs().GetFloat(keys::kNavigationCountdown);
        EXPECT_EQ(left > stored - 1 && left < stored, !refused) << left;
    }
}

}  // namespace
}  // namespace rubble
