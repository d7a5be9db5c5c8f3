/*
 * Hands this container to the components of a tree, and hooks that into copying so that a copy is
 * injected before its first refresh.
 */
#include "engine/scene/container.h"

#include <stdexcept>

#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {

void Container::Inject(Object& root) {
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::Everything)) {
        // The list was collected beforehand, so an earlier `OnInject` may have removed this one.
        if (component) root.game().world().Guard(*component, [&] { component->OnInject(*this); });
    }
}

Object& Container::Instantiate(const Object& original, const Pose& pose, Ref<Object> parent) {
    return original.CopyWith({&pose, parent, [this](Object& copy) { Inject(copy); }});
}

void Container::ThrowUnbound(const std::type_info& type) { throw std::logic_error(PlainName(type) + " is not bound"); }

}  // namespace rubble
