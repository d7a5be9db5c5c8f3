// The command-line options that the game and `drive` share.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <utility>

#include "engine/core/math.h"

namespace rubble {

inline void AddDataOption(CLI::App& app, std::filesystem::path& folder, const char* description) {
    app.add_option("--data", folder, description)->option_text("DIR");
}

inline void AddSizeOption(CLI::App& app, IVec2& size) {
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    // The size is held by reference and written during parsing, so it must outlive that. With
    // 1280x720 the text splits at the x, and each side is checked on its own against 64 to 8192,
    // both included.
    const auto set = [&size](const std::pair<int, int>& sides) { size = {sides.first, sides.second}; };
    app.add_option_function<std::pair<int, int>>("--size", set, "The screen's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide))
        ->option_text("WxH");
}

}  // namespace rubble
