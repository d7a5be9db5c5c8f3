/*
 * Builds the screen of creative mode: a panel with a column of mode tabs, a bar of blocks for the
 * grid, and two bars for cars, one for parts and one for colours. AddCreativeMode makes the panel
 * first, then the bars, the opener and the tabs, because the later ones wire objects of the
 * earlier. The buttons work through listeners on the UI manager, the builders and the mode
 * scripts, and one press often reaches several of them. The builders must exist, and the UI
 * manager must know the block builder, before it starts.
 */
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/building/blocks.h"
#include "content/sandbox/building/building.h"
#include "engine/render/photo.h"
#include "engine/ui/color_picker.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/hud/control_panels.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/menus/spawn_menu.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/props/pickups.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kEdge = 18;
constexpr float kSlot = 58;
constexpr float kSlotGap = 7;
constexpr float kBarHeight = 92;
/// The size slider is as wide as this many blocks' buttons.
constexpr int kSliderPlaces = 4;

/// The keys of a bar's places. Z and X have no lists to open here.
constexpr Key kSlotKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6,
                             Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0, Key::Z,      Key::X};

struct Swatch {
    const char* name;
    Color color;
};
constexpr Swatch kPalette[] = {{"Red", Color::Hex(0xe8413c)},    {"Orange", Color::Hex(0xff8000)},
                               {"Yellow", Color::Hex(0xffd93b)}, {"Green", Color::Hex(0x3db858)},
                               {"Blue", Color::Hex(0x3279e6)},   {"White", Color::Hex(0xf5f5f0)},
                               {"Black", Color::Hex(0x1f2029)}};

/// The parts that the buttons of both modes work.
struct Modes {
    // These are references, and AddCreativeMode keeps the struct on its stack. A listener must
    // therefore be given the objects themselves, not the Modes.
    const Sandbox& sandbox;
    UImanagerScript& hub;
    /// All that shows only in creative mode.
    Object& panel;
    BuilderWeaponScript& blockBuilder;
    CarBuilderWeapon& carBuilder;

    /// Makes a button bring a builder back, in case the spawn menu has put the gravity gun in its place.
    void TakesOut(Button& button, const Builder& builder) const {
        button.onClick.Add(sandbox.Manager<ChoosingWeapon>(), &ChoosingWeapon::Switch_Cur_Weapon,
                           builder.object().name());
    }
};

/// A plate at the bottom of the screen for that many places, whose first child is the row that holds them.
Object& AddBarPlate(Parent parent, std::string name, int places) {
    // A place takes 58 + 7 = 65, so 12 places make a plate of 12 * 65 + 14 = 794. The row in it
    // needs one gap less, 773, which leaves 10.5 free at either end.
    const Vec2 size(static_cast<float>(places) * (kSlot + kSlotGap) + 2 * kSlotGap, kBarHeight);
    Picture& plate = AddPlate(parent, std::move(name), At(Anchor::Bottom, {0, kEdge}, size), kGlass);
    plate.catchesPointer = true;
    AddRow(plate, "Places", Fill(), Anchor::Center, kSlotGap);
    return plate.object();
}

Button& AddBlockButton(Object& row, const BlockKind& kind) {
    Button& button = AddButton(row, std::string(kind.name) + "Button", Sized({kSlot, 76}), {.color = kGlass});
    // The lambda has its own copy of `kind`, so it doesn't depend on this function's parameter
    // when the picture is taken.
    const Sprite picture = IconOf(row.game(), [kind](Object& model) { AddBlockLook(model, kind, 1); },
                                  {.size = 96, .heading = 145, .height = 25});
    AddPicture(button, "Block", picture, At(Anchor::Top, {0, -5}, Vec2(kSlot - 8)));
    AddLabel(button, "Caption", std::string(kind.caption), Band(Anchor::Bottom, 20, 2), {.size = 13});
    button.object().Add<BlockButtonScript>()._highlight_image = AddHighlight(button, "Highlight");
    return button;
}

