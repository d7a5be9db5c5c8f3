/*
 * Runs a game frame by frame and hands out its systems. `Step` fixes the order within a frame:
 * fixed steps, input and interface, frame callbacks, timed calls, movement, late callbacks, then
 * destruction and cleanup. The constructor builds the systems as one block once the log, clock and
 * jobs exist, and the destructor clears the world before it deletes that block. Searches by type
 * ask the world, while those by name or tag walk the scenes' trees.
 */
#include "engine/game.h"

#include <span>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/container.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace rubble {
namespace {

/// Visits the trees depth first until `visit` returns true, and returns that object.
template <class Visit>
Object* Walk(std::span<Object* const> trees, Search search, Visit& visit) {
    for (Object* object : trees) {
        // Leaves out the whole subtree, not just this object.
        if (search == Search::ActiveOnly && !object->active()) continue;
        if (visit(*object)) return object;
        if (Object* const found = Walk(object->childList(), search, visit)) return found;
    }
    return nullptr;
}

template <class Visit>
Object* Walk(const Scenes& scenes, Search search, Visit visit) {
    for (const Scene* scene : scenes.all()) {
        if (Object* const found = Walk(scene->rootList(), search, visit)) return found;
    }
    return nullptr;
}

void NotifyAll(Game& game, const std::function<void(Component&)>& callback) {
    // The list is taken up front, and each reference is tested when its turn comes, because an
    // earlier callback may have destroyed the component.
    for (const Ref<Component>& component : game.FindAll<Component>()) {
        if (component && component->created()) game.world().Guard(*component, [&] { callback(*component); });
    }
}

}  // namespace

/// Made from the top down and destroyed from the bottom up. A constructor may keep the game but not yet use its
/// systems.
struct Game::Systems {
    // Members are built in this order, and `systems_` is set only once all are done; until then
    // the accessors of `Game` have nothing to point into.
    Game& game;
    Preferences prefs{game.dataFolder(), game.log()};
    Input input;
    Audio audio{game};
    Physics physics;
    World world{game};
    Scheduler scheduler{game};
    Scenes scenes{game};
    Navigation navigation{game};
    Animations animations;
    Tweens tweens{game.clock(), game.log()};

    Graphics graphics{game};
    Ui ui{game};
    Resources resources{game};
    Container services;
};

Game::Game(GameSetup setup)
    : setup_(std::move(setup)),
      log_(setup_.logSink),
      random_(setup_.seed),
      jobs_(clock_, setup_.jobTiming),
      systems_(new Systems{*this}) {
    // Files of writes that a killed game never finished would otherwise stay for good.
    if (const int removed = dataFolder().empty() ? 0 : RemoveLeftovers(dataFolder())) {
        log_.Info("Removed what games that are gone left unfinished: {} files and folders", removed);
    }
}

Game::~Game() {
    // The callbacks run while the scenes and systems are still whole.
    NotifyAll(*this, &Component::OnQuit);
    world().Clear(scenes().all());
    scheduler().Sweep();
    world().FreeRemoved();
    // `systems_` keeps its value while the members are destroyed, so a lower one can still reach
    // those above it. The log, clock and jobs outlive them.
    delete systems_;
}

void Game::Step(float realSeconds) {
    clock_.BeginFrame(realSeconds);
    world().StartPending();

    // May run several times in a frame or not at all.
    while (clock_.NextFixedStep()) {
        physics().BeginStep();
        world().Step(Callback::FixedStep);
        physics().Step();
        if (physics().FirstCrowded()) {
            log().Warning("Too many bodies lie at one spot: some pass through each other until they move apart");
        }
        scheduler().ResumeAt(Wait::For::FixedStep);
    }
    // Outside the loop, so that a frame without a fixed step still gets its fraction.
    physics().Interpolate(clock_.fixedStepFraction());

    input().BeginFrame();
    ui().Step();
    world().Step(Callback::Frame);
    // A second pass, for what is still pending after the frame callbacks, so that it need not wait
    // for the next frame.
    world().StartPending();
    scheduler().MakeDueCalls();
    scheduler().ResumeTimed();

    navigation().Step();
    animations().Step();
    tweens().Step();

    // Late callbacks come after navigation, animations and tweens, so they can follow what those
    // did in this frame.
    world().Step(Callback::LateFrame);
    scheduler().ResumeAt(Wait::For::EndOfFrame);

    // Destruction waits until the frame's callbacks and resumed waits are done. `Sweep` comes
    // before `FreeRemoved`, the same order as in the destructor.
    world().DestroyDoomed();
    scenes().Advance();
    scheduler().Sweep();
    world().FreeRemoved();

    audio().Update();
    prefs().Update(realSeconds);
}

void Game::SetPaused(bool paused) {
    NotifyAll(*this, [paused](Component& component) { component.OnPause(paused); });
    if (!paused) return;
    audio().Hush();
    // Comes after the callbacks, so that preferences changed in `OnPause` are saved too.
    prefs().Save();
}

Preferences& Game::prefs() { return systems_->prefs; }
Input& Game::input() { return systems_->input; }
Audio& Game::audio() { return systems_->audio; }
Physics& Game::physics() { return systems_->physics; }
World& Game::world() { return systems_->world; }
Scheduler& Game::scheduler() { return systems_->scheduler; }
Scenes& Game::scenes() { return systems_->scenes; }
Ui& Game::ui() { return systems_->ui; }
Graphics& Game::graphics() { return systems_->graphics; }
Navigation& Game::navigation() { return systems_->navigation; }
Animations& Game::animations() { return systems_->animations; }
Tweens& Game::tweens() { return systems_->tweens; }
Resources& Game::resources() { return systems_->resources; }
Container& Game::services() { return systems_->services; }

Object& Game::Create(std::string name, Vec3 position) { return scenes().active().Add(std::move(name), position); }

Object::Match Game::FindFirst(const TypeQuery& query, Search search) { return world().FindFirst(query, search); }

std::vector<Object::Match> Game::FindEvery(const TypeQuery& query, Search search) {
    return world().FindEvery(query, search);
}

Ref<Object> Game::FindObject(std::string_view name, Search search) {
    Object* const found = Walk(scenes(), search, [name](const Object& object) { return object.name() == name; });
    return found ? Ref(*found) : nullptr;
}

std::vector<Ref<Object>> Game::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    Walk(scenes(), Search::ActiveOnly, [&](Object& object) {
        if (object.HasTag(tag)) tagged.emplace_back(object);
        // Keeps the walk going, so that it reaches every active object.
        return false;
    });
    return tagged;
}

}  // namespace rubble
