// The two builders, and the creative mode in which the player uses them.
#pragma once

#include <string_view>

#include "content/sandbox/sandbox.h"

namespace rubble {
class BuilderWeaponScript;
class CarBuilderWeapon;
}  // namespace rubble

namespace rubble::content {

// These two make a builder of `weapon`: its "Model" with the blocks in hand, its marker and its sounds. It still needs
// a camera and a catalogue; a bot's can have the `blocks` of the player's.

BuilderWeaponScript& BuildBlockBuilder(Object& weapon);
CarBuilderWeapon& BuildCarBuilder(Object& weapon);

/// The player's builders and the templates of the blocks and the chassis.
void AddBuilders(Sandbox& sandbox);
/// The vehicle that takes blocks.
void AddBuildableChassis(Sandbox& sandbox);
inline constexpr std::string_view kBuildableChassis = "Chassis";
/// The buttons and bars that work them. It comes after the spawn menu.
void AddCreativeMode(Sandbox& sandbox);

}  // namespace rubble::content
