/*
 * Builds on a car's body by tapping, and checks that blocks sit flush, keep their size and colour,
 * outlast saving and loading, and move or break with the car. Points are given in the body's space
 * and turned into world space for aiming, which is why the car is turned: mixing up the two spaces
 * would show. Three things have to agree: the children of the body, the meshes drawn for them and
 * the Car_Block records that are saved. The tests at the end leave the build mode out and take
 * cars that already carry blocks.
 */
#include "sandbox/building/car_builder.h"

#include <gtest/gtest.h>

#include "content/voxel/classic_models.h"
#include "engine/core/json.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/saving/map_saver.h"
#include "saving/saving_test.h"
#include "support/built_car.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

constexpr Color kOrange = Color::Hex(0xff8000);

// Takes the first vertex for the whole block, which suits a block of a single colour and needs a
// mesh that is not empty.
Color32 ShownColor(const Object& block) { return block.GetInChildren<MeshRenderer>()->mesh->vertices().front().color; }

// Measures the drawn mesh with its world scale, so it can disagree with a size that was merely
// recorded.
float ShownEdge(const Object& block) {
    const MeshRenderer& renderer = *block.GetInChildren<MeshRenderer>();
    return renderer.mesh->bounds().size().x * renderer.object().worldScale().x;
}

/// The car-build mode, beside a chassis that is turned to face +x.
class CarBuilding : public testing::Test {
protected:
    // Runs after the members below are initialised, so the car already stands there when the mode
    // opens. Among those, play must stay declared before car, whose initialiser uses it.
    CarBuilding() {
        play.Tap("Creative");
        play.Tap("CarMode");
    }

    CarBuilderWeapon& builder() { return *play.sandbox().Weapon(weapon_names::kCarBuilder).Get<CarBuilderWeapon>(); }
    Object& body() { return *car->veh_body; }
    std::vector<Car_Block> records() { return car->ReturnCarBlocksManager().added_blocks; }

    /// Taps at a point from a little way off, both in the body's space. Returns the block that this places, or none.
    Ref<Object> TapAt(Vec3 point, Vec3 from = {6, 8, 1}) {
        const int before = body().childCount();
        // Both points go through the body's transform, so the same numbers work however the car is
        // turned. The player stands lower by the eye height to get the eyes, not the feet, to the
        // point.
        play.StandAt(body().PointToWorld(point + from) - kUp * PlayerManager::kEyeHeight);
        play.AimAt(body().PointToWorld(point));
        play.Wait(0.6f);
        play.Fire();
        play.Wait(0.4f);
        // A new block becomes the last child of the body. The count may include children that are
        // no blocks, so only its growth matters.
        return body().childCount() > before ? body().children().back() : nullptr;
    }
    Ref<Object> TapBeside(const Object& block, Vec3 side) {
        // Half the block's scale along the side is the centre of that face. The eyes go 9 units
        // out and 1 along each axis, for a slightly slanted view.
        return TapAt(block.localPosition() + side * block.localScale() / 2.0f, side * 9.0f + Vec3(1));
    }
    void SlideTo(float size) { builder().block_size_slider->SetValue(size); }

    PlayedSandbox play;
    Ref<VoxelCarBlocksBuildedManager> car = PlaceBuiltCar(play, {0, 0, 30}, 0, 90);
};

TEST_F(CarBuilding, BlocksLineUpWithATurnedBodyAndWithEachOther) {
    const Ref<Object> first = TapAt({1, 2.4f, 3.2f});
    ASSERT_TRUE(first);
    // The tapped 1 and 3.2 come out as 0.85 and 3.4, both multiples of 0.85.
    EXPECT_LT(Distance(first->localPosition(), {0.85f, 3.125f, 3.4f}), 0.001f);
    EXPECT_LT(Angle(first->rotation(), body().rotation()), 0.1f);
    EXPECT_NEAR(ShownEdge(*first), kCarBlockSize, 0.001f);

    // Down is left out, as the first block sits on the body there. Five neighbours and the first
    // one make the 6 records.
    for (const Vec3 side : {kRight, -kRight, kUp, kForward, -kForward}) {
        const Ref<Object> next = TapBeside(*first, side);
        ASSERT_TRUE(next);
        EXPECT_LT(Distance(next->localPosition(), first->localPosition() + side * kCarBlockSize), 0.001f);
    }
    EXPECT_EQ(records().size(), 6u);
}

