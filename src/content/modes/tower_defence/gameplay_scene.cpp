// The scene that is added to every location: the player, the managers of the heroes and the level's screens.
#include <fmt/core.h>

#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/modes/tower_defence/parts.h"
#include "content/sandbox/sandbox.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/ui/key_binding.h"
#include "modes/tower_defence/hero_attack.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/panels.h"
#include "modes/tower_defence/placement.h"
#include "modes/tower_defence/progress.h"
#include "modes/tower_defence/scene_loading.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/tags.h"

namespace rubble::content::defence {
namespace {

using namespace theme;

/// The field fills it from the rampart.
constexpr float kFieldOfView = 57;
// AddToolbar's row is 400 wide, and three cells with two gaps take 3 * 116 + 2 * 12 = 372. A
// fourth would need 500. The place of the hint in AddLessons also counts on three cells.
constexpr int kDeckCells = 3;
const Vec2 kCellSize{116, 140};

/// The mouse stays free for the panels and the heroes, so the view is turned by dragging.
void AddPlayer(Scene& scene, GameplayHub& hub) {
    // The walker comes with a camera, touch controls and a HUD of its own. The lines below take
    // from it what this mode does not use and hand the rest to the hub.
    const Sandbox walker = AddWalker(scene, {.start = kLookout});
    walker.player.LookAt(kFirstSpot);
    walker.camera->fieldOfView = kFieldOfView;
    hub._player = walker.player;
    // AddPlacement reads the camera from the hub, so the player has to be added before it.
    hub._player_main_camera = walker.camera;
    // It bears the player if no location is loaded.
    scene.Add("SafetyFloor", -kUp * 6.0f).Add<BoxCollider>(Vec3(400, 2, 400));

    Object& look = walker.controls.look->object();
    // Both parts go at once, not at the end of a frame, so nothing that is built later meets them.
    // The note is found by its name, which must match the one the controls give it.
    look.Get<MouseLook>()->RemoveNow();
    look.Find("Mouse note")->DestroyNow();
    MakeArea(*walker.hud.onFoot.Find("JumpGroup"), Thumb({84, 84}, 116));
    walker.hud.screen.Get<Canvas>()->behindWorld = true;
    // The look field and the stick's field each get a detector, with the same camera, so that a
    // tap on either is noticed.
    for (Object* field : {&look, &walker.controls.stick->object()}) {
        field->Add<ImageClickerDetector>()._player_main_camera = walker.camera;
    }
}

CanvasGroup& MakeFading(Object& object) {
    // Hidden in two ways: the object is inactive and its alpha is 0. Showing it takes both an
    // active object and a higher alpha.
    CanvasGroup& group = object.SetActive(false).Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

PanelAppearence& MakeAppearing(Object& object) {
    PanelAppearence& panel = object.Add<PanelAppearence>();
    // This also turns the object off. Components and children can still be added to it afterwards,
    // as AddBanner does.
    panel.canvasGroup = MakeFading(object);
    panel.fadeDuration = 0.5f;
    return panel;
}

// Along the top

void AddReadouts(Object& screen, GameplayHub& hub) {
    AddRoundButton(screen, "Home", At(Anchor::TopLeft, {24, -20}, Vec2(64)), Icon::Home)
        .onClick.Add(hub, &GameplayHub::LoadCurrentLVL);
    hub._health_text = AddCounter(screen, "Health", At(Anchor::TopLeft, {110, -28}, {170, 48}), Icon::Heart);
    hub.money_text = AddCounter(screen, "Money", At(Anchor::TopLeft, {300, -28}, {160, 48}), Icon::Coin);

    WaveUImanager& waves = screen.Add<WaveUImanager>();
    hub._wave_manager = waves;
    Picture& plate = AddPlate(screen, "Wave", At(Anchor::Top, {0, -22}, {290, 60}), kGlass, 30);
    waves._wave_text = AddLabel(plate, "Text", "Get ready", Fill(8), {.size = kLargeText});
    waves._infoText = AddBadge(screen, "Countdown", "", At(Anchor::Top, {0, -90}, {230, 44}), kRed);
    // AddBadge returns the text, so the badge around it is found by the name given in the line
    // above. Change the two together.
    waves._infoPanel = screen.Find("Countdown");
    waves._infoPanel->SetActive(false);

    AddLabel(screen, "Help", "Drag to aim. Tap a hero to upgrade or sell it.",
             At(Anchor::BottomLeft, {12, 4}, {420, 26}), {.size = 16, .align = Anchor::Left});
}

void AddSpeedButtons(Object& screen) {
    Object& row = AddRow(screen, "Speeds", At(Anchor::TopRight, {-24, -22}, {260, 60}), Anchor::Right, 8);
    TimeScalerManager& scaler = row.Add<TimeScalerManager>();
    scaler.selectedColor = kYellow;
    scaler.unselectedColor = kSlate;
    for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3}) {
        // Counted before the button is added, so the first pass finds no children and gives 1, and
        // the last gives 3. Anything else put into the row before this loop would shift the
        // speeds.
        const int speed = row.childCount() + 1;
        Button& button = AddButton(row, fmt::format("Speed{}", speed), Sized({80, 60}),
                                   {.text = fmt::format("x{}", speed), .color = speed == 1 ? kYellow : kSlate});
        WithKey(key, button).onClick.Add(scaler, &TimeScalerManager::SetTimeScale, speed);
        // A click first sets the speed and then passes the button's own picture. The list below
        // holds the pictures of all three buttons, so the scaler can reach the others too.
        button.onClick.Add(scaler, &TimeScalerManager::ChangeImageColor, button.Get<Picture>());
        scaler.buttons_images.push_back(button.Get<Picture>());
    }
}

void AddBanner(Object& screen, GameplayHub& hub) {
    Picture& plate = AddPlate(screen, "Banner", At(Anchor::Top, {0, -146}, {420, 136}), kGlass, 32);
    CurrentLevelPanelManager& banner = plate.object().Add<CurrentLevelPanelManager>();
    // From here on the plate is inactive. The hub gets the plate's object below, since it cannot
    // be seen until something turns it on.
    banner._panel_appear_script = MakeAppearing(plate.object());
    banner._current_level_panel = AddLabel(plate, "Text", "", Fill(10), {.size = 42});
    // Copied from the hub, which must have its locations by now. BuildGameplayScene sets them
    // before it adds any part of the screen.
    banner.game_locations_config = hub.game_locations_config;
    hub._current_level_panel = plate.object();
}

void AddNotification(Object& screen, Object& managers) {
    // The toolbar ends at 18 + 140 = 158 above the bottom edge, so 166 leaves a gap of 8. The
    // placement buttons start at the same height.
    Picture& plate = AddPlate(screen, "Notification", At(Anchor::Bottom, {0, 166}, {560, 48}), kGlass, 24);
    // The component sits on the managers' object and not on the plate, because the plate starts
    // inactive.
    auto& notifier = managers.Add<HeroAttackTypeChangedNotificationManager>();
    notifier.notificationPanel = MakeFading(plate.object());
    notifier.notificationText = AddLabel(plate, "Text", "", Fill(6));
}

// Heroes

/// Returns the first cell.
Object& AddToolbar(Object& screen) {
    Object& row = AddRow(screen, "Toolbar", At(Anchor::Bottom, {0, 18}, {400, kCellSize.y}), Anchor::Center, 12);
    HeroesToolBarManager& toolbar = row.Add<HeroesToolBarManager>();
    toolbar._current_cards_list_saver = row.Add<SaverCurrentCardsToJson>();
    for (int number = 1; number <= kDeckCells; ++number) {
        Object& plate = AddPlate(row, fmt::format("Cell{}", number), Sized(kCellSize), kGlass, 22).object();
        HeroToolBarCellManager& cell = plate.Add<HeroToolBarCellManager>();
        cell._canvas_group = plate.Add<CanvasGroup>();
        // AddLock hands back a part inside the lock, and the parent of that part is the whole
        // panel to show or hide.
        cell._lock_panel = AddLock(plate, "Lock", "").object().parent();
        toolbar.hero_button_cells.emplace_back(cell);
    }
    // The managers added to the row are components, not children, so child 0 is Cell1.
    return row.child(0);
}

void AddPlacement(Object& screen, Object& managers, const GameplayHub& hub) {
    HeroSpawnManager& spawner = managers.Add<HeroSpawnManager>();
    // Needs AddPlayer to have run, since that is where the hub gets its camera.
    spawner.cam = hub._player_main_camera;
    spawner._layer_mask = layers::kGround;
    // The two materials differ in colour and glow but not in opacity: blue where the hero may
    // stand, red where it may not.
    spawner.enable_to_spawn_mat = {
        .color = Color::Hex(0x8fe6ff, 0.85f), .emission = Color::Hex(0x14507a), .blend = Blend::Alpha};
    spawner.restricted_to_spawn_mat = {
        .color = Color::Hex(0xff4040, 0.85f), .emission = Color::Hex(0x700808), .blend = Blend::Alpha};

    Object& row = AddRow(screen, "Placement", At(Anchor::Bottom, {0, 166}, {440, 72}), Anchor::Center, 12);
    // The row stays hidden until a hero is being placed. AddLessons finds its buttons by the paths
    // "Placement/Confirm" and "Placement/Decline", so these names are more than labels.
    spawner.spawning_buttons = row.SetActive(false);
    WithKey(Key::Q, AddRoundButton(row, "Decline", Sized(Vec2(68)), Icon::Close, kRed))
        .onClick.Add(spawner, &HeroSpawnManager::DeclineSpawningOnClick);
    WithKey(Key::R, AddRoundButton(row, "Turn", Sized(Vec2(68)), Icon::Rotate))
        .onClick.Add(spawner, &HeroSpawnManager::TurnHeroRight);
    WithKey(Key::E, AddButton(row, "Confirm", Sized({200, 72}), {"Place", Icon::Check, kGreen}))
        .onClick.Add(spawner, &HeroSpawnManager::SpawnOnClick);
}

void AddHeroList(Object& screen, GameplayHub& hub) {
    // The round button below takes the space from 96 to 160 under the top edge, so the list, which
    // starts at 172, hangs 12 beneath it.
    ScrollList& list =
        AddScrollGrid(screen, "HeroList", At(Anchor::TopRight, {-8, -172}, {140, 390}), {100, 112}, kGlass);
    // The manager sits on the screen, which stays active, while the list it opens starts inactive.
    SpawnedHeroesScrollManager& heroes = screen.Add<SpawnedHeroesScrollManager>();
    heroes._scroll_object = list.object().SetActive(false);
    heroes._heroes_scroll_content = list.content->object();
    hub._spawned_hero_scroll_manager = heroes;
    WithKey(Key::H, AddRoundButton(screen, "Heroes", At(Anchor::TopRight, {-24, -96}, Vec2(64)), Icon::People, kPurple))
        .onClick.Add(heroes, &SpawnedHeroesScrollManager::OpenHeroButtonsScroll);
}

void AddSellQuestion(Object& screen, Object& managers) {
    const QuestionParts question = AddQuestion(screen, "SellQuestion", {.title = "Sell", .dangerous = true});
    SellHeroPopUpManager& seller = managers.Add<SellHeroPopUpManager>();
    // Only the window is turned off. The seller itself is on the managers' object, so that a
    // hero's panel can call on it while the question is hidden.
    seller.PopUp = question.root.SetActive(false);
    seller._title = question.text;
    question.yes.onClick.Add(seller, &SellHeroPopUpManager::SellHero);
    question.no.onClick.Add(seller, &SellHeroPopUpManager::BackToGame);
}

void AddLessons(Object& screen, Object& firstCell) {
    GameplayTutorial& tutorial =
        AddTutorial(screen, {"Stronger heroes",
                             {"Tap a hero to open its panel.", "Upgrade it with the coins that kills earn.",
                              "Choose whom it attacks, or sell it."}});
    // The cell's card is made later, and would lie over a hint inside the cell.
    Object& overCell = AddArea(*firstCell.parent(), "FirstCell", At(Anchor::Center, {-kCellSize.x - 12, 0}, kCellSize));
    // Otherwise the row would line it up as a fourth cell and push the others aside. Its own
    // offset puts it over the first of three centred cells: -116 - 12 = -128, one cell and one gap
    // left of the middle.
    overCell.Get<Widget>()->ignoresLayout = true;
    // At the portrait, clear of the price.
    tutorial.gameplay_hero_spawn_hand_icon = AddHint(overCell, "PickHint", "Pick a hero", {36, 26});

    // Found by path and dereferenced at once, so AddPlacement must have run. The row is inactive
    // at this point, and the search has to reach it all the same.
    Button& confirm = *screen.Find("Placement/Confirm")->Get<Button>();
    tutorial.gameplay_hero_spawn_button_icon = AddHint(confirm, "PlaceHint", "Post it beside the road");
    // This joins the spawner's own listener on the same button and does not replace it.
    confirm.onClick.Add(tutorial, &GameplayTutorial::OnHeroSpawnButtonClick);
    screen.Find("Placement/Decline")->Get<Button>()->onClick.Add(tutorial, &GameplayTutorial::OnSpawnPanelClose);
}

// The ends

struct Ending {
    // Names the window's object and also the sound that plays with it.
    std::string name;
    std::string title;
    Color color;
    Icon emblem;
    // Only for the text of the reward. Nothing here pays it out.
    int crystals;
};

PanelAppearence& AddEnding(Object& screen, GameplayHub& hub, const Ending& ending) {
    // Without a close button, the ways out are the two buttons below.
    const WindowParts window =
        AddWindow(screen, ending.name, {ending.title, {600, 430}, ending.color, Closing::NoButton});
    // Not positional, so it is equally loud wherever the camera stands.
    AddPlayingSound(window.root, ending.name, {.positional = false});
    AddIcon(window.body, "Emblem", ending.emblem, At(Anchor::Top, {0, -4}, Vec2(130)));
    // The tag stands for the first sprite of the label, which is the crystal given in its
    // settings. A win worth 5 would read "+5" and then the crystal.
    AddLabel(window.body, "Reward", fmt::format("+{} <sprite=0>", ending.crystals),
             At(Anchor::Top, {0, -140}, {400, 56}), {.size = 44, .color = kInk, .sprite = Icon::Crystal});

    AddButton(window.body, "MainMenu", At(Anchor::BottomLeft, {8, 8}, {220, 80}), {"Menu", Icon::Home})
        .onClick.Add(hub, &GameplayHub::LoadMenu);
    // The loader is looked up at the click and not now, because BuildGameplayScene adds it after
    // the endings. The hub is only the listener's owner here, and goes unused.
    WithKey(Key::Enter, AddButton(window.body, "Continue", At(Anchor::BottomRight, {-8, 8}, {296, 80}),
                                  {"Continue", Icon::Play, kGreen}))
        .onClick.Add(hub, [](GameplayHub&) { SceneLoader::Instance->LoadSceneAsync(std::string(kMenuScene)); });
    // Comes last and turns the finished window off. The hub keeps the returned component to bring
    // it up.
    return MakeAppearing(window.root);
}

}  // namespace

