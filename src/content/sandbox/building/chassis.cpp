#include "content/kit/models.h"
#include "content/sandbox/building/building.h"
#include "content/sandbox/vehicles/vehicle_kit.h"
#include "content/voxel/classic_models.h"
#include "engine/render/photo.h"
#include "sandbox/building/block_collisions.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/vehicle_blocks.h"

namespace rubble::content {
namespace {

constexpr std::string_view kDeckModel = "vehicles/chassis_deck.vox";
constexpr std::string_view kFittingsModel = "vehicles/chassis.vox";

// The builder's grid starts at the deck's corner cell. Ten cells to a block, and one over in width and length, centre
// the grid on the deck; six in height stand the first layer on it.
constexpr float kDeckVoxel = kCarBlockSize / 10;
const Vec3 kDeckSize = Vec3(31, 6, 61) * kDeckVoxel;
/// Its top is above the wheels, which would otherwise refuse the blocks at its edges.
const Vec3 kDeckCenter{0, 1.85f, 0};
const WheelOptions kWheels{.track = 3.3f};
constexpr float kAxle = 3.4f;

/// The deck shows only once the chassis runs, so the picture is of a stand-in.
void BuildLookalike(Object& root) {
    AddModel(root, kFittingsModel, {.voxelSize = kVehicleVoxel});
    AddModel(root.AddChild("Deck", kDeckCenter), kDeckModel, {.voxelSize = kDeckVoxel, .centered = true});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float axle : {-kAxle, kAxle}) AddWheelModel(root, kWheels, side, axle);
    }
}

}  // namespace

void AddBuildableChassis(Sandbox& sandbox) {
    // The root's solid encloses the deck, so that shots count against the vehicle's health.
    constexpr float kSolidMargin = 0.04f;
    const Listing listing{.caption = "Build-a-Car", .icon = IconOf(sandbox.scene.game(), BuildLookalike)};
    Object& root = sandbox.AddTemplate(Shelf::Vehicles, std::string(kBuildableChassis), listing);
    const Chassis chassis =
        AddWheeledChassis(sandbox, root,
                          {.hull{.boxes{Bounds::Around(kDeckCenter, kDeckSize + kSolidMargin)}, .wreck = "chassis"},
                           .wheels = kWheels,
                           .frontAxle = kAxle,
                           .rearAxle = -kAxle,
                           .boom{0, 4.2f, -19}});
    AddModel(chassis.frame, kFittingsModel, {.voxelSize = kVehicleVoxel});
    AddNitro(sandbox, chassis, {1.2f, 1.1f, -5.8f});

    Object& body = chassis.frame.AddChild("Body");
    Object& deck = body.AddChild("Deck", kDeckCenter).SetLayer(layers::kHull);
    AddClassicModel(deck, Classic::Hull, kDeckModel, {.voxelSize = kDeckVoxel});
    body.Add<IgnoreCollisionsForCarBuildMode>()._wheel_colliders = chassis.colliders;
    root.Add<VoxelCarBlocksBuildedManager>().veh_body = body;
}

}  // namespace rubble::content
