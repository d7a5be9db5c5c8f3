#pragma once

#include "engine/scene/component.h"

namespace rubble {
class AudioSource;
class lineBetweenObjects;
class ParticleSystem;
struct RayHit;
}  // namespace rubble

namespace rubble::big_mob {

/// A monster's eye, which fires a beam along its z axis. It starts as the only child of a body part, and its own
/// first child has the `lasergunAdditionalScript` that sets off its blasts.
class EyeLaserScript : public Component {
public:
    LayerMask layer_mask;
    Ref<lineBetweenObjects> lineBetweenObjManager;
    Ref<ParticleSystem> shootParticle;
    Ref<ParticleSystem> hitParticle;
    /// A loop, heard while the beam is on.
    Ref<AudioSource> hum;

    void StartRaying();
    void StopRaying();
    /// One physics step of the beam.
    void ShootTheRay();

private:
    void OnStart() override;
    /// Moves below the part's mesh, so that it falls with that.
    void ChangeEyeParent();
    void Strike(const RayHit& hit);
};

}  // namespace rubble::big_mob
