#include "engine/ui/joystick.h"

#include "engine/game.h"
#include "engine/ui/widget.h"

namespace rubble {

float Joystick::radius() const { return background->size().x / 2; }

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger_ != kNoFinger) return;
    finger_ = event.id;
    Grab(event);
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // A finger at rest on the middle is off it by rounding alone.
    constexpr float kDeadZone = 0.01f;
    if (event.id != finger_) return;
    const Vec2 tilt = background->ScreenToLocal(event.position).value_or(Vec2()) / radius();
    Tilt(Length(tilt) > kDeadZone ? ClampLength(tilt, 1) : Vec2());
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.id == finger_) Release();
}

void Joystick::Release() {
    finger_ = kNoFinger;
    Tilt({});
}

void Joystick::Tilt(Vec2 direction) {
    direction_ = direction;
    if (handle) handle->SetOffset(direction * radius());
}

void FloatingJoystick::FakeOnPointerUp() {
    // Logged on every release on purpose: the game traces its joystick with this line.
    game().log().Info("Joff");
    Release();
}

void FloatingJoystick::Grab(const PointerEvent& event) {
    background->object().SetActive(true);
    if (const std::optional<Vec2> finger = Get<Widget>()->ScreenToLocal(event.position)) {
        background->object().SetLocalPosition({*finger, 0});
    }
    if (hint) hint->SetActive(false);
}

void FloatingJoystick::Release() {
    Joystick::Release();
    if (background) background->object().SetActive(false);
    if (hint) hint->SetActive(true);
}

}  // namespace rubble
