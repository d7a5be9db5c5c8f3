#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace rubble {

/// The root objects of a scene, in order. A map's objects go oldest first as often as debris goes youngest first, so
/// the list keeps room at its front as well as at its back, and taking out one near either end moves only those
/// beyond it on that side.
class RootList {
public:
    std::span<Object* const> view() const { return {places_.data() + front_, places_.size() - front_}; }
    std::size_t size() const { return places_.size() - front_; }
    bool empty() const { return size() == 0; }
    Object* back() const { return places_.back(); }

    void Append(Object* root) { places_.push_back(root); }
    void Insert(std::size_t index, Object* root) { places_.insert(places_.begin() + front_ + index, root); }
    /// The index of `root`, which must be there. The search runs in from both ends.
    std::size_t IndexOf(const Object* root) const;
    void Remove(const Object* root);

private:
    std::vector<Object*> places_;
    /// How many places at the front are free.
    std::size_t front_ = 0;
};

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
    std::span<Object* const> rootList() const { return roots_.view(); }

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
    RootList roots_;
    Ref<Object> templates_;
    bool awake_ = false;
};

}  // namespace rubble
