#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "voxel/classic/pieces.h"

namespace rubble::classic {

struct Model;

/// A blow to a model, in the world.
struct Hit {
    float strength = 0;
    Vec3 point;
    Vec3 normal;
    /// In voxels; for pre-calculated fragments, in world units.
    float reach = 0;
    bool silent = false;
};

/// Plays out the hits on a model. Any number may run at once, and the last to end has the model remeshed.
class ModelHits {
public:
    explicit ModelHits(Model& model) : model_(model) {}

    Routine CreateDestruction(Hit hit);
    bool WouldFindVoxel(const Hit& hit) const;
    /// Tells the `VoxelOwner` that the model's tag points to, if there is one.
    void ReportToOwner() const;

    /// How many hits are running.
    int destructionCount() const { return static_cast<int>(ticket_.use_count()) - 1; }
    /// Stops counting the hits that are running.
    void Forget() { ticket_ = std::make_shared<Ticket>(); }

private:
    /// Every running hit holds it, so the count is right however a routine ends.
    struct Ticket {};

    Routine RemoveVoxels(Hit hit);
    Routine BreakOffFragments(Hit hit);
    Routine ReleaseSelectedFragments(Hit hit);
    void ReleaseNearestFragments(const Hit& hit);
    std::vector<PieceVoxel> GrowFragment(int seed, int size);

    void PlaySound(const Hit& hit) const;
    void ShowPuff(const Hit& hit, Color color) const;
    void Announce(const Hit& hit) const;

    float EnergyOf(const Hit& hit) const;
    /// How many voxels it may remove.
    int BudgetOf(const Hit& hit) const;
    /// How many fragments the selection job picks for it.
    int FragmentCountOf(const Hit& hit) const;
    Vec3 ImpulseOf(const Hit& hit) const;

    Model& model_;
    std::shared_ptr<Ticket> ticket_ = std::make_shared<Ticket>();
};

}  // namespace rubble::classic
