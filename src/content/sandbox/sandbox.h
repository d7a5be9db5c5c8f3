// What every map that is played on foot shares: one player rig, one HUD and one catalogue of templates.
//
//     Sandbox sandbox = AddSandbox(scene, {.start = {0, 0, -60}, .sky = skies::Morning()});
//     sandbox.Place("Citizen", {10, 0, 20});
//
// A map then adds its ground and buildings below `scenery`. The parts of the rig are built by the folders beside this
// file, each of which is handed the `Sandbox` so far.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace rubble {
class Camera;
class FloatingJoystick;
class GravityMoveButtonScript;
class HoldButton;
class LookAroundScript;
class MobsController;
class ObjectsContainerScript;
class Picture;
class SwitchVehicleControllers;
class Text;
}  // namespace rubble

namespace rubble::content {

/// How a map with free play greets a new player. With none, the hint that follows a lesson is left out too.
enum class FirstLesson { Video, Steps, None };

struct SandboxOptions {
    /// Where the player's feet are, and which way the player faces.
    Vec3 start;
    float heading = 0;
    Sky sky;
    /// Where creatures can walk.
    Bounds area{{-190, -20, -150}, {190, 60, 150}};
    /// Creatures climb out of craters and fall into them.
    bool destructibleGround = false;
    bool pickups = true;
    /// Every prop breaks into chunks. Where whole props are ground up, their single cubes would be thousands of bodies.
    bool chunkyProps = false;
    /// The spawn menu, the builders, saving, player assets, downloads and the tutorials about them.
    bool freePlay = true;
    /// The steps need open ground ahead of the start.
    FirstLesson firstLesson = FirstLesson::Video;
    /// The death panel stops the clock.
    bool deathStopsTime = true;
};

/// The layers of the HUD, from the bottom up, and the rows that place its buttons.
struct Hud {
    Object& screen;

    /// The control panels, of which one shows at a time. Each has its own look field and stick.
    Object& onFoot;
    Object& vehicle;
    Object& boat;
    /// Shows over any of them.
    Object& common;
    /// Windows, then what covers even those: the death panel, loading panels, tutorials.
    Object& windows;
    Object& covers;

    /// Top left, always there: leaving, restarting, settings, saves.
    Object& menuRow;
    /// Top right, on foot: the spawn menu, creative mode, the view.
    Object& modeRow;
    /// Below the crosshair, on foot: buttons that show only near something, such as a car or a door.
    Object& promptRow;

    static inline const Vec2 kMenuButtonSize{64};
    static inline const Vec2 kModeButtonSize{84};
    static inline const Vec2 kPromptSize{190, 68};
};

/// The parts of the on-foot panel that weapons, builders, vehicles and modes work with. A walker has the first three.
struct OnFootControls {
    Ref<LookAroundScript> look;
    Ref<FloatingJoystick> stick;
    Ref<Object> crosshair;

    Ref<HoldButton> fire;
    /// Hidden until the gravity gun shows it. Its icon has the triggers "lightOn" and "lightOff".
    Ref<GravityMoveButtonScript> take;
    Ref<Object> takeIcon;
    /// Shown in the building modes, and bound by the builders.
    Ref<HoldButton> erase;
    /// Hidden but for the weapons that it is shown with.
    Ref<Object> reload;
    /// The ammunition of the two slots.
    Ref<Text> weaponCounter;
    Ref<Text> toolCounter;
    /// At the right edge, for a weapon's own options.
    Ref<Object> optionColumn;

    /// What `AddWeapon` fills in for a slot.
    struct Slot {
        Ref<Object> icons;
        Ref<Object> highlight;
        Ref<Object> window;
        Ref<Object> cards;
    };
    Slot weaponSlot;
    Slot toolSlot;
};

/// The parts of the vehicle panel that vehicles show, hide and read.
struct DrivingControls {
    Ref<LookAroundScript> look;
    Ref<Object> shoot;
    Ref<Object> crosshair;

    Ref<SwitchVehicleControllers> layouts;
    Ref<Object> forward;
    Ref<Object> back;
    Ref<Object> brake;
    Ref<Object> pedalGuard;
    Ref<Picture> carNitroGauge;

    Ref<FloatingJoystick> stick;
    Ref<Object> jetNitro;
    Ref<Picture> jetNitroGauge;
};

/// The holders of templates that a saved map is rebuilt from.
enum class Shelf { Nextbots, Enemies, Allies, Vehicles, Buildings, Props, Portals };

/// How the spawn menu lists a template.
struct Listing {
    std::string caption;
    /// In place of a picture of the template.
    Sprite icon;
    bool isNew = false;
    bool rewarded = false;
    /// A hybrid of this creature: hidden until one has been made.
    std::string hybridOf;
};

struct Offer {
    Ref<Object> original;
    /// Chooses its page.
    Shelf shelf;
    Listing listing;
    /// Its button, once the menu has listed it. That of a download or a hybrid starts switched off.
    Ref<Object> entry;
};

/// The parts of the spawn menu that others add to. Without free play they are none.
struct SpawnMenuParts {
    Ref<ObjectsContainerScript> script;
    /// The page of the player's assets, and the parent of its cards.
    Ref<Object> assetsPage;
    Ref<Object> assetCards;
};

struct Sandbox {
    Scene& scene;
    SandboxOptions options;
    Object& managers;
    /// The parent of the ground and of all that stands on it: creatures find their way over it from the start.
    Object& scenery;
    Object& player;
    MobsController& registry;
    Hud hud;
    /// The inactive parent of the shelves.
    Object& catalogue;
    /// What the spawn menu will list, in order.
    std::vector<Offer> offers;

    /// The player's view, which is a root that follows the eyes, and the parent of the weapons.
    Ref<Camera> camera;
    Ref<Object> weaponRack;
    OnFootControls controls;
    DrivingControls driving;
    SpawnMenuParts spawnMenu;

    // These three make what they are asked for on first use, so the parts can refer to each other in any order.

    /// The map's one `T`, on an object that is always active.
    template <class T>
    T& Manager() const {
        return managers.GetOrAdd<T>();
    }
    template <class T>
    T& OnPlayer() const {
        return player.GetOrAdd<T>();
    }
    /// The object of a weapon, which starts put away.
    Object& Weapon(std::string_view name) const;

    Object& ShelfOf(Shelf shelf) const;
    /// A new template on a shelf. Saves hold its name, so that never changes.
    Object& AddTemplate(Shelf shelf, std::string name) const;
    /// The same, listed in the spawn menu.
    Object& AddTemplate(Shelf shelf, std::string name, Listing listing);
    /// The template of that name on any shelf; throws if there is none.
    Object& Template(std::string_view name) const;
    /// The spawn menu's button for that template; throws if there is none.
    Object& EntryOf(std::string_view name) const;
    /// A copy of a template as a part of the map. It is not entered in the registry.
    Object& Place(std::string_view name, Vec3 position, float heading = 0) const;
};

Sandbox AddSandbox(Scene& scene, const SandboxOptions& options);
/// Only the registry, the player, the view and the controls for walking: for a mode with a HUD of its own.
Sandbox AddWalker(Scene& scene, const SandboxOptions& options);

}  // namespace rubble::content
