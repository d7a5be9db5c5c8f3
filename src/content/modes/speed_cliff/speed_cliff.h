// The speed cliff: a water slide from the summit of an island down to the sea, and the parts that build it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/map_entry.h"
#include "content/sandbox/sandbox.h"
#include "content/scenery/scenery.h"

namespace rubble::speed_cliff {
class CliffContactsmanager;
}

namespace rubble::content {

MapEntry SpeedCliffMap();

namespace cliff {

// The slide runs straight along +z, about x = 0.

inline constexpr float kSummit = 440;
inline constexpr float kHalfWidth = 36;
/// Where it begins, at the summit's edge, and where it ends, above the sea.
inline constexpr float kHead = 100;
inline constexpr float kLip = 1850;
inline const Rect kSummitGround{{-84, 4}, {84, kHead}};
/// Obstacles have a layer of their own, so that the camera does not duck for them.
inline constexpr Layer kObstacleLayer{22};

/// The point of the slide's floor, and its tilt there. Beyond its ends it stays level.
Pose SlideAt(float x, float z);

/// The trough, with its gates and blades.
void AddSlide(Object& parent);
/// What stands and lies in the slide. Its boosters call on `water`, which is none for a picture.
void AddCourse(Object& parent, Ref<speed_cliff::CliffContactsmanager> water);
/// The summit, the mountain below it and the sea.
void AddIsland(Object& parent, Scenery::Maker maker);

struct BoatKind {
    std::string name;
    std::string model;
    /// What it is good at, for its card.
    std::string trait;
    /// The acceleration of its steering.
    float steering = 62;
    /// These two are shares of the usual.
    float drag = 1;
    float frailty = 1;
};

inline constexpr int kDockCount = 3;
inline constexpr float kBoatVoxelSize = 0.3f;
std::span<const BoatKind> BoatsOfDock(int dock);

/// The parts of the HUD that boats and docks work with.
struct BoatControls {
    Ref<LookAroundScript> look;
    Ref<Object> getOut;
    /// The choice of each dock.
    std::vector<Ref<Object>> dockPanels;
};

BoatControls AddBoatControls(const Sandbox& sandbox);
/// The distance and the score table.
void AddScores(const Sandbox& sandbox);

/// The docks with their boats, and the arrows that lead to them.
void AddDocks(const Sandbox& sandbox, const BoatControls& controls);
/// The template of the boat that is only a ragdoll.
Object& AddInvisibleBoat(const Sandbox& sandbox, const BoatControls& controls);

}  // namespace cliff
}  // namespace rubble::content
