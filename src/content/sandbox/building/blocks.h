// The blocks that the two builders offer.
#pragma once

#include <span>
#include <string_view>

#include "content/sandbox/sandbox.h"

namespace rubble {
class BuilderWeaponScript;
class CarBuilderWeapon;
class DynamicVoxelObj;
}  // namespace rubble

namespace rubble::content {

struct BlockKind {
    enum class Make { Classic, Explosive, Dynamic };

    /// Its template's name, which saves hold.
    std::string_view name;
    std::string_view caption;
    std::string_view model;
    Make make = Make::Classic;
};

/// In the order of the builders' catalogues.
std::span<const BlockKind> GridBlockKinds();
std::span<const BlockKind> CarBlockKinds();

/// Shows a block that never breaks on `object`, centred and with that edge.
Object& AddBlockLook(Object& object, const BlockKind& kind, float edge);
/// The voxels of a colour block with that edge, centred on `object`.
DynamicVoxelObj& AddColorCube(Object& object, float edge);

/// Makes the templates and fills the builders' catalogues with them.
void AddBlockTemplates(Scene& scene, BuilderWeaponScript& blockBuilder, CarBuilderWeapon& carBuilder);
/// Lists a small wooden block among the props, to be thrown about.
void AddLooseBlock(Sandbox& sandbox);

}  // namespace rubble::content