Object& AddBlockBar(const Modes& modes, Parent parent, std::string name, Builder& builder,
                    std::span<const BlockKind> kinds) {
    Object& bar = AddBarPlate(parent, std::move(name), std::ssize(kinds));
    auto& inventory = bar.Add<BuildingInventoryBarScript>();
    // The index ties together the key, the button and the block that ChangeBlock picks. There are
    // twelve keys, so a bar can take twelve kinds at most; the car's bar should stay within ten,
    // because Z and X are the keys of its tabs.
    for (int index = 0; index < std::ssize(kinds); ++index) {
        Button& button = WithKey(kSlotKeys[index], AddBlockButton(bar.child(0), kinds[index]));
        // The first highlight comes from the builder, so that the bar agrees with the block in
        // hand.
        button.Get<BlockButtonScript>()->ChangeHighlightState(index == builder.cur_block_index);
        button.onClick.Add(builder, &Builder::ChangeBlock, index);
        button.onClick.Add(inventory, &BuildingInventoryBarScript::TurnOffHighlightOfOtherButtons,
                           Ref(button.object()));
        modes.TakesOut(button, builder);
    }
    return bar;
}

void AddSizeSlider(Object& row, CarBuilderWeapon& builder) {
    constexpr float kSmallest = 0.5f;
    constexpr float kLargest = 4;
    // Four buttons and the three gaps between them: 4 * 65 - 7 = 253.
    Object& group = AddArea(row, "Size", Sized({kSliderPlaces * (kSlot + kSlotGap) - kSlotGap, kBarHeight}));
    Slider& slider = AddSlider(group, "BlockSize", Band(Anchor::Bottom, 48, 6));
    // Steps of 1 / 20 = 0.05, which makes 70 of them from 0.5 to 4.
    slider.stepsPerUnit = 20;
    slider.SetRange(kSmallest, kLargest);
    slider.SetValue(builder.custom_block_size);
    builder.block_size_slider = slider;

    auto& readout = group.Add<BlockSizeTextForSliderController>();
    readout.block_size_slider = slider;
    readout.block_size_text = AddLabel(group, "SizeText", "", Band(Anchor::Top, 28, 8), {.size = 20});
}

Object& AddColorBar(const Modes& modes, Parent parent) {
    // The scripts of the colour block are on the object in hand, so BuildCarBuilder must have run.
    ColorPickerManager& colors = *modes.carBuilder.multi_color_block_in_hand->Get<ColorPickerManager>();
    // Seven colours, one button for the picker and four places for the slider make 12.
    Object& bar = AddBarPlate(parent, "ColorBar", std::ssize(kPalette) + 1 + kSliderPlaces);
    Object& row = bar.child(0);
    for (const Swatch& swatch : kPalette) {
        // The count is read before the button joins the row: 0 gives the first colour Digit1, and
        // 6 gives the last Digit7. Reading it inside the call below would leave open whether the
        // button is already counted, since C++ doesn't fix the order of arguments.
        const Key key = kSlotKeys[row.childCount()];
        Button& button =
            AddButton(row, std::string("Paint") + swatch.name, Sized(Vec2(kSlot)), {.color = swatch.color});
        auto& painter = WithKey(key, button).object().Add<ChangeBlockColorScript>();
        painter.vox_obj = colors.vox_obj;
        painter.im = button.Get<Picture>();
        button.onClick.Add(painter, &ChangeBlockColorScript::ChangeColor);
        button.onClick.Add(colors, &ColorPickerManager::SetColor, swatch.color);
        modes.TakesOut(button, modes.carBuilder);
    }
    // The dialog belongs to the windows and not to this bar, so hiding the bar doesn't hide it.
    colors.dialog = AddColorPicker(modes.sandbox.hud.windows, "ColorPicker");
    const Key key = kSlotKeys[row.childCount()];
    WithKey(key, AddRoundButton(row, "PickColor", Sized(Vec2(kSlot)), Icon::Palette, kPurple))
        .onClick.Add(colors, &ColorPickerManager::ChooseColorButtonClick);
    AddSizeSlider(row, modes.carBuilder);
    return bar.SetActive(false);
}

