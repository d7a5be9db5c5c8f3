/*
 * Parks vehicles in the flat sandbox and works them with keys, on top of what a played sandbox
 * offers. Boarding places the player, parks the vehicle and hits F, and each step needs the one
 * before. It does not check that the player got in, as a locked vehicle refuses.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/sandbox/vehicles/vehicles.h"
#include "engine/physics/body.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "support/played_sandbox.h"

namespace rubble {

/// The flat sandbox, with the moves that every ride begins with.
class DrivenSandbox : public PlayedSandbox {
public:
    using PlayedSandbox::PlayedSandbox;

    VehicleDriving& driving() { return *player().Get<VehicleDriving>(); }

    Object& Park(std::string_view name, Vec3 spot, float heading = 0) {
        Object& vehicle = content::PlaceVehicle(sandbox(), name, spot, heading);
        // Gives the vehicle time to settle on its wheels before anything is measured.
        Wait(0.3f);
        return vehicle;
    }
    /// Parks one beside the player, and gets in.
    Object& Board(std::string_view name, Vec3 spot = {}) {
        // Four units to the left, clear of the vehicle that is about to appear.
        StandAt(spot - kRight * 4.0f);
        Object& vehicle = Park(name, spot);
        Hit(Key::F);
        return vehicle;
    }
    void Hold(Key key, float seconds) {
        KeyDown(key);
        Wait(seconds);
        KeyUp(key);
    }
    void Hit(Key key) {
        Hold(key, 0);
        // Gives the game two frames to act on the key before the caller looks.
        Frames(2);
    }
};

inline float SpeedOf(const Object& vehicle) { return vehicle.Get<Body>()->speed(); }
inline float HealthOf(const Object& vehicle) { return vehicle.Get<VehicleHealthManager>()->health; }

}  // namespace rubble
