#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace rubble {

class Picture;
class Slider;
class Text;
class Widget;

/// A colour by its place on the rainbow, its strength and its brightness, each in 0..1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;

    static Hsv Of(Color color);
    Color ToColor(float alpha = 1) const;
};

/// A dialog for choosing a colour: a field of the shades of one hue, with sliders for the hue and the alpha.
class ColorPicker : public Component {
public:
    struct Request {
        Color color;
        std::string title;
        bool editsAlpha = false;
    };

    Ref<Text> title;
    /// Takes the pure hue. Saturation grows to its right, and brightness upwards.
    Ref<Picture> field;
    /// A child of the field.
    Ref<Widget> knob;
    Ref<Slider> hueSlider;
    Ref<Slider> alphaSlider;
    /// Both take the colour; the second without its alpha.
    Ref<Picture> sample;
    Ref<Picture> alphaRamp;

    // Listeners serve one opening: add them after `Open`.
    Event<Color> onChange;
    Event<Color> onFinish;

    /// Shows its object.
    void Open(const Request& request);
    /// Hides it, and makes the colour final.
    void Finish();
    Color color() const { return shade_.ToColor(alpha_); }

    // For its controls.
    void SetHue(float hue);
    void SetAlpha(float alpha);
    void PickShade(const PointerEvent& finger);

private:
    void Changed();

    Hsv shade_;
    float alpha_ = 1;
};

}  // namespace rubble
