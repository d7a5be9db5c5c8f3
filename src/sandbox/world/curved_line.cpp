/*
 * Fills a line renderer with ten points between a start object and an end, bent by the physics
 * gravity, or empties it when there is no end.
 */
#include "sandbox/world/curved_line.h"

#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace rubble {

void lineBetweenObjects::DrawTrajectory(Ref<Object> target) {
    if (!target) return ResetLine();
    DrawTo(target->position());
}

void lineBetweenObjects::DrawTrajectory(Vec3 point) {
    constexpr float kNoPoint = 1e-10f;
    if (LengthSquared(point) < kNoPoint) return ResetLine();
    DrawTo(point);
}

void lineBetweenObjects::ResetLine() { lineRendererComponent->points.clear(); }

void lineBetweenObjects::DrawTo(Vec3 end) {
    // The path of something thrown at the end, which it has all but reached by the last point.
    constexpr int kPointCount = 10;
    constexpr float kTimeStep = 0.05f;
    constexpr float kPace = 2.2f;
    const Vec3 start = startedPoint->position();
    const Vec3 gravity = game().physics().gravity();
    std::vector<Vec3>& points = lineRendererComponent->points;
    points.resize(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        const float t = kTimeStep * static_cast<float>(i);
        // At the last point t is 9 * 0.05 = 0.45, so the straight part covers 2.2 * 0.45 = 0.99 of
        // the way and the sag is about 0.046 times gravity.
        points[i] = start + (end - start) * (kPace * t) + gravity * (0.5f * t * t * t);
    }
}

}  // namespace rubble
