/*
 * Builds the window that plays a film beside numbered instructions, and the animated hand that
 * marks the pointer in recordings. AddVideoWindow divides the window body into film, text column
 * and a bottom corner shared by a note and the closing button. AddTutorialHand puts a cursor on a
 * screen of its own, gives its parts to TutorialVideoHand and then hides it.
 */
#include "content/sandbox/services/video_window.h"

#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/services/tutorial_hand.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kTextWidth = 330;
constexpr int kTopmostOrder = 1000;

// The number is the child count after the row has joined the column, so the first row gets "1".
// The column must hold nothing but steps for this to stay right.
void AddStep(Object& column, std::string text) {
    Object& row = AddArea(column, "Step", Sized({kTextWidth, 78}));
    AddBadge(row, "Number", std::to_string(column.childCount()), At(Anchor::Left, {}, Vec2(44)), kOrange);
    AddLabel(row, "Text", std::move(text), Fill({.left = 56}),
             {.size = 21, .color = kInk, .align = Anchor::Left, .wraps = true});
}

// Starts transparent, so nothing shows before the first play. The ring grows from 0.3 to full size
// in 0.45 seconds, keeps its colour for the first half and then fades; holding the last frame
// leaves it invisible.
Animator& AddRipple(Parent cursor) {
    Picture& ring = AddShape(cursor, "Ripple", Sized(Vec2(150)), kYellow.WithAlpha(0), {.radius = kRound, .ring = 14});
    const Clip spread = Clip(0.45f)
                            .Scale("", {{0, 0.3f}, {1, 1}})
                            .Field("", &Picture::color, {{0, kYellow}, {0.5f, kYellow}, {1, kYellow.WithAlpha(0)}});
    return ring.object().Add<Animator>(
        AnimatorController().AddState("Play", spread, AnimatorController::Ending::Hold, {.fade = 0}));
}

}  // namespace

VideoWindowParts AddVideoWindow(Parent parent, std::string name, VideoPlayer& player, const VideoWindowLook& look) {
    const WindowParts window =
        AddWindow(parent, std::move(name), {look.title, {1180, 566}, look.color, Closing::NoButton});
    AddVideo(window.body, "Video", player, Fill({.right = kTextWidth + kMargin}));
    Object& steps = AddColumn(window.body, "Steps", Band(Anchor::Right, kTextWidth), Anchor::Top, 8);
    for (const std::string& step : look.steps) AddStep(steps, step);

    // Note and button share this place, so the button takes over the note's spot once it is shown.
    const Anchoring corner = At(Anchor::BottomRight, {}, {kTextWidth, kButtonSize.y});
    Picture& note = AddPlate(window.body, "Wait", corner, kWell, 26);
    AddSpinner(note, "Spinner", At(Anchor::Left, {20, 0}, Vec2(44))).Add<CircleLoaderRotation>().Get<Picture>()->color =
        kSoftInk;
    AddLabel(note, "Text", "Have a look...", Fill({.left = 56}), {.color = kSoftInk});
    Button& close = AddButton(window.body, "GotIt", corner, {"Got it", Icon::Check, kGreen});
    BindKeys(close, {Key::Enter, Key::Escape});
    return {window.root.SetActive(false), close};
}

void AddTutorialHand(Scene& scene) {
    Object& screen = AddScreen(scene, "TutorialHand", kTopmostOrder);
    // It has no size, so what is centred on it sits exactly at the pointer.
    Object& cursor = AddArea(screen, "Cursor", Sized({}));
    TutorialVideoHand& hand = screen.Add<TutorialVideoHand>();
    hand._cursor = cursor.Get<Widget>();
    hand._wave = AddRipple(cursor);
    // Its fingertip is on the pointer.
    AddIcon(cursor, "Hand", Icon::Point, At(Anchor::Center, {12, -52}, Vec2(120)));
    screen.Add<Animator>(AnimatorController().HoldWhile("Pressed", Clip(0.08f).Scale("Hand", {{1, 0.82f}})));
    // Comes last, when the cursor and the wave have been set.
    hand.Show(false);
}

}  // namespace rubble::content
