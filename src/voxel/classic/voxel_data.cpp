/*
 * Stores voxels as small cell values that index a list of colours, with one value reserved for
 * empty cells. Lookups translate a cell back into a colour, and writes go through `CellOf`, which
 * reuses a known colour or adds it.
 */
#include "voxel/classic/voxel_data.h"

#include <algorithm>
#include <limits>

namespace rubble::classic {

bool IsSameColor(Color a, Color b) {
    // Compared with a squared distance, so colours may differ by about 0.00001, far less than one
    // byte step of 1/255.
    constexpr float kTolerance = 1e-10f;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kTolerance;
}

Color32 TruncateToBytes(Color units) {
    // Values wrap instead of clamping: 254.9 becomes 254, and 300 becomes 44.
    const auto lowByte = [](float channel) { return static_cast<std::uint8_t>(static_cast<int>(channel)); };
    return {lowByte(units.r), lowByte(units.g), lowByte(units.b)};
}

Voxel VoxelBlocks::operator[](int index) const {
    Voxel voxel;
    if (const Cell cell = cells_.At(index); cell != kEmptyCell) {
        voxel.color = ColorOf(cell);
        voxel.active = true;
    }
    return voxel;
}

Cell VoxelBlocks::CellOf(Color color) {
    const auto known = std::ranges::find_if(colors_, [&](Color other) { return IsSameColor(other, color); });
    if (known != colors_.end()) return CellOfColor(static_cast<int>(known - colors_.begin()));
    // Only the debug colouring of fragments could use up every cell value, and it can do with a repeat.
    if (colors_.size() < std::numeric_limits<Cell>::max()) colors_.push_back(color);
    return CellOfColor(static_cast<int>(colors_.size()) - 1);
}

void VoxelBlocks::Remove(const CellGroup& group) { EraseGroup(cells_, group); }

void VoxelBlocks::Recolor(int index, Color color) {
    if (active(index)) cells_.Set(index, CellOf(color));
}

void VoxelBlocks::RecolorAll(Color color) {
    // Each filled cell must then be set to colour 0, since its old index could lie past the end of
    // the one-entry list.
    colors_ = {color};
    cells_.box().ForEach([&](IVec3 position) {
        if (cells_.At(position) != kEmptyCell) cells_.Set(position, CellOfColor(0));
    });
}

}  // namespace rubble::classic
