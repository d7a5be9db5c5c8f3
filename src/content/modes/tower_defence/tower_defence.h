// Tower defence: heroes hold a gatehouse against runaway vegetables.
#pragma once

#include "content/kit/map_entry.h"

namespace rubble::content {

/// The card, which opens the mode's own menu.
MapEntry TowerDefenceMap();
/// Its other scenes, and the templates of its heroes and enemies.
void InstallTowerDefence(Game& game);

}  // namespace rubble::content
