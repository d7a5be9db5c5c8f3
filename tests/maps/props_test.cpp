/*
 * Places props from the sandbox and checks how they rest, freeze, carry their parts and, for
 * doors, answer the use button. PlaceProp puts down a named prop and ends its preview state, so
 * the tests work with the real thing. The moving parts sit on the prop's first child, which is why
 * many checks go through child(0) and not the prop itself.
 */
#include "sandbox/props/props.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "sandbox/props/doors.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

Object& PlaceProp(PlayedSandbox& play, std::string_view name, Vec3 position) {
    Object& prop = play.Place(name, position);
    if (const auto preview = prop.Get<PropTemplateScript>()) preview->SetThatItIsntTemplate();
    return prop;
}

TEST(Props, EveryOneRestsWhereItWasPut) {
    PlayedSandbox play;
    std::vector<Ref<Object>> props;
    for (const content::Offer& offer : play.sandbox().offers) {
        if (!offer.original->Has<PropScript>()) continue;
        // The count of props placed so far sets the spot, so they stand 12 units apart: the third
        // one has two before it and goes to x = -156. The check below works out the same places
        // from the index.
        props.emplace_back(PlaceProp(play, offer.original->name(), {-180 + 12.0f * props.size(), 0.1f, 30}));
    }
    play.Wait(1);
    // Without this, an empty list of offers would pass the loop below unnoticed.
    EXPECT_GE(props.size(), 10u);
    for (std::size_t index = 0; index < props.size(); ++index) {
        ASSERT_TRUE(props[index]);
        const Bounds seen = props[index]->GetInChildren<MeshRenderer>()->bounds();
        EXPECT_NEAR(seen.min.y, 0, 0.35f) << props[index]->name();
        EXPECT_LT(Distance(Flat(seen.center()), Vec3(-180 + 12.0f * index, 0, 30)), 0.6f) << props[index]->name();
    }
}

TEST(Props, OneWithoutGravityIsFrozenOnItsModelUnlessItIsHeld) {
    PlayedSandbox play;
    Object& lamp = PlaceProp(play, "StreetLamp", {0, 10, 20});
    Object& crate = PlaceProp(play, "Crate", {10, 10, 20});
    play.Wait(0.2f);
    EXPECT_FALSE(lamp.Has<PropScript>());
    EXPECT_FALSE(crate.child(0).Get<Body>()->kinematic());
    Body& body = *lamp.child(0).Get<Body>();
    EXPECT_TRUE(body.kinematic());

    body.Get<PropScript>()->Grabbed(true);
    // While the prop is held, the body may be set moving and must stay so for two frames. One
    // frame after the release it has to be frozen again.
    body.SetKinematic(false);
    play.Frames(2);
    EXPECT_FALSE(body.kinematic());
    body.Get<PropScript>()->Grabbed(false);
    play.Frames(1);
    EXPECT_TRUE(body.kinematic());
}

TEST(Props, ASlotMachinesScreenRidesOnItsModel) {
    PlayedSandbox play;
    Object& machine = PlaceProp(play, "SlotMachine", {0, 6, 20});
    play.Wait(2);
    const Ref<Object> screen = machine.child(0).Find("Screen");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(machine.child(0).Has<PropScript>());
    EXPECT_TRUE(
        machine.child(0).Get<MeshRenderer>()->bounds().Contains(screen->Get<MeshRenderer>()->bounds().center()));
}

TEST(Doors, TheButtonWorksTheLaterDoorInReach) {
    PlayedSandbox play;
    Object& near = PlaceProp(play, "Door", {0, 0, -2});
    Object& later = PlaceProp(play, "Door", {0, 0, 3});
    // The ray runs from z = 1.5 to z = 3.5, so it can meet the later door at z = 3 but never the
    // near one, which lies behind its start.
    const auto isShut = [&] { return play.game().physics().Raycast({{0, 3, 1.5f}, kForward}, 2).has_value(); };
    const auto label = [&] { return play.game().Find<WoodDoorController>()->buttonText->text(); };
    play.Wait(0.3f);
    EXPECT_TRUE(isShut());
    EXPECT_EQ(label(), "OPEN");

    play.Tap("UseDoor");
    play.Wait(0.8f);
    EXPECT_FALSE(isShut());
    EXPECT_EQ(label(), "CLOSE");
    EXPECT_FALSE(near.Get<WoodDoorScript>()->isDoorOpened);

    // A Ref turns false once its object is gone, so the test can ask about the door without
    // touching it after its destruction.
    const Ref<Object> broken = later;
    later.Get<WoodDoorScript>()->voxelDoor->Destroy();
    play.Frames(3);
    EXPECT_FALSE(broken);
    // The button has gone back to the near door, which was never opened.
    EXPECT_EQ(label(), "OPEN");
    play.StandAt({0, 0, 8});
    EXPECT_FALSE(play.CanReach("UseDoor"));
}

}  // namespace
}  // namespace rubble
