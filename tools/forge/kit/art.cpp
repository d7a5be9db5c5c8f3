/*
 * Turns rows of characters into pictures one cell thick. `Art` looks each character up in a legend
 * and sets a cell for it. `Text` joins glyphs from a table into such rows and leaves the rest to
 * `Art`, and `Signboard` stamps that text and fills a board in around it.
 */
#include "forge/kit/art.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

namespace rubble::forge {
namespace {

/// A letter's rows from the top, with a blank between them.
struct Glyph {
    char letter;
    // Five rows, all of the same width within a glyph, since `Text` takes the width from the first
    // one and steps through the rest by it.
    std::string_view rows;
};

constexpr Glyph kGlyphs[] = {
    {'A', ".#. #.# ### #.# #.#"},
    {'B', "##. #.# ##. #.# ##."},
    {'C', ".## #.. #.. #.. .##"},
    {'D', "##. #.# #.# #.# ##."},
    {'E', "### #.. ##. #.. ###"},
    {'F', "### #.. ##. #.. #.."},
    {'G', ".### #... #.## #..# .###"},
    {'H', "#.# #.# ### #.# #.#"},
    {'I', "### .#. .#. .#. ###"},
    {'J', "..# ..# ..# #.# .#."},
    {'K', "#.# #.# ##. #.# #.#"},
    {'L', "#.. #.. #.. #.. ###"},
    {'M', "#...# ##.## #.#.# #...# #...#"},
    {'N', "#..# ##.# #.## #..# #..#"},
    {'O', "### #.# #.# #.# ###"},
    {'P', "### #.# ### #.. #.."},
    {'Q', "###. #.#. #.#. #.#. ####"},
    {'R', "##. #.# ##. #.# #.#"},
    {'S', "### #.. ### ..# ###"},
    {'T', "### .#. .#. .#. .#."},
    {'U', "#.# #.# #.# #.# ###"},
    {'V', "#.# #.# #.# #.# .#."},
    {'W', "#...# #...# #.#.# ##.## #...#"},
    {'X', "#.# #.# .#. #.# #.#"},
    {'Y', "#.# #.# .#. .#. .#."},
    {'Z', "### ..# .#. #.. ###"},
    {'0', "### #.# #.# #.# ###"},
    {'1', ".#. ##. .#. .#. ###"},
    {'2', "### ..# ### #.. ###"},
    {'3', "### ..# .## ..# ###"},
    {'4', "#.# #.# ### ..# ..#"},
    {'5', "### #.. ### ..# ##."},
    {'6', "### #.. ### #.# ###"},
    {'7', "### ..# .#. .#. .#."},
    {'8', "### #.# ### #.# ###"},
    {'9', "### #.# ### ..# ###"},
    {'!', "# # # . #"},
    {'?', "### ..# .## ... .#."},
    {'-', "... ... ### ... ..."},
    {'+', "... .#. ### .#. ..."},
    {'.', ". . . . #"},
};

std::string_view RowsOf(char letter) {
    // The cast matters: `toupper` is undefined for a negative `char`. Small letters are thus drawn
    // as capitals.
    const auto glyph = std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    // An unknown letter, the blank among them, becomes an empty column one cell wide.
    return glyph == std::end(kGlyphs) ? ". . . . ." : glyph->rows;
}

}  // namespace

Model Art(const std::vector<std::string_view>& rows, const std::map<char, Paint>& legend) {
    int width = 0;
    // The longest row sets the width, so a shorter one just ends early instead of being centred by
    // itself.
    for (const std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));

    Model picture;
    int y = static_cast<int>(rows.size());
    for (const std::string_view row : rows) {
        --y;
        // Whoever faces the picture has +x on their left.
        int x = width / 2;
        for (const char letter : row) {
            // Steps before use: a width of 4 starts at 2 and fills x from 1 down to -2.
            --x;
            // Tested before the legend, so an entry for a blank or a dot would have no effect.
            if (letter == ' ' || letter == '.') continue;
            // A mistyped letter thus stops the build instead of leaving a hole in the picture.
            if (!legend.contains(letter)) throw std::invalid_argument(fmt::format("'{}' is not in the legend", letter));
            picture.Dot({x, y, -1}, legend.at(letter));
        }
    }
    return picture;
}

Model Text(std::string_view text, Paint paint) {
    std::vector<std::string> rows(kTextHeight);
    for (const char letter : text) {
        const std::string_view glyph = RowsOf(letter);
        const std::size_t width = glyph.find(' ');
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Puts a gap before each glyph except the first, so the text has no empty column at
            // its end.
            if (!rows[row].empty()) rows[row] += ' ';
            // Each row is followed by one blank: in 'A', three wide, row 2 starts at 2 * 4 = 8.
            rows[row] += glyph.substr(row * (width + 1), width);
        }
    }
    // The views point into `rows`, which lives until `Art` has returned.
    return Art({rows.begin(), rows.end()}, {{'#', paint}});
}

Model Signboard(std::string_view text, Paint letters, Paint board) {
    Model sign;
    // Raised by one cell, to leave room for the bottom margin above y = 0.
    sign.Stamp(Text(text, letters), {0, 1, 0});
    const Region written = sign.bounds();
    // Grows by one to the sides, up, down and back, but not to the front. `Behind` fills only
    // empty cells, so the letters stay flush in the front layer. An "I" of 3 by 5 gets a board of
    // 5 by 7, two layers thick.
    return sign.Box(written.min - 1, written.max + IVec3(1, 1, 0), Behind(board));
}

}  // namespace rubble::forge
