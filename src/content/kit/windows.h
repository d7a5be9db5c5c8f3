// The screen kit's windows. Each covers its parent, stops fingers and keys from reaching what is behind it and frees
// the mouse. They are made open: hide one with `root.SetActive(false)`.
#pragma once

#include <string>

#include "content/kit/controls.h"

namespace rubble {
class ColorPicker;
}

namespace rubble::content {

/// Darkens all that is behind it: the ground of a window of your own design.
Object& AddDimmer(Parent parent, std::string name, Color color = theme::kShade);
/// A dimmer with a rounded hole through which a control is seen and touched. Returns the hole, which may be moved;
/// the whole is its parent.
Widget& AddSpotlight(Parent parent, std::string name, const Anchoring& hole, float radius = 24);

/// What the close button, which Escape also works, does by itself.
enum class Closing { Hides, Nothing, NoButton };

struct WindowLook {
    std::string title;
    /// Up to 1200 by 640.
    Vec2 size{760, 480};
    Color color = theme::kBlue;
    Closing closing = Closing::Hides;
};
struct WindowParts {
    /// The dimmer, which has the window's name.
    Object& root;
    /// The paper below the title: the size less 48 in width and 124 in height.
    Object& body;
    Text& title;
    /// Named "Close".
    Ref<Button> close;
};

WindowParts AddWindow(Parent parent, std::string name, const WindowLook& look);

struct QuestionLook {
    std::string title;
    std::string text;
    std::string yes = "Yes";
    std::string no = "No";
    /// Makes "Yes" red: for what cannot be undone.
    bool dangerous = false;
};
struct QuestionParts {
    Object& root;
    Text& text;
    /// Named "Yes" and "No", and worked by Enter and Escape. They do nothing by themselves.
    Button& yes;
    Button& no;
};

QuestionParts AddQuestion(Parent parent, std::string name, const QuestionLook& look);

/// A window at the left that leaves the game in plain view. Unlike the others it is made closed; see
/// `ColorPicker::Open`.
ColorPicker& AddColorPicker(Parent parent, std::string name);

}  // namespace rubble::content
