/*
 * Turns a frame into a picture: each view is drawn into a target in turn, then the overlays go on
 * top in pixel coordinates. Within a view the shadow maps come first, because their matrices go
 * into the `View` block that is uploaded for the programs. Opaque surfaces then fill the depth
 * buffer, and what is blended is tested against it without writing to it. Helpers here change
 * shared OpenGL state such as culling, blending and the stencil, and put it back for the next
 * step. The context must be current before a Renderer is made, since its constructor already
 * queries it.
 */
#include "engine/render/gl/renderer.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace rubble::gl {
namespace {

constexpr int kFineSamples = 4;

// The depth buffer is shared out, so that the foreground is always before the world and the clouds behind it.
constexpr float kWorldDepthStart = 0.05f;
constexpr float kWorldDepthEnd = 0.999f;

/// A surface that spans less than this many pixels is left out.
constexpr float kSmallestSurface = 1.5f;
constexpr int kOutlineCopies = 12;
/// An outline stands this share of its distance before its meshes.
constexpr float kOutlineLift = 0.08f;
/// The screen height that outline widths are given for.
constexpr float kOutlineScreenHeight = 720;

/// Mirrors the `View` block of common.glsl.
struct ViewUniforms {
    // The struct is copied to the buffer byte for byte, so order and sizes must match the block.
    // The two Vec2 at the end fill one slot of four floats together.
    Mat4 worldToClip;
    Mat4 worldToShadow[2];
    Vec4 eye;
    Vec4 toSun;
    Color sunlight, skyLight, groundLight, zenith, horizon, sunGlow, cloudColor;
    Vec2 hazeRamp;
    Vec2 shadowTexel;
};

// The haze ramp is the scale and offset of a line that is 0 at hazeStart and 1 at hazeEnd. A start
// of 100 and an end of 300 give (0.005, -0.5), so a distance of 200 comes to 0.5. The lower limit
// on the divisor covers a start and end that coincide.
ViewUniforms UniformsOf(const View& view, const Mat4& worldToClip, const ShadowMaps::Cascades& cascades) {
    const Sky& sky = view.sky;
    return {.worldToClip = worldToClip,
            .worldToShadow = {cascades[0].worldToMap, cascades[1].worldToMap},
            .eye = {view.eye.position, 1},
            .toSun = {sky.toSun(), 0},
            .sunlight = sky.sunlight,
            .skyLight = sky.skyLight,
            .groundLight = sky.groundLight,
            .zenith = sky.zenith,
            .horizon = view.backdrop == Backdrop::Color ? view.background : sky.horizon,
            .sunGlow = sky.sunGlow,
            .cloudColor = sky.clouds,
            .hazeRamp = Vec2(1, -sky.hazeStart) / std::max(sky.hazeEnd - sky.hazeStart, 1e-3f),
            .shadowTexel = {cascades[0].texel, cascades[1].texel}};
}

bool RasterisesInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

/// Makes the images of lazy textures now: taking a photo in the middle of a frame would upset its drawing.
void Develop(const Frame& frame) {
    // The image is asked for only to have it made; the result is dropped.
    const auto develop = [](const Sprite& texture) {
        if (texture) texture->image();
    };
    const auto developList = [&](const DrawList& list) {
        for (const auto& batch : list.batches()) develop(batch.state.texture);
    };
    std::ranges::for_each(frame.overlays, developList);
    for (const View& view : frame.views) {
        for (const Scenery* scenery : {&view.world, &view.foreground}) {
            for (const SeenSurface& surface : scenery->opaque) develop(surface.material->texture);
            for (const SeenSurface& surface : scenery->blended) develop(surface.material->texture);
            for (const Ribbon& ribbon : scenery->ribbons) develop(ribbon.texture);
            for (const Painting& painting : scenery->paintings) developList(painting.list);
        }
    }
}

void ClearTo(Color color) {
    // Colours are premultiplied by alpha to suit the blend function that Draw sets: a red of 1
    // with an alpha of 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SetBlending(bool blending) {
    (blending ? glEnable : glDisable)(GL_BLEND);
    // Blended drawing leaves depth alone, so layers don't hide each other. The mask also holds for
    // glClear, so blending must be off before a depth buffer is cleared.
    glDepthMask(!blending);
}

}  // namespace

