/*
 * Gathers what a camera will draw from the game's live components, and paints the lists of the
 * screen painters. ViewOf sorts each component into the world or the foreground, where meshes
 * become surfaces and lines and particles become ribbons for that eye. Surfaces hold pointers into
 * their renderers, so a view must be used before those renderers or their material lists change.
 * The matrix from WorldToClip is of the kind that Frustum takes apart into planes for testing
 * boxes.
 */
#include "engine/render/view.h"

#include "engine/game.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"

namespace rubble {
namespace {

template <class T>
std::vector<Ref<T>> FindLive(Game& game, LayerMask layers = LayerMask::All()) {
    auto found = game.FindAll<T>();
    std::erase_if(found, [&](const Ref<T>& one) { return !one->live() || !layers.Has(one->object().layer()); });
    return found;
}

std::vector<Ref<Painter>> PaintersInOrder(Game& game, LayerMask layers, bool inWorld) {
    auto painters = FindLive<Painter>(game, layers);
    std::erase_if(painters, [&](const auto& painter) { return painter->paintsInWorld() != inWorld; });
    // Stable, so painters of equal order keep the order in which they were found.
    std::ranges::stable_sort(painters, {}, [](const auto& painter) { return painter->sortingOrder; });
    return painters;
}

// Takes the opaque surfaces only. The renderers below the outline must be live, but their own
// layers are not tested.
OutlinedSurfaces Outlined(const Outline& outline) {
    Scenery scenery;
    for (const auto& renderer : outline.object().GetAllInChildren<MeshRenderer>()) {
        if (renderer->live()) scenery.Add(*renderer);
    }
    return {std::move(scenery.opaque), outline.color, outline.width};
}

}  // namespace

void Scenery::Add(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->empty()) return;
    const Bounds bounds = renderer.bounds();
    // A box without finite size could be neither framed nor culled sensibly.
    if (!IsFinite(bounds.size())) return;
    // Voxels are closed, so their backs add nothing to a shadow but twice the triangles.
    const bool closed = renderer.mesh->data().voxelSize > 0;
    // The minimum goes by the order of the enumerators: anything above On is lowered to it, and
    // the rest stays.
    const ShadowCasting casting = closed ? std::min(renderer.shadowCasting, ShadowCasting::On) : renderer.shadowCasting;
    const auto surface = [&](const Material& material) {
        return SeenSurface{.mesh = &renderer.mesh,
                           .material = &material,
                           .matrix = renderer.object().matrix(),
                           .bounds = bounds,
                           .color = material.color * renderer.tint,
                           .emission = material.emission + renderer.emission,
                           .shadowCasting = casting,
                           .receivesShadows = renderer.receivesShadows};
    };
    // Every blended material adds a surface of the whole mesh, but of the opaque ones only the
    // last counts. Opaque A, blended B and opaque C give one blended surface, B, and one opaque,
    // C.
    const Material* solid = nullptr;
    for (const Material& material : renderer.materials) {
        if (material.blend == Blend::Opaque) {
            solid = &material;
        } else {
            blended.push_back(surface(material));
        }
    }
    if (solid) opaque.push_back(surface(*solid));
}

Mat4 View::WorldToClip(float aspect) const {
    Mat4 worldToEye = glm::mat4_cast(Inverse(eye.rotation));
    // The inverse of the eye's pose: a point p becomes the inverse rotation applied to p -
    // eye.position, so the eye itself lands at the origin.
    worldToEye[3] = Vec4(Inverse(eye.rotation) * -eye.position, 1);
    return lens.Projection(aspect) * worldToEye;
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside while each clip coordinate lies between -w and w. Each bound becomes a
        // plane that is positive on the inner side. They are not normalised, as only the sign is
        // used.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.center();
    const Vec3 half = box.max - center;
    // Tests the corner that reaches furthest to the inner side of each plane. For the plane x + 2
    // >= 0 and a box from -5 to -1 in x, the sum is -3 + 2 + 2 = 1, so it touches.
    return std::ranges::all_of(
        planes_, [&](const Vec4& plane) { return Dot(plane, center) + Dot(glm::abs(plane), half) + plane.w >= 0; });
}

View ViewOf(const Camera& camera) {
    Game& game = camera.game();
    const LayerMask layers = camera.cullingMask;
    View view{.eye = camera.object().pose(),
              .lens = camera,
              .backdrop = camera.backdrop,
              .background = camera.background,
              .time = game.time()};
    // The camera's layers are not applied here. If several environments are live, the last one
    // found wins; with none, the default sky stays.
    for (const auto& environment : FindLive<Environment>(game)) view.sky = environment->sky;

    const auto sceneryOf = [&](const Component& component) -> Scenery& {
        return camera.foreground && component.object().IsWithin(*camera.foreground) ? view.foreground : view.world;
    };
    for (const auto& renderer : FindLive<MeshRenderer>(game, layers)) sceneryOf(*renderer).Add(*renderer);
    for (const auto& system : FindLive<ParticleSystem>(game, layers)) {
        // Particles that stay behind in the world belong to it even when their emitter is in the
        // foreground.
        AddParticles(system->settings.local ? sceneryOf(*system) : view.world, *system, view.eye);
    }
    for (const auto& line : FindLive<LineRenderer>(game, layers)) AddLine(view.world, *line, view.eye);
    for (const auto& painter : PaintersInOrder(game, layers, true)) {
        // The painting is added first and its list filled in place.
        painter->Paint(sceneryOf(*painter).paintings.emplace_back(Painting{.matrix = painter->paintMatrix()}).list);
    }
    for (const auto& outline : FindLive<Outline>(game, layers)) view.outlines.push_back(Outlined(*outline));
    return view;
}

std::vector<DrawList> PaintScreen(Game& game) {
    std::vector<DrawList> lists;
    for (const auto& painter : PaintersInOrder(game, LayerMask::All(), false)) painter->Paint(lists.emplace_back());
    return lists;
}

}  // namespace rubble
