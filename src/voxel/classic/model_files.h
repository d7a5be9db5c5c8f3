// From .vox files to grids. A file is read and meshed once a game, however many objects show it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "voxel/classic/voxel_data.h"
#include "voxel/format/vox.h"

namespace rubble {
class Game;
}

namespace rubble::classic {

struct FragmentCache;
class MeshBuilder;

struct VoxToVoxelData {
    /// Throws `VoxError` if a voxel lies outside the model.
    static VoxelData GenerateVoxelData(const VoxModel& model, const VoxPalette& palette);
};

/// The service that keeps the files that have been read.
class ModelFiles {
public:
    struct Entry {
        VoxelData grid;
        /// The smallest box around its voxels.
        CellBox filled;
        /// The form of the untouched grid; null until a model has asked for it.
        std::shared_ptr<MeshBuilder> firstMesh;
        /// The pre-calculated fragments of the untouched grid; null until a model has asked for them.
        std::shared_ptr<FragmentCache> fragments;
    };

    /// The models of a file among the assets. A file that is missing or does not read is logged, and has none.
    std::vector<Entry>& Load(Game& game, const std::string& path);

private:
    std::map<std::string, std::vector<Entry>> files_;
};

}  // namespace rubble::classic
