/*
 * Builds the screen kit's controls out of shapes, icons and labels, then adds the component that
 * gives them their behaviour. Buttons share one path: `MakeKey` shapes the face, measures it and
 * lays out icon and text, and its caller adds a `Button` or `HoldButton`. Sliders, bars and
 * progress bars likewise share `AddBar`, which names the track but returns the fill inside it.
 * Sizes of text and icons are worked out once, while building, so an object needs its anchoring
 * before its content.
 */
#include "content/kit/controls.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr Color kTrack = Color::Hex(0x39406f);
constexpr Color kGlassRim = kWhite.WithAlpha(0.75f);
constexpr Color kChosenTab = kYellow;
constexpr Color kOtherTab = kSlate;
/// A button at least this much wider than high has its icon beside its text.
constexpr float kWide = 1.6f;
/// From here on there is room to keep the text in the middle.
constexpr float kVeryWide = 4;

/// Lights the tab that was clicked last.
class TabLights : public Component {
public:
    std::vector<Ref<Button>> tabs;

    // Recolours the whole set, so the tab that was lit before needs no record. This replaces the
    // colour from the tab's look, while the relief made from that look stays.
    void Light(const Ref<Button>& chosen) {
        for (const Ref<Button>& tab : tabs) tab->Get<Picture>()->color = tab == chosen ? kChosenTab : kOtherTab;
    }
};

/// The size that a widget has, or a button's usual one if a list is yet to size it.
Vec2 SizeOf(const Object& object) {
    const Vec2 size = object.Get<Widget>()->size();
    // Each axis falls back by itself: a button that is 52 high with no width yet counts as
    // `kButtonSize.x` by 52.
    return {size.x > 0 ? size.x : kButtonSize.x, size.y > 0 ? size.y : kButtonSize.y};
}

// `side` is the shorter side of the face. At 60 the corners get a radius of 18 and the lip is 5.4;
// from 80 on the radius stays at 24, and from 100 on the lip stays at 9.
Relief KeyRelief(Color color, float side, bool round) {
    const float radius = round ? kRound : std::min(side * 0.3f, 24.0f);
    // A translucent face gets a thin pale rim and leaves lip, shading, gloss and shadow at their
    // defaults.
    if (color.a < 1) return {.radius = radius, .outline = 3, .outlineColor = kGlassRim};
    return {.radius = radius,
            .outline = kOutline,
            .outlineColor = kInk,
            .lip = std::clamp(side * 0.09f, 4.0f, 9.0f),
            .shading = 0.1f,
            .gloss = 0.34f,
            .shadow = 8};
}

Relief TrackRelief() { return {.radius = kRound, .outline = kOutline, .outlineColor = kInk}; }

// Chooses among four layouts: icon alone, text alone, icon beside text, and icon above a caption.
// `lip` is the raised edge at the bottom, which content must keep clear of: centred parts move up
// by half of it, and filled ones add it to their bottom margin.
void AddButtonContent(Object& button, const ButtonLook& look, Vec2 size, float lip) {
    const float side = std::min(size.x, size.y) - lip;
    const float textSize = std::clamp(side * 0.42f, 14.0f, 40.0f);
    const float inset = std::min(side * 0.28f, 20.0f);
    const auto addIcon = [&](const Anchoring& at) { AddIcon(button, "Icon", look.icon, at); };
    const auto addLabel = [&](const Anchoring& at, float fontSize) {
        AddLabel(button, "Label", look.text, at, {.size = fontSize});
    };

    if (look.text.empty()) {
        if (look.icon != Icon::None)
            addIcon(At(Anchor::Center, {0, lip / 2}, Vec2(side * (look.round ? 0.64f : 0.7f))));
    } else if (look.icon == Icon::None) {
        addLabel(Fill({inset, inset, 6, lip + 6}), textSize);
    } else if (size.x >= size.y * kWide) {
        // An opaque button of 200 by 60 has a lip of 5.4, so `side` is 54.6, `inset` about 15.3
        // and the icon about 36. The icon starts at 12.2 and the text at 54.4.
        const float iconSide = side * 0.66f;
        addIcon(At(Anchor::Left, {inset * 0.8f, lip / 2}, Vec2(iconSide)));
        const float beside = inset * 1.2f + iconSide;
        // From four times as wide as high, the right margin equals the left one, which centres the
        // text on the button. On narrower ones that would waste room the text needs, so it is
        // centred in what the icon leaves.
        addLabel(Fill({beside, size.x >= size.y * kVeryWide ? beside : inset, 6, lip + 6}), textSize);
    } else {
        // On an opaque button of 100 by 100 the lip is 9 and `side` is 91: the icon's centre lies
        // about 14.5 above the middle and the caption's about 20 below it.
        addIcon(At(Anchor::Center, {0, lip / 2 + side * 0.11f}, Vec2(side * 0.54f)));
        // A round face is narrower at the height of the caption, hence the smaller share of the
        // width.
        const float width = look.round ? size.x * 0.64f : size.x - 18;
        addLabel(At(Anchor::Center, {0, lip / 2 - side * 0.27f}, {width, side * 0.2f}), std::max(side * 0.17f, 14.0f));
    }
}