// The order matters. The hub gets its locations before the banner copies them, the player's camera
// comes before the placement that reads it, and the toolbar and the placement come before the
// lessons that point at them.
void BuildGameplayScene(Scene& scene) {
    Object& managers = scene.Add("Heroes", kFirstSpot);
    // In an assignment the right side is evaluated first, so the money manager is on the object
    // before the heroes' manager is added.
    managers.Add<HeroesGameManager>()._money_manager = managers.Add<LevelMoneyManager>();
    GameplayHub& hub = scene.Add("Hub").Add<GameplayHub>();
    hub.game_locations_config = Locations(scene.game());
    AddPlayer(scene, hub);
    // The hub moves the player as it wakes, so it wakes after the player.
    hub.object().SetSiblingIndex(std::ssize(scene.rootList()));

    Object& screen = AddScreen(scene, "LevelScreen", 1);
    AddReadouts(screen, hub);
    AddSpeedButtons(screen);
    AddBanner(screen, hub);
    AddNotification(screen, managers);
    Object& firstCell = AddToolbar(screen);
    AddPlacement(screen, managers, hub);
    AddHeroList(screen, hub);
    AddSellQuestion(screen, managers);
    AddLessons(screen, firstCell);

    using Level = DedovUzavudariMapManager;
    // The amounts come from the level's own constants, so the window shows the same numbers that
    // the level's code uses.
    hub._level_completed_panel_appearence =
        AddEnding(screen, hub, {"Win", "The gate holds!", kGreen, Icon::Trophy, Level::kCrystalsForWin});
    hub._death_panel_appearence =
        AddEnding(screen, hub, {"Lose", "Overrun", kRed, Icon::Skull, Level::kCrystalsForLoss});
    AddSceneLoader(scene);
}

}  // namespace rubble::content::defence
