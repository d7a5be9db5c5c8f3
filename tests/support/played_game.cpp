/*
 * Boots the driver with the log sink of the test setup, and with its data folder unless the
 * options name one.
 */
#include "support/played_game.h"

namespace rubble {
namespace {

DriveOptions Watched(DriveOptions options, const GameSetup& setup) {
    if (options.dataFolder.empty()) options.dataFolder = setup.dataFolder;
    options.logSink = setup.logSink;
    return options;
}

}  // namespace

PlayedGame::PlayedGame(const DriveOptions& options) : Driver(Watched(options, Setup(options.seed))) {}

}  // namespace rubble
