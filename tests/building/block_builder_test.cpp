/*
 * Builds with blocks through the creative mode's own controls and checks where they land, how they
 * are deleted and when damage removes them. The fixture enters the mode before each test, and its
 * helpers either tap like a player or put a block straight into the grid. The registry's list of
 * blocks is the shared record: TapAt tells from its growth whether a block was placed, and several
 * tests need it to be empty again after the last block has gone. Blocks are 4 units wide, so a
 * face lies 2 from the centre.
 */
#include "sandbox/building/block_builder.h"

#include <gtest/gtest.h>

#include "sandbox/building/blocks.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "support/played_sandbox.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

class BlockBuilding : public testing::Test {
protected:
    BlockBuilding() { play.Tap("Creative"); }

    // The cast has to succeed, since its result is dereferenced at once.
    BuilderWeaponScript& builder() { return *play.registry()._builder_mech_controller.As<BuilderWeaponScript>(); }
    MobsController::List& blocks() { return play.registry().blocks; }

    void Aim(Vec3 point) {
        constexpr float kGlideSeconds = 0.6f;
        play.AimAt(point);
        // Gives the aim time to settle, so that a tap that follows acts on the new point.
        play.Wait(kGlideSeconds);
    }
    /// Taps at a point and returns the block that this places, or none.
    Ref<Object> TapAt(Vec3 point) {
        const std::size_t before = blocks().size();
        Aim(point);
        play.Fire();
        play.Wait(0.4f);
        // A new block is appended, so it is the last in the list. If the list has not grown, the
        // tap placed nothing.
        return blocks().size() > before ? blocks().back() : nullptr;
    }
    /// Hovers with the eyes at a point.
    void LookFrom(Vec3 eyes) { play.StandAt(eyes - kUp * PlayerManager::kEyeHeight); }
    // Skips aiming and the player's reach altogether, so the index has to be valid and the
    // position already on the grid that the test wants.
    Object& Put(int index, Vec3 position) { return PlaceGridBlock(*builder().blocks[index], {position, {}}); }

    /// Shoots at a classic block until it goes, and returns how many voxels it had after the last two shots.
    std::pair<int, int> ShootDown(Ref<Object> block) {
        const Ref<VoxelObject> model = block->GetInChildren<VoxelObject>();
        int before = 0;
        // The block is asked right after each shot, before another frame can remove it. The limit
        // of 200 keeps a block that never breaks from hanging the test; if it is destroyed on
        // entry, before stays 0.
        for (int shot = 0; shot < 200 && !block->Get<PlacedBlock>()->isDestroyed; ++shot) {
            play.Frames(1);
            before = model->data().GetVoxelCount();
            model->AddDestruction(0.7f, block->position() + kUp, kUp, 20);
        }
        // Has to be read before the next frame, in which the model may go with its block.
        const int after = model->data().GetVoxelCount();
        play.Frames(1);
        return {before, after};
    }

    PlayedSandbox play;
};

TEST(BlockGrid, SnapsToTheNearestStepAndHalvesAwayFromZero) {
    // With a step of 4, the value 2 is exactly half a step and goes to 4, -6 is one and a half
    // steps and goes to -8, and 9.9 is 2.475 steps and goes to 8.
    const std::pair<float, float> cases[] = {{2, 4}, {-2, -4}, {1.99f, 0}, {-1.99f, 0}, {-6, -8}, {0, 0}, {9.9f, 8}};
    for (const auto& [value, snapped] : cases) EXPECT_EQ(SnapToGrid(value, 4), snapped) << value;
}

TEST_F(BlockBuilding, TapsAttachBlocksToAllSixFacesFarFromTheOrigin) {
    // The height is not a multiple of 4, so the new blocks must line up with their neighbour and
    // not with the world's grid.
    const Vec3 center(-1188, 33.37f, 2376);
    Put(0, center);
    for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        LookFrom(center + side * 13.0f + Vec3(0.7f, 0.9f, -0.6f));
        // The factor 1 - abs(side) is 0 along the face's normal and 1 across it: for kRight the
        // point is (2, 0.3, 0.3) from the centre, on the face but off its middle.
        const Ref<Object> block = TapAt(center + side * 2.0f + Vec3(0.3f) * (1.0f - glm::abs(side)));
        ASSERT_TRUE(block) << side.x << side.y << side.z;
        EXPECT_EQ(block->position(), center + side * 4.0f);
    }
}

TEST_F(BlockBuilding, TheGroundTakesBlocksOnTheGridButNotWhereThePlayerStands) {
    EXPECT_FALSE(TapAt({0.5f, 0, 1.5f}));
    const Ref<Object> block = TapAt({2.1f, 0, 13});
    ASSERT_TRUE(block);
    // x goes from 2.1 to 4 and z from 13 to 12; y is 2 because the block rests on the ground with
    // half its height.
    EXPECT_EQ(block->position(), Vec3(4, 2, 12));
    EXPECT_EQ(block->name(), "BrickBlock(Clone)");
}

TEST_F(BlockBuilding, AHoldDeletesOneBlockAtATimeAndItsReleasePlacesNone) {
    for (const float z : {8, 12, 16, 20}) Put(1, {0, 2, z});
    Aim({0, 3, 20});
    play.Fire(0.75f);
    play.Wait(0.5f);
    // The hold took two of four. A block placed on the release would make this 3.
    EXPECT_EQ(blocks().size(), 2u);
    play.Tap("Erase");
    EXPECT_EQ(blocks().size(), 1u);
}

