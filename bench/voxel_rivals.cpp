// Our greedy sweep against a strong binary greedy mesher, on blocky models and on models of many small faces, and our
// reading of a .vox file into grids against a complete reader that fills flat arrays. Run each pair on one core,
// interleaved, and compare their times within the one run:
//   taskset -c 3 build/bin/bench --benchmark_filter='QuadsOf|VoxOf' --benchmark_enable_random_interleaving=true
//     --benchmark_repetitions=8
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/desktop.h"
#include "rivals/binary_mesher.h"
#include "rivals/plain_vox.h"
#include "support/plain_grids.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

enum class Model { Building, Sponge, Terrain, Scan };

/// A scanned surface: a height field whose colours drift across it and are noisy from cell to cell, as a scanner's
/// samples are, so that most faces of the top are one cell and a few merge with a neighbour.
CellGrid ScanGrid(IVec3 size, Random& random) {
    constexpr int kColors = 256;
    constexpr int kShades = 6;
    CellGrid grid(size);
    for (int z = 0; z < size.z; ++z) {
        for (int x = 0; x < size.x; ++x) {
            const float bumps = std::sin(x * 0.21f) * std::cos(z * 0.17f) + std::sin((x - 2 * z) * 0.07f);
            const int top = std::clamp(static_cast<int>(size.y * (0.5f + 0.2f * bumps)) + random.Int(-1, 2), 1, size.y);
            for (int y = 0; y < top; ++y) {
                const int drift = (x / 8 + z / 8 * 5 + y * 3) % (kColors - kShades);
                grid.Set({x, y, z}, CellOfColor(drift + random.Int(0, kShades)));
            }
        }
    }
    return grid;
}

const CellGrid& GridOf(Model model) {
    static const CellGrid building = BuildingGrid(128);
    static const CellGrid sponge = SpongeGrid(81);
    static const CellGrid terrain = [] {
        Random random;
        return TerrainGrid({120, 60, 120}, 200, random);
    }();
    static const CellGrid scan = [] {
        Random random;
        return ScanGrid({180, 90, 180}, random);
    }();
    switch (model) {
        case Model::Building: return building;
        case Model::Sponge: return sponge;
        case Model::Terrain: return terrain;
        case Model::Scan: return scan;
    }
    return building;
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
    rivals::BinaryMesh mesh;
    for (auto _ : state) {
        mesher.Mesh(chunks, mesh);
        benchmark::DoNotOptimize(mesh.quads.data());
    }
    state.counters["quads"] = static_cast<double>(mesh.quads.size());
}

/// The game's own buildings, each model of each file, one after another.
void OurQuadsOfGameBuildings(benchmark::State& state) {
    std::vector<CellGrid> grids;
    for (const auto& entry : std::filesystem::directory_iterator(DefaultAssetsFolder() / "buildings")) {
        for (const VoxModel& model : ReadVox(entry.path()).models) {
            grids.push_back(CellGrid::Filled(model.size, std::span(model.voxels),
                                             [](VoxVoxel voxel) { return CellOfColor(voxel.colorIndex); }));
        }
    }
    std::vector<MeshQuad> quads;
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (const CellGrid& grid : grids) {
            GreedyQuads(grid, quads);
            count += quads.size();
            benchmark::DoNotOptimize(quads.data());
        }
    }
    state.counters["models"] = static_cast<double>(grids.size());
    state.counters["quads"] = static_cast<double>(count);
}
BENCHMARK(OurQuadsOfGameBuildings)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(OurQuadsOf, building128, Model::Building)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, building128, Model::Building)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurQuadsOf, sponge81, Model::Sponge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, sponge81, Model::Sponge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurQuadsOf, terrain120, Model::Terrain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, terrain120, Model::Terrain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurQuadsOf, scan180, Model::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalQuadsOf, scan180, Model::Scan)->Unit(benchmark::kMillisecond);

enum class File { Scan, ScanInLayers, Cube64 };

