// Loading, set-up, meshing, reset, nanites and colour.
#include "classic_test.h"
#include "content/kit/models.h"
#include "content/voxel/classic_models.h"
#include "engine/core/files.h"
#include "engine/platform/desktop.h"
#include "engine/scene/container.h"
#include "engine/scene/resources.h"
#include "support/memory_cap.h"
#include "voxel/classic/model_files.h"
#include "voxel/classic/pieces.h"
#include "voxel/dynamic/destruction_tools.h"
#include "voxel/format/build_bounds.h"
#include "voxel/model_extent.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

using ClassicModel = ClassicTest;
using enum VoxelObject::PivotType;

TEST_F(ClassicModel, CopiesOfAFileShareTheirMeshUntilOneIsHit) {
    VoxelObject& original = NewModel();
    original.path = "buildings/cottage.vox";
    // Copied before anything has loaded, so each of the two models asks for the file by itself and
    // still ends up with the same mesh.
    VoxelObject& twin = *original.object().Copy().Get<VoxelObject>();
    Settle(original);
    const int whole = twin.data().GetVoxelCount();
    EXPECT_EQ(RendererOf(original.object()).mesh, RendererOf(twin.object()).mesh);

    HitAt(original, {4, 4, 4}, 2);
    Settle(original);
    // The copy is made of a damaged model, yet it starts whole from the file again and with one
    // child, so nothing of the original's built mesh is carried along.
    VoxelObject& third = *original.object().Copy().Get<VoxelObject>();
    Settle(third);
    EXPECT_LT(original.data().GetVoxelCount(), whole);
    EXPECT_EQ(twin.data().GetVoxelCount(), whole);
    EXPECT_EQ(third.data().GetVoxelCount(), whole);
    EXPECT_EQ(third.object().childCount(), 1);
    EXPECT_EQ(RendererOf(third.object()).mesh, RendererOf(twin.object()).mesh);
    EXPECT_NE(RendererOf(original.object()).mesh, RendererOf(twin.object()).mesh);
}

TEST_F(ClassicModel, FurtherModelsOfAFileBecomeSiblingsThatShareSettings) {
    Object& holder = game.Create("Holder", {5, 0, 0});
    VoxelObject& first = AddBareModel(holder.AddChild("Rock"));
    first.path = "nature/rocks.vox";
    // Copied before the file is built, so it keeps settings of its own, while the siblings made by
    // the build share the settings of the first.
    VoxelObject& single = *first.object().Copy().Get<VoxelObject>();
    single.buildEntire = false;
    // Models count from zero and siblings from one: number 2 is the third model, the one that
    // stands as Rock 3.
    single.buildModel = 2;
    Settle(first);

    ASSERT_EQ(holder.childCount(), 3);
    EXPECT_EQ(holder.Find("Rock 3")->position(), Vec3(5, 0, 0));
    EXPECT_TRUE(holder.Find("Rock 3/VoxelModel 2"));
    EXPECT_EQ(single.object().child(0).name(), "VoxelModel 2");
    first.destructionGS->collisionForce = 9;
    EXPECT_EQ(holder.child(1).Get<VoxelObject>()->destructionGS->collisionForce, 9);
    EXPECT_EQ(single.destructionGS->collisionForce, 0.1f);
}

TEST_F(ClassicModel, AMissingFileLeavesAModelThatIgnoresEverything) {
    VoxelObject& model = NewModel(tags::kBlock);
    model.path = "nowhere.vox";
    game.Frames(1);
    // From here on each call meets a model without a file behind it and has to do nothing. The
    // block tag matters, since other models may ignore colour changes anyway.
    model.ComputeCollision(5, {}, kUp);
    model.ChangeColorOfBlock(kWhite);
    model.Run(model.DeleteModelStepByStep({}));
    model.Run(model.ChangeColorInASchedule());
    game.Frames(3);
    EXPECT_FALSE(model.VoxelInArea(5, {}, kUp));
    EXPECT_TRUE(game.Logged("File with path nowhere.vox not found!"));
    EXPECT_EQ(model.object().childCount(), 0);
}

