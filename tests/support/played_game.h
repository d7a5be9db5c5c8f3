#pragma once

#include "driver/driver.h"
#include "support/test_game.h"

namespace rubble {

/// The real game, booted with a data folder of its own and played through the driver's commands:
///
///     PlayedGame play;
///     play.Load("Menu");
///     play.Tap("Settings");
///
/// A command that fails throws, and an error that is logged fails the test unless the test takes it.
class PlayedGame : private TestSurroundings, public Driver {
public:
    explicit PlayedGame(const DriveOptions& options = {});

    using TestSurroundings::Logged;
    using TestSurroundings::LoggedLine;
    using TestSurroundings::TakeErrors;
};

}  // namespace rubble
