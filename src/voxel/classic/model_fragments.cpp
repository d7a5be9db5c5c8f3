/*
 * Cuts a model into fragments ahead of time, finds the ones near a hit and lets them go. A plan,
 * read from a list file or carved at random, passes through Prepare, which computes each
 * fragment's form, and then Build, which creates the objects. With a cache, later copies of the
 * same grid reuse the prepared set and only run Build. Slot numbers stay the same from plan to
 * object, so a slot picked by the selection job can be looked up directly.
 */
#include "voxel/classic/model_fragments.h"

#include <utility>

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "voxel/classic/model.h"

namespace rubble::classic {
namespace {

// Spelt so on purpose: it is the warning's long-standing text, which readers of the log look for.
constexpr std::string_view kNoListWarning = "No Fragment File found, consider precaulculating Fragments in the Editor";
constexpr std::string_view kOverflowError = "Calculating fragments caused Stackoverflow, make sure values are correct!";

}  // namespace

void ModelFragments::Precalculate(int modelIndex, FragmentCache* cache) {
    const auto readList = [&] {
        return StreamingAssets(model_.game().assetsFolder()).Read(FragmentListPath(model_.component.path, modelIndex));
    };
    if (!cache) {
        const Result<std::string> list = readList();
        return list ? ProcessFragments(*list) : LoadFragments();
    }
    // The flag is set even if the read fails, so later copies go straight to the carved fragments
    // without touching the file system.
    if (!std::exchange(cache->looked, true)) {
        if (Result<std::string> list = readList()) cache->listText = *std::move(list);
    }
    if (cache->listText) {
        // FromList logs a refusal itself for the first copy, so the other branch repeats the
        // warning only for later ones.
        if (!std::exchange(cache->listRead, true)) {
            cache->listed = FromList(*cache->listText);
        } else if (!cache->listed) {
            WarnOfOverfullList();
        }
        if (cache->listed) {
            Report(*cache->listed);
            Build(*cache->listed);
        }
        // A refused list ends here too: the model is then left without fragments and nothing is
        // carved in their place.
        return;
    }
    const auto& settings = model_.component.destructionPFS;
    const auto radii = std::pair(settings->fragSphereRadiusMin, settings->fragSphereRadiusMax);
    // Copies can share a grid and still be tuned differently, so the radii are the key: two copies
    // with 2 and 5 share one carving, while one with 2 and 6 gets its own.
    auto carved = cache->carved.find(radii);
    if (carved != cache->carved.end()) {
        // The same words as the first copy's.
        model_.game().log().Warning("{}", kNoListWarning);
        if (!carved->second) model_.game().log().Error("{}", kOverflowError);
    } else {
        // Carve logs its own messages. Its null result is stored as well, so a carving that found
        // too many fragments is not tried again for these radii.
        carved = cache->carved.emplace(radii, Carve()).first;
    }
    if (carved->second) Build(*carved->second);
}

void ModelFragments::ProcessFragments(std::string_view text) {
    if (const std::shared_ptr<const FragmentSet> set = FromList(text)) {
        Report(*set);
        Build(*set);
    }
}

std::shared_ptr<const FragmentSet> ModelFragments::FromList(std::string_view text) {
    std::optional<FragmentList> list = ReadFragmentList(text, model_.data);
    if (!list) {
        WarnOfOverfullList();
        return nullptr;
    }
    return std::make_shared<FragmentSet>(Prepare(std::move(list->plan), std::move(list->faultySlots)));
}

void ModelFragments::WarnOfOverfullList() const {
    // As when computing them goes wrong, the model has no fragments then.
    model_.game().log().Warning("The fragments of {} outnumber its {} voxels, so they are not made",
                                model_.component.path, model_.data.GetVoxelCount());
}

void ModelFragments::LoadFragments() {
    if (const std::shared_ptr<const FragmentSet> set = Carve()) Build(*set);
}

std::shared_ptr<const FragmentSet> ModelFragments::Carve() {
    Game& game = model_.game();
    game.log().Warning("{}", kNoListWarning);
    const auto& settings = model_.component.destructionPFS;
    FragmentPlan plan =
        CarveFragments(model_.data, settings->fragSphereRadiusMin, settings->fragSphereRadiusMax, game.random());
    // The limit itself is refused: with a size of 1000, a plan of 999 slots passes and one of 1000
    // does not.
    if (std::ssize(plan) >= model_.data.Blocks.size()) {
        game.log().Error("{}", kOverflowError);
        return nullptr;
    }
    return std::make_shared<FragmentSet>(Prepare(std::move(plan)));
}

void ModelFragments::Report(const FragmentSet& set) const {
    for (const int slot : set.faultySlots) {
        model_.game().log().Warning("Fragment {} of {} is not a list of the model's cells", slot,
                                    model_.component.path);
    }
}

FragmentSet ModelFragments::Prepare(FragmentPlan plan, std::vector<int> faultySlots) {
    FragmentSet set{.slots = std::vector<std::optional<FragmentSet::Fragment>>(plan.size()),
                    .faultySlots = std::move(faultySlots)};
    for (int slot = 0; slot < std::ssize(plan); ++slot) {
        std::vector<int>& indices = plan[slot];
        // An empty slot stays without a value instead of being dropped, which would shift the
        // numbers of the slots after it.
        if (indices.empty()) continue;
        if (model_.component.debug) {
            Random& random = model_.game().random();
            const Color color{random.Value(), random.Value(), random.Value()};
            // This has to come before the voxels are read below, or the piece would be meshed in
            // its old colours. It changes the model's own grid as well.
            for (const int index : indices) model_.data.Blocks.Recolor(index, color);
        }
        std::vector<PieceVoxel> voxels;
        for (const int index : indices) voxels.push_back(PieceVoxelAt(model_.data, index));
        const IVec3 corner = GetMinV3I(model_.data, indices);
        // The indices are moved out here, so the voxels and the corner must have been worked out
        // before.
        set.slots[slot] = {std::move(indices), corner, PieceOf(voxels).form};
    }
    return set;
}

void ModelFragments::Build(const FragmentSet& set) {
    if (fragmentParent) fragmentParent->Destroy();
    fragmentParent = model_.meshObject().AddChild("FragmentParent");
    // Sized by slots, not by fragments, so that an index into this list is a slot number; empty
    // slots hold null.
    fragmentsT.assign(set.slots.size(), nullptr);
    for (int slot = 0; slot < std::ssize(set.slots); ++slot) {
        if (set.slots[slot]) fragmentsT[slot] = BuildFragment(slot, *set.slots[slot]);
    }
}

VoxelFragment& ModelFragments::BuildFragment(int slot, const FragmentSet::Fragment& prepared) {
    VoxelObject& component = model_.component;
    Object& object =
        fragmentParent->AddChild(fmt::format("{} Fragment {}", model_.object().name(), slot), prepared.corner);
    VoxelFragment& fragment = object.Add<VoxelFragment>();
    fragment.BuildObject(prepared.form, prepared.indices, component.material, component);
    model_.body.Weigh(object.Add<Body>(), static_cast<int>(prepared.indices.size()));
    return fragment;
}

std::shared_ptr<FragmentBuilder> ModelFragments::Select(int count, Vec3 point) {
    FragmentJob job{.targetPoint = point, .getCount = count};
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        // A missing fragment still takes up a position, without a value, so that the job's answers
        // remain slot numbers.
        job.positions.push_back(fragment ? std::optional(fragment->object().position()) : std::nullopt);
    }
    auto builder = std::make_shared<FragmentBuilder>(model_.game().jobs(), std::move(job));
    // Only a weak reference is kept, so selecting() turns false by itself once the hit that holds
    // the builder lets go of it.
    fragmentBuilder = builder;
    return builder;
}

