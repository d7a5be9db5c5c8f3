// The capture-the-flag map: two forts across a stream. Blue holds the south and red the north.
#pragma once

#include <string>

#include "content/kit/map_entry.h"
#include "content/sandbox/sandbox.h"
#include "content/scenery/scenery.h"

namespace rubble::content {

MapEntry FlagMatchMap();

namespace flag_match {

struct Team {
    bool isBlue;
    const char* name;
    Color color;
    /// Light enough to read as text.
    Color tint;

    /// The field is the same for both teams, turned half round. These take a point or a heading of blue's half.
    Vec2 Own(Vec2 spot) const { return isBlue ? spot : -spot; }
    Vec3 Ground(Vec2 spot) const { return {Own(spot).x, 0, Own(spot).y}; }
    float Heading(float heading) const { return isBlue ? heading : heading + 180; }
    /// The path of one of its models, without ".vox".
    std::string Model(const char* thing) const {
        return std::string(isBlue ? "tournament/blue_" : "tournament/red_") + thing;
    }
};

inline constexpr Team kBlueTeam{true, "Blue", Color::Hex(0x2f86f6), Color::Hex(0x8fd0ff)};
inline constexpr Team kRedTeam{false, "Red", Color::Hex(0xf04444), Color::Hex(0xff9a8f)};

inline const Bounds kArea{{-68, -20, -108}, {68, 60, 108}};
/// Blue's; see `Team::Own`.
inline const Vec2 kBase{0, -74};

/// The ground, the forts, the cover and the country around them.
void LayOutField(Object& parent, Scenery::Maker maker);

/// Only the look of a flag, 8.5 tall, as a new child.
Object& AddFlagModel(Object& parent, const Team& team);
/// The flags, the bases, the bots and the player's kit, bound to the map's controller.
void AddTeams(const Sandbox& sandbox);
/// The scoreboard, the countdown, the feed and the panels of death, watching and victory.
void AddMatchScreens(const Sandbox& sandbox);

}  // namespace flag_match
}  // namespace rubble::content