TEST_F(BlockBuilding, StairsRiseTowardsTheFaceThatTheyArePutAgainst) {
    const Vec3 center(40, 2, 40);
    Put(0, center);
    play.KeyDown(Key::Digit0);
    play.KeyUp(Key::Digit0);
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        play.StandAt(Flat(center) + side * 13.0f);
        const Ref<Object> stairs = TapAt(center + side * 2.0f);
        ASSERT_TRUE(stairs);
        EXPECT_LT(Angle(stairs->forward(), -side), 0.1f);
    }

    play.Tap("CloseCreative");
    play.Wait(0.2f);
    play.KeyDown(Key::W);
    // The last pass of the loop left the player on the ground facing its stairs. Passing 3.9 means
    // walking up to the top of the block, which is at 4.
    EXPECT_TRUE(play.WaitUntil([&] { return play.feet().y > 3.9f; }, 2));
}

TEST_F(BlockBuilding, APlainBlockGoesBelowAFifthAndItsCellCanBeFilledAgain) {
    const Ref<Object> block = TapAt({0, 0, 12});
    const auto [before, after] = ShootDown(block);
    // A full block has 512 voxels and a fifth of that is 102.4, so 103 still hold and 102 do not.
    EXPECT_GT(before, 102);
    EXPECT_LE(after, 102);
    EXPECT_FALSE(block);
    EXPECT_TRUE(blocks().empty());
    play.Wait(1.5f);
    EXPECT_TRUE(TapAt({0, 0, 12}));
}

TEST_F(BlockBuilding, BulletsReachTheVoxelsInsideTheCell) {
    const Ref<VoxelObject> model = Put(0, {0, 2, 12}).GetInChildren<VoxelObject>();
    play.Tap("CloseCreative");
    play.Choose(weapon_names::kRifle);
    play.AimAt({0, 2, 10});
    play.Fire(0.2f);
    play.Wait(0.3f);
    EXPECT_LT(model->data().GetVoxelCount(), 512);
}

TEST_F(BlockBuilding, ADynamicBlockGoesToo) {
    play.Tap("CheeseBlockButton");
    const Ref<Object> block = TapAt({0, 0, 12});
    const Ref<DynamicVoxelObj> voxels = block->GetInChildren<DynamicVoxelObj>();
    // A bite out of the top that the block must survive. The second sphere, of radius 5.5, reaches
    // beyond the corners, which are about 3.5 from the centre.
    voxels->AddDestruction_Sphere(block->position() + kUp * 2.0f, 3);
    play.Wait(0.5f);
    ASSERT_TRUE(block);
    voxels->AddDestruction_Sphere(block->position(), 5.5f);
    EXPECT_TRUE(play.WaitUntil([&] { return !block; }, 1));
    EXPECT_TRUE(blocks().empty());
}

TEST_F(BlockBuilding, ABlockThatNanitesHaveEatenLeavesNothingBehind) {
    const Ref<Object> block = TapAt({0, 0, 12});
    VoxelObject& model = *block->GetInChildren<VoxelObject>();
    model.Run(model.DeleteModelStepByStep({}));
    EXPECT_TRUE(play.WaitUntil([&] { return !block; }, 30));
    EXPECT_TRUE(blocks().empty());
}

TEST_F(BlockBuilding, TntGoesOffOnceBelowFourFifthsAndHurtsEvenInCreativeMode) {
    constexpr int kTnt = 10;
    const Ref<Object> near = Put(kTnt, {0, 2, 8});
    // Read now, because the component goes with the block when it explodes.
    const float damage = near->Get<TNTblockScript>()->_damage;
    const int before = ShootDown(near).first;
    // Four fifths of 512 is 409.6, so the block must still have at least 410 voxels before its
    // last shot. The upper limit shows that it did not go off much earlier.
    EXPECT_GT(before, 409);
    EXPECT_LT(before, 409 + 30);
    EXPECT_FALSE(near);
    EXPECT_EQ(play.playerManager()._health, 100 - damage);

    // This pair stands farther away: the blast must reach a block 4 units off, yet leave the
    // player's health as the first one left it.
    const Ref<Object> neighbour = Put(kTnt, {0, 2, 20});
    ShootDown(Put(kTnt, {0, 2, 16}));
    EXPECT_FALSE(neighbour);
    EXPECT_EQ(play.playerManager()._health, 100 - damage);
}

TEST_F(BlockBuilding, ARestartClearsTheBlocksAndEndsTheMode) {
    ASSERT_TRUE(TapAt({0, 0, 12}));
    play.Tap("Restart");
    play.Tap("Yes");
    play.Wait(1.5f);
    EXPECT_TRUE(blocks().empty());
    EXPECT_TRUE(builder().spawned_cubes_coordiates.empty());
    EXPECT_FALSE(play.CanReach("CloseCreative"));
    EXPECT_TRUE(play.CanReach("Creative"));
    EXPECT_TRUE(play.CanReach("Jump"));
}

}  // namespace
}  // namespace rubble
