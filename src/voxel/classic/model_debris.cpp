/*
 * Creates the loose objects that a model sheds: single cubes, chips from hits and collapsed parts.
 * Each is built inactive at its place in the model and then goes through `Release`, which shows it
 * at once or, with `delayRecalculation`, puts it on a waiting list. `ShowWaiting` and
 * `DestroyWaiting` are the two ways off that list.
 */
#include "voxel/classic/model_debris.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/classic/model.h"
#include "voxel/debris.h"
#include "voxel/tags.h"

namespace rubble::classic {
namespace {

/// Chips pile up until there are this many. Later ones fall through the others, at a fraction of the cost.
constexpr int kMostChipsInHeaps = 250;

/// Chips come by the thousand, and boxes collide several times faster than hulls. One that filled a chip's bounds
/// would start out jammed among its neighbours.
CollisionShape::Shared BoxOfEqualBulk(const GridForm& form) {
    const Bounds& bounds = form.shape->bounds();
    const Vec3 size = bounds.size();
    // The box keeps the proportions of the bounds but has the volume of the voxels. For 4 voxels
    // in bounds of 4 by 4 by 2, the factor is the cube root of 4/32, or 0.5, and the box is 2 by 2
    // by 1.
    const float shrink = std::cbrt(static_cast<float>(form.voxelCount) / (size.x * size.y * size.z));
    return CollisionShape::FromBoxes({Bounds::Around(bounds.center(), size * shrink)});
}

}  // namespace

void ModelDebris::AddCube(int index, Vec3 impulse) {
    Object& cube = CreateHidden("Cube", model_.data.To3D(index));
    cube.Add<MeshRenderer>(UnitCube(), model_.component.material).tint = model_.data.Blocks[index].color;
    cube.Add<BoxCollider>();
    Body& body = cube.Add<Body>().SetMass(model_.body.voxelMass()).SetInterpolated(model_.component.interpolation);
    body.AddForce(impulse, ForceMode::Impulse);
    Release(cube);
}

bool ModelDebris::AddFragment(std::span<const PieceVoxel> voxels, Vec3 impulse,
                              const Ref<FragmentsAmountController>& controller) {
    const Object& source = model_.object();
    const bool capped = source.HasTag(tags::kBlock) || source.HasTag(tags::kCarBlock);
    // Checked before anything is created, so a refused chip leaves no object behind; the caller
    // learns of it from the false. Models with other tags ignore the limit.
    if (capped && controller && controller->full()) return false;

    Piece chip = PieceOf(voxels);
    // Has to precede `CreatePiece`, which builds the object from the form.
    chip.form.shape = BoxOfEqualBulk(chip.form);
    Object& fragment = CreatePiece(" Fragment", chip);
    if (controller) controller->fragments.emplace_back(fragment);
    fragment.Add<ObjectDestruction>().time_until_destroy = DrawLifetime();
    Body& body = *fragment.SetLayerOfTree(layers::kChip).Get<Body>();
    // The chip is already on the list here: with 250 entries it still collides with other chips,
    // with 251 it falls through them.
    if (controller && std::ssize(controller->fragments) > kMostChipsInHeaps) body.SetExcludedLayers(layers::kChip);
    body.AddForce(impulse, ForceMode::Impulse);
    if (source.HasTag(tags::kBigMob) && source.parent()) {
        if (const auto masks = source.parent()->GetInParents<LayersIncludeExcludeForFragments>()) {
            // Chips of a big mob take their layer masks from a component looked up from the parent
            // of the model's object. These come after the heap rule and so are set last.
            body.SetIncludedLayers(masks->include_layer_mask).SetExcludedLayers(masks->exclude_layer_mask);
        }
    }
    Release(fragment);
    return true;
}

// Unlike a chip, a collapsed part keeps its exact shape, and gets no lifetime, impulse or limit on
// its number.
void ModelDebris::AddCollapsed(const Piece& piece) { Release(CreatePiece(" Fragment Collapsed", piece)); }

Object& ModelDebris::CreateHidden(std::string name, IVec3 cell) const {
    const Object& mesh = model_.meshObject();
    // `cell` is a position in the mesh object's space. The inverse upright rotation is applied
    // before the mesh's own, so that it cancels out of the piece's pose.
    return model_.game()
        .Create(std::move(name))
        .SetActive(false)
        .SetLocalPose(mesh.PointToWorld(cell), mesh.rotation() * Inverse(UprightRotation()),
                      Vec3(model_.component.objectScale));
}

Object& ModelDebris::CreatePiece(std::string_view nameSuffix, const Piece& piece) const {
    VoxelObject& component = model_.component;
    Object& object = CreateHidden(std::string(model_.object().name()).append(nameSuffix), piece.corner);
    // Only a resettable model is passed on as the origin, the link by which `DestroyPieces` tells
    // its own pieces from those of other models.
    object.Add<VoxelStruct>().BuildObject(piece.form, component.material,
                                          component.isResetable ? Ref(component) : nullptr);
    model_.body.Weigh(object.Add<Body>(), piece.form.voxelCount);
    return object;
}

float ModelDebris::DrawLifetime() const {
    const std::string& tag = model_.object().tag();
    Random& random = model_.game().random();
    if (tag == tags::kBlock || tag == tags::kGround) return random.Float(0.1f, 1);
    return tag == tags::kBigMob ? random.Float(0.9f, 1.3f) : random.Float(5, 10);
}

void ModelDebris::Release(Object& loose) {
    if (model_.component.delayRecalculation) {
        activateOnRecalculation.emplace_back(loose);
    } else {
        loose.SetActive(true);
    }
}

void ModelDebris::ShowWaiting() {
    // The list is emptied before the loop, so anything released meanwhile joins a fresh list and
    // cannot disturb the iteration. Waiting objects that are already gone are skipped.
    for (const Ref<Object>& loose : std::exchange(activateOnRecalculation, {})) {
        if (loose) loose->SetActive(true);
    }
}

void ModelDebris::DestroyWaiting() {
    for (const Ref<Object>& loose : std::exchange(activateOnRecalculation, {})) {
        if (loose) loose->Destroy();
    }
}

void ModelDebris::DestroyPieces() const {
    for (const Ref<VoxelStruct>& piece : model_.game().FindAll<VoxelStruct>(Search::Everything)) {
        if (piece->voxOrigin == model_.component) piece->object().Destroy();
    }
}

}  // namespace rubble::classic
