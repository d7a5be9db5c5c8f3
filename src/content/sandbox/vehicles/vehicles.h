// The sandbox's vehicles, and the controls that they are driven with.
#pragma once

#include <string_view>

#include "content/sandbox/sandbox.h"

namespace rubble::content {

/// All four of the below.
void AddVehicles(Sandbox& sandbox);

/// The vehicle panel, the prompts beside a vehicle and the player's `VehicleDriving`. Comes before any vehicle.
void AddVehiclePanel(Sandbox& sandbox);
/// "Coupe", "Taxi", "Patrol", "Camper", "Stomper", the locked "Racer" and "Truck".
void AddCars(Sandbox& sandbox);
/// "Tank" and "Excavator".
void AddTrackedVehicles(Sandbox& sandbox);
/// "Helicopter", "Jet" and "HotAirBalloon".
void AddAircraft(Sandbox& sandbox);

/// Stands a copy of a vehicle on the ground at `spot`, and enters it in the registry.
Object& PlaceVehicle(const Sandbox& sandbox, std::string_view name, Vec3 spot, float heading = 0);
/// The same for one that belongs to the map: clearing the map spares it, and loading a save does not double it.
Object& AddMapVehicle(const Sandbox& sandbox, std::string_view name, Vec3 spot, float heading = 0);

}  // namespace rubble::content
