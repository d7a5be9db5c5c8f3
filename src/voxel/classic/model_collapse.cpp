/*
 * Finds the parts of a model that have lost touch with its largest group of voxels, and turns them
 * into falling debris. `Step` hands a copy of the grid to a worker and passes the finished result
 * to `Apply`. The grid may change during the search, so `Apply` uses the prepared pieces and mesh
 * only if it still equals the copy.
 */
#include "voxel/classic/model_collapse.h"

#include <algorithm>

#include "engine/game.h"
#include "voxel/classic/model.h"

namespace rubble::classic {

CollapseJob::Result CollapseJob::operator()() const {
    Result result{.searched = voxels};
    std::vector<CellGroup> groups = FindGroups(voxels.GetVoxels());
    if (groups.size() < 2) return result;

    // With groups of 40, 7 and 40 voxels, the first 40 stays and the other two fall.
    groups.erase(std::ranges::max_element(groups, {}, &CellGroup::count));
    VoxelData remainder = voxels;
    for (CellGroup& group : groups) {
        remainder.Blocks.Remove(group);
        // Cut from `voxels`, because `remainder` has already lost this group.
        Piece piece = PieceOf(voxels, group);
        result.looseParts.push_back({std::move(group), std::move(piece)});
    }
    result.remainder = FormOf(remainder);
    return result;
}

void ModelCollapse::Step() {
    if (model_.component.collapse && needsCollapsing && !activeCollapsing() && model_.hits.destructionCount() == 0) {
        // Cleared before the search starts, so that a request made during it survives and leads to
        // another search.
        needsCollapsing = false;
        collapseBuilder.emplace(model_.game().jobs(), CollapseJob{model_.data});
    }
    if (collapseBuilder && collapseBuilder->IsCompleted())
        Apply(std::exchange(collapseBuilder, std::nullopt)->GetResult());
}

void ModelCollapse::Apply(CollapseJob::Result result) {
    if (model_.component.debug) {
        // A result counts as its voxels and a separator between each two groups.
        model_.game().log().Info("Collapsing job finished, result/original length: {}, {}",
                                 result.searched.GetVoxelCount() + std::ssize(result.looseParts),
                                 model_.data.GetVoxelCount());
    }
    if (result.looseParts.empty()) return;

    const bool untouched = model_.data == result.searched;
    for (const CollapseJob::LoosePart& part : result.looseParts) {
        // Voxels of the group may have gone since the search began, so the piece is made again
        // from the current grid, and skipped below if nothing is left of it.
        const Piece piece = untouched ? part.piece : PieceOf(model_.data, part.group);
        model_.data.Blocks.Remove(part.group);
        if (piece.form.voxelCount > 0) Drop(piece);
    }
    model_.mesh.QuitRecalculation();
    // The prepared remainder fits only an untouched grid; otherwise no finished builder is passed.
    model_.mesh.Rebuild(untouched ? std::make_shared<MeshBuilder>(std::move(result.remainder)) : nullptr);
}

void ModelCollapse::Drop(const Piece& piece) {
    const ModelSettings& settings = model_.component;
    if (settings.physicsOnCollapse && piece.form.voxelCount > settings.collapsePhysicsLimit) model_.body.BreakLoose();
    if (settings.debug) model_.game().log().Info("Removed {} voxels using collapsing", piece.form.voxelCount);
    model_.debris.AddCollapsed(piece);
}

}  // namespace rubble::classic
