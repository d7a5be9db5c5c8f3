// The fire button's press and release, for a weapon of any kind and in anyone's hand.
#pragma once

namespace rubble {

class Object;

/// What is left for the one who holds the weapon to do.
struct TriggerOutcome {
    /// It was an attack, which wakes the creatures.
    bool wakesWorld = false;
    /// A firearm is empty, or the launcher has no more to give: time to take out something else.
    bool outOfBullets = false;
    bool outOfRockets = false;
};

TriggerOutcome PressTrigger(Object& weapon);
TriggerOutcome ReleaseTrigger(Object& weapon);

}  // namespace rubble
