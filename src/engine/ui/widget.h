// The rectangles that screens are made of. Lengths are canvas units, and y points up.
#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/scene/component.h"

namespace rubble {

/// Where a widget lies in its parent's rectangle.
struct Anchoring {
    /// Fractions of the parent. Where the two differ, the widget stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The fraction of the widget at which its object stands, and about which it turns and scales.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 offset;
    /// What is added to the span between the anchors.
    Vec2 size;
};

/// A rectangle anchored in that of the nearest widget above it.
///
/// Its place is its object's position, so moving, turning, scaling or tweening the object does the same to the
/// widget. On a screen canvas the object's world position is a point of the screen, in pixels.
class Widget : public Component {
public:
    static constexpr int kOrder = -1002;

    /// Keeps its own place under a `Layout`.
    bool ignoresLayout = false;

    Anchoring anchoring() const;
    Widget& SetAnchoring(const Anchoring& anchoring);
    Vec2 offset() const;
    void SetOffset(Vec2 offset);
    /// Keeps the offset and the size beyond the anchors.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    /// In its object's own space.
    Rect rect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }

    /// Where a point of its own space shows on the screen; nothing if it is on no canvas or behind the camera.
    std::optional<Vec2> LocalToScreen(Vec2 local) const;
    /// The point of its own space that shows at a point of the screen, which may lie outside its rectangle.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

private:
    static void FitChildren(const Object& object);
    Ref<Widget> FindParent() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    /// Follows the parent's rectangle, keeping the offset.
    void Fit();
    void Resize(Vec2 size);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 extraSize_;
    Vec2 size_;
    /// The parent and its rectangle when this was last fitted; the offset is measured from there.
    Ref<Widget> parent_;
    Rect parentRect_;
};

/// Fades its object's tree, or takes it out of the pointer's reach.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// If not, the buttons and other controls in it still stop a finger, but do nothing.
    bool interactable = true;
    /// If not, fingers pass through it.
    bool blocksPointer = true;
};

/// Whether `holds` is true of every group on `object` and above it.
template <class Predicate>
bool EveryGroupAbove(const Object& object, Predicate holds) {
    const Ref<CanvasGroup> group = object.GetInParents<CanvasGroup>();
    if (!group) return true;
    const Ref<Object> further = group->object().parent();
    return holds(*group) && (!further || EveryGroupAbove(*further, holds));
}

/// Its object's tree shows and can be touched only inside the widget's rectangle.
class RectClip : public Component {};

/// Turns the graphic on its object into an unseen stencil for the graphics below it, each of which shows and can be
/// touched on its own `maskSide`. Masks do not nest.
class Mask : public Component {};

}  // namespace rubble