TEST_F(ClassicModel, TheTagPicksTheBodyAndTheCollider) {
    enum Kind { None, Kinematic, Dynamic };
    // Columns: the tag, the Body it gets although physics is asked for in each case, whether the
    // collider is convex, and the layer. The odd ones are checked below: a multicolour block has
    // its collider off, a big mob has a VoxCollider, and a car block shows no mesh.
    const std::tuple<std::string_view, Kind, bool, Layer> rules[] = {
        {tags::kSmallBuilding, Kinematic, false, Layer::Default}, {tags::kBlock, Kinematic, false, layers::kBlock},
        {tags::kGround, Kinematic, false, Layer::Default},        {tags::kBigMob, None, false, Layer::Default},
        {tags::kVoxelVehicle, None, true, Layer::Default},        {tags::kAirBalloon, None, true, Layer::Default},
        {tags::kCarBlock, Kinematic, true, layers::kCarBlock},    {tags::kMultiColorBlock, None, true, Layer::Default},
        {tags::kBuilding, Dynamic, true, Layer::Default}};
    for (const auto& [tag, kind, convex, layer] : rules) {
        SCOPED_TRACE(tag);
        VoxelObject& model = NewModel(tag);
        model.startWithPhysics = true;
        Load(model, SolidGrid({2, 2, 2}));
        const Object& mesh = *model.meshObject();
        const Ref<Body> body = mesh.Get<Body>();
        EXPECT_EQ(!body ? None : body->kinematic() ? Kinematic : Dynamic, kind);
        EXPECT_EQ(mesh.Get<MeshCollider>()->convex(), convex);
        EXPECT_EQ(mesh.Get<MeshCollider>()->enabled(), tag != tags::kMultiColorBlock);
        EXPECT_EQ(mesh.layer(), layer);
        EXPECT_EQ(mesh.tag(), tag);
        EXPECT_EQ(mesh.Has<VoxCollider>(), tag == tags::kBigMob);
        EXPECT_EQ(RendererOf(mesh).mesh == nullptr, tag == tags::kCarBlock);
        model.object().DestroyNow();
    }
}

TEST_F(ClassicModel, StandsOnItsParentWithEveryPivotAndStaysThereWhenRemeshed) {
    for (const auto pivot : {Standard, Center, Min}) {
        Object& plot = game.Create("Plot", {100, 7, 0});
        VoxelObject& model =
            content::AddStandingModel(plot, content::Classic::Building, "buildings/barn.vox", {.pivot = pivot});
        Settle(model);
        const Bounds bounds = RendererOf(plot).bounds();
        // The middle of the underside must lie on the plot, whichever pivot was chosen.
        EXPECT_LT(Distance(WithY(bounds.center(), bounds.min.y), plot.position()), 1e-3f);

        // The hit changes the bounds of the mesh; if the place were worked out again from them,
        // the model would jump.
        const Vec3 place = model.meshObject()->position();
        HitAt(model, {}, 10);
        Settle(model);
        EXPECT_EQ(model.meshObject()->position(), place);
    }
}

TEST_F(ClassicModel, AResetEndsRunningHitsAndTakesBackTheirPieces) {
    VoxelObject& model = NewModel();
    model.isResetable = true;
    Load(model, SolidGrid({8, 8, 8}));
    // The second round shows that a model which was reset in mid-hit can be hit and reset again.
    for (int round = 0; round < 2; ++round) {
        HitAt(model, {}, 10);
        game.Frames(5);
        model.ResetModel(true);
        Settle(model);
        EXPECT_EQ(model.data().GetVoxelCount(), 512);
        EXPECT_TRUE(Loose("House Fragment").empty());
    }
}

