// The grid of a classic voxel model. Cell (x, y, z) is centred on that point of the model's voxel space.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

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

/// The cells of a grid, two bytes each. Copies share each z layer until one of them changes it, so a copy costs
/// next to nothing: every instance of a model starts from one grid, and a job reads a copy while hits go on.
class VoxelBlocks {
public:
    /// What a cell holds: a place in `colors()`, or `kEmpty`.
    using Paint = std::uint16_t;
    static constexpr Paint kEmpty = 0;

    VoxelBlocks() = default;
    VoxelBlocks(int layerSize, int layerCount);

    /// The number of cells, active or not.
    int size() const { return layerSize_ * static_cast<int>(layers_.size()); }
    int activeCount() const { return activeCount_; }
    Voxel operator[](int index) const;
    Paint paint(int index) const { return layers_[index / layerSize_][index % layerSize_]; }
    bool active(int index) const { return paint(index) != kEmpty; }
    std::span<const Paint> layer(int z) const { return {layers_[z].get(), static_cast<std::size_t>(layerSize_)}; }
    std::span<const Color> colors() const { return colors_; }

    /// The paint of a colour, which is added if it is new. Equal paints mean equal colours and the other way round.
    Paint PaintOf(Color color);
    void Set(int index, Paint paint);
    void Remove(int index) { Set(index, kEmpty); }
    /// Gives a cell a colour if it is active.
    void Recolor(int index, Color color);
    void RecolorAll(Color color);

private:
    Paint* OwnLayer(int z);

    std::vector<std::shared_ptr<Paint[]>> layers_;
    std::vector<Color> colors_{kBlack};
    int layerSize_ = 0;
    int activeCount_ = 0;
};

struct VoxelData {
    IVec3 Size;
    VoxelBlocks Blocks;

    VoxelData() = default;
    /// A grid of empty cells.
    explicit VoxelData(IVec3 size) : Size(size), Blocks(size.x * size.y, size.z) {}

    int GetVoxelCount() const { return Blocks.activeCount(); }
    bool Exists() const { return GetVoxelCount() > 0; }
    /// The paints of all cells in one array, in index order; an inactive cell is 0.
    std::vector<VoxelBlocks::Paint> GetVoxels() const;

    int To1D(IVec3 cell) const { return cell.x + (cell.y + cell.z * Size.y) * Size.x; }
    IVec3 To3D(int index) const { return {index % Size.x, index / Size.x % Size.y, index / (Size.x * Size.y)}; }
    bool Contains(IVec3 cell) const { return glm::clamp(cell, IVec3(0), Size - 1) == cell && Blocks.size() > 0; }
};

}  // namespace rubble::classic
