/*
 * Copies the state of a placed creature, prop or vehicle into a record, and puts such a record
 * back onto an object that already exists. All three share `Describe` and `RestorePose`, which
 * carry the pose and scale; the name is saved but not set again on loading. Creatures add one flag
 * and vehicles their attached blocks. A record of a plainer type than expected still restores the
 * pose.
 */
#include "sandbox/saving/saveable.h"

#include "engine/game.h"
#include "engine/scene/resources.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/vehicle_blocks.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {
namespace {

// `Saved` has to be `SaveableObject` or derive from it. The rotation is kept as angles, which
// `RestorePose` turns back with `Euler`.
template <class Saved>
std::unique_ptr<Saved> Describe(const Object& object) {
    auto saved = std::make_unique<Saved>();
    saved->name = object.name();
    saved->position = object.position();
    saved->rotation = object.eulerAngles();
    saved->scale = object.localScale();
    return saved;
}

void RestorePose(Object& object, const SaveableObject& saved) {
    object.SetPose({saved.position, Euler(saved.rotation)}).SetLocalScale(saved.scale);
}

void Attach(VoxelCarBlocksBuildedManager& vehicle, const SaveableCarBlock& block) {
    const Ref<Object> original = vehicle.game().resources().Template(CarBlockPath(block.name));
    // A block whose resource is not found is left out, and the rest of the vehicle is still built.
    if (!original) return;
    // The values go in by position, so their order must match the fields of `Car_Block`. The last
    // one cancels the body's scale: size 2 on a body scaled by 4 gives 0.5.
    const Car_Block record{block.isMulticolor,
                           block.name,
                           block.size,
                           block.blockColor,
                           block.localPosition,
                           block.localRotation,
                           block.size / vehicle.veh_body->worldScale()};
    vehicle.AttachBlock(record, {&original, 1}, original);
}

}  // namespace

std::unique_ptr<SaveableObject> MobSaver::Save() const {
    auto saved = Describe<SaveableMob>(object());
    if (const auto behavior = Get<MobBasicBehavior>()) saved->isVirused = behavior->isVirused;
    return saved;
}

void MobSaver::Load(const SaveableObject& saved) {
    RestorePose(object(), saved);
    // Casting the pointer gives null for a record of another type, and the flag then stays as it
    // was.
    const auto* const creature = dynamic_cast<const SaveableMob*>(&saved);
    if (const auto behavior = Get<MobBasicBehavior>(); behavior && creature) behavior->isVirused = creature->isVirused;
}

std::unique_ptr<SaveableObject> PropSaver::Save() const { return Describe<SaveableObject>(object()); }

void PropSaver::Load(const SaveableObject& saved) { RestorePose(object(), saved); }

std::unique_ptr<SaveableObject> VehicleSaver::Save() const {
    auto saved = Describe<SaveableVehicle>(object());
    if (const auto blocks = Get<VoxelCarBlocksBuildedManager>()) {
        for (const Car_Block& block : blocks->ReturnCarBlocksManager().added_blocks) {
            // Also filled by position, in the order of `SaveableCarBlock`, which differs from that
            // of `Car_Block`.
            saved->carBlocks.push_back({block.block_name, block.block_local_pos, block.block_local_rot,
                                        block.block_size, block._is_multicolor_block, block.block_color});
        }
    }
    return saved;
}

void VehicleSaver::Load(const SaveableObject& saved) {
    RestorePose(object(), saved);
    const auto* const vehicle = dynamic_cast<const SaveableVehicle*>(&saved);
    const auto blocks = Get<VoxelCarBlocksBuildedManager>();
    // Has to come before the loop, or a record without blocks would strip the vehicle.
    if (!vehicle || !blocks) return;
    for (Object* part : blocks->veh_body->childList()) {
        // The body's other children are no blocks and stay. The old blocks go before new ones are
        // attached, or the new ones would be destroyed with them.
        if (part->Has<CarBlockScript>()) part->Destroy();
    }
    for (const SaveableCarBlock& block : vehicle->carBlocks) Attach(*blocks, block);
}

}  // namespace rubble
