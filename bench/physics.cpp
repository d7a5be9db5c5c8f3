// The physics layer under the game's heaviest loads. `FallingPieces` may take 1.3 times as long as its bare twin.
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/collision_shape.h"
#include "engine/physics/detail/bullet_math.h"
#include "frames.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

using physics::ToBullet;

constexpr int kPieces = 1000;
/// Two seconds, in which hardly a piece falls asleep.
constexpr int kFallingFrames = 120;

/// The argument is the speed at which they are thrown.
void FallingPieces(benchmark::State& state) {
    TestGame game;
    BuildFallingPieces(game, kPieces, static_cast<float>(state.range(0)));
    PlayFrames(state, game);
}
BENCHMARK(FallingPieces)->Arg(0)->Arg(30)->Iterations(kFallingFrames)->Unit(benchmark::kMillisecond);

void FallingPiecesInBareBullet(benchmark::State& state) {
    std::deque<btBoxShape> tiles;
    btCompoundShape ground;
    for (const Bounds& box : TiledGroundBoxes()) {
        ground.addChildShape(ToBullet(Pose{box.center()}), &tiles.emplace_back(ToBullet(box.size() / 2.0f)));
    }
    btBoxShape piece(ToBullet(Vec3(kPieceSize / 2)));
    btVector3 inertia;
    piece.calculateLocalInertia(1, inertia);
    std::deque<btRigidBody> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.addRigidBody(&bodies.emplace_back(0, nullptr, &ground));
    for (const Pose& pose : PiecePoses(kPieces)) {
        btRigidBody& body = bodies.emplace_back(1, nullptr, &piece, inertia);
        body.setCenterOfMassTransform(ToBullet(pose));
        body.setLinearVelocity(ToBullet(-kUp * static_cast<float>(state.range(0))));
        body.setCcdMotionThreshold(kPieceSize / 2);
        body.setCcdSweptSphereRadius(kPieceSize * 0.4f);
        world.addRigidBody(&body);
    }
    for (auto _ : state) world.stepSimulation(Clock::kFrameTime, 1, Clock::kFixedStep);
}
BENCHMARK(FallingPiecesInBareBullet)->Arg(0)->Arg(30)->Iterations(kFallingFrames)->Unit(benchmark::kMillisecond);

void BlocksAndPiecesAtRest(benchmark::State& state) {
    TestGame game;
    BuildFallingPieces(game, kPieces, 0);
    for (int i = 0; i < 1000; ++i) AddBlock(game, Vec3(10 + i % 32, 0.5f, i / 32) * 4.0f, Vec3(4));
    game.Play(8);
    state.counters["awake"] = game.physics().awakeBodyCount();
    PlayFrames(state, game);
}
BENCHMARK(BlocksAndPiecesAtRest)->Iterations(600)->Unit(benchmark::kMillisecond);

/// A hundred kinematic creatures of ten trigger boxes each, walking in a crowd and swinging every limb.
void CrowdOfTriggers(benchmark::State& state) {
    TestGame game;
    game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
    std::vector<Ref<Object>> creatures;
    for (int i = 0; i < 100; ++i) {
        Object& creature = game.Create("Creature", Vec3(i % 10, 0, i / 10) * 4.0f).SetEulerAngles({0, 37 * i, 0});
        creature.Add<Body>().SetKinematic(true);
        for (int limb = 0; limb < 10; ++limb) {
            creature.AddChild("Limb", {limb % 2 - 0.5f, 0.4f * limb, 0}).Add<BoxCollider>().SetTrigger(true);
        }
        creatures.emplace_back(creature);
    }
    PlayFrames(state, game, [&](int frame) {
        for (const Ref<Object>& creature : creatures) {
            creature->Move(creature->forward() * 0.08f).Rotate({0, 1, 0});
            for (Object* limb : creature->childList()) limb->SetLocalEulerAngles({30 * std::sin(frame * 0.1f), 0, 0});
        }
    });
}
BENCHMARK(CrowdOfTriggers)->Iterations(300)->Unit(benchmark::kMillisecond);

/// A car of a hundred colliders circling on ground of ten thousand boxes, whose shape is swapped at every frame.
void BuiltCarOnCrumblingGround(benchmark::State& state) {
    TestGame game;
    std::vector<Bounds> boxes;
    for (int i = 0; i < 10000; ++i)
        boxes.push_back(Bounds::Around(Vec3(i % 100 - 50, -0.5f, i / 100 - 50) * 2.0f, Vec3(2)));
    const std::array shapes{CollisionShape::FromBoxes(boxes), CollisionShape::FromBoxes(boxes)};
    MeshCollider& ground = game.Create("Ground").Add<MeshCollider>();
    FourWheeler car(game, {});
    for (int i = 0; i < 100; ++i) {
        car.body->object().AddChild("Block", {i % 5 - 2, 1.5f + i / 50, i / 5 % 10 - 4.5f}).Add<BoxCollider>();
    }
    car.Drive(1, 1);
    PlayFrames(state, game, [&](int frame) { ground.SetShape(shapes[frame % 2]); });
}
BENCHMARK(BuiltCarOnCrumblingGround)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
