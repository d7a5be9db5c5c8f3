#include "voxel/format/build_bounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace rubble {
namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;

std::int64_t CellsCounted(const VoxModel& model) {
    const IVec3 size = glm::max(model.size, 0);
    return std::max(std::int64_t{size.x} * size.y * size.z, kLeastCellsOfAModel);
}

void RequireWithinBound(std::int64_t count, std::int64_t most, std::string_view what, std::string_view grids,
                        std::string_view name) {
    if (count <= most) return;
    throw VoxError(fmt::format("{}: its {} would take {} {}, more than the {} that one file may fill", name, grids,
                               count, what, most));
}

/// The open faces of the models that `counts` says how often to take.
void RequireFacesWithinBound(const VoxFile& file, std::span<const int> counts, std::string_view grids,
                             std::string_view name) {
    std::int64_t faces = 0;
    for (std::size_t index = 0; index < file.models.size(); ++index) {
        if (counts[index] > 0) faces += OpenFaces(file.models[index]) * counts[index];
        RequireWithinBound(faces, kMostOpenFacesOfAFile, "open faces", grids, name);
    }
}

}  // namespace

std::int64_t OpenFaces(const VoxModel& model) {
    const IVec3 size = glm::max(model.size, 0);
    if (size.x == 0 || size.y == 0 || size.z == 0) return 0;
    // One bit a cell, in rows along x of whole words: 2 MB for the largest grid.
    const int wordsPerRow = (size.x + kWordBits - 1) / kWordBits;
    const auto rowAt = [&](int y, int z) { return (std::size_t{static_cast<unsigned>(z)} * size.y + y) * wordsPerRow; };
    std::vector<Word> bits(rowAt(0, size.z));
    for (const VoxVoxel voxel : model.voxels) {
        // What lies outside is refused elsewhere.
        if (!glm::all(glm::lessThan(voxel.position(), size))) continue;
        bits[rowAt(voxel.y, voxel.z) + voxel.x / kWordBits] |= Word{1} << voxel.x % kWordBits;
    }

    std::int64_t faces = 0;
    const auto word = [&](int y, int z, int index) {
        return y < 0 || y >= size.y || z < 0 || z >= size.z ? Word{0} : bits[rowAt(y, z) + index];
    };
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            Word carry = 0;
            for (int index = 0; index < wordsPerRow; ++index) {
                const Word cells = word(y, z, index);
                // Each run along x has two ends; a run starts where the cell below it in the row is empty.
                faces += 2 * std::popcount(cells & ~(cells << 1 | carry));
                carry = cells >> (kWordBits - 1);
                // A face lies between a solid and an empty cell on y and on z, and at the grid's edge.
                faces += std::popcount(cells ^ word(y - 1, z, index)) + std::popcount(cells ^ word(y, z - 1, index));
            }
        }
    }
    // The edges at the far ends of y and z.
    for (int z = 0; z < size.z; ++z) {
        for (int index = 0; index < wordsPerRow; ++index) faces += std::popcount(word(size.y - 1, z, index));
    }
    for (int y = 0; y < size.y; ++y) {
        for (int index = 0; index < wordsPerRow; ++index) faces += std::popcount(word(y, size.z - 1, index));
    }
    return faces;
}

void RequireGridsWithinBound(const VoxFile& file, std::string_view name) {
    std::int64_t cells = 0;
    for (const VoxModel& model : file.models) cells += CellsCounted(model);
    const std::string grids = fmt::format("{} models", file.models.size());
    RequireWithinBound(cells, kMostCellsOfAFile, "cells", grids, name);
    const std::vector<int> once(file.models.size(), 1);
    RequireFacesWithinBound(file, once, grids, name);
}

void RequirePlacedGridsWithinBound(const VoxFile& file, std::span<const VoxPart> parts, std::string_view name) {
    std::int64_t cells = 0;
    std::vector<int> placements(file.models.size());
    for (const VoxPart& part : parts) {
        if (part.model == VoxPart::kNone) continue;
        cells += CellsCounted(file.models[part.model]);
        ++placements[part.model];
    }
    const std::string grids = fmt::format("{} parts", parts.size());
    RequireWithinBound(cells, kMostCellsOfAFile, "cells", grids, name);
    RequireFacesWithinBound(file, placements, grids, name);
}

}  // namespace rubble
