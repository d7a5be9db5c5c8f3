#pragma once

#include "engine/ui/graphic.h"

namespace rubble {

/// The shape and relief of a picture. All of it follows the picture's one colour.
struct Relief {
    /// Half the shorter side or more gives a pill or a disc.
    float radius = 0;
    /// The width of a line inside the edge.
    float outline = 0;
    Color outlineColor = kClear;
    /// The height of a darker side below the face, which makes it stand out like a key.
    float lip = 0;
    /// How much darker the face is at its bottom than at its top, in 0..1.
    float shading = 0;
    /// The opacity of a highlight across the top of the face.
    float gloss = 0;
    /// How far a soft shadow reaches.
    float shadow = 0;
    /// If set, only a band of this width inside the edge is drawn, and none of the above but the radius.
    float ring = 0;
};

/// The direction in which a partly filled picture grows.
enum class FillMode { Rightwards, Upwards, Clockwise };

/// A sprite, or without one a plain or rounded panel; whole, or filled like a gauge.
class Picture : public Graphic {
public:
    Sprite sprite;
    /// Shrinks the sprite to its own shape instead of stretching it, and shows nothing without one.
    bool keepsAspect = false;
    Relief relief;
    /// A clockwise fill starts at the top.
    FillMode fillMode = FillMode::Rightwards;

    float fillAmount() const { return fillAmount_; }
    /// Held to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(DrawList& list, const Rect& rect, const Tint& tint) override;

private:
    void PaintPanel(DrawList& list, const Rect& rect, const Rect& uv, const Tint& tint) const;
    void PaintSector(DrawList& list, const Rect& rect, const Tint& tint) const;
    BoxStyle FlatStyle(const Tint& tint) const;

    float fillAmount_ = 1;
};

}  // namespace rubble
