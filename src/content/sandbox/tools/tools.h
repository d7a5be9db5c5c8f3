// The tools: the gravity gun, the portal gun, the booster gun, the balloon gun, the syringe and the laser.
#pragma once

#include <string_view>

#include "content/sandbox/sandbox.h"

namespace rubble {
class BaloonSpawner;
class GravityGun;
class LasergunWeapon;
class Portal;
class Resources;
class RocketBoosterSpawner;
class WeaponPortalGun;
class lasergunAdditionalScript;
class syringer_script;
}  // namespace rubble

namespace rubble::content {

/// The names of their objects; the gravity gun's is among `weapon_names`.
namespace tool_names {
inline constexpr std::string_view kPortalGun = "portal_gun";
inline constexpr std::string_view kBoosterGun = "rocketBooster";
inline constexpr std::string_view kBalloonGun = "balloon_gun";
inline constexpr std::string_view kSyringe = "syringe";
inline constexpr std::string_view kLaser = "laser";
}  // namespace tool_names

/// Gives the player all of them, with their controls, and puts the portal on its shelf.
void AddTools(const Sandbox& sandbox);

// Each of these makes a tool of `gun`, with its model, clips, sounds and templates, for anybody to hold. It aims
// through `view`.

GravityGun& BuildGravityGun(Object& gun, Camera& view, MobsController& registry);
WeaponPortalGun& BuildPortalGun(Object& gun, Camera& view, MobsController& registry);
RocketBoosterSpawner& BuildBoosterGun(Object& gun, Camera& view);
BaloonSpawner& BuildBalloonGun(Object& gun, Camera& view);
syringer_script& BuildSyringe(Object& gun, Camera& view);
LasergunWeapon& BuildLaser(Object& gun);

/// A column of buttons that choose the syringe's dose.
Object& AddDoseButtons(Object& parent, syringer_script& syringe);

/// Makes a portal of `portal`.
Portal& BuildPortal(Object& portal);
/// Registers the template that the portal gun loads.
void AddPortalResource(Resources& resources);

struct PortalSite {
    /// On level ground.
    Vec3 foot;
    /// Which way the portal faces.
    float heading = 0;
};
/// Two standing stones with linked portals, as a part of the map.
void AddPortalPair(const Sandbox& sandbox, const PortalSite& entry, const PortalSite& exit);

}  // namespace rubble::content
