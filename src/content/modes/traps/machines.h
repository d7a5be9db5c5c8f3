// The nine machines of the trap fair.
#pragma once

#include "content/modes/traps/machine_kit.h"

namespace rubble::content {

struct Sandbox;

namespace sites {
inline constexpr float kPitDepth = 3;

inline const MachineSite kGuillotine{"Guillotine", {-30, 0, -24}, 110};
inline const MachineSite kMixer{"Mixer", {-35, 0, 2}, 100};
inline const MachineSite kFreezer{"Freezer", {-36, 0, 52}, 120};
inline const MachineSite kCatapult{"Catapult", {34, 0, -24}, 270, {12, 0, 9}, {5, 0, 9}};
/// The press breaks voxels around its own position, which is therefore the middle of the pit.
inline const MachineSite kCrusher{"Crusher", {34, -kPitDepth / 2, 16}, 270, {8, kPitDepth / 2, 8}, {}};
inline const MachineSite kZapper{"Zapper", {34, 0, 56}, 240};
inline const MachineSite kExpress{"Express", {0, 0, 86}, 180, {13, 0, 11}, {6, 0, 8}};
inline const MachineSite kMace{"Mace", {-34, 0, 124}, 120, {9, 0, 22}, {3, 0, 24}};
inline const MachineSite kHammer{"Hammer", {5, 0, 38}, 180, {11, 0, 8}};
}  // namespace sites

/// The working machines, and their buttons.
void AddMachines(const Sandbox& sandbox);
/// Only their models, for a picture.
void AddMachineLikenesses(Object& parent);

}  // namespace rubble::content
