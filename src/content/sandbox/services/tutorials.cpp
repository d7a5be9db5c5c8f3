/*
 * Sets up the lessons of the sandbox: windows with films, a guided first lesson in steps, and a
 * hint about waking enemies. AddTutorials chooses by options.firstLesson, which also decides
 * whether the films or the steps are marked as playable. A guided step lays a working copy of a
 * real control over the original and darkens the rest; the copy's events then drive
 * TutorialScript, which holds the roots of the steps. The references to the real controls must
 * therefore be in the script before the steps are made.
 */
#include "sandbox/hud/tutorials.h"

#include "content/kit/clips.h"
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/services/services.h"
#include "content/sandbox/services/video_window.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {
namespace {

using namespace theme;

// The videos

Object& AddLesson(const Sandbox& sandbox, NewTutorialScript& videos, std::string name, const VideoWindowLook& look) {
    // Makes one closed window around the shared player. The player is dereferenced here, so
    // videos._videoPlayer has to be set before the first call.
    const VideoWindowParts window = AddVideoWindow(sandbox.hud.windows, std::move(name), *videos._videoPlayer, look);
    window.close.onClick.Add(videos, &NewTutorialScript::CloseTutorialWindow);
    // The close button starts hidden and goes to the controller, which can show it through this
    // reference. Until then the window's waiting note is seen in its place.
    window.root.Add<TutorialVideoPanelController>()._closePanelBut = window.close.object().SetActive(false);
    return window.root;
}

void AddVideos(const Sandbox& sandbox) {
    Game& game = sandbox.scene.game();
    auto& videos = sandbox.Manager<NewTutorialScript>();
    // The windows below are made whatever this says; it just tells the script whether the film is
    // the chosen first lesson.
    videos.isTutorialPlayable = sandbox.options.firstLesson == FirstLesson::Video;
    videos._videoPlayer = sandbox.Manager<VideoPlayer>();
    videos._gravityGun = sandbox.Weapon(weapon_names::kGravityGun).Get<GravityGun>();
    videos._carBuildModeBut = sandbox.Manager<CarBuildModeButton>();
    videos.creative_but_not_manager = sandbox.Manager<CreativeModeButtonNewNotificatorManager>();

    videos._firstVideo = VideoClip::Named(game, "spawning");
    videos.FirstVideoWindow =
        AddLesson(sandbox, videos, "SpawningVideo",
                  {"Spawn it, then break it",
                   {"Open Spawn (Q) and pick anything.", "Aim at the ground and fire to put it there.",
                    "Take a weapon (1). Creatures wake at your first shot."},
                   kGreen});
    videos._vehBuildingVideo = VideoClip::Named(game, "vehicles");
    videos.VehBuildingVideoWindow =
        AddLesson(sandbox, videos, "VehicleVideo",
                  {"Build your own ride",
                   {"Open Build (B), then Car (M).", "Take a chassis (G) and fire to put it down.",
                    "Pick a part and fire to stick it on.", "Walk up to its side and get in (F)."}});
    videos._creativeModeVideo = VideoClip::Named(game, "building");
    videos.CreativeModeVideoWindow =
        AddLesson(sandbox, videos, "BuildingVideo",
                  {"Build with blocks",
                   {"Pick a block from the bar at the bottom.", "Fire to place it. The bin removes one.",
                    "You fly where you look. Rams and TNT still hurt.", "Done (B) goes back to playing."},
                   kOrange});
}

// The first steps

constexpr std::string_view kFirstCreature = "Bruiser";
/// How far down the player is made to look, in degrees: at the ground a little way ahead, then at what stands there.
constexpr float kPlacingPitch = 5.5f;
constexpr float kShootingPitch = 0;

/// Keeps its widget over another, wherever layouts and the shape of the screen put that.
class Covering : public Component {
public:
    Ref<Widget> covered;

    // Runs late in the frame, so that it copies where the covered widget ended up and not where it
    // was before. The centre of the rect is used because the object's own position is its pivot:
    // for a widget 100 wide with its pivot at the left edge, the centre is 50 further right. The
    // size is copied too, since layouts may stretch the control.
    void OnLateFrame() override {
        object().SetPosition(covered->object().PointToWorld({covered->rect().center(), 0}));
        Get<Widget>()->SetSize(covered->size());
    }
};

// The name is a stem for two objects: "Spawn" gives "SpawnStep" for the root and "TutorialSpawn"
// for the copied control.
struct StepLook {
    std::string name;
    std::string text;
    /// Which way the text lies from the control.
    Vec2 side;
};
// A handle for wiring up a step. It owns nothing: the objects belong to the scene, and what must
// last is stored in the script by the caller.
struct Step {
    Object& root;
    /// The dark around the control, the text and the hand.
    Object& guide;
    /// It does all that the real control does.
    Object& copy;

