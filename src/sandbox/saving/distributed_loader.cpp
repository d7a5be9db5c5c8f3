#include "sandbox/saving/distributed_loader.h"

#include "engine/game.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/map_saver.h"

namespace rubble {

void DistributedLoader::RegisterSaveable(Ref<ISaveable> saveable) {
    _saveableObjects.push_back(saveable);
    game().log().Info("Add");
}

void DistributedLoader::UnregisterSaveable(Ref<ISaveable> saveable) { std::erase(_saveableObjects, saveable); }

AssetContent DistributedLoader::SaveAsset() {
    game().log().Info("Save");
    AssetContent content;
    content.SetUpVariables(_jsonSave->SetUpSaving({}), game().log());
    return content;
}

void DistributedLoader::LoadAsset(const AssetContent& content, Vec3 offset) {
    game().log().Info("Load");
    if (content.item) _jsonSave->SpawnAndSetUpObjs(std::make_shared<MapRecord>(*content.item), true, offset);
}

}  // namespace rubble
