// A choice among a few items, made with the mouse wheel.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Picture;

struct Item {
    Ref<Picture> overlay;
    /// What is shown, and what is hidden, while it is selected.
    std::vector<Ref<Object>> activateObj;
    std::vector<Ref<Object>> deactivateObj;

    void SetSelected(bool selected) const;
};

class Demo_SimpleInventory : public Component {
public:
    /// At least one.
    std::vector<Item> items;
    int currentItem = 0;

    void SelectItem(int index);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace rubble