// Adds a tab and its bar under one index, so the three lists must grow together. The index is
// taken before they do: the first tab gets 0 and the second 1. Index 0 also tells the car builder
// to use textured blocks instead of the colour block, so the parts must be added first.
Button& AddCarTab(const Modes& modes, CarBuildModeBottomButtons& tabs, Button& button, Object& bar) {
    const int index = std::ssize(tabs.bottom_bars);
    tabs.button_images.push_back(button.Get<Picture>());
    tabs.car_build_buttons.emplace_back(button.object());
    tabs.bottom_bars.emplace_back(bar);
    button.onClick.Add(tabs, &CarBuildModeBottomButtons::TurnOnButton, index);
    button.onClick.Add(tabs, &CarBuildModeBottomButtons::TurnOnNeededBar, index);
    button.onClick.Add(modes.carBuilder, &CarBuilderWeapon::ChangeTextureAndMColorBlocks, index == 0);
    modes.TakesOut(button, modes.carBuilder);
    return button;
}

CarBuildModeBottomButtons& AddCarBars(const Modes& modes) {
    const Anchoring tabPlace = Sized({160, 56});
    Object& bars = AddArea(modes.panel, "CarBuildBars");
    auto& tabs = bars.Add<CarBuildModeBottomButtons>();
    tabs.highlighted = kYellow;
    tabs.un_highlighted = kSlate;
    // The tabs stand 10 above the bars: 18 + 92 + 10 = 120. Three of 160 with two gaps of 10 take
    // 500 of the 520.
    Object& row = AddRow(bars, "Tabs", At(Anchor::Bottom, {0, kEdge + kBarHeight + 10}, {520, 56}), Anchor::Center, 10);

    const ButtonLook chassis{.text = "Chassis", .icon = Icon::Plus, .color = kGreen};
    // This one is no tab: it picks the chassis for spawning and leaves the bars as they are. The
    // template must exist by now, which AddBuilders sees to.
    WithKey(Key::G, AddButton(row, "NewChassis", tabPlace, chassis))
        .onClick.Add(modes.sandbox.spawnMenu.script, &ObjectsContainerScript::SetObjectForSpawn,
                     Ref(modes.sandbox.Template(kBuildableChassis)));
    Button& parts = AddButton(row, "PartsTab", tabPlace, {.text = "Parts", .icon = Icon::Box});
    AddCarTab(modes, tabs, WithKey(Key::Z, parts),
              AddBlockBar(modes, bars, "CarBlockBar", modes.carBuilder, CarBlockKinds()));
    Button& paint = AddButton(row, "ColorTab", tabPlace, {.text = "Color", .icon = Icon::Palette});
    AddCarTab(modes, tabs, WithKey(Key::X, paint), AddColorBar(modes, bars));
    // Matches what is shown at the start, when the colour bar is hidden and the parts bar is not.
    tabs.TurnOnButton(0);

    Object& icon = *paint.object().Find("Icon");
    // Only the picture is switched off. The object stays active, because the sample of the chosen
    // colour is its child and would vanish with it.
    icon.Get<Picture>()->SetEnabled(false);
    MultiColorBlock& inHand = *modes.carBuilder.multi_color_block_in_hand->Get<MultiColorBlock>();
    inHand.multi_color_block_icon = AddShape(icon, "Chosen", Fill(3), inHand.ReturnMultiColor(),
                                             {.radius = 7, .outline = 3, .outlineColor = kWhite});
    return tabs;
}

Object& AddNewBadge(Parent button) {
    Object& badge = AddArea(button, "New", At(Anchor::Bottom, {0, -18}, {54, 26}));
    AddBadge(badge, "Badge", "NEW", Fill());
    return badge;
}

// Looks through the scene's root objects, not their children, and takes the first that has the
// component. Without one the reference is empty.
Ref<Object> PickupHolderOf(const Scene& scene) {
    const auto holder = std::ranges::find_if(scene.rootList(), &Object::Has<BonuseSpawn>);
    return holder == scene.rootList().end() ? Ref<Object>() : Ref(**holder);
}

