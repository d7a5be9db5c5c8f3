#include "voxel/jobs/cell_grid.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "voxel/jobs/bit_rows.h"

namespace rubble {

CellGrid::CellGrid(IVec3 size, Cell fill) : size_(glm::max(size, 0)), wordsPerRow_(bits::WordsFor(size_.x)) {
    const auto layer = std::make_shared<Layer>();
    layer->cells.assign(size_.x * size_.y, fill);
    layer->solid.resize(wordsPerRow_ * size_.y);
    if (fill != kEmptyCell) {
        for (int y = 0; y < size_.y; ++y) bits::Set(SolidBits(*layer, y), 0, size_.x);
        solidCount_ = cellCount();
    }
    layers_.assign(size_.z, layer);
}

CellBox CellGrid::CellsAround(const Bounds& bounds) const {
    if (glm::any(glm::isnan(bounds.min)) || glm::any(glm::isnan(bounds.max))) return {};
    const auto clamped = [&](Vec3 point) { return IVec3(glm::clamp(point, Vec3(0), Vec3(size_))); };
    return {clamped(glm::floor(bounds.min)), clamped(glm::ceil(bounds.max) + 1.0f)};
}

void CellGrid::Set(IVec3 p, Cell cell) {
    const Cell before = At(p);
    if (cell == before) return;
    Layer& layer = OwnLayer(p.z);
    layer.cells[p.x + size_.x * p.y] = cell;
    if (cell == kEmptyCell) {
        bits::Clear(SolidBits(layer, p.y), p.x, p.x + 1);
        --solidCount_;
    } else if (before == kEmptyCell) {
        bits::Set(SolidBits(layer, p.y), p.x, p.x + 1);
        ++solidCount_;
    }
}

void CellGrid::Erase(const CellRun& run) {
    const IVec3 p = run.start;
    const int solid = bits::Count(SolidBits(p.y, p.z), p.x, p.x + run.length);
    if (solid == 0) return;
    Layer& layer = OwnLayer(p.z);
    std::fill_n(layer.cells.begin() + p.x + size_.x * p.y, run.length, kEmptyCell);
    bits::Clear(SolidBits(layer, p.y), p.x, p.x + run.length);
    solidCount_ -= solid;
}

bool CellGrid::operator==(const CellGrid& other) const {
    const auto same = [](const auto& a, const auto& b) { return a == b || a->cells == b->cells; };
    return size_ == other.size_ && std::ranges::equal(layers_, other.layers_, same);
}

CellGrid::LayerStart CellGrid::MakeLayer(int z) {
    const auto layer = std::make_shared<Layer>();
    layer->cells.resize(size_.x * size_.y);
    layer->solid.resize(wordsPerRow_ * size_.y);
    layers_[z] = layer;
    return {layer->cells.data(), layer->solid.data()};
}

void CellGrid::MarkSolid(int z) {
    Layer& layer = *layers_[z];
    const int width = size_.x;
    int solid = 0;
#if defined(__SSE2__)
    // Sixteen cells at a time: compare with empty, pack the answers to bytes, and take their top bits. SSE2 is on
    // every x86-64 processor, so no check at run time is needed. The cells are counted in the same registers, two
    // lanes for each block: `popcount` is a single instruction only with -mpopcnt, which not every such processor
    // has; the lanes are added up after each row, in which each counts at most one cell in eight.
    constexpr int kCellsInBlock = 16;
    const __m128i empty = _mm_setzero_si128();
#endif
    for (int y = 0; y < size_.y; ++y) {
        const Cell* const row = layer.cells.data() + width * y;
        std::uint64_t* const bits = layer.solid.data() + wordsPerRow_ * y;
        int x = 0;
#if defined(__SSE2__)
        __m128i emptyCount = _mm_setzero_si128();
        for (; x + kCellsInBlock <= width; x += kCellsInBlock) {
            const auto* const cells = reinterpret_cast<const __m128i*>(row + x);
            const __m128i low = _mm_cmpeq_epi16(_mm_loadu_si128(cells), empty);
            const __m128i high = _mm_cmpeq_epi16(_mm_loadu_si128(cells + 1), empty);
            emptyCount = _mm_sub_epi16(emptyCount, _mm_add_epi16(low, high));
            const auto solidBits = static_cast<std::uint64_t>(~_mm_movemask_epi8(_mm_packs_epi16(low, high)) & 0xffff);
            bits[x / kSolidWordBits] |= solidBits << x % kSolidWordBits;
        }
        alignas(16) std::array<std::uint16_t, 8> lanes;
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), emptyCount);
        solid += x;
        for (const std::uint16_t lane : lanes) solid -= lane;
#endif
        for (; x < width; ++x) {
            if (row[x] == kEmptyCell) continue;
            bits[x / kSolidWordBits] |= std::uint64_t{1} << x % kSolidWordBits;
            ++solid;
        }
    }
    solidCount_ += solid;
}

CellGrid::Layer& CellGrid::OwnLayer(int z) {
    std::shared_ptr<Layer>& layer = layers_[z];
    if (layer.use_count() > 1) layer = std::make_shared<Layer>(*layer);
    // A worker may only just have let go of it. Dropping a share of our own puts its last reads before our writes,
    // which reading the count does not.
    return *std::shared_ptr(layer);
}

std::span<std::uint64_t> CellGrid::SolidBits(Layer& layer, int y) const {
    return std::span(layer.solid).subspan(y * wordsPerRow_, wordsPerRow_);
}

}  // namespace rubble
