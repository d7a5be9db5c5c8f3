/*
 * Turns the live map into asset content and places such content back, both through the controller
 * in `_jsonSave`. Saving captures a whole map record, thins out its vehicles and lets the content
 * measure what is left from its centre. Loading hands a record and an offset to the controller's
 * rebuild routine.
 */
#include "sandbox/saving/distributed_loader.h"

#include "engine/game.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/map_saver.h"

namespace rubble {

void DistributedLoader::RegisterSaveable(Ref<ISaveable> saveable) {
    PruneDead(_saveableObjects);
    _saveableObjects.push_back(saveable);
    game().log().Info("Add");
}

void DistributedLoader::UnregisterSaveable(Ref<ISaveable> saveable) { std::erase(_saveableObjects, saveable); }

AssetContent DistributedLoader::SaveAsset() {
    game().log().Info("Save");
    MapRecord captured = _jsonSave->SetUpSaving({});
    // The map's own vehicles have no template. They would never be placed, and would only pull the centre aside.
    const Object& templates = *_jsonSave->mobs_for_spawn_script->vehicle_holder_obj;
    std::erase_if(captured.vehicles,
                  [&](const MapRecord::Vehicle& vehicle) { return !templates.Find(vehicle.veh_name); });

    AssetContent content;
    content.SetUpVariables(std::move(captured), game().log());
    return content;
}

void DistributedLoader::LoadAsset(const AssetContent& content, Vec3 offset) {
    game().log().Info("Load");
    // The rebuild goes on over later frames, so it gets a copy of its own that does not depend on
    // `content` staying alive. Content without an item places nothing.
    if (content.item) _jsonSave->SpawnAndSetUpObjs(std::make_shared<MapRecord>(*content.item), true, offset);
}

}  // namespace rubble
