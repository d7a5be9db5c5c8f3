// Classic voxel models made in code, for tests and benchmarks.
#pragma once

#include "engine/game.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {

/// The colours that `ClassicGrid` gives its cells, the first for a solid box.
inline const std::vector<Color> kClassicColors{Color::Hex(0xc0392b), Color::Hex(0x2e86de), Color::Hex(0xf1c40f),
                                               Color::Hex(0xecf0f1)};

/// Colours past the last of `kClassicColors` repeat them.
inline classic::VoxelData ClassicGrid(CellGrid cells) {
    std::vector<Color> colors;
    for (int round = 0; round < 4; ++round) colors.insert(colors.end(), kClassicColors.begin(), kClassicColors.end());
    return classic::VoxelData(classic::VoxelBlocks(std::move(cells), std::move(colors)));
}

inline classic::VoxelData SolidGrid(IVec3 size) { return ClassicGrid(CellGrid(size, CellOfColor(0))); }

/// A silent, destructible, fragmenting model that is yet to be given its grid.
inline VoxelObject& AddBareModel(Object& object) {
    VoxelObject& model = object.Add<VoxelObject>();
    model.destructible = true;
    model.destructionType = VoxelObject::DestructionType::FragmentationRemoval;
    model.destructionSS->collisionClip.clear();
    return model;
}

/// Hits the model at a point of its voxel space. The default is a bullet.
inline void HitAt(VoxelObject& model, Vec3 cell, float strength = 0.7f, float reach = VoxelObject::kDefaultReach) {
    model.AddDestruction(strength, model.meshObject()->PointToWorld(cell), kUp, reach);
}

}  // namespace rubble
