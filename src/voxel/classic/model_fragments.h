#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "voxel/classic/fragment_plan.h"
#include "voxel/classic/pieces.h"

namespace rubble::classic {

struct Model;

/// The fragments of a grid, ready to be built: each slot's cells, the cell at which its own grid begins and its form.
struct FragmentSet {
    struct Fragment {
        std::vector<int> indices;
        IVec3 corner;
        GridForm form;
    };
    std::vector<std::optional<Fragment>> slots;
    /// The slots whose entry in the list file was faulty.
    std::vector<int> faultySlots;
};

/// What the copies of one untouched grid share of their fragments, so that only the first copy cuts and meshes them.
struct FragmentCache {
    /// Whether the list file has been looked for, and its text if there is one.
    bool looked = false;
    std::optional<std::string> listText;
    /// Whether the text has been read into `listed`, which stays null if the list was refused.
    bool listRead = false;
    std::shared_ptr<const FragmentSet> listed;
    /// Fragments carved at random, by the least and greatest radius. Null where the carving found too many.
    std::map<std::pair<float, float>, std::shared_ptr<const FragmentSet>> carved;
};

/// The pre-calculated fragments of a model: making them, choosing among them and letting them go.
class ModelFragments {
public:
    explicit ModelFragments(Model& model) : model_(model) {}

    /// Makes the fragments of the list file, or of random sizes if there is none. With a cache, copies of the same
    /// untouched grid share what the first of them made.
    void Precalculate(int modelIndex, FragmentCache* cache);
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
    FragmentSet Prepare(FragmentPlan plan, std::vector<int> faultySlots = {});
    std::shared_ptr<const FragmentSet> Carve();
    /// The warnings of a list file, which each copy gives again.
    void Report(const FragmentSet& set) const;
    /// The fragments of a list file's text, or null if the list is refused.
    std::shared_ptr<const FragmentSet> FromList(std::string_view text);
    void WarnOfOverfullList() const;
    void Build(const FragmentSet& set);
    VoxelFragment& BuildFragment(int slot, const FragmentSet::Fragment& prepared);

    Model& model_;
    Ref<Object> fragmentParent;
    std::vector<Ref<VoxelFragment>> fragmentsT;
    std::weak_ptr<FragmentBuilder> fragmentBuilder;
};

}  // namespace rubble::classic
