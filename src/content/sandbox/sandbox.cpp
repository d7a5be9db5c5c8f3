/*
 * Assembles what a map on foot needs, in stages that each take the Sandbox so far and add to it.
 * AddFrame makes the root objects, the HUD layers and the empty shelves; AddWalker adds the player
 * rig and walking controls; AddSandbox adds the rest, with free-play parts behind an option.
 * Content is stored as templates under an inactive catalogue, and Place copies them into the map.
 * Templates with a listing are also kept in `offers`, which the spawn menu turns into buttons near
 * the end.
 */
#include "content/sandbox/sandbox.h"

#include <stdexcept>

#include "content/kit/screen.h"
#include "content/sandbox/building/building.h"
#include "content/sandbox/creatures/creatures.h"
#include "content/sandbox/guns/guns.h"
#include "content/sandbox/menus/spawn_menu.h"
#include "content/sandbox/player/player.h"
#include "content/sandbox/props/props.h"
#include "content/sandbox/saving/saving.h"
#include "content/sandbox/services/services.h"
#include "content/sandbox/tools/tools.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/sandbox/world/world_services.h"
#include "engine/game.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {
namespace {

// Must stay in the order of the Shelf enum, because ShelfOf uses the enum's value as a child
// index: Shelf::Props is 5, the sixth name.
constexpr const char* kShelfNames[] = {"Nextbots", "Enemies", "Allies", "Vehicles", "Buildings", "Props", "Portals"};

Hud AddHudLayers(Scene& scene) {
    constexpr float kEdge = 18;
    constexpr float kSpacing = 12;
    Object& screen = AddScreen(scene, "Hud");
    Object& safeArea = AddArea(screen, "SafeArea");
    safeArea.Add<SetSafeAreaForUI>();
    Object& onFoot = AddArea(safeArea, "PlayerPanel");
    Object& vehicle = AddArea(safeArea, "VehiclePanel").SetActive(false);
    Object& boat = AddArea(safeArea, "BoatPanel").SetActive(false);
    Object& common = AddArea(safeArea, "Common");
    // The values fill Hud's fields by position. A braced list is evaluated from left to right, so
    // Windows is added before Covers, and that order puts the covers on top.
    return {screen,
            onFoot,
            vehicle,
            boat,
            common,
            AddArea(screen, "Windows"),
            AddArea(screen, "Covers"),
            AddRow(common, "MenuRow", At(Anchor::TopLeft, {kEdge, -kEdge}, {460, 64}), Anchor::Left, kSpacing),
            AddRow(onFoot, "ModeRow", At(Anchor::TopRight, {-kEdge, -kEdge}, {400, 84}), Anchor::Right, kSpacing),
            AddRow(onFoot, "PromptRow", At(Anchor::Bottom, {0, 150}, {620, 68}))};
}

Sandbox AddFrame(Scene& scene, const SandboxOptions& options) {
    SetLayerRules(scene.game().physics());
    Object& managers = scene.Add("Managers");
    managers.Add<Environment>(options.sky);
    Object& scenery = scene.Add("Scenery");
    Object& player = scene.Add("Player");
    MobsController& registry = managers.Add<MobsController>();
    registry._player = player;
    Object& catalogue = scene.Add("Catalogue").SetActive(false);
    for (const char* shelf : kShelfNames) catalogue.AddChild(shelf);
    // Also by position, in the order of Sandbox's fields. The camera, weapon rack and controls
    // stay empty until later stages set them.
    return {scene, options, managers, scenery, player, registry, AddHudLayers(scene), catalogue};
}

}  // namespace

// Needs the weapon rack to be set. An unknown name is no error: it adds an empty, inactive object,
// so a misspelt name gives a second weapon where Template would throw.
Object& Sandbox::Weapon(std::string_view name) const {
    const Ref<Object> weapon = weaponRack->Find(name);
    return weapon ? *weapon : weaponRack->AddChild(std::string(name)).SetActive(false);
}

Object& Sandbox::ShelfOf(Shelf shelf) const { return catalogue.child(static_cast<int>(shelf)); }

Object& Sandbox::AddTemplate(Shelf shelf, std::string name) const { return ShelfOf(shelf).AddChild(std::move(name)); }

Object& Sandbox::AddTemplate(Shelf shelf, std::string name, Listing listing) {
    Object& original = AddTemplate(shelf, std::move(name));
    // The entry stays empty here; the offer gets its button once the menu lists it.
    offers.push_back({original, shelf, std::move(listing)});
    return original;
}

// Shelves are searched in order and the first match wins, so a name used on two shelves would
// always give the earlier one.
Object& Sandbox::Template(std::string_view name) const {
    for (const Object* shelf : catalogue.childList()) {
        if (const Ref<Object> original = shelf->Find(name)) return *original;
    }
    throw std::invalid_argument("there is no template named " + std::string(name));
}

// An unknown name throws from Template, and a template added without a listing throws here. Call
// it only once the menu has made its buttons, as the entry is empty before that.
Object& Sandbox::EntryOf(std::string_view name) const {
    const auto offer = std::ranges::find(offers, Ref(Template(name)), &Offer::original);
    if (offer == offers.end()) throw std::invalid_argument("the spawn menu does not list " + std::string(name));
    return *offer->entry;
}

Object& Sandbox::Place(std::string_view name, Vec3 position, float heading) const {
    return Template(name).Copy(position, Euler(0, heading, 0));
}

Sandbox AddWalker(Scene& scene, const SandboxOptions& options) {
    Sandbox sandbox = AddFrame(scene, options);
    AddPlayerRig(sandbox);
    AddWalkingControls(sandbox);
    return sandbox;
}

// The walker comes first, since the later stages work with its player, view and controls.
Sandbox AddSandbox(Scene& scene, const SandboxOptions& options) {
    Sandbox sandbox = AddWalker(scene, options);
    AddWorldServices(sandbox);

    AddWeaponControls(sandbox);
    AddHudHub(sandbox);
    if (options.pickups) AddPickups(sandbox);
    // The menu is built before there is anything to list; ListOffers fills it further down.
    if (options.freePlay) AddSpawnMenu(sandbox);

    AddCreatures(sandbox);

    AddBuildings(sandbox);
    AddGuns(sandbox);

    AddTools(sandbox);

    AddVehicles(sandbox);

    if (options.freePlay) AddBuilders(sandbox);

    AddProps(sandbox);
    // Comes after the calls that fill the shelves, so that their offers are all in the list.
    // Without free play the offers are still collected, but no buttons are made for them here.
    if (options.freePlay) ListOffers(sandbox);

    if (options.freePlay) AddCreativeMode(sandbox);

    if (options.freePlay) AddSaving(sandbox);

    AddSettings(sandbox);
    if (options.freePlay) AddDownloads(sandbox);
    if (options.freePlay) AddTutorials(sandbox);

    return sandbox;
}

}  // namespace rubble::content