    // Choose the accessor that fits the copied control, as neither checks that the component is
    // there. The fire button is used through holdButton(), the menu and weapon buttons through
    // onClick().
    Event<>& onClick() const { return copy.Get<Button>()->onClick; }
    HoldButton& holdButton() const { return *copy.Get<HoldButton>(); }
};

// Puts a pointing hand and a note beside the control, both on the side that look.side names. That
// side must not be zero, since it is normalized for the direction.
void AddAdvice(Object& guide, const StepLook& look) {
    const Vec2 size{280, 124};
    constexpr float kHandDistance = 58;
    constexpr float kNoteDistance = 112;
    // Turns a side from -1..1 into an anchor from 0..1: {0, -1} becomes (0.5, 0), the middle of
    // the lower edge, and {-1, -1} becomes (0, 0), the lower left corner.
    const Vec2 edge = (look.side + 1.0f) / 2.0f;
    const Vec2 away = Normalized(look.side);
    Object& pointer = AddArea(guide, "Pointer", {edge, edge, Vec2(0.5f), away * kHandDistance, Vec2(72)});
    // The hand points up when unturned, which suits a place below the control. Side {0, -1} gives
    // 0 degrees, {0, 1} gives 180, and {-1, -1} gives -45.
    pointer.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(look.side.x, -look.side.y))});
    AddIcon(pointer, "Hand", Icon::Point, Fill());
    // The bob moves the child and not the turned pointer, so it runs along the pointer's own axis,
    // to and from the control.
    pointer.Add<Animator>(AnimatorController().Rest(clips::Bob({0, 9, 0}, "Hand", 0.8f)));
    // Half the note's size is added so that the distance counts from its near edge. For side {0,
    // -1} the centre lies 62 + 112 = 174 below the control's edge.
    Picture& note =
        AddPanel(guide, "Advice", {edge, edge, Vec2(0.5f), look.side * size / 2.0f + away * kNoteDistance, size});
    AddLabel(note, "Text", look.text, Fill({20, 20, 10, 18}), {.color = kInk, .wraps = true});
}

/// Darkens all but a copy of `control`, which Enter also works.
Step AddStep(Object& tutorial, const Object& control, const StepLook& look) {
    constexpr float kHalo = 8;
    // Made inactive, so that nothing is covered until the script switches the step on.
    Object& root = AddArea(tutorial, look.name + "Step", Sized(control.Get<Widget>()->size())).SetActive(false);
    root.Add<Covering>().covered = control.Get<Widget>();
    // Capturing the mouse would lift it off a button that is still held.
    root.Add<OpenWindow>();

    // Kept apart from the copy, so that the dark and the text can go while the copied button stays
    // in use.
    Object& guide = AddArea(root, "Guide");
    // The radius grows by the same 8 as the outline, which keeps the rounded corners concentric:
    // 20 becomes 28.
    AddSpotlight(guide, "Spotlight", Fill(-kHalo), control.Get<Picture>()->relief.radius + kHalo);
    AddTouchArea(guide, "Halo", Fill(-kHalo));
    AddAdvice(guide, look);

    // Filling the root lets the copy follow the real control through Covering, in place as well as
    // in size.
    Object& copy = MakeArea(control.Copy(root).SetName("Tutorial" + look.name), Fill());
    copy.Add<KeyBinding>(std::vector{Key::Enter});
    if (const auto dragging = copy.Get<ButtonDragging>()) dragging->RemoveNow();
    return {root, guide, copy};
}

// Changes the pitch, keeps the heading and clears any roll: (-12, 90, 3) with 5.5 becomes (5.5,
// 90, 0).
void Pitch(Object& player, float degrees) { player.SetEulerAngles({degrees, player.eulerAngles().y, 0}); }

void TurnToEnemies(TutorialScript& script) {
    // The menu shows its first page as it starts, so this comes after.
    const Ref<Button> tab = script.ObjContainer->FindDescendant("EnemiesTab")->Get<Button>();
    // The lambda holds its own Ref to the tab, as it runs after this function has returned.
    // Raising the event runs what a real click on the tab would run.
    script.After(0, [tab] { tab->onClick.Raise(); });
}

