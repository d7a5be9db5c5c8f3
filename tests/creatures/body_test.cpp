/*
 * Checks how figures lose their parts to shots, blasts, acid and knocks, what becomes of the
 * pieces, and how body parts are set up on a skeleton. Tests on living creatures use Menagerie and
 * find a part through PartOf by the name of its skin. Those on bare figures and on setup build
 * their objects in an empty TestGame. A part's piece is held by Ref, so an empty Ref tells that it
 * has vanished.
 */
#include "engine/physics/body.h"

#include "content/kit/breakable_body.h"
#include "content/kit/models.h"
#include "creature_test.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/mine.h"
#include "sandbox/creatures/setup_tools.h"
#include "sandbox/player/player_manager.h"
#include "support/proving_ground.h"

namespace rubble {
namespace {

// Reads the bounds of the drawn mesh at the moment of the call, so it is taken right before
// aiming, as the figure may have moved.
Vec3 MiddleOf(const PartOfBodyScript& part) { return part.partOfskin->Get<MeshRenderer>()->bounds().center(); }

// Builds a figure with no creature behavior on it, so what happens to it comes from its body
// alone.
BodyHolder& AddDummy(Game& game, const content::BreakableBody& options = {}) {
    Object& root = game.Create("Dummy", {0, 0, 30});
    return content::AddBreakableBody(root, content::AddFigure(root.AddChild("Model"), "creatures/bruiser.vox"),
                                     options);
}

TEST(Bodies, AShotOffArmLandsSolidAndVanishes) {
    for (const char* name : {"Bruiser", "Clanker", "Scarecrow"}) {
        SCOPED_TRACE(name);
        Menagerie play;
        const auto creature = play.Spawn(name, {0, 0, 20});
        creature->_isStop = true;
        play.Choose("ak");
        play.Wait(1);
        const auto arm = PartOf(*creature, "ArmR");
        // Taken while the arm is still on, so that the same object can be followed after it has
        // come off.
        const Ref<Object> piece = arm->piece();
        play.AimAt(MiddleOf(*arm));
        play.Fire();
        ASSERT_TRUE(play.WaitUntil([&] { return !arm->isItAlivePart; }, 1));
        // The piece must still exist 3.9 seconds after the arm came off, lying with its lowest
        // point near the ground. It then has 4.2 more seconds to vanish, 8.1 in all.
        play.Wait(3.9f);
        ASSERT_TRUE(piece && creature);
        EXPECT_NEAR(piece->Get<MeshRenderer>()->bounds().min.y, 0, 0.3f);
        EXPECT_TRUE(play.WaitUntil([&] { return !piece; }, 4.2f));
    }
}

TEST(Bodies, EveryCreatureCanBeShotDeadAndLeavesNothingBehind) {
    Menagerie play;
    play.Choose("shooting_hand");
    const auto objectCount = [&] { return play.game().FindAll<destroyPartOfBody>(Search::Everything).size(); };
    // Counted before the first creature comes, so any piece left at the end shows as a difference.
    const std::size_t before = objectCount();
    // Gives each creature its place on a grid five wide and 60 apart. Round 0 stands at (-120, 0,
    // -120) and round 7 at (0, 0, -60).
    int round = 0;
    for (const content::Offer& offer : play.sandbox().offers) {
        if (!offer.original->Has<MobBasicBehavior>()) continue;
        // Each on fresh ground, so that the pieces of the last are not in the way.
        const Vec3 stand = Vec3(round % 5 - 2, 0, round / 5 - 2) * 60.0f;
        ++round;
        play.StandAt(stand);
        const auto creature = play.Spawn(offer.original->name(), stand + kForward * 20.0f);
        // With its behavior off the target stays under the aim, and with a health of 1 a single
        // hit is enough.
        creature->SetEnabled(false);
        creature->_health = 1;
        play.Wait(0.2f);
        play.AimAt(MiddleOf(*PartOf(*creature, "Torso")));
        play.Fire();
        play.Wait(0.7f);
        EXPECT_FALSE(creature) << offer.original->name();
    }
    // Long enough for the pieces of the last creature to vanish as well.
    play.Wait(8.1f);
    EXPECT_EQ(objectCount(), before);
}

TEST(Bodies, EachBlastCountsOnceHoweverManyPartsItReaches) {
    Menagerie play;
    const auto bruiser = play.Spawn("Bruiser", {0, 0, 40});
    bruiser->_health = 1000;
    bruiser->_isStop = true;
    Object& mine = play.Place("Mine", {-2, 4, 37}, SpawnKind::Building);
    play.Place("Mine", {2, 4, 37}, SpawnKind::Building);
    play.Wait(0.1f);
    // Read before the explosion, after which the mine may no longer be there.
    const float damage = mine.GetInChildren<BombSphereScript>()->_damage;
    mine.Get<MineScript>()->ExplodeRightNow();
    // Setting off one mine must set off the other within the same call, as no frame is played in
    // between. Two blasts then take the damage twice, not once for every part they reach.
    EXPECT_EQ(bruiser->_health, 1000 - 2 * damage);
}

TEST(Bodies, EveryWeaponForFightingKills) {
    Menagerie play;
    play.playerManager().SetIsInCreativeMode(true);
    Vec3 stand{-140, 0, 0};
    for (const char* weapon : {"hammer", "ak", "tnt", "boxing_gloves", "drill", "laser"}) {
        // The place moves before it is used, so the six fights are at x = -100, -60, -20, 20, 60
        // and 100.
        play.StandAt(stand += kRight * 40.0f);
        const auto bruiser = play.Spawn("Bruiser", stand + kForward * 4.5f);
        bruiser->_isStop = true;
        play.Choose(weapon);
        play.AimAt(MiddleOf(*PartOf(*bruiser, "Torso")));
        play.Fire(2.5f);
        EXPECT_FALSE(bruiser) << weapon;
    }
}

TEST(Bodies, AcidGoesFromLimbToLimbAndEatsTheTorsoLast) {
    Menagerie play;
    const auto bruiser = play.Spawn("Bruiser", {0, 0, 20});
    const auto torso = PartOf(*bruiser, "Torso");
    const auto head = PartOf(*bruiser, "Head");
    const auto shotOff = PartOf(*bruiser, "LegR");
    // This leg is shot off and its piece has vanished before the acid comes, so the acid has to
    // find its way on a body that already lacks a limb.
    shotOff->_body_part_health = 0;
    shotOff->ObjectTouchedByBullet(play.player(), 100, 0);
    const Ref<Object> shotOffPiece = shotOff->piece();
    ASSERT_TRUE(play.WaitUntil([&] { return !shotOffPiece; }, 8.1f));

    play.Choose("syringe");
    play.Tap("DoseAcid");
    play.AimAt(MiddleOf(*torso));
    play.Fire();
    // The shot is aimed at the torso, yet the head has to take the acid, because the torso is kept
    // for last.
    ASSERT_TRUE(head->isPartAcided && !torso->isPartAcided);
    EXPECT_EQ(head->partOfskin->Get<MeshRenderer>()->materials.size(), 3u);
    const Ref<Object> hiddenHead = head->piece();
    const auto leg = PartOf(*bruiser, "LegL");
    EXPECT_NEAR(play.TimeUntil([&] { return leg->isPartAcided; }), 1.22f, 0.04f);
    EXPECT_FALSE(torso->isPartAcided);
    // About 1.2 of the head's 3 seconds have passed while waiting for the leg, so some 1.8 are
    // left before it comes off.
    EXPECT_NEAR(play.TimeUntil([&] { return !head->isItAlivePart; }), 3 - 1.2f, 0.06f);
    EXPECT_NEAR(play.TimeUntil([&] { return !bruiser; }), 2 * 1.22f, 0.1f);
    EXPECT_TRUE(play.WaitUntil([&] { return !hiddenHead; }, 8));
}

TEST(Bodies, OnlyAHeavyKnockBreaksAPartAndWakesTheWorld) {
    for (const auto& [mass, breaks] : {std::pair(20.0f, false), std::pair(1500.0f, true)}) {
        Menagerie play;
        const auto knight = play.Spawn("Knight", {0, 0, 30});
        play.Spawn("Pig", {50, 0, 30});
        // Both crates start 6 in front of the knight at the same speed, so only the mass decides:
        // 20 leaves it whole and 1500 breaks it.
        AddCrate(play.game(), {0, 2, 24}, Vec3(3)).SetMass(mass).SetVelocity(kForward * 20.0f);
        play.Wait(1);
        EXPECT_EQ(!knight, breaks);
        EXPECT_EQ(play.registry().isSmthActive, breaks);
    }
}

TEST(Bodies, AnyFigureFallsApartUnlessItsPartsHaveHealth) {
    for (const bool selfDetaching : {false, true}) {
        TestGame game;
        BodyHolder& frail = AddDummy(game, {.selfDetaching = selfDetaching});
        BodyHolder& tough = AddDummy(game, {.toughness = 1, .selfDetaching = selfDetaching});
        game.Frames(1);
        frail.FallApart();
        // Falling apart twice must not make more pieces than falling apart once.
        frail.FallApart();
        tough.FallApart();
        // The root goes before any frame is played, so the pieces have to outlive it to be counted
        // below.
        frail.object().Destroy();
        game.Frames(2);
        EXPECT_EQ(game.FindAll<Body>().size(), 6u);
    }
}

TEST(SetupTools, APieceFindsTheFirstBoneWithAllItsTokensAndItsBoxFits) {
    TestGame game;
    // Moved and scaled by 2, so that mixing up local and world measures would show in the box
    // checked at the end.
    Object& root = game.Create("OgreRoot", {40, 0, 9}).SetLocalScale(2);
    Object& hips = root.AddChild("rig:Hips");
    hips.AddChild("rig:LeftLeg");
    Object& arm = hips.AddChild("rig:LeftArm", {1, 3, 0});
    arm.AddChild("rig:LeftForeArm");
    Object& skin = root.AddChild("Skin");
    // The tokens arm and LEFT match in any order and case. LeftLeg has only one of them, LeftArm
    // is the first bone with both, and LeftForeArm below it comes too late. Tail fits no bone,
    // which leaves a single part.
    skin.AddChild("arm|LEFT", {1, 2, 0}).Add<MeshRenderer>(BoxMesh({1, 2, 3}, kWhite));
    skin.AddChild("Tail").Add<MeshRenderer>(BoxMesh(Vec3(1), kWhite));

    BodyOfPartSetupHumanoid{.bonesHolder = hips}.Setup(skin);
    const auto parts = BodyOfPartSetupHumanoid::GetBodyParts(root);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(arm.Find("rig:LeftArmBP") == parts[0]->object());
    EXPECT_TRUE(parts[0]->BodyHolderObj == root);
    EXPECT_FALSE(skin.Find("arm|LEFT/arm|LEFTRealSkinObj")->activeSelf());

    // Shifts the part away from its skin, so the box fits only if it is worked out again from the
    // skin.
    parts[0]->object().Move(kUp);
    BodyOfPartSetupHumanoid::FixCollidersSize(root);
    const Bounds box = parts[0]->Get<BoxCollider>()->bounds();
    // The skin's place (1, 2, 0) doubled and added to the root's (40, 0, 9) gives (42, 4, 9), and
    // its size (1, 2, 3) doubled gives (2, 4, 6).
    EXPECT_LT(Distance(box.center(), {42, 4, 9}) + Distance(box.size(), {2, 4, 6}), 0.01f);
}

}  // namespace
}  // namespace rubble
