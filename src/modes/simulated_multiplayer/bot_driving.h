#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class MobsController;
}

namespace rubble::simulated_multiplayer {

/// Works a vehicle's controls for a bot: random manoeuvres, a turret or a nose that follows the first creature or
/// player in range, and bursts of fire. Meanwhile the vehicle is out of the registry, so that nobody else takes it.
class SteveBotVehicleDrivingScript : public Component {
public:
    Ref<MobsController> mobs_controller;
    /// What helicopters steer by.
    std::vector<Ref<Object>> points_fly_to;

    /// Begins or ends a drive. Getting in and out is the brain's.
    void Driving(Object& vehicle, bool start);

private:
    void OnFrame() override;
    /// A bot that goes in mid-drive leaves its vehicle as it would have at the end.
    void OnDestroy() override;

    void TakeControls(bool taken) const;
    void SetOff();
    void Park();
    Routine Drive();
    /// Returns how long to keep it up.
    float BeginManoeuvre() const;
    void TurnOffAllTheDirections() const;
    Routine RotateGunHolder();
    void CheckAttackAims();
    Routine VehicleShootManager();

    Ref<Object> cur_vehicle;
    bool isDriving = false;
    std::vector<Ref<Object>> attack_aims;
    Vec3 point_look_at;
    /// A tank's turret, or a whole aircraft.
    Ref<Object> gunHolder_to_rotate;
};

/// What an aircraft is steered with when its flight point lies `offset` away: that over its greatest component, sign
/// and all, held to -1..1. Zero if that component is 0.
Vec3 SteeringFor(Vec3 offset);

}  // namespace rubble::simulated_multiplayer
