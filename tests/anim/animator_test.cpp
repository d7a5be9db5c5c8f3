/*
 * Tests how an animator moves a small figure's arm, drives its fields and calls its methods as
 * parameters change and game time passes. Each test adds a controller of simple clips to the root,
 * then steps the game before it checks the outcome. Many clips differ only in how high they raise
 * the arm, so its lift tells which state, blend or layer is in effect.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "support/test_game.h"

namespace rubble {
namespace {

struct Fighter : Component {
    void Strike() { ++strikes; }
    void Vanish() { object().DestroyNow(); }

    int strikes = 0;
    bool isPunching = false;
    float glow = 1;
};

// The members are built in this order because the objects come from the game, and the arm and the
// fighter from the root.
class AnimatorTest : public testing::Test {
protected:
    Animator& Animate(AnimatorController controller) { return root.Add<Animator>(std::move(controller)); }
    static Clip Raised(float height, float seconds = 1) { return Clip(seconds).Shift("Arm", {0, height, 0}); }
    // Height above the arm's rest at y = 5, so an unanimated arm gives 0.
    float lift() const { return arm.localPosition().y - 5; }

    TestGame game;
    Object& root = game.Create("Figure");
    Object& arm = root.AddChild("Torso").AddChild("Arm", {1, 5, 0});
    Fighter& fighter = root.Add<Fighter>();
};

TEST_F(AnimatorTest, KeysStartFromRestAndWavesAddToThem) {
    Animate(AnimatorController().Rest(Clip(1)
                                          .Move("Torso/Arm", {{0.5f, {0, 4, 0}, Ease::Linear}})
                                          .Bob("Torso/Arm", {1, 0, 0})
                                          .TurnTo("Arm", {{0.5f, {0, 90, 0}, Ease::Linear}})
                                          .Scale("Arm", {{0.25f, 2}})
                                          .Swing("No such part", {9, 9, 9})));
    // Fifteen frames last a quarter of a second: half of each half-second key (y 5 + 2, 45
    // degrees) and the crest of the one-second wave (x 1 + 1).
    game.Frames(15);
    EXPECT_LT(Distance(arm.localPosition(), {2, 7, 0}), 0.001f);
    EXPECT_NEAR(arm.localEulerAngles().y, 45, 0.01f);
    EXPECT_NEAR(arm.localScale().z, 2, 0.001f);
}

TEST_F(AnimatorTest, BoolsPickTheHomeThatTriggersReturnTo) {
    Animator& animator = Animate(AnimatorController()
                                     .LoopWhile("walk", Raised(1))
                                     .LoopWhile("run", Raised(2), {.fade = 0.5f})
                                     .PlayOn("hit", Raised(3, 0.5f)));
    animator.SetBool("walk", true);
    animator.SetTrigger("unknown");
    game.Play(0.2f);
    EXPECT_EQ(lift(), 1);
    animator.SetBool("run", true);
    // Half of the 0.5 s fade from 1 to 2 has passed, hence 1.5.
    game.Frames(15);
    EXPECT_NEAR(lift(), 1.5f, 0.001f);
    animator.SetTrigger("hit");
    game.Play(0.3f);
    EXPECT_EQ(lift(), 3);
    // The half-second hit is over by now. Both bools are still set, and the home is run, the later
    // of the two.
    game.Play(0.5f);
    EXPECT_EQ(lift(), 2);
    animator.SetBool("run", false);
    animator.SetBool("walk", false);
    game.Play(0.6f);
    EXPECT_EQ(lift(), 0);
}

TEST_F(AnimatorTest, TheDeadIgnoreTriggersAndThenGetUp) {
    Animator& animator =
        Animate(AnimatorController().HoldWhile("dead", Raised(-4)).Then(Raised(-2)).PlayOn("hit", Raised(3)));
    animator.SetBool("dead", true);
    game.Play(2);
    animator.SetTrigger("hit");
    game.Play(0.5f);
    EXPECT_EQ(lift(), -4);
    // The follow-up clip plays only once the bool falls. It lasts a second, so -2 shows after 0.5
    // s and rest after 1.5 s; the earlier hit does not come back.
    animator.SetBool("dead", false);
    game.Play(0.5f);
    EXPECT_EQ(lift(), -2);
    game.Play(1);
    EXPECT_EQ(lift(), 0);
}

TEST_F(AnimatorTest, TheLastTriggerWinsAndAStillStateSleeps) {
    Animator& animator = Animate(AnimatorController().HoldOn("Show", Raised(1)).HoldOn("Hide", Raised(2)));
    // Moved before the first frame, so this becomes the rest that the clip adds to: 15 + 1 - 5
    // gives the lift of 11.
    arm.SetLocalPosition({0, 15, 0});
    animator.SetTrigger("Hide");
    animator.SetTrigger("Show");
    game.Play(0.2f);
    EXPECT_EQ(lift(), 11);
    EXPECT_EQ(game.animations().awakeCount(), 0);

    // A sleeping animator must leave this position alone. Writing the pose again would give 11,
    // and going back to the rest it knew would give 10.
    arm.SetLocalPosition({0, 5, 0});
    animator.SetBool("Show", false);
    game.Frames(2);
    EXPECT_EQ(lift(), 0);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirExitTimeAndConditions) {
    using Ending = AnimatorController::Ending;
    // The second transition names neither end: it leaves whatever state is playing and leads to
    // Rest.
    Animator& animator = Animate(AnimatorController()
                                     .AddState("Wind", Raised(1), Ending::Loop)
                                     .AddState("Spin", Raised(2), Ending::Loop)
                                     .AddTransition({.from = "Wind", .to = "Spin", .unless = "jam", .exitTime = 2})
                                     .AddTransition({.when = "stop"}));
    animator.Play("Wind");
    game.Play(1.9f);
    EXPECT_TRUE(animator.IsPlaying("Wind"));
    animator.SetBool("jam", true);
    // The exit time of 2 passes here, at 2.9 s in all, but the jam still blocks the way. Once it
    // clears, one frame is enough.
    game.Play(1);
    EXPECT_TRUE(animator.IsPlaying("Wind"));
    animator.SetBool("jam", false);
    game.Frames(1);
    EXPECT_TRUE(animator.IsPlaying("Spin"));
    animator.SetTrigger("stop");
    game.Frames(1);
    EXPECT_TRUE(animator.IsPlaying("Rest"));
    // Taking the transition used up the trigger.
    EXPECT_FALSE(animator.GetBool("stop"));
}

TEST_F(AnimatorTest, AnAttackCallsOnceWhateverTheLayersAndIsNotCutShort) {
    // Both layers play this clip, yet its event must reach the fighter once, whether the upper
    // layer weighs 0 or 1.
    const Clip attack = Clip(1).Call(0.5f, &Fighter::Strike);
    Animator& animator = Animate(AnimatorController()
                                     .PlayOn("Attack", attack, {.speedParameter = "Speed", .uninterruptible = true})
                                     .PlayOn("Damage", Raised(1))
                                     .AddLayer("Ranged", {.weight = 0})
                                     .PlayOn("Attack", attack, {.speedParameter = "Speed"}));
    animator.SetFloat("Speed", 2);
    for (const float weight : {0.0f, 1.0f}) {
        fighter.strikes = 0;
        animator.SetLayerWeight("Ranged", weight);
        animator.SetTrigger("Attack");
        game.Play(0.1f);
        animator.SetTrigger("Damage");
        // At speed 2 the strike comes 0.25 s in, after the damage trigger at 0.1 s. An attack cut
        // short there would leave the count at 0.
        game.Play(0.2f);
        EXPECT_EQ(fighter.strikes, 1);
        game.Play(1);
        EXPECT_EQ(fighter.strikes, 1);
    }
}

TEST_F(AnimatorTest, EventsAtTheEndsFireOncePerPass) {
    // Call times are fractions of the clip, so 0 and 1 are its two ends.
    const Clip clip = Clip(0.25f).Call(0, &Fighter::Strike).Call(1, &Fighter::Strike);
    Animator& animator = Animate(AnimatorController().HoldOn("once", clip).LoopOn("loop", clip));
    animator.SetTrigger("once");
    game.Play(1);
    EXPECT_EQ(fighter.strikes, 2);
    animator.SetTrigger("loop");
    game.Play(0.9f);
    // 0.9 s is 3.6 passes of 0.25 s: four starts and three ends make 7.
    EXPECT_EQ(fighter.strikes, 2 + 7);
}

TEST_F(AnimatorTest, BlendsAndLayersMix) {
    Animator& animator = Animate(AnimatorController()
                                     .Rest({"Random", {Raised(0), Raised(2), Raised(10)}})
                                     .AddLayer("Over", {.weight = 0})
                                     .Rest(Raised(20))
                                     .AddLayer("Added", {.additive = true})
                                     .Rest(Raised(100)));
    animator.SetFloat("Random", 0.75f);
    game.Frames(1);
    // The three heights are spread evenly over 0 to 1, so 0.75 lies midway between 2 and 10. That
    // 6 plus the additive 100 gives 106.
    EXPECT_EQ(lift(), 106);
    animator.SetLayerWeight("Over", 0.5f);
    game.Frames(1);
    // Half of the way from 6 to 20 is 13, and the additive layer still puts its 100 on top.
    EXPECT_EQ(lift(), 113);
}

TEST_F(AnimatorTest, DrivesFieldsAndSwitchesAndPutsThemBack) {
    // The empty path means the animator's own object, which holds the fighter.
    Animator& animator = Animate(AnimatorController().Rest(Clip()).PlayOn(
        "swing", Clip(1)
                     .Field("", &Fighter::isPunching, {{0.4f, true}, {0.6f, false}})
                     .Field("", &Fighter::glow, {{1, 3, Ease::Linear}})
                     .Show("Arm", {{0.2f, false}})));
    animator.unscaledTime = true;
    // With game time stopped, only the unscaled clock can move the clip. Thirty frames bring it to
    // 0.5 s, inside the punch and halfway from glow 1 to 3.
    game.clock().timeScale = 0;
    animator.SetTrigger("swing");
    game.Frames(30);
    EXPECT_TRUE(fighter.isPunching);
    EXPECT_NEAR(fighter.glow, 2, 0.001f);
    EXPECT_FALSE(arm.active());
    game.Play(1);
    EXPECT_FALSE(fighter.isPunching);
    EXPECT_EQ(fighter.glow, 1);
    EXPECT_TRUE(arm.active());
}

TEST_F(AnimatorTest, LetsGoOfPartsThatLeaveAndSurvivesItsOwnEvent) {
    // A Ref, since the event destroys the animator in the middle of its own update and the test
    // must see that it is gone.
    const Ref<Animator> animator =
        Animate(AnimatorController().Rest(Clip(1).Bob("Arm", kUp).Bob("Torso", kUp).Call(0.5f, &Fighter::Vanish)));
    game.Frames(5);
    // The arm leaves before its parent is destroyed, or it would go too. Staying at 7 shows that
    // the clip no longer moves it.
    arm.SetParent(nullptr).SetPosition({7, 7, 7});
    root.child(0).DestroyNow();
    game.Play(1);
    EXPECT_EQ(arm.position(), Vec3(7));
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, DisablingFreezesDeactivatingRewindsAndCopiesKnowTheirRest) {
    Animator& animator = Animate(AnimatorController().LoopWhile("run", Raised(2)));
    animator.SetBool("run", true);
    game.Play(0.2f);
    // Copied while the arm is raised by 2. The copy must still return to 5, not take the raised 7
    // for its rest.
    Object& copy = root.Copy();
    copy.Get<Animator>()->SetBool("run", false);
    animator.SetEnabled(false);
    animator.SetBool("run", false);
    game.Play(0.2f);
    EXPECT_EQ(lift(), 2);
    EXPECT_EQ(copy.Find("Torso/Arm")->localPosition().y, 5);

    animator.SetEnabled(true);
    animator.SetBool("run", true);
    // No frame runs between this and the checks, so deactivating itself has to restore the pose
    // and clear the bool.
    root.SetActive(false).SetActive(true);
    EXPECT_EQ(lift(), 0);
    EXPECT_FALSE(animator.GetBool("run"));
}

}  // namespace
}  // namespace rubble
