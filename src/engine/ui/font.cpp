#include "engine/ui/font.h"

#include <ft2build.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace rubble {
namespace {

constexpr int kAtlasSide = 1024;
/// Texels of the atlas to a font size.
constexpr int kTexelsPerEm = 44;
/// Letters are drawn this many times finer to measure their distances.
constexpr int kFineness = 4;
constexpr int kPixelsPerEm = kTexelsPerEm * kFineness;
/// Texels around a letter, enough for its field to fall to nothing.
constexpr int kBorder = static_cast<int>(Font::kFieldRange / 2 * kTexelsPerEm) + 1;
/// How much thicker than the typeface's own the strokes are made, and what that adds to each advance.
constexpr float kThickening = 0.05f;
constexpr float kTracking = 0.018f;
/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerEm = kPixelsPerEm * 64;

/// For each pixel, the distance to the nearest one for which `isSeed` holds. Two sweeps pass the offset to the
/// nearest seed from neighbour to neighbour.
template <class IsSeed>
std::vector<float> DistancesTo(IVec2 size, IsSeed isSeed) {
    constexpr int kFar = 10'000;
    std::vector<IVec2> nearest(size.x * size.y);
    for (int i = 0; i < std::ssize(nearest); ++i) nearest[i] = IVec2(isSeed(i % size.x, i / size.x) ? 0 : kFar);

    const auto squared = [](IVec2 v) { return v.x * v.x + v.y * v.y; };
    const auto relax = [&](int x, int y, IVec2 step) {
        const IVec2 from = IVec2(x, y) + step;
        if (from.x < 0 || from.y < 0 || from.x >= size.x || from.y >= size.y) return;
        const IVec2 offered = nearest[from.y * size.x + from.x] + step;
        IVec2& held = nearest[y * size.x + x];
        if (squared(offered) < squared(held)) held = offered;
    };
    for (const int way : {1, -1}) {
        for (int row = 0; row < size.y; ++row) {
            const int y = way > 0 ? row : size.y - 1 - row;
            for (int x = 0; x < size.x; ++x) {
                for (const IVec2 step : {IVec2(-1, 0), {-1, -way}, {0, -way}, {1, -way}}) relax(x, y, step);
            }
            for (int x = size.x - 1; x >= 0; --x) relax(x, y, {1, 0});
        }
    }
    std::vector<float> distances(nearest.size());
    std::ranges::transform(nearest, distances.begin(), [](IVec2 offset) { return Length(Vec2(offset)); });
    return distances;
}

/// Writes the distance field of a finely drawn letter into `size` texels of the atlas.
void WriteField(const FT_Bitmap& bitmap, Image& atlas, IVec2 corner, IVec2 size) {
    const IVec2 fine = size * kFineness;
    const auto inked = [&](int x, int y) {
        const IVec2 at = IVec2(x, y) - kBorder * kFineness;
        return at.x >= 0 && at.y >= 0 && at.x < static_cast<int>(bitmap.width) &&
               at.y < static_cast<int>(bitmap.rows) && bitmap.buffer[at.y * bitmap.pitch + at.x] >= 128;
    };
    const std::vector<float> toInk = DistancesTo(fine, inked);
    const std::vector<float> toBlank = DistancesTo(fine, [&](int x, int y) { return !inked(x, y); });

    std::vector<float> sums(size.x * size.y);
    for (int i = 0; i < std::ssize(toInk); ++i) {
        // The edge runs between two pixels, half a pixel from each.
        const float inside = toInk[i] > 0 ? 0.5f - toInk[i] : toBlank[i] - 0.5f;
        sums[i / fine.x / kFineness * size.x + i % fine.x / kFineness] += inside;
    }
    for (int i = 0; i < std::ssize(sums); ++i) {
        const float inside = sums[i] / (kFineness * kFineness * kPixelsPerEm);
        atlas.at(corner.x + i % size.x, corner.y + i / size.x) =
            kWhite.WithAlpha(0.5f + inside / Font::kFieldRange).ToBytes();
    }
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    /// The top left corner of a free block of the atlas; nothing once it is full.
    std::optional<IVec2> Reserve(IVec2 size) {
        if (pen.x + size.x > kAtlasSide) pen = {0, pen.y + std::exchange(rowHeight, 0)};
        if (pen.y + size.y > kAtlasSide) return std::nullopt;
        rowHeight = std::max(rowHeight, size.y);
        return std::exchange(pen, pen + IVec2(size.x, 0));
    }

    Glyph Draw(char32_t letter) {
        if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
        FT_GlyphSlot const slot = face->glyph;
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(kThickening * kUnitsPerEm));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

        const IVec2 size = (IVec2(slot->bitmap.width, slot->bitmap.rows) + kFineness - 1) / kFineness + 2 * kBorder;
        const std::optional<IVec2> corner = Reserve(size);
        if (!corner) return {};
        WriteField(slot->bitmap, atlas->Edit(), *corner, size);

        // Thickening grows a letter upwards and to the right.
        const Vec2 topLeft = Vec2(slot->bitmap_left, slot->bitmap_top) / float{kPixelsPerEm} - kThickening / 2 +
                             Vec2(-kBorder, kBorder) / float{kTexelsPerEm};
        const Vec2 extent = Vec2(size) / float{kTexelsPerEm};
        return {{topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, atlas->Region(*corner, size)};
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::shared_ptr<Texture> atlas =
        std::make_shared<Texture>(Image(IVec2(kAtlasSide), {255, 255, 255, 0}), Texture::Sampling::Linear);
    IVec2 pen;
    int rowHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) ||
        FT_Set_Pixel_Sizes(face_->face, 0, kPixelsPerEm)) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }
}

Font::~Font() = default;

float Font::Advance(char32_t letter, char32_t next) {
    FT_Face const face = face_->face;
    const auto [advance, isNew] = face_->advances.try_emplace(letter);
    if (isNew && !FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        advance->second = face->glyph->advance.x / kUnitsPerEm + kTracking;
    }
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, letter), FT_Get_Char_Index(face, next), FT_KERNING_UNFITTED, &kerning);
    return advance->second + kerning.x / kUnitsPerEm;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
    const auto [glyph, isNew] = face_->glyphs.try_emplace(letter);
    if (isNew) glyph->second = face_->Draw(letter);
    return glyph->second;
}

Sprite Font::atlas() const { return face_->atlas; }

}  // namespace rubble
