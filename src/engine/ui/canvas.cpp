/*
 * Paints a tree of widgets and converts between screen points and the canvas's own space. Painting
 * walks down from the canvas's object with a brush that gathers transform, tint, clip and masking,
 * each object painting before its children. A screen canvas maps points by a uniform scale about
 * the screen's centre, whereas a world canvas casts a ray from its camera through the same matrix
 * that it is painted with, so touches land where things appear.
 */
#include "engine/ui/canvas.h"

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/plane.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

constexpr float kPressedShade = 0.86f;
constexpr float kHoveredShade = 1.08f;
constexpr float kDisabledGreyness = 0.9f;
/// Shadows and outlines reach about this far out of a widget's rectangle, in its own units.
constexpr float kOverhang = 24;

/// What an object takes over from those above it.
struct Brush {
    PlaneTransform transform{1};
    Tint tint;
    std::optional<Rect> clip;
    bool masked = false;
};

void ShowControlState(const Control& control, const Rect& rect, Brush& brush) {
    if (!control.interactable) {
        // This replaces the greyness but leaves the alpha inherited from groups, and the return
        // skips both hover and press effects.
        brush.tint.greyness = kDisabledGreyness;
        return;
    }
    const float depth = control.pressDepth();
    const float atRest = control.game().ui().hovered() == control.object() ? kHoveredShade : 1;
    // A control that does not give way is a surface to work on, which should not flash either.
    if (control.pressedScale != 1) brush.tint.factor = brush.tint.factor.Shaded(Lerp(atRest, kPressedShade, depth));
    const float scale = Lerp(1.0f, control.pressedScale, depth);
    // Scaling alone would pull the control towards its origin. The offset holds its centre still:
    // with the centre at x = 100 and a scale of 0.93, 100 * 0.93 + 100 * 0.07 = 100.
    brush.transform *= PlaneTransform({scale, 0, 0}, {0, scale, 0}, {rect.center() * (1 - scale), 1});
}

void PaintGraphic(DrawList& list, Graphic& graphic, const Rect& rect, const Brush& brush) {
    // The rectangle is grown before the test, so a graphic just outside the clip still paints the
    // shadow that reaches into it.
    if (brush.clip && BoundsOf(brush.transform, rect.Grown(kOverhang)).Intersection(*brush.clip).empty()) return;
    list.SetTransform(DrawList::Transform(brush.transform));
    list.SetClip(brush.clip);
    // A graphic on an object with a mask supplies the mask's shape, and so takes no tint.
    if (graphic.object().Has<Mask>()) {
        list.BeginMask();
        graphic.Paint(list, rect, {});
    } else {
        if (brush.masked) list.ApplyMask(graphic.maskSide);
        graphic.Paint(list, rect, brush.tint);
    }
    list.EndMask();
}

// The brush is passed by value, so what an object changes reaches its descendants but not its
// siblings.
void PaintTree(DrawList& list, const Object& object, Brush brush) {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25. As alpha cannot recover from zero further
    // down, the whole branch is then skipped.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) brush.tint.factor.a *= Clamp01(group->alpha);
    if (brush.tint.factor.a <= 0) return;

    if (const Ref<Widget> widget = object.Get<Widget>()) {
        const Rect rect = widget->rect();
        if (const Ref<Control> control = object.Get<Control>()) ShowControlState(*control, rect, brush);
        if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->live()) {
            PaintGraphic(list, *graphic, rect, brush);
            // Set after the object's own graphic is painted, so that it holds for the children
            // alone.
            brush.masked |= object.Has<Mask>();
        }
        // Narrowed after painting too: the object's own graphic may overhang the rectangle, but
        // its children are cut to it and to every clip above.
        if (object.Has<RectClip>()) brush.clip = Narrowed(brush.clip, BoundsOf(brush.transform, rect));
    }
    for (const Object* child : object.childList()) {
        if (child->active())
            PaintTree(list, *child, {brush.transform * ToParent(*child), brush.tint, brush.clip, brush.masked});
    }
}

}  // namespace

Ref<Camera> Canvas::camera() const {
    if (!paintsInWorld()) return nullptr;
    return eventCamera && eventCamera->live() ? eventCamera : game().graphics().mainCamera();
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screenPoint) const {
    if (!paintsInWorld()) return (screenPoint - Vec2(game().screenSize()) / 2.0f) / pixelsPerUnit();
    const Ref<Camera> eye = camera();
    if (!eye) return std::nullopt;
    const Mat4 toLocal = glm::inverse(paintMatrix());
    const Ray ray = eye->ScreenPointToRay(screenPoint);
    // The w of 1 lets the origin take the matrix's translation, and the w of 0 keeps the direction
    // free of it. The canvas is then the plane z = 0.
    const Ray local{toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)};
    const float distance = -local.origin.z / local.direction.z;
    // A ray parallel to the canvas divides by zero and gives an infinity or a NaN; a negative
    // distance means that the canvas lies behind the ray's origin.
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return Vec2(local.At(distance));
}

std::optional<Vec2> Canvas::LocalToScreen(Vec2 local) const {
    if (!paintsInWorld()) return local * pixelsPerUnit() + Vec2(game().screenSize()) / 2.0f;
    const Ref<Camera> eye = camera();
    if (!eye) return std::nullopt;
    const Vec3 seen = eye->WorldToScreenPoint(paintMatrix() * Vec4(local, 0, 1));
    return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

float Canvas::pixelsPerUnit() const { return ScaleFor(game().screenSize()); }

float Canvas::ScaleFor(IVec2 screenSize) {
    // A side of zero counts as one pixel, so the scale stays positive and can be divided by. The
    // smaller ratio wins: 1920 x 1440 gives 1.5 and 2, hence 1.5, and a canvas of 1280 x 960
    // units.
    const Vec2 ratio = Vec2(glm::max(screenSize, 1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    if (paintsInWorld()) return;
    const Vec2 screen = game().screenSize();
    object().SetLocalPose({screen / 2.0f, 0}, {}, Vec3(pixelsPerUnit()));
    Get<Widget>()->SetSize(screen / pixelsPerUnit());
}

Mat4 Canvas::paintMatrix() const {
    const Ref<Camera> eye = facesCamera ? camera() : nullptr;
    if (!eye) return object().matrix();
    const glm::mat3 axes = glm::mat3_cast(eye->object().rotation());
    Vec3 scale = glm::abs(object().worldScale());
    // On screen, a thing's size goes as its size over its depth.
    const float depth = glm::dot(object().position() - eye->object().position(), axes[2]);
    // With `fullSizeWithin` 10 and a depth of 4, the scale becomes 0.4 of its own, and 0.4 / 4
    // equals the 1 / 10 seen at a depth of 10.
    if (depth > 0 && depth < fullSizeWithin) scale *= depth / fullSizeWithin;
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(object().position(), 1)};
}

void Canvas::Paint(DrawList& list) {
    game().ui().Settle();
    // A world canvas starts from the identity because `paintMatrix` already places it; a screen
    // canvas starts from its object's pose, which `FitToScreen` set.
    PaintTree(list, object(), {.transform = paintsInWorld() ? PlaneTransform(1) : ToParent(object())});
    list.SetClip(std::nullopt);
}

}  // namespace rubble