/// The button that opens creative mode. It is there from the first frame, so it also carries the first badge.
CreativeModeButton& AddOpener(const Modes& modes) {
    // The row keeps its place while it is hidden, for the button that closes the mode.
    Object& place = AddArea(modes.sandbox.hud.modeRow, "CreativePlace", Sized(Hud::kModeButtonSize));
    Object& opener = AddArea(place, "CreativeMode");
    auto& blockMode = opener.Add<BuildModeButton>();
    blockMode.shining_effect =
        AddIcon(opener, "Shine", Icon::Rays, Sized(Hud::kModeButtonSize * 1.7f), kYellow).object();
    blockMode.shining_effect->Add<ShiningRotationScript>().rotation_speed = 0.6f;
    const ButtonLook look{.text = "Build", .icon = Icon::Hammer, .color = kOrange};
    // The button that closes the mode has the same key. They can share it because the opener is
    // hidden while the mode is on.
    Button& button = WithKey(Key::B, AddButton(opener, "Creative", Fill(), look));
    blockMode.notif_icon = AddNewBadge(opener);
    // Despite the field's name this is the whole panel, not a button, and so it is in the opener's
    // other script and in the car mode's. What these scripts do to it, they do to everything in
    // the panel.
    blockMode.close_build_mode_but = modes.panel;
    blockMode.bonuses_contr_Obj = PickupHolderOf(modes.sandbox.scene);
    blockMode.ObjectsCont = modes.hub.ObjectsContainer;
    // LeaveBlockMode and AddBlockModeTab go through this reference, so the opener has to be made
    // before the tabs.
    modes.hub.build_but_script = blockMode;
    modes.hub.creative_mode_but = opener;

    auto& creative = opener.Add<CreativeModeButton>();
    creative.close_creative_mode_but = modes.panel;
    button.onClick.Add(creative, &CreativeModeButton::TurnCreativeMode, true);
    button.onClick.Add(modes.sandbox.Manager<CreativeModeButtonNewNotificatorManager>(),
                       &CreativeModeButtonNewNotificatorManager::FirstTimeOpenCreativeModeTutorialOn);
    return creative;
}

/// Leaving wakes the world and may rebuild its ways, so it is done only from within the mode.
void LeaveBlockMode(UImanagerScript& hub) {
    // The bars' own flag tells whether block mode is on, whatever the state of the panel above
    // them. They start inactive, so pressing the car tab first, or closing at once, does nothing
    // here.
    if (!hub.buildModeUI->activeSelf()) return;
    hub.TurnBuildMode(false);
    hub.build_but_script->TurnBuildMode(false);
}

Button& AddModeTab(const Modes& modes, CreativeModeButtonsManager& tabs, std::string name, const ButtonLook& look) {
    Button& button = AddButton(tabs, name, Sized(Hud::kModeButtonSize), look);
    // These tabs are known by their pictures, while those of the car bars are known by an index.
    button.onClick.Add(tabs, &CreativeModeButtonsManager::TurnOnButton,
                       tabs.button_images.emplace_back(button.Get<Picture>()));
    // The tab's name is part of this string, "BlockModeOpenings" or "CarModeOpenings", so renaming
    // a tab changes it too.
    button.onClick.Add(modes.sandbox.spawnMenu.script, &ObjectsContainerScript::BuildModeOpened, name + "Openings");
    return button;
}

Button& AddBlockModeTab(const Modes& modes, CreativeModeButtonsManager& tabs, Object& carBars) {
    Button& button = WithKey(Key::N, AddModeTab(modes, tabs, "BlockMode", {.text = "Blocks", .icon = Icon::Building}));
    // Both modes have their bars at the same place at the bottom of the screen, so the car's must
    // go.
    button.onClick.Add(carBars, &Object::SetActive, false);
    button.onClick.Add(modes.hub, &UImanagerScript::TurnBuildMode, true);
    button.onClick.Add(modes.hub.build_but_script, &BuildModeButton::TurnBuildMode, true);
    return button;
}

