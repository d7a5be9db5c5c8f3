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

/// The seconds that a frame of `game` takes.
double SecondsOfAFrame(TestGame& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Frames(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each crate at one spot was paired with every other: 800 of them took 1.2 GB and frames of 2.5 s.
TEST(Crowds, ThingsStackedAtOneSpotTakeBoundedMemoryAndTimeAndAreToldOnce) {
    constexpr int kCount = 3000;
    constexpr std::size_t kCap = std::size_t{1} << 30;
    constexpr int kFrames = 60;
    // A falling heap of as many is the ordinary case of that size. The stack pairs each crate with as many of the
    // others as it may, which takes some seventeen times the heap's second of play; paired whole, it ran out of the
    // gigabyte.
    constexpr double kSlowerThanAHeap = 50;
    EXPECT_TRUE(RunsWithinMemory(kCap, [&] {
        TestGame heap, stack;
        BuildFallingPieces(heap, kCount, 0);
        stack.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
        for (int i = 0; i < kCount; ++i) AddCrate(stack, {0, 3, 0}, Vec3(kPieceSize));
        // Frame by frame in turn, so that a busy machine slows both alike.
        double heapSeconds = 0, stackSeconds = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            heapSeconds += SecondsOfAFrame(heap);
            stackSeconds += SecondsOfAFrame(stack);
        }
        EXPECT_LT(stackSeconds, heapSeconds * kSlowerThanAHeap);
        EXPECT_EQ(heap.LinesWith(kCrowdWarning), 0);
        EXPECT_EQ(stack.LinesWith(kCrowdWarning), 1);
    }));
}

}  // namespace
}  // namespace rubble
