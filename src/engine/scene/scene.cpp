#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {

std::size_t RootList::IndexOf(const Object* root) const {
    std::size_t front = front_;
    std::size_t back = places_.size() - 1;
    while (places_[front] != root && places_[back] != root) ++front, --back;
    return (places_[front] == root ? front : back) - front_;
}

void RootList::Remove(const Object* root) {
    const std::size_t index = IndexOf(root);
    const auto first = places_.begin() + static_cast<std::ptrdiff_t>(front_);
    if (index < size() / 2) {
        // Those before it move up one, and the room at the front grows.
        std::move_backward(first, first + static_cast<std::ptrdiff_t>(index),
                           first + static_cast<std::ptrdiff_t>(index) + 1);
        *first = nullptr;
        ++front_;
    } else {
        places_.erase(first + static_cast<std::ptrdiff_t>(index));
    }
    // The room is given back once it is as large as the list, so that the list takes at most twice its size.
    if (front_ > size()) {
        places_.erase(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(front_));
        front_ = 0;
    }
}

Object& Scene::Add(std::string name, Vec3 position) {
    Object& object = game_.world().NewObject(std::move(name));
    object.localPosition_ = position;
    object.active_ = awake_;
    object.Link(nullptr, *this);
    return object;
}

Object& Scene::AddTemplate(std::string name) {
    if (!templates_) templates_ = Add("Templates").SetActive(false);
    return templates_->AddChild(std::move(name));
}

void Scene::Adopt(Object& object) {
    object.SetParent(nullptr);
    if (object.dying_ || object.scene_ == this) return;
    object.Unlink();
    object.Link(nullptr, *this);
    game_.world().Refresh(object);
}

}  // namespace rubble
