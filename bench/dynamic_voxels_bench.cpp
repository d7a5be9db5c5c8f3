// The shared voxel jobs on a building of a given side, and what a hit on a dynamic one costs the main thread.
#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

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
BENCHMARK(VoxelQuads)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(VoxelShape)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(VoxelIsolation)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

/// Unlike wall time, this does not count the turns that other programs take.
double ThreadMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A hit of a given radius every half second, with its chips, the new mesh and the new collider. The CPU column is
/// the main thread's share. The third argument is 1 for the game's own job timing, in which a frame takes what the
/// workers have finished, and 0 for the driver's fixed timing, under which a job that is due at a frame is finished
/// by the main thread itself if the workers have not done so: so the fixed rows tell what a hit costs when the
/// workers are busy, and the free ones what a player sees.
void DynamicVoxelHits(benchmark::State& state) {
    constexpr int kFramesBetweenHits = 30;
    constexpr int kHitsInARow = 4;
    constexpr int kSpacing = 8;
    constexpr std::chrono::milliseconds kRestOfFrame{6};
    PlayedGame play({.jobTiming = state.range(2) ? JobTiming::Free : JobTiming::Fixed,
                     .install = [](Game& game) { game.scenes().Register("Empty", [](Scene&) {}); }});
    DynamicVoxelObj& building = content::AddDynamicBuilding(play.game().Create("Building"), {});
    building.Get<VoxDataProvider>()->RemoveNow();
    building.AssignVoxelData(dynamic::VoxelData(BuildingGrid(static_cast<int>(state.range(0))), {kWhite}));
    play.Wait(1);

    FrameTimes times;
    double costliest = 0;
    for (auto _ : state) {
        const auto [hit, frame] = std::div(times.count(), kFramesBetweenHits);
        const Vec3 cell = IVec3(0, hit / kHitsInARow, hit % kHitsInARow) * kSpacing + IVec3(-1, 4, 4);
        const double before = ThreadMilliseconds();
        times.Measure([&, fires = frame == 0] {
            if (fires) building.AddDestruction_Sphere(building.VoxelToWorld(cell), static_cast<float>(state.range(1)));
            play.game().Step();
        });
        costliest = std::max(costliest, ThreadMilliseconds() - before);
        // Without a pause the next frame would find the workers' jobs not begun, and do them itself.
        state.PauseTiming();
        std::this_thread::sleep_for(kRestOfFrame);
        state.ResumeTiming();
    }
    ReportFrames(state, times);
    state.counters["max_cpu_ms"] = costliest;
}

BENCHMARK(DynamicVoxelHits)
    ->ArgsProduct({{32, 128}, {3, 6}, {0}})
    ->ArgsProduct({{256}, {3, 6}, {0, 1}})
    ->Iterations(360)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rubble
