/*
 * Sets up every vehicle template after the panel that drives them, and places registered copies on
 * the map.
 */
#include "content/sandbox/vehicles/vehicles.h"

#include <string>

#include "content/sandbox/vehicles/vehicle_kit.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {

void AddVehicles(Sandbox& sandbox) {
    AddVehiclePanel(sandbox);
    AddCars(sandbox);
    AddTrackedVehicles(sandbox);
    AddAircraft(sandbox);
}

Object& PlaceVehicle(const Sandbox& sandbox, std::string_view name, Vec3 spot, float heading) {
    // Shifts the copy so that its frame, not its root, lands on the spot: a frame 1 above the root
    // puts the root 1 below. The template must have a child named kFrameName.
    Object& vehicle = sandbox.Place(name, spot - sandbox.Template(name).Find(kFrameName)->localPosition(), heading);
    sandbox.registry.Register(vehicle, SpawnKind::Vehicle);
    return vehicle;
}

Object& AddMapVehicle(const Sandbox& sandbox, std::string_view name, Vec3 spot, float heading) {
    Object& vehicle = PlaceVehicle(sandbox, name, spot, heading).SetName("Parked " + std::string(name));
    vehicle.Add<IsThisCarDeletableScript>();
    return vehicle;
}

}  // namespace rubble::content
