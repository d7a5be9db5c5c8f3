/*
 * Turns the cells of one request into fragments: a single grid, many grids cut as eighths of
 * spheres, or loose voxels. MakeFragmenter picks the class for the mode, and its StartFragmenting
 * sends copies of the data, the cells and the settings to a worker, where one of the three job
 * functions runs. The two random jobs draw cells from a CellPool with a generator of their own, so
 * the same input and seed give the same fragments.
 */
#include "voxel/dynamic/fragmenters.h"

#include <algorithm>
#include <bit>

namespace rubble::dynamic {
namespace {

constexpr float kSeedRange = 123456792.0f;
/// Keeps the box of one fragment within the size of the largest model.
constexpr int kLargestSphereRadius = 255;

// Keeps the order of the rest, which CellPool's binary search relies on.
void DropEmpty(std::vector<int>& cells, const CellGrid& grid) {
    std::erase_if(cells, [&](int index) { return grid.At(index) == kEmptyCell; });
}

/// A sorted list of cells from which entries are taken. A Fenwick tree finds the k-th of those left in log time.
class CellPool {
public:
    explicit CellPool(std::vector<int> cells)
        : cells_(std::move(cells)), taken_(cells_.size()), counts_(cells_.size() + 1), left_(std::ssize(cells_)) {
        // Node n counts as many entries as its lowest set bit, ending at place n - 1: node 6
        // counts places 4 and 5. Nothing is taken yet, so each count is full.
        for (int node = 1; node <= left_; ++node) counts_[node] = node & -node;
    }

    int left() const { return left_; }

    // Picks one of the cells left but does not take it. The pool must not be empty, or the walk
    // ends past the last cell.
    int Draw(Xorshift& random) const {
        int rank = random.Int(0, left_);
        std::size_t place = 0;
        // Goes forward in shrinking powers of two, past each block whose count does not exceed the
        // rank. With four cells, the first taken, counts_ is 0, 1, 1, 3 from node 1 on. Rank 1
        // cannot pass the block of 4, passes that of 2 and stops at place 2, the second cell left.
        for (std::size_t step = std::bit_floor(cells_.size()); step > 0; step /= 2) {
            if (place + step > cells_.size() || counts_[place + step] > rank) continue;
            place += step;
            rank -= counts_[place];
        }
        return cells_[place];
    }

    /// Whether the cell was still there.
    bool Take(int cell) {
        const auto place = std::ranges::lower_bound(cells_, cell) - cells_.begin();
        if (place == std::ssize(cells_) || cells_[place] != cell || taken_[place]) return false;
        taken_[place] = true;
        // Lowers each node that counts this place: among 8 cells, place 4 lowers nodes 5, 6 and 8.
        for (auto node = place + 1; node < std::ssize(counts_); node += node & -node) --counts_[node];
        --left_;
        return true;
    }

private:
    std::vector<int> cells_;
    std::vector<bool> taken_;
    std::vector<int> counts_;
    int left_;
};

CellGrid TakeOctant(const CellGrid& grid, CellPool& pool, IVec3 center, int radius) {
    CellGrid piece{IVec3(radius + 1)};
    // The squared distance is held against the radius itself, so only a corner of the box is ever filled.
    const CellBox reach{{}, IVec3(FloorToInt(std::sqrt(static_cast<float>(radius))) + 1)};
    reach.ForEach([&](IVec3 offset) {
        const IVec3 p = center + offset;
        // With a radius of 10, the offset (3, 1, 0) is in, at 10, and (2, 2, 2) is out, at 12. A
        // centre near the edge also reaches out of the grid, where a cell has no index.
        if (LengthSquared(offset) > radius || !grid.Contains(p)) return;
        if (pool.Take(grid.IndexOf(p))) piece.Set(offset, grid.At(p));
    });
    return piece;
}

class FragmenterBase : public IFragmenter {
public:
    FragmenterBase(Jobs& jobs, Random& random) : jobs_(jobs), random_(random) {}

protected:
    template <class Work, class... More>
    void Schedule(Work work, const VoxelData& data, std::vector<int> cells, More... more) {
        fragmenterJob =
            jobs_.Run([=, cells = std::move(cells)]() mutable { return work(data, std::move(cells), more...); });
    }
    // Drawn in StartFragmenting, before the job is queued, so the worker never touches the shared
    // `random_`.
    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(random_.Value() * kSeedRange); }

private:
    Jobs& jobs_;
    Random& random_;
};

class SingleFragmenter final : public FragmenterBase {
public:
    using FragmenterBase::FragmenterBase;

