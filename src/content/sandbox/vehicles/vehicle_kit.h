// The parts that vehicles are built from. Places are measured from the ground below the vehicle's origin.
//
//     const Chassis car = AddWheeledChassis(sandbox, sandbox.AddTemplate(Shelf::Vehicles, "Kart"), {.topSpeed = 30});
//     AddModel(car.frame, "vehicles/kart.vox", {.voxelSize = kVehicleVoxel});
//     AddNitro(sandbox, car, {0, 1, -5});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sandbox/sandbox.h"

namespace rubble {
class AudioSource;
class CarController;
class CarEvilnessController;
class ChaseCamera;
class Nitro;
class WheelCollider;
}  // namespace rubble

namespace rubble::content {

inline constexpr float kVehicleVoxel = 0.2f;
/// The child of every vehicle that stands on the ground and holds its models.
inline constexpr std::string_view kFrameName = "Frame";

// What every vehicle has

struct HullOptions {
    /// The solid, which is one collider on the root. On wheels it should clear the ground by 0.9.
    std::vector<Bounds> boxes{{{-2.4f, 0.9f, -5}, {2.4f, 2.8f, 5}}};
    /// Whether the solid is the hull around the boxes, which slides off what they would catch on.
    bool convex = true;
    /// In "vehicles/", without "_wreck.vox".
    std::string wreck = "coupe";
    /// How hard it hits voxel models for each unit of speed; at 0 it does not break them.
    float ram = 0.3f;
};

struct Hull {
    Object& root;
    Object& frame;
    /// Keeps still in the world while the vehicle turns.
    Object& seat;
};

/// Gives `root` a body, a collider, health, a wreck and a trigger that reaches `reach` beyond it and to the ground.
Hull AddHull(Object& root, const HullOptions& options, float originHeight, float reach);
/// Lets the player get in.
void MakeDrivable(const Sandbox& sandbox, const Hull& hull);
/// A hidden camera at the end of a boom from `parent`, looking `tilt` degrees down from it.
ChaseCamera& AddBoomCamera(Object& parent, Vec3 boom, float tilt = 0);
/// A loop that rises from `idlePitch` to `topPitch` with the vehicle's speed.
AudioSource& AddEngineSound(Object& root, std::string_view clip, float idlePitch, float topPitch, float topSpeed);
/// Gives a nitro its sound, the wind about the vehicle and flames at `nozzles`, which are places in `frame`.
void FitNitro(Nitro& nitro, Object& frame, const std::vector<Vec3>& nozzles);

// Wheels

struct WheelOptions {
    float radius = 1;
    /// From the middle to each hub.
    float track = 2.1f;
    /// In "vehicles/", without ".vox". Wheels that run inside tracks have none.
    std::string model = "wheel";
    /// Its grip in turns, as a multiple of the weight on it.
    float grip = 4.3f;
    float travel = 0.4f;
};

struct ChassisOptions {
    HullOptions hull;
    WheelOptions wheels;
    float frontAxle = 3;
    float rearAxle = -3;
    float mass = 1500;
    /// From a standstill.
    float acceleration = 17;
    float topSpeed = 42;
    float steerAngle = 26;
    float enginePitch = 1;
    Vec3 exhaust{1.4f, 0.8f, -5.5f};
    /// From the seat to the camera.
    Vec3 boom{0, 2.4f, -19};
};

struct Chassis : Hull {
    CarController& controller;
    /// The parents of the wheel colliders and of the wheels that are seen.
    Object& colliders;
    Object& wheels;
    ChassisOptions options;
};

/// Makes `root` a whole car that lacks only a model. It uses the `CarController` that `root` has, if any. The origin
/// is `kChassisHeight` above the ground, where a player beside the car is near enough to get in.
Chassis AddWheeledChassis(const Sandbox& sandbox, Object& root, const ChassisOptions& options = {});
inline constexpr float kChassisHeight = 2.4f;

/// `side` is -1 on the left and 1 on the right.
WheelCollider& AddWheelCollider(Object& parent, const WheelOptions& options, float side, float axle);
Object& AddWheelModel(Object& parent, const WheelOptions& options, float side, float axle);

// Extras

/// A flame comes from `nozzle` and from its mirror image.
void AddNitro(const Sandbox& sandbox, const Chassis& car, Vec3 nozzle);
/// Locks a vehicle until it is claimed, with a marker `height` above the ground.
void MakeReward(const Hull& hull, float height);

/// Lets the syringe turn a vehicle evil. Its face is "vehicles/`model`_evil.vox", and it burns at `crown`.
CarEvilnessController& AddEvilForm(const Sandbox& sandbox, const Hull& hull, const std::string& model, Vec3 crown);
/// The same for a vehicle on wheels, which gets another set of them to chase with.
CarEvilnessController& AddEvilForm(const Sandbox& sandbox, const Chassis& car, const std::string& model, Vec3 crown);

}  // namespace rubble::content
