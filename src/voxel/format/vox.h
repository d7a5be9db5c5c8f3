// Reading and writing .vox model files, versions 150 and 200.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

/// Colours by a voxel's colour index. Index 0 stands for no voxel.
using VoxPalette = std::array<Color32, 256>;

/// The palette of a file that brings none.
const VoxPalette& DefaultVoxPalette();

struct VoxVoxel {
    std::uint8_t x = 0, y = 0, z = 0;
    std::uint8_t colorIndex = 0;

    IVec3 position() const { return {x, y, z}; }
    bool operator==(const VoxVoxel&) const = default;
};

/// A grid and its filled cells, in the file's axes and order. Once read, every voxel lies inside `size`.
struct VoxModel {
    static constexpr int kLargestSide = 256;

    IVec3 size;
    std::vector<VoxVoxel> voxels;

    bool operator==(const VoxModel&) const = default;
};

/// A node of a file's scene graph, such as a limb or a wheel, once for each place that holds it. Positions are in cells
/// from the file's origin.
struct VoxPart {
    static constexpr int kNone = -1;

    std::string name;
    /// An earlier part.
    int parent = kNone;
    /// A part without a model only marks a place.
    int model = kNone;
    /// Where the model's lowest corner lies.
    IVec3 corner;
    /// The point that the part turns about.
    Vec3 pivot;

    bool operator==(const VoxPart&) const = default;
};

/// Editors and the classic engine take z as up; the dynamic engine takes a file's axes as the game's.
enum class UpAxis { Y, Z };

struct VoxFile {
    /// At least one.
    std::vector<VoxModel> models;
    VoxPalette palette = DefaultVoxPalette();
    /// Empty if the file has no scene graph. The graph's rotations are not read.
    std::vector<VoxPart> parts;
    /// Kept in the scene graph, so it is z for a file without parts.
    UpAxis up = UpAxis::Z;

    Color32 ColorOf(VoxVoxel voxel) const { return palette[voxel.colorIndex]; }
    bool operator==(const VoxFile&) const = default;
};

/// Says which file could not be read, and why.
class VoxError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws `VoxError` for a file that is missing, cut short or at odds with itself. Beside the file's bytes, the reader
/// holds at most about as much again, whatever the file claims or carries that nothing reads; its scene graph may
/// place a node many times, as an editor's instances do, but 65536 placements at most.
VoxFile ReadVox(const std::filesystem::path& path);
/// The same for a file's contents; `name` is for the error.
VoxFile ParseVox(std::string_view bytes, std::string_view name);
/// The contents of a file.
std::string EncodeVox(const VoxFile& file);

/// The same models, turned so that `up` is their vertical. The point (x, y, z) with z up is (x, z, -y) with y up,
/// which is how the classic engine stands a model.
VoxFile WithUpAxis(VoxFile file, UpAxis up);
/// The file's parts; without a scene graph, one for each model, standing on the origin.
std::vector<VoxPart> PartsOf(const VoxFile& file);

}  // namespace rubble
