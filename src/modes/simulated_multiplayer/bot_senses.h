// How bots find ground to put things on and targets to shoot at, and how they turn to face them.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace rubble::simulated_multiplayer {

/// Casts rays along `seeker`'s down direction, each from a newly drawn origin, until one meets an object with that
/// tag. None if a few dozen in a row do not.
std::optional<Vec3> FindGround(const Object& seeker, std::string_view tag, const std::function<Vec3()>& drawOrigin);
/// The same from above a bot's head, and from `least` to `most` aside on x and on z.
std::optional<Vec3> FindGroundAround(const Object& bot, std::string_view tag, float least, float most);

/// The objects that `isAim` accepts among those with a collider within `radius`, each once and oldest first.
std::vector<Ref<Object>> AimsAround(const Object& seeker, float radius, bool (*isAim)(const Object&));
bool IsCreatureOrPlayer(const Object& object);

/// One frame's turn towards a point, by `rate` times the frame's length of the way.
void TurnTowards(Object& object, Vec3 point, float rate);
/// The same about the vertical only.
void YawTowards(Object& object, Vec3 point, float rate);

}  // namespace rubble::simulated_multiplayer
