/*
 * Passes calls on: claims go to the baker, which is given the one mesh that queries read, and
 * `Step` drives the baker first and then the crowd.
 */
#include "engine/nav/navigation.h"

#include "engine/game.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_baker.h"
#include "engine/nav/route.h"

namespace rubble {

NavData::NavData(NavBaker& baker) : baker_(baker) {}

NavData::~NavData() { baker_.Drop(*this); }

void NavData::Update(const Bounds& box, NavFilter filter) { baker_.Update(*this, box, std::move(filter)); }

void NavData::UpdateAsync(const Bounds& box, NavFilter filter) { baker_.UpdateAsync(*this, box, std::move(filter)); }

bool NavData::updating() const { return baker_.IsUpdating(*this); }

// The header declares `settings` and `mesh_` before `baker_`, so both exist when the baker is
// handed them, and both outlive it.
Navigation::Navigation(Game& game)
    : game_(game),
      mesh_(std::make_unique<NavMesh>()),
      baker_(std::make_unique<NavBaker>(game, *mesh_, settings)),
      crowd_(std::make_unique<Crowd>()) {}

Navigation::~Navigation() = default;

std::unique_ptr<NavData> Navigation::AddData() { return std::make_unique<NavData>(*baker_); }

std::optional<Vec3> Navigation::Sample(Vec3 point, float maxDistance) const {
    const NavSpot spot = mesh_->NearestWithin(point, {point - maxDistance, point + maxDistance});
    // The box reaches farther than the sphere: for a distance of 2, a spot that is off by (2, 0,
    // 2) lies in the box but 2.83 away.
    if (!spot || Distance(spot.position, point) > maxDistance) return std::nullopt;
    return spot.position;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) const { return FindPathFrom(*mesh_, mesh_->Nearest(from), to); }

void Navigation::Step() {
    baker_->Poll();
    crowd_->Step(game_.deltaTime());
}

}  // namespace rubble
