#pragma once

#include <string_view>

#include "content/modes/traps/machines.h"
#include "support/played_game.h"

namespace rubble {

class PlayerManager;

/// The trap fair, settled and ready to play.
class TrapFairPlay : public PlayedGame {
public:
    explicit TrapFairPlay(const DriveOptions& options = {});

    PlayerManager& player();
    Object& trap(const content::MachineSite& site);
    /// Takes away the machines' first helpings.
    void ClearFodder();

    // Places are in the machine's own space.
    void StandAt(const content::MachineSite& site, Vec3 feet);
    /// Puts down a copy of a template, as the gravity gun does.
    Object& Feed(const content::MachineSite& site, std::string_view name, Vec3 at = {});
    /// Goes to the machine's desk and presses its button.
    void Run(const content::MachineSite& site);
};

}  // namespace rubble
