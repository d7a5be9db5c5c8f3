/*
 * Turns a finger's place along the track into a value. Presses, drags and changes of the range all
 * end in `SetValue`, which rounds, clamps, stores and shows the value before it tells the
 * listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace rubble {

void Slider::SetValue(float value) {
    // Rounding comes before the clamp, so the ends of the range can be reached even if they are no
    // multiples. With 4 steps per unit, 0.3 becomes 1 / 4 = 0.25.
    if (stepsPerUnit > 0) value = std::round(value * stepsPerUnit) / stepsPerUnit;
    // Written so that a NaN fails the comparison and becomes the minimum.
    value = value > min_ ? std::min(value, max_) : min_;
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onChange.Raise(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!usable()) return;
    const Ref<Widget> track = (handle ? *handle->object().parent() : object()).Get<Widget>();
    if (const std::optional<Vec2> finger = track->ScreenToLocal(event.position)) {
        SetValue(Lerp(min_, max_, InverseLerp(track->rect().min.x, track->rect().max.x, finger->x)));
    }
}

void Slider::Show() const {
    const float fraction = InverseLerp(min_, max_, value_);
    if (fill) fill->SetFillAmount(fraction);
    if (handle)
        handle->SetAnchors({fraction, handle->anchoring().anchorMin.y}, {fraction, handle->anchoring().anchorMax.y});
}

}  // namespace rubble
