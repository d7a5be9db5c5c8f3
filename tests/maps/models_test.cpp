/*
 * Checks that an imported voxel file stands where it should whatever empty room its grid has, and
 * that a classic model registers each bullet of a burst. The first test writes a file of its own
 * into a temporary assets folder and measures the rendered bounds; the second fires a real weapon
 * at a wall and counts destruction events.
 */
#include <gtest/gtest.h>

#include "content/scenery/scenery.h"
#include "content/voxel/classic_models.h"
#include "engine/core/files.h"
#include "engine/render/mesh_renderer.h"
#include "support/classic_grids.h"
#include "support/played_sandbox.h"
#include "support/test_game.h"
#include "voxel/format/vox.h"

namespace rubble::content {
namespace {

/// As an editor saves it: a small thing somewhere in a large grid.
VoxFile RoomyFile() {
    VoxModel model{.size = IVec3(40)};
    // The box spans 6 by 4 by 10 cells. The test expects it 3 wide, 5 tall and 2 deep, which is
    // half a unit a cell with the file's z axis pointing up.
    CellBox{{3, 20, 5}, {9, 24, 15}}.ForEach([&](IVec3 cell) {
        const glm::u8vec3 place = cell;
        model.voxels.push_back({place.x, place.y, place.z, 1});
    });
    return {.models = {model}};
}

TEST(ImportedModel, StandsOnItsSpotWhateverRoomItsGridHas) {
    TestSurroundings surroundings;
    GameSetup setup = surroundings.Setup(1);
    setup.assetsFolder = surroundings.folder.path();
    ASSERT_TRUE(WriteFile(setup.assetsFolder / "hut.vox", EncodeVox(RoomyFile())));
    Game game(std::move(setup));

    AddLikeness(game.Create("Likeness"), {"hut"});
    using enum VoxelObject::PivotType;
    for (const auto pivot : {Standard, Center, Min}) {
        AddStandingModel(game.Create("Hut"), Classic::Building, "hut.vox", {.pivot = pivot});
    }
    for (int frame = 0; frame < 5; ++frame) game.Step();

    const auto renderers = game.FindAll<MeshRenderer>();
    // One likeness and three standing models, one for each pivot. All share the same bounds, so
    // neither the pivot nor the way of adding may shift the model.
    ASSERT_EQ(renderers.size(), 4u);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        EXPECT_LT(Distance(renderer->bounds().min, Vec3(-1.5f, 0, -1)), 0.001f);
        EXPECT_LT(Distance(renderer->bounds().max, Vec3(1.5f, 5, 1)), 0.001f);
    }
}

TEST(ClassicModel, TakesEveryBulletOfABurstThoughChipsLieInTheHole) {
    PlayedSandbox play;
    VoxelObject& wall = AddBareModel(play.game().Create("Wall").SetPosition({0, 4, 30}));
    wall.pivotType = VoxelObject::PivotType::Center;
    wall.destructionType = VoxelObject::DestructionType::FragmentationRemoval;
    wall.totalMass = 1000;
    wall.BuildModel(ClassicGrid(CellGrid(IVec3(20), CellOfColor(0))));
    int hits = 0;
    wall.onDestruction.Add(wall, [&](VoxelObject&) { ++hits; });
    play.Choose("ak");
    play.AimAt({0, 6, 20});
    play.Fire(1);
    play.Wait(0.5f);
    EXPECT_EQ(hits, 5);
}

}  // namespace
}  // namespace rubble::content