// Passes over empty slots and fragments that are already active. Of two at the same distance the
// lower slot wins, and the result is null if none is left.
Ref<VoxelFragment> ModelFragments::NearestHidden(Vec3 point) const {
    Ref<VoxelFragment> nearest;
    float least = kInfinity;
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        if (!fragment || fragment->object().activeSelf()) continue;
        if (const float squared = LengthSquared(fragment->object().position() - point); squared < least) {
            least = squared;
            nearest = fragment;
        }
    }
    return nearest;
}

// Changes the grid but not the mesh, so the caller has to see to a rebuild. Activating the object
// is also what keeps NearestHidden from returning it again.
void ModelFragments::Release(VoxelFragment& fragment, Vec3 impulse) {
    for (const int index : fragment.fragment) model_.data.Blocks.Remove(index);
    Body& body = model_.body.Weigh(*fragment.Get<Body>(), static_cast<int>(fragment.fragment.size()));
    model_.body.Constrain(body).AddForce(impulse, ForceMode::Impulse);
    fragment.object().SetParent(nullptr).SetActive(true);
}

// Brings back the objects alone; the voxels that Release took out of the grid are not restored
// here.
void ModelFragments::Recall() {
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        if (!fragment) continue;
        fragment->object().SetParent(fragmentParent);
        fragment->ResetFrag();
    }
}

}  // namespace rubble::classic
