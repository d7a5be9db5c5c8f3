// What the builders of the tools share.
#pragma once

#include <string>
#include <string_view>

#include "content/sandbox/sandbox.h"
#include "engine/anim/clip.h"

namespace rubble::content {

/// Adds the figure at `path` as the gun's child "Model", and returns its part "Body", which holds all the others.
Object& AddToolModel(Object& gun, std::string_view path);

/// A kick that throws the body back by `kick`, and is over in the first `share` of the clip.
Clip Recoil(float seconds, float kick, float share = 1);

/// The sound of a shot, as whoever holds the tool hears it.
inline constexpr float kToolVolume = 0.7f;

/// Leaves a copy of an effect that starts by itself, and removes it once it is over.
Object& PlayEffectAt(const Object& effect, Vec3 point);

}  // namespace rubble::content
