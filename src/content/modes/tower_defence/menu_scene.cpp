// The mode's own menu: the locations, the deck and Fight, over a slow flight round the current location.
#include <fmt/core.h>

#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/modes/tower_defence/parts.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "modes/tower_defence/deck.h"
#include "modes/tower_defence/menu.h"
#include "modes/tower_defence/progress.h"
#include "modes/tower_defence/scene_loading.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble::content::defence {
namespace {

using namespace theme;

/// Three of them fit beside the buttons on a wide screen.
const Vec2 kMapCardSize{256, 216};
// A cell of the deck is 12 larger each way, 172 by 202, which just fits the row of 204 in
// AddDeckWindow.
const Vec2 kHeroCardSize{160, 190};
/// The width that Heroes and Fight take at the right, with their margins.
constexpr float kButtonColumn = 56 + 320 + 24;
/// Between the screen's edges and the tray of maps.
constexpr float kMargin = 24;
/// The level at which each cell of the deck opens.
constexpr int kCellLevels[] = {1, 1, 3};

void AddBackground(Scene& scene) {
    MenuMapsEnvironmentManager& manager = scene.Add("Environments").Add<MenuMapsEnvironmentManager>();
    manager.game_locations_config = Locations(scene.game());
    for (const LocationObj& location : manager.game_locations_config->LocationObj) {
        const Poster poster = LocationPoster(location.location_scene_name);
        // Inactive from the start, because the environments all lie at the same place and would
        // otherwise show through one another. One is added for every entry, even if its poster is
        // empty, so that positions in map_environments match location_index on the cards.
        Object& environment = manager.object().AddChild(location.location_scene_name).SetActive(false);
        environment.Add<Environment>(poster.sky);
        poster.build(environment);
        manager.map_environments.emplace_back(environment);
    }

    // The camera is a child of the pivot, 66 behind it and 60 up, so turning the pivot carries it
    // round in a circle while it keeps looking at a point 2 above the centre.
    Object& pivot = scene.Add("CameraPivot", {0, 0, 34});
    pivot.Add<MenuCamRoundRotation>().rotationSpeed = 0.06f;
    pivot.AddChild("Camera", {0, 60, -66}).LookAt(pivot.position() + kUp * 2.0f).Add<Camera>();
}

// Locations

void AddMapCard(Object& list, int index, const std::string& scene) {
    const Sprite photo = LocationPoster(scene).Photograph(list.game(), {420, 270});
    const CardParts parts =
        AddCard(list, fmt::format("Map{}", index + 1), Sized(kMapCardSize), {.picture = photo, .covers = true});
    // The object is fetched before its Button is removed, since parts.button must not be used
    // afterwards. RemoveNow takes the Button away before MapCardManager is added to the same
    // object.
    Object& object = parts.button.object();
    parts.button.RemoveNow();

    MapCardManager& card = object.Add<MapCardManager>();
    // Counts from 0 in the order of the configuration, while the object's name counts from 1: Map1
    // has index 0.
    card.location_index = index;
    card.map_name_text = parts.caption;
    // The bar and its label share this anchoring, so the text lies on the bar, 256 - 50 = 206
    // wide.
    const Anchoring bar = At(Anchor::Bottom, {0, 62}, {kMapCardSize.x - 50, 30});
    card.map_progress_fill_image = AddBar(object, "Progress", bar, kYellow);
    card.map_progress_text = AddLabel(object, "Levels", "", bar, {.size = 22});
    // AddLock returns the label, and the panel to show or hide is that label's parent.
    card.lock_panel = AddLock(object, "Lock", "").object().parent();
    card.frame_of_choose = AddHighlight(object, "Frame").SetActive(false);
}

void AddMapCards(Object& screen) {
    // As wide as its cards, unless the narrowest screen has less room beside the buttons at the right: then it
    // scrolls. A wider screen shows the village between the two.
    const std::shared_ptr<const GameLocationsConfig> locations = Locations(screen.game());
    // kButtonColumn already includes one margin, which is taken off so that it is not counted
    // twice. What remains is the reference width less 48 and 376, that is, less 424.
    const float room = Canvas::kReferenceSize.x - 2 * kMargin - (kButtonColumn - kMargin);
    const float width = std::min(ScrollRowWidth(static_cast<int>(locations->LocationObj.size()), kMapCardSize.x), room);
    const Anchoring tray = At(Anchor::BottomLeft, Vec2(kMargin), {width, kMapCardSize.y + 48});
    ScrollList& list = AddScrollRow(screen, "Maps", tray, kGlass);
    MapsScrollManager& maps = list.object().Add<MapsScrollManager>();
    maps._scroll_to_cur_map_manager = list.object().Add<ScrollToCurrentMapScript>();
    maps._scroll_to_cur_map_manager->scrollRect = list;
    maps.game_locations_config = locations;
    maps.maps_content_transform = list.content->object();
    // Cards and environments are both made in the order of the configuration, and this index ties
    // them together. Sorting or skipping entries in one loop alone would pair a card with the
    // wrong landscape.
    int index = 0;
    for (const LocationObj& location : maps.game_locations_config->LocationObj) {
        AddMapCard(list.content->object(), index++, location.location_scene_name);
    }
}

// The deck

void AddHeroCard(CellsWindowManager& window, const HeroLook& look) {
    // hero_cards_content must be set before this is called, as it is dereferenced at once.
    // AddDeckWindow sets it just ahead of its loop.
    Object& list = *window.hero_cards_content;
    const CardParts parts = AddCard(list, NameOf(look.kind) + "Card", Sized(kHeroCardSize),
                                    {look.name, PortraitOf(list.game(), look.kind), look.color});
    Object& object = parts.button.object();
    // Removed at once, so that the card has no Button of its own when it becomes draggable. Buying
    // has a separate button on the lock below.
    parts.button.RemoveNow();
    AddLabel(object, "Trait", look.trait, At(Anchor::Bottom, {0, 46}, {140, 24}), {.size = 16});

    DraggableHeroCardUIMenu& card = object.Add<DraggableHeroCardUIMenu>();
    card._cells_window_manager = window;
    card.canvasGroup = object.Add<CanvasGroup>();
    card.heroes_content = list;
    card._hero_type = look.kind;
    // A price of 0 marks a hero that every player has, so the card starts out available. Any other
    // price starts it unavailable.
    card.isButtonAvailable = look.price == 0;
    card.price = look.price;

    // Built for free heroes as well, so _lock_panel and _price_text are set on every card. The Buy
    // button is a child of the lock and disappears with it.
    Object& lock = AddArea(object, "Lock");
    card._lock_panel = lock;
    AddPlate(lock, "Shade", Fill(), kInk.WithAlpha(0.35f), 22);
    AddIcon(lock, "Padlock", Icon::Lock, At(Anchor::TopLeft, {10, -10}, Vec2(40)), kYellow);
    Button& buy = AddButton(lock, "Buy", At(Anchor::Bottom, {0, -34}, {136, 48}), {.color = kPurple});
    buy.onClick.Add(card, &DraggableHeroCardUIMenu::BuyHero);
    card._price_text = AddLabel(buy, "Price", "", Fill({.bottom = 5}), {.sprite = Icon::Crystal});
}

void AddDeckCell(CellsWindowManager& window, Object& row, int level) {
    const Vec2 size = kHeroCardSize + 12.0f;
    // childCount is read before the plate is added, so the first cell is Cell1.
    Object& object = AddPlate(row, fmt::format("Cell{}", row.childCount() + 1), Sized(size), kWell, 26).object();
    // The plate itself has to meet the pointer, or there would be nothing to drop a card on where
    // the cell is empty.
    object.Get<Picture>()->catchesPointer = true;
    // Arranges what is put into the cell. The plus sign and the lock opt out of it below, so that
    // they take no room from a card.
    object.Add<Layout>();
    DropZoneCellManager& cell = object.Add<DropZoneCellManager>();
    cell._cells_window_manager = window;
    cell._cell_shake_manager = object.Add<HeroCellShakeManager>();
    cell._cell_shake_manager->swingAmount = 4;
    cell._lvl_to_open_cell = level;
    // None stands for an empty cell.
    cell._hero_type = Heroes::None;
    AddIcon(object, "Empty", Icon::Plus, Sized(Vec2(56)), kWell).Get<Widget>()->ignoresLayout = true;
    cell._lvl_open_text = AddLock(object, "Lock", "");
    cell._lock_panel = cell._lvl_open_text->object().parent();
    cell._lock_panel->Get<Widget>()->ignoresLayout = true;
    window.hero_cells.emplace_back(cell);
}

void AddDeckWindow(Object& screen, Button& open) {
    // With Closing::Nothing the window does not close itself. The close button is wired to the
    // opener below, so that opening and closing both go through TurnPanel.
    const WindowParts parts = AddWindow(screen, "DeckWindow", {"Your deck", {980, 620}, kPurple, Closing::Nothing});
    CellsWindowOpenerManager& opener = parts.root.Add<CellsWindowOpenerManager>();
    opener.canvasGroup = parts.root.Add<CanvasGroup>();
    // The window is hidden by its alpha and not by deactivating it, so its components stay active.
    // It must also let the pointer through while unseen, or it would block the menu beneath it.
    opener.canvasGroup->alpha = 0;
    opener.canvasGroup->blocksPointer = false;
    opener.fadeDuration = 0.2f;
    open.onClick.Add(opener, &CellsWindowOpenerManager::TurnPanel, true);
    parts.close->onClick.Add(opener, &CellsWindowOpenerManager::TurnPanel, false);

    CellsWindowManager& window = parts.root.Add<CellsWindowManager>();
    window._card_list_saver = parts.root.Add<SaverCurrentCardsToJson>();
    Object& cells = AddRow(parts.body, "Cells", Band(Anchor::Top, 204));
    for (const int level : kCellLevels) AddDeckCell(window, cells, level);
    AddLabel(parts.body, "Help", "Drag a hero into a cell to take it into battle",
             At(Anchor::Top, {0, -216}, {800, 36}), {.color = kSoftInk});
    // Has to come before the loop, since AddHeroCard puts the cards into this row.
    window.hero_cards_content = AddRow(parts.body, "Cards", At(Anchor::Bottom, {0, 40}, {900, kHeroCardSize.y}));
    for (const HeroLook& look : HeroLooks()) AddHeroCard(window, look);
}

void AddBuyQuestion(Object& screen) {
    const QuestionParts question =
        AddQuestion(screen, "BuyQuestion", {.title = "New hero", .yes = "Buy", .no = "Not now"});
    question.text.sprites = {IconSprite(Icon::Crystal)};
    // The manager sits on an object of its own, because the question's root starts inactive and a
    // component there would be inactive with it.
    BuyHeroPopUpManager& popUp = screen.scene().Add("Shop").Add<BuyHeroPopUpManager>();
    popUp.fadeDuration = 0.3f;
    popUp.panel_text = question.text;
    // Starts inactive, and the manager reaches it through this group.
    popUp.canvasGroup = question.root.SetActive(false).Add<CanvasGroup>();
    popUp.buy_button = question.yes;
    question.yes.onClick.Add(popUp, &BuyHeroPopUpManager::OnBuyHeroClick);
    question.no.onClick.Add(popUp, &BuyHeroPopUpManager::TurnPanel, false);
}

void AddCrystals(Object& screen) {
    Picture& plate = AddPlate(screen, "Crystals", At(Anchor::TopRight, {-16, -16}, {128, 48}), kGlass, 24);
    plate.object().Add<CrystalTextManager>().crystal_num_text =
        AddLabel(plate, "Balance", "", Fill(6), {.size = 28, .sprite = Icon::Crystal});
}

// Fight

Button& AddFightButton(Object& screen) {
    Button& fight =
        AddButton(screen, "Fight", At(Anchor::BottomRight, {-56, 36}, {320, 112}), {"FIGHT", Icon::Swords, kGreen});
    ButtonPulseEffectManager& pulse = fight.object().Add<ButtonPulseEffectManager>();
    pulse.maxScale = 1.05f;
    pulse.pulseSpeed = 0.08f;
    // The hint starts hidden, and the manager holds it so that it can be shown later.
    screen.Add<DovuvIvirezodMenuTutorialManager>().menu_fight_button_hand_icon =
        AddHint(fight, "FightHint", "Your first battle");
    // Enter now works as a press of the button, so it also runs the handler that AddLevelLoading
    // attaches to it.
    return WithKey(Key::Enter, fight);
}

void AddLevelLoading(Object& screen, Button& fight) {
    SceneMixerToStartGameplay& mixer = screen.Add<SceneMixerToStartGameplay>();
    mixer.game_locations_config = Locations(screen.game());
    mixer.loadingSlider = AddLoadingScreen(screen, "Here come the vegetables");
    // A child of the bar, so the percentage lies on it and is hidden along with the panel.
    mixer.loadingText = AddLabel(*mixer.loadingSlider, "Percent", "0%", Fill());
    // AddLoadingScreen returns just the bar. Its parent is the whole panel, which is what has to
    // be switched on.
    mixer._loading_panel = mixer.loadingSlider->object().parent();
    fight.onClick.Add(mixer, &SceneMixerToStartGameplay::OnFightButtonClick);
}

}  // namespace

