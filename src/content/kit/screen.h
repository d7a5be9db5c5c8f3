// The kit that screens are written with: placement, surfaces, labels and lists. Controls are in controls.h, windows
// in windows.h and what lies over the game in hud.h.
//
//     Object& screen = AddScreen(scene, "Menu");
//     AddLabel(screen, "Title", "Rubbleyard", At(Anchor::Top, {0, -40}, {700, 90}), {.size = theme::kTitleText});
//     Object& row = AddRow(screen, "Actions", At(Anchor::Bottom, {0, 40}, {800, 80}));
//     AddButton(row, "Play", Sized(theme::kButtonSize), {.text = "Play", .color = theme::kGreen})
//         .onClick.Add(menu, &Menu::Play);
//
// Every builder adds a last child, which lies on top of its siblings, and returns what game code holds on to.
#pragma once

#include <string>

#include "content/kit/icons.h"
#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/video.h"
#include "engine/ui/widget.h"

namespace rubble::content {

/// What a builder adds to: an object, or the object of a component that another builder returned.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(const Component& component) : object(component.object()) {}

    Object& object;
};

// Placement. Anchor to the nearest edge or corner, and a screen holds from 4:3 to 21:9.

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The widget's own corner, edge or centre lies `offset` from the same one of its parent; x is right and y is up.
/// It still turns and scales about its middle.
Anchoring At(Anchor anchor, Vec2 offset, Vec2 size);
/// In the middle, or wherever a row, column or grid puts it.
Anchoring Sized(Vec2 size);
/// The whole parent, less a margin.
Anchoring Fill(float margin = 0);
struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};
Anchoring Fill(const Margins& margins);
/// A band along the whole of one edge, `margin` away from it and from both ends.
Anchoring Band(Anchor edge, float thickness, float margin = 0);
/// The part of the parent between two fractions of it.
Anchoring Part(Vec2 min, Vec2 max);

// Canvases

/// A screen canvas; a greater order lies on top.
Object& AddScreen(Scene& scene, std::string name, int order = 0);
/// A canvas in the world that faces the camera. It is laid out as `size` and is `width` world units wide.
Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 position, Vec2 size, float width);
/// One line of text in the world that faces the camera, with letters about `height` world units high.
Text& AddWorldLabel(Parent parent, std::string name, std::string text, Vec3 position, float height,
                    Color color = kWhite);

// Surfaces

/// Nothing to see: a widget to hold others. Makes `object` one in the second form, for the root of a template.
Object& AddArea(Parent parent, std::string name, const Anchoring& at = Fill());
Object& MakeArea(Object& object, const Anchoring& at);
/// Nothing to see, but it takes fingers.
Object& AddTouchArea(Parent parent, std::string name, const Anchoring& at = Fill());
/// A shape of your own design, which fingers pass through. The second form is for an object that exists.
Picture& AddShape(Parent parent, std::string name, const Anchoring& at, Color color, const Relief& relief = {});
Picture& MakeShape(Object& object, const Anchoring& at, Color color, const Relief& relief = {});
/// A raised, outlined slab that stops fingers.
Picture& AddPanel(Parent parent, std::string name, const Anchoring& at, Color color = theme::kPaper);
/// A flat rounded patch that fingers pass through: `theme::kWell` on paper, `theme::kGlass` over the game.
Picture& AddPlate(Parent parent, std::string name, const Anchoring& at, Color color, float radius = 18);
/// An opaque sky with sun rays that fills the screen and stops fingers: for loading and story screens.
Picture& AddBackdrop(Parent parent, std::string name, Color color = theme::kBlue);
/// A sprite that keeps its shape.
Picture& AddPicture(Parent parent, std::string name, Sprite sprite, const Anchoring& at);
Picture& AddIcon(Parent parent, std::string name, Icon icon, const Anchoring& at, Color color = kWhite);
/// A framed screen for a player that lives elsewhere.
VideoScreen& AddVideo(Parent parent, std::string name, VideoPlayer& player, const Anchoring& at);

// Text

struct LabelStyle {
    float size = theme::kBodyText;
    /// A light colour gets an outline and reads on anything; on paper use `theme::kInk`.
    Color color = kWhite;
    Anchor align = Anchor::Center;
    bool wraps = false;
    /// What `<sprite=0>` shows.
    Icon sprite = Icon::Coin;
};

/// Text that shrinks if it does not fit.
Text& AddLabel(Parent parent, std::string name, std::string text, const Anchoring& at, const LabelStyle& style = {});
/// A small coloured pill with a word or a number: "NEW", "3", a price.
Text& AddBadge(Parent parent, std::string name, std::string text, const Anchoring& at, Color color = theme::kRed);

// Lists. They place their children; a grid also sizes them.

Object& AddRow(Parent parent, std::string name, const Anchoring& at, Anchor align = Anchor::Center,
               float spacing = theme::kGap);
Object& AddColumn(Parent parent, std::string name, const Anchoring& at, Anchor align = Anchor::Center,
                  float spacing = theme::kGap);
Object& AddGrid(Parent parent, std::string name, const Anchoring& at, Vec2 cellSize, int columns = 0);

// Scrolling lists. Items go into `*list.content`. Those of a column are made as wide as it is.

ScrollList& AddScrollRow(Parent parent, std::string name, const Anchoring& at, Color ground = theme::kWell);
/// The width at which a scroll row shows `count` items `itemWidth` wide side by side, with nothing to scroll.
float ScrollRowWidth(int count, float itemWidth);
ScrollList& AddScrollColumn(Parent parent, std::string name, const Anchoring& at, Color ground = theme::kWell);
ScrollList& AddScrollGrid(Parent parent, std::string name, const Anchoring& at, Vec2 cellSize = theme::kCardSize,
                          Color ground = theme::kWell);

}  // namespace rubble::content
