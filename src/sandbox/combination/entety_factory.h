#pragma once

#include "engine/core/math.h"

namespace rubble {

class Container;
class MobBasicBehavior;

/// Makes creatures from their templates, with the services that their components need. It is itself a service:
///
///     game().services().Resolve<EntetyFactory>().Create(*original.Get<MobBasicBehavior>(), point, {});
///
/// The new creature is a root of the active scene, and is in no list of the registry.
class EntetyFactory {
public:
    explicit EntetyFactory(Container& container) : _container(container) {}

    /// Where the template stands.
    MobBasicBehavior& Create(const MobBasicBehavior& original) const;
    MobBasicBehavior& Create(const MobBasicBehavior& original, Vec3 position, Quat rotation) const;

private:
    Container& _container;
};

}  // namespace rubble
