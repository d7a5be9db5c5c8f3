/*
 * Simulates rigid bodies in small scenes and checks where they end and how fast they move. Tests
 * set up a fresh game, let it play for a time and compare positions or velocities with values
 * worked out by hand. They cover resting and waking, pushes, frozen axes, interpolation, parents,
 * layers and fast impacts. The last ones use hundreds of pieces to check that crowds settle and
 * that equal scenes give equal results.
 */
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Bodies, EveryFormComesToRestAndFallsWhenItsSupportGoes) {
    TestGame game;
    const auto slab = CollisionShape::FromBoxes({{{-20, -1, -20}, {20, 0, 20}}});
    // Two legs, a top and a block on it. The origin is at the feet, so an upright table rests at
    // height 0 whatever its scale.
    const auto table = CollisionShape::FromBoxes({{{0, 0, 0}, {0.5f, 1, 2}},
                                                  {{2.5f, 0, 0}, {3, 1, 2}},
                                                  {{0, 1, 0}, {3, 1.2f, 2}},
                                                  {{1, 1.2f, 1}, {2, 3, 1.5f}}});
    MeshCollider& ground = game.Create("Ground").Add<MeshCollider>(slab);
    game.Create("", {-10, 2, 0}).Add<SphereCollider>().object().Add<Body>();
    game.Create("", {-5, 2, 0})
        .SetEulerAngles({80, 0, 0})
        .Add<CapsuleCollider>()
        .object()
        .Add<Body>()
        .SetAngularDrag(1);
    game.Create("", {0, 2, 0}).SetEulerAngles({5, 0, 5}).Add<MeshCollider>(table, true).object().Add<Body>();
    game.Create("", {6, 2, 0}).SetLocalScale(2).Add<MeshCollider>(table).object().Add<Body>();
    // Already stacked, with centres at 0.5, 1.5, 2.5 and 3.5, so the pile must just hold.
    for (int i = 0; i < 4; ++i) AddCrate(game, {0, 0.5f + i, -5});

    // Before the first step no body may count as awake yet, and the wait below would then end at
    // once.
    game.Frames(1);
    EXPECT_TRUE(game.PlayUntil([&] { return game.physics().awakeBodyCount() == 0; }, 5));
    const auto bodies = game.FindAll<Body>();
    // In order of creation: ball, capsule lying on its side, the two tables, then the crates from
    // the bottom up.
    const std::array heights{0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 1.5f, 2.5f, 3.5f};
    for (std::size_t i = 0; i < heights.size(); ++i)
        EXPECT_NEAR(bodies[i]->object().position().y, heights[i], 0.04f) << i;

    // The new slab starts at z 15, away from all the bodies. They are asleep by now, so they must
    // also be woken by the change.
    ground.SetShape(CollisionShape::FromBoxes({{{-20, -1, 15}, {20, 0, 20}}}));
    game.Play(1.5f);
    for (const Ref<Body>& body : bodies) EXPECT_LT(body->object().position().y, -3);
}

