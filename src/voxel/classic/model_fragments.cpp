#include "voxel/classic/model_fragments.h"

#include "engine/game.h"
#include "voxel/classic/model.h"

namespace rubble::classic {

void ModelFragments::ProcessFragments(std::string_view text) {
    std::optional<FragmentList> list = ReadFragmentList(text, model_.data);
    if (!list) {
        // As when computing them goes wrong, the model has no fragments then.
        model_.game().log().Warning("The fragments of {} outnumber its {} voxels, so they are not made",
                                    model_.component.path, model_.data.GetVoxelCount());
        return;
    }
    for (const int slot : list->faultySlots) {
        model_.game().log().Warning("Fragment {} of {} is not a list of the model's cells", slot,
                                    model_.component.path);
    }
    Build(std::move(list->plan));
}

void ModelFragments::LoadFragments() {
    Game& game = model_.game();
    game.log().Warning("No Fragment File found, consider precaulculating Fragments in the Editor");
    const auto& settings = model_.component.destructionPFS;
    FragmentPlan plan =
        CarveFragments(model_.data, settings->fragSphereRadiusMin, settings->fragSphereRadiusMax, game.random());
    if (std::ssize(plan) >= model_.data.Blocks.size()) {
        game.log().Error("Calculating fragments caused Stackoverflow, make sure values are correct!");
        return;
    }
    Build(std::move(plan));
}

void ModelFragments::Build(FragmentPlan plan) {
    if (fragmentParent) fragmentParent->Destroy();
    fragmentParent = model_.meshObject().AddChild("FragmentParent");
    fragmentsT.assign(plan.size(), nullptr);
    for (int slot = 0; slot < std::ssize(plan); ++slot) {
        if (!plan[slot].empty()) fragmentsT[slot] = BuildFragment(slot, std::move(plan[slot]));
    }
}

VoxelFragment& ModelFragments::BuildFragment(int slot, std::vector<int> indices) {
    VoxelObject& component = model_.component;
    if (component.debug) {
        Random& random = model_.game().random();
        const Color color{random.Value(), random.Value(), random.Value()};
        for (const int index : indices) model_.data.Blocks.Recolor(index, color);
    }
    std::vector<PieceVoxel> voxels;
    for (const int index : indices) voxels.push_back(PieceVoxelAt(model_.data, index));

    Object& object = fragmentParent->AddChild(fmt::format("{} Fragment {}", model_.object().name(), slot),
                                              GetMinV3I(model_.data, indices));
    VoxelFragment& fragment = object.Add<VoxelFragment>();
    fragment.BuildObject(PieceOf(voxels).form, std::move(indices), component.material, component);
    model_.body.Weigh(object.Add<Body>(), static_cast<int>(voxels.size()));
    return fragment;
}

std::shared_ptr<FragmentBuilder> ModelFragments::Select(int count, Vec3 point) {
    FragmentJob job{.targetPoint = point, .getCount = count};
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        job.positions.push_back(fragment ? std::optional(fragment->object().position()) : std::nullopt);
    }
    auto builder = std::make_shared<FragmentBuilder>(model_.game().jobs(), std::move(job));
    fragmentBuilder = builder;
    return builder;
}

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

void ModelFragments::Release(VoxelFragment& fragment, Vec3 impulse) {
    for (const int index : fragment.fragment) model_.data.Blocks.Remove(index);
    Body& body = model_.body.Weigh(*fragment.Get<Body>(), static_cast<int>(fragment.fragment.size()));
    model_.body.Constrain(body).AddForce(impulse, ForceMode::Impulse);
    fragment.object().SetParent(nullptr).SetActive(true);
}

void ModelFragments::Recall() {
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        if (!fragment) continue;
        fragment->object().SetParent(fragmentParent);
        fragment->ResetFrag();
    }
}

}  // namespace rubble::classic
