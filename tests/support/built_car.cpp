/*
 * Puts a ready-made car into a played sandbox and gets the player driving. Blocks come from the
 * car builder's own catalogue and are attached straight to the chassis, without going through the
 * building controls. DriveOff is a separate step that needs only the vehicle's object.
 */
#include "support/built_car.h"

#include "content/sandbox/building/building.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/player/choosing_weapon.h"

namespace rubble {

VoxelCarBlocksBuildedManager& PlaceBuiltCar(PlayedSandbox& play, Vec3 spot, int blocks, float heading) {
    constexpr int kColumns = 4;
    constexpr int kRows = 7;
    const Vec3 firstCell(-2.55f, 3.125f, -5.1f);
    const auto& builder = *play.sandbox().Weapon(weapon_names::kCarBuilder).Get<CarBuilderWeapon>();
    Object& chassis = content::PlaceVehicle(play.sandbox(), content::kBuildableChassis, spot, heading);
    auto& car = *chassis.Get<VoxelCarBlocksBuildedManager>();
    for (int index = 0; index < blocks; ++index) {
        // The explosive is the catalogue's last, and the colour block takes its turn.
        const Ref<Object> original = builder.blocks[index % builder.blocks.size()];
        // Fills x first, then z, then y, so a layer holds 4 * 7 = 28 blocks. Index 30 gives x = 30
        // % 4 = 2, z = 30 / 4 % 7 = 0 and y = 30 / 28 = 1, the third block of the second layer.
        const Vec3 cell(index % kColumns, index / (kColumns * kRows), index / kColumns % kRows);
        car.AttachBlock({._is_multicolor_block = original == builder.blocks.back(),
                         .block_name = original->name(),
                         .block_size = kCarBlockSize,
                         .block_color = kWhite,
                         .block_local_pos = firstCell + cell * kCarBlockSize,
                         .local_size = Vec3(kCarBlockSize)},
                        builder.blocks, builder.multi_color_block_init);
    }
    play.Wait(1.5f);
    return car;
}

void DriveOff(PlayedSandbox& play, Object& vehicle) {
    play.StandAt(Flat(vehicle.position() + vehicle.right() * 4.7f));
    play.Tap("GetIn");
    // The key is still down on return, so the vehicle keeps accelerating until the caller releases
    // it.
    play.KeyDown(Key::W);
}

}  // namespace rubble
