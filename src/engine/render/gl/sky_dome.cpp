/*
 * Builds a field of block clouds as one mesh and draws it around the camera, followed by a single
 * triangle for the sky itself. The mesh depends only on the cloud cover and is kept until that
 * changes; drifting is a rotation given to the program. Draw sets the winding for each of its two
 * steps, as surfaces drawn earlier may have left either one.
 */
#include "engine/render/gl/sky_dome.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/random.h"

namespace rubble::gl {
namespace {

// Clouds are measured in units of their own: only their directions from the camera matter.
constexpr float kCloudHeight = 14;
constexpr float kCloudSpacing = 17;
constexpr int kCloudRings = 7;
constexpr std::uint64_t kCloudSeed = 11;
/// In degrees a second.
constexpr float kCloudDrift = 0.12f;

/// A low heap of blocks.
void AddCloud(MeshData& mesh, Vec3 base, Random random) {
    const float bulk = random.Float(0.7f, 1.4f);
    const auto addBlock = [&](Vec3 offset, Vec3 size) {
        // The offset gives the middle of a block's underside, so half the height is added to find
        // its centre. A block 1.5 high at offset 0 spans 0 to 1.5, which is where the second one
        // starts.
        mesh.AddBox(Bounds::Around(base + (offset + kUp * size.y / 2.0f) * bulk, size * bulk));
    };
    addBlock({}, {random.Float(5, 8), 1.5f, random.Float(4, 6)});
    addBlock({random.Float(-1, 1), 1.5f, random.Float(-1, 1)}, {random.Float(3, 4.5f), 1.1f, random.Float(2.5f, 3.5f)});
    for (int lumps = random.Int(3, 6); lumps > 0; --lumps) {
        // Lumps sit on a circle of radius 3, which is then stretched to 3.9 by 2.7.
        const Vec3 around = AngleAxis(random.Float(0, 360), kUp) * Vec3(0, 0, 3);
        // Each lump has an underside of its own: in one plane they would show seams.
        const Vec3 lift = kUp * 0.12f * static_cast<float>(lumps);
        addBlock(around * Vec3(1.3f, 0, 0.9f) + lift,
                 {random.Float(2, 4.5f), random.Float(0.6f, 0.9f), random.Float(2, 4)});
    }
}

SharedMesh MakeClouds(float cover) {
    MeshData mesh;
    Random random(kCloudSeed);
    for (int z = -kCloudRings; z <= kCloudRings; ++z) {
        for (int x = -kCloudRings; x <= kCloudRings; ++x) {
            // Each cell forks a generator of its own, even if it stays empty. A cloud's place
            // therefore depends neither on the cover nor on how many numbers other clouds have
            // used.
            Random own = random.Fork();
            const Vec2 place = (Vec2(x, z) + own.InsideUnitCircle() * 0.4f) * kCloudSpacing;
            // Cuts the square grid to a disc of radius 7 * 17 = 119.
            if (!own.Chance(cover) || Length(place) > kCloudRings * kCloudSpacing) continue;
            const float height = kCloudHeight * own.Float(0.8f, 1.3f);
            AddCloud(mesh, {place.x, height, place.y}, own);
        }
    }
    return Mesh::Make(std::move(mesh));
}

}  // namespace

void SkyDome::Draw(const View& view, float aspect, Device& device) {
    // Any change of the cover, however small, builds the whole mesh again. The card's copy of the
    // old one is left for Device::Sweep.
    if (!clouds_ || cloudCover_ != view.sky.cloudCover) {
        cloudCover_ = view.sky.cloudCover;
        clouds_ = MakeClouds(cloudCover_);
    }
    glFrontFace(GL_CW);
    device.Use("clouds").Set("drift", glm::mat4_cast(AngleAxis(view.time * kCloudDrift, kUp)));
    device.Bind(clouds_).Draw();

    // Scales clip coordinates to the view's opening before turning them with the camera: 90
    // degrees give a half height of 1, and at 16:9 a half width of about 1.78.
    const float halfHeight = std::tan(view.lens.fieldOfView * kDegToRad / 2);
    device.Use("sky").Set("clipToRay",
                          glm::scale(glm::mat4_cast(view.eye.rotation), {halfHeight * aspect, halfHeight, 1}));
    glFrontFace(GL_CCW);
    // The triangle has no vertex data, but a vertex array must be bound to draw at all.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace rubble::gl