/// Files as an editor or a scanner leaves them. The scan is hills of 850,000 voxels (3.4 MB), listed in no order;
/// the cube is 64 cells a side and half full. Each has a palette and a scene graph that places its model.
const std::string& BytesOf(File which) {
    static const auto make = [](File kind) {
        Random random;
        VoxModel model;
        if (kind == File::Cube64) {
            model.size = IVec3(64);
            CellBox{{}, model.size}.ForEach([&](IVec3 p) {
                if (random.Chance(0.5f)) {
                    model.voxels.push_back({static_cast<std::uint8_t>(p.x), static_cast<std::uint8_t>(p.y),
                                            static_cast<std::uint8_t>(p.z),
                                            static_cast<std::uint8_t>(random.Int(1, 256))});
                }
            });
        } else {
            model.size = {200, 200, 40};
            for (int y = 0; y < model.size.y; ++y) {
                for (int x = 0; x < model.size.x; ++x) {
                    const float hills = std::sin(x * 0.05f) * std::cos(y * 0.04f);
                    const int top = static_cast<int>(21 + 12 * hills + random.Float(-3, 3));
                    for (int z = 0; z < top; ++z) {
                        model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                static_cast<std::uint8_t>(z),
                                                static_cast<std::uint8_t>(random.Int(1, 256))});
                    }
                }
            }
            for (std::size_t i = model.voxels.size(); i > 1; --i) {
                std::swap(model.voxels[i - 1], model.voxels[random.Int(0, static_cast<int>(i))]);
            }
            if (kind == File::ScanInLayers) std::ranges::stable_sort(model.voxels, {}, &VoxVoxel::z);
        }
        // Placed by a scene graph, as an editor saves it, with a palette of its own.
        VoxFile file;
        file.models.push_back(std::move(model));
        file.parts = PartsOf(file);
        file.parts.front().name = "scan";
        for (Color32& color : file.palette) color.g = static_cast<std::uint8_t>(255 - color.g);
        return EncodeVox(file);
    };
    static const std::string scan = make(File::Scan);
    static const std::string scanInLayers = make(File::ScanInLayers);
    static const std::string cube = make(File::Cube64);
    return which == File::Scan ? scan : which == File::ScanInLayers ? scanInLayers : cube;
}

/// As the game reads its models: the file, then a grid for each model.
void OurVoxOf(benchmark::State& state, File which) {
    const std::string& bytes = BytesOf(which);
    for (auto _ : state) {
        const VoxFile file = ParseVox(bytes, "bench");
        for (const VoxModel& model : file.models) {
            benchmark::DoNotOptimize(CellGrid::Filled(model.size, std::span(model.voxels),
                                                      [](VoxVoxel voxel) { return CellOfColor(voxel.colorIndex); }));
        }
    }
    state.counters["voxels"] = static_cast<double>(ParseVox(bytes, "bench").models.front().voxels.size());
}

/// The reading alone, which is the larger part of what is left.
void ParseOnlyVoxOf(benchmark::State& state, File which) {
    const std::string& bytes = BytesOf(which);
    for (auto _ : state) benchmark::DoNotOptimize(ParseVox(bytes, "bench"));
}

/// The same, setting one cell after another in the file's order.
void CellByCellVoxOf(benchmark::State& state, File which) {
    const std::string& bytes = BytesOf(which);
    for (auto _ : state) {
        const VoxFile file = ParseVox(bytes, "bench");
        for (const VoxModel& model : file.models) {
            CellGrid grid(model.size);
            for (const VoxVoxel voxel : model.voxels) grid.Set(voxel.position(), CellOfColor(voxel.colorIndex));
            benchmark::DoNotOptimize(grid);
        }
    }
}

void RivalVoxOf(benchmark::State& state, File which) {
    const std::string& bytes = BytesOf(which);
    for (auto _ : state) benchmark::DoNotOptimize(rivals::ReadPlainVox(bytes));
    state.counters["instances"] = static_cast<double>(rivals::ReadPlainVox(bytes).instances.size());
}

BENCHMARK_CAPTURE(OurVoxOf, scan, File::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnlyVoxOf, scan, File::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CellByCellVoxOf, scan, File::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalVoxOf, scan, File::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurVoxOf, scanInLayers, File::ScanInLayers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalVoxOf, scanInLayers, File::ScanInLayers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurVoxOf, cube64, File::Cube64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnlyVoxOf, cube64, File::Cube64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CellByCellVoxOf, cube64, File::Cube64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RivalVoxOf, cube64, File::Cube64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
