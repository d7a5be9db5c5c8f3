// What the sandbox knows of the things that modes bring to it. The modes' components implement these.
#pragma once

#include "sandbox/world/victim.h"

namespace rubble {

class Object;

/// The health of a bot, which weapons, blasts and creatures hurt.
class BotHealth : public Victim {
public:
    virtual void Hurt(float damage) = 0;

    bool TakesHarm(HarmKind kind) const final { return kind == HarmKind::Bot; }
    void TakeHarm(HarmKind, const Object&, Blow blow) final { Hurt(blow.damage); }

protected:
    ~BotHealth() = default;
};

/// A boat whose rider a blast volume hurts.
class BlastedBoat : public Victim {
public:
    virtual void DamagePlayer(float damage) = 0;

    bool TakesHarm(HarmKind kind) const final { return kind == HarmKind::Boat; }
    void TakeHarm(HarmKind, const Object&, Blow blow) final { DamagePlayer(blow.damage); }

protected:
    ~BlastedBoat() = default;
};

}  // namespace rubble
