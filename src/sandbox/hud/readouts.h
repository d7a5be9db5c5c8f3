// The parts of the HUD that follow the player's state: the health, and what goes with the weapon in hand.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Animator;
class ChoosingWeapon;
class Picture;
class PlayerManager;
class Text;

/// Shows the player's health, and begins the death when there is none left.
class HealthBarScript : public Component {
public:
    Ref<Object> player;
    Ref<Text> _health_text;
    Ref<Picture> bar;
    /// Gets the trigger "hurt" whenever health is lost.
    Ref<Animator> hurtFlash;

    /// For the death panel's clip to call once the fall has been seen.
    void StopTime();

private:
    void OnFrame() override;
    void Show(float health);
    void Die(PlayerManager& manager);

    float shown_ = -1;
};

/// Shows each of its parts only while one of that part's weapons is in hand, and hides others while theirs is.
class WeaponHud : public Component {
public:
    Ref<ChoosingWeapon> selector;

    /// A part may be given several weapons.
    void ShowWith(Object& weapon, Object& part);
    void HideWith(Object& weapon, Object& part);

private:
    struct Pairing {
        Ref<Object> weapon;
        Ref<Object> part;
    };

    void OnLateFrame() override;

    /// Whether `part` has a pairing in `pairings` with the weapon in hand.
    bool PairedInHand(const std::vector<Pairing>& pairings, const Ref<Object>& part) const;

    std::vector<Pairing> pairings_;
    std::vector<Pairing> hidings_;
    Ref<Object> inHand_;
};

}  // namespace rubble
