// What boosters and balloons are fixed to, and the guns that fix them.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Body;
class Camera;

struct AttachmentSpot {
    Vec3 point;
    /// The object that was aimed at.
    Object& surface;
    /// Its own body, or that of the vehicle or creature that it is a part of.
    Body& body;
};

/// The spot in the middle of the view, if there is a body to move by it.
std::optional<AttachmentSpot> FindAttachmentSpot(const Camera& view, float reach, LayerMask layers);

/// Fixes an active copy of `original`, which has a body and a joint, to the spot. It keeps its own size.
Object& AttachCopy(const Object& original, const AttachmentSpot& spot, Quat rotation = {});

/// Whether it is a block or a small building, which nothing that is fixed to it tears loose.
bool IsRooted(const Object& object);

/// A gun that, while fire is held, fixes a copy of something to what is aimed at, once a cycle.
class AttachingGun : public Component, public Weapon {
public:
    Ref<Camera> player_cam;
    float maxEffectDistance = 30;
    LayerMask layer_mask;
    float nextTimeToShoot = 0;
    bool isShooting = false;

    void ShootingStatus(bool turn) { isShooting = turn; }

    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        ShootingStatus(held);
        return {};
    }
    /// The seconds between two copies.
    virtual float shootCycle() const = 0;
    /// Fixes a copy to the spot in the middle of the view, once the cycle is over; it may refuse.
    virtual void Attach(const AttachmentSpot& spot) = 0;
    /// Whether another copy may be fixed now, whatever the cycle.
    virtual bool HasRoom() { return true; }

private:
    void OnFrame() override;
};

}  // namespace rubble
