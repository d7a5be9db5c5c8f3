/*
 * Builds navigation meshes over simple solids and checks where mesh lies, which paths it allows
 * and how rebuilds behave. Most tests place solids, build a surface, and then probe with HasMeshAt
 * or read the status and last corner of a path. The later ones go below the surface to data
 * claims, or let a background update compete with an immediate build.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "support/nav_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

bool Anything(const Collider&) { return true; }

class NavMeshTest : public testing::Test {
protected:
    void Build() { game.Create("Surface").Add<NavSurface>().Build(); }
    // The reach is half a unit, so false means that there is no mesh even close by, above or
    // below.
    bool HasMeshAt(Vec3 point) { return navigation.Sample(point, 0.5f).has_value(); }

    TestGame game;
    Navigation& navigation = game.navigation();
    Object& ground = AddGround(game, 200);
};

TEST_F(NavMeshTest, LiesOnTheGroundAndLeavesOutWallsAndLooseBodies) {
    AddSolid(game, {}, {30, 30, 30});
    // The Body makes this block loose, so the mesh runs on beneath it, as the check at x 50 shows.
    AddSolid(game, {50, 0, 0}, {8, 8, 8}).Add<Body>();
    Build();
    EXPECT_LT(Distance(navigation.Sample({-40, 3, 7}, 5).value(), {-40, 0, 7}), 0.001f);
    EXPECT_FALSE(HasMeshAt({}));
    // The wall's face is at x 15, and the mesh keeps more than a unit away from it.
    EXPECT_FALSE(HasMeshAt({15.5f, 0, 0}));
    EXPECT_TRUE(HasMeshAt({0, 30, 0}));
    EXPECT_TRUE(HasMeshAt({50, 0, 0}));

    const NavPath around = navigation.FindPath({-40, 0, 3}, {40, 0, 3});
    EXPECT_EQ(around.status, PathStatus::Complete);
    // Start, goal and at least two corners of the block in between. A clear line, as in the next
    // check, has just its two ends.
    EXPECT_GE(around.corners.size(), 4);
    EXPECT_EQ(navigation.FindPath({-90, 0, -80}, {85, 0, -31}).corners.size(), 2);

    const NavPath ontoRoof = navigation.FindPath({-40, 0, 0}, {10, 30, 0});
    EXPECT_EQ(ontoRoof.status, PathStatus::Partial);
    // The roof cannot be reached, so the path rounds the block and ends at the foot of its east
    // wall, the closest to x 10.
    EXPECT_LT(Distance(ontoRoof.corners.back(), {17, 0, 0}), 1);
}

TEST_F(NavMeshTest, ClimbsStairsAndRampsButNoCliffs) {
    std::vector<Bounds> stairs;
    // Halved by the scale, the steps are 2 long and 1 high. The last one starts at x 28 and its
    // top is at 10.
    for (int step = 0; step < 10; ++step) stairs.push_back({Vec3(step * 4, 0, -10), Vec3(60, 2 * step + 2, 10)});
    game.Create("Stairs", {10, 0, 0}).SetLocalScale(0.5f).Add<MeshCollider>(CollisionShape::FromBoxes(stairs));
    // It rises 15 over 30, so at x 34, which is 24 along, the slope is at 12.
    const std::vector<Vec3> wedge{{0, 0, -8}, {0, 0, 8}, {30, 0, -8}, {30, 0, 8}, {30, 15, -8}, {30, 15, 8}};
    game.Create("Wedge", {10, 0, 40}).Add<MeshCollider>(CollisionShape::FromPoints(wedge));
    AddSolid(game, {20, -1, -40}, {60, 1, 12}).Rotate({0, 0, 30});
    AddSolid(game, {20, -1, -70}, {60, 1, 12}).Rotate({0, 0, 65});
    Build();

    // A partial path still has a last corner, so its height tells how far up the way leads.
    const auto heightReached = [&](Vec3 target) { return navigation.FindPath({-50, 0, 0}, target).corners.back().y; };
    EXPECT_NEAR(heightReached({35, 10, 0}), 10, 0.2f);
    EXPECT_NEAR(heightReached({34, 12, 40}), 12, 0.6f);
    EXPECT_NEAR(heightReached({40, 11.7f, -40}), 11.7f, 0.6f);
    // The same slab tilted by 65 degrees instead of 30 is too steep, so the path stays near the
    // ground.
    EXPECT_LT(heightReached({28, 18, -70}), 2);
}

TEST_F(NavMeshTest, RebuildsOnlyWhatChanged) {
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    surface.Build();
    const std::uint32_t version = navigation.mesh().version();
    surface.Build();
    EXPECT_EQ(navigation.mesh().version(), version);

    AddSolid(game, {16, 0, 16}, {4, 4, 4});
    surface.Build();
    // One small block on the 200 wide ground raises the version by just 2, while building again
    // without a change left it alone.
    EXPECT_EQ(navigation.mesh().version(), version + 2);
    EXPECT_FALSE(HasMeshAt({16, 0, 16}));
}

TEST_F(NavMeshTest, OverlappingClaimsJoinAndOutliveEachOther) {
    auto west = navigation.AddData();
    auto east = navigation.AddData();
    west->UpdateAsync(Bounds::Around({-35, 0, 0}, {80, 20, 80}), Anything);
    east->UpdateAsync(Bounds::Around({35, 0, 0}, {80, 20, 80}), Anything);
    game.Frames(1);
    EXPECT_FALSE(HasMeshAt({}));
    ASSERT_TRUE(game.PlayUntil([&] { return !west->updating() && !east->updating(); }));
    EXPECT_EQ(navigation.FindPath({-70, 0, 0}, {70, 0, 0}).status, PathStatus::Complete);

    // The claim is dropped in the middle of an update, whose result must not bring its mesh back.
    // The origin lies in both claims, so the east one keeps it.
    west->UpdateAsync(Bounds::Around({-35, 0, 0}, {80, 20, 80}), Anything);
    west.reset();
    game.Play(1);
    EXPECT_FALSE(HasMeshAt({-70, 0, 0}));
    EXPECT_TRUE(HasMeshAt({}));
}

TEST_F(NavMeshTest, ASlowUpdateDoesNotUndoALaterOne) {
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    surface.buildAtStart = false;
    surface.BuildAsync();
    AddSolid(game, {}, {10, 10, 10});
    // The background build began before the block was there. When it finishes after this one, its
    // older view of the ground must not win.
    surface.Build();
    ASSERT_TRUE(game.PlayUntil([&] { return !surface.building(); }));
    EXPECT_FALSE(HasMeshAt({}));
}

}  // namespace
}  // namespace rubble
