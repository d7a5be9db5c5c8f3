// The screen kit's controls and gauges.
#pragma once

#include <string>
#include <vector>

#include "content/kit/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace rubble::content {

/// A button has a text, an icon or both; they are its children "Label" and "Icon", and its own `Picture` holds its
/// colour. On a button about as high as wide the text is a caption below the icon.
struct ButtonLook {
    std::string text;
    Icon icon = Icon::None;
    /// A translucent colour, such as `theme::kGlass`, gives a flat button that hides little of the game.
    Color color = theme::kBlue;
    bool round = false;
};

Button& AddButton(Parent parent, std::string name, const Anchoring& at, const ButtonLook& look);
Button& AddRoundButton(Parent parent, std::string name, const Anchoring& at, Icon icon, Color color = theme::kBlue);
HoldButton& AddHoldButton(Parent parent, std::string name, const Anchoring& at, const ButtonLook& look);
/// Makes a button of an object that exists: the root of a template.
Button& MakeButton(Object& object, const Anchoring& at, const ButtonLook& look);

struct CardLook {
    std::string caption;
    Sprite picture;
    /// Behind the picture.
    Color color = theme::kBlue;
    /// Stretches the picture over the whole of that ground: for a photograph.
    bool covers = false;
};
struct CardParts {
    Button& button;
    Picture& picture;
    Text& caption;
};

/// A tile with a picture over a caption.
CardParts AddCard(Parent parent, std::string name, const Anchoring& at, const CardLook& look);
CardParts MakeCard(Object& object, const Anchoring& at, const CardLook& look);
/// Covers a card with a padlock and a line of text, and returns the text. The cover is the text's parent.
Text& AddLock(Parent card, std::string name, std::string text);
/// A bright frame around its parent, to be shown while that is the chosen one.
Object& AddHighlight(Parent parent, std::string name);

struct Tab {
    std::string name;
    ButtonLook look;
};
/// A row or column of equal buttons, of which the one last clicked is lit; at first that is the first.
/// Showing the pages is left to the buttons' actions.
std::vector<Ref<Button>> AddTabs(Parent parent, std::string name, const Anchoring& at, Vec2 tabSize,
                                 const std::vector<Tab>& tabs, Flow flow = Flow::Row);

/// Looks best about 48 high.
Slider& AddSlider(Parent parent, std::string name, const Anchoring& at, Color color = theme::kYellow);
/// An on-off switch; looks best at about 104 by 56.
Toggle& AddSwitch(Parent parent, std::string name, const Anchoring& at);
TextField& AddField(Parent parent, std::string name, const Anchoring& at, std::string placeholder);
Dropdown& AddDropdown(Parent parent, std::string name, const Anchoring& at);

// Gauges. Fingers pass through them, and the filled picture is a child of the object that is named.

/// Returns the picture to fill. Another `AddBarFill` on the same track lies over it: a trail, then the health.
Picture& AddBar(Parent parent, std::string name, const Anchoring& at, Color color = theme::kGreen);
Picture& AddBarFill(Parent track, std::string name, Color color);
/// A bar for code that wants a slider.
Slider& AddProgress(Parent parent, std::string name, const Anchoring& at, Color color = theme::kGreen);
/// A ring that fills clockwise around an icon. Returns the picture to fill.
Picture& AddGauge(Parent parent, std::string name, const Anchoring& at, Icon icon, Color color = theme::kOrange);
/// A dark pill with an icon at its left end and a number; returns the number. Looks best at about 180 by 48.
Text& AddCounter(Parent parent, std::string name, const Anchoring& at, Icon icon);
/// A ring of dots, drawn for a rotator that turns it anticlockwise.
Object& AddSpinner(Parent parent, std::string name, const Anchoring& at);

}  // namespace rubble::content
