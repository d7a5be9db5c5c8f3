/*
 * Drives small engine checks from frame and contact callbacks. Wheels are sought by two routes, a
 * box query on each frame and the touches that physics reports; both share one type test and
 * differ in their log text, so the log tells which route found a wheel.
 */
#include "sandbox/services/test_components.h"

#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace rubble {
namespace {

bool IsWheel(const Collider& collider) { return dynamic_cast<const WheelCollider*>(&collider) != nullptr; }

}  // namespace

void Shoot::OnFrame() {
    if (!game().input().pointer().pressed) return;
    // The camera gives only the direction; the projectile starts at bulletExit.
    const Vec3 ahead = game().graphics().mainCamera()->object().forward();
    projectile->Copy(bulletExit->position()).Get<Body>()->SetVelocity(ahead * static_cast<float>(speed));
}

void CheckIsWheelInCubeArea::OnFrame() {
    const Object& box = object();
    // The query takes half extents: a local scale of (2, 4, 6) passes (1, 2, 3).
    for (const Ref<Collider>& found :
         game().physics().OverlapBox(box.position(), box.localScale() / 2.0f, box.rotation())) {
        // Logged for each wheel on every frame, on purpose: the test bench reads the log to see that the probe works.
        if (IsWheel(*found)) game().log().Info("Wheel In Gizmos");
    }
}

void CheckIsWheelInCubeArea::OnContactStay(const Contact& contact) {
    if (contact.collider) ReportTouch(*contact.collider);
}

void CheckIsWheelInCubeArea::ReportTouch(const Collider& other) const {
    if (IsWheel(other)) game().log().Info("Wheel In TriggerStay");
}

void VOXcudestestScript::Spawn() {
    // The copies all start at the same point. A count of zero or less makes none.
    for (int i = 0; i < num_of_cubes; ++i) CubeForSpawn->Copy(object().position());
}

// Renewed on each frame, so a moving target is followed.
void testingNavMeshAgent::OnFrame() { Get<NavAgent>()->SetDestination(player->position()); }

}  // namespace rubble
