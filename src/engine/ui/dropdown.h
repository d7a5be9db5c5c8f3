#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace rubble {

class Text;

/// A choice of one of several texts, from a list that opens over the rest of the canvas.
class Dropdown : public Control {
public:
    /// Shows the choice.
    Ref<Text> label;
    /// An inactive child with a `ScrollList` in it, which is copied to open the list.
    Ref<Object> menu;
    /// An inactive button with a text in it, which is copied for each option.
    Ref<Object> item;
    Event<int> onChange;

    const std::vector<std::string>& options() const { return options_; }
    /// Chooses the first, without raising `onChange`.
    void SetOptions(std::vector<std::string> options);
    /// The index of the choice.
    int value() const { return value_; }
    /// Raises `onChange` if that is a change.
    void SetValue(int index);

    void OnClick(const PointerEvent& event) override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    void Show() const;

    std::vector<std::string> options_;
    int value_ = 0;
    Native<Ref<Object>> opened_;
};

}  // namespace rubble