TEST_F(ClassicModel, AModelSwitchedOffInMidHitCatchesUpWhenItIsBack) {
    VoxelObject& model = NewModel();
    Load(model, SolidGrid({8, 8, 8}));
    HitAt(model, {}, 10);
    game.Frames(5);
    // Switched off five frames into the hit, before it has settled. Afterwards the hole must be in
    // the mesh, which for a whole cube of one colour has just 12 triangles, and no piece may be
    // left hidden.
    model.object().SetActive(false);
    game.Frames(2);
    model.object().SetActive(true);
    Settle(model);
    EXPECT_GT(RendererOf(model.object()).mesh->triangleCount(), 12);
    for (const Ref<Object>& piece : Loose("House Fragment")) EXPECT_TRUE(piece->active());
}

TEST_F(ClassicModel, ABlockEndsInTheLastColorAndOtherModelsKeepTheirs) {
    VoxelObject& block = NewModel(tags::kBlock);
    VoxelObject& building = NewModel(tags::kBuilding);
    Load(block, SolidGrid({4, 4, 4}));
    Load(building, SolidGrid({4, 4, 4}));
    Color color;
    for (int step = 1; step <= 30; ++step) {
        color = {step / 30.0f, 0.3f, 0.123f};
        block.ChangeColorOfBlock(color);
        building.ChangeColorOfBlock(color);
        // Frames run after steps 1, 4, 7 and so on up to 28, so up to three colours arrive between
        // two frames, and steps 29 and 30 come while 28 may still be at work. The last one has to
        // win.
        if (step % 3 == 1) game.Frames(1);
    }
    game.Frames(5);
    EXPECT_EQ(block.data().Blocks[5].color, color);
    EXPECT_EQ(RendererOf(block.object()).mesh->vertices()[0].color, color.ToBytes());
    EXPECT_EQ(building.data().Blocks[5].color, kClassicColors[0]);
}

TEST_F(ClassicModel, NanitesEatInBatchesThenInGridOrderAndDestroyTheObject) {
    const Ref<VoxelObject> model = NewModel();
    Load(*model, SolidGrid({40, 2, 2}));
    // The routine runs on an object of its own, so it does not end with the model that it eats.
    game.Create("Nanites").Add<Component>().Run(model->DeleteModelStepByStep({}));

    // Stops at the first frame with any loss. Of the 160 voxels 36 to 44 are then gone, so the
    // first bite is a batch and not a single voxel.
    ASSERT_TRUE(game.PlayUntil([&] { return model->data().GetVoxelCount() < 160; }));
    EXPECT_GE(160 - model->data().GetVoxelCount(), 36);
    EXPECT_LE(160 - model->data().GetVoxelCount(), 35 + 9);
    EXPECT_GE(game.time(), 4 * 0.05f);
    EXPECT_TRUE(game.PlayUntil([&] { return !model; }));
}

TEST_F(ClassicModel, NanitesOutliveAModelThatGoesUnderThem) {
    VoxelObject& model = NewModel();
    Load(model, SolidGrid({8, 8, 8}));
    const RoutineHandle eating = game.Create("Nanites").Add<Component>().Run(model.DeleteModelStepByStep({}));
    game.Frames(4);
    model.object().Destroy();
    // The routine has to notice that its model is gone and end by itself.
    EXPECT_TRUE(game.PlayUntil([&] { return !eating.running(); }, 1));
}

/// A game whose assets are only what a test puts there.
class CraftedAssets : public testing::Test {
protected:
    CraftedAssets() : game(SetupWithAssets()) {}

