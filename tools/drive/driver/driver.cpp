/*
 * Boots a game and plays it by command, one frame at a time. Input commands change the game's
 * input and then call Frames, which is where the game steps, is timed and is filmed. Waiting and
 * loading are built on Frames too, so their limits count game frames, not wall time. Options and
 * the data folder outlive the game, which lets Relaunch replace it. Commands that cannot be
 * carried out throw a DriveError.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <utility>

#include "driver/reports.h"
#include "engine/core/preferences.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/video.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/services/tutorial_hand.h"

namespace rubble {
namespace {

// In seconds of the virtual clock: 1800 frames at 60 a second.
constexpr float kLongestLoad = 30;
/// What says that a tutorial or a hint has been seen.
constexpr std::string_view kTutorialKeys[] = {keys::kTutorialCompleted,  keys::kVehicleSpawned,
                                              keys::kCreativeModeOpened, keys::kSpawnAndShootDone,
                                              keys::kUpgradeVideoShown,  keys::kBuyVideoShown};

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
    // The new folder's path is stored in the options, so a relaunch finds the same data.
    if (options_.dataFolder.empty()) options_.dataFolder = ownFolder_.emplace().path();
    if (options_.pictures) context_ = Require(Window::OpenOffscreen());
    Launch();
}

// Defined here because the header only declares Window, and deleting one needs the full type.
Driver::~Driver() = default;

// The order matters. Tutorials are marked as seen and the scenes are registered before the boot,
// which opens the first scene.
void Driver::Launch() {
    game_ = std::make_unique<Game>(GameSetup{.dataFolder = options_.dataFolder,
                                             .assetsFolder = DefaultAssetsFolder(),
                                             .screenSize = options_.screenSize,
                                             .seed = options_.seed,
                                             .jobTiming = options_.jobTiming,
                                             .logSink = options_.logSink,
                                             .checkNeeds = true});
    if (context_) game_->graphics().UseCurrentContext();
    if (!options_.tutorials) {
        for (const std::string_view key : kTutorialKeys) game_->prefs().JotInt(key, 1);
    }
    options_.install(*game_);
    content::Boot(*game_);
}

void Driver::Relaunch() {
    // The old game has to be gone before the new one is built on the same data folder. Its touches
    // and its error count go with it: a finger kept here would make the next press of that target
    // fail, and an old count would spoil the next difference.
    game_.reset();
    fingers_.clear();
    errorsReported_ = 0;
    Launch();
}

void Driver::Load(std::string_view scene) {
    Scenes& scenes = game_->scenes();
    if (!scenes.Exists(scene)) throw DriveError(fmt::format("there is no scene \"{}\"", scene));
    scenes.Load(scene);
    Frames(1);
    // An earlier load may still be running, so this waits until nothing loads or the wanted scene
    // is active.
    if (!WaitUntil([&] { return !scenes.loading() || scenes.active().name() == scene; }, kLongestLoad)) {
        throw DriveError(fmt::format("an earlier load keeps \"{}\" from opening", scene));
    }
    Frames(1);
}

void Driver::Frames(int count) {
    const int filmStride = FramesIn(1.0f / VideoClip::kFramesPerSecond);
    for (int frame = 0; frame < count; ++frame) {
        // Only the step is timed, so taking and encoding pictures does not count as frame time.
        frameTimes_.Measure([this] { game_->Step(); });
        // The stride goes by the game's own frame number, so the film stays even across separate
        // calls. A clip of 30 frames a second would take every second frame.
        if (filming_ && game_->clock().frame() % filmStride == 0) film_ += VideoClip::EncodeFrame(Screenshot());
    }
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that holds already plays none, and once
    // more after the last frame.
    for (int left = FramesIn(seconds); left > 0 && !condition(); --left) Frames(1);
    return condition();
}

void Driver::KeyDown(Key key) {
    game_->input().PressKey(key);
    Frames(1);
}

void Driver::KeyUp(Key key) {
    game_->input().ReleaseKey(key);
    Frames(1);
}

void Driver::Type(std::string_view text) {
    game_->input().Type(std::string(text));
    Frames(1);
}

void Driver::MoveMouse(Vec2 motion) {
    Input& input = game_->input();
    input.MoveMouse(input.pointer().position + motion, motion);
    Frames(1);
}

void Driver::PointAt(const Target& target, float seconds) {
    // The target is located once, so the glide does not follow a control that moves meanwhile.
    const Vec2 from = game_->input().pointer().position, to = Locate(target);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step has a fraction of 1 and lands on the target. Only the position changes;
        // the motion stays zero.
        game_->input().MoveMouse(Lerp(from, to, static_cast<float>(frame) / frames), {});
        Frames(1);
    }
}

void Driver::Film(bool rolling) {
    filming_ = rolling;
    if (const Ref<TutorialVideoHand> hand = game_->Find<TutorialVideoHand>()) hand->Show(rolling);
}

void Driver::SaveFilm(const std::filesystem::path& file) {
    Film(false);
    if (film_.empty()) throw DriveError("nothing has been filmed");
    // The film is taken out before it is written, so the next one starts empty even if writing
    // fails.
    Require(WriteReport(file, std::exchange(film_, {})));
}

std::string Driver::Dump() { return Require(DumpObjects(*game_)); }

Image Driver::Screenshot() {
    if (!context_) throw DriveError("this game was started without pictures");
    return game_->graphics().Screenshot();
}

void Driver::Shot(const std::filesystem::path& file) { Require(WriteReport(file, Screenshot().EncodePng())); }

std::string Driver::Stats() {
    const int errors = game_->log().errorCount();
    // Reports only the errors since the last call: with 5 logged and 3 reported before, it gives
    // 2. The frame times start afresh as well.
    return Require(StatsLine(*game_, std::exchange(frameTimes_, {}), errors - std::exchange(errorsReported_, errors)));
}

}  // namespace rubble
