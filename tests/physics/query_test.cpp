/*
 * Asks the physics world about rays, spheres, boxes and regions and compares the answers with
 * distances worked out by hand. Many queries directly follow a change to an object with no frame
 * played between, so they also check that the world is up to date whenever it is asked. Other
 * tests cover the order of results, the drawn position of moving bodies, and the triangles handed
 * out for solid colliders.
 */
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

/// Two pillars and a lintel, 6 wide and 4 high.
CollisionShape::Shared Arch() {
    // Each box is given by its lowest and highest corner. The opening runs from x = 1 to 5 and up
    // to y = 3.
    return CollisionShape::FromBoxes({{{0, 0, 0}, {1, 3, 1}}, {{5, 0, 0}, {6, 3, 1}}, {{0, 3, 0}, {6, 4, 1}}});
}

CollisionShape::Shared Pyramid() {
    // The base is 2 wide at y = 0 and the tip is at y = 2, so halfway up the sides are 0.5 from
    // the axis.
    return CollisionShape::FromPoints(std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 2, 0}});
}

TEST(Queries, SeeEveryChangeAtOnceAndHitBoxFacesExactly) {
    TestGame game;
    Object& block = AddBlock(game, {40, 2, 60}, Vec3(4));
    // The second point lies on the block's near face, at z = 60 - 2 = 58, and the direction is
    // left at its full length.
    const Ray ray{{3.3f, 9.1f, 7.7f}, Vec3(40.3f, 2.4f, 58) - Vec3(3.3f, 9.1f, 7.7f)};
    const auto hit = game.physics().Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, block);
    EXPECT_EQ(hit->point.z, 58);
    EXPECT_EQ(hit->normal, -kForward);
    EXPECT_FALSE(game.physics().Raycast(ray, hit->distance - 0.01f));

    block.SetLayer(kIgnoreRaysLayer);
    EXPECT_FALSE(game.physics().Raycast(ray));
    // The default query passes over this layer, but an explicit mask of all layers still finds the
    // block.
    EXPECT_TRUE(game.physics().Raycast(ray, kInfinity, {LayerMask::All()}));
    // The block now spans y = 20 to 24, far above the ray's aim at 2.4.
    block.SetLayer(Layer::Default).Move(kUp * 20.0f);
    EXPECT_FALSE(game.physics().Raycast(ray));
    // Twenty times as tall, the block spans y = -18 to 62 and is back in the ray's way, this time
    // as a trigger.
    block.SetLocalScale({1, 20, 1}).Get<Collider>()->SetTrigger(true);
    EXPECT_TRUE(game.physics().Raycast(ray));
    EXPECT_FALSE(game.physics().Raycast(ray, kInfinity, {.triggers = false}));
    block.SetActive(false);
    EXPECT_FALSE(game.physics().Raycast(ray));
}

TEST(Queries, FindABodyWhereItIsDrawnBetweenStepsWithoutChangingItsCourse) {
    // A spinning arm thrown onto the ground. Drawn between two steps, its far end is well away from where either
    // step put it.
    constexpr int kFrames = 90;
    // Plays the same throw with or without queries and returns the number of hits with the arm's
    // final pose.
    const auto play = [](bool asking) {
        TestGame game;
        AddGround(game);
        Object& arm = game.Create("Arm", {0, 3, 0});
        arm.Add<BoxCollider>(Vec3(0.5f));
        Object& end = arm.AddChild("End", {2, 0, 0});
        end.Add<BoxCollider>(Vec3(0.5f));
        arm.Add<Body>().SetVelocity({30, 0, 0}).SetAngularVelocity({0, 10, 0});
        int found = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            game.Frames(1);
            if (!asking) continue;
            const auto hit = game.physics().Raycast({end.position() + kUp * 5.0f, -kUp});
            // Adds one only if the ray from above meets the far end itself, at the place its
            // object reports in this frame.
            found += hit && hit->object == end;
        }
        return std::tuple(found, arm.position(), arm.rotation());
    };
    const auto [found, position, rotation] = play(true);
    EXPECT_EQ(found, kFrames);
    const auto [none, unaskedPosition, unaskedRotation] = play(false);
    // The comparison is exact on purpose: a query that shifted the simulation even by a rounding
    // error would show here.
    EXPECT_EQ(position, unaskedPosition);
    EXPECT_EQ(rotation, unaskedRotation);

    // A body taken away between two steps leaves its collider where it is drawn.
    TestGame game;
    Object& crate = AddCrate(game, {0, 5, 0}).object();
    game.Frames(10);
    const Vec3 drawn = crate.position();
    crate.Get<Body>()->RemoveNow();
    const auto hit = game.physics().Raycast({drawn + kUp * 3.0f, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, crate);
    // The crate is one unit high, so its top is half a unit above its drawn centre.
    EXPECT_NEAR(hit->point.y, drawn.y + 0.5f, 1e-4f);
}