Renderer::Renderer(std::filesystem::path shaderFolder)
    : windowQuality_(RasterisesInSoftware() ? Quality::Quick : Quality::Fine),
      device_(std::move(shaderFolder)),
      ribbonPoints_(sizeof(Ribbon::Point), {{3, Attribute::Type::Float, offsetof(Ribbon::Point, position)},
                                            {2, Attribute::Type::Float, offsetof(Ribbon::Point, uv)},
                                            {4, Attribute::Type::Byte, offsetof(Ribbon::Point, color)}}) {}

void Renderer::DrawToWindow(const Frame& frame) {
    // The target is kept between frames and made anew only when the frame size changes.
    if (!windowTarget_ || windowTarget_->size() != frame.size) {
        windowTarget_.emplace(frame.size, windowQuality_ == Quality::Fine ? kFineSamples : 0);
    }
    Draw(frame, *windowTarget_, windowQuality_);
    windowTarget_->CopyTo(0);
}

Image Renderer::DrawToImage(const Frame& frame) {
    const Target target(frame.size, kFineSamples);
    Draw(frame, target, Quality::Fine);
    return target.Read();
}

void Renderer::Draw(const Frame& frame, const Target& target, Quality quality) {
    Develop(frame);
    device_.Sweep();
    // The screen's programs declare the block as well, so it must be there even without a view.
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewUniforms_);
    // Only reserves the storage here; each view then replaces the contents.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), nullptr, GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    SetBlending(false);
    // A view that keeps its backdrop clears nothing but depth, so without this the first one would
    // be drawn over what the target held before. Other views clear the target themselves.
    if (frame.views.empty() || frame.views.front().backdrop == Backdrop::Keep) {
        target.Bind();
        ClearTo(kBlack);
    }
    for (const View& view : frame.views) DrawView(view, target, quality);

    glDisable(GL_DEPTH_TEST);
    SetBlending(true);
    const Vec2 size = frame.size;
    // One unit is one pixel, with the origin at the bottom left. With the depth test off, later
    // lists cover earlier ones.
    for (const DrawList& list : frame.overlays) flatShapes_.Draw(list, glm::ortho(0.0f, size.x, 0.0f, size.y), device_);
}

void Renderer::DrawView(const View& view, const Target& target, Quality quality) {
    const float aspect = static_cast<float>(target.size().x) / static_cast<float>(target.size().y);
    const Mat4 worldToClip = view.WorldToClip(aspect);
    const Pass pass{view, worldToClip, Frustum(worldToClip), target.size(), quality};

    glEnable(GL_DEPTH_TEST);
    SetBlending(false);
    // The view before this one ended with the foreground's narrow range and with blending on.
    // Shadow maps need the full range and depth writes.
    glDepthRangef(0, 1);
    const ViewUniforms uniforms = UniformsOf(view, worldToClip, ShadowMapsFor(quality).Draw(view, device_, batches_));
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    // Drawing the shadow maps leaves their framebuffer bound, so the target can only be bound
    // after them.
    target.Bind();
    if (view.backdrop == Backdrop::Keep) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        ClearTo(view.background);
    }

    // The range squeezes depths after projection: in the world's share, a depth halfway through
    // the full range lands at 0.05 + 0.5 * 0.949 = 0.5245. Anything in the foreground stays at or
    // below 0.05 and so wins, however far away it is.
    glDepthRangef(0, kWorldDepthStart);
    DrawOpaque(view.foreground, pass);
    glDepthRangef(kWorldDepthStart, kWorldDepthEnd);
    DrawOpaque(view.world, pass);
    glDepthRangef(kWorldDepthEnd, 1);
    if (view.backdrop == Backdrop::Sky) sky_.Draw(view, aspect, device_);

    SetBlending(true);
    glDepthRangef(kWorldDepthStart, kWorldDepthEnd);
    // The foreground's blended parts come last, since they must mix with a finished world,
    // outlines included.
    DrawSeeThrough(view.world, pass);
    for (const OutlinedSurfaces& outline : view.outlines) DrawOutline(outline, pass);
    glDepthRangef(0, kWorldDepthStart);
    DrawSeeThrough(view.foreground, pass);
}

