/*
 * Drives voxel objects in a running test game and checks what destruction requests leave behind:
 * voxel counts, debris, events, and the mesh and collider in use. A request is accepted or refused
 * at once but carried out over later frames, so the tests ask, let frames pass and then look. The
 * fixture adds the voxel manager that loading needs before a test makes its objects. IsUpToDate
 * compares what an object shows with what its current data builds.
 */
#include <gtest/gtest.h>

#include "content/voxel/dynamic_models.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/test_game.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/dynamic/modifications.h"
#include "voxel/dynamic/voxel_manager.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

using namespace content;
using namespace dynamic;

constexpr int kFramesToSettle = 14;
constexpr Color kRed{1, 0, 0};

class DynamicVoxels : public testing::Test {
protected:
    DynamicVoxels() { AddVoxelManager(game.scenes().active()); }

    void Settle() { game.Frames(kFramesToSettle); }

    /// Eight half-unit voxels a side.
    DynamicVoxelObj& Block(Vec3 position = {}, const DynamicOptions& options = {}) {
        DynamicVoxelObj& block = AddDynamicBlock(game.Create("Block", position), kWhite, 8, options);
        Settle();
        return block;
    }

    /// Three by twenty by three whole-unit voxels, standing on the origin and turned.
    DynamicVoxelObj& Pillar() {
        DynamicVoxelObj& pillar = AddDynamicBuilding(game.Create("Pillar").SetEulerAngles({0, 45, 0}), "", {1.0f});
        // The provider goes before any frame runs, leaving the grid assigned by hand as the source
        // of the voxels.
        pillar.Get<VoxDataProvider>()->RemoveNow();
        pillar.AssignVoxelData(VoxelData(CellGrid({3, 20, 3}, CellOfColor(0)), {kWhite}));
        Settle();
        return pillar;
    }

    // Compares pointers, not contents: the filter's mesh and the collider's shape must be the very
    // ones built for the current data at this voxel size. An object still showing an earlier build
    // fails, and so does one whose build is not there yet. It suits objects with a MeshCollider,
    // not the cube with its BoxCollider.
    static bool IsUpToDate(const DynamicVoxelObj& voxels) {
        const std::shared_ptr<BuiltModel> model = voxels.voxelData()->Built(voxels.GetSingleVoxelSize());
        return model->mesh && model->mesh == voxels.targetFilter->mesh && model->shape &&
               model->shape == voxels.targetCollider.As<MeshCollider>()->shape();
    }

    TestGame game;
};

