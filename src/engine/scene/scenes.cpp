/*
 * Queues requests to load scenes and opens them one after another when Advance runs. Load and
 * LoadAsync append a Request; Load also marks it ready, so it opens at the next Advance unless an
 * earlier request holds up the queue. Open runs the registered builder on a sleeping Scene, wakes
 * its objects through World, then raises onLoaded. The SceneLoad shared with the asker carries
 * progress out and allowActivation in.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {
namespace {

/// A background load takes a few frames, in which a loading panel gets drawn.
constexpr float kProgressPerFrame = 0.3f;

std::unique_ptr<Scene> UnlistedScene(Game& game, std::string name) {
    return std::make_unique<Scene>(game, std::move(name), -1);
}

}  // namespace

// Two scenes exist from the start, so active() has a front to return. They hold no objects yet, so
// the flag is set directly rather than through World::SetAwake.
Scenes::Scenes(Game& game) : game_(game), surviving_(UnlistedScene(game, "Surviving")) {
    loaded_.push_back(UnlistedScene(game, "Empty"));
    for (Scene* scene : all()) scene->awake_ = true;
}

Scenes::~Scenes() = default;

void Scenes::Register(std::string name, Builder builder) { entries_.push_back({std::move(name), std::move(builder)}); }

int Scenes::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

bool Scenes::Exists(std::string_view name) const { return IndexOf(name) >= 0; }

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<Scene*> Scenes::all() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded_) scenes.push_back(scene.get());
    scenes.push_back(surviving_.get());
    return scenes;
}

bool Scenes::Load(std::string_view name, LoadMode mode) { return Hasten(LoadAsync(name, mode)); }

bool Scenes::Load(int index, LoadMode mode) { return Hasten(LoadAsync(index, mode)); }

bool Scenes::Hasten(const std::shared_ptr<SceneLoad>& load) {
    if (load) load->progress = SceneLoad::kReady;
    return load != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    if (Exists(name)) return LoadAsync(IndexOf(name), mode);
    game_.log().Warning("There is no scene named \"{}\"", name);
    return nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
    if (index < 0 || index >= std::ssize(entries_)) {
        game_.log().Warning("There is no scene with index {}", index);
        return nullptr;
    }
    return requests_.emplace_back(Request{index, mode, std::make_shared<SceneLoad>()}).load;
}

void Scenes::Advance() {
    // A load that an opening scene asks for waits for the next frame.
    for (std::size_t waiting = requests_.size(); waiting > 0; --waiting) {
        const Request next = requests_.front();
        // Stops at the first load that is not ready or is held back, so that no later one
        // overtakes it. An async load gains 0.3 per call, stands at 0.9 after three and opens in
        // the fourth.
        if (next.load->progress < SceneLoad::kReady || !next.load->allowActivation) break;
        requests_.pop_front();
        Open(next);
    }
    for (const Request& request : requests_) {
        request.load->progress = std::min(request.load->progress + kProgressPerFrame, SceneLoad::kReady);
    }
}

void Scenes::Open(const Request& request) {
    // A copy, because the builder may register scenes and so move the entries.
    const Entry entry = entries_[request.index];
    if (request.mode == LoadMode::Single) {
        std::vector<Scene*> leaving = all();
        // all() puts the surviving scene last, and that one must stay.
        leaving.pop_back();
        // Objects get their last callbacks while their scenes still exist; the scenes are freed
        // after that.
        game_.world().Clear(leaving);
        loaded_.clear();
        game_.clock().MarkSceneLoad();
    }
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(game_, entry.name, request.index));
    try {
        entry.builder(scene);
        game_.world().SetAwake(scene, true);
        onLoaded.Raise(entry.name);
    } catch (const std::exception& failure) {
        game_.log().Error("Scene \"{}\" failed to open: {}", entry.name, failure.what());
    }
    request.load->progress = 1;
    request.load->done = true;
}

}  // namespace rubble
