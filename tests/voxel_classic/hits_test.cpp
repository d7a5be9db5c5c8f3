// The four ways of breaking, collapse, contacts and sounds.
#include "classic_test.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/classic_yard.h"
#include "engine/render/particle_system.h"
#include "voxel/classic/pieces.h"
#include "voxel/classic/sound_manager.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/debris.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

using ClassicHits = ClassicTest;
using enum VoxelObject::DestructionType;

// Waits for the mesh to change, which is when the hole appears, and checks until then that each
// piece is hidden. The pieces must all outlast 4.9 seconds and be gone after 4.9 + 5.2 = 10.1.
TEST_F(ClassicHits, DebrisShowsTogetherWithItsHoleAndExpires) {
    VoxelObject& model = NewModel();
    Load(model, SolidGrid({10, 10, 10}));
    const SharedMesh whole = RendererOf(model.object()).mesh;
    HitAt(model, {5, 0, 5});
    HitAt(model, {5, 9, 5});
    while (RendererOf(model.object()).mesh == whole) {
        for (const Ref<Object>& piece : Loose("House Fragment")) ASSERT_FALSE(piece->active());
        game.Frames(1);
    }

    const auto pieces = Loose("House Fragment");
    float mass = 0;
    for (const Ref<Object>& piece : pieces) {
        EXPECT_TRUE(piece->active());
        EXPECT_EQ(RendererOf(*piece).mesh->vertices()[0].color, kClassicColors[0].ToBytes());
        // At a mass of 0.01 for each voxel this holds a piece to nine voxels, and the sum below
        // accounts for each voxel that the grid lost.
        EXPECT_LT(piece->Get<Body>()->mass(), 0.0901f);
        mass += piece->Get<Body>()->mass();
    }
    EXPECT_EQ(RoundToInt(mass * 100), 1000 - model.data().GetVoxelCount());
    game.Play(4.9f);
    EXPECT_EQ(Loose("House Fragment").size(), pieces.size());
    game.Play(5.2f);
    EXPECT_TRUE(Loose("House Fragment").empty());
}

TEST_F(ClassicHits, HiddenDebrisGoesWithAModelThatIsEmptiedOrDestroyed) {
    for (const bool emptied : {true, false}) {
        const Ref<VoxelObject> model = NewModel();
        Load(*model, SolidGrid({3, 3, 3}));
        // In the first pass a hit of 10 uses up all 27 voxels, and the model then goes by itself.
        // The second pass destroys it two frames after the hit, while its pieces still wait.
        HitAt(*model, {}, 10);
        game.Frames(2);
        ASSERT_FALSE(Loose("House Fragment").empty());
        if (!emptied) model->object().Destroy();
        EXPECT_TRUE(game.PlayUntil([&] { return !model; }, 1));
        game.Frames(1);
        EXPECT_TRUE(Loose("House Fragment").empty());
    }
}

TEST_F(ClassicHits, OnlyBlocksAreCappedAndTheyThenLoseMore) {
    // A limit of zero leaves no room for debris, yet only the block obeys it; the small building
    // drops its fragments as usual.
    game.Create("Cap").Add<FragmentsAmountController>().max_number_of_fragments = 0;
    VoxelObject& block = NewModel(tags::kBlock);
    VoxelObject& house = NewModel(tags::kSmallBuilding);
    for (VoxelObject* model : {&block, &house}) {
        Load(*model, SolidGrid({8, 8, 8}));
        HitAt(*model, {});
        Settle(*model);
        EXPECT_EQ(Loose("House Fragment").empty(), model == &block);
    }
    EXPECT_LT(block.data().GetVoxelCount(), house.data().GetVoxelCount() - 21);
}

TEST_F(ClassicHits, TheTagFindsTheOwner) {
    // The number is how far above the model its owner sits: 0 is the object itself, 1 its parent,
    // 2 the root, and -1 means that no owner is told.
    const std::pair<std::string_view, int> levelsUp[] = {
        {tags::kBigMob, 0}, {tags::kVoxelVehicle, 1}, {tags::kBlock, 2}, {tags::kCarBlock, 2}, {tags::kBuilding, -1}};
    for (const auto& [tag, level] : levelsUp) {
        Object& object = game.Create("Root").AddChild("Holder").AddChild("House").SetTag(tag);
        const CountingOwner* owners[] = {&object.Add<CountingOwner>(), &object.parent()->Add<CountingOwner>(),
                                         &object.root().Add<CountingOwner>()};
        VoxelObject& model = AddBareModel(object);
        Load(model, SolidGrid({4, 4, 4}));
        HitAt(model, {});
        Settle(model);
        std::vector reports{model.data().GetVoxelCount()};
        // A big mob also reports once when it is built, with all 4 * 4 * 4 = 64 voxels; the others
        // report only after the hit.
        if (tag == tags::kBigMob) reports.insert(reports.begin(), 64);
        for (int at = 0; at < 3; ++at) EXPECT_EQ(owners[at]->counts, at == level ? reports : std::vector<int>()) << tag;
    }
}

