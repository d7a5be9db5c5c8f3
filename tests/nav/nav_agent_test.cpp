/*
 * Sends agents over a built navigation mesh and checks where they end, what path state they report
 * and when they give up. The fixture lays out a ground, a plateau without a way up, a surface and
 * one walker, and builds the mesh once they all exist. Single-agent tests then steer that walker
 * through destinations, stops, links, parents and bodies, mostly waiting on hasPath. The crowd
 * tests set up a town of their own and judge many agents by deadline, by distance and by
 * repeatability.
 */
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_link.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/nav_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

class NavAgentTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, before this body runs, so the
    // ground and plateau are there to be built on. The walker is also made before there is a mesh.
    NavAgentTest() { surface.Build(); }

    // True means just that the path is gone, which is also so when there was none to begin with.
    // Tests therefore check the position as well.
    bool Arrives(float seconds = 10) {
        return game.PlayUntil([&] { return !agent.hasPath(); }, seconds);
    }
    float DistanceTo(Vec3 point) const { return Distance(walker.position(), point); }

    // Must stay the first member, since the others are created in it.
    TestGame game;
    Object& ground = AddGround(game, 200);
    /// Its top is at 8, and nothing leads up to it.
    Object& plateau = AddSolid(game, {0, 0, 70}, {40, 8, 40});
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    NavAgent& agent = AddWalker(game, {0, 3, 0}, 30);
    Object& walker = agent.object();
};

TEST_F(NavAgentTest, HasItsPathAtOnceAndLosesItOnArrival) {
    ASSERT_TRUE(agent.SetDestination({60, 1, 0}));
    // The walker was made at y 3 and is on the ground by now. No frame has passed, so it has not
    // set out either.
    EXPECT_EQ(walker.position(), Vec3());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 60, 0.01f);
    // At speed 30 the 60 units take 2 s, which leaves 0.7 s for speeding up and slowing down.
    ASSERT_TRUE(Arrives(2.7f));
    EXPECT_LT(DistanceTo({60, 0, 0}), 0.01f);
    EXPECT_NEAR(walker.eulerAngles().y, 90, 0.1f);
    EXPECT_EQ(agent.remainingDistance(), 0);

    agent.stoppingDistance = 5;
    agent.SetDestination({500, 0, 0});
    ASSERT_TRUE(Arrives());
    // The ground ends at x 100 and the mesh a little before it, near 98.5. Stopping 5 short of
    // that gives 93.5.
    EXPECT_NEAR(walker.position().x, 93.5f, 0.6f);
}

TEST_F(NavAgentTest, APartialPathCountsUntilItsEnd) {
    agent.SetDestination({0, 8, 55});
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);
    ASSERT_TRUE(Arrives());
    // The plateau's near face is at z 50, and the mesh keeps some distance from it, so the path
    // ends near z 48.
    EXPECT_LT(DistanceTo({0, 0, 48}), 1);
    agent.SetDestination({0, 8, 55});
    // The walker already stands where the partial path would end, so nothing is left to walk.
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavAgentTest, StopAndNoSpeedEachHoldItWithItsPath) {
    agent.SetStopped(true);
    agent.SetDestination({60, 0, 0});
    game.Play(1);
    agent.SetStopped(false);
    agent.speed = 0;
    game.Play(1);
    // One reading covers both seconds: the first stopped at full speed, the second released but
    // with speed 0.
    EXPECT_EQ(walker.position(), Vec3());
    EXPECT_TRUE(agent.hasPath());
    agent.speed = 30;
    EXPECT_TRUE(Arrives());
}

TEST_F(NavAgentTest, IgnoresCallsWhileDisabledOrOffTheMesh) {
    agent.SetDestination({60, 0, 0});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({60, 0, 0}));
    walker.SetPosition({105, 40, 0});
    game.Frames(2);
    // A disabled agent leaves its object alone, so the walker hangs at y 40 instead of being put
    // on the mesh.
    EXPECT_EQ(walker.position().y, 40);

    agent.SetEnabled(true);
    // Enabling puts it on the nearest mesh without waiting for a frame: from x 105, beyond the
    // ground, to the edge near 98. The path from before is not taken up again.
    EXPECT_LT(DistanceTo({98, 0, 0}), 1);
    EXPECT_FALSE(agent.hasPath());

    EXPECT_FALSE(agent.Warp({300, 0, 0}));
    // The failed warp has left the agent off the mesh, so even the origin, where there is mesh, is
    // refused as a destination.
    EXPECT_FALSE(agent.SetDestination({}));
    EXPECT_EQ(agent.remainingDistance(), kInfinity);
    // The block spans y -2 to 0, so its top is where the warp was aimed, and building there is
    // enough to bring the agent back on.
    AddSolid(game, {300, -2, 0}, {20, 2, 20});
    surface.Build();
    EXPECT_TRUE(agent.isOnMesh());
}

