#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace rubble {

class Animations;
class Audio;
class Container;
class Graphics;
class Input;
class Navigation;
class Physics;
class Preferences;
class Resources;
class Scenes;
class Scheduler;
class Tweens;
class Ui;

struct GameSetup {
    /// Where preferences and saves live.
    std::filesystem::path dataFolder;
    /// The read-only files that ship with the game.
    std::filesystem::path assetsFolder;
    IVec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    JobTiming jobTiming = JobTiming::Fixed;
    Log::Sink logSink;
    /// Whether each reference that a component needs and lacks is logged as an error as it starts. For `drive` and
    /// tests, so that a builder that forgets a field is caught at once.
    bool checkNeeds = false;
};

/// One running game: it owns every scene, system and service. It needs no window and no sound device.
class Game {
public:
    explicit Game(GameSetup setup);
    Game(const Game&) = delete;
    ~Game();

    /// Plays one frame, without drawing it.
    void Step(float realSeconds = Clock::kFrameTime);
    /// Tells every component that the game went to the background or came back.
    void SetPaused(bool paused);
    /// Asks whoever runs the frames to stop. Components get `OnQuit` when the game is destroyed.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const std::filesystem::path& dataFolder() const { return setup_.dataFolder; }
    const std::filesystem::path& assetsFolder() const { return setup_.assetsFolder; }
    /// In pixels.
    IVec2 screenSize() const { return setup_.screenSize; }
    void SetScreenSize(IVec2 size) { setup_.screenSize = size; }
    bool checksNeeds() const { return setup_.checkNeeds; }

    Clock& clock() { return clock_; }
    float deltaTime() const { return clock_.deltaTime(); }
    float time() const { return clock_.time(); }
    Log& log() { return log_; }
    /// For the game's rules. What is only seen or heard draws from a generator of its own.
    Random& random() { return random_; }
    Jobs& jobs() { return jobs_; }

    Scenes& scenes();
    Resources& resources();
    Container& services();
    Preferences& prefs();
    Input& input();
    Physics& physics();
    Navigation& navigation();
    Animations& animations();
    Tweens& tweens();
    Graphics& graphics();
    Audio& audio();
    Ui& ui();
    World& world();
    Scheduler& scheduler();

    /// A new root object in the active scene.
    Object& Create(std::string name, Vec3 position = {});

    /// The oldest component of a type, a base class or an interface, enabled or not. It walks no scene.
    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) {
        return FindFirst(TypeQuery::Of<T>(), search).template As<T>();
    }
    /// All of them, oldest first.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Object::Match::All<T>(FindEvery(TypeQuery::Of<T>(), search));
    }
    /// The first object of that name in any scene. This and the search by tag walk the scenes.
    Ref<Object> FindObject(std::string_view name, Search search = Search::ActiveOnly);
    /// Active objects only.
    std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

private:
    struct Systems;

    Object::Match FindFirst(const TypeQuery& query, Search search);
    std::vector<Object::Match> FindEvery(const TypeQuery& query, Search search);

    GameSetup setup_;
    Log log_;
    Clock clock_;
    Random random_;
    Jobs jobs_;
    Systems* systems_;
    bool quitRequested_ = false;
};

}  // namespace rubble
