/*
 * Keeps a grid, its palette and the models built from them, with palette and builds held through
 * shared pointers so that copies are cheap. A change never edits the shared builds: it gives this
 * value a new, empty map, while the copies made earlier keep the old one. Calls that change
 * nothing leave the map alone, so the mesh stays shared.
 */
#include "voxel/dynamic/voxel_data.h"

#include <algorithm>

#include "voxel/format/vox.h"
#include "voxel/jobs/quad_mesh.h"
#include "voxel/model_extent.h"

namespace rubble::dynamic {

VoxelData::VoxelData(CellGrid voxels, std::vector<Color> palette) : voxels_(std::move(voxels)) {
    palette_ = std::make_shared<const std::vector<Color>>(std::move(palette));
}

VoxelData::VoxelData(std::span<const Voxel> voxels, std::vector<Color> palette, IVec3 length)
    : VoxelData(CellGrid(length), std::move(palette)) {
    // Stops at the shorter of the two, so surplus voxels are ignored and a short list leaves the
    // remaining cells untouched.
    for (int index = 0; index < std::min<int>(voxels.size(), voxels_.cellCount()); ++index) {
        if (voxels[index].active) voxels_.Set(index, CellOfColor(voxels[index].color));
    }
}

VoxelData::VoxelData(const VoxModel& model, const VoxFile& file) {
    RequireVoxelsInside(model);
    std::vector<Color32> used;
    std::array<Cell, std::tuple_size_v<VoxPalette>> cellOfFileColor{};
    voxels_ = CellGrid::Filled(model.size, std::span(model.voxels), [&](VoxVoxel voxel) {
        // Remembers the cell given to each file colour, so the search below runs once per colour
        // index and not once per voxel.
        Cell& cell = cellOfFileColor[voxel.colorIndex];
        if (cell == kEmptyCell) {
            const auto known = std::ranges::find(used, file.ColorOf(voxel));
            // For a new colour `known` is the end, so the index is the slot that the colour is
            // about to take. It is worked out before `push_back`, which may invalidate `known`. If
            // the file colours 7, 3 and 9 come in this order and 9 looks like 7, they get the
            // palette indices 0, 1 and 0.
            cell = CellOfColor(static_cast<int>(known - used.begin()));
            if (known == used.end()) used.push_back(file.ColorOf(voxel));
        }
        return cell;
    });
    std::vector<Color> palette;
    for (const Color32 color : used) palette.push_back(Color::FromBytes(color).WithAlpha(1));
    SetPalette(std::move(palette));
}

VoxelData VoxelData::WithVoxels(CellGrid voxels) const {
    // The empty palette is a placeholder for the shared one. The builds start afresh, since they
    // belong to other cells.
    VoxelData other(std::move(voxels), {});
    other.palette_ = palette_;
    return other;
}

Voxel VoxelData::At(int index) const {
    const Cell cell = voxels_.At(index);
    return cell == kEmptyCell ? emptyVoxel : Voxel{static_cast<std::uint8_t>(ColorOfCell(cell)), true};
}

Color VoxelData::ColorAt(int index) const { return ColorIn(palette(), voxels_.At(index)); }

void VoxelData::Erase(std::span<const int> cells) {
    const int before = voxels_.solidCount();
    for (const int index : cells) voxels_.Set(index, kEmptyCell);
    // Setting cells empty can only lower the count, so an equal count means that they were all
    // empty already, and the builds still hold.
    if (voxels_.solidCount() != before) builds_ = std::make_shared<Builds>();
}

void VoxelData::Reduce(CellGrid rest) {
    // As `rest` is a subset of these cells, an equal count means equal cells.
    if (rest.solidCount() == voxels_.solidCount()) return;
    voxels_ = std::move(rest);
    builds_ = std::make_shared<Builds>();
}

void VoxelData::SetPalette(std::vector<Color> palette) {
    palette_ = std::make_shared<const std::vector<Color>>(std::move(palette));
    builds_ = std::make_shared<Builds>();
}

std::shared_ptr<BuiltModel> VoxelData::Built(float edge) const {
    // The map is shared, so an entry added here is seen by all copies in the same state. Its mesh
    // and shape start out null for the caller to fill in.
    std::shared_ptr<BuiltModel>& built = (*builds_)[edge];
    if (!built) built = std::make_shared<BuiltModel>(BuiltModel{voxels_, edge});
    return built;
}

IVec3 GetMinV3(const VoxModel& model) { return FilledBox(model).min; }

}  // namespace rubble::dynamic
