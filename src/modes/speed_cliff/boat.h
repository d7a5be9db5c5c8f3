// The boats that are ridden down the slide, and the unseen one that carries a player who has none.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/world/victim.h"
#include "voxel/voxel_owner.h"

namespace rubble {
class Body;
class BoxCollider;
class FixedJoint;
class LookAroundScript;
class PanelSwitcher;
class ParticleSystem;
}  // namespace rubble

namespace rubble::speed_cliff {

/// The harm that boats take: after every kind of the sandbox's, and before a bot's. Entered in the order of lookup as
/// this mode is loaded, for the amount `Harm::boat`.
inline constexpr HarmKind kBoatHarm{80};

/// A boat whose rider a blast volume hurts.
class BlastedBoat : public Victim {
public:
    virtual void DamagePlayer(float damage) = 0;

    bool TakesHarm(HarmKind kind) const final { return kind == kBoatHarm; }
    void TakeHarm(HarmKind, const Object&, Blow blow) final { DamagePlayer(blow.damage); }

protected:
    ~BlastedBoat() = default;
};

class DockManagerScript;

/// The tag of the surfaces on which a boat can steer.
inline constexpr std::string_view kSlideTag = "speed_cliff";
/// The names of the objects that hurt a player who slides without a boat.
inline constexpr std::string_view kTrapName = "SpeedCliffMap-trap";
inline constexpr std::string_view kTreeName = "SpeedCliffMap-tree";

/// A boat. It lies still until `Go` gives it a body, and puts its rider out once too little of its hull is left.
class BoatScript : public Component, public VoxelOwner, public BlastedBoat {
public:
    /// A direct child, where the rider's eyes are.
    Ref<Object> seat_place;
    Ref<Object> boat_cam;
    Ref<PanelSwitcher> panel_switcher;
    Ref<LookAroundScript> boat_cam_contr;
    /// It steers along this object's right axis.
    Ref<Object> rot_init_obj_for_steeringWheel;
    /// The acceleration of steering.
    float force = 10;
    bool turningLeft = false;
    bool turningRight = false;
    Ref<DockManagerScript> dock_manager;
    bool isOnTheRoad = false;
    /// Plays while the boat is off the slide.
    Ref<ParticleSystem> speed_wind;
    /// The voxels that the first hit left, against which later hits are measured.
    int start_number_of_active_blocks = kUnreported;
    float min_percent_to_getOut = 0.3f;

    /// Puts the player in or out.
    void GetIn(bool turn, Object& _player);
    void Go();
    void TurnLeft(bool turn) { turningLeft = turn; }
    void TurnRight(bool turn) { turningRight = turn; }
    void GoLeft() { Steer(-1); }
    void GoRight() { Steer(1); }
    Vec3 velocity() const;

    void NumberOfActiveBlocksChanged(const classic::VoxelData& data) override;
    void DamagePlayer(float damage) override;

private:
    static constexpr int kUnreported = -1;

    void OnStart() override;
    void OnFixedStep() override;
    bool TouchesSlide() const;
    void Steer(float side);

    Ref<Body> boat_rb;
    bool isGoing = false;
    Ref<BoxCollider> box_col;
    /// The rider, or none.
    Ref<Object> player;
};

/// Names a boat's seat.
class BoatSitPlace : public Component {
public:
    Ref<Object> boat_sit_place;
};

/// Sits beside the `BoatScript` of a boat without a hull, whose ragdoll stands in for the player. It lasts as long as
/// the health with which the player fell in.
class InvisibleBoatForPlayerScript : public Component, public RocketBlastTarget {
public:
    Ref<FixedJoint> ragdoll_hips_fj;
    Ref<Object> ragdoll_skin;
    float inv_boat_mass = 100;
    /// Hidden for the ride: there is nothing to get out of.
    Ref<Object> get_out_but;
    Ref<Object> _player;

    void DamagePlayer(float damage);
    void HitByRocketBlast(float damage) override { DamagePlayer(damage); }
    void GetOutInRestartNecessaryChanges() { get_out_but->SetActive(true); }

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnContactEnter(const Contact& contact) override;
    void End();

    bool connector_changed = false;
    float boat_health = 0;
};

}  // namespace rubble::speed_cliff
