/*
 * Decides when a placed block ends and what its end does. Voxel counts arrive through
 * NumberOfActiveBlocksChanged or through the event of a dynamic model, and both lead to the same
 * share test, while OnFrame catches a model that vanishes without a report. Go is the common exit:
 * it unlists the block, then destroys it or sets off its blast. The blast breaks and pushes what
 * is near before it does harm, and ends by destroying the block itself.
 */
#include "sandbox/building/blocks.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/combat/damage.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

/// The share of its voxels below which a block goes.
constexpr double kCrumblingShare = 0.2;
constexpr double kExplodingShare = 0.8;

}  // namespace

void PlacedBlock::OnEnable() {
    if (!dynamicVoxObj) return;
    dynamicVoxObj->onVoxsRemovedReturnCurActiveVoxs.Add(*this, &PlacedBlock::NumberOfActiveBlocksChangedINtINt);
}

void PlacedBlock::OnDisable() {
    if (!dynamicVoxObj) return;
    dynamicVoxObj->onVoxsRemovedReturnCurActiveVoxs.Remove(*this, &PlacedBlock::NumberOfActiveBlocksChangedINtINt);
}

void PlacedBlock::NumberOfActiveBlocksChanged(const classic::VoxelData& data) {
    NumberOfActiveBlocksChangedINtINt(data.GetVoxelCount(), static_cast<int>(data.Blocks.size()));
}

// With 1000 cells at the start, a plain block stays at 200 and goes at 199, while an explosive one
// blows up at 799. An atStart of 0 counts as a share of 0, which avoids the division and ends the
// block.
void PlacedBlock::NumberOfActiveBlocksChangedINtINt(int left, int atStart) {
    start_number_of_active_blocks = atStart;
    const double share = atStart > 0 ? static_cast<double>(left) / atStart : 0;
    if (share < (isTNT ? kExplodingShare : kCrumblingShare)) Go(isTNT);
}

void PlacedBlock::OnFrame() {
    // A model can end without a report, as one that nanites eat does. Nothing unseen may keep its place.
    if (!voxel_block_obj || !voxel_block_obj->activeSelf()) Go(false);
}

void PlacedBlock::Go(bool explodes) {
    // The blast hits this block too, which reports again.
    if (std::exchange(isDestroyed, true)) return;
    // Must come before the block is destroyed, since BuildBlockscript frees its cell by the
    // block's position.
    Unlist();
    explodes ? Get<TNTblockScript>()->Boom() : object().Destroy();
}

void BuildBlockscript::OnStart() { _mobs_Controller = game().Find<MobsController>(); }

void BuildBlockscript::Unlist() {
    if (_mobs_Controller) MobsController::Delist(_mobs_Controller->blocks, object());
    if (weapon_builder_script) weapon_builder_script->FreeCell(object().position());
}

void CarBlockScript::SetBlockSize(float size) {
    block_size = size;
    isSizeGiven_ = true;
}

void CarBlockScript::OnStart() {
    if (!isSizeGiven_ && car_builder_weapon) SetBlockSize(car_builder_weapon->side_size_of_block);
    if (const auto vehicle = object().GetInParents<VehicleHealthManager>()) car_block_added_to = vehicle->object();
}

void CarBlockScript::OnFrame() {
    PlacedBlock::OnFrame();
    // Waits for the model's first child. The flag is set before the scaling so that the factor is
    // applied once; a block_size of 1.5 gives 1.5 / 3 = 0.5.
    if (is_vox_scale_changed || !voxel_block_obj || voxel_block_obj->childCount() == 0) return;
    is_vox_scale_changed = true;
    const Ref<VoxelObject> model = voxel_block_obj->Get<VoxelObject>();
    if (!model) return;
    // The root's scale sizes the model; this sizes the pieces that it sheds.
    model->objectScale *= block_size / kModelSize;
    if (!object().Has<InitialMultiColorCarBlock>()) Run(model->ChangeColorInASchedule());
}

void TNTblockScript::Boom() {
    constexpr float kEffectScale = 10;
    explosion->Copy(object().position()).SetLocalScale(kEffectScale).SetActive(true);
    const std::vector<Ref<Collider>> around = CollidersAround(object(), radius);
    for (const Ref<Collider>& collider : around) {
        if (collider) BreakAndPush(collider->object());
    }
    const Harm harm{
        .bodyPart = Blow{_explosion_force, _damage}, .nextbot = _damage, .playerDirectly = _damage, .vehicle = _damage};
    // Goes over the same list again, so the harm reaches what was near when the blast began. The
    // check is needed because breaking may have destroyed some of it.
    for (const Ref<Collider>& collider : around) {
        if (collider) Hurt(collider->object(), object(), harm);
    }
    object().Destroy();
}

void TNTblockScript::BreakAndPush(Object& target) const {
    const Vec3 center = object().position();
    const Vec3 away = DirectionTo(target, object());
    const float distance = Distance(target.position(), center);
    if (const auto model = target.GetInParents<VoxelObject>()) model->AddDestruction(force, center, away, overrideMax);
    // Leaves out the block's own body and a target without a direction. For a direction of length
    // 1, a force of 100 gives an impulse of 50 at distance 2 and 10 at distance 10.
    if (const auto body = target.GetInParents<Body>(); body && &target.root() != &object() && away != Vec3()) {
        body->AddForce(away * force / distance, ForceMode::Impulse);
    }
    if (const auto voxels = target.GetInParents<DynamicVoxelObj>()) voxels->AddDestruction_Sphere(center, force);
}

}  // namespace rubble
