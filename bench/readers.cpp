// Reading data files that a player or another program may have written: a crafted file beside an ordinary one of the
// same size, which a reader must take in about the same time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "driver/driver.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/map_record.h"
#include "support/twin_assets.h"

namespace rubble {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

/// Brackets that could each open a long list of numbers, then blanks up to the size, and the closing bracket.
std::string CraftedJson(std::size_t size) {
    constexpr std::size_t kBrackets = 80'000;
    std::string text;
    text.reserve(size);
    for (std::size_t count = 0; count < kBrackets; ++count) text += "[}";
    text.resize(size - 1, ' ');
    return text += ']';
}

/// A saved map of blocks, as large as that.
std::string OrdinaryJson(std::size_t size) {
    MapRecord map{._opened_scene_name = "Big City"};
    const std::size_t perBlock = ToJson(MapRecord::Block{.block_name = "Brick"})->size() + 1;
    for (std::size_t count = 0; count < size / perBlock; ++count) {
        map.build_blocks.push_back({"Brick", Vec3(count % 64, count / 4096, count / 64 % 64) * 4.0f});
    }
    return *ToJson(map);
}

void ReadJson(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<MapRecord>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadCraftedJson(benchmark::State& state) { ReadJson(state, CraftedJson(state.range(0) * kMegabyte)); }
void ReadOrdinaryJson(benchmark::State& state) { ReadJson(state, OrdinaryJson(state.range(0) * kMegabyte)); }
BENCHMARK(ReadCraftedJson)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOrdinaryJson)->Arg(8)->Unit(benchmark::kMillisecond);

/// Another game writes a library of that many small assets back to front, and this one takes up the change.
void RefreshCraftedAssetLibrary(benchmark::State& state) {
    const TempFolder folder;
    const std::filesystem::path path = folder.path() / "PlayerAssets.json";
    std::vector<int> order(state.range(0));
    std::iota(order.begin(), order.end(), 0);
    const auto never = [](int) { return false; };
    const std::string forward = TwinAssets(order, never);
    std::ranges::reverse(order);
    const std::string texts[] = {forward, TwinAssets(order, never)};
    Log log([](Severity, std::string_view) {});
    AssetLibrary library;
    Require(WriteFile(path, texts[0]));
    library.Open(path, log, {1280, 720});
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Require(WriteFile(path, texts[next ^= 1]));
        state.ResumeTiming();
        benchmark::DoNotOptimize(library.Refresh());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts[0].size()));
}
BENCHMARK(RefreshCraftedAssetLibrary)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rubble
