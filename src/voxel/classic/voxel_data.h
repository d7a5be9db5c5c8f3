// The grid of a classic voxel model. Cell (x, y, z) is centred on that point of the model's voxel space.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "voxel/jobs/cell_groups.h"

namespace rubble::classic {

/// Marks the voxels that nanites have eaten.
inline constexpr Color kNaniteGreen{0, 1, 0, 1};

/// Whether two colours are close enough to count as one.
bool IsSameColor(Color a, Color b);
/// Truncates channels given in 0..255 to their low byte, and makes the colour opaque.
Color32 TruncateToBytes(Color units);

/// One cell of a grid.
struct Voxel {
    Color color = kBlack;
    bool active = false;

    Voxel() = default;
    /// From a colour in 0..255 units.
    Voxel(Color units, bool isActive) : color(Color::FromBytes(TruncateToBytes(units))), active(isActive) {}
};

/// The cells of a grid as voxels. A copy costs next to nothing, so every instance of a model starts from one grid,
/// and a job reads a copy while hits go on.
class VoxelBlocks {
public:
    VoxelBlocks() = default;
    explicit VoxelBlocks(CellGrid cells, std::vector<Color> colors = {})
        : cells_(std::move(cells)), colors_(std::move(colors)) {}

    /// The number of cells, active or not.
    int size() const { return cells_.cellCount(); }
    Voxel operator[](int index) const;
    bool active(int index) const { return cells_.At(index) != kEmptyCell; }
    const CellGrid& cells() const { return cells_; }
    const std::vector<Color>& colors() const { return colors_; }
    /// The colour of a cell that is not empty.
    Color ColorOf(Cell cell) const { return colors_[ColorOfCell(cell)]; }

    /// The cell that stands for a colour, which is added if it is new. Faces merge where their cells are equal.
    Cell CellOf(Color color);
    void Set(IVec3 position, Cell cell) { cells_.Set(position, cell); }
    void Remove(int index) { cells_.Set(index, kEmptyCell); }
    void Remove(const CellGroup& group);
    /// Gives a voxel a colour if it is active.
    void Recolor(int index, Color color);
    void RecolorAll(Color color);

    bool operator==(const VoxelBlocks&) const = default;

private:
    CellGrid cells_;
    std::vector<Color> colors_;
};

struct VoxelData {
    IVec3 Size;
    VoxelBlocks Blocks;

    VoxelData() = default;
    explicit VoxelData(VoxelBlocks blocks) : Size(blocks.cells().size()), Blocks(std::move(blocks)) {}
    /// A grid of inactive voxels.
    explicit VoxelData(IVec3 size) : Size(size), Blocks(CellGrid(size)) {}

    const CellGrid& GetVoxels() const { return Blocks.cells(); }
    int GetVoxelCount() const { return GetVoxels().solidCount(); }
    bool Exists() const { return GetVoxelCount() > 0; }
    int To1D(IVec3 position) const { return GetVoxels().IndexOf(position); }
    IVec3 To3D(int index) const { return GetVoxels().PositionOf(index); }

    bool operator==(const VoxelData&) const = default;
};

}  // namespace rubble::classic