TEST(Bodies, PushesWaitForTheNextActiveStepAndItsMass) {
    // Both pushes of 50 count, so 100 in all, at mass 4 and a step of 0.02 s. Force gives 100 *
    // 0.02 / 4 = 0.5, Acceleration 100 * 0.02 = 2, Impulse 100 / 4 = 25 and VelocityChange the
    // full 100.
    const std::pair<ForceMode, float> cases[]{{ForceMode::Force, 0.5f},
                                              {ForceMode::Acceleration, 2},
                                              {ForceMode::Impulse, 25},
                                              {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        TestGame game;
        Body& body = AddCrate(game, {}).SetUsesGravity(false);
        body.AddForce(kRight * 50.0f, mode);
        // The mass is set after the first push, yet the result must be that of mass 4, so a push
        // is not turned into speed when it is made.
        body.SetMass(4).object().SetActive(false);
        game.Frames(5);
        // Given while the object is inactive, and still kept for when it comes back.
        body.AddForce(kRight * 50.0f, mode);
        body.object().SetActive(true);
        game.Frames(5);
        EXPECT_TRUE(Near(body.velocity(), kRight * speed, 1e-4f));
    }
}

TEST(Bodies, TurnAboutTheMiddleOfTheirCollidersAndKeepFrozenAxes) {
    TestGame game;
    Object& piece = game.Create("Piece").SetLocalScale(2);
    piece.AddChild("Mesh", {1, 0, 0}).Add<BoxCollider>(Vec3(1), Vec3(0.5f));
    // Frozen height holds the piece up against gravity, and of the torque about three axes just
    // the turn about y is left.
    Body& body = piece.Add<Body>().SetFrozen(Freeze::PositionY | Freeze::RotationX | Freeze::RotationZ);
    body.AddTorque(Vec3(3), ForceMode::VelocityChange);
    game.Play(0.5f);
    EXPECT_GT(Angle(piece.forward(), kForward), 45);
    EXPECT_TRUE(Near(piece.up(), kUp, 1e-4f));
    // The box's middle is at 1 + 0.5 = 1.5 along x, and scaled by 2 that gives (3, 1, 1). It is
    // still there after the turn, so the piece swung about this point and not about its own
    // origin.
    EXPECT_TRUE(Near(body.centerOfMass(), {3, 1, 1}, 0.01f));
}

TEST(Bodies, MoveEvenlyFromFrameToFrameEvenWhileTheirRotationIsSet) {
    TestGame game;
    Object& object = AddCrate(game, {}).SetUsesGravity(false).SetVelocity(kRight * 60.0f).object();
    game.Frames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = object.position().x;
        object.SetEulerAngles({0, frame, 0});
        game.Frames(1);
        // Speed 60 means 1 unit a frame, but a physics step of 0.02 s covers 1.2. Shown without
        // interpolation, the crate would move by uneven amounts. Setting the rotation must not
        // break that.
        ASSERT_NEAR(object.position().x - before, 1, 1e-3f);
        ASSERT_LT(Angle(object.rotation(), Euler(0, frame, 0)), 0.1f);
    }
    object.SetPosition({0, 50, 0});
    game.Frames(1);
    // A new position applies at once and is not blended with the old one, and the velocity carries
    // on from there.
    EXPECT_TRUE(Near(object.position(), {0.6f, 50, 0}, 0.7f));
}

TEST(Bodies, ADynamicChildGoesItsOwnWayAndAKinematicOneRidesAlong) {
    TestGame game;
    Body& loose = AddCrate(game, {0, 5, 0}).SetUsesGravity(false);
    Body& carrier = AddCrate(game, {}).SetUsesGravity(false).SetVelocity(kRight);
    Body& rider = AddCrate(game, {0, 0.5f, 0}).SetKinematic(true);
    loose.object().SetParent(carrier.object());
    rider.object().SetParent(carrier.object());
    game.Play(2);
    // The carrier has moved by 2, but a simulated child keeps its own place in the world.
    EXPECT_TRUE(Near(loose.object().position(), {0, 5, 0}, 1e-3f));
    EXPECT_TRUE(Near(rider.object().position(), {2, 0.5f, 0}, 0.05f));
}

