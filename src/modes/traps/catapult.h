// The catapult, and the spoon that holds its load.
#pragma once

#include <vector>

#include "modes/traps/timed_traps.h"

namespace rubble::traps {

/// The trigger in the spoon, which must not be scaled. Whatever can be grabbed becomes its child while inside, and
/// so swings with the arm.
class CatObjectHolderScript : public Component {
public:
    std::vector<Ref<Object>> objects_in_spoon;
    float shoot_speed = 100;

    /// Launches all that it holds along its own up.
    void FreeAllTheHoldedObjects();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Holds(const Object& load) const;
    void Hold(Object& load);
};

class CatScript : public TimedTrap {
public:
    static constexpr float kLaunchDelay = 0.2f;
    /// From the launch.
    static constexpr float kRearmTime = 1;

    Ref<CatObjectHolderScript> _object_holder;

    /// While it re-arms it still launches, but the arm does not swing.
    void Throw();

private:
    Routine Launch();
};

}  // namespace rubble::traps
