/*
 * Builds the colour picker's window and connects its controls to the methods of a `ColorPicker`.
 * `AddColorPicker` makes a hidden window and fills its body from the top with the shade field, the
 * hue slider and the alpha slider, then puts a sample and a Done button at the bottom. The picker
 * holds references to the parts it works with, while the controls report to it through their
 * events. The gradients are lazy textures, painted by small functions from a position to a colour.
 */
#include "engine/ui/color_picker.h"

#include "content/kit/windows.h"
#include "engine/ui/key_binding.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kFieldHeight = 230;
constexpr float kSliderHeight = 48;
constexpr float kRadius = 13;

// `paint` is a plain function pointer, so a lambda given here can't capture anything. The lazy
// texture holds copies of it and of the size, since it may paint after this call has returned.
Sprite Ramp(Color (*paint)(Vec2)) {
    const IVec2 size(64);
    return Texture::Lazy(size, [=] { return Image::Painted(size, paint); });
}

Picture& AddRamp(Parent parent, std::string name, const Anchoring& at, Color (*paint)(Vec2)) {
    Picture& picture = AddPlate(parent, std::move(name), at, kWhite, kRadius);
    picture.sprite = Ramp(paint);
    return picture;
}

void AddRim(Parent parent) { AddShape(parent, "Rim", Fill(-2), kInk, {.radius = kRadius + 2, .ring = kOutline}); }

// Two layers over the field's own colour make the shades: white that fades out as x goes from 0 to
// 1, and black that fades out as y does. At (1, 1) neither covers the field. The rim and the knob
// come last, so they lie above both.
void AddShadeField(Object& body, ColorPicker& picker) {
    Picture& field = AddPlate(body, "Shades", Band(Anchor::Top, kFieldHeight), kWhite, kRadius);
    field.catchesPointer = true;
    AddRamp(field, "Paler", Fill(), [](Vec2 at) { return kWhite.WithAlpha(1 - at.x); });
    AddRamp(field, "Darker", Fill(), [](Vec2 at) { return kBlack.WithAlpha(1 - at.y); });
    AddRim(field);
    const Relief disc{.radius = kRound, .outline = kOutline, .outlineColor = kInk};
    Picture& knob = AddShape(field, "Knob", Sized(Vec2(28)), kWhite, disc);
    PointerRelay& fingers = field.object().Add<PointerRelay>();
    // The press picks as well as the drag, so a tap is enough.
    fingers.onDown.Add(picker, &ColorPicker::PickShade);
    fingers.onDrag.Add(picker, &ColorPicker::PickShade);
    picker.field = field;
    picker.knob = knob.Get<Widget>();
}

/// A slider whose track shows what each place gives, in place of a fill. Returns that picture.
Picture& ShowRamp(Slider& slider, Color (*paint)(Vec2)) {
    Object& track = *slider.object().Find("Track");
    // The slider lets go of its fill before that is hidden, and from then on has none.
    std::exchange(slider.fill, nullptr)->object().SetActive(false);
    return AddRamp(track, "Ramp", Fill(3), paint);
}

Slider& AddSliderInRow(Object& body, std::string name, int row) {
    // Row 1 starts 230 + 48 = 278 plus the gap below the top. As y points up, the distance is
    // subtracted.
    const float top = kFieldHeight + kGap + static_cast<float>(row) * kSliderHeight;
    Anchoring place = Band(Anchor::Top, kSliderHeight);
    place.offset.y -= top;
    return AddSlider(body, std::move(name), place);
}

}  // namespace

ColorPicker& AddColorPicker(Parent parent, std::string name) {
    const Vec2 size(520, 570);
    const WindowParts window =
        AddWindow(parent, std::move(name), {.size = size, .color = kPurple, .closing = Closing::Nothing});
    window.root.SetActive(false).Get<Picture>()->color = kClear;
    MakeArea(*window.body.parent(), At(Anchor::Left, {kMargin, 0}, size));

    ColorPicker& picker = window.root.Add<ColorPicker>();
    picker.title = window.title;
    AddShadeField(window.body, picker);

    picker.hueSlider = AddSliderInRow(window.body, "Hue", 0);
    ShowRamp(*picker.hueSlider, [](Vec2 at) { return Hsv{at.x, 1, 1}.ToColor(); });
    picker.hueSlider->onChange.Add(picker, &ColorPicker::SetHue);
    picker.alphaSlider = AddSliderInRow(window.body, "Alpha", 1);
    // The picker keeps this ramp but not the one of hues, which is the same for any colour. Being
    // white, this one can be tinted.
    picker.alphaRamp = ShowRamp(*picker.alphaSlider, [](Vec2 at) { return kWhite.WithAlpha(at.x); });
    picker.alphaSlider->onChange.Add(picker, &ColorPicker::SetAlpha);

    picker.sample = AddPlate(window.body, "Sample", At(Anchor::BottomLeft, {0, 4}, {200, 68}), kWhite, kRadius);
    AddRim(*picker.sample);
    const ButtonLook accept{.text = "Done", .icon = Icon::Check, .color = kGreen};
    Button& done = AddButton(window.body, "ColorDone", At(Anchor::BottomRight, {}, kButtonSize), accept);
    done.object().Add<KeyBinding>(std::vector{Key::Enter});
    for (const Ref<Button>& button : {Ref(done), window.close}) button->onClick.Add(picker, &ColorPicker::Finish);
    return picker;
}

}  // namespace rubble::content
