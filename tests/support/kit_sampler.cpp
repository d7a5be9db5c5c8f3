/*
 * Fills three screens with the widgets of the screen kit, in varied states and with fixed
 * contents. The window sampler puts tabs and cards on the left of its body and a form on the
 * right. The other two lay out a head-up display and a sheet of icons. None of them keeps state;
 * each only adds children to the screen it is given.
 */
#include "support/kit_sampler.h"

#include "content/kit/hud.h"
#include "content/kit/windows.h"

namespace rubble {
namespace {

using namespace content;
using namespace content::theme;

void AddCards(Object& body) {
    AddTabs(body, "Tabs", At(Anchor::TopLeft, {}, {736, 60}), {178, 60},
            {{"Mobs", {"Mobs", Icon::Monster}},
             {"Cars", {"Cars", Icon::Car}},
             {"Houses", {"Houses", Icon::Building}},
             {"Nature", {"Nature", Icon::Tree}}});
    // The right inset of 376 is the form's width of 352 and 24 to spare; the top inset of 72 is
    // the tabs' height of 60 and 12 to spare. Change them together.
    Widget& cards = *AddScrollGrid(body, "Cards", Fill({.right = 376, .top = 72})).content;
    const Color grounds[] = {kBlue, kGreen, kOrange, kPurple, kYellow};
    for (int i = 0; i < 14; ++i) {
        // Takes 14 consecutive icons starting at Car, so the enumeration must have at least 13
        // more after it. The grounds repeat every five cards: card 5 is blue again, like card 0.
        const auto icon = static_cast<Icon>(static_cast<int>(Icon::Car) + i);
        const CardParts card = AddCard(cards, "Card", Sized(kCardSize),
                                       {i == 1 ? "Грузовик" : "Speed racer", IconSprite(icon), grounds[i % 5]});
        // The first cards each show one special state: 0 is highlighted, 1 has a Cyrillic title, 2
        // carries a badge and 3 is locked with a price.
        if (i == 0) AddHighlight(card.button, "Chosen");
        if (i == 2) AddBadge(card.button, "New", "NEW", At(Anchor::TopRight, {8, 8}, {70, 32}));
        if (i == 3) AddLock(card.button, "Lock", "<sprite=0>1500");
    }
}

void AddForm(Object& body) {
    // The band is as wide as its rows, 352. The row heights add up to 418 before spacing, against
    // a window height of 620, which limits what can still be added.
    Object& form = AddColumn(body, "Form", Band(Anchor::Right, 352), Anchor::Top, 12);
    AddLabel(form, "Note", "Drag a <color=#1B84E0>card</color> onto a cell, or buy one for <sprite=0>120.",
             Sized({352, 54}), {.size = 20, .color = kInk, .wraps = true, .sprite = Icon::Crystal});
    AddField(form, "Name", Sized({352, 56}), "Name your map");
    AddDropdown(form, "Model", Sized({352, 56})).SetOptions({"Castle", "Windmill", "Tower", "Bridge", "Barn", "Ship"});
    AddSlider(form, "Sensitivity", Sized({352, 48})).SetValue(0.6f);
    Object& switches = AddRow(form, "Switches", Sized({352, 64}));
    AddSwitch(switches, "Sound", Sized({104, 56})).SetOn(true);
    AddSwitch(switches, "Music", Sized({104, 56}));
    AddButton(switches, "Delete", Sized(Vec2(64)), {.icon = Icon::Trash, .color = kRed});
    // Disabled on purpose, next to the enabled Play button, so that both looks can be compared.
    AddButton(form, "Buy", Sized({352, 60}), {.text = "Buy <sprite=0>900", .color = kYellow}).interactable = false;
    AddButton(form, "Play", Sized({352, 80}), {"Play", Icon::Play, kGreen});
}

}  // namespace

void AddWindowSampler(Object& screen) {
    const WindowParts window = AddWindow(screen, "Toy box", {.title = "Toy box", .size{1160, 620}});
    AddCards(window.body);
    AddForm(window.body);
}

void AddHudSampler(Object& screen) {
    AddLookField(screen, "Look");
    AddFloatingJoystick(screen, "Move");
    AddIcon(screen, "Aim", Icon::Crosshair, Sized(Vec2(40)));
    // Offsets from a top anchor are negative to go down, and those from a bottom anchor are
    // positive to go up. Bar and heart share a middle line, 34 + 32 / 2 = 18 + 64 / 2 = 50 below
    // the top, and the heart overlaps the bar's left end.
    AddBar(screen, "Health", At(Anchor::TopLeft, {56, -34}, {260, 32}), kRed).SetFillAmount(0.7f);
    AddIcon(screen, "Heart", Icon::Heart, At(Anchor::TopLeft, {18, -18}, Vec2(64)));
    AddCounter(screen, "Coins", At(Anchor::TopLeft, {kMargin, -96}, {180, 48}), Icon::Coin).SetText("12450");
    AddGauge(screen, "Fuel", At(Anchor::TopLeft, {kMargin, -164}, Vec2(88)), Icon::Flame).SetFillAmount(0.68f);
    AddLabel(screen, "Wave", "Wave 3", At(Anchor::Top, {0, -kMargin}, {300, 60}), {.size = kTitleText});
    // Nearly empty, the hard case for drawing a short fill.
    AddProgress(screen, "Progress", At(Anchor::Top, {0, -96}, {260, 22})).SetValue(0.04f);
    AddSpinner(screen, "Spinner", At(Anchor::Top, {0, -140}, Vec2(72)));

    Object& menu = AddRow(screen, "Menu", At(Anchor::TopRight, Vec2(-kMargin), {400, 96}), Anchor::TopRight);
    WithKey(Key::Q, AddButton(menu, "Spawn", Sized(Vec2(96)), {"Spawn", Icon::Box, kYellow}));
    WithKey(Key::B, AddButton(menu, "Build", Sized(kIconButtonSize), {.icon = Icon::Hammer, .color = kOrange}));
    WithKey(Key::V, AddButton(menu, "View", Sized(kIconButtonSize), {.icon = Icon::Eye, .color = kGlass}));
    WithKey(Key::Escape, AddRoundButton(menu, "Settings", Sized(kIconButtonSize), Icon::Gear));

    // Fire and Jump are hold buttons, unlike the menu's and Drive, which are plain ones.
    WithKey(Key::MouseLeft, AddHoldButton(screen, "Fire", At(Anchor::BottomRight, {-160, 150}, Vec2(150)),
                                          {.icon = Icon::Crosshair, .color = kRed, .round = true}));
    WithKey(Key::Space, AddHoldButton(screen, "Jump", At(Anchor::BottomRight, {-32, 32}, kActionButtonSize),
                                      {.icon = Icon::Jump, .color = kGlass, .round = true}));
    WithKey(Key::E, AddButton(screen, "Drive", At(Anchor::Bottom, {0, kMargin}, kButtonSize),
                              {"Drive", Icon::SteeringWheel, kGreen}));
}

void AddIconSampler(Object& screen) {
    Object& grid = AddGrid(AddBackdrop(screen, "Sky"), "Icons", Fill(), Vec2(82));
    // Starts at 1 to leave out the icon with value 0, and runs up to Count, so an icon added
    // before Count shows up here by itself. The icons give no size of their own, as the grid's
    // cells are 82.
    for (int i = 1; i < static_cast<int>(Icon::Count); ++i) AddIcon(grid, "Icon", static_cast<Icon>(i), Sized({}));
}

}  // namespace rubble
