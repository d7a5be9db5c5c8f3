#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Damages the classic voxel models that its object touches, in proportion to the speed of the touch. A car block
/// that touches a building or a block breaks both, at any speed.
class VoxelCollider : public Component {
public:
    /// Multiplies the strength of every hit that it deals.
    float collisionScale = 1;
    /// Whether only things with a body are damaged, and car blocks have no rules of their own.
    bool onlyDetectRb = false;

    void OnContactEnter(const Contact& contact) override;

private:
    void HitOwnModel(float force, const Contact& contact) const;
};

}  // namespace rubble
