// The .vox reader that our loading is timed against, doing all that a complete reader does: one pass over the
// chunks, each model's voxels written into a flat array of colour indices, the palette read, and the scene graph's
// transforms, groups and shapes kept and then walked into placed instances of the models.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rubble::rivals {

struct PlainModel {
    IVec3 size;
    /// The colour index of cell (x, y, z) at x + X·(y + Y·z); 0 where there is no voxel.
    std::unique_ptr<std::uint8_t[], decltype(&std::free)> cells{nullptr, &std::free};
};

/// A model placed by the scene graph: `rotation` is a whole-numbered matrix, columns first.
struct PlainInstance {
    std::string name;
    int model = 0;
    IVec3 translation;
    std::array<IVec3, 3> rotation{IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1)};
};

struct PlainScene {
    std::vector<PlainModel> models;
    /// Colour i of the file's palette as red, green, blue and alpha bytes, least significant first.
    std::array<std::uint32_t, 256> palette{};
    /// One for each model without a scene graph.
    std::vector<PlainInstance> instances;
};

/// The scene of a file; no model if it is not one. Voxels outside their model are dropped.
PlainScene ReadPlainVox(std::string_view bytes);

}  // namespace rubble::rivals
