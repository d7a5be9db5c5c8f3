// Our greedy sweep against a plain binary greedy mesher, on blocky models and on models of many small faces. Run
// both on one core, interleaved, and compare their times within the one run:
//   taskset -c 3 build/bin/bench --benchmark_filter='QuadsOf' --benchmark_enable_random_interleaving=true
//     --benchmark_repetitions=8
#include <benchmark/benchmark.h>

#include "rivals/binary_mesher.h"
#include "support/plain_grids.h"

namespace rubble {
namespace {

enum class Model { Building, Sponge, Terrain };

const CellGrid& GridOf(Model model) {
    static const CellGrid building = BuildingGrid(128);
    static const CellGrid sponge = SpongeGrid(81);
    static const CellGrid terrain = [] {
        Random random;
        return TerrainGrid({120, 60, 120}, 200, random);
    }();
    return model == Model::Building ? building : model == Model::Sponge ? sponge : terrain;
}

void OurQuadsOf(benchmark::State& state, Model model) {
    const CellGrid& grid = GridOf(model);
    std::vector<MeshQuad> quads;
    for (auto _ : state) {
        GreedyQuads(grid, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}

void RivalQuadsOf(benchmark::State& state, Model model) {
    const std::vector<rivals::PaddedChunk> chunks = rivals::ChunksOf(GridOf(model));
    rivals::BinaryMesher mesher;
    std::vector<rivals::BinaryQuad> quads;
    for (auto _ : state) {
        mesher.Mesh(chunks, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}

BENCHMARK_CAPTURE(OurQuadsOf, building128, Model::Building)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, building128, Model::Building)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurQuadsOf, sponge81, Model::Sponge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, sponge81, Model::Sponge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurQuadsOf, terrain120, Model::Terrain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, terrain120, Model::Terrain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
