/*
 * Copies a template through the container, which supplies the services of the copy's components.
 * The template is itself a MobBasicBehavior, so its copy has one to return.
 */
#include "sandbox/combination/entety_factory.h"

#include "engine/scene/container.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {

MobBasicBehavior& EntetyFactory::Create(const MobBasicBehavior& original) const {
    return Create(original, original.object().position(), original.object().rotation());
}

MobBasicBehavior& EntetyFactory::Create(const MobBasicBehavior& original, Vec3 position, Quat rotation) const {
    return *_container.Instantiate(original.object(), {position, rotation}).Get<MobBasicBehavior>();
}

}  // namespace rubble
