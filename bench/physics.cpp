// The physics layer under the game's heaviest loads. `FallingPieces` may take 1.1 times as long as its bare twin.
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>

#include "engine/physics/collision_shape.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/motion.h"
#include "frames.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

using physics::ToBullet;

constexpr int kPieces = 1000;
/// Two seconds, in which hardly a piece falls asleep.
constexpr int kFallingFrames = 120;
/// Rounds of each side, whose median ratio is reported.
constexpr int kFallingRounds = 5;

/// The same pieces on the same ground in Bullet's own world, with our gravity, friction, angular drag and rule for
/// falling asleep.
class BareFall {
public:
    BareFall(float speed, Vec3 gravity, float angularDrag) : piece_(ToBullet(Vec3(kPieceSize / 2))) {
        gDeactivationTime = physics::kTimeToSleep;
        world_.setGravity(ToBullet(gravity));
        // Bullet keeps (1 - damping) to the power of the step's length; we keep 1 - drag times the step.
        const float angularDamping = 1 - std::pow(1 - angularDrag * Clock::kFixedStep, 1 / Clock::kFixedStep);
        for (const Bounds& box : TiledGroundBoxes()) {
            ground_.addChildShape(ToBullet(Pose{box.center()}), &tiles_.emplace_back(ToBullet(box.size() / 2.0f)));
        }
        Add(bodies_.emplace_back(0, nullptr, &ground_));
        btVector3 inertia;
        piece_.calculateLocalInertia(1, inertia);
        // How far a piece reaches from its centre, which turns a spin into the speed of its corners.
        const float reach = Length(Vec3(kPieceSize / 2));
        for (const Pose& pose : PiecePoses(kPieces)) {
            btRigidBody& body = bodies_.emplace_back(1, nullptr, &piece_, inertia);
            body.setCenterOfMassTransform(ToBullet(pose));
            body.setLinearVelocity(ToBullet(-kUp * speed));
            body.setCcdMotionThreshold(kPieceSize / 2);
            body.setCcdSweptSphereRadius(kPieceSize * 0.4f);
            body.setSleepingThresholds(physics::kRestSpeed, physics::kRestSpeed / reach);
            body.setDamping(0, angularDamping);
            Add(body);
        }
    }
    ~BareFall() {
        for (btRigidBody& body : bodies_) world_.removeRigidBody(&body);
        gDeactivationTime = kBulletTimeToSleep;
    }

    void Step() { world_.stepSimulation(Clock::kFrameTime, 1, Clock::kFixedStep); }

private:
    static constexpr float kBulletTimeToSleep = 2;

    void Add(btRigidBody& body) {
        // Bullet multiplies the frictions of two bodies, where we take their mean.
        body.setFriction(std::sqrt(Surface{}.friction));
        world_.addRigidBody(&body);
    }

    std::deque<btBoxShape> tiles_;
    btCompoundShape ground_;
    btBoxShape piece_;
    std::deque<btRigidBody> bodies_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// 1000 pieces falling for two seconds, beside the same in bare Bullet, which has no threads; so ours gets none either.
/// The two take turns frame by frame, so that a busy machine slows both alike. The argument is the speed at which
/// they are thrown.
void FallingPieces(benchmark::State& state) {
    const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    const auto speed = static_cast<float>(state.range(0));
    std::vector<double> ratios;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        TestGame game;
        const std::vector<Ref<Body>> pieces = BuildFallingPieces(game, kPieces, speed);
        BareFall twin(speed, game.physics().gravity(), pieces.front()->angularDrag());
        double oursInRound = 0, bareInRound = 0;
        for (int frame = 0; frame < kFallingFrames; ++frame) {
            // Neither always goes first, and so finds its data where the other left the cache.
            const bool oursFirst = (frame + ratios.size()) % 2 == 0;
            if (oursFirst) oursInRound += MillisecondsOf([&] { game.Step(); });
            bareInRound += MillisecondsOf([&] { twin.Step(); });
            if (!oursFirst) oursInRound += MillisecondsOf([&] { game.Step(); });
        }
        ratios.push_back(oursInRound / bareInRound);
        ours += oursInRound;
        bare += bareInRound;
    }
    std::ranges::sort(ratios);
    const double frames = static_cast<double>(state.iterations()) * kFallingFrames;
    state.counters["ours_ms"] = ours / frames;
    state.counters["bare_ms"] = bare / frames;
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(FallingPieces)->Arg(0)->Arg(30)->Iterations(kFallingRounds)->Unit(benchmark::kMillisecond);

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
    const auto crowd = AddTriggerCrowd(game, 100, 10, 4);
    PlayFrames(state, game, [&](int frame) { MarchTriggerCrowd(crowd, frame); });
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