/// Everything of a button but its behaviour.
Object& MakeKey(Object& object, const Anchoring& at, const ButtonLook& look) {
    Picture& face = MakeShape(object, at, look.color);
    // Measured after `MakeShape` has applied the anchoring. The relief follows from this size, and
    // the content in turn needs the relief's lip.
    const Vec2 size = SizeOf(object);
    face.relief = KeyRelief(look.color, std::min(size.x, size.y), look.round);
    face.catchesPointer = true;
    AddButtonContent(object, look, size, face.relief.lip);
    return object;
}

/// A white slot that is typed in or chosen from.
Object& AddSlot(Parent parent, std::string name, const Anchoring& at) {
    Picture& slot =
        AddShape(parent, std::move(name), at, kWhite, {.radius = 16, .outline = kOutline, .outlineColor = kInk});
    slot.catchesPointer = true;
    return slot.object();
}

Text& AddSlotText(Parent slot, std::string name, std::string text, Color color, float rightMargin = 20) {
    Text& label = AddLabel(slot, std::move(name), std::move(text), Fill({20, rightMargin, 6, 6}),
                           {.color = color, .align = Anchor::Left});
    // Turned off so that typed or chosen text shows as it is, without being read as markup.
    label.format.rich = false;
    return label;
}

// Takes the diameter from `at.size.y`, so the anchoring must give a height and can't leave it to
// the parent.
Picture& AddKnob(Parent parent, const Anchoring& at) {
    return AddShape(parent, "Knob", at, kWhite, KeyRelief(kWhite, at.size.y, true));
}

}  // namespace

Button& AddButton(Parent parent, std::string name, const Anchoring& at, const ButtonLook& look) {
    return MakeButton(parent.object.AddChild(std::move(name)), at, look);
}

Button& AddRoundButton(Parent parent, std::string name, const Anchoring& at, Icon icon, Color color) {
    return AddButton(parent, std::move(name), at, {.icon = icon, .color = color, .round = true});
}

HoldButton& AddHoldButton(Parent parent, std::string name, const Anchoring& at, const ButtonLook& look) {
    return MakeKey(parent.object.AddChild(std::move(name)), at, look).Add<HoldButton>();
}

Button& MakeButton(Object& object, const Anchoring& at, const ButtonLook& look) {
    return MakeKey(object, at, look).Add<Button>();
}

CardParts AddCard(Parent parent, std::string name, const Anchoring& at, const CardLook& look) {
    return MakeCard(parent.object.AddChild(std::move(name)), at, look);
}

CardParts MakeCard(Object& object, const Anchoring& at, const CardLook& look) {
    constexpr float kFrame = 9;
    constexpr float kLip = 6;
    constexpr float kGroundRadius = 13;
    MakeShape(object, at, kWhite, {.radius = 22, .outline = kOutline, .outlineColor = kInk, .lip = kLip, .shadow = 8})
        .catchesPointer = true;
    // An anchoring that stretches or leaves the height to a list has none here, so the usual
    // card's height stands in. A height of 200 gives a caption of 38 with text of about 20.5.
    const float height = at.size.y > 0 ? at.size.y : kCardSize.y;
    const float captionHeight = std::clamp(height * 0.19f, 26.0f, 56.0f);

    // The bottom margin leaves room for the caption, the lip and the outline.
    Picture& ground = AddShape(object, "Ground", Fill({kFrame, kFrame, kFrame, kLip + kOutline + captionHeight}),
                               look.color, {.radius = kGroundRadius, .shading = 0.16f});
    if (!look.covers) AddIcon(ground, "Glow", Icon::Glow, Fill(), kWhite.WithAlpha(0.55f));
    Picture& picture = AddPicture(ground, "Picture", look.picture, Fill(look.covers ? 0 : 6));
    picture.keepsAspect = !look.covers;
    // A covering picture reaches the edge of the ground, so it needs the same rounded corners or
    // it would stick out at them.
    picture.relief.radius = look.covers ? kGroundRadius : 0;

    Anchoring captionAt = Band(Anchor::Bottom, captionHeight, kLip + kOutline);
    Text& caption =
        AddLabel(object, "Caption", look.caption, captionAt, {.size = captionHeight * 0.54f, .color = kInk});
    Button& button = object.Add<Button>();
    button.pressedScale = 0.96f;
    return {button, picture, caption};
}