TEST_F(CarBuilding, AWheelRefusesABlockAndAShotBlockFreesItsPlace) {
    EXPECT_FALSE(TapAt({2.6f, 2, 5}, {9, 1, 3}));
    const Ref<Object> block = TapAt({1, 2.4f, 0});
    ASSERT_TRUE(block);
    block->GetInChildren<VoxelObject>()->AddDestruction(15, block->position(), kUp, 20);
    play.Wait(11);
    ASSERT_FALSE(block);
    // The same point as before: the tap works only if the place was freed along with the block.
    EXPECT_TRUE(TapAt({1, 2.4f, 0}));
}

TEST_F(CarBuilding, AColourBlockHasTheSizeAndColourThatWereChosen) {
    play.Tap("ColorTab");
    EXPECT_EQ(ShownColor(*TapAt({1, 2.4f, -5})), kBlack.ToBytes());

    // Lies off the slider's steps on purpose; the text and the records below must both say 2.35.
    SlideTo(2.36f);
    play.Tap("PaintOrange");
    EXPECT_EQ(play.game().Find<BlockSizeTextForSliderController>()->block_size_text->text(), "Block Size: 2.35");
    play.Tap("PartsTab");
    const Ref<Object> plate = TapAt({1, 2.4f, 0});
    play.Tap("ColorTab");
    const Ref<Object> orange = TapBeside(*plate, kUp);
    ASSERT_TRUE(orange);
    EXPECT_EQ(ShownColor(*orange), kOrange.ToBytes());
    EXPECT_NEAR(ShownEdge(*orange), 2.35f, 0.001f);
    // Blocks of different sizes touch when their centres are half of each edge apart: (1.7 + 2.35)
    // / 2 = 2.025.
    EXPECT_NEAR(orange->localPosition().y - plate->localPosition().y, (1.7f + 2.35f) / 2, 0.001f);

    const std::vector<Car_Block> listed = records();
    EXPECT_EQ(listed[1].block_name, "PlateCarBlock");
    // The black block is record 0, so this is the plate. It was placed with orange and 2.35
    // chosen, yet must keep its own size and no colour.
    EXPECT_EQ(listed[1].block_color, kClear);
    EXPECT_EQ(listed[1].block_size, 1.7f);
    EXPECT_EQ(listed[2].block_color, kOrange);
    EXPECT_EQ(listed[2].block_size, 2.35f);
}

TEST_F(CarBuilding, SizesAndColoursOutlastTwoSavesAndANewBlockStillSitsFlush) {
    const auto saveAndLoad = [&] {
        auto& saver = play.sandbox().Manager<JsonSaveLoadController>();
        ASSERT_TRUE(saver.SaveFileWithExactName("Car"));
        EXPECT_EQ(SlotCards(play), std::vector<std::string>{"Car"});
        ASSERT_TRUE(saver.LoadFileWithExactName("Car"));
        play.Wait(3);
        // Loading replaces the car, so the old Ref must be empty and the new car has to be looked
        // up. An ASSERT that fails in here leaves only the lambda, not the test.
        ASSERT_FALSE(car);
        car = play.game().Find<VoxelCarBlocksBuildedManager>();
    };
    play.Tap("ColorTab");
    SlideTo(2.35f);
    play.Tap("PaintOrange");
    ASSERT_TRUE(TapAt({1, 2.4f, 0}));
    // Changes the current choice before the save, so the orange block can get its colour back only
    // from its record.
    play.Tap("PaintBlue");
    play.Tap("PartsTab");
    saveAndLoad();
    ASSERT_TRUE(TapAt({1, 2.4f, 5}));
    const std::vector<Car_Block> built = records();
    saveAndLoad();
    // Compares the whole records after a second round trip, so a size or colour that drifts a
    // little with each save would show.
    EXPECT_EQ(records(), built);

    const Object& orange = body().child(1);
    EXPECT_EQ(ShownColor(orange), kOrange.ToBytes());
    play.Tap("ColorTab");
    const Ref<Object> next = TapBeside(orange, kUp);
    ASSERT_TRUE(next);
    EXPECT_LT(Distance(next->localPosition(), orange.localPosition() + kUp * 2.35f), 0.001f);
}

TEST_F(CarBuilding, TheBlockInHandEndsInTheLastColourOfAFastDrag) {
    play.Tap("ColorTab");
    play.Tap("PickColor");
    play.Drag("Shades", {200, 100}, 0.1f);
    play.Drag("Hue", {120, 0}, 0.1f);
    play.Tap("ColorDone");
    play.Wait(0.3f);
    const Object& inHand = *builder().multi_color_block_in_hand;
    const Color32 chosen = inHand.Get<ColorPickerManager>()->ReturnCurColor().ToBytes();
    // The two drags must both have counted: much blue and little green. The mesh must then match
    // the picker's final value to the byte, not one from the middle of the drag.
    EXPECT_GT(chosen.b, 200);
    EXPECT_LT(chosen.g, 50);
    EXPECT_EQ(ShownColor(inHand), chosen);
    EXPECT_TRUE(play.Logged("You chose the color"));
}