TEST(Bodies, LayersMasksAndIgnoringDecideWhoFallsThrough) {
    TestGame game;
    constexpr Layer kGhosts{9};
    Object& ground = AddGround(game);
    game.physics().SetLayersMeet(kGhosts, Layer::Default, false);
    std::vector<Ref<Body>> crates;
    for (int i = 0; i < 4; ++i) crates.emplace_back(AddCrate(game, {3 * i, 0.5f, 0}));
    // The crates come to rest first, so the changes below have to undo contacts that already
    // exist.
    game.Play(1);
    crates[0]->object().SetLayer(kGhosts);
    crates[1]->SetExcludedLayers(Layer::Default);
    game.physics().Ignore(*crates[2]->Get<Collider>(), *ground.Get<Collider>());
    // Switching the crate off and on must not make it forget which collider it ignores.
    crates[2]->object().SetActive(false).SetActive(true);
    // This crate is a ghost as well, but its own included layers outweigh the rule that ghosts and
    // Default do not meet.
    crates[3]->SetIncludedLayers(Layer::Default).object().SetLayer(kGhosts);
    game.Play(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(crates[i]->object().position().y > 0, i == 3) << i;
}

TEST(Bodies, BounceAndNeverPassAThinWall) {
    for (float speed : {20.0f, 90.0f, 400.0f}) {
        TestGame game;
        // The wall is 0.2 thick, while a ball at 400 covers 8 units in a step, so testing just the
        // end of each step would miss it.
        AddBlock(game, {0, 0, 30}, {100, 100, 0.2f}).Get<Collider>()->SetSurface({.bounce = 0.5f});
        Object& ball = game.Create("Ball").Add<SphereCollider>(0.2f).object();
        Body& body = ball.Add<Body>().SetUsesGravity(false).SetVelocity(kForward * speed);
        game.Play(2);
        // Half the speed comes back, reversed. Even the slowest ball needs just 1.5 s for the 30
        // units, so 2 s are enough.
        EXPECT_NEAR(body.velocity().z, -speed / 2, speed / 20);
    }
}

TEST(Bodies, AThousandPiecesThrownAtTheGroundStayOnItAndFallAsleep) {
    TestGame game;
    const auto pieces = BuildFallingPieces(game, 1000, 30);
    game.Frames(1);
    // A few pieces may still be rocking in so large a heap, so it need not be wholly at rest.
    EXPECT_TRUE(game.PlayUntil([&] { return game.physics().awakeBodyCount() < 100; }, 10));
    EXPECT_EQ(std::ranges::count_if(pieces, [](const Ref<Body>& piece) { return piece->object().position().y < 0; }),
              0);
}

TEST(Bodies, TheSameSceneEndsTheSameWay) {
    // Blocks rain down; hooked hulls are dropped into one another, so that their contacts are many and deep.
    const auto rain = [](TestGame& game) { return BuildFallingPieces(game, 300, 30); };
    const auto tangle = [](TestGame& game) {
        game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
        const auto hook = CollisionShape::FromBoxes({{{0, 0, 0}, {1, 0.25f, 0.5f}}, {{0, 0.25f, 0}, {0.25f, 1, 0.5f}}});
        std::vector<Ref<Body>> pieces;
        for (int i = 0; i < 200; ++i) {
            // Each layer has two rows of ten, and layers are 0.7 apart. Hook 37 goes to (4.2, 1.7,
            // 0.4). A hook is 1 long and 1 high, so neighbours crowd into one another from the
            // start.
            const Vec3 spot(0.6f * static_cast<float>(i % 10), 1 + 0.7f * static_cast<float>(i / 20),
                            0.4f * static_cast<float>(i / 10 % 2));
            Object& piece = game.Create("Hook", spot).SetEulerAngles({0, 37.0f * static_cast<float>(i), 0});
            pieces.emplace_back(piece.Add<MeshCollider>(hook, true).object().Add<Body>());
        }
        return pieces;
    };
    for (const auto& build : {std::function(rain), std::function(tangle)}) {
        const auto play = [&](TestGame& game) {
            const auto pieces = build(game);
            game.Play(1);
            std::vector<Vec3> positions;
            for (const Ref<Body>& piece : pieces) positions.push_back(piece->object().position());
            return positions;
        };
        TestGame first, second;
        // Exact equality, without a tolerance, so the order in which contacts are solved must not
        // vary between runs.
        EXPECT_TRUE(play(first) == play(second));
    }
}

}  // namespace
}  // namespace rubble
