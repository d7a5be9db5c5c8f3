#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "voxel/classic/fragment_plan.h"
#include "voxel/classic/pieces.h"

namespace rubble::classic {

struct Model;

/// The pre-calculated fragments of a model: making them, choosing among them and letting them go.
class ModelFragments {
public:
    explicit ModelFragments(Model& model) : model_(model) {}

    /// Makes the fragments that the text of a list file names.
    void ProcessFragments(std::string_view text);
    /// Makes fragments of random sizes.
    void LoadFragments();

    /// Starts the search for the `count` fragments nearest to a point, be they in the model or already loose.
    std::shared_ptr<FragmentBuilder> Select(int count, Vec3 point);
    /// Whether someone still holds the last search.
    bool selecting() const { return !fragmentBuilder.expired(); }
    Ref<VoxelFragment> at(int slot) const { return slot < std::ssize(fragmentsT) ? fragmentsT[slot] : nullptr; }
    Ref<VoxelFragment> NearestHidden(Vec3 point) const;

    /// Takes the fragment's voxels out of the model and sets it free.
    void Release(VoxelFragment& fragment, Vec3 impulse);
    /// Hides every fragment in its place again.
    void Recall();

private:
    void Build(FragmentPlan plan);
    VoxelFragment& BuildFragment(int slot, std::vector<int> indices);

    Model& model_;
    Ref<Object> fragmentParent;
    std::vector<Ref<VoxelFragment>> fragmentsT;
    std::weak_ptr<FragmentBuilder> fragmentBuilder;
};

}  // namespace rubble::classic
