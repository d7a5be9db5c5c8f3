/*
 * Draws the depth of the world's opaque surfaces from the sun into two square maps that lie side
 * by side in one texture. Place decides where a map lies, Casters picks what is worth drawing into
 * it, and DrawPart renders a whole map or a tile of it. The near map is redrawn in each call. With
 * Quick quality the far one keeps its matrix while it still fits and has one of its four tiles
 * renewed at a time. The matrices that Draw returns must be those the texture was drawn with.
 */
#include "engine/render/gl/shadow_maps.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace rubble::gl {
namespace {

constexpr int kQuickSide = 1024;
constexpr int kFineSide = 2048;
constexpr int kNear = 0;
constexpr int kFar = 1;
/// Half the width of each map, as a share of the sky's shadow range.
constexpr std::array kRadii{0.14f, 0.6f};
/// How far ahead of the camera a map's middle lies, in its radii.
constexpr float kLead = 0.7f;
/// How far a map reaches towards the sun and away from it, in shadow ranges.
constexpr float kHalfDepth = 1.5f;
/// A shadow less than this many texels across is not worth its triangles.
constexpr float kSmallestCaster = 3;

/// How far a kept map may lie from where it should, in its radii.
constexpr float kMostStray = 0.2f;
constexpr int kTilesAcross = 2;
const Rect kWholeMap{{0, 0}, {1, 1}};

ShadowMaps::Cascade Place(const View& view, float radius, int side) {
    const float texel = 2 * radius / static_cast<float>(side);
    const Quat toSunSpace = Inverse(LookRotation(-view.sky.toSun()));
    // At 0.7 radii ahead, a map seen square on reaches 0.3 radii behind the camera and 1.7 in
    // front of it.
    const Vec3 ahead = view.eye.position + view.eye.rotation * kForward * radius * kLead;
    // The map moves by whole texels, so the edges of shadows stand still while the camera moves.
    const Vec3 middle = glm::round(toSunSpace * ahead / texel) * texel;
    // Dividing by the radius and the half depth brings the covered box to -1..1. With a shadow
    // range of 100 the near map reaches 14 to each side and 150 along the sun's direction.
    const Mat4 scale = glm::scale(Mat4(1), 1.0f / Vec3(radius, radius, view.sky.shadowRange * kHalfDepth));
    return {glm::translate(scale, -middle) * glm::mat4_cast(toSunSpace), texel};
}

// Rotation and scale must match exactly, so any change of the sun or the range asks for a new map.
// The last column is already in units of the map, so a far map with a radius of 60 may be off
// sideways by less than 12. The matrix a cascade starts with has no scale and never matches, so
// the first far map is drawn whole.
bool CanStandFor(const ShadowMaps::Cascade& kept, const ShadowMaps::Cascade& wanted) {
    return glm::mat3(kept.worldToMap) == glm::mat3(wanted.worldToMap) &&
           Length(Vec3(kept.worldToMap[3] - wanted.worldToMap[3])) < kMostStray;
}

std::vector<const SeenSurface*> Casters(const View& view, const Frustum& frustum, float texel, ShadowCasting casting) {
    std::vector<const SeenSurface*> casters;
    for (const SeenSurface& surface : view.world.opaque) {
        if (surface.shadowCasting == casting && Length(surface.bounds.size()) > texel * kSmallestCaster &&
            frustum.Touches(surface.bounds)) {
            casters.push_back(&surface);
        }
    }
    return casters;
}

}  // namespace

ShadowMaps::ShadowMaps(Quality quality) : quality_(quality), side_(quality == Quality::Fine ? kFineSide : kQuickSide) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Two maps wide and one high; map 1 starts at x = side_.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side_ * kRadii.size(), side_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup compares a depth with the stored one and returns the outcome instead of the depth
    // itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

ShadowMaps::Cascades ShadowMaps::Draw(const View& view, Device& device, SurfaceBatches& batches) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture is bound by now, as the programs may still look at it. The default cascades put
    // everything in the sun, and Place is spared a division by a radius of 0.
    if (view.sky.shadowRange <= 0) return {};

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit surfaces don't shadow themselves.
    glPolygonOffset(0.75f, 2);
    cascades_[kNear] = Place(view, view.sky.shadowRange * kRadii[kNear], side_);
    DrawPart(view, kNear, kWholeMap, device, batches);

    const Cascade wanted = Place(view, view.sky.shadowRange * kRadii[kFar], side_);
    // The tile is drawn with the kept matrix, not the wanted one, because the other three tiles
    // still hold depths made with it. Moving things may therefore take four calls to be renewed
    // all over the far map.
    if (quality_ == Quality::Quick && CanStandFor(cascades_[kFar], wanted)) {
        // Tiles go row by row: 3 gives (1, 1), which is the part from (0.5, 0.5) to (1, 1).
        const Vec2 tile(nextTile_ % kTilesAcross, nextTile_ / kTilesAcross);
        nextTile_ = (nextTile_ + 1) % (kTilesAcross * kTilesAcross);
        DrawPart(view, kFar, {tile / Vec2(kTilesAcross), (tile + 1.0f) / Vec2(kTilesAcross)}, device, batches);
    } else {
        cascades_[kFar] = wanted;
        DrawPart(view, kFar, kWholeMap, device, batches);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    return cascades_;
}

void ShadowMaps::DrawPart(const View& view, int map, const Rect& part, Device& device, SurfaceBatches& batches) const {
    const IVec2 from = part.min * Vec2(side_);
    const IVec2 to = part.max * Vec2(side_);
    glViewport(map * side_, 0, side_, side_);
    // The viewport spans the whole map so that the matrix holds for any tile, and the scissor does
    // the cutting, for glClear as well. With a side of 1024, tile 1 of the far map starts at x =
    // 1024 + 512 = 1536.
    glScissor(map * side_ + from.x, from.y, to.x - from.x, to.y - from.y);
    glClear(GL_DEPTH_BUFFER_BIT);

    const auto& [worldToMap, texel] = cascades_[map];
    const Rect clip{part.min * 2.0f - 1.0f, part.max * 2.0f - 1.0f};
    // Narrows the frustum to the part being drawn, so that casters which only reach other tiles
    // are left out.
    const Frustum frustum(glm::ortho(clip.min.x, clip.max.x, clip.min.y, clip.max.y) * worldToMap);
    device.Use("silhouette").Set("toClip", worldToMap);
    glDisable(GL_CULL_FACE);
    batches.Draw(Casters(view, frustum, texel, ShadowCasting::TwoSided));
    glEnable(GL_CULL_FACE);
    // With a w of 0 the sun is a direction and not a point. Facings turned away from it can be
    // skipped, which two-sided casters don't allow.
    batches.Draw(Casters(view, frustum, texel, ShadowCasting::On), Vec4(view.sky.toSun(), 0));
}

}  // namespace rubble::gl
