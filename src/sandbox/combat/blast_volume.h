// The trigger around a projectile or a bomb that knows what its blast would hurt.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

/// Lists what is inside its trigger and hurts all of it at once. A barrel is hurt as it enters, and never by the blast.
class BombSphereScript : public Component {
public:
    using List = std::vector<Ref<Object>>;

    List bodyParts;
    List nextbotsBodies;
    List vehicles;
    List boats;
    List steve_bots;
    Ref<Object> Player;
    /// How hard body parts fly off.
    float _explosion_force = 10;
    float _damage = 10;
    bool isPlayerNear = false;
    /// Whether it hurts the player.
    bool isItBomb = true;

    void Boom();

private:
    void OnTriggerEnter(Collider& other) override { Track(other, true); }
    void OnTriggerExit(Collider& other) override { Track(other, false); }
    void Track(const Collider& other, bool inside);
    /// The list that such an object belongs in, or null.
    List* ListFor(const Object& other);
};

/// Sets the damage of the blast volume on or below a projectile, if it has one.
void SetBlastDamage(const Object& projectile, float damage);

}  // namespace rubble