CarBuildModeButton& AddCarModeTab(const Modes& modes, CreativeModeButtonsManager& tabs,
                                  CarBuildModeBottomButtons& carBars) {
    Button& button = WithKey(Key::M, AddModeTab(modes, tabs, "CarMode", {.text = "Car", .icon = Icon::Car}));
    auto& carMode = modes.sandbox.Manager<CarBuildModeButton>();
    carMode.choose_weapon_script = modes.sandbox.Manager<ChoosingWeapon>();
    carMode.close_mode_button = modes.panel;
    auto& badges = modes.sandbox.Manager<CreativeModeButtonNewNotificatorManager>();
    badges.car_build_mode_but = button.object();
    badges.notificator_icons.emplace_back(AddNewBadge(button));

    // Block mode is left here, and the car bars that its tab hides are shown again below.
    button.onClick.Add(modes.hub, LeaveBlockMode);
    button.onClick.Add(modes.hub, &UImanagerScript::TurnCarBuildMode, true);
    button.onClick.Add(carMode, &CarBuildModeButton::TurnCarBuildMode, true);
    button.onClick.Add(carBars.object(), &Object::SetActive, true);
    button.onClick.Add(carBars, &CarBuildModeBottomButtons::TurnOnAllTheButtons);
    button.onClick.Add(badges, &CreativeModeButtonNewNotificatorManager::ButtonClicked, Ref(button.object()));
    return carMode;
}

}  // namespace

void AddCreativeMode(Sandbox& sandbox) {
    UImanagerScript& hub = sandbox.Manager<UImanagerScript>();
    // Both dereferences rely on AddBuilders: it sets builder_script and adds the car builder's
    // weapon.
    const Modes modes{sandbox, hub, AddArea(sandbox.hud.onFoot, "CreativePanel").SetActive(false), *hub.builder_script,
                      *sandbox.Weapon(weapon_names::kCarBuilder).Get<CarBuilderWeapon>()};
    // Puts the panel among what fades while the death panel is shown. GetOrAdd keeps the groups
    // that are already there.
    hub.DeathPanel->GetOrAdd<FadesWhileShown>().groups.emplace_back(modes.panel.Add<CanvasGroup>());
    hub.buildModeUI = AddArea(modes.panel, "BlockBuildBars").SetActive(false);
    hub.buildModeCubeBar = AddBlockBar(modes, *hub.buildModeUI, "BlockBar", modes.blockBuilder, GridBlockKinds());
    hub.LoadingPanel->Add<LoadingAfterBuildingPanelScript>();
    CarBuildModeBottomButtons& carBars = AddCarBars(modes);
    CreativeModeButton& creative = AddOpener(modes);

    Object& column = AddColumn(modes.panel, "ModeTabs", At(Anchor::TopRight, Vec2(-kEdge), {84, 280}), Anchor::Top, 10);
    auto& tabs = column.Add<CreativeModeButtonsManager>();
    tabs.highlighted = kYellow;
    tabs.un_highlighted = kSlate;
    const ButtonLook done{.text = "Done", .icon = Icon::Check, .color = kGreen};
    Button& close = WithKey(Key::B, AddButton(column, "CloseCreative", Sized(Hud::kModeButtonSize), done));
    // The opener's script gets this button only now, because the tabs need the opener and are made
    // after it.
    creative.build_mode_but = AddBlockModeTab(modes, tabs, carBars.object());
    CarBuildModeButton& carMode = AddCarModeTab(modes, tabs, carBars);

    // Closing doesn't ask which mode is on. LeaveBlockMode checks for itself, and the car mode is
    // told to stop in either case. The opener is shown again last, so that the mode can be entered
    // once more.
    close.onClick.Add(hub, LeaveBlockMode);
    close.onClick.Add(hub, &UImanagerScript::TurnCarBuildMode, false);
    close.onClick.Add(carMode, &CarBuildModeButton::TurnCarBuildMode, false);
    close.onClick.Add(creative.object(), &Object::SetActive, true);
}

}  // namespace rubble::content