// Four steps in the order of play: open the menu, pick the creature, close the menu, place the
// creature. They are just built and stored here; going from one to the next is up to the script
// methods added to their events.
void AddSpawningSteps(const Sandbox& sandbox, TutorialScript& script) {
    const Step open = AddStep(script.object(), *script.box_button,
                              {"Spawn", "Let's make some trouble. Open the spawn menu.", {0, -1}});
    open.onClick().Add(script, &TutorialScript::OpenObjCont);
    open.onClick().Add(script, TurnToEnemies);
    script.BoxButton = open.root;

    // The copied entry brings along its listeners, among them those aimed at the menu. Those are
    // taken off the copy, so the menu stays open for the next step.
    const Step pick =
        AddStep(script.object(), sandbox.EntryOf(kFirstCreature), {"Entry", "Pick the Bruiser.", {0, -1}});
    // Here closing the menu is a step of its own.
    pick.onClick().Remove(*script.ObjContainer);
    pick.onClick().Add(script, &TutorialScript::ShowCrossButton);
    script.CaineButton = pick.root;

    const Step close = AddStep(script.object(), *script.ObjContainer->FindDescendant("Close"),
                               {"Close", "Now close the menu.", {-1, -1}});
    close.onClick().Add(script, &TutorialScript::CloseObjCont);
    close.onClick().Add(sandbox.player, Pitch, kPlacingPitch);
    script.CrossButton = close.root;

    const Step place = AddStep(script.object(), *script.original_ShootButton,
                               {"Place", "Press this to put him where you are aiming.", {0, 1}});
    // Bound to the release, so that the press which fires has run its whole course before the
    // script moves on.
    place.holdButton().onRelease.Add(script, &TutorialScript::SpawnedEnemy);
    script.ShootButton = place.root;
}

void AddShootingSteps(const Sandbox& sandbox, TutorialScript& script) {
    const std::string rifle(weapon_names::kRifle);
    const Step arm =
        AddStep(script.object(), *script.ak_button, {"Weapon", "He sleeps until you attack. Take the rifle.", {0, 1}});
    // Leaves just the rifle's icon showing on the copy, whatever weapon the real slot shows. The
    // match is by prefix, so an icon name may carry more after the weapon's name.
    for (Object* icon : arm.copy.Find("Icons")->childList()) icon->SetActive(icon->name().starts_with(rifle));
    // The weapon is switched before the script is told of it.
    arm.onClick().Add(sandbox.Manager<ChoosingWeapon>(), &ChoosingWeapon::Switch_Cur_Weapon, rifle);
    arm.onClick().Add(script, &TutorialScript::SwapedToWeapon);
    arm.onClick().Add(sandbox.player, Pitch, kShootingPitch);
    script.RightWeaponButton = arm.root;

    const Step shoot = AddStep(script.object(), *script.original_ShootButton,
                               {"Shoot", "Hold this down until he falls apart!", {0, 1}});
    shoot.holdButton().onPress.Add(script, &TutorialScript::ShootedFirstTime);
    shoot.holdButton().onRelease.Add(script, &TutorialScript::ShootingCompleted);
    script.ShootButton2 = shoot.root;
    // Given to the script besides the root, because hiding the whole root would also take away the
    // button that the player is holding.
    script.panelForEndShootingButton = shoot.guide;
}

TutorialScript& AddFirstSteps(const Sandbox& sandbox) {
    auto& script = AddArea(sandbox.hud.windows, "FirstSteps").Add<TutorialScript>();
    script.isTutorialPlayable = sandbox.options.firstLesson == FirstLesson::Steps;
    // These four references come before the two calls below, which dereference them to copy the
    // controls.
    script.box_button = sandbox.hud.modeRow.FindDescendant("Spawn");
    script.ObjContainer = sandbox.Manager<UImanagerScript>().ObjectsContainer;
    script.original_ShootButton = sandbox.controls.fire->object();
    // The parent of the icons is taken, so that the copy has an "Icons" child for the shooting
    // step to look through.
    script.ak_button = sandbox.controls.weaponSlot.icons->parent();
    AddSpawningSteps(sandbox, script);
    AddShootingSteps(sandbox, script);
    return script;
}

// The hint

void AddHint(const Sandbox& sandbox, TutorialScript& steps) {
    Object& holder = AddArea(sandbox.hud.onFoot, "SpawnHint", At(Anchor::Top, {0, -112}, {600, 48}));
    Picture& plate = AddPlate(holder, "Hint", Fill(), kGlass, kRound);
    AddIcon(plate, "Icon", Icon::Monster, At(Anchor::Left, {12, 0}, Vec2(38)), kYellow);
    AddLabel(plate, "Text", "Spawn an enemy, then use a weapon to wake it up", Fill({56, 20, 6, 6}), {.size = 20});

    auto& hint = holder.Add<SpawnEnemyAndShootNoticeManager>();
    // The component sits on the holder and the plate is a child, so hiding the plate does not
    // switch off the component that has to bring it back.
    hint.notice_obj = plate.object();
    hint.tutor_script = steps;
    hint.mobs_controller = sandbox.registry;
    hint.choosing_weapon_comp = sandbox.Manager<ChoosingWeapon>();
}

}  // namespace

void AddTutorials(const Sandbox& sandbox) {
    // The steps are made even if the first lesson is a film, because the hint needs their script;
    // they are then not playable.
    if (sandbox.options.firstLesson != FirstLesson::None) AddHint(sandbox, AddFirstSteps(sandbox));
    AddVideos(sandbox);
}

}  // namespace rubble::content
