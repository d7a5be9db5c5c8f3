#pragma once

#include "sandbox/combat/firearms.h"

namespace rubble {

/// The twin gun of an aircraft, which fires from each barrel in turn and never runs dry.
class HelicopterShooting : public ShootBehaviour {
public:
    /// `bulletExit` starts as one of these.
    Ref<Object> bulletExitLeft;
    Ref<Object> bulletExitRight;
    /// Their flashes.
    Ref<ParticleSystem> ShooEffect1;
    Ref<ParticleSystem> ShooEffect2;
    bool isShooting = false;

    void StartHelicopterShooting() { isShooting = true; }
    void StopHelicopterShooting() { isShooting = false; }
    /// One shot, if one is due. Misspelt on purpose: the evil helicopter and the bots call it by this name.
    void HeilcopterShooting();

    void OnFrame() override;

protected:
    /// Only its own shots, never the firearm's aimed ones.
    TriggerOutcome HoldTrigger(bool held) override;
};

}  // namespace rubble