TEST_F(CarBuilding, TheListFollowsAPlacingAndADeletingInOneFrame) {
    const Ref<Object> first = TapAt({1, 2.4f, 0});
    builder().ChangeBlock(1);
    // Moves the hit point up by one block, so that the new one goes above the first. Spawning
    // directly, without a tap, lets no frame pass before the deletion.
    builder().ray_hit_point += kUp * kCarBlockSize;
    builder().SpawnBlockDirectlyToAnotherCarBlock(body());
    first->DestroyNow();
    play.Frames(1);
    // One block added and one removed leave the count at 1, so a list that is refreshed only when
    // the count changes would still name the first block.
    ASSERT_EQ(car->car_block_manager.added_blocks.size(), 1u);
    EXPECT_EQ(car->car_block_manager.added_blocks[0].block_name, "ArmourCarBlock");
}

TEST_F(CarBuilding, RecordsOfUnknownOrImpossibleBlocksAreSkipped) {
    // An unknown name, a size of zero and an extent of 1e30: each record can be parsed, and
    // AttachBlock has to turn it down by returning false.
    const auto saved = FromJson<CarBlocksManager>(R"({"added_blocks": [
        {"block_name": "Nothing", "block_size": 1, "local_size": {"x": 1, "y": 1, "z": 1}},
        {"block_name": "PlateCarBlock", "block_size": 0, "local_size": {"x": 1, "y": 1, "z": 1}},
        {"_is_multicolor_block": true, "block_size": 1, "local_size": {"x": 1e30, "y": 1, "z": 1}}]})");
    for (const Car_Block& record : saved->added_blocks) {
        EXPECT_FALSE(car->AttachBlock(record, builder().blocks, builder().multi_color_block_init));
    }
}

TEST(BuiltCar, DrivesWithoutJitterUnderAHundredBlocks) {
    PlayedSandbox play;
    VoxelCarBlocksBuildedManager& car = PlaceBuiltCar(play, {0, 0, -100}, 100);
    const Body& body = *car.Get<Body>();
    DriveOff(play, car.object());
    play.Wait(2);
    // Two seconds checked frame by frame, after two for gathering speed, since an average would
    // hide a short jolt.
    for (int frame = 0; frame < 120; ++frame) {
        play.Frames(1);
        ASSERT_LT(std::abs(body.velocity().y), 0.05f);
        ASSERT_LT(Length(body.angularVelocity()), 0.02f);
    }
    EXPECT_GT(body.speed(), 25);
    EXPECT_EQ(car.ReturnCarBlocksManager().added_blocks.size(), 100u);
}

TEST(BuiltCar, TheGravityGunLiftsTheWholeCarByABlock) {
    PlayedSandbox play;
    VoxelCarBlocksBuildedManager& car = PlaceBuiltCar(play, {0, 0, 16}, 8);
    play.Choose(weapon_names::kGravityGun);
    // Aims a little above the middle of a block, not at the chassis, to show that taking hold of a
    // block lifts the car.
    play.AimAt(car.veh_body->child(2).position() + kUp * 0.4f);
    play.Wait(0.2f);
    play.Press("Take");
    play.AimAt({0, 14, 16});
    play.Wait(1.5f);
    EXPECT_GT(car.object().position().y, 6);
    // Still 8, so none came off during the lift.
    EXPECT_EQ(car.ReturnCarBlocksManager().added_blocks.size(), 8u);
}

TEST(BuiltCar, ABlockThatCreepsIntoABuildingBreaksWithIt) {
    PlayedSandbox play;
    VoxelCarBlocksBuildedManager& car = PlaceBuiltCar(play, {0, 0, 30}, 28);
    Object& wall = play.game().Create("Wall", {0, 5, 38.2f});
    const Ref<VoxelObject> model = content::AddClassicModel(wall, content::Classic::Building, "blocks/stone.vox");
    play.Wait(0.5f);
    for (int step = 0; step < 50; ++step) {
        // Fifty steps of 0.01 add up to half a unit. The car is shifted by hand instead of driven,
        // so the blocks have to break from slow overlap and not from a fast impact.
        car.object().Move(kForward * 0.01f);
        play.Frames(1);
    }
    // The wall's model may be gone altogether, which counts as 0 voxels left.
    EXPECT_LT(model ? model->data().GetVoxelCount() : 0, 100);
    EXPECT_LT(car.ReturnCarBlocksManager().added_blocks.size(), 28u);
}

}  // namespace
}  // namespace rubble
