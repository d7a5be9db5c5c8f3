#pragma once

#include <vector>

#include "support/defence_play.h"

namespace rubble::tower_defence {

/// A sensible player of tower defence, who posts heroes where they reach the most road.
class Defender : public DefencePlay {
public:
    /// Starts the level with that global index from the mode's menu, at triple speed.
    explicit Defender(int level, const DriveOptions& options = {});

    /// Aims at the best free spot and confirms it.
    void Post(Heroes kind);
    /// Buys whichever new hero of the deck or upgrade adds the most damage for its price, if there is money for it.
    void Spend(const std::vector<Heroes>& deck);
    /// Spends until the level ends, or only watches if the deck is empty. Returns the health that the base has left.
    int HoldOut(const std::vector<Heroes>& deck);

private:
    Vec3 BestSpot(float range);

    /// Points a step apart.
    std::vector<Vec3> road_;
    std::vector<Ref<HeroBaseScript>> posted_;
};

}  // namespace rubble::tower_defence
