/*
 * Turns bare models into creature templates: a piece of skin gets a hidden copy of itself, and a
 * body part that links skin, copy and holder. The humanoid setup puts that part on a new object
 * under the bone, the mob setup on the bone itself, and the toilet setup on the piece. Objects are
 * found by name, so the names in a model decide what is linked.
 */
#include "sandbox/creatures/setup_tools.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/body_parts.h"
#include "voxel/classic/voxel_collider.h"

namespace rubble {
namespace {

constexpr std::string_view kMainBone = "rig:Spine2";
constexpr float kFadePerFrame = 0.1f;

// Order and case do not matter: "arm|LEFT" fits "rig:LeftArm". An empty token fits anything, and
// so does an empty string. Letters go through unsigned char because tolower is undefined for most
// negative values.
bool ContainsAllTokens(std::string_view name, std::string_view tokens) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::all_of(tokens | std::views::split('|'), [&](const auto& token) {
        return token.empty() || !std::ranges::search(name, token, {}, lower, lower).empty();
    });
}

// Goes depth first and tests a bone before its children, so of two matching bones on one branch
// the upper one wins.
Ref<Object> FindBone(Object& bone, std::string_view tokens) {
    if (ContainsAllTokens(bone.name(), tokens)) return bone;
    for (Object* child : bone.childList()) {
        if (const Ref<Object> found = FindBone(*child, tokens)) return found;
    }
    return nullptr;
}

Bounds MeshBounds(const Object& piece) {
    const auto renderer = piece.Get<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->bounds() : Bounds::Around({}, Vec3(1));
}

void AddBoxAround(Object& object, const Object& piece) {
    const Bounds bounds = MeshBounds(piece);
    object.Add<BoxCollider>(bounds.size(), bounds.center());
}

Object& AddReplacement(Object& piece, std::string name) {
    Object& replacement = piece.AddChild(std::move(name)).SetActive(false);
    if (const auto skin = piece.Get<MeshRenderer>())
        replacement.Add<MeshRenderer>(skin->mesh).materials = skin->materials;
    AddBoxAround(replacement, piece);
    replacement.Add<destroyPartOfBody>();
    return replacement;
}

void AddSkinnedPart(Object& object, Ref<Object> holder, Object& piece, Object& replacement) {
    AddBoxAround(object, piece);
    PartOfBodyScript& part = object.Add<PartOfBodyScript>();
    part.BodyHolderObj = holder;
    part.isToilet = false;
    part.partOfskin = piece;
    part.partOfBodyRealObj = replacement;
}

}  // namespace

Ref<Object> GetObjByName(Object& start, std::string_view key) {
    Ref<Object> object = start;
    while (object && object->name().find(key) == std::string::npos) object = object->parent();
    return object;
}

// Meant to run once on a skin, since nothing here looks for a replacement from an earlier run. An
// active piece that no bone matches is left as it was.
void BodyOfPartSetupHumanoid::Setup(Object& skin) const {
    for (const Ref<Object>& piece : skin.children()) {
        if (!piece->activeSelf()) {
            piece->SetActive(true);
        } else if (const Ref<Object> bone = GetTargetBone(piece->name())) {
            Object& replacement = AddReplacement(*piece, piece->name() + "RealSkinObj");
            Object& part = replacement.AddChild(bone->name() + "BP").SetParent(bone);
            AddSkinnedPart(part, GetObjByName(skin, bodyHolderKey), *piece, replacement);
        }
    }
}

Ref<Object> BodyOfPartSetupHumanoid::GetTargetBone(std::string_view pieceName) const {
    return FindBone(*bonesHolder, pieceName);
}

