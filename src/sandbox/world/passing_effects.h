// Effects that play once, outlast whatever caused them, and are removed two seconds later.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace rubble {

class Object;
class ParticleSystem;

/// An active copy of an effect that starts by itself.
Object& PlayEffectAt(const Object& effect, Vec3 point);
/// Takes an object out of its tree, so that what it plays outlasts the tree.
void LeaveBehind(Object& effect);
/// Plays an effect, and a sound on the same object, and leaves it behind. `effect` may be none.
void PlayAndLeaveBehind(Ref<ParticleSystem> effect);

}  // namespace rubble
