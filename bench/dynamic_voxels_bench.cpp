// The shared voxel jobs on a building of a given side, and what a hit on a dynamic one costs the main thread.
#include <benchmark/benchmark.h>

#include "content/voxel/dynamic_models.h"
#include "engine/scene/scenes.h"
#include "frames.h"
#include "support/plain_grids.h"
#include "support/played_game.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/jobs/grid_shape.h"

namespace rubble {
namespace {

template <class Work>
void TimeOnBuilding(benchmark::State& state, Work work) {
    const CellGrid grid = BuildingGrid(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(work(grid));
}

void VoxelQuadsPlain(benchmark::State& state) { TimeOnBuilding(state, PlainQuads); }

void VoxelQuads(benchmark::State& state) {
    TimeOnBuilding(state, [](const CellGrid& grid) { return GreedyQuads(grid); });
}

void VoxelShape(benchmark::State& state) {
    TimeOnBuilding(state, [](const CellGrid& grid) { return ShapeOfGrid(grid); });
}

void VoxelIsolation(benchmark::State& state) {
    TimeOnBuilding(state, [](const CellGrid& grid) { return dynamic::CCL_Job(grid, dynamic::IsolationOrigin::YNeg); });
}

BENCHMARK(VoxelQuadsPlain)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(VoxelQuads)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(VoxelShape)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(VoxelIsolation)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

/// A bullet every half second, with its chips, the new mesh and the new collider.
void DynamicVoxelHits(benchmark::State& state) {
    constexpr int kFramesBetweenHits = 30;
    constexpr int kHitsInARow = 5;
    constexpr int kSpacing = 6;
    constexpr float kBulletRadius = 2;
    PlayedGame play(
        {.jobTiming = JobTiming::Free, .install = [](Game& game) { game.scenes().Register("Empty", [](Scene&) {}); }});
    DynamicVoxelObj& building = content::AddDynamicBuilding(play.game().Create("Building"), {});
    building.Get<VoxDataProvider>()->RemoveNow();
    building.AssignVoxelData(dynamic::VoxelData(BuildingGrid(static_cast<int>(state.range(0))), {kWhite}));
    play.Wait(1);
    PlayFrames(state, play.game(), [&](int frame) {
        if (frame % kFramesBetweenHits != 0) return;
        const int hit = frame / kFramesBetweenHits;
        const Vec3 cell(0, 3 + hit / kHitsInARow * kSpacing, 3 + hit % kHitsInARow * kSpacing);
        building.AddDestruction_Sphere(building.VoxelToWorld(cell), kBulletRadius);
    });
}

BENCHMARK(DynamicVoxelHits)->Arg(32)->Arg(128)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
