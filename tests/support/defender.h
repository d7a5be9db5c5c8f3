#pragma once

#include <vector>

#include "driver/driver.h"
#include "modes/tower_defence/config.h"

namespace rubble::tower_defence {

class HeroBaseScript;

/// A sensible player of tower defence, who posts heroes where they reach the most road.
class Defender {
public:
    /// Starts the level with that global index from the mode's menu, at triple speed.
    Defender(Driver& play, int level);

    /// Aims at the best free spot and confirms it.
    void Post(Heroes kind);
    /// Buys whichever new hero of the deck or upgrade adds the most damage for its price, if there is money for it.
    void Spend(const std::vector<Heroes>& deck);
    /// Spends until the level ends, or only watches if the deck is empty. Returns the health that the base has left.
    int HoldOut(const std::vector<Heroes>& deck);

private:
    Vec3 BestSpot(float range) const;

    Driver& play_;
    /// Points a step apart.
    std::vector<Vec3> road_;
    std::vector<Ref<HeroBaseScript>> posted_;
};

}  // namespace rubble::tower_defence
