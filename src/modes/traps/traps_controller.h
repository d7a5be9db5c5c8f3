#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble::traps {

/// Shows the run button near the traps that are its object's children, and sets them off.
class TrapsController : public Component {
public:
    std::vector<Ref<Object>> traps;
    Ref<Object> Player;
    float minDistToTrap = 15;
    Ref<Object> RunButton;

    /// Sets off the last listed trap that is, or was lately, within reach. A mace or a hammer is left alone.
    void RunCurTrap();

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<Object> CurTrap;
};

}  // namespace rubble::traps