    void StartFragmenting(const VoxelData& data, std::vector<int> removedVoxels, const DynSettings&,
                          const FragmenterSettings&) override {
        Schedule(SingleFragmenterJob, data, std::move(removedVoxels));
    }
};

class SphereFragmenter final : public FragmenterBase {
public:
    using FragmenterBase::FragmenterBase;

    void StartFragmenting(const VoxelData& data, std::vector<int> removedVoxels, const DynSettings& defaults,
                          const FragmenterSettings& settings) override {
        Schedule(SphereFragmenterJob, data, std::move(removedVoxels),
                 SettingsOr(settings, defaults.defaultSphereSettings), NextSeed());
    }
};

class VoxelFragmenter final : public FragmenterBase {
public:
    using FragmenterBase::FragmenterBase;

    void StartFragmenting(const VoxelData& data, std::vector<int> removedVoxels, const DynSettings& defaults,
                          const FragmenterSettings& settings) override {
        Schedule(VoxelFragmenterJob, data, std::move(removedVoxels),
                 SettingsOr(settings, defaults.defaultVoxelSettings), NextSeed());
    }
    bool UseVoxelFragments() const override { return true; }
};

}  // namespace

int Xorshift::Int(int min, int end) {
    // Scales the 32-bit state to the span: 2^31 with a span of 10 gives 5. An empty span gives
    // `min`.
    const int value = min + static_cast<int>(static_cast<std::uint64_t>(end - min) * state_ >> 32);
    Step();
    return value;
}

void Xorshift::Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
}

Fragments SingleFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels) {
    const CellGrid& grid = data.voxels();
    DropEmpty(removedVoxels, grid);
    if (removedVoxels.empty()) return {};
    CellBox box;
    for (const int index : removedVoxels) box.Add(CellRun{grid.PositionOf(index), 1}.box());
    CellGrid piece(box.size());
    // Cells move to the corner of the box: with box.min at x = 4, a cell at x = 6 lands at 2.
    for (const int index : removedVoxels) piece.Set(grid.PositionOf(index) - box.min, grid.At(index));
    return {.grids = {{data.WithVoxels(std::move(piece)), box.min}}};
}

Fragments SphereFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels, SphereFragmenterData settings,
                              std::uint32_t seed) {
    const CellGrid& grid = data.voxels();
    const int sphereMin = std::clamp(settings.minSphereRadius, 0, kLargestSphereRadius);
    // Raised to the minimum if it lies below, so that the range for Int is never reversed: 300 and
    // 100 both become 255.
    const int sphereMax = std::clamp(settings.maxSphereRadius, sphereMin, kLargestSphereRadius);
    DropEmpty(removedVoxels, grid);
    CellPool pool(std::move(removedVoxels));
    Xorshift random(seed);
    Fragments fragments;
    // Ends because offset 0 is within every radius, so each round takes at least the drawn centre.
    while (pool.left() > 0) {
        const IVec3 center = grid.PositionOf(pool.Draw(random));
        // The upper bound is left out: 2 and 5 give 2, 3 or 4, and equal bounds give just that
        // radius.
        const int radius = random.Int(sphereMin, sphereMax);
        fragments.grids.push_back({data.WithVoxels(TakeOctant(grid, pool, center, radius)), center});
    }
    return fragments;
}

Fragments VoxelFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels, VoxelFragmenterData settings,
                             std::uint32_t seed) {
    const float cover = std::isnan(settings.cover) ? 1 : Clamp01(settings.cover);
    DropEmpty(removedVoxels, data.voxels());
    CellPool pool(std::move(removedVoxels));
    Xorshift random(seed);
    Fragments fragments;
    // Counted before any draw: a cover of 0.3 and 10 voxels give 3 loose ones, and the other 7
    // make no fragment.
    for (int count = RoundToInt(cover * pool.left()); count > 0 && pool.left() > 0; --count) {
        const int index = pool.Draw(random);
        // Taken at once, so that no voxel flies off twice.
        pool.Take(index);
        fragments.voxels.push_back({data.To3D(index), data.ColorAt(index)});
    }
    return fragments;
}

std::unique_ptr<IFragmenter> MakeFragmenter(DestructionMode mode, Jobs& jobs, Random& random) {
    switch (mode) {
        case DestructionMode::SingleFragment: return std::make_unique<SingleFragmenter>(jobs, random);
        case DestructionMode::SphereBasedFragments: return std::make_unique<SphereFragmenter>(jobs, random);
        case DestructionMode::VoxelFragment: return std::make_unique<VoxelFragmenter>(jobs, random);
        case DestructionMode::Remove: break;
    }
    return nullptr;
}

}  // namespace rubble::dynamic
