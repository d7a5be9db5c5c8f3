// Turns lines and particles into the triangles that a camera at `eye` sees of them.
#pragma once

#include "engine/core/math.h"

namespace rubble {

class LineRenderer;
class ParticleSystem;
struct Scenery;

void AddLine(Scenery& scenery, const LineRenderer& line, const Pose& eye);
void AddParticles(Scenery& scenery, const ParticleSystem& system, const Pose& eye);

}  // namespace rubble
