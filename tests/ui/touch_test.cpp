// What fingers do to controls.
#include <map>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/control_fields.h"
#include "screen_test.h"
#include "support/growth.h"

namespace rubble::content {
namespace {

using Touches = ScreenTest;

// The centre of a 1280 by 720 screen, where widgets placed by Sized alone end up.
const Vec2 kMiddle{640, 360};

TEST_F(Touches, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Button& button = AddButton(screen, "Go", Sized({200, 50}), {.text = "Go"});
    Note(button.onClick, "first");
    Note(button.onClick, "second");
    // The sound is set after both listeners, yet must be noted before them.
    game.ui().clickSound = [&] { notes.push_back("sound"); };

    Tap(kMiddle);
    EXPECT_EQ(TakeNotes(), (Lines{"sound", "first", "second"}));
    Down(kMiddle);
    // The finger leaves the button before it lifts, so this is no click. Losing focus in mid-press
    // is none either, and must also end the hold.
    Move({10, 10});
    Up();
    Down(kMiddle);
    Feed(&Input::LoseFocus);
    EXPECT_EQ(TakeNotes(), Lines{});
    EXPECT_FALSE(button.held());

    button.object().SetLocalEulerAngles({0, 0, 90}).SetLocalScale(2);
    // Turned a quarter and doubled, the 200 by 50 button is 100 wide and 400 high. It reaches 200
    // up, so 190 hits, and 50 sideways, so 60 misses.
    EXPECT_EQ(game.ui().ObjectAt(kMiddle + Vec2(0, 190)), button.object());
    EXPECT_FALSE(game.ui().ObjectAt(kMiddle + Vec2(60, 0)));
}

TEST_F(Touches, OnlyWhatAFingerCanWorkIsReachable) {
    // Each entry spoils a button that worked a moment before. The last two differ: one group
    // refuses to be worked, the other lets the pointer pass through.
    const std::pair<const char*, std::function<void(Button&)>> obstacles[] = {
        {"hidden", [](Button& b) { b.object().SetActive(false); }},
        {"switched off", [](Button& b) { b.interactable = false; }},
        {"off the screen",
         [](Button& b) {
             b.object().SetPosition({-200, 0, 0});
         }},
        {"squashed", [](Button& b) { b.object().SetLocalScale(0); }},
        {"covered", [](Button& b) { AddDimmer(*b.object().parent(), "Dimmer"); }},
        {"in a dead group", [](Button& b) { b.object().parent()->Add<CanvasGroup>().interactable = false; }},
        {"in a passable group", [](Button& b) { b.object().parent()->Add<CanvasGroup>().blocksPointer = false; }},
    };
    for (const auto& [why, obstruct] : obstacles) {
        Object& page = AddArea(screen, "Page");
        Button& button = AddButton(page, "Go", Sized(Vec2(100)), {});
        // The obstacle's name is the note, so a click that slips through says which case failed.
        Note(button.onClick, why);
        ASSERT_TRUE(CanReach("Page/Go"));
        // A path has to match whole names, not just the end of one.
        EXPECT_FALSE(CanReach("age/Go"));
        obstruct(button);
        EXPECT_FALSE(CanReach("Go")) << why;
        Tap(kMiddle);
        // Page and obstacle go together, so the next round starts with a button that can be
        // reached.
        page.DestroyNow();
    }
    EXPECT_EQ(TakeNotes(), Lines{});
}

TEST_F(Touches, ASpotlightLetsOnlyItsHoleThrough) {
    AddButton(screen, "Lit", Sized(Vec2(100)), {});
    AddButton(screen, "Dark", At(Anchor::Left, {}, Vec2(100)), {});
    // The hole of 120 leaves the 100-unit button in the middle free, while the one at the left
    // edge lies under the veil.
    AddSpotlight(screen, "Spotlight", Sized(Vec2(120)));
    EXPECT_TRUE(CanReach("Lit"));
    EXPECT_FALSE(CanReach("Dark"));
}

TEST_F(Touches, AWorldButtonWinsOverATapCatcher) {
    game.Create("Camera", {0, 0, -10}).Add<Camera>();
    AddButton(AddWorldCanvas(game.Create("Hero"), "Canvas", {3, 1, 0}, Vec2(100), 2), "Sell", Fill(), {});
    // The catcher spans the whole screen, so it hides the world button until the screen's canvas
    // is told to stand behind the world.
    AddTouchArea(screen, "Catcher").Add<Button>();
    EXPECT_FALSE(CanReach("Sell"));
    screen.Get<Canvas>()->behindWorld = true;
    ASSERT_TRUE(CanReach("Sell"));
    EXPECT_CLOSE(game.ui().FindControl("Sell")->point, game.Find<Camera>()->WorldToScreenPoint({3, 1, 0}));
}

TEST_F(Touches, AWorldCanvasNearerThanItsFullSizeGrowsNoLargerOnTheScreen) {
    game.Create("Camera").Add<Camera>();
    Canvas& canvas = AddWorldCanvas(game.Create("Bot"), "Name", {}, Vec2(100), 2);
    canvas.fullSizeWithin = 10;
    // Measures the canvas between its left and right edges, in screen pixels, at a given depth
    // before the camera.
    const auto widthFrom = [&](float depth) {
        canvas.object().SetPosition({1, 0.5f, depth});
        return glm::length(*canvas.LocalToScreen({50, 0}) - *canvas.LocalToScreen({-50, 0}));
    };
    const float full = widthFrom(10);
    // Beyond the limit of 10 perspective holds as usual: twice the depth gives half the width.
    // Nearer than that, the width must stop growing.
    EXPECT_NEAR(widthFrom(20), full / 2, 0.01f * full);
    for (const float depth : {5.0f, 1.0f}) EXPECT_NEAR(widthFrom(depth), full, 0.01f * full) << depth;
    // A finger finds it where it is drawn.
    canvas.object().SetPosition({0, 0, 2});
    AddButton(canvas.object(), "Wave", Fill(), {});
    ASSERT_TRUE(CanReach("Wave"));
    // The right edge is drawn half a width from the middle, so 0.4 lies inside and 0.6 outside. A
    // hit test that forgot the limit would count both as inside.
    EXPECT_EQ(game.ui().ObjectAt(kMiddle + Vec2(0.4f * full, 0)), *canvas.object().Find("Wave"));
    EXPECT_FALSE(game.ui().ObjectAt(kMiddle + Vec2(0.6f * full, 0)));
}

TEST_F(Touches, FingersKeepTheirControlsUntilTheseHide) {
    FloatingJoystick& stick = AddFloatingJoystick(screen, "Stick");
    HoldButton& fire = AddHoldButton(screen, "Fire", Sized(Vec2(100)), {});
    Note(fire.onPress, "press");
    Note(fire.onRelease, "release");

    Down({200, 200}, 1);
    Down(kMiddle, 2);
    // The stick takes the place where the finger lands as its centre, so a touch alone gives no
    // direction.
    EXPECT_EQ(stick.direction(), Vec2());
    Move({1200, 200}, 1);
    // Finger 2 is now far from the button, which still counts as held because a finger stays with
    // the control it first touched.
    Move({100, 100}, 2);
    EXPECT_CLOSE(stick.direction(), 1, 0);
    EXPECT_EQ(TakeNotes(), Lines{"press"});

    fire.object().SetActive(false);
    // Lets the stick go while finger 1 is still down, so the move that follows must not tilt it
    // again.
    stick.FakeOnPointerUp();
    Move({1200, 300}, 1);
    EXPECT_EQ(TakeNotes(), Lines{"release"});
    EXPECT_EQ(stick.direction(), Vec2());
    // Hiding the button already released it, so lifting the finger must not do so twice.
    Up(2);
    EXPECT_EQ(TakeNotes(), Lines{});
}

TEST_F(Touches, AHoldButtonTappedWithinOneFrameIsHeldThroughThatFrame) {
    HoldButton& fire = AddHoldButton(screen, "Fire", Sized(Vec2(100)), {});
    Note(fire.onPress, "press");
    Note(fire.onRelease, "release");
    // Runs one frame after the events and another after that, and returns the notes of each
    // separately.
    const auto inOneFrame = [&](const std::function<void()>& feed) {
        feed();
        game.Frames(1);
        const Lines first = TakeNotes();
        game.Frames(1);
        return std::pair{first, TakeNotes()};
    };
    const Lines press{"press"}, release{"release"};
    const auto tap = [&] {
        // Both events reach the input before any frame runs; Tap would have spread them over two.
        game.input().BeginTouch(0, kMiddle);
        game.input().EndTouch(0);
    };
    EXPECT_EQ(inOneFrame(tap), std::pair(press, release));

    fire.object().Add<KeyBinding>(std::vector{Key::Space});
    const auto stroke = [&] {
        game.input().PressKey(Key::Space);
        game.input().ReleaseKey(Key::Space);
    };
    EXPECT_EQ(inOneFrame(stroke), std::pair(press, release));

    // Two taps in one slow frame come one a frame, each with its release before the next press.
    tap();
    tap();
    // Three frames do for two taps: the first press, then its release with the second press, then
    // the last release.
    game.Frames(3);
    EXPECT_EQ(TakeNotes(), (Lines{"press", "release", "press", "release"}));

    // Hidden before the next frame, it still lets go.
    tap();
    game.Frames(1);
    // The release is noted at once on hiding, without waiting for a frame, and the frame after
    // must not add another.
    fire.object().SetActive(false);
    EXPECT_EQ(TakeNotes(), (Lines{"press", "release"}));
    game.Frames(1);
    EXPECT_EQ(TakeNotes(), Lines{});
}

TEST_F(Touches, AnAimingButtonRestsWhereItFirstStoodAwayFromItsAnchorAndLetsGoWhenHidden) {
    HoldButton& button = AddHoldButton(screen, "Aim", Sized(Vec2(100)), {});
    Object& aim = button.object();
    ButtonDragging& dragging = aim.Add<ButtonDragging>();
    dragging.canvas = screen.Get<Canvas>();
    const LookAroundScript& look = aim.Add<LookAroundScript>();
    game.Frames(1);
    // Laid out only after its first frame.
    aim.Get<Widget>()->SetOffset({200, 100});
    game.Frames(1);

    Down(MiddleOf(aim));
    Move(MiddleOf(aim) + Vec2(-300, 50));
    // The finger starts at (840, 460) and moves by (-300, 50), so the button follows it to (540,
    // 510).
    EXPECT_CLOSE(aim.position(), kMiddle + Vec2(-100, 150));
    EXPECT_TRUE(look.isPressed);
    // Hiding does the whole clean-up while the finger is still down: the button returns to its
    // offset and the look script lets go.
    aim.SetActive(false);
    EXPECT_CLOSE(aim.Get<Widget>()->offset(), 200, 100);
    EXPECT_FALSE(look.isPressed);
    Up();
}

// A dragged card leaves its row for the root and lets the pointer through, or the drop would find
// the card itself instead of the cell below. It goes to its home when the drag ends, so the drop
// must have set that home first.
struct Card : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override {
        object().Add<CanvasGroup>().blocksPointer = false;
        object().SetParent(object().root());
    }
    void OnDrag(const PointerEvent& event) override { object().SetPosition({event.position, 0}); }
    void OnEndDrag(const PointerEvent&) override { object().SetParent(home); }
    Ref<Object> home;
};

// Only gives the card its new home and moves nothing. What is dropped here must carry a Card.
struct Cell : Component, DropHandler {
    void OnDrop(const PointerEvent& event) override { event.dragged->Get<Card>()->home = object(); }
};

TEST_F(Touches, ADragOutlivesReparentingAndDropsBeforeItEnds) {
    Object& card = AddTouchArea(AddRow(screen, "Hand", Sized(Vec2(200))), "Card", Sized(Vec2(80)));
    card.Add<Card>();
    Object& cell = AddRow(screen, "Cell", At(Anchor::Left, {}, Vec2(200)));
    cell.Add<Cell>();
    // This one fills the cell and gets the drop first, so the event has to climb to the cell.
    // Being left out of the layout, it does not push the new card aside.
    AddTouchArea(cell, "Old card").Get<Widget>()->ignoresLayout = true;

    Down(kMiddle);
    // Three pixels each way are too few to begin a drag, so the card has not moved yet.
    Move(kMiddle + 3.0f);
    EXPECT_CLOSE(card.position(), kMiddle);
    Move({400, 300});
    Move({150, 300});
    EXPECT_CLOSE(card.position(), 150, 300);
    Up();
    game.Frames(1);
    EXPECT_EQ(card.parent(), cell);
    // The cell's layout, not the finger, decides the final place: the middle of a 200-unit square
    // at the left edge.
    EXPECT_CLOSE(card.position(), 100, 360);
}

TEST_F(Touches, AListTakesTheFingerFromItsButtonGlidesAndSpringsBack) {
    ScrollList& list = AddScrollColumn(screen, "List", Sized(Vec2(300)));
    for (int i = 0; i < 30; ++i) {
        Note(AddButton(*list.content, std::to_string(i), Sized({0, 60}), {}).onClick, std::to_string(i));
    }
    // Five buttons of 60 fill the 300 units in view, so number 5 starts out of sight.
    EXPECT_FALSE(CanReach("5"));
    Down(kMiddle);
    // Six small steps give the list a speed to glide on with. They also take the finger from the
    // button below, which therefore must not click.
    for (int step = 1; step <= 6; ++step) Move(kMiddle + Vec2(0, 15 * step));
    Up();
    const float released = list.normalizedPosition();
    game.Play(3);
    // The drag alone moved the list to the released position, so more than twice that can only
    // come from gliding.
    EXPECT_GT(list.normalizedPosition(), 2 * released);
    EXPECT_EQ(TakeNotes(), Lines{});

    list.SetNormalizedPosition(1);
    Tap("29");
    EXPECT_EQ(TakeNotes(), Lines{"29"});
    Down(kMiddle);
    Move({640, 400});
    // The list is already at its end, so this pull takes it past 1, and it must spring back after
    // the release.
    Move({640, 700});
    EXPECT_GT(list.normalizedPosition(), 1);
    Up();
    game.Play(2);
    EXPECT_NEAR(list.normalizedPosition(), 1, 0.001f);
}

TEST_F(Touches, ASliderReportsOnlyChanges) {
    Slider& slider = AddSlider(screen, "Size", Sized({448, 48}));
    slider.SetRange(0, 8);
    slider.stepsPerUnit = 1;
    Note(slider.onChange, "change");
    Down(kMiddle + Vec2(105, 0));
    EXPECT_EQ(slider.value(), 6);
    // Value 6 of 8 puts the handle 100 right of the middle, which means a track of 400. A finger
    // at 105 points to 6.1, and the handle snaps to the whole step.
    EXPECT_CLOSE(MiddleOf(*slider.handle), 740, 360);
    // Setting the value it already has must not be reported. The move beyond the end is limited to
    // 8, so 6 and 8 make two changes.
    slider.SetValue(6);
    Move({2000, 0});
    EXPECT_EQ(slider.value(), 8);
    EXPECT_EQ(TakeNotes().size(), 2u);
}

TEST_F(Touches, ADropdownOpensOnTheScreenAndClosesOnAChoice) {
    Dropdown& dropdown = AddDropdown(screen, "Model", At(Anchor::Bottom, {}, {300, 56}));
    dropdown.SetOptions({"Castle", "Mill"});
    Note(dropdown.onChange, "change");
    Tap("Model");
    // The dropdown sits at the bottom edge, so its options can be tapped only if the list opens
    // where there is still screen.
    Tap("Mill");
    EXPECT_EQ(dropdown.label->text(), "Mill");
    EXPECT_EQ(TakeNotes(), Lines{"change"});
    EXPECT_FALSE(CanReach("Castle"));
}

TEST_F(Touches, AControlMayDestroyItsScreenFromAnyEvent) {
    for (const auto event : {&PointerRelay::onDown, &PointerRelay::onDrag, &PointerRelay::onUp}) {
        Object& doomed = AddScreen(game.scenes().active(), "Doomed");
        Button& button = AddButton(doomed, "Go", Fill(), {});
        (button.object().Add<PointerRelay>().*event).Add(doomed, &Object::DestroyNow);
        // Whichever event destroys the screen, the rest of the gesture goes on without a target,
        // and no finger may be left behind.
        Down(kMiddle);
        Move({100, 100});
        Up();
        EXPECT_FALSE(game.FindObject("Doomed"));
        EXPECT_EQ(game.ui().fingerCount(), 0);
    }
}

TEST_F(Touches, FindingAControlAmongManyTakesTimeInProportionToTheirNumber) {
    constexpr int kFew = 2500;
    constexpr int kFinds = 5;
    std::map<int, Ref<Object>> panels;
    for (const int scale : {1, 4}) {
        Object& panel = AddArea(screen, fmt::format("Panel{}", scale));
        for (int i = 0; i < kFew * scale; ++i) {
            // A grid of 100 by 50 places, 12 apart for buttons of 10. From 5000 on the places
            // repeat, and the button sought is the last one made, so no other covers it.
            const Vec2 at{float(i % 100) * 12 - 600, float(i / 100 % 50) * 12 - 300};
            AddButton(panel, fmt::format("B{}", i), At(Anchor::Center, at, Vec2(10)), {});
        }
        // Hidden while the other is measured, because both panels contain buttons of the same
        // names and would add to each other's time.
        panels[scale] = panel.SetActive(false);
    }
    EXPECT_TRUE(GrowsLinearly([&](int scale) {
        panels[scale]->SetActive(true);
        for (int find = 0; find < kFinds; ++find) EXPECT_TRUE(CanReach(fmt::format("B{}", kFew * scale - 1)));
        panels[scale]->SetActive(false);
    }));
}

}  // namespace
}  // namespace rubble::content
