#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "sandbox/world/saveable.h"

namespace rubble {

struct AssetContent;
class JsonSaveLoadController;

/// Turns the map into the content of a player asset, and places such content a record a frame.
class DistributedLoader : public Component, public ISaveableRegistry {
public:
    Ref<JsonSaveLoadController> _jsonSave;
    std::vector<Ref<ISaveable>> _saveableObjects;

    void RegisterSaveable(Ref<ISaveable> saveable) override;
    void UnregisterSaveable(Ref<ISaveable> saveable) override;

    AssetContent SaveAsset();
    /// The centre of the content's ground lands on `offset`.
    void LoadAsset(const AssetContent& content, Vec3 offset);
};

}  // namespace rubble