TEST_F(ClassicHits, ABulletTakes21VoxelsAsCubesOrAsDust) {
    Object& puff = game.Create("Puff");
    puff.Add<ParticleSystem>();
    // The passive mode goes first, since cubes left over from the active one would spoil its count
    // of zero.
    for (const auto mode : {PassiveVoxelRemoval, ActiveVoxelRemoval}) {
        VoxelObject& model = NewModel();
        model.destructionType = mode;
        model.particle = puff;
        model.destructionGS->physicsOnCollision = true;
        Load(model, SolidGrid({6, 6, 6}));
        HitAt(model, {}, 0.35f);
        HitAt(model, {});
        Settle(model);
        EXPECT_EQ(model.data().GetVoxelCount(), 216 - 21);
        EXPECT_EQ(Loose("Cube").size(), mode == ActiveVoxelRemoval ? 21u : 0u);
        EXPECT_TRUE(model.meshObject()->Has<Body>());
        EXPECT_EQ(game.FindObject("Puff(Clone)")->Get<ParticleSystem>()->settings.startColor, kClassicColors[0]);
        game.Play(1.1f);
        // The cloud of the first pass has to be gone before the second looks one up by the same
        // name.
        EXPECT_FALSE(game.FindObject("Puff(Clone)"));
    }
}

TEST_F(ClassicHits, ChunksComeLooseInPlaceHideLaterAndReturnOnReset) {
    VoxelObject& model = NewModel();
    model.object().SetPosition({9, 2, 0}).SetEulerAngles({0, 45, 0});
    model.path = "street/statue.vox";
    model.destructionType = PreCalculatedFragments;
    model.pivotType = VoxelObject::PivotType::Center;
    model.isResetable = true;
    Settle(model);
    EXPECT_FALSE(game.Logged("No Fragment File found"));
    const auto expectAllInPlace = [&] {
        for (const Ref<VoxelFragment>& chunk : game.FindAll<VoxelFragment>(Search::Everything)) {
            Bounds cells;
            // A cell is a unit cube around its whole-number position. The cells are joined in grid
            // space and turned as one box, as the bounds of a mesh are; joining cells already
            // turned by 45 degrees could give a smaller box.
            for (const int index : chunk->fragment) cells.Add(Bounds::Around(model.data().To3D(index), Vec3(1)));
            const Bounds expected = cells.Transformed(model.meshObject()->matrix());
            ASSERT_LT(Distance(RendererOf(chunk->object()).bounds().min, expected.min), 1e-3f);
        }
    };
    expectAllInPlace();

    HitAt(model, Vec3(model.data().Size) / 2.0f);
    Settle(model);
    EXPECT_EQ(game.FindAll<VoxelFragment>().size(), 6u);
    game.Play(10.1f);
    EXPECT_TRUE(game.FindAll<VoxelFragment>().empty());
    model.ResetModel(true);
    expectAllInPlace();
}

/// The cells and the mesh of each chunk of a model, in table order.
std::vector<std::pair<std::vector<int>, SharedMesh>> ChunksOf(TestGame& game, const VoxelObject& model) {
    std::vector<std::pair<std::vector<int>, SharedMesh>> chunks;
    for (const Ref<VoxelFragment>& chunk : game.FindAll<VoxelFragment>(Search::Everything)) {
        // Chunks of other models are in the same game, so they are sorted out by origin. Two
        // results compare by mesh handle, so equal means shared and not merely alike.
        if (chunk->voxOrigin == model)
            chunks.emplace_back(chunk->fragment, chunk->object().GetInChildren<MeshRenderer>(Search::Everything)->mesh);
    }
    return chunks;
}

TEST_F(ClassicHits, CopiesOfAFileShareTheirChunksAndStillBreakAlone) {
    for (const auto [path, listed] : {std::pair("street/statue.vox", true), {"household/television.vox", false}}) {
        SCOPED_TRACE(path);
        VoxelObject& original = NewModel();
        original.path = path;
        original.destructionType = PreCalculatedFragments;
        VoxelObject& twin = *original.object().Copy().Get<VoxelObject>();
        VoxelObject& coarser = *original.object().Copy().Get<VoxelObject>();
        // Set before anything has loaded, so this copy carves with its own radii. The statue has a
        // list file, and there the radius changes nothing.
        coarser.destructionPFS->fragSphereRadiusMin = 4;
        for (VoxelObject* model : {&original, &twin, &coarser}) Settle(*model);
        const auto chunks = ChunksOf(game, original);
        // Two empty lists would be equal as well, so the comparisons need a model that really has
        // chunks.
        ASSERT_GT(chunks.size(), 1u);
        EXPECT_EQ(ChunksOf(game, twin), chunks);
        // A list file says where the chunks are; carving with other radii cuts other ones.
        EXPECT_EQ(ChunksOf(game, coarser) == chunks, listed);

        const int whole = twin.data().GetVoxelCount();
        HitAt(original, Vec3(original.data().Size) / 2.0f);
        Settle(original);
        EXPECT_LT(original.data().GetVoxelCount(), whole);
        EXPECT_EQ(twin.data().GetVoxelCount(), whole);
        for (const Ref<VoxelFragment>& chunk : game.FindAll<VoxelFragment>()) EXPECT_NE(chunk->voxOrigin, twin);
    }
}

