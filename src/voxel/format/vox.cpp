/*
 * Builds the default palette, turns a file between z-up and y-up, and makes up parts for a file
 * without a scene graph. Turning negates one axis, so a box is turned by two opposite corners and
 * the lower result kept. Parts are turned before models, because their corners depend on the sizes
 * that turning a model swaps.
 */
#include "voxel/format/vox.h"

#include <fmt/core.h>

#include <utility>

namespace rubble {
namespace {

VoxPalette MakeDefaultPalette() {
    constexpr std::uint8_t kCubeSteps[] = {255, 204, 153, 102, 51, 0};
    constexpr std::uint8_t kRampSteps[] = {238, 221, 187, 170, 136, 119, 85, 68, 34, 17};

    VoxPalette palette{Color32{0, 0, 0, 0}};
    std::size_t next = 1;
    for (const auto r : kCubeSteps) {
        for (const auto g : kCubeSteps) {
            for (const auto b : kCubeSteps) {
                // Without black the cube gives 6·6·6 - 1 = 215 colours; with four ramps of 10 they
                // fill indices 1 to 255 exactly.
                if (r || g || b) palette[next++] = {r, g, b};
            }
        }
    }
    for (const auto step : kRampSteps) palette[next++] = {step, 0, 0};
    for (const auto step : kRampSteps) palette[next++] = {0, step, 0};
    for (const auto step : kRampSteps) palette[next++] = {0, 0, step};
    for (const auto step : kRampSteps) palette[next++] = {step, step, step};
    return palette;
}

/// A point of a file whose vertical becomes `up`.
template <class Point>
Point Turned(Point p, UpAxis up) {
    return up == UpAxis::Y ? Point(p.x, p.z, -p.y) : Point(p.x, -p.z, p.y);
}

/// The lowest corner of a box once it is turned.
IVec3 TurnedCorner(IVec3 corner, IVec3 size, UpAxis up) {
    return glm::min(Turned(corner, up), Turned(corner + size, up));
}

void Turn(VoxModel& model, UpAxis up) {
    const IVec3 corner = TurnedCorner(IVec3(0), model.size, up);
    for (VoxVoxel& voxel : model.voxels) {
        // With y up and a size of 10 along y, a voxel at y = 3 turns to -4 and the box's corner to
        // -10, so it lands at z = 6.
        const glm::u8vec3 cell = TurnedCorner(voxel.position(), IVec3(1), up) - corner;
        voxel = {cell.x, cell.y, cell.z, voxel.colorIndex};
    }
    std::swap(model.size.y, model.size.z);
}

}  // namespace

const VoxPalette& DefaultVoxPalette() {
    static const VoxPalette palette = MakeDefaultPalette();
    return palette;
}

VoxFile WithUpAxis(VoxFile file, UpAxis up) {
    // Stores the new axis and tests the old one, so a file that already has it is not turned
    // again.
    if (std::exchange(file.up, up) == up) return file;
    for (VoxPart& part : file.parts) {
        part.pivot = Turned(part.pivot, up);
        if (part.model != VoxPart::kNone) part.corner = TurnedCorner(part.corner, file.models[part.model].size, up);
    }
    for (VoxModel& model : file.models) Turn(model, up);
    return file;
}

std::vector<VoxPart> PartsOf(const VoxFile& file) {
    if (!file.parts.empty()) return file.parts;
    std::vector<VoxPart> parts;
    for (int index = 0; index < std::ssize(file.models); ++index) {
        // Integer division drops the fraction: a side of 5 starts at -2 and covers -2 to 2.
        IVec3 corner = -file.models[index].size / 2;
        (file.up == UpAxis::Y ? corner.y : corner.z) = 0;
        parts.push_back({.name = fmt::format("Model {}", index), .model = index, .corner = corner});
    }
    return parts;
}

}  // namespace rubble