    void Put(const std::string& path, std::string_view bytes) { ASSERT_TRUE(WriteFile(assets.path() / path, bytes)); }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) game.Step();
    }

    /// Puts the file among the assets, and expects the classic reader to take its models if `loads`, and the kit to
    /// mesh it if `placed`; either refuses it with a line that holds `refusal`, and the kit goes on without it.
    void ExpectTakenOrRefused(const std::string& name, const VoxFile& file, bool loads, bool placed,
                              std::string_view refusal) {
        SCOPED_TRACE(name);
        Put(name, EncodeVox(file));
        const auto& models = game.services().ResolveOrBind<classic::ModelFiles>().Load(game, name);
        // A refused file gives an empty list instead of an exception. The two readers may
        // disagree: the kit can refuse what the classic reader takes.
        EXPECT_EQ(models.size(), loads ? file.models.size() : 0);
        EXPECT_EQ(surroundings.Logged(name + ": its"), !loads);
        EXPECT_EQ(content::ModelMesh(game, name, {.voxelSize = 1}) != nullptr, placed);
        EXPECT_EQ(std::ranges::count(game.resources().missing(), name), placed ? 0 : 1);
        EXPECT_EQ(surroundings.Logged(name + " cannot be used") && surroundings.Logged(refusal), !placed);
    }

    // The order matters: game is set up from surroundings and assets, so they are built before it
    // and outlive it.
    TestSurroundings surroundings;
    TempFolder assets;
    Game game;

private:
    GameSetup SetupWithAssets() {
        GameSetup setup = surroundings.Setup(1);
        setup.assetsFolder = assets.path();
        return setup;
    }
};

/// `count` models of `side` cells a side, each with one voxel in a corner.
VoxFile CubesFile(int count, int side) {
    // What counts here is cells and not voxels: a side of 256 means 16,777,216 cells for a single
    // voxel, so a small file can ask for very much memory.
    return {.models = std::vector(count, VoxModel{.size = IVec3(side), .voxels = {{0, 0, 0, 1}}})};
}

/// One model, shown in a row of `count` places.
VoxFile PlacedFile(int count, int side) {
    VoxFile file = CubesFile(1, side);
    for (int place = 0; place < count; ++place) {
        const IVec3 corner(place * side, 0, 0);
        // Each place names the same model 0, so the classic reader counts one grid, while the kit
        // counts one for each place.
        file.parts.push_back({.name = fmt::format("Copy {}", place), .model = 0, .corner = corner, .pivot = corner});
    }
    return file;
}

/// A crafted file, whether the game loads it, and whether it places every part of it.
struct Crafted {
    std::string name;
    VoxFile file;
    bool loads;
    /// The kit makes a mesh for each place of a model.
    bool placed;
};

TEST_F(CraftedAssets, AFileWhoseGridsWouldTakeTooManyCellsIsRefusedByEitherReader) {
    // A model of one cell is charged kLeastCellsOfAModel, so this many still fit and one more does
    // not.
    const int smallOnes = static_cast<int>(kMostCellsOfAFile / kLeastCellsOfAModel);
    // Two grids of 256 a side and 128 places of 64 a side both come to 33,554,432 cells, the most
    // that is accepted here.
    const Crafted cases[] = {
        {"two_largest.vox", CubesFile(2, 256), true, true},
        {"three_largest.vox", CubesFile(3, 256), false, false},
        // A few megabytes that would have the engine hold gigabytes.
        {"all_largest.vox", CubesFile(1 << 16, 256), false, false},
        {"small.vox", CubesFile(smallOnes, 1), true, true},
        {"one_small_too_many.vox", CubesFile(smallOnes + 1, 1), false, false},
        {"placed.vox", PlacedFile(128, 64), true, true},
        {"placed_once_too_often.vox", PlacedFile(129, 64), true, false},
    };
    for (const auto& [name, file, loads, placed] : cases)
        ExpectTakenOrRefused(name, file, loads, placed, "one file may fill");
}

/// A model of the largest size whose first `layers` layers along x are filled like a checkerboard, in many colours:
/// every voxel stands alone and shows six faces.
VoxModel Checkerboard(int layers) {
    constexpr int kSide = VoxModel::kLargestSide;
    VoxModel model{.size = IVec3(kSide)};
    for (int z = 0; z < kSide; ++z) {
        for (int y = 0; y < kSide; ++y) {
            // x starts at 0 or 1 by the parity of y + z and goes up in twos, so no two voxels
            // share a face. The colours run from 1 to 250 and leave out 0.
            for (int x = (y + z) % 2; x < layers; x += 2) {
                model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(1 + (y + z) % 250)});
            }
        }
    }
    return model;
}

