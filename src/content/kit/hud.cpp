/*
 * Builds the controls that lie over the game and ties keys to them. Both kinds of stick take the
 * same path: `AddStick` draws a base and a knob, and `Assemble` hands them to the joystick and
 * puts the W, A, S and D caps on a chosen spot. Other controls get their keys through `BindKeys`,
 * which draws its cap with the same `AddCap`. Sizes are read from widgets while building, so a
 * control must have its place before keys are bound to it.
 */
#include "content/kit/hud.h"

#include "engine/game.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kStickSide = 190;
constexpr float kCapHeight = 26;
/// From the corner around a disc to its rim, as a fraction of its size.
const Vec2 kRimInset{0.2f, 0.08f};

/// Tells a player with a mouse how to free it, or how to look around with it again. While a window has freed it, the
/// key does neither, and the note says nothing.
class MouseNote : public Component {
public:
    // Both must be set before `Show` runs, since it uses them unchecked.
    Ref<Text> label;
    Ref<Object> cap;

    void OnFrame() override {
        if (std::exchange(mouse_, MouseNow()) != mouse_) Show();
    }
    void Show() const {
        const bool aWindowHasIt = mouse_ == Mouse::FreedByAWindow;
        cap->SetActive(!aWindowHasIt);
        label->SetText(aWindowHasIt ? "" : mouse_ == Mouse::FreedByThePlayer ? "Mouse look" : "Free cursor");
    }

private:
    enum class Mouse { Looking, FreedByThePlayer, FreedByAWindow };

    Mouse MouseNow() const {
        // Asked first, because `pointerCaptured` can't tell who freed the mouse: an uncaptured
        // pointer that gets past this test is put down to a window.
        if (game().ui().pointerFreed()) return Mouse::FreedByThePlayer;
        return game().input().pointerCaptured() ? Mouse::Looking : Mouse::FreedByAWindow;
    }

    Mouse mouse_ = Mouse::Looking;
};

std::string_view CapText(Key key) {
    switch (key) {
        case Key::MouseLeft: return "LMB";
        case Key::MouseRight: return "RMB";
        case Key::Escape: return "Esc";
        case Key::Control: return "Ctrl";
        default: return KeyName(key);
    }
}

// One letter gives a square of 26, and each further one adds 9.5, so "Esc" is 45 wide. The text
// must not be empty, because `size()` is unsigned.
Vec2 CapSize(std::string_view text) { return {kCapHeight + 9.5f * (text.size() - 1), kCapHeight}; }

Object& AddCap(Parent parent, std::string_view text, Anchor anchor, Vec2 offset) {
    Picture& cap = AddShape(parent, "Key cap", At(anchor, offset, CapSize(text)), kPaper,
                            {.radius = 8, .outline = 2, .outlineColor = kInk, .lip = 3});
    // Keeps a control that arranges its children from giving the cap a place in the row.
    cap.Get<Widget>()->ignoresLayout = true;
    AddLabel(cap, "Key", std::string(text), Fill({4, 4, 3, 6}), {.size = 13, .color = kInk});
    return cap.object();
}

struct StickParts {
    Widget& base;
    Widget& knob;
};

StickParts AddStick(Parent parent, std::string name, const Anchoring& at) {
    Picture& base = AddShape(parent, std::move(name), at, kGlass.WithAlpha(0.36f),
                             {.radius = kRound, .outline = 3, .outlineColor = kWhite.WithAlpha(0.75f)});
    // Measured once, here: a base of 190 gets a knob of 83.6.
    const Vec2 size = base.Get<Widget>()->size();
    Picture& knob = AddShape(
        base, "Knob", Sized(size * 0.44f), kWhite,
        {.radius = kRound, .outline = kOutline, .outlineColor = kInk, .lip = 7, .shading = 0.08f, .shadow = 10});
    return {*base.Get<Widget>(), *knob.Get<Widget>()};
}

void AddStickCaps(Parent base) {
    constexpr float kInset = 12;
    // The offsets point inward, with y upward, so each cap sits 12 inside its edge.
    AddCap(base, "W", Anchor::Top, {0, -kInset});
    AddCap(base, "A", Anchor::Left, {kInset, 0});
    AddCap(base, "S", Anchor::Bottom, {0, kInset});
    AddCap(base, "D", Anchor::Right, {-kInset, 0});
}

