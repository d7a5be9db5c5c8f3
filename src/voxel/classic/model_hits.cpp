/*
 * Plays out a hit as a routine that may overlap with others. Depending on the destruction type it
 * removes voxels, breaks off clumps or releases pre-cut fragments, then requests the collapse
 * check, raises the events and, if no other hit is running, has the model remeshed. A hit's
 * strength sets the budget of what it may take, and its reach limits how far away that may be.
 * Running hits are counted by the shared ticket that each one holds.
 */
#include "voxel/classic/model_hits.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/render/particle_system.h"
#include "voxel/classic/model.h"
#include "voxel/classic/sound_manager.h"
#include "voxel/classic/voxel_search.h"
#include "voxel/debris.h"
#include "voxel/tags.h"
#include "voxel/voxel_owner.h"

namespace rubble::classic {
namespace {

using enum ModelSettings::DestructionType;

constexpr float kLeastVolume = 0.1f;
constexpr float kMostVolume = 2;
constexpr Color kPuffColorOfMiss{1, 0, 1, 1};
constexpr float kPuffSeconds = 1;
/// A hit gives up after waiting this long for the fragment selection of an earlier one.
constexpr int kMostFramesInLine = 10;

/// Rounds down to a count that is safe to add to, whatever the amount.
int CountOf(float amount) {
    // Converting a float beyond the range of int is undefined, and this cap leaves room below
    // 2147483647. An amount of 2.9 gives 2; 0.9, negative amounts and NaN give 0.
    constexpr float kMost = 1e9f;
    return amount >= 1 ? FloorToInt(std::min(amount, kMost)) : 0;
}

// Measures to the origin of the fragment's object, and a distance equal to the reach still counts.
bool Reaches(const Hit& hit, const VoxelFragment& fragment) {
    return LengthSquared(fragment.object().position() - hit.point) <= hit.reach * hit.reach;
}

// A block belongs to its grandparent, which may be null. Without a parent, or with none of these
// tags, there is no owner.
Ref<Object> OwnerObjectOf(Object& model) {
    const Ref<Object> parent = model.parent();
    if (model.HasTag(tags::kBigMob)) return model;
    if (model.HasTag(tags::kVoxelVehicle)) return parent;
    if (parent && (model.HasTag(tags::kBlock) || model.HasTag(tags::kCarBlock))) return parent->parent();
    return nullptr;
}

}  // namespace

Routine ModelHits::CreateDestruction(Hit hit) {
    // Held until the routine ends, which is what counts this hit as running. Forget gives the
    // model a new ticket, so the comparison further down tells whether the model has let go of
    // this hit.
    const std::shared_ptr<Ticket> ticket = ticket_;
    VoxelObject& component = model_.component;
    if (!hit.silent) PlaySound(hit);

    if (component.destructionType == FragmentationRemoval) {
        co_await BreakOffFragments(hit);
        ReportToOwner();
    } else if (component.destructionType != PreCalculatedFragments) {
        co_await RemoveVoxels(hit);
    } else if (!component.destructionPFS->useJobFragmentation) {
        ReleaseNearestFragments(hit);
    } else if (FragmentCountOf(hit) > 0) {
        for (int frame = 0; model_.fragments.selecting(); ++frame) {
            // After ten waits the hit ends without releasing anything, raising an event or asking
            // for a remesh.
            if (frame == kMostFramesInLine) co_return;
            co_await NextFrame();
        }
        co_await ReleaseSelectedFragments(hit);
    }

    if (component.collapse) model_.collapse.Request();
    Announce(hit);
    // The owner or a listener may have removed or reset the model.
    if (!component.alive() || ticket != ticket_) co_return;
    if (component.destructionGS->physicsOnCollision) model_.body.BreakLoose();
    // This hit still holds its ticket, so 1 means that it is alone. If three overlap, the first to
    // get here sees 3 and the next 2, and both leave the remesh to the last.
    if (destructionCount() == 1) co_await model_.mesh.RebuildInTurn();
}

Routine ModelHits::RemoveVoxels(Hit hit) {
    NearestVoxels nearest(model_.meshObject().PointToLocal(hit.point), hit.reach);
    const int budget = BudgetOf(hit);
    Color color = kPuffColorOfMiss;
    for (int removed = 0; removed < budget; ++removed) {
        const int index = nearest.Next(model_.data);
        if (index == kNoVoxel) break;
        // The puff takes the colour of the last voxel removed. Colour and cube both come from the
        // cell, so they must precede its removal.
        color = model_.data.Blocks[index].color;
        if (model_.component.destructionType == ActiveVoxelRemoval) model_.debris.AddCube(index, ImpulseOf(hit));
        model_.data.Blocks.Remove(index);
    }
    if (model_.component.delayRecalculation) co_await NextFrame();
    // A hit with a budget but no voxel in reach still shows a puff, in the colour of a miss.
    if (budget > 0) ShowPuff(hit, color);
}

Routine ModelHits::BreakOffFragments(Hit hit) {
    const Ref<FragmentsAmountController> controller = model_.game().Find<FragmentsAmountController>();
    NearestVoxels nearest(model_.meshObject().PointToLocal(hit.point), hit.reach);
    const auto& sizes = model_.component.destructionFNRS;
    // A fragment costs one, and its voxels as well if it becomes debris.
    for (int budget = BudgetOf(hit); budget > 0; --budget) {
        const int size = model_.game().random().Int(sizes->minFragmentSize, sizes->maxFragmentSize);
        const int seed = nearest.Next(model_.data);
        if (seed == kNoVoxel) break;
        const std::vector<PieceVoxel> voxels = GrowFragment(seed, size);
        // The clump has already left the grid, so hits that run during this wait cannot take the
        // same voxels.
        if (model_.component.delayRecalculation) co_await NextFrame();
        // With a budget of 15, a clump of 6 that becomes debris leaves 8 after the loop's own
        // decrement; one that does not leaves 14.
        if (model_.debris.AddFragment(voxels, ImpulseOf(hit), controller)) budget -= static_cast<int>(voxels.size());
    }
}

// Walks at random from voxel to neighbouring voxel. Removing each one before the next step keeps
// the walk from returning to it, and a dead end gives a clump smaller than the size asked for.
std::vector<PieceVoxel> ModelHits::GrowFragment(int seed, int size) {
    std::vector<PieceVoxel> voxels;
    for (int index = seed; index != kNoVoxel; index = GetRandomNeighboar(model_.data, index, model_.game().random())) {
        voxels.push_back(PieceVoxelAt(model_.data, index));
        model_.data.Blocks.Remove(index);
        if (std::ssize(voxels) >= size) break;
    }
    return voxels;
}

Routine ModelHits::ReleaseSelectedFragments(Hit hit) {
    // Holding the selection to the end of this routine keeps selecting() true, which makes later
    // hits wait in line.
    const std::shared_ptr<FragmentBuilder> selection = model_.fragments.Select(FragmentCountOf(hit), hit.point);
    if (model_.component.delayRecalculation) co_await NextFrame();
    for (const int slot : selection->GetFragments()) {
        const Ref<VoxelFragment> fragment = model_.fragments.at(slot);
        // The job is given a point and a count but no reach, so fragments too far away are sorted
        // out here.
        if (!fragment || !Reaches(hit, *fragment)) continue;
        model_.fragments.Release(*fragment, ImpulseOf(hit));
        fragment->StartCountUntilDestroy();
    }
}

void ModelHits::ReleaseNearestFragments(const Hit& hit) {
    for (int budget = BudgetOf(hit); budget > 0;) {
        const Ref<VoxelFragment> fragment = model_.fragments.NearestHidden(hit.point);
        if (!fragment || !Reaches(hit, *fragment)) return;
        model_.fragments.Release(*fragment, ImpulseOf(hit));
        // The last fragment may overdraw the budget: with 15, fragments of 10 and 12 voxels both
        // come loose, leaving 5 and then -7.
        budget -= static_cast<int>(fragment->fragment.size());
    }
}

bool ModelHits::WouldFindVoxel(const Hit& hit) const {
    return BudgetOf(hit) > 0 &&
           GetNearestVoxel(model_.data, model_.meshObject().PointToLocal(hit.point), hit.reach) != kNoVoxel;
}

void ModelHits::ReportToOwner() const {
    const Ref<Object> object = OwnerObjectOf(model_.object());
    if (const Ref<VoxelOwner> owner = object ? object->Get<VoxelOwner>() : nullptr) {
        owner->NumberOfActiveBlocksChanged(model_.data);
    }
}

void ModelHits::PlaySound(const Hit& hit) const {
    const auto& sound = model_.component.destructionSS;
    if (sound->collisionClip.empty() || !SoundManager::instance) return;
    // At a scale of 100, strength 50 plays at 0.5, strength 5 is raised to 0.1 and strength 500 is
    // held at 2.
    const float volume = std::clamp(hit.strength / sound->soundVolumeScale, kLeastVolume, kMostVolume);
    SoundManager::instance->Play(model_.game().random().Pick(sound->collisionClip), "Game", /*ignoreExisting=*/true,
                                 hit.point, /*pitchRandomize=*/true, volume);
}

void ModelHits::ShowPuff(const Hit& hit, Color color) const {
    if (!model_.component.particle) return;
    Object& puff = model_.component.particle->Copy(hit.point, FromToRotation(kUp, hit.normal));
    if (const Ref<ParticleSystem> particles = puff.GetInChildren<ParticleSystem>()) particles->SetStartColor(color);
    puff.DestroyAfter(kPuffSeconds);
}

void ModelHits::Announce(const Hit& hit) const {
    const VoxelObject& component = model_.component;
    if (!component.destroyDestructionPercentage) component.onDestruction.Raise(hit.point, hit.strength);
    // A listener may just have switched it on.
    if (component.destroyDestructionPercentage) {
        // A fraction, not a percentage: 75 voxels left of 100 give 0.25. The lower bound of 1
        // avoids dividing by zero for a model that began empty.
        const float destructionPercentage = 1 - static_cast<float>(model_.data.GetVoxelCount()) /
                                                    static_cast<float>(std::max(model_.initialVoxelCount, 1));
        component.onDestructionPercentage.Raise(hit.point, hit.strength, destructionPercentage);
    }
}

float ModelHits::EnergyOf(const Hit& hit) const {
    return hit.strength * model_.component.destructionGS->collisionStrength;
}

// Strength 0.5 at a collisionStrength of 30 gives 15.
int ModelHits::BudgetOf(const Hit& hit) const { return CountOf(EnergyOf(hit)); }

int ModelHits::FragmentCountOf(const Hit& hit) const {
    const auto& settings = model_.component.destructionPFS;
    // Divides by the mean radius, so larger fragments mean fewer of them: an energy of 15 with
    // radii 2 and 5 gives 15 / 3.5, rounded down to 4.
    return CountOf(EnergyOf(hit) / ((settings->fragSphereRadiusMax + settings->fragSphereRadiusMin) * 0.5f));
}

Vec3 ModelHits::ImpulseOf(const Hit& hit) const { return hit.normal * model_.component.destructionGS->collisionForce; }

}  // namespace rubble::classic
