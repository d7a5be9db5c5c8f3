/*
 * Gives a model's mesh object its collider and body, then lets the tag of the model's object
 * override what the settings chose. `SetUp` adds the collider before the body, because `AddBody`
 * changes it and `ApplyTagRule` dereferences both. A model that starts without physics gets its
 * body later, through `BreakLoose`. `Weigh` and `Constrain` set up the model's own body, and
 * `Weigh` serves its loose pieces as well.
 */
#include "voxel/classic/model_body.h"

#include "engine/physics/collider.h"
#include "voxel/classic/model.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/tags.h"

namespace rubble::classic {
namespace {

constexpr std::string_view kGroundPath = "destroy-ground.vox";
constexpr float kSmallBuildingCollisionForce = 5;
constexpr float kBigMobDestructionRadius = 3;

}  // namespace

void ModelBody::SetUp() {
    const ModelSettings& settings = model_.component;
    Object& mesh = model_.meshObject();
    // Starting with physics forces a collider even if `createCollider` is off, since the tag rule
    // relies on one.
    if (settings.createCollider || settings.startWithPhysics)
        mesh.Add<MeshCollider>(nullptr, settings.useConvexCollider);
    if (settings.addVoxelCollider) mesh.Add<VoxelCollider>().collisionScale = settings.collisionScale;
    if (!settings.startWithPhysics) return;

    // Only the ground model with every axis frozen starts kinematic; the tag rule may still change
    // that.
    AddBody().SetKinematic(settings.constraints == Freeze::All && settings.path == kGroundPath);
    ApplyTagRule();
    mesh.SetTag(model_.object().tag());
}

void ModelBody::ApplyTagRule() {
    const std::string& tag = model_.object().tag();
    Object& mesh = model_.meshObject();
    Body& body = *mesh.Get<Body>();
    MeshCollider& collider = *mesh.Get<MeshCollider>();

    if (tag == tags::kSmallBuilding || tag == tags::kBlock || tag == tags::kGround || tag == tags::kBigMob) {
        body.SetKinematic(true);
        // Undoes the convex shape that `AddBody` has just set, whatever `useConvexCollider` says.
        collider.SetConvex(false);
    }
    if (tag == tags::kSmallBuilding) {
        model_.component.destructionGS->collisionForce = kSmallBuildingCollisionForce;
    } else if (tag == tags::kBlock) {
        mesh.SetLayer(layers::kBlock);
    } else if (tag == tags::kBigMob) {
        // `body` must not be used after this. `activeRb` stays true, so a later `BreakLoose` does
        // not bring the body back.
        body.RemoveNow();
        VoxCollider& breaker = mesh.Add<VoxCollider>();
        breaker.destructionRadius = kBigMobDestructionRadius;
        breaker.destructionType = dynamic::DestructionType::Line;
    } else if (tag == tags::kVoxelVehicle || tag == tags::kAirBalloon) {
        body.RemoveNow();
    } else if (tag == tags::kCarBlock) {
        body.SetKinematic(true).SetUsesGravity(false);
        mesh.SetLayer(layers::kCarBlock);
    } else if (tag == tags::kMultiColorBlock) {
        body.RemoveNow();
        collider.SetEnabled(false);
    }
}

void ModelBody::BreakLoose() {
    if (!activeRb) AddBody();
}

Body& ModelBody::AddBody() {
    activeRb = true;
    Object& mesh = model_.meshObject();
    if (const Ref<MeshCollider> collider = mesh.Get<MeshCollider>()) collider->SetConvex(true);
    // The whole model gets the exact total in the end, free of the rounding in the per-voxel
    // share.
    return Constrain(Weigh(mesh.GetOrAdd<Body>(), model_.data.Blocks.size())).SetMass(model_.component.totalMass);
}

float ModelBody::voxelMass() const {
    // With a total mass of 50 and a `Blocks.size()` of 200, a voxel weighs 0.25 and a piece of 8
    // voxels weighs 2.
    return model_.component.totalMass / static_cast<float>(model_.data.Blocks.size());
}

Body& ModelBody::Weigh(Body& piece, int voxelCount) const {
    const ModelSettings& settings = model_.component;
    return piece.SetMass(voxelMass() * static_cast<float>(voxelCount))
        .SetDrag(settings.drag)
        .SetAngularDrag(settings.angularDrag)
        .SetInterpolated(settings.interpolation);
}

Body& ModelBody::Constrain(Body& body) const {
    const ModelSettings& settings = model_.component;
    return body.SetFrozen(settings.constraints)
        .SetSwept(settings.collisionMode == ModelSettings::CollisionMode::Continuous);
}

}  // namespace rubble::classic
