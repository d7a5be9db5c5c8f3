#pragma once

#include "support/played_sandbox.h"

namespace rubble {

class DynamicVoxelObj;
class MobBasicBehavior;
class VoxelObject;

/// The flat sandbox with things to shoot at. The front wall of a house faces the player, at about the given position.
class ShootingRange : public PlayedSandbox {
public:
    using PlayedSandbox::PlayedSandbox;

    VoxelObject& AddClassicHouse(Vec3 front);
    DynamicVoxelObj& AddDynamicHouse(Vec3 front);
    /// A nextbot of 1000 health that stands still, 4 tall and wide.
    MobBasicBehavior& AddDummy(Vec3 feet);

    /// How many `T` there are in play.
    template <class T>
    int Count() {
        return static_cast<int>(game().FindAll<T>().size());
    }

private:
    Object& AddPlot(Vec3 front);
};

}  // namespace rubble
