#include "engine/scene/scene.h"

#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {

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