TEST_F(NavAgentTest, GoesOnFromWhereItIsPutAndHoversAtItsOffset) {
    agent.SetDestination({60, 0, 0});
    game.Frames(10);
    walker.SetPosition({60, 0, -80});
    EXPECT_NEAR(agent.remainingDistance(), 80, 0.01f);
    for (int frame = 0; frame < 170; ++frame) {
        // 170 frames of 0.2 add up to 34, the height expected at the end. The offset grows while
        // the agent walks, so it must not disturb the path.
        agent.baseOffset += 0.2f;
        game.Frames(1);
    }
    ASSERT_TRUE(Arrives());
    EXPECT_LT(DistanceTo({60, 34, 0}), 0.01f);
}

TEST_F(NavAgentTest, RidesUnderASeat) {
    Object& car = game.Create("Car", {0, 2, 0});
    car.Add<Body>().SetKinematic(true);
    agent.SetDestination({60, 0, 0});
    walker.SetParent(car.AddChild("Seat"));
    car.Move({-50, 5, 0});
    game.Play(1);
    // The walker has shifted by exactly the car's move. Neither its pending path nor the ground
    // below pulls it off the seat.
    EXPECT_LT(DistanceTo({-50, 5, 0}), 0.01f);
    walker.SetParent(nullptr);
    // Off the seat, asking for a destination is enough to set it down on the mesh beneath, before
    // any frame is played.
    EXPECT_TRUE(agent.SetDestination({}));
    EXPECT_LT(DistanceTo({-50, 0, 0}), 0.01f);
}

TEST_F(NavAgentTest, GivesASimulatedBodyItsVelocityWithoutDoublingIt) {
    walker.Add<BoxCollider>(Vec3(4), Vec3(0, 2.5f, 0));
    const Body& body = walker.Add<Body>();
    agent.speed = 12;
    agent.SetDestination({90, 0, 0});
    game.Play(3);
    EXPECT_NEAR(body.speed(), 12, 0.1f);
    // 12 units a second for 3 s make 36, less a little for speeding up. If the agent also moved
    // the object itself, it would get about twice as far.
    EXPECT_NEAR(walker.position().x, 35, 1);
}

TEST_F(NavAgentTest, ClimbsByItsOwnLinkWhileThatMovesEveryFrame) {
    Object& prey = game.Create("Prey", {0, 10, 70});
    NavLink& link = walker.Add<NavLink>();
    NavAgent& other = AddWalker(game, {40, 0, 0});
    link.start = walker;
    link.end = prey;
    link.UpdatePositions();
    other.SetDestination(prey.position());
    // The link sits on the first walker's object and serves that agent, so another one still finds
    // no way up the plateau.
    EXPECT_EQ(other.pathStatus(), PathStatus::Partial);

    const auto chase = [&] {
        // The prey moves a little at every call, so the path and the link are renewed all the
        // time. The agent must still reach the link and get onto it.
        agent.SetDestination(prey.Move({0.01f, 0, 0}).position());
        link.UpdatePositions();
        return agent.isOnLink();
    };
    agent.autoCrossLinks = false;
    EXPECT_FALSE(game.PlayUntil(chase, 3));
    agent.autoCrossLinks = true;
    // 0.1 s is too short for the walk, so the agent must have been waiting at the link's start
    // while crossing was switched off.
    ASSERT_TRUE(game.PlayUntil(chase, 0.1f));
    EXPECT_FALSE(agent.isOnMesh());
    // The prey floats at y 10, but the link's end has been brought down to the plateau's top at 8.
    EXPECT_NEAR(agent.currentLink().end.y, 8, 0.01f);

    // With the walker put at the far end by hand, the next frame must end the crossing and return
    // it to the mesh.
    walker.SetPosition(agent.currentLink().end);
    game.Frames(1);
    EXPECT_TRUE(agent.isOnMesh());
    EXPECT_NEAR(walker.position().y, 8, 0.01f);
}

TEST_F(NavAgentTest, TakesASharedLinkTheWayItGoes) {
    // The surface is not built again after this, so a link has to join the existing mesh by
    // itself.
    game.Create("Ladder").AddWith<NavLink>([&](NavLink& link) {
        link.start = game.Create("Foot", {-25, 0, 70});
        link.end = game.Create("Top", {-15, 8, 70});
        link.bidirectional = false;
    });
    agent.SetDestination({10, 8, 80});
    ASSERT_TRUE(Arrives());
    EXPECT_LT(DistanceTo({10, 8, 80}), 0.01f);
    agent.SetDestination({});
    // The link leads upwards only, so from the top the origin cannot be reached.
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);
}