TEST_F(ClassicHits, WithoutTheJobChunksAreFreedUntilTheBudgetIsSpentAndStay) {
    VoxelObject& model = NewModel();
    model.destructionType = PreCalculatedFragments;
    model.destructionPFS->useJobFragmentation = false;
    Load(model, SolidGrid({9, 9, 9}));
    HitAt(model, {}, 5);
    // No frame has passed since the hit: without the job the chunks leave at once, and at least
    // 150 of the 729 voxels go with them.
    EXPECT_LE(model.data().GetVoxelCount(), 729 - 150);
    const std::size_t freed = game.FindAll<VoxelFragment>().size();
    game.Play(10.1f);
    EXPECT_EQ(game.FindAll<VoxelFragment>().size(), freed);
}

TEST_F(ClassicHits, AStrongHitFreesNoChunkBeyondItsReach) {
    constexpr float kReach = 1.5f;
    VoxelObject& model = NewModel();
    model.destructionType = PreCalculatedFragments;
    Load(model, SolidGrid({12, 12, 12}));
    HitAt(model, {}, 5, kReach);
    Settle(model);
    // The hit was at cell (0, 0, 0), and this is its place in the world. The reach is held against
    // each chunk's own position, not against its farthest voxel.
    const Vec3 point = model.meshObject()->PointToWorld({});
    const auto freed = game.FindAll<VoxelFragment>();
    ASSERT_FALSE(freed.empty());
    for (const Ref<VoxelFragment>& chunk : freed) EXPECT_LE(Distance(chunk->object().position(), point), kReach);
}

TEST_F(ClassicHits, HitsThatWaitTooLongForTheirChunksAreDropped) {
    VoxelObject& model = NewModel();
    model.destructionType = PreCalculatedFragments;
    Load(model, SolidGrid({12, 12, 12}));
    int finished = 0;
    model.onDestruction.Add(model, [&](VoxelObject&) { ++finished; });
    for (int hit = 0; hit < 20; ++hit) HitAt(model, {});
    Settle(model);
    // All twenty hits come in one frame and wait for the same chunks. Eleven report their end; the
    // nine that waited too long report nothing.
    EXPECT_EQ(finished, 11);
}

TEST_F(ClassicHits, TheSmallerPartOfATurnedTowerFallsFromWhereItStood) {
    for (const bool delayed : {true, false}) {
        VoxelObject& tower = NewModel();
        tower.object().SetEulerAngles({0, 45, 0});
        tower.destructionType = PassiveVoxelRemoval;
        tower.delayRecalculation = delayed;
        tower.objectScale = 0.5f;
        tower.collapse = tower.physicsOnCollapse = true;
        // The foot that falls has 5 layers of 4 voxels, 20 in all. That passes a limit of 19 but
        // not one of 20, so only the second tower gets a Body.
        tower.collapsePhysicsLimit = delayed ? 20 : 19;
        Load(tower, SolidGrid({2, 2, 20}));
        const Bounds foot = CellBox{{}, {2, 2, 5}}.ToBounds().Transformed(tower.meshObject()->matrix());
        // With a reach of 0.8 only layer 5 goes: its voxels are 0.71 from the point, those of the
        // next layers 1.22. That leaves 5 layers below and 14 above, whose mesh starts half a cell
        // under layer 6, at 5.5.
        HitAt(tower, {0.5f, 0.5f, 5}, 1, 0.8f);
        ASSERT_TRUE(game.PlayUntil([&] { return static_cast<bool>(game.FindObject("House Fragment Collapsed")); }));

        const Bounds piece = RendererOf(*game.FindObject("House Fragment Collapsed")).bounds();
        EXPECT_LT(Distance(piece.min, foot.min) + Distance(piece.max, foot.max), 1e-3f);
        EXPECT_EQ(tower.data().GetVoxelCount(), 14 * 4);
        EXPECT_EQ(RendererOf(tower.object()).mesh->bounds().min.z, 5.5f);
        EXPECT_EQ(tower.meshObject()->Has<Body>(), !delayed);
        tower.object().DestroyNow();
        game.FindObject("House Fragment Collapsed")->DestroyNow();
    }
}

