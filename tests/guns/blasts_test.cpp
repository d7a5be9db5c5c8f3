/*
 * Sets off barrels, bombs, mines and rockets on a simulated shooting range and reads the result
 * from the health, speeds and buildings that are left. The tests place or throw a bomb, let game
 * time pass in steps, and then compare with exact figures. A Ref turns false once its object is
 * destroyed, which is how they see that a barrel, a mine or a fireball has gone. Each test gets a
 * range of its own from the fixture, so no damage carries over.
 */
#include <gtest/gtest.h>

#include "content/sandbox/guns/projectiles.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/mine.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "support/shooting_range.h"

namespace rubble {
namespace {

class Blasts : public testing::Test {
protected:
    /// Throws a mine at a point and returns it once it has stuck, or none.
    Ref<MineScript> Plant(Vec3 point) {
        // Growth of this list is the sign that the mine has stuck, so the count has to be taken
        // before the shot. The last entry is the mine only as long as nothing else is built in
        // those 0.3 s.
        const std::size_t planted = play.registry().buildings.size();
        play.Choose("mine");
        play.AimAt(point);
        play.Wait(0.6f);
        play.Fire();
        if (!play.WaitUntil([&] { return play.registry().buildings.size() > planted; }, 0.3f)) return nullptr;
        return play.registry().buildings.back()->Get<MineScript>();
    }
    // Without gravity the crate hangs where it is put until something sets it moving.
    Object& AddCrate(Vec3 center) {
        Object& crate = play.AddWall(center, Vec3(4));
        crate.Add<Body>().SetUsesGravity(false).SetMass(1000);
        return crate;
    }

