/*
 * Builds navigation data in two ways. One component rebuilds the whole surface, some seconds after
 * its start and again as a countdown kept in the preferences runs out. The others work by box: a
 * local builder collects the tagged objects, lets in only the colliders on or below them and
 * updates its own data, while a controller starts such builders in turn, either all of them or
 * those flagged for new player blocks. A builder's data lasts from `OnEnable` to `OnDisable`, so
 * updates must fall between the two.
 */
#include "sandbox/world/runtime_navigation.h"

#include <algorithm>
#include <limits>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

constexpr float kSurfaceDelay = 6;
/// The countdown builds on each of its steps from here down to 0.
constexpr float kCountdownBuildsFrom = 0.04f;
/// Any number counts down but one so large that a step leaves it as it was, which would hold the rebuild off for good.
/// Beyond this a float is too coarse for a step to lower it.
constexpr float kLongestCountdown = 1 << 19;
constexpr Allowed<float> kCountdowns = {std::numeric_limits<float>::lowest(), kLongestCountdown};
constexpr float kUpdateDelay = 0.3f;
constexpr float kPauseBetweenBoxes = 0.2f;
constexpr float kBoxStep = 0.1f;

NavFilter OnOrBelow(const std::vector<Ref<Object>>& sources) {
    std::vector<std::uint64_t> ids;
    for (const Ref<Object>& source : sources) ids.push_back(source->id());
    std::ranges::sort(ids);
    // The filter owns its sorted ids, so refilling the source list cannot disturb an update that
    // is still running. Sorting is what the binary search relies on.
    return [ids = std::move(ids)](const Collider& collider) {
        for (Ref<Object> object = collider.object(); object; object = object->parent()) {
            if (std::ranges::binary_search(ids, object->id())) return true;
        }
        return false;
    };
}

/// Holds the builder by a handle, because another component may own the routine.
Routine UpdateSoon(Ref<LocalNavMeshBuilder> builder) {
    co_await Seconds(kUpdateDelay);
    if (!builder) co_return;
    // Cleared before the update starts, so that a block found while it runs can raise the flag
    // again for the next round.
    builder->shouldItUpdate = false;
    builder->UpdateNavMesh(true);
    while (builder && builder->updating()) co_await NextFrame();
}

}  // namespace

void BuildNavMeshAtRuntime::Build() { nav_mesh_surf->BuildAsync(); }

void BuildNavMeshAtRuntime::OnStart() { After(kSurfaceDelay, &BuildNavMeshAtRuntime::Build); }

void BuildNavMeshAtRuntime::OnFixedStep() {
    Preferences& prefs = game().prefs();
    float countdown = prefs.GetFloat(keys::kNavigationCountdown, 0, kCountdowns);
    // Below zero means that no rebuild is pending. A missing entry reads as 0, and the first step
    // takes it below zero without a build.
    if (countdown < 0) return;
    countdown -= Clock::kFixedStep;
    prefs.SetFloat(keys::kNavigationCountdown, countdown);
    // With a step of 0.02, for instance, a stored 0.05 becomes 0.03 and builds, then 0.01 and
    // builds again, then -0.01 and rests.
    if (countdown >= 0 && countdown <= kCountdownBuildsFrom) Build();
}

void NavMeshSourceTag::Collect(Game& game, std::vector<Ref<Object>>& sources) {
    sources.clear();
    for (const Ref<NavMeshSourceTag>& tag : game.FindAll<NavMeshSourceTag>()) {
        if (tag->live()) sources.push_back(tag->object());
    }
}

Routine LocalNavMeshBuilder::UodateIt() { return UpdateSoon(*this); }

void LocalNavMeshBuilder::UpdateNavMesh(bool asynchronously) {
    if (!live()) return;
    game().log().Info("{}", object().name());
    NavMeshSourceTag::Collect(game(), m_Sources);
    NavData& data = **m_NavMesh;
    if (asynchronously) {
        data.UpdateAsync(QuantizedBounds(), OnOrBelow(m_Sources));
    } else {
        data.Update(QuantizedBounds(), OnOrBelow(m_Sources));
    }
}

Bounds LocalNavMeshBuilder::QuantizedBounds() const {
    const Vec3 center = m_Tracked ? m_Tracked->position() : object().position();
    const Vec3 quantum = kBoxStep * m_Size;
    // At the default size the quantum is 8, 2, 8. A centre at x = 13 gives floor(1.625) * 8 = 8,
    // and so does any x from 8 up to 16.
    return Bounds::Around(quantum * glm::floor(center / quantum), m_Size);
}

void LocalNavMeshBuilder::OnEnable() {
    m_NavMesh = game().navigation().AddData();
    if (!m_Tracked) m_Tracked = object();
}

void LocalNavMeshBuilder::OnStart() { UpdateNavMesh(true); }

// Leaves an empty pointer, which `updating` reads as false, so a routine waiting on this builder
// can end.
void LocalNavMeshBuilder::OnDisable() { m_NavMesh->reset(); }

void NavMeshObjectsInAreaChecker::CheckIsPlayerBuildSmthInTheArea() {
    LocalNavMeshBuilder& builder = *Get<LocalNavMeshBuilder>();
    for (const Ref<Collider>& collider : game().physics().OverlapBox(object().position(), builder.m_Size / 2.0f)) {
        const Ref<Object> block = collider->object();
        // A block already in the list does not raise the flag again, so each one causes a single
        // update request.
        if (!block->Has<PlayerBuiltBlock>() || std::ranges::count(objects_in_area, block)) continue;
        builder.shouldItUpdate = true;
        objects_in_area.push_back(block);
    }
}

Routine NavMeshUpdatersController::updateEachMesh() { return UpdateInTurn(false); }

Routine NavMeshUpdatersController::updateOnlyNecessaryMeshes() {
    // All boxes are checked before the first wait, so the flags are set by the time `UpdateInTurn`
    // reads them.
    for (const Ref<Object>& updater : nav_updaters) {
        if (updater) updater->Get<NavMeshObjectsInAreaChecker>()->CheckIsPlayerBuildSmthInTheArea();
    }
    co_await UpdateInTurn(true);
}

void NavMeshUpdatersController::OnStart() {
    for (const Ref<Object>& child : object().children()) {
        if (child->Has<LocalNavMeshBuilder>()) nav_updaters.push_back(child);
    }
    if (groundBuider) Run(groundBuider->UodateIt());
}

Routine NavMeshUpdatersController::UpdateInTurn(bool onlyFlagged) {
    // A copy, because the routine is suspended inside the loop and the member list may change
    // meanwhile.
    const std::vector<Ref<Object>> updaters = nav_updaters;
    for (const Ref<Object>& updater : updaters) {
        const Ref<LocalNavMeshBuilder> builder = updater ? updater->Get<LocalNavMeshBuilder>() : nullptr;
        if (!builder || (onlyFlagged && !builder->shouldItUpdate)) continue;
        co_await Seconds(kPauseBetweenBoxes);
        // Started but not awaited: the next box waits only its own 0.2 seconds, while this one may
        // still be in its 0.3 second delay.
        Run(UpdateSoon(builder));
    }
}

}  // namespace rubble
