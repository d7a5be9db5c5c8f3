/*
 * Registers the mode's scenes and templates with the game and builds the parts that its screens
 * share. InstallTowerDefence must run before a location or battle scene is opened by name, while
 * TowerDefenceMap just describes the card that leads to BuildMenuScene. The shared builders add
 * their objects inactive or idle and return the piece that the caller has to wire up.
 */
#include "content/modes/tower_defence/tower_defence.h"

#include "content/kit/clips.h"
#include "content/kit/controls.h"
#include "content/modes/tower_defence/parts.h"
#include "content/sandbox/services/video_window.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/scene/resources.h"
#include "modes/tower_defence/scene_loading.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/world/destroy_after_time.h"

namespace rubble::content {
namespace defence {

Object& AddPassingEffect(Game& game, const std::string& name, EffectMaker make, const Effect& look,
                         std::string_view sound) {
    constexpr float kSeconds = 1.6f;
    const std::string path = "Effects/" + name;
    // The effect's look is copied into the builder, which may run after the caller's reference is
    // gone.
    game.resources().AddTemplate(path, [make, look](Object& root) { make(root.AddChild("Particles"), look); });
    // The template itself is extended here, so every copy made from it has the sound and the timed
    // removal. Changes that a caller makes to the returned object reach later copies too.
    Object& effect = *game.resources().Template(path);
    if (!sound.empty()) AddPlayingSound(effect, sound, {.minDistance = 50});
    DestroyAfterTime& removal = effect.Add<DestroyAfterTime>();
    // Equal bounds give a fixed life of 1.6 seconds. Whatever still plays by then is cut off with
    // the object.
    removal.minTime = removal.maxTime = kSeconds;
    return effect;
}

Object& AddHint(Parent control, std::string name, std::string advice, Vec2 hand) {
    Object& hint = AddArea(control, std::move(name)).SetActive(false);
    AddBadge(hint, "Advice", std::move(advice), At(Anchor::Top, {0, 66}, {300, 48}), theme::kOrange);
    Picture& pointer = AddIcon(hint, "Hand", Icon::Point, At(Anchor::Right, hand, Vec2(84)));
    pointer.object().Add<Animator>(AnimatorController().Rest(clips::Pulse({}, 0.18f, 0.7f)));
    return hint;
}

Slider& AddLoadingScreen(Parent screen, std::string caption) {
    Object& panel = AddBackdrop(screen, "Loading", theme::kPurple).object().SetActive(false);
    AddSpinner(panel, "Spinner", At(Anchor::Center, {0, 130}, Vec2(120))).Add<CircleLoaderRotation>();
    AddLabel(panel, "Caption", std::move(caption), Sized({900, 70}), {.size = theme::kTitleText});
    // The bar must remain a direct child of the panel, because callers find the panel as its
    // parent.
    return AddProgress(panel, "Bar", At(Anchor::Center, {0, -100}, {620, 44}), theme::kYellow);
}

void AddSceneLoader(Scene& scene) {
    constexpr int kAboveEveryScreen = 100;
    // The high order keeps this screen above the others while a scene is being left.
    Object& screen = AddScreen(scene, "SceneLoader", kAboveEveryScreen);
    SceneLoader& loader = screen.Add<SceneLoader>();
    loader.loadingSlider = AddLoadingScreen(screen, "Leaving the field");
    loader.loadingPanel = loader.loadingSlider->object().parent();
}

GameplayTutorial& AddTutorial(Object& screen, const VideoLesson& lesson) {
    Object& holder = screen.scene().Add("Tutorial");
    GameplayTutorial& tutorial = holder.Add<GameplayTutorial>();
    VideoPlayer& player = holder.Add<VideoPlayer>();
    // Otherwise a video would start as soon as the scene does.
    player.playsOnEnable = false;
    tutorial._videoPlayer = player;
    tutorial._upgradeVideo = VideoClip::Named(screen.game(), "upgrading");
    tutorial._buyVideo = VideoClip::Named(screen.game(), "buying");

    const VideoWindowParts window =
        AddVideoWindow(screen, "Video", player, {lesson.title, lesson.steps, theme::kPurple});
    window.close.onClick.Add(window.root, &Object::SetActive, false);
    // The player sits on the Tutorial object and not in the window, so hiding the window would not
    // stop it.
    window.close.onClick.Add(player, &VideoPlayer::Stop);
    tutorial.gameplay_how_to_spawn_video_panel = window.root;
    return tutorial;
}

}  // namespace defence

MapEntry TowerDefenceMap() {
    return {.name = std::string(defence::kMenuScene),
            .blurb = "The vegetables are marching. Post heroes along the road and hold the gate.",
            .build = defence::BuildMenuScene,
            .poster = defence::BattlePoster(),
            .isNew = true};
}

void InstallTowerDefence(Game& game) {
    using namespace defence;
    RegisterLocations(game.scenes());
    game.scenes().Register(std::string(kGameplaySceneName), BuildGameplayScene);
    // This scene holds a SceneSwitcher and nothing else.
    game.scenes().Register(std::string(kCompanionSceneName),
                           [](Scene& scene) { scene.Add("SpeedReset").Add<SceneSwitcher>(); });
    RegisterHeroes(game);
    RegisterEnemies(game.resources());
}

}  // namespace rubble::content
