/*
 * Feeds Input raw events and checks what a frame then sees: events gather between calls to
 * BeginFrame, which turns them into the touches, pointer, keys and text of one frame.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace rubble {
namespace {

TEST(Input, TwoTapsInOneSlowFrameAreBothSeen) {
    Input input;
    for (const float x : {10.0f, 20.0f}) {
        input.BeginTouch(0, {x, 0});
        input.EndTouch(0);
    }
    // Both taps use finger 0, so the second has to wait for a frame of its own; merged, the tap at
    // 10 would be lost.
    for (const float x : {10.0f, 20.0f}) {
        input.BeginFrame();
        ASSERT_EQ(input.touches().size(), 1u);
        EXPECT_TRUE(input.touches()[0].began && input.touches()[0].ended);
        EXPECT_TRUE(input.pointer().pressed && input.pointer().released && !input.pointer().held);
        EXPECT_EQ(input.pointer().position.x, x);
    }
    input.BeginFrame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.pointer().released);
}

TEST(Input, ThePointerIsTheFirstFingerAndDeltasCoverOneFrame) {
    Input input;
    input.BeginTouch(4, {0, 0});
    input.BeginTouch(5, {100, 100});
    input.MoveTouch(4, {1, 0});
    input.MoveTouch(4, {3, 0});
    input.MoveMouse({50, 50}, {1, 1});
    // Lifting the second finger leaves the pointer held, since it follows finger 4. The mouse move
    // to 50 does not shift it either.
    input.EndTouch(5);
    input.BeginFrame();
    // The moves 0 to 1 and 1 to 3 add up to 3, and the next frame without a move starts again from
    // zero.
    EXPECT_EQ(input.touches()[0].delta, Vec2(3, 0));
    EXPECT_EQ(input.pointer().position, Vec2(3, 0));
    EXPECT_TRUE(input.pointer().held);
    input.BeginFrame();
    EXPECT_EQ(input.touches()[0].delta, Vec2());
}

TEST(Input, ARepeatIsNoNewPressButErasesAgain) {
    Input input;
    input.PressKey(Key::Backspace);
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Key::Backspace));
    input.Type("я");
    // No release came in between, so this is a key repeat: WasPressed stays false, but the text
    // gains "\b" after the letter.
    input.PressKey(Key::Backspace);
    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    EXPECT_EQ(input.typedText(), "я\b");
}

TEST(Input, CaptureCancelsTheMouseAndLosingFocusLetsGoOfEverything) {
    Input input;
    input.BeginTouch(Touch::kMouse, {});
    input.BeginTouch(0, {});
    input.PressKey(Key::W);
    input.SetPointerCaptured(true);
    input.BeginFrame();
    // Capture ends the mouse's touch as cancelled, while finger 0 goes on.
    EXPECT_TRUE(input.touches()[0].cancelled);
    EXPECT_FALSE(input.touches()[1].ended);

    // Neither EndTouch nor a key release is sent, so both endings must come from here.
    input.LoseFocus();
    input.BeginFrame();
    EXPECT_TRUE(input.touches()[0].cancelled);
    EXPECT_TRUE(input.WasReleased(Key::W) && !input.IsHeld(Key::W));
}

}  // namespace
}  // namespace rubble
