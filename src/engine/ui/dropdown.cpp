/*
 * Keeps a list of texts and the index of the chosen one, and builds the open list anew at each
 * click. The list hangs under a clear cover added to the canvas, whose button closes it when a
 * click lands beside the options. Destroying that cover removes everything that was opened.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace rubble {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = 0;
    Close();
    Show();
}

void Dropdown::SetValue(int index) {
    // An index out of range is ignored, which also makes every call on an empty dropdown do
    // nothing.
    if (index < 0 || index >= std::ssize(options_) || index == value_) return;
    value_ = index;
    Show();
    onChange.Raise(index);
}

void Dropdown::OnClick(const PointerEvent&) {
    if (AcceptClick()) Open();
}

void Dropdown::Open() {
    Close();
    Object& cover = object().GetInParents<Canvas>()->object().AddChild("Dropdown list");
    opened_ = cover;
    cover.Add<Widget>().SetAnchoring({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
    Picture& catcher = cover.Add<Picture>();
    catcher.color = kClear;
    catcher.catchesPointer = true;
    cover.Add<Button>().onClick.Add(*this, &Dropdown::Close);
    // The list is painted inside the cover's transform, so a cover that shrank under a finger
    // would shrink the list with it.
    cover.Get<Button>()->pressedScale = 1;

    // It is copied in place first, so that it takes its size and position from here.
    Object& list = menu->Copy(object()).SetActive(true).SetParent(cover);
    const float bottom = list.localPosition().y + list.Get<Widget>()->rect().min.y * list.localScale().y;
    const float belowCanvas = cover.Get<Widget>()->rect().min.y - bottom;
    // A list whose bottom is at -400 on a canvas that ends at -360 moves up by 40.
    if (belowCanvas > 0) list.SetLocalPosition(list.localPosition() + kUp * belowCanvas);

    Object& content = list.GetInChildren<ScrollList>()->content->object();
    for (int index = 0; index < std::ssize(options_); ++index) {
        Object& option = item->Copy(content).SetName(options_[index]).SetActive(true);
        option.GetInChildren<Text>()->SetText(options_[index]);
        Event<>& onClick = option.Get<Button>()->onClick;
        // Closing comes first, so listeners of `onChange` run when the list has already been let
        // go.
        onClick.Add(*this, &Dropdown::Close);
        onClick.Add(*this, &Dropdown::SetValue, index);
    }
}

void Dropdown::Close() {
    // The handle is emptied before the destruction, so closing again does nothing.
    if (const Ref<Object> cover = std::exchange(*opened_, nullptr)) cover->Destroy();
}

void Dropdown::Show() const {
    if (label) label->SetText(options_.empty() ? "" : options_[value_]);
}

}  // namespace rubble
