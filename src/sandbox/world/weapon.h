// What a weapon of any kind answers to, in the player's hand, a bot's or a vehicle's. Each weapon component implements
// it, and is found with `object.Get<Weapon>()`.
#pragma once

namespace rubble {

/// The two slots of the HUD, each of which remembers its last choice. The gravity gun and the builders are in neither.
enum class WeaponSlot { None, Weapon, Tool };

/// What is left for the one who holds the weapon to do after a press or a release of the fire button.
struct TriggerOutcome {
    /// It was an attack, which wakes the creatures.
    bool wakesWorld = false;
    /// A firearm is empty, or the launcher has no more to give: time to take out something else.
    bool outOfBullets = false;
    bool outOfRockets = false;
};

/// What the HUD's two counters do while a weapon is in hand. The weapon slot's shows the rounds of a firearm, and the
/// tool slot's the launcher's rockets; whatever the weapon writes on them stays until another writes.
enum class WeaponCounters {
    /// Both stay as they were.
    Kept,
    /// Both hide.
    Hidden,
    /// The weapon slot's shows; where the ammunition never runs out, the tool slot's hides instead.
    Rounds,
    /// The tool slot's hides.
    NoRockets,
    /// The tool slot's shows and the weapon slot's hides.
    Rockets,
};

/// The clock of a weapon that works at most once a cycle while its button is held: whether it may work `now`, its last
/// work having set `nextTime`. If it may, the next time is a cycle away.
inline bool CycleIsOver(float& nextTime, float now, float cycle) {
    if (now <= nextTime) return false;
    nextTime = now + cycle;
    return true;
}

class Weapon {
public:
    /// The fire button goes down. Most weapons work for as long as it is held.
    virtual TriggerOutcome PullTrigger() { return HoldTrigger(true); }
    /// The fire button comes up.
    virtual TriggerOutcome ReleaseTrigger() { return HoldTrigger(false); }

    /// The selector has just shown it, or hidden it.
    virtual void TakeOut() {}
    virtual void PutAway() {}
    virtual WeaponCounters Counters() const { return WeaponCounters::Kept; }

    /// Fills the magazine at once, or reloads it from the reserve.
    virtual void Refill() {}
    virtual void StartReloading() {}
    /// The HUD's throw button.
    virtual void Throw() {}
    /// The player lives again after a death: it forgets what it was about to do.
    virtual void Restart() {}

protected:
    /// Both the press and the release of a weapon that works while the button is down.
    virtual TriggerOutcome HoldTrigger(bool /*held*/) { return {}; }

    ~Weapon() = default;
};

}  // namespace rubble
