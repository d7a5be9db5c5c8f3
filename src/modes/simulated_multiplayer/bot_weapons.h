#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class MobsController;
struct TriggerOutcome;
}  // namespace rubble

namespace rubble::simulated_multiplayer {

/// A bot's hand: it holds one of the player's weapons at a time, and works it as the fire button would.
class SteveBotWeaponController : public Component {
public:
    std::vector<Ref<Object>> weapons;
    /// What it falls back on when a firearm or the launcher is empty.
    int base_weapon_index = 0;
    Ref<MobsController> _mobs_controller;

    /// An index outside the list puts them all away.
    void Switch_Cur_Weapon(int index);
    void Switch_To_Random_Weapon();
    // These do nothing until a weapon has been taken out.
    void Hit_Weapon();
    void StopHitting();

private:
    void Settle(const TriggerOutcome& outcome);

    Ref<Object> cur_Weapon;
};

}  // namespace rubble::simulated_multiplayer
