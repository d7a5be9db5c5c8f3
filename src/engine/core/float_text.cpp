/*
 * Converts through fmt and from_chars, neither of which consults the locale.
 */
#include "engine/core/float_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace rubble {

std::string FloatText(float value) { return fmt::format("{}", value); }

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first stray character and accepts "inf", so "1.5x" fails the second
    // test and "inf" the third.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace rubble
