/*
 * Builds voxel models as part trees and as single meshes and compares the two, then checks
 * sharing, collider fit and failure reports. ModelMesh is the yardstick: what AddFigure and
 * AddModel attach must match what it returns for the same file and options.
 */
#include "content/kit/models.h"

#include <gmock/gmock.h>

#include "engine/scene/resources.h"
#include "support/test_game.h"

namespace rubble::content {
namespace {

constexpr std::string_view kCitizen = "townsfolk/citizen.vox";

bool operator==(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

TEST(Models, AFigureStandsOnItsOriginFacingForwardWithItsPartsAtTheirJoints) {
    TestGame game;
    const Object& body = AddFigure(game.Create("Body"), kCitizen, {.voxelSize = 1});
    const Object& arm = *body.Find("Torso/ArmR");
    EXPECT_EQ(arm.position(), Vec3(6.5f, 19, 0));
    // The joint is 6.5 to the side, yet the arm's own mesh is centred on x 0, so the mesh lies
    // about its joint.
    EXPECT_EQ(OwnBounds(arm).center().x, 0);
    EXPECT_EQ(TreeBounds(body).min.y, 0);
    EXPECT_GT(OwnBounds(*body.Find("LegL")).center().z, 0) << "the toes point forward";
    EXPECT_TRUE(TreeBounds(body) == ModelMesh(game, kCitizen, {.voxelSize = 1})->bounds());
}

TEST(Models, TheFilesOfBothEnginesShowTheSameModel) {
    TestGame game;
    EXPECT_EQ(ModelMesh(game, "household/slot_machine.vox")->data().vertices,
              ModelMesh(game, "dynamic/household/slot_machine.vox")->data().vertices);
}

TEST(Models, CopiesShareTheirMeshAndCollidersFitIt) {
    TestGame game;
    for (const Solid solid : {Solid::Box, Solid::Hull, Solid::Exact}) {
        Object& bench = game.Create("Bench");
        const SharedMesh mesh = AddModel(bench, "street/bench.vox", {.solid = solid, .centered = true}).mesh;
        // The solid is left out of this request, so the choice of collider must not lead to a
        // second mesh.
        EXPECT_EQ(mesh, ModelMesh(game, "street/bench.vox", {.centered = true}));
        EXPECT_EQ(mesh->bounds().center(), Vec3());
        const float slack = solid == Solid::Hull ? 0.05f : 1e-4f;  // A hull is simplified.
        EXPECT_LT(Distance(bench.Get<Collider>()->bounds().max, mesh->bounds().max), slack);
    }
}

TEST(Models, AMissingFileIsReportedOnceAndAMissingPartIsAnErrorAndBothShowNothing) {
    TestGame game;
    EXPECT_FALSE(AddModel(game.Create("A"), "missing.vox", {.solid = Solid::Exact}).mesh);
    EXPECT_FALSE(AddModel(game.Create("A2"), "missing.vox").mesh);
    EXPECT_THAT(game.resources().missing(), testing::ElementsAre("missing.vox"));
    // Two objects asked for the file, one of them with a collider, yet a single line is logged.
    EXPECT_EQ(game.LinesWith("missing.vox cannot be used"), 1);
    EXPECT_FALSE(AddModel(game.Create("B"), kCitizen, {.part = "Wing"}).mesh);
    // The part's error stands alone here, so the missing file was not counted as an error.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace rubble::content
