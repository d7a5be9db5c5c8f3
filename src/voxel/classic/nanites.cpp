/*
 * Makes a model disappear a cluster at a time: voxels are recoloured, shown by a mesh rebuild, and
 * then removed from the grid. `EatAround` infects random walks near a point and removes them in
 * batches; once it finds no start in reach, `EatTheRest` takes over with its own list of active
 * voxels. Both hold a raw model pointer across waits, so after each wait they compare it with
 * `Model::Of` before using it.
 */
#include "voxel/classic/nanites.h"

#include <algorithm>

#include "engine/game.h"
#include "voxel/classic/model.h"
#include "voxel/classic/voxel_search.h"

namespace rubble::classic {
namespace {

constexpr float kReach = 100;
constexpr int kLeastStepSize = 6;
/// Green voxels vanish together once there are this many.
constexpr int kBatchSize = 36;
constexpr float kClusterSeconds = 0.05f;
constexpr float kRestSeconds = 0.1f;

int DrawStepSize(const Model& model) {
    const auto& sizes = model.component.destructionFNRS;
    return model.game().random().Int(std::max(sizes->minFragmentSize, kLeastStepSize), sizes->maxFragmentSize);
}

void RemoveAll(Model& model, std::vector<int>& indices) {
    for (const int index : indices) model.data.Blocks.Remove(index);
    indices.clear();
}

/// Turns the voxels of a random walk green, and lists them.
void Infect(Model& model, int index, int stepSize, std::vector<int>& idsOfGreenBlocks) {
    const auto mark = [&] {
        model.data.Blocks.Recolor(index, kNaniteGreen);
        idsOfGreenBlocks.push_back(index);
    };
    mark();
    // A step that lands on a listed voxel is spent without moving, so `stepSize` is the most
    // voxels that a walk can list: with 6 and one repeat, 5 turn green.
    for (int step = 1; step < stepSize; ++step) {
        const int next = GetRandomNeighboarForNanites(model.data, index, model.game().random());
        if (next == kNoVoxel) return;
        if (std::ranges::count(idsOfGreenBlocks, next) > 0) continue;
        index = next;
        mark();
    }
}

std::vector<int> ActiveIndices(const CellGrid& cells) {
    std::vector<int> indices;
    indices.reserve(cells.solidCount());
    cells.box().ForEach([&](IVec3 position) {
        if (cells.At(position) != kEmptyCell) indices.push_back(cells.IndexOf(position));
    });
    return indices;
}

}  // namespace

Routine EatAround(Ref<VoxelObject> target, Vec3 point) {
    Model* model = Model::Of(target);
    const int num_of_active_blocks = model ? model->data.GetVoxelCount() : 0;
    std::vector<int> idsOfGreenBlocks;
    for (int cycle = 0; cycle < num_of_active_blocks; ++cycle) {
        // Rebuilding ahead of the removal lets the last cluster be drawn green before it can
        // vanish. With walks of 10 voxels the list grows to 10, 20, 30 and 40, and the cycle after
        // the fourth walk empties it.
        co_await model->mesh.RebuildInTurn();
        if (Model::Of(target) != model) co_return;
        if (std::ssize(idsOfGreenBlocks) >= kBatchSize) RemoveAll(*model, idsOfGreenBlocks);

        co_await Seconds(kClusterSeconds);
        if (Model::Of(target) != model) co_return;
        const int stepSize = DrawStepSize(*model);
        const int start = GetNearestVoxelForNanites(model->data, point, kReach);
        // Green voxels that await removal are still in the grid, so `EatTheRest` picks them up
        // again in its own list.
        if (start == kNoVoxel) {
            target->Run(EatTheRest(target));
            co_return;
        }
        Infect(*model, start, stepSize, idsOfGreenBlocks);
    }
}

Routine EatTheRest(Ref<VoxelObject> target) {
    Model* model = Model::Of(target);
    if (!model) co_return;
    // Listed once, so other damage may empty some of these cells meanwhile. `Recolor` skips an
    // empty cell and `Remove` leaves it empty, so a stale index changes nothing.
    const std::vector<int> active_blocks_ids = ActiveIndices(model->data.GetVoxels());
    const int fragmentSize = DrawStepSize(*model);
    std::vector<int> idsOfGreenBlocks;
    for (std::size_t id = 0; id < active_blocks_ids.size();) {
        co_await model->mesh.RebuildInTurn();
        if (Model::Of(target) != model) co_return;
        RemoveAll(*model, idsOfGreenBlocks);

        co_await Seconds(kRestSeconds);
        if (Model::Of(target) != model) co_return;
        for (int step = 0; step < fragmentSize; ++step) {
            if (id + 1 == active_blocks_ids.size()) {
                RemoveAll(*model, idsOfGreenBlocks);
                model->object().Destroy();
                co_return;
            }
            // What vanishes next runs one voxel ahead of what turns green.
            model->data.Blocks.Recolor(active_blocks_ids[id], kNaniteGreen);
            idsOfGreenBlocks.push_back(active_blocks_ids[++id]);
        }
    }
}

}  // namespace rubble::classic