TEST(Queries, RaysMeetEachFormInOrderAndSkipWhatTheyStartIn) {
    TestGame game;
    const std::vector<Vec3> corners{{-5, -5, 0}, {0, 5, 0}, {5, -5, 0}};
    // The forms are created from far to near, so the ascending distances below cannot come from
    // the order of creation.
    game.Create("", {0, 0, 40}).Add<MeshCollider>(CollisionShape::FromTriangles(corners, std::vector{0u, 1u, 2u}));
    game.Create("", {0, -1, 30}).Add<MeshCollider>(Pyramid());
    game.Create("", {0, 0.5f, 20}).Add<CapsuleCollider>(1.0f, 4.0f);
    game.Create("", {0, 0, 10}).SetLocalScale(2).Add<SphereCollider>(1.0f);
    // The ray starts inside this box, which must not be reported.
    game.Create("Around the origin").Add<BoxCollider>();
    game.Create("No shape yet", {0, 0, 5}).Add<MeshCollider>();

    std::vector<float> distances;
    for (const RayHit& hit : game.physics().RaycastAll({{}, kForward})) distances.push_back(hit.distance);
    // The sphere's radius doubles to 2, giving 10 - 2 = 8; the capsule gives 20 - 1 = 19. The ray
    // passes the pyramid at half its height, giving 30 - 0.5 = 29.5, and the flat triangle is at
    // 40.
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(0.03f), {8.0f, 19.0f, 29.5f, 40.0f}));
    // The cast sphere touches earlier by its own radius: 8 - 0.25 = 7.75.
    EXPECT_NEAR(game.physics().SphereCast({{}, kForward}, 0.25f).value().distance, 7.75f, 1e-3f);
}

TEST(Queries, AMeshIsConcaveOrConvexUnderAnyScale) {
    TestGame game;
    MeshCollider& arch =
        game.Create("Arch").SetLocalScale({2, 1, -1}).SetEulerAngles({0, 90, 0}).Add<MeshCollider>(Arch());
    // The middle of the opening. Scaled by 2 the pillars are 4 away on either side, and the lintel
    // is 2 above, so the sphere is stopped by the lintel and the box by the pillars.
    const Vec3 doorway = arch.object().PointToWorld({3, 1, 0.5f});
    EXPECT_FALSE(game.physics().CheckSphere(doorway, 1.9f));
    EXPECT_TRUE(game.physics().CheckSphere(doorway, 2.1f));
    EXPECT_FALSE(game.physics().CheckBox(doorway, {3.9f, 1, 1}, Euler(0, 90, 0)));
    EXPECT_TRUE(game.physics().CheckBox(doorway, {4.1f, 1, 1}, Euler(0, 90, 0)));
    EXPECT_NEAR(game.physics().Raycast({doorway, kUp}).value().distance, 2, 1e-5f);
    EXPECT_TRUE(Near(arch.ClosestPoint(doorway), doorway + kUp * 2.0f, 1e-4f));
    // A convex hull fills the opening, so even a small sphere now overlaps it.
    arch.SetConvex(true);
    EXPECT_TRUE(game.physics().CheckSphere(doorway, 0.1f));
}

TEST(Queries, OverlapsComeInOrderOfEnabling) {
    TestGame game;
    std::vector<Ref<Collider>> blocks;
    // The three remainders repeat together only after 11 * 5 * 3 = 165, so no two of the 100
    // blocks share a spot, and their order in space says nothing about their order of creation.
    for (int i = 0; i < 100; ++i)
        blocks.push_back(AddBlock(game, Vec3(i * 37 % 11, i * 7 % 5, i % 3), Vec3(1)).Get<Collider>());
    EXPECT_TRUE(game.physics().OverlapSphere({}, 50) == blocks);
}

TEST(Queries, TrianglesOfSolidsFaceOutwards) {
    TestGame game;
    AddBlock(game, {}, {1, 2, 3}, Euler(10, 20, 30));
    game.Create("").Add<MeshCollider>(Pyramid());
    game.Create("").Add<CapsuleCollider>();
    game.Create("").Add<BoxCollider>().SetTrigger(true);
    const Bounds region = Bounds::Around({}, Vec3(10));
    const auto solids = game.physics().SolidsIn(region);
    // Four colliders lie in the region, but the trigger is not a solid.
    ASSERT_EQ(solids.size(), 3u);
    for (const Ref<Collider>& solid : solids) {
        std::vector<Vec3> corners;
        AppendTriangles(solid->geometry(), region, corners);
        // The pyramid needs the fewest triangles: four sides and two for the base, 18 corners in
        // all.
        ASSERT_GE(corners.size(), 18u);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The centre of the bounds lies inside each of these convex solids, so an outward
            // normal points away from it.
            ASSERT_GT(Dot(normal, corners[i] - solid->bounds().center()), 0);
        }
    }
}

}  // namespace
}  // namespace rubble
