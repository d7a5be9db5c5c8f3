/*
 * Places the child widgets of an object in a row, column or grid. A change puts the layout in a
 * queue held by Ui, at most once at a time, and arranging it later measures the children, fits the
 * widget to them if asked, and only then positions them inside the padding. That order matters,
 * since fitting moves the edges that the positions are counted from.
 */
#include "engine/ui/layout.h"

#include "engine/game.h"
#include "engine/ui/ui.h"

namespace rubble {
namespace {

// A widget's rectangle is relative to its object's origin, so with a minimum of (-50, -20) a
// corner at (0, 0) puts the origin at (50, 20). The size must be set before this, because it moves
// that minimum.
void PutCorner(Widget& item, Vec2 bottomLeft) {
    item.object().SetLocalPosition({bottomLeft - item.rect().min, item.object().localPosition().z});
}

/// A block of `size` placed in `room`.
Rect Aligned(const Rect& room, Vec2 size, Vec2 align) {
    // A width of 50 in a room of 200 starts 75 in when centred. If the block is larger than the
    // room the difference is negative, and it spills over on the sides away from its alignment.
    const Vec2 min = room.min + (room.size() - size) * align;
    return {min, min + size};
}

}  // namespace

void Layout::Invalidate() {
    if (live() && !std::exchange(*queued_, true)) game().ui().unsettled_.emplace_back(*this);
}

void Layout::OnStart() { game().ui().Settle(); }

void Layout::Arrange() {
    std::vector<Ref<Widget>> items;
    for (const Object* child : object().childList()) {
        const Ref<Widget> item = child->active() ? child->Get<Widget>() : nullptr;
        if (item && !item->ignoresLayout) items.push_back(item);
    }
    if (const Ref<Widget> widget = Get<Widget>()) {
        arrangement_.flow == Flow::Grid ? ArrangeGrid(*widget, items) : ArrangeLine(*widget, items);
    }
    // Cleared last, since the sizes that it sets itself call for no second round.
    queued_ = false;
}

void Layout::ArrangeLine(Widget& widget, const std::vector<Ref<Widget>>& items) const {
    const bool isRow = arrangement_.flow == Flow::Row;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;

    Vec2 content;
    for (const Ref<Widget>& item : items) {
        // Spacing goes only between items: three of 50 with a spacing of 10 take 170.
        content[along] += item->size()[along] + (item == items.front() ? 0 : arrangement_.spacing);
        content[across] = std::max(content[across], item->size()[across]);
    }
    const Rect room = MakeRoom(widget, content);
    const Rect block = Aligned(room, content, arrangement_.align);

    float used = 0;
    for (const Ref<Widget>& item : items) {
        Vec2 size = item->size();
        if (arrangement_.stretches) size[across] = room.size()[across];
        item->SetSize(size);
        Vec2 corner = Aligned(room, size, arrangement_.align).min;
        // The y axis points up, so a column is filled from its top down. From a top of 100,
        // heights 30 and 20 with a spacing of 10 get their bottoms at 70 and 40.
        corner[along] = isRow ? block.min.x + used : block.max.y - used - size.y;
        PutCorner(*item, corner);
        used += size[along] + arrangement_.spacing;
    }
}

void Layout::ArrangeGrid(Widget& widget, const std::vector<Ref<Widget>>& items) const {
    const float spacing = arrangement_.spacing;
    const Vec2 pitch = arrangement_.cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the width: (320 + 10) / 110
    // fits 3 cells of 100 spaced by 10. This reads the width before MakeRoom may change it.
    const int fitting = FloorToInt((widget.size().x - 2 * arrangement_.padding.x + spacing) / pitch.x);
    const int columns = arrangement_.columns > 0 ? arrangement_.columns : std::max(fitting, 1);
    const int count = static_cast<int>(items.size());

    // Rows are rounded up, so 7 items in 3 columns take (7 + 2) / 3 = 3. With no items the height
    // would be minus one spacing, hence the floor of zero.
    const Vec2 content = glm::max(Vec2(columns, (count + columns - 1) / columns) * pitch - spacing, 0.0f);
    const Rect block = Aligned(MakeRoom(widget, content), content, arrangement_.align);
    for (int i = 0; i < count; ++i) {
        items[i]->SetSize(arrangement_.cellSize);
        PutCorner(*items[i],
                  {block.min.x + i % columns * pitch.x, block.max.y - (i / columns + 1) * pitch.y + spacing});
    }
}

Rect Layout::MakeRoom(Widget& widget, Vec2 content) const {
    const Vec2 padding = arrangement_.padding;
    const Vec2 fitted = content + padding * 2.0f;
    if (arrangement_.fitsWidth) widget.SetSize({fitted.x, widget.size().y});
    if (arrangement_.fitsHeight) widget.SetSize({widget.size().x, fitted.y});
    // The rectangle is read again here, after any resizing above.
    return {widget.rect().min + padding, widget.rect().max - padding};
}

}  // namespace rubble