    ShootingRange play;
};

TEST_F(Blasts, ABarrelBlowsOnTheEighthBulletAndTakesFiftyInSilenceEvenInCreativeMode) {
    const Ref<Object> drum = play.Place("Barrel", {0, 0.1f, 6});
    play.playerManager().SetIsInCreativeMode(true);
    play.Choose("ak");
    play.AimAt({0, 2, 6});
    for (int shot = 0; shot < 8; ++shot) {
        // Checked before each shot, this also proves that seven bullets leave the drum standing.
        // The 0.22 s between shots is just over the rifle's 0.2 s cycle, so no shot is lost.
        ASSERT_TRUE(drum) << shot;
        play.Fire();
        play.Wait(0.22f);
    }
    EXPECT_FALSE(drum);
    EXPECT_EQ(play.playerManager()._health, 50);
    EXPECT_EQ(play.game().audio().CountPlaying("Hurt"), 0);
}

TEST_F(Blasts, ABarrelExplodesOnceWhateverHitsItInItsLastFrame) {
    const MobBasicBehavior& dummy = play.AddDummy({4, 0, 40});
    barrel& drum = *play.Place("Barrel", {0, 0, 40}).Get<barrel>();
    drum.Damage(100);
    // No frame passes between the two calls, so the drum is hit again before the game has moved
    // on. One blast takes the dummy from 1000 to 950; a second would leave 900.
    drum.Damage(100);
    EXPECT_EQ(dummy._health, 950);
}

TEST_F(Blasts, ABarrelTakesFiftyFromACreatureHoweverManyCollidersThatHas) {
    for (const auto& [name, x] : {std::pair{"TickTock", -30.0f}, {"Knight", 30.0f}}) {
        const auto creature = play.Place(name, {x, 0, 40}).Get<MobBasicBehavior>();
        const float health = creature->_health;
        Object& drum = play.Place("Barrel", {x, 0.1f, 34});
        play.Frames(2);
        drum.Get<barrel>()->Explode();
        EXPECT_EQ(creature->_health, health - 50) << name;
    }
}

TEST_F(Blasts, ABarrelSurvivesBeingPutDownButNotAFallOrItsFuse) {
    const Ref<Object> put = play.Place("Barrel", {-40, 0.1f, 40});
    const Ref<Object> dropped = play.Place("Barrel", {0, 8, 40});
    const Ref<Object> lit = play.Place("BurningBarrel", {40, 0.4f, 40});
    // The two waits bracket the fuse: at 3.9 s the barrel must still be there, and at 4.1 s it
    // must be gone.
    play.Wait(3.9f);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(lit);
    play.Wait(0.2f);
    EXPECT_FALSE(lit);
    EXPECT_TRUE(put);
}

TEST_F(Blasts, ABlastHurtsWhatIsStillInsideItAndLeavesNothingBehindButItsBomb) {
    const MobBasicBehavior& stayed = play.AddDummy({5, 0, 40});
    const MobBasicBehavior& left = play.AddDummy({-5, 0, 40});
    const Ref<Object> bomb = play.Place("TimeBomb", {0, 0.4f, 40}, SpawnKind::Building);
    // Looked up while it still exists, because a Ref taken now can later show that the fireball
    // was destroyed although its bomb was not.
    const Ref<Object> fireball = bomb->Find("Explosion");
    play.Wait(1);
    // Both dummies began 5 units from the bomb, so only this move can explain why one loses 70 and
    // the other nothing.
    left.object().SetPosition({-50, 0, 40});
    play.Wait(5.2f);
    EXPECT_EQ(stayed._health, 930);
    EXPECT_EQ(left._health, 1000);
    EXPECT_TRUE(bomb);
    EXPECT_FALSE(fireball);
}

TEST_F(Blasts, OneBombSetsOffEveryListedOneInReachAndEachOnlyOnce) {
    const MobBasicBehavior& dummy = play.AddDummy({0, 0, 45});
    for (const float x : {-3.0f, 0.0f, 3.0f}) play.Place("LandMine", {x, 0.1f, 40}, SpawnKind::Prop);
    play.Place("Mine", {1, 3, 40}, SpawnKind::Building);
    play.Place("Mine", {-1, 3, 40}, SpawnKind::Building);
    const Object& far = play.Place("LandMine", {30, 0.1f, 40}, SpawnKind::Prop);
    play.Wait(0.5f);
    EXPECT_EQ(dummy._health, 1000);

    // The pebble drops onto the middle land mine alone. The others lie 3 units to either side of
    // it or hang above, so they can go off only through the chain.
    Object& pebble = play.AddWall({0, 2, 40}, Vec3(0.5f));
    pebble.Add<Body>();
    play.Wait(2);
    // Three land mines at 60 and two mines at 70 leave 680. A bomb that went off twice, or one
    // left out of the chain, would change the sum.
    EXPECT_EQ(dummy._health, 1000 - 3 * 60 - 2 * 70);
    ASSERT_EQ(play.registry().buildings.size(), 1u);
    EXPECT_TRUE(play.registry().buildings.front() == far);
}

TEST_F(Blasts, AMineRidesWhatItHitsAndBeepsFasterInItsLastTwoSeconds) {
    Object& crate = AddCrate({0, 3, 12});
    const Ref<MineScript> mine = Plant(crate.position());
    ASSERT_TRUE(mine);
    crate.Get<Body>()->SetVelocity(kForward * 10.0f);

    std::vector<float> gaps;
    bool lit = mine->timer->activeSelf();
    float lastBeep = play.game().time();
    for (; mine; play.Frames(1)) {
        ASSERT_LT(Distance(mine->object().position(), crate.position()), 4);
        // Compares the light's previous state with the present one and goes on only when it has
        // switched, so each gap is the time between two switches.
        if (std::exchange(lit, mine->timer->activeSelf()) == mine->timer->activeSelf()) continue;
        gaps.push_back(play.game().time() - std::exchange(lastBeep, play.game().time()));
    }
    ASSERT_GE(gaps.size(), 9u);
    // The first gap runs from the start of the loop and not from a switch, so the second is the
    // first full one. The last is a third as long, about 0.27 s.
    EXPECT_NEAR(gaps[1], 0.8f, 0.03f);
    EXPECT_NEAR(gaps.back(), 0.8f / 3, 0.03f);
    EXPECT_GT(crate.position().z, 50);
}

TEST_F(Blasts, AMineDoesNotStickToABotAndBurstsOnceWhereverItIs) {
    Object& bot = AddCrate({0, 3, 12});
    bot.Add<MineProof>();
    Plant(bot.position());
    // A mine that had stuck would hang on the bot as a child.
    EXPECT_EQ(bot.childCount(), 0);
    play.Wait(7);
    EXPECT_EQ(play.Count<MineScript>(), 0);
}

TEST_F(Blasts, ACreaturesRocketHurtsWhatItHitsOnceAndPushesNearerThingsHarder) {
    const Object& original = content::AddCreatureRocket(play.sandbox().scene);
    original.Copy({0, 2, 20}).Get<Body>()->SetVelocity(-kForward * 40.0f);
    play.Wait(1);
    EXPECT_EQ(play.playerManager()._health, 90);

    const Vec3 center{0, 50, 0};
    const auto addBall = [&](Vec3 offset) -> Body& {
        Object& ball = play.game().Create("Ball", center + offset);
        ball.Add<SphereCollider>(0.1f);
        return ball.Add<Body>().SetUsesGravity(false);
    };
    // The balls lie 1, 2 and 0 units from the blast. The push falls off with distance, so the
    // nearest gets twice the speed of the farther one, and the ball in the center, with no
    // direction to be pushed in, stays at rest.
    const Body &near = addBall(kRight), &far = addBall(kForward * 2.0f), &atTheCenter = addBall({});
    Object& rocket = original.Copy(center);
    rocket.Get<BombForToiletWithRockets>()->Explode();
    rocket.DestroyNow();
    play.Frames(3);
    EXPECT_GT(far.speed(), 1);
    EXPECT_NEAR(near.speed(), 2 * far.speed(), 0.01f);
    EXPECT_EQ(atTheCenter.speed(), 0);
}

}  // namespace
}  // namespace rubble
