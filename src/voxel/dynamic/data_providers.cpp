/*
 * Fills the voxel object beside the provider from a generated cube or from a model file. Both
 * overrides of `Load` first call the base, which looks up `targetObj`, and stop if there is none.
 * `ResetVoxelObject` goes through the virtual `Clear` and `Load`, so it reloads from whatever
 * source the provider has.
 */
#include "voxel/dynamic/data_providers.h"

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "voxel/dynamic/voxel_manager.h"
#include "voxel/dynamic/voxel_obj_base.h"

namespace rubble {

using dynamic::VoxelData;
using dynamic::VoxelParser;

void VoxDataProvider::Load(bool editorMode) {
    targetObj = Get<VoxelObjBase>();
    if (targetObj && editorMode) targetObj->Clear();
}

void VoxDataProvider::Clear() {
    targetObj = Get<VoxelObjBase>();
    if (targetObj) targetObj->Clear();
}

void VoxDataProvider::ResetVoxelObject() {
    Clear();
    Load(false);
}

void VoxCubeDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    if (!targetObj) return;
    // Every cell refers to entry 0 of a palette that holds just `cubeColor`.
    targetObj->AssignVoxelData(VoxelData(CellGrid(IVec3(cubeSize), CellOfColor(0)), {cubeColor}), editorMode);
}

void VoxFileDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    if (!targetObj) return;
    if (IsBlankPath(modelPath)) return game().log().Warning("Model path is empty!");
    if (modelIndex < 0) return game().log().Warning("Model index can not be smaller than zero!");

    // Only play uses the cache; with `editorMode` the file is parsed on each load.
    if (!editorMode && useModelCaching) {
        const Ref<VoxelManager> manager = VoxelManager::Instance(game());
        if (manager) targetObj->AssignVoxelData(manager->LoadAndCacheVoxFile(modelPath, modelIndex));
    } else if (auto data = VoxelParser(game(), modelPath, modelIndex, editorMode).ParseToVoxelData()) {
        targetObj->AssignVoxelData(std::move(data), editorMode);
    }
}

Routine VoxFileDataProvider::LoadFileUsingWebRequest() {
    const VoxelParser parser(game(), modelPath, modelIndex, false);
    const StreamingAssets assets(game().assetsFolder());
    // The job holds its own copies of the folder and the path, so it does not touch this component
    // from the worker.
    Job<Result<std::string>> request = game().jobs().Run([assets, path = parser.path()] { return assets.Read(path); });
    do {
        co_await NextFrame();
    } while (!request.done());

    // The voxel object is looked up below, after the wait, as it may have changed or gone in the
    // meantime.
    const Result<std::string> bytes = request.Take();
    if (!bytes || bytes->empty()) {
        game().log().Error("Error reading vox file");
    } else if (const Ref<VoxelObjBase> target = Get<VoxelObjBase>()) {
        target->AssignVoxelData(parser.GetModelFromVoxFile(*bytes));
    }
}

// An empty path counts as blank too, since the search finds nothing in it.
bool IsBlankPath(std::string_view path) { return path.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

}  // namespace rubble
