/*
 * Keeps a widget's rectangle in step with that of the nearest widget above it. The object's
 * position is the stored place, and the offset is worked out from it and the remembered parent
 * rectangle; the size is the span between the anchors plus an extra. Fit takes in a new parent
 * rectangle, and Resize passes a changed size down to the children and marks the layouts on the
 * widget and its parent as out of date.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/plane.h"

namespace rubble {
namespace {

void InvalidateLayoutOn(const Ref<Widget>& widget) {
    if (!widget) return;
    if (const Ref<Layout> layout = widget->Get<Layout>()) layout->Invalidate();
}

}  // namespace

Anchoring Widget::anchoring() const { return {anchorMin_, anchorMax_, pivot_, offset(), extraSize_}; }

Widget& Widget::SetAnchoring(const Anchoring& anchoring) {
    anchorMin_ = anchoring.anchorMin;
    anchorMax_ = anchoring.anchorMax;
    extraSize_ = anchoring.size;
    const bool pivotMoved = std::exchange(pivot_, anchoring.pivot) != anchoring.pivot;
    // Needs the new anchors and pivot in place, as AnchorPoint reads them.
    SetOffset(anchoring.offset);
    Fit();
    // A new pivot shifts rect() even at the same size, where Resize returns before it reaches the
    // children.
    if (pivotMoved) FitChildren(object());
    return *this;
}

Vec2 Widget::offset() const { return Vec2(object().localPosition()) - AnchorPoint(); }

void Widget::SetOffset(Vec2 offset) { object().SetLocalPosition({AnchorPoint() + offset, object().localPosition().z}); }

void Widget::SetAnchors(Vec2 min, Vec2 max) { SetAnchoring({min, max, pivot_, offset(), extraSize_}); }

void Widget::SetSize(Vec2 size) {
    // The extra may be negative: in a parent 400 wide with anchors 0 and 1, a width of 300 stores
    // -100, and the widget becomes 400 wide when the parent grows to 500.
    extraSize_ = size - AnchorSpan();
    Resize(size);
}

std::optional<Vec2> Widget::LocalToScreen(Vec2 local) const {
    const Ref<Canvas> canvas = object().GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    return canvas->LocalToScreen(Apply(ToAncestor(object(), canvas->object()), local));
}

std::optional<Vec2> Widget::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = object().GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    const std::optional<Vec2> onCanvas = canvas->ScreenToLocal(screenPoint);
    const std::optional<PlaneTransform> toLocal = Inverted(ToAncestor(object(), canvas->object()));
    if (!onCanvas || !toLocal) return std::nullopt;
    return Apply(*toLocal, *onCanvas);
}

void Widget::OnEnable() {
    Fit();
    InvalidateLayoutOn(parent_);
}

void Widget::OnDisable() { InvalidateLayoutOn(parent_); }

void Widget::OnReparented() {
    // This is still the old parent, which has lost a child; the new one is told at the end, once
    // parent_ names it.
    InvalidateLayoutOn(parent_);
    const Ref<Widget> parent = FindParent();
    if (parent == parent_) return;
    // It stays where the move has put it, and at its size.
    parent_ = parent;
    parentRect_ = parent ? parent->rect() : Rect{};
    extraSize_ = size_ - AnchorSpan();
    InvalidateLayoutOn(parent_);
}

// Looks through objects without a widget and stops at the first widget on each branch, whose own
// Resize carries on from there if its size changes.
void Widget::FitChildren(const Object& object) {
    for (const Object* child : object.childList()) {
        if (const Ref<Widget> widget = child->Get<Widget>()) {
            widget->Fit();
        } else {
            FitChildren(*child);
        }
    }
}

Ref<Widget> Widget::FindParent() const {
    const Ref<Object> parent = object().parent();
    return parent ? parent->GetInParents<Widget>() : nullptr;
}

// With anchors 0 and 1 and a pivot of 0.25, this lies a quarter of the way across the parent.
Vec2 Widget::AnchorPoint() const { return parentRect_.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_); }

Vec2 Widget::AnchorSpan() const { return parentRect_.size() * (anchorMax_ - anchorMin_); }

void Widget::Fit() {
    parent_ = FindParent();
    const Rect parentRect = parent_ ? parent_->rect() : Rect{};
    if (parentRect != parentRect_) {
        // Read before parentRect_ changes, because the offset is measured from it. Read
        // afterwards, it would hold the widget still instead of letting it follow its parent.
        const Vec2 kept = offset();
        parentRect_ = parentRect;
        SetOffset(kept);
    }
    Resize(AnchorSpan() + extraSize_);
}

void Widget::Resize(Vec2 size) {
    // Rounding must not set two layouts going for ever.
    constexpr float kUnnoticed = 0.001f;
    if (Distance(size, size_) < kUnnoticed) return;
    // Stored before the children are fitted, since they read it through rect().
    size_ = size;
    FitChildren(object());
    InvalidateLayoutOn(*this);
    InvalidateLayoutOn(parent_);
}

}  // namespace rubble
