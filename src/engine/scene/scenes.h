#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace rubble {

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    /// Joins the loaded scenes.
    Additive,
};

/// A load in the background. It goes on even if whoever asked for it is gone.
struct SceneLoad {
    /// Where `progress` rests while the load is ready but not allowed to open.
    static constexpr float kReady = 0.9f;

    /// While false, this load and all that were asked for after it wait.
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

/// The game's list of scenes, and the ones that are loaded. Loads happen when a frame ends, in the order asked for.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scenes(Game& game);
    ~Scenes();

    /// Adds a scene to the list; the first has index 0.
    void Register(std::string name, Builder builder);
    bool Exists(std::string_view name) const;
    std::vector<std::string> names() const;

    /// Loads a scene when this frame ends. One that does not exist is logged, and false is returned.
    bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
    bool Load(int index, LoadMode mode = LoadMode::Single);
    /// Loads a scene over the next frames; null, and a log line, if it does not exist.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);
    /// Whether any load is waiting.
    bool loading() const { return !requests_.empty(); }

    /// The scene that new objects go to: the last one loaded alone. A new game has an empty one.
    Scene& active() const { return *loaded_.front(); }
    /// The home of objects that survive scene loads.
    Scene& surviving() const { return *surviving_; }
    /// Every scene that has objects, the surviving one last.
    std::vector<Scene*> all() const;

    /// Raised with the scene's name once its objects are created and enabled, before they start.
    Event<std::string> onLoaded;

private:
    friend class Game;

    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Request {
        int index;
        LoadMode mode;
        std::shared_ptr<SceneLoad> load;
    };

    int IndexOf(std::string_view name) const;
    static bool Hasten(const std::shared_ptr<SceneLoad>& load);
    void Advance();
    void Open(const Request& request);

    Game& game_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> surviving_;
    std::deque<Request> requests_;
};

}  // namespace rubble
