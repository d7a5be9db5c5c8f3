// What the builders of the tools share.
#pragma once

#include <string>
#include <string_view>

#include "content/sandbox/sandbox.h"

namespace rubble::content {

/// Adds the figure at `path` as the gun's child "Model", and returns its part "Body", which holds all the others.
Object& AddToolModel(Object& gun, std::string_view path);

/// The sound of a shot, as whoever holds the tool hears it.
inline constexpr float kToolVolume = 0.7f;

}  // namespace rubble::content
