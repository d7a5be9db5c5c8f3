/*
 * Builds the widgets of a screen as objects in the scene, each placed by an Anchoring. The
 * placement functions turn an edge, an offset and margins into two anchor fractions, an offset for
 * the widget's middle and a size that counts on top of the span between the anchors. The surface
 * builders lead down to MakeArea, which gives an object its widget, and MakeShape, which adds a
 * picture to it. Labels, rows and scrolling lists are put together from those same pieces. Nothing
 * is remembered between calls; the results live in the objects.
 */
#include "content/kit/screen.h"

#include "engine/scene/scene.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kTextOutline = 0.11f;
constexpr float kTextDrop = 0.075f;
/// Text lighter than this gets an outline.
constexpr float kLightText = 0.55f;
constexpr float kScrollPadding = 16;
constexpr float kThumbWidth = 7;

// Relies on the order of Anchor: rows of three, from the bottom left upwards. TopRight is 8, so 8
// % 3 = 2 and 8 / 3 = 2 give (1, 1); Left is 3 and gives (0, 0.5). Reordering the enum would move
// every widget that is placed by it.
Vec2 FractionOf(Anchor anchor) { return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f; }

Object& AddArranged(Parent parent, std::string name, const Anchoring& at, const Arrangement& arrangement) {
    Object& list = AddArea(parent, std::move(name), at);
    list.Add<Layout>(arrangement);
    return list;
}

// The plate clips and takes the pointer, the content below it holds the items, and the ScrollList
// on the plate ties the content to the thumb. The plate must catch the pointer itself, since
// plates let it through by default.
ScrollList& AddScroll(Parent parent, std::string name, const Anchoring& at, Color ground, Arrangement arrangement) {
    // A grid counts as vertical here, just like a column.
    const bool horizontal = arrangement.flow == Flow::Row;
    arrangement.padding = Vec2(kScrollPadding);
    // The content fits its items along the scrolling axis only. Across it, the anchors below tie
    // it to the plate.
    arrangement.fitsWidth = horizontal;
    arrangement.fitsHeight = !horizontal;

    Picture& plate = AddPlate(parent, std::move(name), at, ground);
    plate.catchesPointer = true;
    plate.object().Add<RectClip>();
    // A row begins at the left edge and spans the plate's height; the others begin at the top edge
    // and span its width.
    const Anchoring start = horizontal ? Anchoring{{0, 0}, {0, 1}, {0, 0.5f}} : Anchoring{{0, 1}, {1, 1}, {0.5f, 1}};
    Object& content = AddArranged(plate, "Content", start, arrangement);

    Anchoring trackAt = Band(horizontal ? Anchor::Bottom : Anchor::Right, kThumbWidth, 4);
    // Band has already taken 4 off each end, a size of -8. Another 16 makes it -24, so the track
    // stops 12 short of both ends and keeps clear of the plate's rounded corners.
    trackAt.size[horizontal ? 0 : 1] -= kScrollPadding;
    // The thumb has to show on its ground: dark on a light one, white on a dark one. The red
    // channel alone stands for the ground's lightness.
    const Color thumbColor = ground.r > kLightText ? kInk.WithAlpha(0.3f) : kWhite.WithAlpha(0.5f);
    Picture& thumb = AddPlate(AddArea(plate, "Track", trackAt), "Thumb", Fill(), thumbColor, kRound);

    ScrollList& list = plate.object().Add<ScrollList>();
    list.content = content.Get<Widget>();
    list.horizontal = horizontal;
    list.thumb = thumb.Get<Widget>();
    return list;
}

Text& MakeLabel(Object& object, std::string text, const LabelStyle& style) {
    Text& label = object.Add<Text>();
    label.SetText(std::move(text));
    label.color = style.color;
    label.format = {.fontSize = style.size, .align = FractionOf(style.align), .wraps = style.wraps};
    label.sprites = {IconSprite(style.sprite)};
    label.outlineColor = kInk;
    if (std::max({style.color.r, style.color.g, style.color.b}) > kSoftInk.b + 0.1f) {
        label.outline = kTextOutline;
        label.drop = kTextDrop;
    }
    return label;
}

}  // namespace

// The stored offset is that of the widget's middle, so half the size is added on the side that
// faces inward. At(Top, {0, -40}, {700, 90}) has the fraction (0.5, 1) and the offset (0, -40 -
// 45) = (0, -85), which leaves the upper edge 40 below the parent's.
Anchoring At(Anchor anchor, Vec2 offset, Vec2 size) {
    const Vec2 fraction = FractionOf(anchor);
    return {.anchorMin = fraction, .anchorMax = fraction, .offset = offset + size * (0.5f - fraction), .size = size};
}

