#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/texture.h"

namespace rubble {

/// A typeface whose letters are drawn into an atlas of distance fields as they are first needed, so that they are
/// crisp at every size. Lengths are in font sizes.
class Font {
public:
    /// The height of a capital letter.
    static constexpr float kCapHeight = 0.8f;
    /// The length over which the field goes from 0 to 1.
    static constexpr float kFieldRange = 0.4f;

    struct Glyph {
        /// From the left end of its baseline; empty for a blank.
        Rect rect;
        Rect uv;
    };

    /// Throws if the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// How far the pen moves over `letter` when `next` follows it.
    float Advance(char32_t letter, char32_t next);
    const Glyph& GlyphOf(char32_t letter);
    Sprite atlas() const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

}  // namespace rubble
