#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace rubble {

enum class Flow { Row, Column, Grid };

struct Arrangement {
    Flow flow = Flow::Row;
    float spacing = 0;
    /// Kept free at the left and right, and at the top and bottom.
    Vec2 padding;
    /// Where the children lie if there is room to spare: (0, 1) is the top left.
    Vec2 align{0.5f};
    /// In a grid: the size that every child is given.
    Vec2 cellSize{100};
    /// In a grid: 0 means as many as fit.
    int columns = 0;
    /// Makes the children as high as a row or as wide as a column.
    bool stretches = false;
    /// Sizes the widget to its children.
    bool fitsWidth = false;
    bool fitsHeight = false;
};

/// Lines up the active widgets directly below it in sibling order, from the left and from the top. It works only
/// when one of them comes, goes or changes size, and has done so by the first frame.
class Layout : public Component {
public:
    static constexpr int kOrder = -1000;

    explicit Layout(const Arrangement& arrangement = {}) : arrangement_(arrangement) {}

    const Arrangement& arrangement() const { return arrangement_; }
    /// Has it arranged before the next touch or picture, or by `Ui::Settle`.
    void Invalidate();

    void OnEnable() override { Invalidate(); }
    void OnStart() override;

private:
    friend class Ui;

    void Arrange();
    void ArrangeLine(Widget& widget, const std::vector<Ref<Widget>>& items) const;
    void ArrangeGrid(Widget& widget, const std::vector<Ref<Widget>>& items) const;
    /// Fits the widget to `content` if asked to, and returns the room inside the padding.
    Rect MakeRoom(Widget& widget, Vec2 content) const;

    Arrangement arrangement_;
    Native<bool> queued_;
};

}  // namespace rubble