Anchoring Sized(Vec2 size) { return {.size = size}; }

Anchoring Fill(float margin) { return Fill({margin, margin, margin, margin}); }

// With the anchors on the parent's corners, a negative size shrinks the widget, and the offset
// makes up for unequal margins. Left 12, right 12, top 8 and bottom 10 give the size (-24, -18)
// and the offset (0, 1).
Anchoring Fill(const Margins& margins) {
    const Vec2 near(margins.left, margins.bottom);
    const Vec2 far(margins.right, margins.top);
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .offset = (near - far) / 2.0f, .size = -near - far};
}

// Takes one of the four edges, not a corner or the centre. At first places a square of `thickness`
// in the middle of the edge, pushed inward by the margin; then the axis along the edge is
// stretched. Bottom with thickness 7 and margin 4 gives the offset (0, 7.5) and the size (-8, 7).
Anchoring Band(Anchor edge, float thickness, float margin) {
    const int along = edge == Anchor::Left || edge == Anchor::Right ? 1 : 0;
    Anchoring at = At(edge, (1.0f - 2.0f * FractionOf(edge)) * margin, Vec2(thickness));
    at.anchorMin[along] = 0;
    at.anchorMax[along] = 1;
    at.size[along] = -2 * margin;
    return at;
}

Anchoring Part(Vec2 min, Vec2 max) { return {.anchorMin = min, .anchorMax = max}; }

Object& AddScreen(Scene& scene, std::string name, int order) {
    Object& screen = MakeArea(scene.Add(std::move(name)), Sized(Canvas::kReferenceSize));
    screen.Add<Canvas>().sortingOrder = order;
    return screen;
}

Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 position, Vec2 size, float width) {
    Object& object = AddArea(parent, std::move(name), Sized(size));
    // One scale for all axes keeps the proportions, while the contents are still laid out in
    // canvas units. A size 400 wide shown 2 units wide is scaled by 0.005. `size.x` must not be
    // zero.
    object.SetLocalPosition(position).SetLocalScale(width / size.x);
    Canvas& canvas = object.Add<Canvas>(Canvas::Space::World);
    canvas.facesCamera = true;
    return canvas;
}

Text& AddWorldLabel(Parent parent, std::string name, std::string text, Vec3 position, float height, Color color) {
    // The strip is 40 letter heights long, to leave room for a line of text. Its world width is
    // therefore 40 times `height`, and the canvas scale comes to height / kLargeText.
    const Vec2 size(kLargeText * 40, kLargeText);
    Canvas& canvas = AddWorldCanvas(parent, std::move(name), position, size, height * size.x / size.y);
    return MakeLabel(canvas.object(), std::move(text), {.size = kLargeText, .color = color});
}

Object& AddArea(Parent parent, std::string name, const Anchoring& at) {
    return MakeArea(parent.object.AddChild(std::move(name)), at);
}

// Reuses a widget that the object already has, so calling this again moves the object.
Object& MakeArea(Object& object, const Anchoring& at) { return object.GetOrAdd<Widget>().SetAnchoring(at).object(); }

Object& AddTouchArea(Parent parent, std::string name, const Anchoring& at) {
    // Catching the pointer is a property of a picture, so a plain area would not do; a clear one
    // stays unseen.
    Picture& area = AddShape(parent, std::move(name), at, kClear);
    area.catchesPointer = true;
    return area.object();
}

Picture& AddShape(Parent parent, std::string name, const Anchoring& at, Color color, const Relief& relief) {
    return MakeShape(parent.object.AddChild(std::move(name)), at, color, relief);
}

// Adds a picture without looking for an earlier one, unlike the widget in MakeArea, so call it
// once for an object.
Picture& MakeShape(Object& object, const Anchoring& at, Color color, const Relief& relief) {
    Picture& shape = MakeArea(object, at).Add<Picture>();
    shape.color = color;
    shape.relief = relief;
    return shape;
}

Picture& AddPanel(Parent parent, std::string name, const Anchoring& at, Color color) {
    Picture& panel =
        AddShape(parent, std::move(name), at, color,
                 {.radius = 28, .outline = 4, .outlineColor = kInk, .lip = 8, .shading = 0.02f, .shadow = 18});
    panel.catchesPointer = true;
    return panel;
}

