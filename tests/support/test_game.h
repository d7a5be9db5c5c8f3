#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/temp_folder.h"
#include "engine/game.h"

namespace rubble {

/// What a `TestGame` needs before the game is made and after it is gone.
struct TestSurroundings {
    ~TestSurroundings();
    GameSetup Setup(std::uint64_t seed);

    /// Whether any line of the log contains `text`.
    bool Logged(std::string_view text) const;
    /// How many lines of the log contain `text`.
    int LinesWith(std::string_view text) const;
    /// Whether a line of the log is exactly `line`.
    bool LoggedLine(std::string_view line) const;
    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TempFolder folder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

/// An empty game with a data folder of its own. An error that it logs fails the test, unless the test takes it.
class TestGame : private TestSurroundings, public Game {
public:
    explicit TestGame(std::uint64_t seed = 1) : Game(Setup(seed)) {}

    void Frames(int count);
    /// Plays that much real time.
    void Play(float seconds);
    /// Plays until `condition` holds, for `seconds` at most, and returns whether it does.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 10);

    using TestSurroundings::LinesWith;
    using TestSurroundings::Logged;
    using TestSurroundings::LoggedLine;
    using TestSurroundings::TakeErrors;
};

}  // namespace rubble