// The checkerboard of the largest size took 17.5 GB and a minute to set up; two of half its faces took 6 GB.
TEST_F(CraftedAssets, AFileWhoseModelsWouldShowTooManyFacesIsRefusedBeforeItIsBuilt) {
    constexpr std::size_t kCap = std::size_t{3} << 29;
    // Each has 1,179,648 open faces, a little over half of what one file may show.
    const VoxModel half = Checkerboard(6);
    // Half of the 6 * 256 * 256 cells are filled, 196,608 voxels, and each shows six faces.
    ASSERT_EQ(OpenFaces(half), 6 * 256 * 256 * 6 / 2);
    EXPECT_TRUE(RunsWithinMemory(kCap, [&] {
        const Crafted cases[] = {
            {"checkerboard.vox", {.models = {Checkerboard(VoxModel::kLargestSide)}}, false, false},
            {"half.vox", {.models = {half}}, true, true},
            {"two_halves.vox", {.models = {half, half}}, false, false},
            {"half_placed_twice.vox",
             {.models = {half},
              .parts = {{.name = "One", .model = 0}, {.name = "Two", .model = 0, .corner = {256, 0, 0}}}},
             true,
             false},
        };
        const std::string refusal = fmt::format("open faces, more than the {}", kMostOpenFacesOfAFile);
        // Two halves show 2,359,296 faces. As two models both readers refuse them; as two places
        // of one model only the kit does.
        for (const auto& [name, file, loads, placed] : cases) ExpectTakenOrRefused(name, file, loads, placed, refusal);
    }));
}

TEST(ShippedModels, EveryFileIsWellWithinTheCellsThatAFileMayFill) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DefaultAssetsFolder())) {
        if (entry.path().extension() != ".vox") continue;
        const VoxFile file = ReadVox(entry.path());
        // The first bound counts each model once, the second each place where a model stands.
        EXPECT_NO_THROW(RequireGridsWithinBound(file, entry.path().string()));
        EXPECT_NO_THROW(RequirePlacedGridsWithinBound(file, PartsOf(file), entry.path().string()));
        ++files;
    }
    // A folder without models would pass the loop without a single check.
    EXPECT_GT(files, 100);
}

TEST_F(CraftedAssets, AFragmentListOfMoreEntriesThanTheModelHasVoxelsMakesNoFragments) {
    // The bar has 3 voxels. Five entries pass in the second list because the blank ones do not
    // count, and four faulty ones are refused because they do.
    const std::pair<const char*, int> cases[] = {{"0;1;2", 3}, {"0,1;;; ;2\n", 2}, {"0;1;2;0", 0}, {"x;x;x;x", 0}};
    int file = 0;
    for (const auto& [list, fragments] : cases) {
        SCOPED_TRACE(list);
        // A file of its own for each list, since copies of one model share what its list gave.
        const std::string name = fmt::format("bar{}", ++file);
        Put(name + ".vox",
            EncodeVox({.models = {{.size{3, 1, 1}, .voxels = {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}}}}));
        Put(name + "_0.txt", list);
        VoxelObject& model = AddBareModel(game.Create("Bar"));
        model.path = name + ".vox";
        model.destructionType = VoxelObject::DestructionType::PreCalculatedFragments;
        Frames(2);
        EXPECT_EQ(std::ssize(game.FindAll<VoxelFragment>(Search::Everything)), fragments);
        EXPECT_EQ(surroundings.Logged(fmt::format("The fragments of {}.vox outnumber its 3 voxels", name)),
                  fragments == 0);
        // The search above counts the fragments of the whole game, so this model has to be gone
        // before the next case.
        model.object().DestroyNow();
        surroundings.lines.clear();
    }
}

}  // namespace
}  // namespace rubble
