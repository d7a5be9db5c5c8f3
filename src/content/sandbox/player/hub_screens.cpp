/*
 * Builds the HUD parts that tie a sandbox together: the health bar and hurt flash, the menu and
 * view buttons, and the panels that cover the screen. AddHudHub fills in the UImanagerScript, then
 * calls helpers that add widgets and bind their clicks to the hub, the SceneSwitcher or scripts on
 * the player. It has to run after AddPlayerRig, AddWalkingControls and AddWeaponControls, because
 * it looks up objects and slot windows they create and overrides a view flag set by the rig.
 */
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/menus/menu_scenes.h"
#include "content/sandbox/player/player.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/game.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "sandbox/hud/control_panels.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/hud/readouts.h"
#include "sandbox/menus/reward_buttons.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/views.h"
#include "sandbox/services/analytics.h"
#include "sandbox/world/runtime_navigation.h"

namespace rubble::content {
namespace {

using namespace theme;

/// White at the edges and clear in the middle.
Sprite Vignette(Game& game) {
    return game.resources().Cached<Texture>("Vignette", [] {
        return Texture::Make(Image::Painted({64, 64}, [](Vec2 at) {
            // Squaring keeps the inner rim faint. Halfway along a side the distance is 0.5, so
            // edge is about 0.48 and the alpha 0.23; in a corner the distance is about 0.71 and
            // the alpha about 0.94.
            const float edge = InverseLerp(0.3f, 0.72f, Distance(at, Vec2(0.5f)));
            return kWhite.WithAlpha(edge * edge);
        }));
    });
}

Animator& AddHurtFlash(Object& screen) {
    Object& flash = AddArea(screen, "HurtFlash").SetSiblingIndex(0);
    Picture& edges = AddShape(flash, "Edges", Fill(), kRed);
    edges.sprite = Vignette(screen.game());
    edges.object().SetActive(false);
    // The sprite is white, so the colour track alone sets the tint: full red at the start, then
    // clear at the end of the half second.
    const Clip fade = Clip(0.5f)
                          .Show("Edges", {{0, true}})
                          .Field("Edges", &Picture::color, {{0, kRed}, {1, kRed.WithAlpha(0), Ease::InQuad}});
    Animator& animator = flash.Add<Animator>(AnimatorController().PlayOn("hurt", fade, {.fade = 0}));
    // The flash keeps fading when game time stops, which the death panel's clip can cause.
    animator.unscaledTime = true;
    return animator;
}

void AddHealth(const Sandbox& sandbox) {
    Object& group = AddArea(sandbox.hud.common, "Health", At(Anchor::Top, {0, -22}, {250, 52}));
    // It sits above the death panel, whose clip calls it.
    HealthBarScript& health = sandbox.hud.screen.Add<HealthBarScript>();
    health.player = sandbox.player;
    health.bar = AddBar(group, "Bar", Fill({26, 0, 9, 9}), kRed);
    AddIcon(group, "Heart", Icon::Heart, At(Anchor::Left, {-4, 0}, Vec2(58)));
    health._health_text = AddLabel(group, "Amount", "", Fill({40, 0, 10, 10}), {.size = 22});
    health.hurtFlash = AddHurtFlash(sandbox.hud.screen);
}

Object& AddDeathPanel(const Sandbox& sandbox, UImanagerScript& hub, SceneSwitcher& switcher) {
    Object& panel = AddDimmer(sandbox.hud.covers, "DeathPanel", Color::Hex(0x3d0a1a, 0.66f)).SetActive(false);
    Object& notice = AddArea(panel, "Notice", Sized({700, 400}));
    AddIcon(notice, "Skull", Icon::Skull, At(Anchor::Top, {}, Vec2(140)));
    AddLabel(notice, "Title", "Wrecked!", At(Anchor::Top, {0, -150}, {700, 100}), {.size = 80});
    Object& row = AddRow(notice, "Choices", At(Anchor::Bottom, {0, 20}, {700, 80}), Anchor::Center, kMargin);
    AddButton(row, "GiveUp", Sized(kButtonSize), {.text = "Menu", .icon = Icon::Home})
        .onClick.Add(switcher, &SceneSwitcher::BackToMenu);
    const ButtonLook goOn{.text = "Continue", .icon = Icon::Play, .color = kGreen};
    WithKey(Key::Enter, AddButton(row, "Continue", Sized({290, kButtonSize.y}), goOn))
        .onClick.Add(hub, &UImanagerScript::ContinueButtonMethod);

    // The windows are read here and not looked up later, so AddWeaponControls must already have
    // filled both slots.
    panel.Add<WindowsCloser>().windows = {sandbox.controls.weaponSlot.window, sandbox.controls.toolSlot.window};

    // The fall is seen first, and a finger that is still firing meets no button.
    panel.GetOrAdd<CanvasGroup>();
    // Key times are fractions of the 1.3 seconds: the dimmer reaches a quarter of its strength
    // after about 0.5 seconds and full strength after about 0.9, when the notice pops in.
    Clip darken = Clip(1.3f)
                      .Field("", &CanvasGroup::alpha, {{0, 0}, {0.4f, 0.25f}, {0.7f, 1}})
                      .Show("Notice", {{0, false}, {0.7f, true}})
                      .Scale("Notice", {{0.7f, 0.6f}, {0.9f, 1, Ease::OutBack}});
    // Time stops at the last key, once the notice has reached full size at 0.9. Unscaled time lets
    // the panel animate regardless of the game's clock.
    if (sandbox.options.deathStopsTime) darken.Call(1, &HealthBarScript::StopTime);
    panel.Add<Animator>(AnimatorController().HoldOn("turndarkScreen", darken, {.fade = 0})).unscaledTime = true;
    return panel;
}

// Returns the switcher so that the death panel's Menu button can leave by the same route.
SceneSwitcher& AddHomeButton(const Sandbox& sandbox) {
    SceneSwitcher& switcher = sandbox.Manager<SceneSwitcher>();
    switcher.play_time = sandbox.Manager<MetricsScenePlayTime>();
    switcher.play_time->_map_name = sandbox.scene.name();
    AddButton(sandbox.hud.menuRow, "Home", Sized(Hud::kMenuButtonSize), {.icon = Icon::Home})
        .onClick.Add(switcher, &SceneSwitcher::BackToMenu);
    return switcher;
}

void AddRestartButton(const Sandbox& sandbox, UImanagerScript& hub) {
    Button& button = AddButton(sandbox.hud.menuRow, "Restart", Sized(Hud::kMenuButtonSize), {.icon = Icon::Restart});
    RestartButton& restart = button.object().Add<RestartButton>();
    restart._UImanagerScript = hub;
    button.onClick.Add(restart, &RestartButton::Restart);

    // One click on Restart has two listeners, the restart itself and the reward icon. The icon is
    // a button of its own, hidden at first, and its click goes to ADwatched.
    EraseRewardButton& reward = button.object().Add<EraseRewardButton>();
    Button& marker =
        AddRoundButton(button, "RestartReward", At(Anchor::BottomRight, {8, -10}, Vec2(34)), Icon::Video, kYellow);
    marker.onClick.Add(reward, &EraseRewardButton::ADwatched);
    reward.rewardIcon = marker.object().SetActive(false);
    button.onClick.Add(reward, &EraseRewardButton::ActivateRewardIcon);
}

void AddViewButton(const Sandbox& sandbox) {
    PlayerCamViewController& view = sandbox.OnPlayer<PlayerCamViewController>();
    // AddPlayerRig clears this flag while there is no button, so running the rig after this would
    // undo it.
    view.isAutoCamModeChange = true;
    const ButtonLook look{.text = "View", .icon = Icon::Eye};
    WithKey(Key::V, AddButton(sandbox.hud.modeRow, "View", Sized(Hud::kModeButtonSize), look))
        .onClick.Add(view, &PlayerCamViewController::SwitchViewMode);
}

}  // namespace

void AddHudHub(Sandbox& sandbox) {
    UImanagerScript& hub = sandbox.Manager<UImanagerScript>();
    hub.Player = sandbox.player;
    hub._player_manager = sandbox.OnPlayer<PlayerManager>();
    // The link goes both ways: the hub knows the player's manager, and the manager knows the hub.
    hub._player_manager->_uimanager = hub;
    // This name and "JumpGroup" below must match those given in AddWalkingControls.
    hub.PlayerInputField = sandbox.hud.onFoot.Find("PlayerInput");
    hub._nav_surface = sandbox.Manager<NavSurface>();
    hub._nav_meshBuilder_Controller = sandbox.Manager<NavMeshUpdatersController>();
    hub.jump_button = sandbox.hud.onFoot.Find("JumpGroup");

    AddHealth(sandbox);
    SceneSwitcher& switcher = AddHomeButton(sandbox);
    AddRestartButton(sandbox, hub);
    AddViewButton(sandbox);
    hub.DeathPanel = AddDeathPanel(sandbox, hub, switcher);
    hub.block_panel = AddTouchArea(sandbox.hud.covers, "BlockPanel").SetActive(false);
    hub.LoadingPanel = AddLoadingPanel(sandbox.hud.covers, "NavigationLoading");
}

}  // namespace rubble::content
