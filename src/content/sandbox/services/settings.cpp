/*
 * Builds the settings window of a map and, apart from it, the debug console that lasts for the
 * whole run. Each setting is a row from AddSetting, to which a helper adds a control and ties it
 * to the component that applies it. The window and the console meet only at a click: the debug
 * link looks the console up in the running game, so the window works without one.
 */
#include "sandbox/hud/settings.h"

#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/services/services.h"
#include "content/voxel/voxel_demo.h"
#include "engine/game.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/services/debug_options.h"

namespace rubble::content {
namespace {

using namespace theme;

// Well above the 50 of the saves' screen, so the console lies over it.
constexpr int kConsoleOrder = 900;

// Icon and caption take up the left 96 + 190 = 286 of the row's 692. A control on the right has to
// fit beyond that, as the slider does, which starts at 692 - 96 - 300 = 296.
Object& AddSetting(Object& list, const std::string& name, std::string caption, Icon icon) {
    Object& row = AddPlate(list, name + "Setting", Sized({692, 104}), kWell).object();
    AddIcon(row, "Icon", icon, At(Anchor::Left, {20, 0}, Vec2(60)));
    AddLabel(row, "Caption", std::move(caption), At(Anchor::Left, {96, 0}, {190, 48}),
             {.size = 28, .color = kInk, .align = Anchor::Left});
    return row;
}

void AddSensitivity(const Sandbox& sandbox, Object& list) {
    Object& row = AddSetting(list, "Look", "Look speed", Icon::Eye);
    Slider& slider = AddSlider(row, "Sensitivity", At(Anchor::Right, {-96, 0}, {300, 48}));
    slider.stepsPerUnit = 100;
    // The limits come from the look script itself, so slider and script agree on them. The range
    // is set before the value, which could otherwise be cut to the slider's former range.
    const Allowed<float> speeds = LookAroundScript::kSensitivities;
    slider.SetRange(speeds.least, speeds.most);
    slider.SetValue(sandbox.controls.look->rotateSpeed);

    auto& script = row.Add<LookSensitivitySliderScript>();
    script.player_look_script = sandbox.controls.look;
    script.sens_slider = slider;
    script.sens_value_text =
        AddLabel(row, "Speed", "", At(Anchor::Right, {-16, 0}, {76, 48}), {.size = 28, .color = kInk});
}

void AddSoundBox(const Sandbox& sandbox, Object& list) {
    Object& row = AddSetting(list, "Sound", "Sound", Icon::SoundOn);
    Button& box = AddButton(row, "Sound", At(Anchor::Right, {-20, 0}, Vec2(68)), {.color = kWhite});
    SoundOnOffScript& sound = sandbox.Manager<SoundOnOffScript>();
    // The box has no state of its own: the mark is handed to the sound's manager, which also gets
    // the click.
    sound.check_mark = AddIcon(box, "Check", Icon::Check, Fill({6, 6, 3, 9}), kGreen).object();
    box.onClick.Add(sound, &SoundOnOffScript::SoundOnOff);
}

void ShowConsole(Object& asker, bool shown) {
    // Does nothing in a game without a console. The asker serves only as the way to the game.
    if (const Ref<DebugConsole> console = asker.game().Find<DebugConsole>()) console->Show(shown);
}

void AddDebugLink(const WindowParts& window) {
    Object& link = AddTouchArea(window.root, "Debug", At(Anchor::BottomRight, {}, {96, 48}));
    AddLabel(link, "Label", "debug", Fill(), {.size = 14, .color = kWhite.WithAlpha(0.35f)});
    link.Add<Button>().onClick.Add(link, ShowConsole, true);
    // Closing the settings also hides the console, whether or not it was opened from here.
    window.close->onClick.Add(link, ShowConsole, false);
}

}  // namespace

void AddSettings(const Sandbox& sandbox) {
    const WindowParts window = AddWindow(sandbox.hud.windows, "SettingsWindow",
                                         {.title = "Settings", .size{740, 356}, .closing = Closing::Nothing});
    Object& list = AddColumn(window.body, "Settings", Fill());
    AddSensitivity(sandbox, list);
    AddSoundBox(sandbox, list);
    AddDebugLink(window);

    auto& panel = sandbox.Manager<SettingsPanelTurnButtonScript>();
    panel.settings_panel = window.root.SetActive(false);
    // Copied from the HUD's manager, which must have its buttons by now.
    panel.utils_buttons = sandbox.Manager<UImanagerScript>().utils_Buttons;
    WithKey(Key::Escape, AddButton(sandbox.hud.menuRow, "Settings", Sized(Hud::kMenuButtonSize), {.icon = Icon::Gear}))
        .onClick.Add(panel, &SettingsPanelTurnButtonScript::TurnSettingsPanel, true);
    // The window does not close by itself, so opening and closing both pass through the panel
    // script, which also holds the utility buttons.
    window.close->onClick.Add(panel, &SettingsPanelTurnButtonScript::TurnSettingsPanel, false);
}

void AddDebugConsole(Scene& scene, Object& survivor) {
    // Hung under the survivor, so that the screen lives on with it when scenes change.
    Object& screen = AddScreen(scene, "DebugConsole", kConsoleOrder).SetParent(survivor);
    Object& list = AddRow(screen, "Options", At(Anchor::BottomRight, {-100, 8}, {672, 44}), Anchor::Right, 8);
    // The console sits on the survivor and not on the screen, so it stays active while its overlay
    // is switched off.
    DebugConsole& console = survivor.Add<DebugConsole>();
    console.overlay = screen.SetActive(false);
    console.workbenches = {std::string(kVoxelDemoScene), std::string(kTestBenchScene)};
    // The template is in the row itself, and takes no part in it while it is off.
    console.buttonTemplate =
        AddButton(list, "Option", Sized({160, 44}), {.text = "Option", .color = kGlass}).object().SetActive(false);
    scene.Add("DebugOptions").Add<DebugOptionsRegistrar>();
}

}  // namespace rubble::content
