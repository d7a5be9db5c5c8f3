#pragma once

#include "engine/scene/component.h"

namespace rubble {

class MobBasicBehavior;

/// A creature's senses: while it is awake, whatever its side hunts becomes an attack aim on coming within reach.
class MobAreaOfCollisionScript : public Component {
public:
    Ref<MobBasicBehavior> _main_mob_obj;
    // Copies of the creature's own.
    float _attack_radius = 0;
    bool isItNextbot = false;
    bool isItEnemy = false;
    bool isItAlly = false;

private:
    void OnStart() override;
    void OnFrame() override;
    unsigned prey() const;
};

}  // namespace rubble