Text& AddLock(Parent card, std::string name, std::string text) {
    // The radius of 22 matches that of the card's own shape in `MakeCard`; change both together.
    Picture& cover = AddPlate(card, std::move(name), Fill(), kInk.WithAlpha(0.66f), 22);
    AddIcon(cover, "Padlock", Icon::Lock, Part({0.28f, 0.42f}, {0.72f, 0.82f}), kYellow);
    return AddLabel(cover, "Label", std::move(text), Part({0.08f, 0.22f}, {0.92f, 0.42f}));
}

Object& AddHighlight(Parent parent, std::string name) {
    const Ref<Picture> shape = parent.object.Get<Picture>();
    constexpr float kWidth = 6;
    // The ring is 6 wide and reaches 5 outside the parent, so it overlaps the edge by 1 and leaves
    // no gap. Its radius grows from the parent's: 22 on a card gives 28. This is read once, so the
    // parent's relief must be set first. A parent without a picture counts as square.
    const float radius = (shape ? shape->relief.radius : 0) + kWidth;
    return AddShape(parent, std::move(name), Fill(1 - kWidth), kYellow, {.radius = radius, .ring = kWidth}).object();
}

std::vector<Ref<Button>> AddTabs(Parent parent, std::string name, const Anchoring& at, Vec2 tabSize,
                                 const std::vector<Tab>& tabs, Flow flow) {
    constexpr float kSpacing = 8;
    Object& bar = flow == Flow::Row ? AddRow(parent, std::move(name), at, Anchor::Center, kSpacing)
                                    : AddColumn(parent, std::move(name), at, Anchor::Top, kSpacing);
    TabLights& lights = bar.Add<TabLights>();
    for (const Tab& tab : tabs) {
        Button& button = AddButton(bar, tab.name, Sized(tabSize), tab.look);
        button.onClick.Add(lights, &TabLights::Light, Ref(button));
        lights.tabs.emplace_back(button);
    }
    // Lights the first tab without a click, so its `onClick` actions don't run and the caller has
    // to show the first page. With no tabs, `front` would be undefined, hence the test.
    if (!tabs.empty()) lights.Light(lights.tabs.front());
    return lights.tabs;
}

Slider& AddSlider(Parent parent, std::string name, const Anchoring& at, Color color) {
    constexpr float kKnob = 48;
    constexpr float kTrackHeight = 26;
    Object& area = AddTouchArea(parent, std::move(name), at);
    Slider& slider = area.Add<Slider>();
    // `ShowRamp` in the colour picker looks this part up by the name "Track", so the two must
    // agree.
    slider.fill = AddBar(area, "Track", Band(Anchor::Center, kTrackHeight, kKnob / 4), color);
    // Inset by half a knob at both ends, so a knob centred on either end still lies within the
    // touch area. In an area 300 wide, its centre has the stretch from 24 to 276.
    Object& run = AddArea(area, "Run", Fill({.left = kKnob / 2, .right = kKnob / 2}));
    slider.handle = AddKnob(run, Sized(Vec2(kKnob))).Get<Widget>();
    return slider;
}

// Both states are complete pictures, each with its own track and knob, of which one is shown at a
// time. The switch starts as off.
Toggle& AddSwitch(Parent parent, std::string name, const Anchoring& at) {
    Toggle& toggle = AddTouchArea(parent, std::move(name), at).Add<Toggle>();
    const auto addState = [&](std::string state, Color color, Anchor side) -> Object& {
        Picture& track = AddShape(toggle, std::move(state), Fill(5), color, TrackRelief());
        // The track is inset by 5 and the knob moved out by 5, which sets the knob flush with the
        // switch's end. At 104 by 56, a knob of 56 sits on a track of 94 by 46.
        AddKnob(track, At(side, {side == Anchor::Left ? -5 : 5, 0}, Vec2(SizeOf(toggle.object()).y)));
        return track.object();
    };
    toggle.whenOn = addState("On", kGreen, Anchor::Right).SetActive(false);
    toggle.whenOff = addState("Off", kSlate, Anchor::Left);
    return toggle;
}

