// Steps through UTF-8 text a letter at a time.
#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

namespace rubble {

/// Whether a byte is the second or a later one of its letter.
constexpr bool ContinuesLetter(char byte) { return (byte & 0xc0) == 0x80; }

constexpr int CountLetters(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, ContinuesLetter));
}

/// Takes the first letter off `text`, which is not empty. Bytes that make no letter give a question mark.
constexpr char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t letter = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !ContinuesLetter(text.front())) return U'?';
        letter = letter << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return letter;
}

}  // namespace rubble
