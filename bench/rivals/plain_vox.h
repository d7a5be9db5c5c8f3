// The plain .vox reader that our loading is timed against: one pass over the chunks, each model's voxels written
// into a flat array of colour indices, as a single-header reader does. Nothing but SIZE and XYZI is read.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rubble::rivals {

struct PlainModel {
    IVec3 size;
    /// The colour index of cell (x, y, z) at x + X·(y + Y·z); 0 where there is no voxel.
    std::unique_ptr<std::uint8_t[], decltype(&std::free)> cells{nullptr, &std::free};
};

/// The models of a file; none if it is not one. Voxels outside their model are dropped.
std::vector<PlainModel> ReadPlainVox(std::string_view bytes);

}  // namespace rubble::rivals