TextField& AddField(Parent parent, std::string name, const Anchoring& at, std::string placeholder) {
    TextField& field = AddSlot(parent, std::move(name), at).Add<TextField>();
    // Has the same margins as the label, so typed text begins where the placeholder did.
    field.placeholder = AddSlotText(field, "Placeholder", std::move(placeholder), kSoftInk.WithAlpha(0.7f)).object();
    field.label = AddSlotText(field, "Label", "", kInk);
    return field;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Anchoring& at) {
    constexpr float kMenuHeight = 280;
    Dropdown& dropdown = AddSlot(parent, std::move(name), at).Add<Dropdown>();
    dropdown.pressedScale = 0.98f;
    // The right margin of 56 clears the arrow, which takes up 16 + 30 = 46.
    dropdown.label = AddSlotText(dropdown, "Label", "", kInk, 56);
    AddIcon(dropdown, "Arrow", Icon::ChevronDown, At(Anchor::Right, {-16, 0}, Vec2(30)), kBlue);

    // Hangs from the slot's bottom edge by its own top, 4 lower and as wide as the slot.
    Picture& menu = AddPanel(dropdown, "Menu", {{0, 0}, {1, 0}, {0.5f, 1}, {0, -4}, {0, kMenuHeight}});
    AddScrollColumn(menu, "Options", Fill({4, 4, 6, 14}), kPaper.WithAlpha(0));
    dropdown.menu = menu.object().SetActive(false);
    // Needs some text here, because `AddButtonContent` makes no "Label" child for an empty one.
    dropdown.item =
        AddButton(dropdown, "Item", Sized({kButtonSize.x, 52}), {.text = "Option"}).object().SetActive(false);
    return dropdown;
}

Picture& AddBar(Parent parent, std::string name, const Anchoring& at, Color color) {
    return AddBarFill(AddShape(parent, std::move(name), at, kTrack, TrackRelief()), "Fill", color);
}

Picture& AddBarFill(Parent track, std::string name, Color color) {
    // The margin keeps the track's outline in view around a full bar.
    return AddShape(track, std::move(name), Fill(kOutline), color, {.radius = kRound, .shading = 0.14f, .gloss = 0.4f});
}

Slider& AddProgress(Parent parent, std::string name, const Anchoring& at, Color color) {
    Picture& fill = AddBar(parent, std::move(name), at, color);
    // `AddBar` returns the fill, so the slider goes on its parent, the track that bears the name.
    // It gets no handle.
    Slider& slider = fill.object().parent()->Add<Slider>();
    slider.fill = fill;
    return slider;
}

Picture& AddGauge(Parent parent, std::string name, const Anchoring& at, Icon icon, Color color) {
    Picture& dial = AddPlate(parent, std::move(name), at, kInk.WithAlpha(0.85f), kRound);
    // Track and fill share this ring and the same margins, so the fill covers the track exactly. A
    // dial 100 high has a ring 13 wide.
    const Relief ring{.radius = kRound, .ring = SizeOf(dial.object()).y * 0.13f};
    AddShape(dial, "Track", Fill(kOutline), kWhite.WithAlpha(0.16f), ring);
    Picture& fill = AddShape(dial, "Fill", Fill(kOutline), color, ring);
    fill.fillMode = FillMode::Clockwise;
    if (icon != Icon::None) AddIcon(dial, "Icon", icon, Part(Vec2(0.24f), Vec2(0.76f)));
    return fill;
}

Text& AddCounter(Parent parent, std::string name, const Anchoring& at, Icon icon) {
    Object& counter = AddArea(parent, std::move(name), at);
    const float height = SizeOf(counter).y;
    AddPlate(counter, "Pill", Fill({height / 4, 0, 2, 2}), kInk.WithAlpha(0.72f), kRound);
    // The icon is larger than the pill and juts out on the left. At a height of 48 it is 60 wide
    // and ends at 55.2, just before the number's margin at 57.6.
    AddIcon(counter, "Icon", icon, At(Anchor::Left, {-height * 0.1f, 0}, Vec2(height * 1.25f)));
    return AddLabel(counter, "Label", "0", Fill({height * 1.2f, height * 0.35f, 4, 4}),
                    {.size = height * 0.55f, .sprite = icon});
}

Object& AddSpinner(Parent parent, std::string name, const Anchoring& at) {
    return AddIcon(parent, std::move(name), Icon::Spinner, at).object();
}

}  // namespace rubble::content
