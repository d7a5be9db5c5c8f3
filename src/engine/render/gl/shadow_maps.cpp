#include "engine/render/gl/shadow_maps.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_transform.hpp>

namespace rubble::gl {
namespace {

/// Half the width of each map, as a share of the sky's shadow range.
constexpr std::array kRadii{0.14f, 0.6f};
/// How far ahead of the camera a map's middle lies, in its radii.
constexpr float kLead = 0.7f;
/// How far a map reaches towards the sun and away from it, in shadow ranges.
constexpr float kHalfDepth = 1.5f;
/// A shadow less than this many texels across is not worth its triangles.
constexpr float kSmallestCaster = 3;

ShadowMaps::Cascade Place(const View& view, float radius, int side) {
    const float texel = 2 * radius / static_cast<float>(side);
    const Quat toSunSpace = Inverse(LookRotation(-view.sky.toSun()));
    const Vec3 ahead = view.eye.position + view.eye.rotation * kForward * radius * kLead;
    // The map moves by whole texels, so the edges of shadows stand still while the camera moves.
    const Vec3 middle = glm::round(toSunSpace * ahead / texel) * texel;
    const Mat4 scale = glm::scale(Mat4(1), 1.0f / Vec3(radius, radius, view.sky.shadowRange * kHalfDepth));
    return {glm::translate(scale, -middle) * glm::mat4_cast(toSunSpace), texel};
}

std::vector<const Surface*> Casters(const View& view, const ShadowMaps::Cascade& cascade, ShadowCasting casting) {
    const Frustum frustum(cascade.worldToMap);
    std::vector<const Surface*> casters;
    for (const Surface& surface : view.world.opaque) {
        if (surface.shadowCasting == casting && Length(surface.bounds.size()) > cascade.texel * kSmallestCaster &&
            frustum.Touches(surface.bounds)) {
            casters.push_back(&surface);
        }
    }
    return casters;
}

}  // namespace

ShadowMaps::ShadowMaps(int side) : side_(side) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side * kRadii.size(), side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

ShadowMaps::Cascades ShadowMaps::Draw(const View& view, Device& device, SurfaceBatches& batches) const {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    Cascades cascades;
    if (view.sky.shadowRange <= 0) return cascades;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.75f, 2);
    const Program& program = device.Use("silhouette");
    for (std::size_t i = 0; i < cascades.size(); ++i) {
        cascades[i] = Place(view, view.sky.shadowRange * kRadii[i], side_);
        glViewport(static_cast<int>(i) * side_, 0, side_, side_);
        program.Set("toClip", cascades[i].worldToMap);
        glDisable(GL_CULL_FACE);
        batches.Draw(Casters(view, cascades[i], ShadowCasting::TwoSided));
        glEnable(GL_CULL_FACE);
        batches.Draw(Casters(view, cascades[i], ShadowCasting::On));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return cascades;
}

}  // namespace rubble::gl