TEST_F(NavAgentTest, PassesOncomersAndObstacles) {
    NavAgent& oncomer = AddWalker(game, {40, 0, 0}, 10);
    const Object& crate = game.Create("Crate", {60, 0, 0}).Add<NavObstacle>().object();
    agent.speed = 10;
    agent.SetDestination({80, 0, 0});
    oncomer.SetDestination({});
    float closest = kInfinity;
    ASSERT_TRUE(game.PlayUntil([&] {
        // Taken whenever PlayUntil asks, so the least distance on the way counts and not just the
        // one at the end. Both agents walk along z 0, where the crate stands too.
        closest = std::min({closest, DistanceTo(oncomer.object().position()), DistanceTo(crate.position())});
        return !agent.hasPath() && !oncomer.hasPath();
    }));
    EXPECT_GT(closest, 3);
}

TEST(NavCrowd, NobodyGetsStuckOrGoesFarOutOfTheWay) {
    TestGame game;
    AddTown(game);
    game.Create("Surface").Add<NavSurface>().Build();
    // Multiples of 8 often lie on the edges and corners of tiles.
    const auto anywhere = [&] {
        const Vec3 point = Vec3(game.random().Int(-20, 21), 0, game.random().Int(-20, 21)) * 8.0f;
        // The last corner of a path from the origin is a spot that can be reached, even where the
        // random point lies inside a building.
        return game.navigation().FindPath({}, point).corners.back();
    };
    std::vector<std::pair<Ref<NavAgent>, float>> deadlines;
    for (int index = 0; index < 300; ++index) {
        NavAgent& agent = AddWalker(game, anywhere(), index % 2 ? 30 : 10);
        agent.radius = 0;
        agent.SetDestination(anywhere());
        // A straight 100 units at speed 10 allow 1.5 + 1.3 * 10 = 14.5 s, so a detour of about 30
        // percent is tolerated.
        deadlines.emplace_back(agent,
                               1.5f + 1.3f * Distance(agent.object().position(), agent.destination()) / agent.speed);
    }
    while (!deadlines.empty()) {
        game.Frames(10);
        // An entry leaves the list on arrival or at its deadline, and both must find the agent at
        // its destination. A late agent fails here, and the loop is sure to end.
        std::erase_if(deadlines, [&](const auto& entry) {
            const auto& [agent, deadline] = entry;
            if (agent->hasPath() && game.time() < deadline) return false;
            EXPECT_LT(Distance(agent->object().position(), agent->destination()), 0.2f);
            return true;
        });
    }
}

/// Sends 50 agents across a town, bars all but its northern street after a second, and returns where they end.
std::vector<Vec3> CrossTown() {
    TestGame game;
    AddTown(game);
    NavSurface& surface = game.Create("Surface").Add<NavSurface>();
    surface.Build();
    std::vector<Ref<NavAgent>> agents;
    for (int index = 0; index < 50; ++index) {
        agents.push_back(AddWalker(game, Vec3(-165, 0, index * 6 - 150)));
        // Goals mirror the starts: the first agent goes from z -150 to 150, the last from 144 to
        // -144, so their ways cross in the middle.
        agents.back()->SetDestination(Vec3(165, 0, 150 - index * 6));
    }
    game.Play(1);
    AddSolid(game, {0, 0, -12}, {2, 10, 330});
    // The agents keep walking while the new mesh is in the making, so they must change course on
    // the way.
    surface.BuildAsync();

    const bool arrived = game.PlayUntil(
        [&] {
            for (const Ref<NavAgent>& agent : agents) {
                const Vec3 position = agent->object().position();
                // The wall is 2 thick about x 0 and reaches from z -177 to 153, so this is its
                // inside.
                EXPECT_FALSE(std::abs(position.x) < 1 && position.z < 153);
            }
            return std::ranges::none_of(agents, [](const auto& agent) { return agent->hasPath(); });
        },
        45);
    EXPECT_TRUE(arrived);

    std::vector<Vec3> ends;
    for (const Ref<NavAgent>& agent : agents) {
        ends.push_back(agent->object().position());
        EXPECT_LT(Distance(ends.back(), agent->destination()), 8);
    }
    return ends;
}

// The ends are compared exactly, so the background build must take effect at the same moment in
// both runs.
TEST(NavCrowd, FiftyAgentsCrossATownAndGoAroundANewWallTheSameWayTwice) { EXPECT_EQ(CrossTown(), CrossTown()); }

}  // namespace
}  // namespace rubble
