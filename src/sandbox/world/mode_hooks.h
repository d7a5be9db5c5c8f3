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

/// Marks a bot that uses the player's weapons. Like the player, it is nothing that a mine sticks to.
class WeaponBearer {
protected:
    ~WeaponBearer() = default;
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

/// The unseen boat of a player who slides without one. Only a creature's rocket hurts it.
class RocketedBoat {
public:
    virtual void DamagePlayer(float damage) = 0;

protected:
    ~RocketedBoat() = default;
};

/// Sits beside a firearm and is handed each team bullet that it fires.
class TeamBulletLoader {
public:
    virtual void LoadBullet(Object& bullet, float damage) = 0;

protected:
    ~TeamBulletLoader() = default;
};

/// Keeps the player from moving, looking and jumping, as a tutorial does.
class InputLock {
public:
    virtual bool LocksInput() const = 0;

protected:
    ~InputLock() = default;
};

/// Marks a map that chooses the player's view itself, so the stored choice is not applied.
class ViewChooser {
protected:
    ~ViewChooser() = default;
};

}  // namespace rubble
