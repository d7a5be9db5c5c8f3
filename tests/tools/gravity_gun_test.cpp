/*
 * Tests the gravity gun's two jobs: placing copies of an offered template and carrying bodies with
 * "Take". An offer sets the template, which may bring up a preview under the crosshair, and firing
 * places a copy that the registry then lists. The fixture shares one sandbox, gun and registry
 * within a test, so loops clear away what they placed or move on to new ground.
 */
#include "sandbox/weapons/gravity_gun.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/props/props.h"
#include "sandbox/saving/distributed_loader.h"
#include "sandbox/world/curved_line.h"
#include "tool_test.h"

namespace rubble {
namespace {

class GravityGunTest : public testing::Test {
protected:
    void Offer(std::string_view name) { gun.SetNewObjForSpawn(play.sandbox().Template(name)); }

    // Must stay the first member: the two references below are initialised from it, in order of
    // declaration.
    PlayedSandbox play;
    GravityGun& gun = *play.Choose(weapon_names::kGravityGun).Get<GravityGun>();
    MobsController& registry = play.registry();
};

TEST_F(GravityGunTest, PlacesOnceACycleAndLeavesTheWorldAsleep) {
    Offer("Bruiser");
    play.AimAt({10, 0, 30});
    play.Fire();
    ASSERT_EQ(registry.enemies.size(), 1u);
    EXPECT_TRUE(gun._laser_trail->active());
    play.Wait(0.35f);
    EXPECT_FALSE(gun._laser_trail->active());
    const Object& placed = *registry.enemies[0];
    EXPECT_LT(Distance(placed.position(), Vec3(10, 0, 30)), 0.5f);
    // The direction from the creature to the origin is its negated position, so it must face back
    // that way.
    EXPECT_LT(Angle(placed.forward(), -placed.position()), 10);

    play.AimAt({-10, 0, 30});
    play.Wait(0.6f);
    // About 0.95 seconds after the first shot this one is refused, and the next, about 0.6 later,
    // works. So a refused shot does not start the cycle again.
    play.Fire();
    EXPECT_EQ(registry.enemies.size(), 1u);
    play.Wait(0.6f);
    play.Fire();
    EXPECT_EQ(registry.enemies.size(), 2u);
    EXPECT_EQ(play.game().Find<DistributedLoader>()->_saveableObjects.size(), 2u);
    EXPECT_FALSE(registry.isSmthActive);
}

TEST_F(GravityGunTest, OnlyAPropIsPreviewedAndAcceptedOnABlock) {
    // The block is 2 high and centred at 1, so its top, which the shots aim at, is at 2.
    play.AddWall({0, 1, 12}, {8, 2, 8}).SetTag(tags::kBlock);
    play.AimAt({0, 2, 12});
    Offer("Knight");
    play.Fire();
    EXPECT_EQ(registry.creatureCount(), 0);
    EXPECT_FALSE(gun._template_Object_to_move);

    Offer("Crate");
    play.Wait(0.2f);
    const Ref<Object> preview = gun._template_Object_to_move;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetInChildren<MeshRenderer>()->materials[0].blend, Blend::Alpha);
    play.Fire();
    ASSERT_EQ(registry.buildings.size(), 1u);
    // The crate is put down 0.1 above the block's top and has settled on it a second later.
    EXPECT_NEAR(registry.buildings[0]->position().y, 2.1f, 0.01f);
    EXPECT_FALSE(registry.buildings[0]->Has<PropTemplateScript>());
    play.Wait(1);
    EXPECT_NEAR(registry.buildings[0]->GetInChildren<Collider>()->bounds().min.y, 2, 0.2f);
    EXPECT_FALSE(preview) << "the crate is in the way now";
}

TEST_F(GravityGunTest, EveryOfferCanBePreviewedAndPlaced) {
    Vec3 stand{-180, 0, -180};
    for (const content::Offer& offer : play.sandbox().offers) {
        SCOPED_TRACE(offer.original->name());
        // Each offer gets fresh ground, 4 further along x and z, away from where the last one was
        // tried.
        play.StandAt(stand += Vec3(4, 0, 4));
        play.AimAt(stand + kForward * 30.0f);
        gun.SetNewObjForSpawn(offer.original);
        play.Frames(3);
        // Some offers have no preview, so its absence is no failure here.
        if (const Ref<Object> preview = gun._template_Object_to_move) {
            EXPECT_FALSE(preview->GetInChildren<Collider>()) << "it would catch the aim";
        }
        // Clears the cycle and spawns directly, so the loop need not wait out a cycle for each
        // offer.
        gun.nextTimeToSpawn = 0;
        gun.SpawnObj();
        const Ref<Object> placed = play.game().FindObject(offer.original->name() + std::string(Object::kCopySuffix));
        ASSERT_TRUE(placed);
        play.Frames(2);
        // Two frames have passed, so the copy may be gone by itself; the `Ref` tells.
        if (placed) placed->Destroy();
    }
}

TEST_F(GravityGunTest, ACreatureWithoutASideHasNoPreviewAndUpsetsNoListThatItLandsIn) {
    play.playerManager().SetIsInCreativeMode(true);
    for (const char* before : {"Crate", "Coupe", "Barn", "TickTock"}) {
        SCOPED_TRACE(before);
        // Another offer comes first, so that Cinder is tried after four different predecessors,
        // whose traces in the gun must not matter.
        Offer(before);
        Offer("Cinder");
        play.AimAt({0, 0, 6});
        // Waits a whole cycle, or the shot of the round before could make this one fail.
        play.Wait(gun.spawnCycle);
        EXPECT_EQ(registry.creatureCount(), 0);
        play.Fire();
        play.KeyDown(Key::F);
        play.KeyUp(Key::F);
        play.Wait(0.3f);
        EXPECT_EQ(play.game().FindAll<MobBasicBehavior>().size(), 1u);
        EXPECT_TRUE(play.player().active());
        // The count of one creature in the next round depends on this clearing.
        registry.EraseAllObjects();
    }
}

TEST_F(GravityGunTest, DeferredCreationOnlyReportsItsPointsUntilATemplateIsChosen) {
    std::vector<Vec3> points;
    int ends = 0;
    // From here on a shot hands its point to this listener and leaves the registry empty.
    gun.OnDeferredCreation.Add(gun, [&](GravityGun&, Vec3 point) { points.push_back(point); });
    gun.OnNoDeferredCreation.Add(gun, [&](GravityGun&) { ++ends; });
    Offer("Crate");
    gun.SetDeferredCreationObject();
    play.AddWall({0, 5, 20}, {10, 10, 2});
    play.Fire();
    // No wait lies between the two shots, yet both must report.
    play.Fire();
    ASSERT_EQ(points.size(), 2u);
    // The wall is centred at 20 and 2 deep, so its near face is at 19.
    EXPECT_NEAR(points[1].z, 19, 0.01f);
    EXPECT_TRUE(registry.buildings.empty());

    Offer("Barn");
    Offer("Crate");
    // The first new offer ends the mode; the second finds it ended and must not report again.
    EXPECT_EQ(ends, 1);
}

TEST_F(GravityGunTest, AHeldBodyTrailsTheViewAndFliesOnWhenLetGo) {
    Body& cube = AddCube(play, {0, 0, 15}).SetDrag(0.1f);
    play.AimAt(cube.object().position());
    EXPECT_TRUE(gun.isIconLightened);
    play.Press("Take");
    play.AimAt({0, 18, 15});
    play.Wait(1.5f);
    EXPECT_GT(cube.object().position().y, 12);
    // Refers to the live list of points, so the last check sees it emptied after the release.
    const auto& line = gun.Get<lineBetweenObjects>()->lineRendererComponent->points;
    ASSERT_EQ(line.size(), 10u);
    // The last of the ten points is 99 percent of the way to the touched spot and hangs 0.447
    // below the straight line.
    EXPECT_NEAR(line.back().y, Lerp(line.front(), gun.objectIntouch->position(), 0.99f).y - 0.447f, 0.01f);

    play.AimAt({15, 18, 5});
    // Lets go in mid-swing, while the body is still chasing the new aim, so that it has sideways
    // speed to keep.
    play.Wait(0.1f);
    play.Release("Take");
    play.Wait(0.3f);
    EXPECT_GT(cube.velocity().x, 15);
    EXPECT_EQ(cube.mass(), 20);
    EXPECT_EQ(cube.drag(), 0.1f);
    EXPECT_TRUE(line.empty());
}

TEST_F(GravityGunTest, AFrozenPropMovesOnlyWhileItIsHeld) {
    Offer("Fence");
    play.AimAt({0, 0, 15});
    play.Fire();
    // With no offer left, the gun has nothing to preview or place while it carries the fence.
    gun.SetNullObjForSpawn();
    play.Wait(0.5f);
    const Collider& fence = *registry.buildings.at(0)->GetInChildren<Collider>();
    play.AimAt(fence.bounds().center());
    play.Press("Take");
    play.AimAt({0, 12, 15});
    play.Wait(1.5f);
    play.Release("Take");
    play.Wait(1);
    // A second after the release the fence is still up, so it did not fall.
    EXPECT_GT(fence.bounds().center().y, 8);
}

TEST_F(GravityGunTest, SwitchingAwayDropsACreatureWhichStandsUpAgain) {
    for (const char* name : {"Knight", "Bruiser", "Pig", "TickTock", "Citizen", "Clanker", "Scarecrow", "Bumble"}) {
        SCOPED_TRACE(name);
        // The round before ended with the laser in hand.
        play.Choose(weapon_names::kGravityGun);
        Object& creature = FaceCreature(play, name).object();
        play.Press("Take");
        play.Wait(0.5f);
        play.AimAt({0, 14, 14});
        play.Wait(1);
        EXPECT_GT(creature.position().y, 3);
        // The switch comes while "Take" is still held, so it is the switch that must drop the
        // creature, not the release.
        play.Choose(kLaser);
        play.Release("Take");
        EXPECT_FALSE(gun.grabbedRB);
        // A standing creature's body is kinematic, so this waits for the end of its fall.
        EXPECT_TRUE(play.WaitUntil([&] { return creature.Get<Body>()->kinematic(); }, 5));
        EXPECT_LT(creature.position().y, 1);
        creature.Destroy();
    }
}

}  // namespace
}  // namespace rubble