// Assembles the menu. The Heroes and Fight buttons are made before the deck window and the level
// loading, which attach their handlers to them.
void BuildMenuScene(Scene& scene) {
    AddBackground(scene);
    Object& screen = AddScreen(scene, "DefenceMenu");
    AddLabel(screen, "Title", std::string(kMenuScene), At(Anchor::Top, {0, -18}, {700, 84}), {.size = 64});
    // Escape and the Home button share one handler, so both leave for the main menu in the same
    // way.
    WithKey(Key::Escape, AddRoundButton(screen, "Home", At(Anchor::TopLeft, {24, -24}, Vec2(68)), Icon::Home))
        .onClick.Add(screen.Add<SceneSwitcher>(), &SceneSwitcher::BackToMenu);
    AddMapCards(screen);
    Button& deck =
        AddButton(screen, "Deck", At(Anchor::BottomRight, {-56, 228}, {320, 80}), {"Heroes", Icon::People, kPurple});
    Button& fight = AddFightButton(screen);

    AddDeckWindow(screen, deck);
    AddCrystals(screen);
    AddBuyQuestion(screen);
    AddTutorial(screen,
                {"New heroes",
                 {"Battles earn crystals.", "Open Heroes and buy a new one.", "Drag it into a cell of your deck."}});
    AddLevelLoading(screen, fight);
    AddSceneLoader(scene);
}

}  // namespace rubble::content::defence
