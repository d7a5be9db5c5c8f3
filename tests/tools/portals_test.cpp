/*
 * Tests portals by shooting them, walking through them and putting things in front of them. The
 * first shot makes an entry and the next its exit, after which both lead to each other. The
 * fixture adds one wall, so a test can pair an upright portal with one on the ground.
 */
#include "sandbox/weapons/portals.h"

#include "engine/render/sprite_renderer.h"
#include "tool_test.h"

namespace rubble {
namespace {

using enum Portal::PortalType;

// The wall is centred at z 20 and 2 deep, so this lies on its near face.
const Vec3 kOnWall{0, 3, 19};
const Vec3 kOnFloor{40, 0, 0};

class PortalTest : public testing::Test {
protected:
    PortalTest() { play.AddWall({0, 10, 20}, {20, 20, 2}); }

    Portal& Shoot(Vec3 point) {
        play.AimAt(point);
        play.Fire();
        // Takes the newest portal to be the last in the registry. The shot must have made one, as
        // `back` of an empty list is undefined.
        return *play.registry().portals.back()->Get<Portal>();
    }
    /// Whether the player comes out near `exit` after walking at `point`.
    bool WalkThrough(Vec3 point, Vec3 exit) {
        // Aims at eye level, so the walk stays level even when the portal is on the floor.
        play.AimAt(WithY(point, play.player().position().y));
        play.KeyDown(Key::W);
        const bool arrived = play.WaitUntil([&] { return Distance(play.feet(), exit) < 8; }, 2);
        play.KeyUp(Key::W);
        play.Wait(1);
        // Looks again a second later, since a player who is sent straight back or left in the air
        // has not come through.
        return arrived && Distance(play.feet(), exit) < 8 && std::abs(play.feet().y) < 0.2f;
    }

    PlayedSandbox play;
    WeaponPortalGun& gun = *play.Choose(kPortalGun).Get<WeaponPortalGun>();
};

TEST_F(PortalTest, APairLeadsBothWaysBetweenAWallAndAFloor) {
    const Portal& entry = Shoot(kOnWall);
    EXPECT_FALSE(WalkThrough(kOnWall, kOnFloor));
    EXPECT_FALSE(entry._previewRenderer->enabled());

    // The walk at the lone portal led up to the wall, so the player goes back to the start.
    play.StandAt({});
    const Portal& exit = Shoot(kOnFloor);
    EXPECT_EQ(exit.portalType, Exit);
    EXPECT_TRUE(exit.NeedUseSidePoint() && !entry.NeedUseSidePoint());
    EXPECT_TRUE(entry._previewRenderer->enabled() && exit._previewRenderer->sprite);
    EXPECT_FALSE(entry.PreviewCamera() || exit.PreviewCamera());
    EXPECT_TRUE(WalkThrough(kOnWall, kOnFloor));
    // Starts from where the walk before came out.
    EXPECT_TRUE(WalkThrough(kOnFloor, kOnWall));
}

TEST_F(PortalTest, CreaturesPassAndOtherThingsDoNot) {
    Shoot(kOnWall);
    Shoot(kOnFloor);
    const Body& cube = AddCube(play, kOnFloor + kUp * 2.0f);
    Object& knight = play.Place("Knight", {0, 0, 10}, SpawnKind::Ally);
    play.Wait(1);
    EXPECT_LT(Distance(cube.object().position(), kOnFloor), 3);

    // One unit before the wall portal, at z 18.
    knight.SetPosition(Flat(kOnWall) - kForward);
    play.Wait(0.5f);
    EXPECT_LT(Distance(knight.position(), kOnFloor), 9);
}

TEST_F(PortalTest, APairStartsAnewAfterAResetOrWhenItsEntryIsGone) {
    // Beyond the gun's range of 40, so no portal may appear and the first good shot must still be
    // an entry.
    play.AimAt({61, 0, 0});
    play.Fire();
    EXPECT_TRUE(play.registry().portals.empty());
    EXPECT_TRUE(play.Logged("No target within 40 units"));

    Shoot(kOnWall);
    play.Tap("ResetPortals");
    EXPECT_EQ(Shoot(kOnFloor).portalType, Entry);
    // Erasing the lone entry must also make the next portal an entry, not an exit without a
    // partner.
    play.registry().EraseAllObjects();
    Portal& entry = Shoot(kOnWall);
    EXPECT_EQ(entry.portalType, Entry);
    Portal& exit = Shoot(kOnFloor);
    EXPECT_EQ(exit._relatedPortal, entry);

    // A saved map may link an exit a second time, when its camera is gone.
    Portal& another = Shoot({-20, 0, 0});
    LinkPortals(exit, another);
    EXPECT_EQ(another._relatedPortal, exit);
}

TEST(Portals, AMapsOwnPairLinksItself) {
    PlayedSandbox play({.furnish = [](content::Sandbox& map) { AddPortalPair(map, {{0, 0, 12}, 180}, {kOnFloor}); }});
    play.Wait(1.3f);
    // Standing 2 before the entry is enough to be sent through, with no gun fired and no key
    // pressed.
    play.StandAt({0, 0, 10});
    play.Wait(0.2f);
    EXPECT_LT(Distance(play.feet(), kOnFloor), 8);
}

}  // namespace
}  // namespace rubble
