/*
 * Gathers the menu's entries by calling one factory function for each map.
 */
#include "content/maps.h"

#include "content/modes/big_mob/big_mob.h"
#include "content/modes/flag_to_flag/flag_to_flag.h"
#include "content/modes/merge_fight/merge_fight.h"
#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "content/modes/tower_defence/tower_defence.h"
#include "content/modes/traps/trap_fair.h"
#include "content/sandbox/maps/sandbox_maps.h"

namespace rubble::content {

// The list is built anew on each call. Its braces form an initializer list, from which the vector
// copies, so MapEntry must stay copyable.
std::vector<MapEntry> Maps() {
    return {
        BigCityMap(),   OpenFieldMap(),  FossilCanyonMap(), TowerDefenceMap(), PartyIslandMap(),
        FlagMatchMap(), SpeedCliffMap(), BigMobMap(),       TrapFairMap(),     MergeFightMap(),
    };
}

}  // namespace rubble::content
