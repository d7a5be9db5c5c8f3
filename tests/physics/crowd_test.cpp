#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"
#include "support/memory_cap.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

constexpr std::string_view kCrowdWarning = "Too many bodies lie at one spot";

/// The worst frame, in seconds, of a second of play.
double WorstFrameOf(TestGame& game) {
    double worst = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        game.Frames(1);
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return worst;
}

// Each crate at one spot would be paired with every other: 3000 of them took some 16 GB and seconds a frame.
TEST(Crowds, ThingsStackedAtOneSpotTakeBoundedMemoryAndTimeAndAreToldOnce) {
    constexpr int kCount = 3000;
    constexpr std::size_t kCap = std::size_t{1} << 30;
    // A falling heap of as many is the ordinary case of that size. The stack's first frames pair each crate with as
    // many of the others as it may, which takes some twelve times the heap's worst frame; a stack paired whole took a
    // thousand times.
    constexpr double kSlowerThanAHeap = 25;
    EXPECT_TRUE(RunsWithinMemory(kCap, [&] {
        double heap = 0;
        {
            TestGame game;
            game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
            BuildFallingPieces(game, kCount, 0);
            heap = WorstFrameOf(game);
            EXPECT_EQ(game.LinesWith(kCrowdWarning), 0);
        }
        TestGame game;
        game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
        for (int i = 0; i < kCount; ++i) AddCrate(game, {0, 3, 0}, Vec3(kPieceSize));
        EXPECT_LT(WorstFrameOf(game), heap * kSlowerThanAHeap + 0.05);
        EXPECT_EQ(game.LinesWith(kCrowdWarning), 1);
    }));
}

}  // namespace
}  // namespace rubble