// `keySpot` is separate from the base because a floating stick hides its base at rest, and the
// caps would be hidden with it.
void Assemble(Joystick& stick, const StickParts& parts, Widget& keySpot) {
    stick.background = parts.base;
    stick.handle = parts.knob;
    stick.object().Add<StickKeys>().spot = keySpot;
    AddStickCaps(keySpot);
}

}  // namespace

Object& AddLookField(Parent parent, std::string name, const Anchoring& at) {
    Object& field = AddTouchArea(parent, std::move(name), at);
    field.Add<MouseLook>();

    Object& note = AddArea(field, "Mouse note", At(Anchor::BottomLeft, {10, 6}, {170, kCapHeight}));
    const std::string_view key = CapText(kFreePointerKey);
    MouseNote& text = note.Add<MouseNote>();
    text.cap = AddCap(note, key, Anchor::Left, {});
    text.label = AddLabel(note, "Label", "", Fill({.left = CapSize(key).x + 8}), {.size = 14, .align = Anchor::Left});
    // The label was made empty, so this fills in the text for the state a new note starts in.
    text.Show();
    return field;
}

Joystick& AddJoystick(Parent parent, std::string name, const Anchoring& at) {
    Joystick& stick = AddTouchArea(parent, std::move(name), at).Add<Joystick>();
    const StickParts parts = AddStick(stick, "Base", Fill());
    Assemble(stick, parts, parts.base);
    // The knob slides over the key caps.
    parts.knob.object().SetSiblingIndex(parts.base.object().childCount());
    return stick;
}

FloatingJoystick& AddFloatingJoystick(Parent parent, std::string name, const Anchoring& at) {
    FloatingJoystick& stick = AddTouchArea(parent, std::move(name), at).Add<FloatingJoystick>();
    const Anchoring rest = At(Anchor::BottomLeft, {64, 60}, Vec2(kStickSide));
    const StickParts hint = AddStick(stick, "Hint", rest);
    Picture& faintKnob = *hint.knob.Get<Picture>();
    faintKnob.color = kWhite.WithAlpha(0.55f);
    // Replaces the whole relief, which drops the outline, lip and shadow and keeps only the round
    // form.
    faintKnob.relief = {.radius = kRound};
    stick.hint = hint.base.object();
    // The moving stick is added after the hint and so lies over it. The caps go on the hint, which
    // is visible while the base is not.
    Assemble(stick, AddStick(stick, "Base", rest), hint.base);
    stick.background->object().SetActive(false);
    return stick;
}

Anchoring Thumb(Vec2 middle, float size) {
    // `At` places the near corner, not the middle, so half the size comes off, and x turns
    // negative to go left. A middle of {100, 80} with size 60 gives {-70, 50}.
    return At(Anchor::BottomRight, Vec2(-1, 1) * (middle - size / 2), Vec2(size));
}

ButtonLook Glass(Icon icon) { return {.icon = icon, .color = kGlass, .round = true}; }

Object& AddAlertDot(Parent control, Anchor corner, Vec2 offset) {
    Picture& dot = AddShape(control, "Notice", At(corner, offset, Vec2(30)), theme::kRed,
                            {.radius = theme::kRound, .outline = 3, .outlineColor = theme::kInk, .shading = 0.12f});
    AddLabel(dot, "Mark", "!", Fill(), {.size = 20});
    return dot.object().SetActive(false);
}

void BindKeys(Parent control, std::vector<Key> keys) {
    // May be empty; a control without a picture counts as not round.
    const Ref<Picture> shape = control.object.Get<Picture>();
    // The corner of a disc is empty, so the cap sits on its rim instead.
    const bool isRound = shape && shape->relief.radius >= kRound;
    const Vec2 size = control.object.Get<Widget>()->size();
    const Vec2 corner = isRound ? -size * kRimInset : Vec2(-4);
    const std::string_view text = CapText(keys.at(0));
    // Adding half the cap puts its middle on the chosen point. On a disc of 100 that point is
    // {-20, -8} from the corner, close to the rim. On a square control only half a one-letter cap
    // is added, so longer caps grow inward.
    AddCap(control, text, Anchor::TopRight, corner + Vec2(isRound ? CapSize(text).x : kCapHeight, kCapHeight) / 2.0f);
    control.object.Add<KeyBinding>(std::move(keys));
}

}  // namespace rubble::content
