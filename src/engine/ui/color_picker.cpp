/*
 * Converts colours to and from hue, saturation and brightness, and runs the dialog that edits
 * them. Each edit alters the stored shade or alpha and ends in `Changed`, which repaints the
 * previews and tells the listeners. The shade is stored in its three parts because a grey or black
 * colour would not give its hue back.
 */
#include "engine/ui/color_picker.h"

#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

/// The rainbow runs through red, yellow, green, cyan, blue and magenta.
constexpr float kSectors = 6;

}  // namespace

Hsv Hsv::Of(Color color) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float range = most - least;
    // A grey has no hue, and the divisions below need a range above zero.
    if (range == 0) return {.value = most};
    const float sector = most == color.r   ? (color.g - color.b) / range
                         : most == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5, which wraps from
    // -0.083 to 0.917.
    return {Wrap(sector / kSectors, 1), range / most, most};
}

Color Hsv::ToColor(float alpha) const {
    const auto channel = [&](float offset) {
        const float sector = Wrap(hue * kSectors + offset, kSectors);
        // For hue 0 the offsets 5, 3 and 1 give minima of -1, 1 and 1, clamped to 0, 1 and 1: red
        // keeps the full value, while green and blue lose the saturated part.
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

void ColorPicker::Open(const Request& request) {
    onChange.Clear();
    onFinish.Clear();
    title->SetText(request.title);
    shade_ = Hsv::Of(request.color);
    alpha_ = request.color.a;
    hueSlider->SetValue(shade_.hue);
    alphaSlider->SetValue(alpha_);
    alphaSlider->object().SetActive(request.editsAlpha);
    object().SetActive(true);
    Changed();
}

void ColorPicker::Finish() {
    object().SetActive(false);
    onFinish.Raise(color());
}

void ColorPicker::SetHue(float hue) {
    shade_.hue = hue;
    Changed();
}

void ColorPicker::SetAlpha(float alpha) {
    alpha_ = alpha;
    Changed();
}

void ColorPicker::PickShade(const PointerEvent& finger) {
    const Widget& area = *field->Get<Widget>();
    const std::optional<Vec2> point = area.ScreenToLocal(finger.position);
    if (!point) return;
    const Rect rect = area.rect();
    shade_.saturation = InverseLerp(rect.min.x, rect.max.x, point->x);
    shade_.value = InverseLerp(rect.min.y, rect.max.y, point->y);
    Changed();
}

void ColorPicker::Changed() {
    const Vec2 spot(shade_.saturation, shade_.value);
    // Equal anchors pin the knob to a fraction of the field, so it keeps its place at whatever
    // size the field has.
    knob->SetAnchors(spot, spot);
    field->color = Hsv{shade_.hue, 1, 1}.ToColor();
    sample->color = color();
    alphaRamp->color = shade_.ToColor();
    onChange.Raise(color());
}

}  // namespace rubble
