/*
 * Runs tweens in a small game and compares positions, scales and values with numbers worked out at
 * 60 frames a second. The fixture gives each test one box and one Tweens object, so a tween
 * started early in a test goes on while later lines run. Frames counts frames and Play takes
 * seconds; the halfway checks depend on the exact frame count.
 */
#include "engine/anim/tweens.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace rubble {
namespace {

class TweensTest : public testing::Test {
protected:
    static constexpr TweenOptions kEven{.ease = Ease::Linear};

    TestGame game;
    Tweens& tweens = game.tweens();
    Object& box = game.Create("Box");
};

TEST(Ease, NoneButStepJumps) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        if (ease == Ease::Step) continue;
        for (float at = 0; at <= 1; at += 0.001f)
            ASSERT_NEAR(Eased(ease, at), Eased(ease, at + 0.001f), 0.01f) << index;
    }
}

TEST_F(TweensTest, ASequenceGoesOnFromWhereEachStepEndsAndCompletesOnce) {
    int completions = 0;
    const Tween tween = tweens.Move(box, {10, 0, 0}, 1, kEven)
                            .Then(tweens.Move(box, {10, 10, 0}, 1, {.ease = Ease::Linear, .delay = 0.5f}))
                            .OnComplete(box, [&](Object&) { ++completions; });
    // Two seconds: one for the first move, half for the delay and half for the second move, so y
    // is halfway to 10.
    game.Frames(120);
    EXPECT_LT(Distance(box.position(), {10, 5, 0}), 0.001f);
    EXPECT_EQ(completions, 0);
    game.Play(1);
    EXPECT_EQ(box.position(), Vec3(10, 10, 0));
    EXPECT_FALSE(tween.playing());
    tween.Finish();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, RepeatedPulsesDoNotGrowAndKillStopsInPlace) {
    for (int press = 0; press < 5; ++press) {
        // Ends the last pulse, which is only 4 of its 12 frames in. Otherwise the 1.1 below would
        // multiply a scale that is already enlarged.
        tweens.Finish(box);
        tweens.Scale(box, box.localScale() * 1.1f, 0.1f, {.loops = 2, .yoyo = true});
        game.Frames(4);
    }
    game.Play(0.3f);
    EXPECT_EQ(box.localScale(), Vec3(1));

    tweens.Scale(box, Vec3(3), 1, {.ease = Ease::Linear, .loops = kForever, .yoyo = true});
    // That is 3.25 loops of one second. The fourth runs back from 3 to 1 and is a quarter through,
    // so x is 3 - 0.25 * 2 = 2.5.
    game.Frames(3 * 60 + 15);
    tweens.Kill(box);
    game.Frames(10);
    EXPECT_NEAR(box.localScale().x, 2.5f, 0.001f);
}

TEST_F(TweensTest, ArcsAndPathsPassThroughTheirPoints) {
    tweens.Jump(box, {4, 0, 0}, 1, 1);
    Object& jumper = game.Create("Jumper");
    tweens.FollowLocalPath(jumper, {{}, {5, 8, 0}, {10, 0, 0}}, 1, kEven);
    tweens.LookAt(jumper, {-3, 0, 0}, 0.2f);
    game.Frames(30);
    EXPECT_LT(Distance(box.position(), {2, 1, 0}), 0.001f);
    EXPECT_LT(Distance(jumper.position(), {5, 8, 0}), 0.001f);
    EXPECT_NEAR(jumper.eulerAngles().y, 270, 0.01f);
    game.Frames(31);
    EXPECT_EQ(jumper.position(), Vec3(10, 0, 0));
}

TEST_F(TweensTest, FollowsTheTimeScaleAndDiesWithItsTarget) {
    float scaled = 0, unscaled = 0;
    tweens.Value(box, 0, 1, 1, [&](float value) { scaled = value; });
    const Tween tween = tweens.Value(box, 0, 1, 1, [&](float value) { unscaled = value; }, {.unscaledTime = true});
    // The callback belongs to an object that outlives the box, so a completion set off by the
    // box's death would still be reported.
    tween.OnComplete(game.Create("Witness"), [](Object&) { ADD_FAILURE(); });
    game.clock().timeScale = 0;
    game.Frames(30);
    box.DestroyNow();
    EXPECT_FALSE(tween.playing());
    game.Play(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.75f, 0.001f);
}

}  // namespace
}  // namespace rubble
