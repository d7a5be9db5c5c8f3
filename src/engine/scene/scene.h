#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace rubble {

/// A named set of root objects that are loaded and unloaded together.
///
/// While its builder runs, every object in it is inactive and no callback is made. Then all wake together, in
/// the order they stand in the scene.
class Scene {
public:
    Scene(Game& game, std::string name, int index) : game_(game), name_(std::move(name)), index_(index) {}

    Game& game() const { return game_; }
    const std::string& name() const { return name_; }
    /// Its place in the game's list of scenes; -1 for one that is not listed.
    int index() const { return index_; }
    /// The root objects, for a walk that changes nothing.
    const std::vector<Object*>& rootList() const { return roots_; }

    /// A new root object.
    Object& Add(std::string name, Vec3 position = {});
    /// A new template: an object under an inactive holder, whose copies are active.
    Object& AddTemplate(std::string name);
    /// Makes `object` a root of this scene, keeping its pose.
    void Adopt(Object& object);

private:
    friend class Object;
    friend class Scenes;
    friend class World;

    Game& game_;
    std::string name_;
    int index_;
    std::vector<Object*> roots_;
    Ref<Object> templates_;
    bool awake_ = false;
};

}  // namespace rubble