// Layers are one unit high. A cube reaching 1.2 voxels from y = 4.5 takes those centred on 3.5,
// 4.5 and 5.5. Three layers of nine, 27 voxels, stay below; the other fourteen, 126 voxels from y
// = 6 to 20, become the top, centred on 13. Turned by 45 degrees, its footprint of 3 by 3 is 3 *
// sqrt(2) wide.
TEST_F(DynamicVoxels, ACutPillarDropsItsLargerTopWhichOutlastsTheChips) {
    DynamicVoxelObj& pillar = Pillar();
    Ref<Object> top;
    pillar.onIsolationFragmentCreated.Add(pillar, [&](DynamicVoxelObj&, Object& part) { top = part; });
    ASSERT_TRUE(pillar.AddDestruction_Cube({0, 4.5f, 0}, 1.2f));

    ASSERT_TRUE(game.PlayUntil([&] { return top && top->GetInChildren<MeshRenderer>()->mesh; }));
    const Bounds bounds = top->GetInChildren<MeshRenderer>()->bounds();
    EXPECT_NEAR(Distance(bounds.center(), Vec3(0, 13, 0)), 0, 1e-3f);
    EXPECT_NEAR(bounds.size().x, 3 * std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(pillar.activeVoxelCount(), 27);
    EXPECT_EQ(top->Get<DynamicVoxelObj>()->activeVoxelCount(), 126);
    // The part starts out kinematic and cannot fall until that ends, so the timed steps below
    // count from here.
    ASSERT_TRUE(game.PlayUntil([&] { return !top->Get<Body>()->kinematic(); }));
    EXPECT_TRUE(IsUpToDate(pillar));

    const std::size_t chips = game.FindAll<DestroyFragmentAfterTime>().size();
    EXPECT_GT(chips, 0);
    game.Play(0.3f);
    EXPECT_EQ(game.FindAll<DestroyFragmentAfterTime>().size(), chips);
    game.Play(1.75f);
    EXPECT_FALSE(game.Find<DestroyFragmentAfterTime>());
    // Spent chips go in two steps: first they are out of the ordinary search and have let go of
    // their voxel data, and within another second they are gone from the full search too.
    EXPECT_FALSE(game.Find<DestroyFragmentAfterTime>(Search::Everything)->Get<DynamicVoxelObj>()->voxelData());
    // The top's underside has dropped from 6 to rest on the stump at 3. Its position is the centre
    // of its lowest layer, hence 3.5.
    EXPECT_NEAR(top->position().y, 3.5f, 0.1f);
    game.Play(1);
    EXPECT_FALSE(game.Find<DestroyFragmentAfterTime>(Search::Everything));
}

TEST_F(DynamicVoxels, EachModeShedsItsOwnKindOfDebris) {
    const struct {
        DestructionMode mode;
        int least, most;
        bool reports;
    } cases[] = {{DestructionMode::Remove, 0, 0, false},
                 {DestructionMode::SingleFragment, 1, 1, true},
                 {DestructionMode::SphereBasedFragments, 3, 64, true},
                 {DestructionMode::VoxelFragment, 16, 16, false}};
    for (const auto& row : cases) {
        DynamicVoxelObj& block = Block({}, {.mode = row.mode});
        int spawned = 0;
        std::vector<IVec2> reports;
        block.onFragmentSpawned.Add(block, [&](DynamicVoxelObj&) { ++spawned; });
        block.onVoxsRemovedReturnCurActiveVoxs.Add(
            block, [&](DynamicVoxelObj&, int left, int start) { reports.emplace_back(left, start); });
        // The size is a reach of 4 voxels, here 2 units, from the block's corner at 2. It takes
        // half the block on each axis, 4 * 4 * 4 = 64 voxels, and leaves 448 of 512.
        block.AddDestruction_Cube(Vec3(2), 4);
        Settle();

        EXPECT_EQ(block.activeVoxelCount(), 448);
        EXPECT_GE(spawned, row.least);
        EXPECT_LE(spawned, row.most);
        // Modes that report do so once for each fragment, with the final count already in place;
        // the 16 loose voxels bring no report.
        EXPECT_EQ(reports, std::vector<IVec2>(row.reports ? spawned : 0, {448, 512}));
        EXPECT_TRUE(IsUpToDate(block));
        // Clears the spot for the next mode, whose block is created at the same position.
        block.object().DestroyNow();
    }
}

TEST_F(DynamicVoxels, RefusesRequestsThatAreTinyBlockedOrUntimely) {
    DynamicVoxelObj& block = Block();
    EXPECT_FALSE(block.AddDestruction_Sphere({}, 0.99f));
    block.SetEnabled(false);
    EXPECT_FALSE(block.AddDestruction_Sphere({}, 2));
    block.SetEnabled(true);
    block.onVoxDestruction.Add(block,
                               [](auto&, auto&, VoxDestructionEventArgs& args) { args.BlockDestruction = true; });
    // Aimed at kUp because lastDestructionPoint starts at zero: with a request at the origin, the
    // next check could not tell whether the point had been recorded.
    EXPECT_FALSE(block.AddDestruction_Sphere(kUp, 2));
    EXPECT_EQ(block.lastDestructionPoint, Vec3());
    block.onVoxDestruction.Clear();

    EXPECT_TRUE(block.AddDestruction_Line(kUp, -kUp, 1));
    // The line cut is still under way, and a second request is turned down, not queued. Once
    // settled, the object accepts requests again.
    EXPECT_FALSE(block.AddDestruction_Sphere({}, 2));
    Settle();
    EXPECT_TRUE(block.AddDestruction_Sphere({}, 2));
}

TEST_F(DynamicVoxels, RemovesItselfByItsEmptyAction) {
    // Held by Ref, because this object is expected to be destroyed and a plain reference would
    // dangle.
    const Ref<DynamicVoxelObj> block = Block({}, {.mode = DestructionMode::Remove});
    const Ref<DynamicVoxelObj> cube = AddDynamicCube(game.Create("Cube", {20, 0, 0}), kRed, 4);
    Settle();
    block->AddDestruction_Cube({}, 4);
    cube->AddDestruction_Cube(cube->object().position(), 9);
    Settle();

    // The two empty actions differ: the block is destroyed, while the cube stays on, inactive and
    // with a collider of no size.
    EXPECT_FALSE(block);
    EXPECT_FALSE(cube->object().active());
    EXPECT_EQ(cube->targetCollider.As<BoxCollider>()->size(), Vec3());
    EXPECT_TRUE(game.FindObject("Poof(Clone)"));
}

TEST_F(DynamicVoxels, CopiesOfAModelShareItsMeshAndShapeUntilOneIsHit) {
    const auto place = [&](float x) -> DynamicVoxelObj& {
        return AddDynamicBuilding(game.Create("Cottage", {x, 0, 0}), "buildings/cottage.vox");
    };
    DynamicVoxelObj& first = place(0);
    DynamicVoxelObj& second = place(50);
    Settle();
    const int whole = first.activeVoxelCount();
    EXPECT_EQ(first.targetFilter->mesh, second.targetFilter->mesh);
    EXPECT_TRUE(IsUpToDate(first) && IsUpToDate(second));

    first.AddDestruction_Sphere({}, 4);
    Settle();
    // Placed after the hit, to show that the cut left the shared model whole for later copies as
    // well.
    DynamicVoxelObj& third = place(100);
    Settle();
    EXPECT_LT(first.activeVoxelCount(), whole);
    EXPECT_EQ(second.activeVoxelCount(), whole);
    EXPECT_EQ(third.targetFilter->mesh, second.targetFilter->mesh);
    EXPECT_NE(first.targetFilter->mesh, second.targetFilter->mesh);
}

TEST_F(DynamicVoxels, EndsInTheLastOfManyQuickColours) {
    DynamicVoxelObj& cottage = AddDynamicBuilding(game.Create("Cottage"), "buildings/cottage.vox");
    // Seven colours on successive frames, quicker than the object is given to settle, so a new one
    // can arrive before the last is shown. The final step is 6 / 6, exactly kRed.
    for (int step = 0; step <= 6; ++step) {
        game.Frames(1);
        cottage.ChangeColor(Lerp(kWhite, kRed, step / 6.0f));
    }
    Settle();
    for (const Vertex& vertex : cottage.targetFilter->mesh->vertices()) ASSERT_EQ(vertex.color, kRed.ToBytes());
}

// Each of the four interruptions strikes 0 to 7 frames after a cut, which makes 32 blocks.
// Afterwards the mesh and shape must match the data and a new request must be accepted, so an
// interruption may leave the object neither stale nor stuck as busy.
TEST_F(DynamicVoxels, CatchesUpWhateverInterruptsItInWhicheverFrame) {
    const std::function<void(DynamicVoxelObj&)> interruptions[] = {
        [](DynamicVoxelObj& voxels) { voxels.AddDestruction_Sphere(Vec3(500), 1); },
        [](DynamicVoxelObj& voxels) { voxels.object().SetActive(false).SetActive(true); },
        [](DynamicVoxelObj& voxels) { voxels.Get<VoxDataProvider>()->ResetVoxelObject(); },
        [](DynamicVoxelObj& voxels) { voxels.ChangeColor(kRed); }};
    for (const auto& interrupt : interruptions) {
        for (int frame = 0; frame < 8; ++frame) {
            // The cut leaves the block's far corner loose.
            DynamicVoxelObj& block = Block({}, {.mode = DestructionMode::Remove, .isolation = IsolationMode::Remove});
            block.AddDestruction_Sphere(Vec3(0.5f), 5.3f);
            game.Frames(frame);
            interrupt(block);
            Settle();
            EXPECT_TRUE(IsUpToDate(block)) << frame;
            EXPECT_TRUE(block.AddDestruction_Sphere({}, 1)) << frame;
            block.object().DestroyNow();
        }
    }
}

// Path and index are set before the first frame, in time for the load. Index 1 fails because the
// castle file holds one model. The last path leads to a file that does load as demo/castle:
// leaving through the parent folder is refused even when the path comes back in.
TEST_F(DynamicVoxels, SaysWhyAModelDoesNotLoad) {
    const struct {
        const char* path;
        int index;
        const char* line;
    } cases[] = {{" ", 0, "Model path is empty!"},
                 {"demo/castle", -1, "can not be smaller than zero"},
                 {"demo/castle", 1, "Invalid modelIndex"},
                 {"nothing", 0, "The file nothing.vox does not exist!"},
                 {"../assets/demo/castle", 0, "castle.vox does not exist!"}};
    for (const auto& [path, index, line] : cases) {
        DynamicVoxelObj& voxels = AddDynamicBuilding(game.Create("Model"), "");
        voxels.Get<VoxFileDataProvider>()->modelPath = path;
        voxels.Get<VoxFileDataProvider>()->modelIndex = index;
        game.Frames(2);
        EXPECT_TRUE(game.Logged(line)) << line;
        EXPECT_FALSE(voxels.AddDestruction_Sphere({}, 2));
    }
    // Removed last, since the cases above need a manager to get as far as their own errors.
    game.Find<VoxelManager>()->object().DestroyNow();
    AddDynamicBuilding(game.Create("Model"), "buildings/cottage.vox");
    game.Frames(2);
    EXPECT_EQ(game.TakeErrors().back(), "There is no Voxel Manager in the scene!");
}

TEST_F(DynamicVoxels, QuickSetupAndAReadOnAWorkerGiveAWorkingObject) {
    // The fixture has already added a manager, and this second call must not make another.
    AddVoxelManager(game.scenes().active());
    Object& object = game.Create("Bare");
    auto& voxels = object.Add<DynamicVoxelObj>();
    voxels.QuickSetup(VoxelManager::Instance(game));
    auto& provider = object.Add<VoxFileDataProvider>();
    // Disabled so that it starts no load of its own; the read is run by hand two lines down.
    provider.SetEnabled(false);
    provider.modelPath = "demo/castle";
    provider.Run(provider.LoadFileUsingWebRequest());
    Settle();

    EXPECT_EQ(game.FindAll<VoxelManager>().size(), 1);
    EXPECT_TRUE(IsUpToDate(voxels));
    EXPECT_EQ(voxels.targetFilter->bounds().center(), Vec3());
}

TEST_F(DynamicVoxels, ACarBlockBreaksABlockAtAnySpeedAndOtherThingsOnlyWhenFast) {
    const struct {
        std::string_view tag;
        float speed;
        float size;
    } cases[] = {{tags::kCarBlock, 0.5f, 3}, {"", 0.5f, 0}, {"", 10, 2}};
    for (const auto& row : cases) {
        DynamicVoxelObj& block = Block({}, {.mode = DestructionMode::Remove});
        float size = 0;
        block.onVoxDestruction.Add(block, [&](auto&, auto&, VoxDestructionEventArgs& args) {
            // Keeps the range of the first request, as the ram may go on cutting. A size still at
            // 0 means that no request came.
            if (size == 0) size = args.DestructionDate.range;
        });
        // The block's near face is at x = -2. At speed 0.5 the ram covers just 0.4 units in the
        // 0.8 seconds played, so it has to start close by.
        Object& ram = game.Create("Ram", {-2.7f, 0, 0}).SetTag(row.tag);
        ram.Add<BoxCollider>();
        ram.Add<Body>().SetUsesGravity(false).SetVelocity(kRight * row.speed);
        auto& breaker = ram.Add<VoxCollider>();
        breaker.useRelativeVelocity = true;
        breaker.destructionRadius = 2;
        game.Play(0.8f);

        EXPECT_NEAR(size, row.size, 0.01f);
        ram.DestroyNow();
        block.object().DestroyNow();
    }
}

TEST_F(DynamicVoxels, ABlastReachesWhatIsNearAndThrowsTheDebrisAway) {
    // Without gravity, debris moving faster than 1 must have been thrown by the blast and cannot
    // merely have fallen.
    game.physics().SetGravity({});
    DynamicVoxelObj& near = Block({}, {.mode = DestructionMode::VoxelFragment});
    DynamicVoxelObj& far = Block({12, 0, 0});
    AddExplosive(game.Create("Bomb", {2, 0, 0}), 3, 3).Explode();
    Settle();

    EXPECT_LT(near.activeVoxelCount(), 512);
    // A point still at zero shows that this block took no request; its near face is 8 units from
    // the bomb.
    EXPECT_EQ(far.lastDestructionPoint, Vec3());
    EXPECT_TRUE(std::ranges::any_of(game.FindAll<Body>(), [](const Ref<Body>& body) { return body->speed() > 1; }));
}

}  // namespace
}  // namespace rubble
