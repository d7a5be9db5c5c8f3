/*
 * Turns a figure into a body that can lose its pieces. AddBreakableBody moves each mesh from its
 * bone to a child piece and sets the piece up as a body part, in one of two ways that
 * selfDetaching picks; then a holder on the root lists the parts, and its hit and loss events are
 * bound to a HitReaction. The order matters: the listing looks for parts that the setup has made,
 * and the reaction takes over the list of new renderers.
 */
#include "content/kit/breakable_body.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "sandbox/creatures/reactions.h"
#include "sandbox/creatures/setup_tools.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

/// Moves the mesh of a bone to a child of the same name, which can go without taking the bones below it along.
Object& SplitOffSkin(Object& bone) {
    MeshRenderer& own = *bone.Get<MeshRenderer>();
    Object& piece = bone.AddChild(bone.name()).SetLayer(layers::kBodyPart);
    piece.Add<MeshRenderer>(own);
    // The piece has its copy by now; the reference to the old renderer must not be used after
    // this.
    own.RemoveNow();
    return piece;
}

void MakeSelfDetaching(Object& root, Object& piece) {
    BodyOfPartSetupToilet{root.name(), piece.name(), piece.name()}.Setup(piece);
}

/// The tool takes its pieces from a holder beside the skeleton, but a rigid piece must ride on its bone.
void MakeSkinned(Object& root, Object& piece) {
    Object& bone = *piece.parent();
    Object& skin = root.AddChild("Skin");
    // With the piece moved under a holder of its own, the setup is given this one alone and none
    // of the bone's other children.
    piece.SetParent(skin);
    BodyOfPartSetupHumanoid{.bonesHolder = bone, .bodyHolderKey = root.name()}.Setup(skin);
    // The piece must be back on its bone first, or it would be destroyed along with the holder.
    piece.SetParent(bone);
    skin.DestroyNow();
}

void ListParts(BodyHolder& holder, const BreakableBody& options) {
    for (const Ref<PartOfBodyScript>& part : BodyOfPartSetupHumanoid::GetBodyParts(holder.object())) {
        const std::string& name = part->partOfskin->name();
        // This check comes before the one for loose parts, so a loose part can be the main one
        // too.
        if (name == options.main) holder.main_body_part = part->object();
        if (std::ranges::count(options.loose, name) > 0) {
            part->Get<BoxCollider>()->SetTrigger(true);
        } else {
            part->_body_part_health = options.toughness;
            holder.body_parts.emplace_back(part->object());
        }
    }
}

ParticleSettings Crumbs(Color color) {
    return {.burst = 12,
            .playOnEnable = false,
            .shape = EmitterShape::Sphere,
            .radius = 1,
            .life = {0.4f, 0.8f},
            .speed = {7, 14},
            .size = {0.25f, 0.5f},
            .gravity = 30,
            .spin = 600,
            .startColor = color};
}

void AddReaction(BodyHolder& holder, std::vector<Ref<MeshRenderer>> skin, const BreakableBody& options) {
    Object& root = holder.object();
    HitReaction& reaction = root.Add<HitReaction>();
    reaction.SetEnabled(false);
    reaction.skin = std::move(skin);
    reaction.crumbs = root.AddChild("Crumbs").Add<ParticleSystem>(Crumbs(options.crumbs));
    // Looked up once, so an animator added to the figure later is not found.
    reaction.animator = root.GetInChildren<Animator>(Search::Everything);
    reaction.thud = root.game().audio().Clip(options.hitSound);
    reaction.snap = root.game().audio().Clip("Pop");
    holder.onPartHit.Add(reaction, [](HitReaction& own, const PartHit& hit) { own.ShowHitOn(hit.part); });
    holder.onPartLost.Add(reaction, &HitReaction::ShowLossOf);
}

}  // namespace

BodyHolder& AddBreakableBody(Object& root, Object& figure, const BreakableBody& options) {
    std::vector<Ref<MeshRenderer>> skin;
    for (const Ref<MeshRenderer>& shown : figure.GetAllInChildren<MeshRenderer>(Search::Everything)) {
        Object& piece = SplitOffSkin(shown->object());
        (options.selfDetaching ? MakeSelfDetaching : MakeSkinned)(root, piece);
        skin.push_back(piece.Get<MeshRenderer>());
    }
    BodyHolder& holder = root.Add<BodyHolder>();
    ListParts(holder, options);
    AddReaction(holder, std::move(skin), options);
    return holder;
}

}  // namespace rubble::content
