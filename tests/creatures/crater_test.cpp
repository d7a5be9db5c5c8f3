/*
 * Sets creatures at the bottom of a pit, or on a lid over it, and checks whether they climb, fall
 * or jump to get at the player. Pit returns the sandbox's options together with a furnishing step
 * that shapes the ground, and each test hands these to Menagerie, which waits for the navigation
 * mesh. Heights count from the rim at zero, so a creature on the floor stands at minus the depth.
 */
#include "creature_test.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/creatures/agent_helpers.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

// The middle of the opening, level with the rim. The pit reaches from x = -15 to 15 and from z =
// 30 to 60.
const Vec3 kInPit{0, 0, 45};

/// Ground with a pit 30 across in front of the player, which a lid covers if it is asked for.
FlatSandbox Pit(float depth, bool lidded = false) {
    // Captures by value, because the furnishing runs after Pit has returned and its parameters are
    // gone.
    return {.map = {.destructibleGround = true, .pickups = false}, .furnish = [=](content::Sandbox& sandbox) {
                // The whole ground sinks to become the pit's floor, and the slabs around the
                // opening bring the rest back up to zero.
                sandbox.scenery.Find("Ground")->Move(-kUp * depth);
                // Takes the middle of the upper face, so the slab's own center lies half its
                // height lower, at -2.5 for a depth of 5.
                const auto addSlab = [&](const char* name, Vec3 top, Vec3 size) {
                    Object& slab = sandbox.scenery.AddChild(name, top - kUp * (size.y / 2));
                    slab.SetTag(tags::kGround).SetLayer(layers::kGround).Add<BoxCollider>(size);
                };
                // Centered 65 away and 100 long, these slabs end 15 from the pit's middle, at z =
                // 30 and z = 60. The next pair closes the two sides between them.
                for (const Vec3 side : {kForward, -kForward}) addSlab("Rim", kInPit + side * 65.0f, {230, depth, 100});
                for (const Vec3 side : {kRight, -kRight}) addSlab("Rim", kInPit + side * 65.0f, {100, depth, 30});
                if (lidded) addSlab("Lid", kInPit, {30, depth, 30});
            }};
}

TEST(Craters, AChaserClimbsOutOfAShallowOneAndStandsInADeepOne) {
    for (const char* name : {"Bruiser", "TickTock"}) {
        for (const auto& [rise, climbs] : {std::pair(8.0f, true), std::pair(13.0f, false)}) {
            if (!climbs && name == std::string_view("TickTock")) continue;
            SCOPED_TRACE(fmt::format("{} {} below", name, rise));
            // The rise is measured from the pit's floor to the player's eyes, so the pit is
            // shallower than that by the eye height.
            const float depth = rise - PlayerManager::kEyeHeight;
            Menagerie play(Pit(depth));
            const auto chaser = play.Spawn(name, kInPit - kUp * depth);
            play.Wake();
            EXPECT_EQ(play.WaitUntil([&] { return chaser->object().position().y > -0.5f; }, 4), climbs);
            if (climbs) {
                EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health < 100; }, 5));
                // Whatever pace the climb used, the agent must be back at the creature's own speed
                // afterwards.
                EXPECT_EQ(chaser->agent->speed, chaser->_speed);
            } else {
                EXPECT_LT(Distance(Flat(chaser->object().position()), kInPit), 2);
            }
        }
    }
}

TEST(Craters, AChaserThatWakesAtTheWallClimbsToo) {
    constexpr float kDepth = 5;
    Menagerie play(Pit(kDepth));
    // Half a unit from the wall at z = 30, so the climb has to begin without a run-up.
    const auto chaser = play.Spawn("Bruiser", {0, -kDepth, 30.5f});
    play.Frames(2);
    play.Wake();
    EXPECT_TRUE(play.WaitUntil([&] { return chaser->object().position().y > 0; }, 2));
}

TEST(Craters, AChaserFallsWhenItsFloorGoesAndThenGoesOn) {
    constexpr float kDepth = 7;
    Menagerie play(Pit(kDepth, true));
    play.Wait(6);
    const auto chaser = play.Spawn("Bruiser", kInPit + kForward * 8.0f);
    play.Wake();
    play.Wait(0.3f);
    // Must be false while the lid still holds, so that the change below can only come from losing
    // the floor.
    EXPECT_FALSE(chaser->shouldDieWhenContactGround);
    play.sandbox().scenery.Find("Lid")->Destroy();
    ASSERT_TRUE(play.WaitUntil([&] { return chaser->shouldDieWhenContactGround; }, 0.1f));
    ASSERT_TRUE(play.WaitUntil([&] { return chaser->agent->enabled(); }, 2));
    // A fall of 7 has to be survived, with the creature standing on the pit's floor. It must then
    // still climb out and hurt the player.
    EXPECT_NEAR(chaser->object().position().y, -kDepth, 0.5f);
    EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health < 100; }));
}

TEST(Jumps, AnAgentJumpsToALedgeUnlessItIsTooFar) {
    // The player is about 46 away, 45 across and 10 up, which lies within a limit of 80 and beyond
    // one of 3.
    for (const auto& [limit, jumps] : {std::pair(80.0f, true), std::pair(3.0f, false)}) {
        Menagerie play(Pit(10));
        // The jump is planned once, so the navigation mesh must be there.
        play.Wait(1);
        const auto kangaroo = play.Spawn("Kangaroo", kInPit - kUp * 10.0f);
        // The creature's own behavior is off, so nothing but the jump moves it.
        kangaroo->SetEnabled(false);
        Object& scout = play.sandbox().scene.AddTemplate("Scout");
        scout.Add<NavAgent>().radius = 0;
        scout.Add<ReturnNavmeshInfo>();
        auto& jump = kangaroo->object().Add<AgentJumpToTarget>();
        jump.agent = kangaroo->agent;
        jump.body = kangaroo->Get<Body>();
        jump.Target = play.player();
        jump.DummyAgent = scout;
        jump.MaxJumpableDistance = limit;
        play.Frames(2);
        jump.GetStartPointAndMoveToPosition();
        play.Wait(3);
        EXPECT_NEAR(kangaroo->object().position().y, jumps ? 0 : -10, 0.6f);
        // The agent has to be on again after a jump, and also when the jump was refused.
        EXPECT_TRUE(kangaroo->agent->enabled());
        EXPECT_EQ(play.Logged("Too far to jump"), !jumps);
    }
}

}  // namespace
}  // namespace rubble
