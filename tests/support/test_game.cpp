/*
 * Steps a game frame by frame for tests and keeps what it logs. The surroundings are the base
 * listed before `Game`, so the folder and the lists exist before the game logs its first line and
 * outlive its last. Errors still in the list at the end fail the test.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/desktop.h"

namespace rubble {

TestSurroundings::~TestSurroundings() {
    for (const std::string& error : errors) ADD_FAILURE() << "The game logged an error: " << error;
}

GameSetup TestSurroundings::Setup(std::uint64_t seed) {
    // The sink holds `this`, so the surroundings must not move while the game runs.
    return {.dataFolder = folder.path(),
            .assetsFolder = DefaultAssetsFolder(),
            .seed = seed,
            .logSink =
                [this](Severity severity, std::string_view line) {
                    lines.emplace_back(line);
                    if (severity == Severity::Error) errors.emplace_back(line);
                },
            .checkNeeds = true};
}

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void TestGame::Play(float seconds) { Frames(RoundToInt(seconds / Clock::kFrameTime)); }

bool TestGame::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // Looks before each step, so a condition that already holds costs no frame; the last step is
    // checked by the return.
    for (int left = RoundToInt(seconds / Clock::kFrameTime); left > 0 && !condition(); --left) Step();
    return condition();
}

bool TestSurroundings::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

int TestSurroundings::LinesWith(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

bool TestSurroundings::LoggedLine(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }

}  // namespace rubble
