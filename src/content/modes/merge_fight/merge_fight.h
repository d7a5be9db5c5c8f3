// The merge-and-fight mini game. Its world is small: a fighter is 0.45 tall.
#pragma once

#include <string>

#include "content/kit/map_entry.h"

namespace rubble::merge_fight {
class EnvironmentController;
}

namespace rubble::content {

MapEntry MergeFightMap();

namespace merge {

/// The height of the board and of the ground around it. The girls face +x, where their enemies stand.
inline constexpr float kFloor = 4.1f;

inline constexpr Layer kPlaceLayer{28};
inline constexpr Layer kFighterLayer{29};
inline constexpr Layer kRagdollLayer{30};

struct FighterKind {
    bool enemy = false;
    bool ranged = false;
    int level = 0;

    std::string model() const;
};

inline constexpr int kMeleeLevels = 6;
inline constexpr int kRangedLevels = 4;

/// Only the look of a fighter, as a new child.
Object& AddFighterFigure(Object& parent, const FighterKind& kind);
/// A template for each level of a kind.
std::vector<Ref<Object>> AddFighterTemplates(Scene& scene, bool enemy, bool ranged);

/// The meadow, the desert and the snow, each with its sky.
void AddEnvironments(Scene& scene, merge_fight::EnvironmentController& controller);
void AddMeadow(Object& parent);

/// The four screens, bound to the controllers on `controllers`.
void AddScreens(Scene& scene, Object& controllers, merge_fight::EnvironmentController& environments);

}  // namespace merge
}  // namespace rubble::content