Picture& AddPlate(Parent parent, std::string name, const Anchoring& at, Color color, float radius) {
    return AddShape(parent, std::move(name), at, color, {.radius = radius});
}

Picture& AddBackdrop(Parent parent, std::string name, Color color) {
    Picture& sky = AddShape(parent, std::move(name), Fill(), color, {.shading = 0.3f});
    sky.catchesPointer = true;
    // The rays come before the glow because later children lie on top. Both have a fixed size
    // about the middle and do not stretch with the screen.
    AddIcon(sky, "Rays", Icon::Rays, Sized(Vec2(2000)), kWhite.WithAlpha(0.22f));
    AddIcon(sky, "Glow", Icon::Glow, Sized(Vec2(1000)), kWhite.WithAlpha(0.3f));
    return sky;
}

Picture& AddPicture(Parent parent, std::string name, Sprite sprite, const Anchoring& at) {
    // White leaves the sprite's own colours as they are; AddIcon puts its tint in afterwards.
    Picture& picture = AddShape(parent, std::move(name), at, kWhite);
    picture.sprite = std::move(sprite);
    picture.keepsAspect = true;
    return picture;
}

Picture& AddIcon(Parent parent, std::string name, Icon icon, const Anchoring& at, Color color) {
    Picture& picture = AddPicture(parent, std::move(name), IconSprite(icon), at);
    picture.color = color;
    return picture;
}

VideoScreen& AddVideo(Parent parent, std::string name, VideoPlayer& player, const Anchoring& at) {
    Picture& frame = AddPlate(parent, std::move(name), at, kInk, 20);
    VideoScreen& screen = AddArea(frame, "Film", Fill(5)).Add<VideoScreen>();
    screen.player = player;
    // The frame's radius of 20 less the inset of 5, so that both corners curve about the same
    // point. Change the three numbers together.
    screen.relief.radius = 15;
    return screen;
}

Text& AddLabel(Parent parent, std::string name, std::string text, const Anchoring& at, const LabelStyle& style) {
    return MakeLabel(AddArea(parent, std::move(name), at), std::move(text), style);
}

Text& AddBadge(Parent parent, std::string name, std::string text, const Anchoring& at, Color color) {
    Picture& pill = AddShape(parent, std::move(name), at, color,
                             {.radius = kRound, .outline = 3, .outlineColor = kInk, .shading = 0.12f});
    // The bottom margin is 2 more than the top one, which lifts the text by 1.
    return AddLabel(pill, "Label", std::move(text), Fill({12, 12, 8, 10}), {.size = kSmallText});
}

Object& AddRow(Parent parent, std::string name, const Anchoring& at, Anchor align, float spacing) {
    return AddArranged(parent, std::move(name), at,
                       {.flow = Flow::Row, .spacing = spacing, .align = FractionOf(align)});
}

Object& AddColumn(Parent parent, std::string name, const Anchoring& at, Anchor align, float spacing) {
    return AddArranged(parent, std::move(name), at,
                       {.flow = Flow::Column, .spacing = spacing, .align = FractionOf(align)});
}

Object& AddGrid(Parent parent, std::string name, const Anchoring& at, Vec2 cellSize, int columns) {
    return AddArranged(parent, std::move(name), at,
                       {.flow = Flow::Grid, .spacing = kGap, .cellSize = cellSize, .columns = columns});
}

ScrollList& AddScrollRow(Parent parent, std::string name, const Anchoring& at, Color ground) {
    return AddScroll(parent, std::move(name), at, ground, {.flow = Flow::Row, .spacing = kGap});
}

// Has to agree with the spacing of AddScrollRow and the padding of AddScroll. Three items 100 wide
// need 300, two gaps and 2 * 16 of padding; no items need just the padding of 32.
float ScrollRowWidth(int count, float itemWidth) {
    return static_cast<float>(count) * itemWidth + static_cast<float>(std::max(count - 1, 0)) * kGap +
           2 * kScrollPadding;
}

ScrollList& AddScrollColumn(Parent parent, std::string name, const Anchoring& at, Color ground) {
    return AddScroll(parent, std::move(name), at, ground, {.flow = Flow::Column, .spacing = 10, .stretches = true});
}

ScrollList& AddScrollGrid(Parent parent, std::string name, const Anchoring& at, Vec2 cellSize, Color ground) {
    return AddScroll(parent, std::move(name), at, ground, {.flow = Flow::Grid, .spacing = kGap, .cellSize = cellSize});
}

}  // namespace rubble::content
