// The voxels of a dynamic object: a grid of indices into a palette. See `cell_grid.h` for how cells are numbered.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "voxel/jobs/cell_grid.h"

namespace rubble {

class CollisionShape;
class Mesh;
struct VoxFile;
struct VoxModel;

namespace dynamic {

/// One cell, as it is handed in and out. A grid stores it more leanly.
struct Voxel {
    /// An index into the palette.
    std::uint8_t color = 0;
    bool active = false;

    bool operator==(const Voxel&) const = default;
};

inline constexpr Voxel emptyVoxel;

/// What has been made from one state of a data set, at one voxel size. It is made once for all who share that state.
struct BuiltModel {
    /// The cells that the mesh shows, for the collision shape to be made from.
    CellGrid cells;
    float edge = 1;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const CollisionShape> shape;
};

/// A value: copies never see each other's changes, yet share cells, palette, mesh and collider until one is made.
class VoxelData {
public:
    VoxelData(CellGrid voxels, std::vector<Color> palette);
    VoxelData(std::span<const Voxel> voxels, std::vector<Color> palette, IVec3 length);
    /// In the file's own axes, with the colours that the model uses in the order it first uses them.
    /// Throws `VoxError` if a voxel lies outside the model.
    VoxelData(const VoxModel& model, const VoxFile& file);

    /// Other cells with the same palette.
    VoxelData WithVoxels(CellGrid voxels) const;

    const CellGrid& voxels() const { return voxels_; }
    std::span<const Color> palette() const { return *palette_; }
    IVec3 length() const { return voxels_.size(); }
    int To1D(IVec3 position) const { return voxels_.IndexOf(position); }
    IVec3 To3D(int index) const { return voxels_.PositionOf(index); }
    Voxel At(int index) const;
    /// The colour of a solid cell. An index past the end of the palette gives its last colour.
    Color ColorAt(int index) const;

    int GetActiveVoxelCount() const { return voxels_.solidCount(); }
    bool ActiveCountLarger(int min) const { return GetActiveVoxelCount() > min; }
    bool IsEmpty() const { return !ActiveCountLarger(0); }

    void Erase(std::span<const int> cells);
    /// Takes over `rest`, which is these cells less some.
    void Reduce(CellGrid rest);
    void SetPalette(std::vector<Color> palette);

    /// The place for what is made from the data as it is now. For the main thread only.
    std::shared_ptr<BuiltModel> Built(float edge) const;

private:
    using Builds = std::map<float, std::shared_ptr<BuiltModel>>;

    CellGrid voxels_;
    std::shared_ptr<const std::vector<Color>> palette_;
    std::shared_ptr<Builds> builds_ = std::make_shared<Builds>();
};

/// The least x, y and z among a model's voxels.
IVec3 GetMinV3(const VoxModel& model);

/// A piece cut out of a grid.
struct Fragment {
    VoxelData data;
    /// Where its lowest cell was.
    IVec3 position;
};

}  // namespace dynamic
}  // namespace rubble
