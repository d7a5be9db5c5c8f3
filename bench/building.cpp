// What a town of placed blocks and a car of attached ones cost the main thread.
#include "frames.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/blocks.h"
#include "support/built_car.h"

namespace rubble {
namespace {

/// Opens the block building mode and builds a heap of every kind of block, ten by ten and as high as it takes.
BuilderWeaponScript& BuildHeap(PlayedSandbox& play, int count) {
    play.Tap("Creative");
    BuilderWeaponScript& builder = *play.registry()._builder_mech_controller.As<BuilderWeaponScript>();
    for (int index = 0; index < count; ++index) {
        builder.ChangeBlock(index % static_cast<int>(builder.blocks.size()));
        builder.ray_hit_point = Vec3(-20, 2, 12) + Vec3(index % 10, index / 100, index / 10 % 10) * kGridStep;
        builder.SpawnBlock();
    }
    play.Wait(1);
    return builder;
}

void BlocksAtRest(benchmark::State& state) {
    PlayedSandbox play;
    BuildHeap(play, static_cast<int>(state.range(0)));
    PlayFrames(state, play.game());
}
BENCHMARK(BlocksAtRest)->Arg(1000)->Iterations(600);

/// What a brick adds to the frame in which it is placed, beside that many blocks.
void PlacingOneMoreBlock(benchmark::State& state) {
    PlayedSandbox play;
    BuilderWeaponScript& builder = BuildHeap(play, static_cast<int>(state.range(0)));
    builder.ChangeBlock(0);
    builder.break_effect = nullptr;
    FrameTimes placing, idle;
    for (auto _ : state) {
        builder.ray_hit_point = {-40, 2, -20};
        placing.Measure([&] {
            builder.SpawnBlock();
            play.game().Step();
        });
        builder.DeletePointedBlock(*play.registry().blocks.back());
        play.Frames(3);
        idle.Measure([&] { play.game().Step(); });
    }
    state.counters["added_ms"] = placing.Percentile(50) - idle.Percentile(50);
}
BENCHMARK(PlacingOneMoreBlock)->Arg(1)->Arg(1000)->Iterations(300);

void TntInAHeapOfBlocks(benchmark::State& state) {
    PlayedSandbox play;
    BuildHeap(play, 100);
    const Ref<TNTblockScript> charge = play.game().Find<TNTblockScript>();
    PlayFrames(state, play.game(), [&](int) {
        if (charge) charge->Boom();
    });
}
BENCHMARK(TntInAHeapOfBlocks)->Iterations(180);

void CarOfAHundredBlocksDriving(benchmark::State& state) {
    PlayedSandbox play;
    DriveOff(play, PlaceBuiltCar(play, {}, 100).object());
    play.KeyDown(Key::D);
    PlayFrames(state, play.game());
}
BENCHMARK(CarOfAHundredBlocksDriving)->Iterations(600);

}  // namespace
}  // namespace rubble
