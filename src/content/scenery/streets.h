// Streets with kerbs, pavements and markings, painted on a terrain with cells of 1. Where two meet, each gets its
// crossings and stop lines.
#pragma once

#include <span>

#include "content/scenery/scenery.h"

namespace rubble::content {

inline constexpr float kRoadWidth = 18;
inline constexpr float kPavementWidth = 6;
/// How far pavements stand above the road, which is at 0. The ground between streets looks best as high.
inline constexpr float kKerbHeight = 0.25f;

/// Its middle line, which runs towards +x or +z.
struct Street {
    Vec2 from;
    Vec2 to;
};

void PaintStreets(Terrain& terrain, std::span<const Street> streets);
/// Lamps about `spacing` apart, on either pavement by turns.
void LightStreets(Scenery& scenery, std::span<const Street> streets, float spacing = 40);

}  // namespace rubble::content
