/*
 * Keeps a way across the mesh as a corridor, a list of polygons from the one under `here_` towards
 * the one under the goal. A search fills it. When an end moves later, the corridor is trimmed or
 * joined with the polygons that the end slid through, and a new search is the fallback. Corners
 * are worked out from the corridor on demand. `passed_` is only scratch room for slides and
 * traces.
 */
#include "engine/nav/route.h"

#include <algorithm>
#include <array>

namespace rubble {
namespace {

/// A goal that moves farther than this is searched for.
constexpr float kLongestDrag = 8;
/// A corner as near as this has been reached.
constexpr float kAtCorner = 0.05f;
constexpr int kMostCorners = 256;

/// Makes `corridor` begin with `lead`, joining the two as late in the corridor as they meet.
void JoinFront(Corridor& corridor, const Corridor& lead) {
    // Searches from the back: {1, 2, 3, 4} with the lead {1, 5, 3} meets it last at 3 and becomes
    // {1, 5, 3, 4}. If they never meet, the corridor stays as it is.
    const auto latest = std::find_first_of(corridor.rbegin(), corridor.rend(), lead.begin(), lead.end());
    if (latest == corridor.rend()) return;
    const auto joint = std::ranges::find(lead, *latest);
    corridor.erase(corridor.begin(), latest.base() - 1);
    corridor.insert(corridor.begin(), lead.begin(), joint);
}

/// Makes `corridor` end with `tail`, joining the two as early in the corridor as they meet.
void JoinBack(Corridor& corridor, const Corridor& tail) {
    const auto earliest = std::ranges::find_first_of(corridor, tail);
    if (earliest == corridor.end()) return;
    const auto joint = std::ranges::find(tail, *earliest);
    // {1, 2, 3} with the tail {3, 2, 6} meets it first at 2 and becomes {1, 2, 6}.
    corridor.erase(earliest, corridor.end());
    corridor.insert(corridor.end(), joint, tail.end());
}

}  // namespace

bool Route::IsValid() const {
    return std::ranges::all_of(corridor_, [this](std::uint32_t polygon) { return mesh_->IsValid(polygon); });
}

void Route::Reset(NavSpot here) {
    here_ = goal_ = here;
    corridor_ = {here.polygon};
    stale_ = false;
}

void Route::Plan(NavSpot goal) {
    goal_ = goal;
    mesh_->Search(here_, goal_, corridor_);
    // A search may end short of the goal. Its corridor is used all the same, but marked for
    // another try.
    stale_ = corridor_.back() != goal_.polygon;
    Straighten();
}

void Route::MoveGoal(const NavSpot& goal) {
    if (goal.polygon != goal_.polygon) {
        // A tail from the old goal fits only a corridor that really got there.
        const bool near = corridor_.back() == goal_.polygon && Distance(goal.position, goal_.position) < kLongestDrag;
        if (!near || mesh_->Slide(goal_, goal.position, passed_).polygon != goal.polygon) return Plan(goal);
        JoinBack(corridor_, passed_);
        stale_ = true;
    }
    goal_ = goal;
}

void Route::MoveTo(Vec3 position) {
    here_ = mesh_->Slide(here_, position, passed_);
    const auto reached = std::ranges::find(corridor_, here_.polygon);
    // Patching the way back in could lead round the wrong side of a vertex that lies in the open.
    if (reached == corridor_.end()) return Plan(goal_);
    corridor_.erase(corridor_.begin(), reached);
}

void Route::Straighten() {
    std::array<Vec3, 4> room;
    const std::span<Vec3> corners = mesh_->Corners(here_.position, goal_.position, corridor_, room);
    // Corner 0 is the start and corner 1 is in plain sight of it, so of four corners this tries 3
    // and then 2, the longest cut first.
    for (std::size_t far = corners.size(); far-- > 2;) {
        if (mesh_->Trace(here_, corners[far], passed_)) return JoinFront(corridor_, passed_);
    }
}

Route::Waypoint Route::Next() const {
    if (corridor_.size() == 1 && here_.polygon == goal_.polygon) return {goal_.position, true};
    std::array<Vec3, 3> room;
    const std::span<Vec3> corners = mesh_->Corners(here_.position, goal_.position, corridor_, room);
    if (corners.empty()) return {here_.position};

    const bool skip = corners.size() < 3 || Distance(Flat(corners[1]), Flat(here_.position)) < kAtCorner;
    const Vec3 corner = skip ? corners.back() : corners[1];
    // The last corner may only be where a partial corridor or the room for three ends, so it must
    // also lie at the goal.
    const bool isGoal = corridor_.back() == goal_.polygon && Distance(Flat(corner), Flat(goal_.position)) < kAtCorner;
    return {corner, isGoal};
}

std::vector<Vec3> Route::Corners() const {
    std::vector<Vec3> corners(kMostCorners);
    corners.resize(mesh_->Corners(here_.position, goal_.position, corridor_, corners).size());
    return corners;
}

float Route::Length() const {
    float length = 0;
    Vec3 last = here_.position;
    for (const Vec3 corner : Corners()) length += Distance(std::exchange(last, corner), corner);
    // Adds the straight rest if the corners stop short of the goal.
    return length + Distance(last, goal_.position);
}

NavPath FindPathFrom(NavMesh& mesh, const NavSpot& here, Vec3 target) {
    const NavSpot wanted = here ? mesh.Nearest(target) : NavSpot();
    if (!wanted) return {};
    const int island = mesh.IslandOf(here.polygon);
    const bool reachable = mesh.IslandOf(wanted.polygon) == island;
    Route route(mesh, here);
    route.Plan(reachable ? wanted : mesh.Nearest(target, island));
    // Even on one island the way is partial if the search ended early.
    return {reachable && !route.stale() ? PathStatus::Complete : PathStatus::Partial, route.Corners()};
}

}  // namespace rubble
