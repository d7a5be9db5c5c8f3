#include "voxel/jobs/cell_groups.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "voxel/jobs/bit_rows.h"

namespace rubble {
namespace {

/// Planes across z that one worker reads at a time. A grid of fewer is read by one.
constexpr int kPlanesInSlab = 16;

int CountRuns(const CellGrid& grid, int zBegin, int zEnd) {
    int count = 0;
    for (int z = zBegin; z < zEnd; ++z) {
        for (int y = 0; y < grid.size().y; ++y) bits::ForEachRun(grid.SolidBits(y, z), [&](int, int) { ++count; });
    }
    return count;
}

/// The runs of a grid, joined into sets whose root is their earliest run. Each run's parent comes before it.
class RunSets {
public:
    explicit RunSets(const CellGrid& grid) : size_(grid.size()) {
        // Slabs of planes are read side by side, each with its runs in their final places, and then sewn together.
        const int slabs = std::max(1, size_.z / kPlanesInSlab);
        std::vector<int> planes(slabs + 1);
        for (int slab = 0; slab <= slabs; ++slab) planes[slab] = size_.z * slab / slabs;
        std::vector<int> firstRuns(slabs + 1);
        ParallelFor(slabs, [&](int slab) { firstRuns[slab + 1] = CountRuns(grid, planes[slab], planes[slab + 1]); });
        for (int slab = 0; slab < slabs; ++slab) firstRuns[slab + 1] += firstRuns[slab];

        runs_.resize(firstRuns.back());
        parents_.resize(firstRuns.back());
        rowStarts_.resize(size_.y * size_.z + 1);
        rowStarts_.back() = count();
        ParallelFor(slabs, [&](int slab) { ReadSlab(grid, planes[slab], planes[slab + 1], firstRuns[slab]); });
        for (int slab = 1; slab < slabs; ++slab) {
            for (int y = 0; y < size_.y; ++y) {
                const int row = y + size_.y * planes[slab];
                JoinRuns(RowRuns(row - size_.y), RowRuns(row));
            }
        }
    }

    int count() const { return static_cast<int>(runs_.size()); }
    const CellRun& run(int index) const { return runs_[index]; }

    /// The root of every run, in one pass.
    std::vector<int> Roots() const {
        std::vector<int> roots(parents_.size());
        for (int index = 0; index < count(); ++index) {
            roots[index] = parents_[index] == index ? index : roots[parents_[index]];
        }
        return roots;
    }

private:
    struct Span {
        int begin;
        int end;
    };

    Span RowRuns(int row) const { return {rowStarts_[row], rowStarts_[row + 1]}; }

    /// Touches only the runs of its own planes.
    void ReadSlab(const CellGrid& grid, int zBegin, int zEnd, int next) {
        for (int z = zBegin; z < zEnd; ++z) {
            for (int y = 0; y < size_.y; ++y) {
                const int row = y + size_.y * z;
                const int first = rowStarts_[row] = next;
                bits::ForEachRun(grid.SolidBits(y, z), [&](int start, int end) {
                    parents_[next] = next;
                    runs_[next] = {{start, y, z}, end - start};
                    ++next;
                });
                const Span own{first, next};
                if (y > 0) JoinRuns({rowStarts_[row - 1], first}, own);
                if (z > zBegin) JoinRuns({rowStarts_[row - size_.y], rowStarts_[row - size_.y + 1]}, own);
            }
        }
    }

    int Root(int index) {
        while (parents_[index] != index) index = parents_[index] = parents_[parents_[index]];
        return index;
    }

    int EndOf(int index) const { return runs_[index].start.x + runs_[index].length; }

    /// Joins the runs of two rows that overlap.
    void JoinRuns(Span rowA, Span rowB) {
        int a = rowA.begin;
        int b = rowB.begin;
        while (a < rowA.end && b < rowB.end) {
            if (runs_[a].start.x < EndOf(b) && runs_[b].start.x < EndOf(a)) Join(a, b);
            ++(EndOf(a) < EndOf(b) ? a : b);
        }
    }

    void Join(int a, int b) {
        const int rootA = Root(a);
        const int rootB = Root(b);
        parents_[std::max(rootA, rootB)] = std::min(rootA, rootB);
    }

    IVec3 size_;
    std::vector<CellRun> runs_;
    std::vector<int> parents_;
    std::vector<int> rowStarts_;
};

}  // namespace

std::vector<CellGroup> FindGroups(const CellGrid& grid) {
    const RunSets sets(grid);
    const std::vector<int> roots = sets.Roots();
    std::vector<CellGroup> groups;
    // A root's entry is first the number of runs in its set, and then the place of its group.
    std::vector<std::uint32_t> ofRoot(sets.count());
    for (const int root : roots) ++ofRoot[root];
    for (int index = 0; index < sets.count(); ++index) {
        const int root = roots[index];
        if (root == index) {
            groups.emplace_back().runs.reserve(ofRoot[root]);
            ofRoot[root] = groups.size() - 1;
        }
        CellGroup& group = groups[ofRoot[root]];
        const CellRun& run = sets.run(index);
        group.runs.push_back(run);
        group.count += run.length;
        group.box.Add(run.box());
    }
    return groups;
}

CellGrid CopyGroup(const CellGrid& grid, const CellGroup& group) {
    CellGrid copy(group.box.size());
    for (const CellRun& run : group.runs) {
        run.box().ForEach([&](IVec3 p) { copy.Set(p - group.box.min, grid.At(p)); });
    }
    return copy;
}

void EraseGroup(CellGrid& grid, const CellGroup& group) {
    for (const CellRun& run : group.runs) grid.Erase(run);
}

}  // namespace rubble