void BodyOfPartSetupHumanoid::FixCollidersSize(const Object& root) {
    for (const Ref<PartOfBodyScript>& part : GetBodyParts(root)) {
        const auto box = part->Get<BoxCollider>();
        if (!box || !part->partOfskin) continue;
        // Leads from the skin's space through the world into the part's, because the box is
        // measured in the part's own space. With a skin scaled by 2 and an unscaled part, a mesh 1
        // wide gives a box 2 wide.
        const Mat4 skinToPart = glm::inverse(part->object().matrix()) * part->partOfskin->matrix();
        const Bounds bounds = MeshBounds(*part->partOfskin).Transformed(skinToPart);
        box->SetSize(bounds.size()).SetCenter(bounds.center());
    }
}

std::vector<Ref<PartOfBodyScript>> BodyOfPartSetupHumanoid::GetBodyParts(const Object& root) {
    return root.GetAllInChildren<PartOfBodyScript>(Search::Everything);
}

// With the default keys, a piece named "Toilet" under "ToiletWithLegs" is its own skin and its own
// replacement, and the parent is the holder.
void BodyOfPartSetupToilet::Setup(Object& piece) const {
    AddBoxAround(piece, piece);
    piece.Add<VoxelCollider>();
    piece.Add<destroyPartOfBody>();
    PartOfBodyScript& part = piece.Add<PartOfBodyScript>();
    part.BodyHolderObj = GetObjByName(piece, bodyHolderKey);
    part.partOfskin = GetObjByName(piece, partOfSkinKey);
    part.partOfBodyRealObj = GetObjByName(piece, partOfSkinRealKey);
}

void MobSetterScript::Setup() {
    std::ranges::copy(partsOfBodyHolder->children(), std::back_inserter(nonmovable_parts_of_body));
    for (const Ref<Object>& piece : nonmovable_parts_of_body) {
        if (!piece->activeSelf()) continue;
        Object& replacement = AddReplacement(*piece, piece->name() + std::string(Object::kCopySuffix));
        for (const Ref<Object>& bone : neededBones) {
            if (bone->name() == piece->name()) AddSkinnedPart(*bone, body_hold, *piece, replacement);
        }
    }
    BodyHolder& holder = *body_hold->Get<BodyHolder>();
    holder.body_parts = neededBones;
    for (const Ref<Object>& bone : neededBones) {
        if (bone->name() == kMainBone) holder.main_body_part = bone;
    }
}

void CopyColorsUtilsScript::CopyColors() const {
    for (int i = 0; i < partHolder_to_copy_FROM->childCount(); ++i) {
        const std::vector<Material>& materials = partHolder_to_copy_FROM->child(i).Get<MeshRenderer>()->materials;
        const Object& piece = partHolder_to_copy_TO->child(i);
        piece.Get<MeshRenderer>()->materials = materials;
        // The replacement is expected as the first child, which is where AddReplacement puts it in
        // a piece that had no children.
        piece.child(0).Get<MeshRenderer>()->materials = materials;
    }
}

void CarPrepareTool::Prepare(const Object& car) {
    if (const auto body = car.child(0).GetInChildren<Body>()) body->RemoveNow();
    if (const auto collider = car.child(0).GetInChildren<VoxelCollider>()) collider->RemoveNow();
}

void MaterialChangeExperiment::OnStart() {
    copy_mat = mat;
    cube->Get<MeshRenderer>()->materials.push_back(copy_mat);
}

// Counts in frames and not in seconds: from an alpha of 0 the coat is full after about ten. The
// renderer holds its own copy of the material, so each step has to be written back.
void MaterialChangeExperiment::OnFrame() {
    copy_mat.color.a = Clamp01(copy_mat.color.a + kFadePerFrame);
    cube->Get<MeshRenderer>()->materials.back() = copy_mat;
}

// Acts only from the first or second place, and waits until a sibling follows. At index 1 it needs
// three children in the parent, moves into the one at index 2, and then disables itself so as not
// to move again.
void CandleLightScript::OnFrame() {
    const Ref<Object> parent = object().parent();
    const int place = object().siblingIndex();
    if (!parent || place > 1 || place + 1 >= parent->childCount()) return;
    object().SetParent(parent->child(place + 1));
    SetEnabled(false);
}

}  // namespace rubble