TEST_F(ClassicHits, VoxelsRemovedDuringTheSearchDoNotFallWithTheirPart) {
    VoxelObject& pole = NewModel();
    pole.destructionType = PassiveVoxelRemoval;
    pole.delayRecalculation = false;
    pole.collapse = true;
    Load(pole, SolidGrid({1, 1, 20}));
    HitAt(pole, {0, 0, 5}, 1, 0.5f);
    // One frame lets the search for loose parts begin with cells 0 to 4 cut off. The next hit
    // takes cells 0 and 1, so only 2, 3 and 4 may fall, a piece 3 high.
    game.Frames(1);
    HitAt(pole, {0, 0, 0}, 1, 1.5f);
    Settle(pole);
    ASSERT_EQ(Loose("House Fragment Collapsed").size(), 1u);
    EXPECT_EQ(RendererOf(*Loose("House Fragment Collapsed")[0]).mesh->bounds().size().z, 3);
}

TEST_F(ClassicHits, ACarBlockCreepingIntoABuildingBreaksBoth) {
    VoxelObject& house = NewModel(tags::kSmallBuilding);
    VoxelObject& block = NewModel(tags::kCarBlock);
    block.object().SetPosition({-7, 0, 0});
    std::vector<float> strengths;
    for (VoxelObject* model : {&house, &block}) {
        model->startWithPhysics = model->addVoxelCollider = true;
        model->collisionScale = model == &block;
        model->delayRecalculation = false;
        model->destructionType = PassiveVoxelRemoval;
        model->onDestruction.Add(*model, [&](VoxelObject&, Vec3, float strength) { strengths.push_back(strength); });
        Load(*model, SolidGrid({6, 6, 6}));
    }
    block.Run(block.ChangeColorInASchedule());
    // Ends with the frame that brings the first report, so both models must break in that same
    // frame to give two strengths. The block creeps 200 * 0.01 = 2 units at most.
    for (int frame = 0; frame < 200 && strengths.empty(); ++frame) {
        block.object().Move({0.01f, 0, 0});
        game.Frames(1);
    }
    EXPECT_EQ(strengths, (std::vector<float>{15, 15}));
}

TEST_F(ClassicHits, HitsSoundWhereTheyLandAlsoAfterAMapChange) {
    game.scenes().Register("Yard", [](Scene& scene) {
        content::AddClassicVoxelServices(scene);
        content::AddClassicYard(scene);
    });
    for (int visit = 0; visit < 2; ++visit) {
        // The second load replaces the scene. A manager kept from the first would make the count
        // two, and instance has to point to the living one.
        game.scenes().Load("Yard");
        game.Play(2);
        ASSERT_EQ(game.FindAll<SoundManager>().size(), 1u);
        const Object& manager = SoundManager::instance->object();
        EXPECT_EQ(manager.childCount(), 0) << "something broke by itself";

        VoxelObject& cottage = *game.FindObject("Cottage Model")->Get<VoxelObject>();
        cottage.TurnOffTheSoundOfDestruct();
        // One of the weak hits is silenced, so three hits give two playbacks. At 500 times the
        // strength the second is only 20 times as loud.
        for (const float strength : {1, 1, 500}) cottage.AddDestruction(strength, {0, 90, 0}, kUp);
        const auto playbacks = manager.GetAllInChildren<AudioSource>();
        ASSERT_EQ(playbacks.size(), 2u);
        EXPECT_EQ(playbacks[0]->object().position(), Vec3(0, 90, 0));
        EXPECT_TRUE(playbacks[0]->isPlaying());
        EXPECT_NE(playbacks[0]->pitch, playbacks[1]->pitch);
        EXPECT_FLOAT_EQ(playbacks[1]->volume, 20 * playbacks[0]->volume);
    }
}

TEST_F(ClassicHits, TheSoundManagerStopsOnlyForTheLatestOwner) {
    SoundManager& manager = game.Create("Sounds").Add<SoundManager>();
    manager.sounds.push_back({.name = "Hum", .clip = game.audio().Clip("Destruction1"), .loop = true});
    manager.Play("Hum", "first");
    // With ignoreExisting off, the sound that already runs stays with its first owner, so the Stop
    // from the second does nothing.
    manager.Play("Hum", "second", /*ignoreExisting=*/false);
    manager.Stop("Hum", "second");
    game.Play(3);
    EXPECT_EQ(manager.object().childCount(), 1);
    // One unknown name is enough to make the answer false, and it is logged.
    EXPECT_FALSE(manager.IsPlayingArray(std::vector<std::string>{"Unknown", "Hum"}));
    EXPECT_TRUE(game.Logged("Sound whit name Unknown not found!"));
    manager.Stop("Hum", "first");
    EXPECT_FALSE(manager.IsPlaying("Hum"));
}

}  // namespace
}  // namespace rubble
