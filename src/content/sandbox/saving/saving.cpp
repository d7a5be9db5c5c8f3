/*
 * Fits a free-play map with saving by connecting parts that must exist by then: the catalogue's
 * shelves, the weapons, the spawn menu, the HUD and its death panel. AddSaving first ties the
 * map's saver to them, then adds the button for the window of slots, then the player's assets, and
 * last the questions on the buttons that leave the map. The map saver and the assets meet in the
 * DistributedLoader, which gets the saver in the first step and is handed to the asset view in the
 * third. Most of the work is passing references, and some objects are found by name, so a renamed
 * button breaks the link.
 */
#include "content/sandbox/saving/saving.h"

#include "content/sandbox/sandbox.h"
#include "content/sandbox/saving/file_windows.h"
#include "content/sandbox/tools/tools.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/menus/spawn_menu.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/saving/distributed_loader.h"
#include "sandbox/saving/file_picker.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/notice.h"
#include "sandbox/saving/player_assets.h"
#include "sandbox/saving/save_window.h"
#include "sandbox/saving/saveable.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/syringe.h"

namespace rubble::content {
namespace {

using namespace theme;

// The map's saver

template <class Saver>
void GiveSavers(const Sandbox& sandbox, std::initializer_list<Shelf> shelves) {
    // Only the children that a shelf has at this moment get the component, so the shelves must be
    // filled before. There is no check for a saver that is already there, so each shelf is to be
    // listed once.
    for (const Shelf shelf : shelves) {
        for (Object* original : sandbox.ShelfOf(shelf).childList()) original->Add<Saver>();
    }
}

MobsForSpawnScript& AddCatalogue(const Sandbox& sandbox) {
    // The three shelves of mobs share one kind of saver, while vehicles and props have their own.
    GiveSavers<MobSaver>(sandbox, {Shelf::Nextbots, Shelf::Enemies, Shelf::Allies});
    GiveSavers<VehicleSaver>(sandbox, {Shelf::Vehicles});
    GiveSavers<PropSaver>(sandbox, {Shelf::Props});

    auto& catalogue = sandbox.Manager<MobsForSpawnScript>();
    catalogue.nextbot_holder_obj = sandbox.ShelfOf(Shelf::Nextbots);
    catalogue.enemies_holder_obj = sandbox.ShelfOf(Shelf::Enemies);
    catalogue.allies_holder_obj = sandbox.ShelfOf(Shelf::Allies);
    catalogue.vehicle_holder_obj = sandbox.ShelfOf(Shelf::Vehicles);
    catalogue.buildings_holder_obj = sandbox.ShelfOf(Shelf::Buildings);
    catalogue.props_holder_obj = sandbox.ShelfOf(Shelf::Props);
    catalogue.portal_holder_obj = sandbox.ShelfOf(Shelf::Portals);
    return catalogue;
}

void AddMapSaver(const Sandbox& sandbox) {
    auto& saver = sandbox.Manager<JsonSaveLoadController>();
    saver._player = sandbox.player;
    saver.mob_contr = sandbox.registry;
    saver.mobs_for_spawn_script = AddCatalogue(sandbox);
    // GetOrAdd keeps a component that the weapon already carries, along with its settings, and
    // makes one only where it is missing. This works whether or not the weapon was fitted out
    // before.
    saver.build_weapon_script = sandbox.Weapon(weapon_names::kBlockBuilder).GetOrAdd<BuilderWeaponScript>();
    saver.car_build_weapon_script = sandbox.Weapon(weapon_names::kCarBuilder).GetOrAdd<CarBuilderWeapon>();
    saver.syringe_for_virus_change = sandbox.Weapon(tool_names::kSyringe).GetOrAdd<syringer_script>();
    saver.scene_switcher = sandbox.Manager<SceneSwitcher>();
    // The links go both ways: the HUD's manager and the loader also need to reach the saver.
    sandbox.Manager<UImanagerScript>().json_save_load_contr = saver;
    sandbox.Manager<DistributedLoader>()._jsonSave = saver;
}

/// The window that came along from the menu. A map that was opened without the menu brings one, and the two never meet.
SaverWindowManager& SaveWindowOf(Scene& scene) {
    // The search covers the whole game and not just this scene, as the window lives on from the
    // scene that made it. Without it, a map entered from the menu would get a second window.
    if (const auto window = scene.game().Find<SaverWindowManager>()) return *window;
    SaverWindowManager& window = AddSaveWindow(scene);
    // Set only on a window that is made here; one that came along keeps its own value.
    window.menu_scene_opened_num = 1;
    return window;
}

// A guard takes over the listeners that a button has at the time, so this runs last in AddSaving,
// and the three buttons must have their actions by then.
void GuardWaysOut(const Sandbox& sandbox) {
    const Hud& hud = sandbox.hud;
    Object& deathPanel = *sandbox.Manager<UImanagerScript>().DeathPanel;
    GuardUnsavedWork(hud.windows, *hud.menuRow.Find("Restart")->Get<Button>(), "Restart");
    GuardUnsavedWork(hud.windows, *hud.menuRow.Find("Home")->Get<Button>(), "Leave");
    // This question hangs under the death panel and not among the HUD's windows, so it can be seen
    // only while that panel is shown.
    GuardUnsavedWork(deathPanel, *deathPanel.FindDescendant("GiveUp")->Get<Button>(), "Leave");
}

// Player assets

template <class Tile>
Tile& AddTileTemplate(Parent parent, std::string name, Vec2 size) {
    // Works for any Tile that has _button, _name and _icon, which here are PlayerAssetCard and
    // AssetSaveView. The component goes on the card's button object, and that is switched off
    // because it serves as a template.
    const CardParts card = AddCard(parent, std::move(name), Sized(size), {.covers = true});
    // It shows through where an asset has no icon.
    AddIcon(*card.picture.object().parent(), "Blank", Icon::Picture, Fill(24)).object().SetSiblingIndex(0);
    // An asset's name comes from outside, so markup in it must not take effect.
    card.caption.format.rich = false;
    Tile& tile = card.button.object().SetActive(false).Add<Tile>();
    tile._button = card.button;
    tile._name = card.caption;
    tile._icon = card.picture;
    return tile;
}

/// The spawn menu's page: two buttons, and after them the cards. Returns the button that opens the panel.
Button& AddAssetPage(const Sandbox& sandbox, PlayerAssetsScrollerView& view) {
    const Vec2 cellSize(198, 160);
    ObjectsContainerScript& menu = *sandbox.spawnMenu.script;
    Object& grid = *sandbox.spawnMenu.assetCards;
    // The arrangement is copied before its layout goes, and only the cell size changes in the
    // copy. RemoveNow takes the old layout away before the new one is added, so that the grid does
    // not have two at once.
    Arrangement wide = grid.Get<Layout>()->arrangement();
    wide.cellSize = cellSize;
    grid.Get<Layout>()->RemoveNow();
    grid.Add<Layout>(wide);

    Button& manage = AddButton(grid, "ManageAssets", Sized(cellSize), {"Save asset", Icon::Camera, kOrange});
    Button& takeGun = AddButton(grid, "TakeGravityGun", Sized(cellSize), {"Place it", Icon::Magnet, kGreen});
    // One click does two things: it switches to the gravity gun, then closes the menu so that the
    // player can place the asset.
    takeGun.onClick.Add(sandbox.Manager<ChoosingWeapon>(), &ChoosingWeapon::Switch_Cur_Weapon,
                        weapon_names::kGravityGun);
    takeGun.onClick.Add(menu.object(), &Object::SetActive, false);

    // The template lies on the page and not in the grid, so the grid holds just the two buttons
    // until cards are added to it.
    auto& card = AddTileTemplate<PlayerAssetCard>(*sandbox.spawnMenu.assetsPage, "Asset", cellSize);
    card.object().Add<ObjButtonActivationScript>()._highlightFrame = AddHighlight(card, "Chosen").SetActive(false);
    card._button->onClick.Add(menu, &ObjectsContainerScript::TurnOnHighlight, Ref(card.object()));
    // A card does not take out the gun, so the menu stays open until the player has.
    card._button->onClick.Add(menu, [](ObjectsContainerScript& open) {
        // The gun is checked at each click, not when the page is built: with the gun out, choosing
        // a card closes the menu at once.
        if (open._gravity_gun->live()) open.object().SetActive(false);
    });

    view._objectsContainer = menu;
    // Copied now, so the spawn menu must have been given its gravity gun before this runs.
    view._gravityGun = menu._gravity_gun;
    view._playerAssetCard = card;
    view._playerAssetParent = grid;
    return manage;
}

Camera& AddIconCamera(const Sandbox& sandbox) {
    // It sees what the player sees, from just beyond the weapon in the hand.
    Camera& camera = sandbox.camera->object().AddChild("IconCamera").Add<Camera>();
    // Being a child of the player's camera, it moves and turns with it. The field of view is
    // copied just once, so a later change to the player's is not taken over.
    camera.offScreen = true;
    camera.fieldOfView = sandbox.camera->fieldOfView;
    camera.nearClip = 3;
    return camera;
}

void AddAssetList(AssetsSavePanel& panel, const LibraryWindow& library) {
    const Vec2 cellSize(206, 166);
    panel._assetsPanel = AddScrollGrid(library.window.body, "Entries", library.listAt, cellSize).content->object();
    auto& entry = AddTileTemplate<AssetSaveView>(library.window.body, "Entry", cellSize);
    // _image is the tile's own background, to which the two colours below belong. The asset's
    // picture is _icon, set in AddTileTemplate.
    entry._image = entry.Get<Picture>();
    entry._defauldColor = kWhite;
    entry._selectColor = kYellow;
    panel._assetSaveView = entry;
    panel.emptyHint = library.AddHint(
        Icon::Camera, "An asset is all that you have spawned and built, ready to be placed again anywhere.");
}

void AddAssetForm(AssetsSavePanel& panel, const LibraryWindow& library) {
    // No listener is added in this function. The panel gets the buttons themselves, unlike the
    // slot window, where each click is tied to a manager's method.
    panel._openSavePanelButton = library.AddAction("NewAsset", {"New asset", Icon::Plus, kGreen});
    const NameForm form = AddNameForm(library.window.root, "AssetForm", "New asset",
                                      "Letters and digits only. Your view becomes its picture.");
    // The filter sits on the panel's object and not on the field, to which it is linked by
    // reference.
    panel.object().Add<LatinOnlyInput>().inputField = form.field;
    panel._savePanel = form.window.root;
    panel._closeSavePanelButton = form.window.close;
    panel._nameInputField = form.field;
    panel._saveButton = form.confirm;

    const QuestionParts question =
        AddReplaceQuestion(library.window.root, "ReplaceAsset", "There already is an asset of that name. Replace it?");
    // Neither answer closes the question by itself, so the panel needs both buttons as well as the
    // root.
    panel._replaceSavePanel = question.root;
    panel._replaceSaveButton = question.yes;
    panel._closeReplaceSavePanelButton = question.no;
}

void AddAssetActions(AssetsSavePanel& panel, PlayerAssetsImporterExporter& transfer, const LibraryWindow& library) {
    library.AddAction("ImportAsset", {"Import", Icon::Import})
        .onClick.Add(transfer, &PlayerAssetsImporterExporter::ImportFileButtonClick);
    Button& share = library.AddAction("ExportAsset", {"Export", Icon::Export});
    share.onClick.Add(transfer, &PlayerAssetsImporterExporter::ExportFileButtonClick);
    Button& erase = library.AddAction("DeleteAsset", {"Delete", Icon::Trash, kRed});
    // The panel's delete button is the "Delete" inside the question. The one in the column,
    // `erase`, only opens that question.
    panel._deleteButton =
        AddDeleteQuestion(library.window.root, "ConfirmDelete", "The chosen asset will be gone for good.", erase);
    // These two act on a chosen asset. Import needs none, so it is left out.
    panel.entryButtons = {share, erase};
}

void AddPlayerAssets(const Sandbox& sandbox) {
    auto& view = sandbox.Manager<PlayerAssetsScrollerView>();
    view._distributedLoader = sandbox.Manager<DistributedLoader>();
    auto& transfer = sandbox.Manager<PlayerAssetsImporterExporter>();
    transfer.playerAssetsScrollerView = view;

    const LibraryWindow library =
        AddLibraryWindow(sandbox.hud.windows, "MyAssets", {.title = "My assets", .size{1000, 540}, .color = kOrange});
    auto& panel = sandbox.Manager<AssetsSavePanel>();
    panel._playerAssetsScrollerView = view;
    panel._camera = AddIconCamera(sandbox);
    // The button that opens the panel is in the spawn menu, on the page that this call fills.
    panel._openPanelButton = AddAssetPage(sandbox, view);
    panel._closePanelButton = library.window.close;
    panel._assetsSavePanel = library.window.root;
    AddAssetList(panel, library);
    AddAssetForm(panel, library);
    AddAssetActions(panel, transfer, library);

    // The notice must come before the picker, which takes it by reference. It hangs beside the
    // library window and not inside it, so a message can still be seen once that window is closed.
    view.notice = AddNotice(sandbox.hud.windows, "AssetNotice");
    transfer.picker = AddFilePicker(library.window.root, "AssetPicker", *view.notice);
}

}  // namespace

void AddSaving(Sandbox& sandbox) {
    AddMapSaver(sandbox);
    AddSavesButton(sandbox.hud.menuRow, Sized(Hud::kMenuButtonSize), {.icon = Icon::Save}, SaveWindowOf(sandbox.scene));
    AddPlayerAssets(sandbox);
    GuardWaysOut(sandbox);
}

}  // namespace rubble::content
