#include "engine/ui/key_binding.h"

#include "engine/game.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

/// The look finger lifts once the mouse has rested this long.
constexpr float kLookRest = 0.25f;
/// Past the rim, so that rounding never leaves the stick short of full tilt.
constexpr float kStickReach = 1.1f;

Vec2 SteeredDirection(const Input& input) {
    const auto held = [&](Key letter, Key arrow) { return input.IsHeld(letter) || input.IsHeld(arrow) ? 1 : 0; };
    return Normalized(
        Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

void KeyFinger::OnEnable() { game().ui().keyFingers_.emplace_back(*this); }

void KeyFinger::OnDisable() { std::erase(game().ui().keyFingers_, Ref(*this)); }

bool KeyBinding::ComesDown(const Input& input) {
    // Only a fresh press counts, or a held key would go on to work whatever its first control brings up.
    return std::ranges::any_of(keys_, [&](Key key) { return input.WasPressed(key); });
}

bool KeyBinding::StaysDown(const Input& input) {
    return std::ranges::any_of(keys_, [&](Key key) { return input.IsHeld(key); });
}

bool StickKeys::StaysDown(const Input& input) { return SteeredDirection(input) != Vec2(); }

Vec2 StickKeys::Move(const Input& input, const PointerEvent& finger) {
    const Joystick& stick = *Get<Joystick>();
    const Vec2 tilted = SteeredDirection(input) * stick.radius() * kStickReach;
    return stick.background->LocalToScreen(tilted).value_or(finger.position);
}

bool MouseLook::ComesDown(const Input& input) { return input.pointerCaptured() && input.mouseMotion() != Vec2(); }

bool MouseLook::StaysDown(const Input& input) {
    const float now = game().clock().unscaledTime();
    if (ComesDown(input)) movedAt_ = now;
    return input.pointerCaptured() && now - movedAt_ < kLookRest;
}

Vec2 MouseLook::Move(const Input& input, const PointerEvent& finger) {
    return finger.position + input.mouseMotion() * gain;
}

void OpenWindow::OnEnable() { game().ui().windows_.emplace_back(*this); }

void OpenWindow::OnDisable() { std::erase(game().ui().windows_, Ref(*this)); }

}  // namespace rubble
