/*
 * Keeps one item of a list selected and moves the choice with the mouse wheel, wrapping at both
 * ends.
 */
#include "sandbox/weapons/item_selector.h"

#include "engine/game.h"
#include "engine/platform/input.h"
#include "engine/ui/picture.h"

namespace rubble {

void Item::SetSelected(bool selected) const {
    overlay->object().SetActive(selected);
    for (const Ref<Object>& shown : activateObj) shown->SetActive(selected);
    for (const Ref<Object>& hidden : deactivateObj) hidden->SetActive(!selected);
}

void Demo_SimpleInventory::SelectItem(int index) {
    // The old item goes first, so that an object listed by both ends up as the new one wants it.
    items.at(currentItem).SetSelected(false);
    currentItem = index;
    items.at(currentItem).SetSelected(true);
}

void Demo_SimpleInventory::OnStart() {
    for (const Item& item : items) item.overlay->object().SetActive(false);
    currentItem = 0;
    items.at(currentItem).SetSelected(true);
}

void Demo_SimpleInventory::OnFrame() {
    const float scrolled = game().input().wheel();
    if (scrolled == 0) return;
    const int count = static_cast<int>(items.size());
    const int index = currentItem + RoundToInt(-scrolled);
    // With 3 items, one notch past item 2 gives 3 and so item 0, and one before item 0 gives -1
    // and so item 2. A bigger jump past an end lands on the same items.
    SelectItem(index < 0 ? count - 1 : index < count ? index : 0);
}

}  // namespace rubble
