// Names such as people choose for themselves in online games.
#pragma once

#include <string>

namespace rubble {
class Random;
}

namespace rubble::simulated_multiplayer {

/// One of tens of thousands, such as "RustyOtter", "Turnip_42" or "CaptainPebble". At most 16 letters.
std::string RandomPlayerName(Random& random);

}  // namespace rubble::simulated_multiplayer