void Renderer::DrawOpaque(const Scenery& scenery, const Pass& pass) {
    // The angle that one pixel row covers, in radians. With 60 degrees over 1080 rows it is about
    // 0.00097, so at a distance of 100 a surface whose box has a diagonal under about 0.145 is
    // dropped.
    const float pixelAngle = pass.view.lens.fieldOfView * kDegToRad / static_cast<float>(pass.size.y);
    std::vector<std::pair<float, const SeenSurface*>> seen;
    for (const SeenSurface& surface : scenery.opaque) {
        const float distance = Distance(surface.bounds.center(), pass.view.eye.position);
        const float span = Length(surface.bounds.size());
        // Ordered by their far ends, so that the ground comes after all that stands on it.
        if (span > distance * pixelAngle * kSmallestSurface && pass.frustum.Touches(surface.bounds)) {
            // A crate 2 across at a distance of 10 gets 11, while ground 100 across whose middle
            // is only 5 away gets 55 and is drawn later.
            seen.emplace_back(distance + span / 2, &surface);
        }
    }
    std::ranges::sort(seen);
    std::vector<const SeenSurface*> surfaces;
    for (const auto& [distance, surface] : seen) surfaces.push_back(surface);
    DrawSurfaces(surfaces, pass);
}

void Renderer::DrawSeeThrough(const Scenery& scenery, const Pass& pass) {
    std::vector<std::pair<float, std::function<void()>>> layers;
    const auto add = [&](Vec3 place, std::function<void()> draw) {
        // A place that isn't finite is dropped: a NaN distance would break the ordering that the
        // sort relies on.
        if (IsFinite(place)) layers.emplace_back(Distance(place, pass.view.eye.position), std::move(draw));
    };
    for (const SeenSurface& surface : scenery.blended) {
        if (!pass.frustum.Touches(surface.bounds)) continue;
        // A sheet of water is behind whatever floats over it, wherever its middle may be.
        const Vec3 farCorner = surface.bounds.ClosestPoint(2.0f * surface.bounds.center() - pass.view.eye.position);
        // The eye is mirrored through the box's centre, and the box's point nearest to that image
        // is taken. For a box from -1 to 1 on each axis and an eye at (5, 5, 5), that is (-1, -1,
        // -1). The closure holds a reference into the scenery, which outlives the layers.
        add(farCorner, [&] { DrawSurfaces(std::array{&surface}, pass); });
    }
    for (const Ribbon& ribbon : scenery.ribbons) add(ribbon.center, [&] { DrawRibbon(ribbon); });
    for (const Painting& painting : scenery.paintings) {
        add(painting.matrix[3], [&] { flatShapes_.Draw(painting.list, pass.worldToClip * painting.matrix, device_); });
    }
    // Farthest first. Layers at equal distances keep the order in which they were added: surfaces,
    // ribbons, paintings.
    std::ranges::stable_sort(layers, std::greater(), [](const auto& layer) { return layer.first; });

    // Overlays and decals lie in the very plane of what they cover.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the layers towards the viewer, so that they pass the depth test against
    // the surface they lie on.
    glPolygonOffset(-1, -2);
    for (const auto& [distance, draw] : layers) draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawSurfaces(std::span<const SeenSurface* const> surfaces, const Pass& pass) {
    // The callback runs once for each batch and sees only its first material. What may differ
    // within a batch, such as the colour or being unlit, travels with the instances instead.
    batches_.Draw(surfaces, Vec4(pass.view.eye.position, 1), [&](const Material& material) {
        std::string switches = pass.quality == Quality::Fine ? "FINE " : "";
        if (material.blend != Blend::Opaque) switches += "BLENDED ";
        if (material.texture) switches += "TEXTURED ";
        const Program& program = device_.Use("surface", switches);
        // Under the premultiplied blend function an alpha of 0 keeps the whole background, which
        // makes the colour a pure addition.
        program.Set("coverage", material.blend == Blend::Additive ? 0.0f : 1.0f);
        if (!material.texture) return;
        // Only the fraction of the scroll matters to a repeating texture, and it stays precise as
        // time grows: a speed of 0.25 at time 10 gives -2.5, which becomes 0.5.
        program.Set("tiling", Vec4(material.textureScale, glm::fract(material.textureSpeed * -pass.view.time)));
        device_.Bind(material.texture);
    });
}

void Renderer::DrawRibbon(const Ribbon& ribbon) {
    device_.Use("ribbon");
    device_.Bind(ribbon.texture);
    ribbonPoints_.Fill(ribbon.points);
    // A ribbon is to be seen from both sides, whichever way its triangles wind.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(ribbon.points.size()));
    glEnable(GL_CULL_FACE);
}

/// Flat faces would tear apart if they were pushed along their normals, so the silhouette is shifted all around.
void Renderer::DrawOutline(const OutlinedSurfaces& outline, const Pass& pass) {
    std::vector<const SeenSurface*> surfaces;
    for (const SeenSurface& surface : outline.surfaces) surfaces.push_back(&surface);
    const Program& program = device_.Use("silhouette");
    program.Set("color", ToVec4(outline.color.Shaded(outline.color.a)));
    program.Set("toClip", pass.worldToClip);
    // First the meshes themselves are marked, unshifted and unseen. The lines are then kept off
    // the marks, so that only the rim shows. Neither draw passes a Prepare, so the silhouette
    // program stays in use throughout.
    BeginStencil();
    batches_.Draw(surfaces);

    ApplyStencil(MaskSide::Outside);
    const Vec2 size = pass.size;
    // Clip space is 2 high, so a width of 3 becomes 2 * 3 / 720 = 0.0083, which is 4.5 pixels on a
    // screen 1080 high. The horizontal share is narrowed by the aspect to cover as many pixels.
    const Vec2 reach = Vec2(size.y / size.x, 1) * 2.0f * outline.width / kOutlineScreenHeight;
    // Shrinking the world towards the eye moves nothing on the screen, and lifts the line out of the floor.
    const Vec3 eye = pass.view.eye.position;
    // Read from the right: the eye moves to the origin, everything shrinks to 0.92, and the eye
    // moves back. A point 10 away ends up 9.2 away on the same line of sight.
    const Mat4 lifted = glm::translate(glm::scale(glm::translate(pass.worldToClip, eye), Vec3(1 - kOutlineLift)), -eye);
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
        const Vec3 shift(reach * Vec2(std::cos(angle), std::sin(angle)), 0);
        // Shifting after the projection multiplies the shift by w, which the perspective division
        // takes out again. The line is thus equally wide at every distance.
        program.Set("toClip", glm::translate(Mat4(1), shift) * lifted);
        batches_.Draw(surfaces);
    }
    EndStencil();
}

// Maps are made when a quality is first drawn, and later calls get the same ones back. References
// into a std::map stay valid when others are added.
ShadowMaps& Renderer::ShadowMapsFor(Quality quality) { return shadowMaps_.try_emplace(quality, quality).first->second; }

}  // namespace rubble::gl
