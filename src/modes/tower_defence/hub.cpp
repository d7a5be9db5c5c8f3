/*
 * Leads back to the menu by either of two scene loader calls, and puts the player at the spawn
 * point.
 */
#include "modes/tower_defence/hub.h"

#include "modes/tower_defence/scene_loading.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/player/player_manager.h"

namespace rubble::tower_defence {

void GameplayHub::LoadMenu() { SceneLoader::Instance->LoadSceneAsync(std::string(kMenuSceneName)); }

void GameplayHub::LoadCurrentLVL() { SceneLoader::Instance->BackToMenu(); }

Routine GameplayHub::PlacePlayer() {
    // The spawn point belongs to another scene, so its Instance can't be used before this wait
    // ends.
    co_await PlayerSpawnPointManager::Exists();
    const Vec3 feet = PlayerSpawnPointManager::Instance->object().position();
    _player->SetActive(false).SetPosition(feet + kUp * PlayerManager::kEyeHeight).SetActive(true);
}

}  // namespace rubble::tower_defence
