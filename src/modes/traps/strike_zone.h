#pragma once

#include "engine/scene/component.h"
#include "sandbox/combat/damage.h"

namespace rubble {
class Body;
}

namespace rubble::traps {

/// What a moving part of a machine does to all that is in a box around it.
struct Strike {
    Vec3 size{1};
    /// The seconds from one blow to the next.
    float period = 0.1f;
    Harm harm;
    /// For voxel models of either engine; without strength they are spared.
    Cut cut;
    /// At how many points along the box's x axis they are cut.
    int teeth = 1;
    /// The velocity that loose things and creatures get, in the object's own space; zero leaves them be.
    Vec3 toss;
};

/// The business end of a trap: a blade, a cowcatcher, a spiked ball.
class StrikeZone : public Component {
public:
    explicit StrikeZone(Strike strike) : strike_(strike) {}

    /// Driven by the trap's clip.
    bool isStriking = false;

private:
    void OnFixedStep() override;
    void CutInto(const Collider& collider) const;
    void Toss(Body& body) const;

    Strike strike_;
    float nextBlow_ = 0;
};

}  // namespace rubble::traps
