// Keys and the captured mouse, standing in for fingers.
#include "screen_test.h"

namespace rubble::content {
namespace {

// Members are built in order, the look field first, and the constructor body then hooks both
// events of the button. The closing frame lets the look field capture the mouse, which some tests
// expect from their first statement.
class Keys : public ScreenTest {
protected:
    Keys() {
        Note(jump.onPress, "press");
        Note(jump.onRelease, "release");
        game.Frames(1);
    }

    Object& look = AddLookField(screen, "Look");
    FloatingJoystick& stick = AddFloatingJoystick(screen, "Stick");
    HoldButton& jump = WithKey(Key::Space, AddHoldButton(screen, "Jump", At(Anchor::Right, {}, Vec2(100)), {}));
};

// The finger joins while the key holds and stays after the key goes, so one press and one release
// must cover both. Only the last holder to leave ends the hold.
TEST_F(Keys, AKeyAndAFingerHoldAButtonTogether) {
    Press(Key::Space);
    Down(MiddleOf(jump));
    Release(Key::Space);
    EXPECT_EQ(TakeNotes(), Lines{"press"});
    Up();
    EXPECT_EQ(TakeNotes(), Lines{"release"});
}

TEST_F(Keys, AHeldKeyLetsGoAndDoesNotPressAgain) {
    // Hiding, focus loss, a cover and a focused text field each end the hold. The last two create
    // "Extra", so the cleanup looks it up before destroying it.
    const std::function<void()> interruptions[] = {
        [&] { jump.object().SetActive(false); },
        [&] { game.input().LoseFocus(); },
        [&] { AddDimmer(screen, "Extra"); },
        [&] { AddField(screen, "Extra", Sized(Vec2(50)), "").Focus(); },
    };
    for (const auto& interrupt : interruptions) {
        Press(Key::Space);
        interrupt();
        game.Frames(1);
        EXPECT_EQ(TakeNotes(), (Lines{"press", "release"}));
        jump.object().SetActive(true);
        if (const Ref<Object> extra = screen.Find("Extra")) extra->DestroyNow();
        // Space is still down while the button is usable again. This frame would expose a second
        // press, which the empty notes below rule out.
        game.Frames(1);
        Release(Key::Space);
        EXPECT_EQ(TakeNotes(), Lines{});
    }
}

TEST_F(Keys, FourKeysTiltTheStick) {
    Press(Key::W);
    EXPECT_CLOSE(stick.direction(), 0, 1);
    // W and A add up to (-1, 1), which is scaled to length 1, so a diagonal tilts no further than
    // a single key.
    Press(Key::A);
    EXPECT_CLOSE(stick.direction(), Normalized(Vec2(-1, 1)));
    Release(Key::W);
    Release(Key::A);
    EXPECT_EQ(stick.direction(), Vec2());
    EXPECT_EQ(game.ui().fingerCount(), 0);
}

TEST_F(Keys, TheCapturedMouseDragsTheLookFieldWithoutClicking) {
    struct Follower : Component, PressHandler {
        // Follow() hands out an event that keeps being updated, so later frames can be read
        // through it without another callback.
        void OnPointerDown(const PointerEvent& event) override { finger = event.Follow(); }
        void OnClick(const PointerEvent&) override { ADD_FAILURE(); }
        std::shared_ptr<const PointerEvent> finger;
    };
    const Follower& follower = look.Add<Follower>();
    Feed(&Input::MoveMouse, Vec2(), Vec2(2, -1));
    EXPECT_EQ(follower.finger->delta, Vec2(2, -1));
    game.Frames(1);
    EXPECT_EQ(follower.finger->delta, Vec2());
    // After a second without motion the finger that stood for the mouse is gone, and its going
    // must not count as a click.
    game.Play(1);
    EXPECT_EQ(game.ui().fingerCount(), 0);
}

TEST_F(Keys, AKeyOrAnOpenWindowFreesTheMouse) {
    const Input& input = game.input();
    EXPECT_TRUE(input.pointerCaptured());
    Stroke(kFreePointerKey);
    EXPECT_FALSE(input.pointerCaptured());
    // The second stroke undoes the first. Otherwise the freed mouse below would say nothing about
    // the window.
    Stroke(kFreePointerKey);

    CanvasGroup& group = AddWindow(screen, "Window", {}).root.Add<CanvasGroup>();
    game.Frames(1);
    EXPECT_FALSE(input.pointerCaptured());
    group.alpha = 0;
    game.Frames(1);
    EXPECT_TRUE(input.pointerCaptured());
    look.SetActive(false);
    game.Frames(1);
    EXPECT_FALSE(input.pointerCaptured());
}

TEST_F(Keys, AMouseFreedInOneMapIsCapturedInTheNext) {
    Stroke(kFreePointerKey);
    look.DestroyNow();
    // This frame passes with no look field at all, as between two maps, so the player's choice to
    // free the mouse must not outlast the old field.
    game.Frames(1);
    AddLookField(screen, "NextLook");
    game.Frames(1);
    EXPECT_TRUE(game.input().pointerCaptured());
}

TEST_F(Keys, EscapeClosesOneWindowAtATime) {
    const WindowParts back = AddWindow(screen, "Back", {});
    const WindowParts front = AddWindow(screen, "Front", {});
    // Switching the back window off and on must not move it ahead of the front one in the order of
    // closing.
    back.root.SetActive(false).SetActive(true);
    game.input().PressKey(Key::Escape);
    Release(Key::Escape);
    game.Frames(1);
    EXPECT_FALSE(front.root.active());
    EXPECT_TRUE(back.root.active());
}

TEST_F(Keys, AFieldTakesTheKeysUntilEnter) {
    TextField& field = AddField(screen, "Name", Sized({300, 56}), "");
    // The limit counts letters, not bytes: "дом!" takes seven bytes in UTF-8 and still fits.
    field.maxLength = 4;
    field.onChange.Add(field, [](TextField& self, const std::string& text) {
        if (text.ends_with('/')) self.SetText(text.substr(0, text.size() - 1));
    });
    Note(field.onSubmit, "submit");
    Tap("Name");
    Stroke(Key::Space);
    // The slash is removed by the listener, "доми" fills the field, the next two letters are
    // refused, the backspace leaves "дом" and "!" completes it. The line break submits, so "late"
    // goes nowhere.
    Feed(&Input::Type, "д/омики\b!\nlate");
    EXPECT_EQ(field.label->text(), "дом!");
    Stroke(Key::Space);
    EXPECT_EQ(TakeNotes(), (Lines{"submit", "press", "release"}));
}

}  // namespace
}  // namespace rubble::content
