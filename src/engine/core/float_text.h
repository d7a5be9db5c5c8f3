// Floats as text, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rubble {

/// The shortest text that reads back as the same float: "1.5", "2", "100000", "1e-07".
std::string FloatText(float value);

/// The finite float that the whole of `text` spells, or none.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace rubble
