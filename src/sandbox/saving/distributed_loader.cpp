#include "sandbox/saving/distributed_loader.h"

#include "engine/game.h"

namespace rubble {

void DistributedLoader::RegisterSaveable(Ref<ISaveable> saveable) {
    PruneDead(_saveableObjects);
    _saveableObjects.push_back(saveable);
    game().log().Info("Add");
}

void DistributedLoader::UnregisterSaveable(Ref<ISaveable> saveable) { std::erase(_saveableObjects, saveable); }

}  // namespace rubble
