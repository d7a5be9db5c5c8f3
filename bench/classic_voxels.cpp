// What hits on classic voxel models cost the main thread, and what the models cost at rest.
#include <malloc.h>

#include <chrono>
#include <thread>

#include "content/voxel/classic_models.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/desktop.h"
#include "frames.h"
#include "support/classic_grids.h"
#include "support/plain_grids.h"
#include "voxel/classic/model_collapse.h"
#include "voxel/debris.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

/// Jobs take as long as they take, as they do for a player.
GameSetup AsPlayed(const TempFolder& folder) {
    return {.dataFolder = folder.path(),
            .assetsFolder = DefaultAssetsFolder(),
            .jobTiming = JobTiming::Free,
            .logSink = [](Severity, std::string_view) {}};
}

/// Plays from a hit until the model has settled, leaving the workers the rest of each frame. Returns the seconds
/// that the main thread spent.
double PlayHit(Game& game, VoxelObject& model, Vec3 cell, float strength, FrameTimes& times) {
    std::chrono::duration<double> spent{};
    for (bool first = true; first || !model.settled(); first = false) {
        const auto start = std::chrono::steady_clock::now();
        times.Measure([&] {
            if (first) HitAt(model, cell, strength);
            game.Step();
        });
        spent += std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kFrameTime));
    }
    for (const Ref<ObjectDestruction>& debris : game.FindAll<ObjectDestruction>()) debris->object().DestroyNow();
    return spent.count();
}

/// The whole cost of one bullet, with its debris, collapse search, remesh and collider swap.
void ClassicBulletHit(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const TempFolder folder;
    Game game(AsPlayed(folder));
    VoxelObject& model = AddBareModel(game.Create("House").SetTag(tags::kSmallBuilding));
    model.startWithPhysics = model.collapse = true;
    model.loadingTime = 3;
    model.totalMass = 0.2f * side * side * side;
    model.BuildModel(ClassicGrid(BuildingGrid(side)));
    while (!model.settled()) game.Step();

    FrameTimes times;
    for (auto _ : state) {
        const Vec3 onWall(game.random().Float(4, side - 4), 0, game.random().Float(4, side - 4));
        state.SetIterationTime(PlayHit(game, model, onWall, 0.7f, times));
    }
    ReportFrames(state, times);
}
BENCHMARK(ClassicBulletHit)->Arg(32)->Arg(128)->Iterations(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A rocket into one of the game's own buildings, which sheds all its debris in one frame.
void ClassicBlast(benchmark::State& state) {
    const TempFolder folder;
    Game game(AsPlayed(folder));
    VoxelObject& model =
        content::AddClassicModel(game.Create("Flats"), content::Classic::Building, "buildings/apartments.vox");
    while (!model.settled()) game.Step();

    FrameTimes times;
    for (auto _ : state) {
        const Vec3 onWall(game.random().Float(0, model.data().Size.x), 3, game.random().Float(0, model.data().Size.z));
        state.SetIterationTime(PlayHit(game, model, onWall, 15, times));
    }
    ReportFrames(state, times);
}
BENCHMARK(ClassicBlast)->Iterations(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The worker's side of a collapse: a building that has been cut through, with the forms of both parts.
void ClassicCollapse(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    CellGrid cells = BuildingGrid(side);
    CellBox{{0, 0, side / 3}, {side, side, side / 3 + 1}}.ForEach([&](IVec3 cell) { cells.Set(cell, kEmptyCell); });
    const classic::CollapseJob job{ClassicGrid(cells)};
    for (auto _ : state) benchmark::DoNotOptimize(job());
}
BENCHMARK(ClassicCollapse)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void ClassicGridAtRest(benchmark::State& state) {
    const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    for (auto _ : state) {
        const double before = bytesInUse();
        const classic::VoxelData grid = ClassicGrid(BuildingGrid(128));
        state.counters["bytes_per_cell"] = (bytesInUse() - before) / grid.Blocks.size();
    }
}
BENCHMARK(ClassicGridAtRest)->Iterations(1);

}  // namespace
}  // namespace rubble
