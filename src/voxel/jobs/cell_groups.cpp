#include "voxel/jobs/cell_groups.h"

#include "voxel/jobs/bit_rows.h"

namespace rubble {
namespace {

int CountRuns(const CellGrid& grid) {
    int count = 0;
    for (int z = 0; z < grid.size().z; ++z) {
        for (int y = 0; y < grid.size().y; ++y) bits::ForEachRun(grid.SolidBits(y, z), [&](int, int) { ++count; });
    }
    return count;
}

/// The runs of a grid, joined into sets whose root is their earliest run.
class RunSets {
public:
    explicit RunSets(const CellGrid& grid) {
        const IVec3 size = grid.size();
        const int runCount = CountRuns(grid);
        runs_.reserve(runCount);
        parents_.reserve(runCount);
        rowStarts_.reserve(size.y * size.z + 1);
        rowStarts_.push_back(0);
        for (int z = 0; z < size.z; ++z) {
            for (int y = 0; y < size.y; ++y) {
                bits::ForEachRun(grid.SolidBits(y, z), [&](int first, int end) {
                    parents_.push_back(count());
                    runs_.push_back({{first, y, z}, end - first});
                });
                rowStarts_.push_back(count());
                const int row = y + size.y * z;
                if (y > 0) JoinRows(row - 1, row);
                if (z > 0) JoinRows(row - size.y, row);
            }
        }
    }

    int count() const { return static_cast<int>(runs_.size()); }
    const CellRun& run(int index) const { return runs_[index]; }

    int Root(int index) {
        while (parents_[index] != index) index = parents_[index] = parents_[parents_[index]];
        return index;
    }

private:
    int EndOf(int index) const { return runs_[index].start.x + runs_[index].length; }

    void JoinRows(int rowA, int rowB) {
        int a = rowStarts_[rowA];
        int b = rowStarts_[rowB];
        while (a < rowStarts_[rowA + 1] && b < rowStarts_[rowB + 1]) {
            if (runs_[a].start.x < EndOf(b) && runs_[b].start.x < EndOf(a)) Join(a, b);
            ++(EndOf(a) < EndOf(b) ? a : b);
        }
    }

    void Join(int a, int b) {
        const int rootA = Root(a);
        const int rootB = Root(b);
        parents_[std::max(rootA, rootB)] = std::min(rootA, rootB);
    }

    std::vector<CellRun> runs_;
    std::vector<int> parents_;
    std::vector<int> rowStarts_;
};

}  // namespace

std::vector<CellGroup> FindGroups(const CellGrid& grid) {
    RunSets sets(grid);
    std::vector<CellGroup> groups;
    // A root's entry is first the number of runs in its set, and then the place of its group.
    std::vector<std::uint32_t> ofRoot(sets.count());
    for (int index = 0; index < sets.count(); ++index) ++ofRoot[sets.Root(index)];
    for (int index = 0; index < sets.count(); ++index) {
        const int root = sets.Root(index);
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
