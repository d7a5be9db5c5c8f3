#include "voxel/classic/fragment_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace rubble::classic {
namespace {

/// The stretches of `text` between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ReadIndex(std::string_view text, int cellCount) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size() || index < 0 || index >= cellCount) return {};
    return index;
}

struct SimpleSphere {
    Vec3 centerPoint;
    float radius = 0;

    Bounds bounds() const { return Bounds::Around(centerPoint, Vec3(2 * std::abs(radius))); }
    bool Contains(Vec3 point) const { return LengthSquared(point - centerPoint) <= radius * radius; }
};

/// What is left of a grid while fragments are carved out of it.
class Quarry {
public:
    explicit Quarry(const CellGrid& cells) : left_(cells), rowStarts_(cells.size().y * cells.size().z) {}

    /// Where the next fragment begins. In index order, a voxel takes over if any of its coordinates is smaller.
    /// Only the first voxel of a row can do that, and z never gets smaller.
    std::optional<IVec3> GetNext() {
        std::optional<IVec3> seed;
        const IVec3 size = left_.size();
        for (int z = 0, row = 0; z < size.z; ++z) {
            for (int y = 0; y < size.y; ++y, ++row) {
                int& x = rowStarts_[row];
                while (x < size.x && left_.At({x, y, z}) == kEmptyCell) ++x;
                if (x < size.x && (!seed || x < seed->x || y < seed->y)) seed = IVec3(x, y, z);
            }
        }
        return seed;
    }

    std::vector<int> Carve(const SimpleSphere& sphere) {
        std::vector<int> fragment;
        left_.CellsAround(sphere.bounds()).ForEach([&](IVec3 position) {
            if (left_.At(position) == kEmptyCell || !sphere.Contains(position)) return;
            left_.Set(position, kEmptyCell);
            fragment.push_back(left_.IndexOf(position));
        });
        return fragment;
    }

private:
    CellGrid left_;
    std::vector<int> rowStarts_;  ///< Each row has nothing left below this x.
};

}  // namespace

std::string FragmentListPath(std::string_view modelPath, int modelIndex) {
    const std::vector<std::string_view> parts = Split(modelPath, ".vox");
    std::string path(parts.front());
    for (const std::string_view part : std::span(parts).subspan(1)) path += fmt::format("_{}.txt{}", modelIndex, part);
    return path;
}

std::optional<FragmentList> ReadFragmentList(std::string_view text, const VoxelData& grid) {
    // The line break that editors put at the end of a file is no entry.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    FragmentList list;
    int entries = 0;
    for (const std::string_view entry : Split(text, ";")) {
        std::vector<int>& fragment = list.plan.emplace_back();
        if (entry.empty() || entry == " ") continue;
        // A faulty entry counts too: each is reported.
        if (++entries > grid.GetVoxelCount()) return std::nullopt;
        for (const std::string_view number : Split(entry, ",")) {
            const std::optional<int> index = ReadIndex(number, grid.Blocks.size());
            if (!index) {
                fragment.clear();
                list.faultySlots.push_back(static_cast<int>(list.plan.size()) - 1);
                break;
            }
            fragment.push_back(*index);
        }
    }
    return list;
}

FragmentPlan CarveFragments(const VoxelData& grid, float minRadius, float maxRadius, Random& random) {
    FragmentPlan plan;
    Quarry quarry(grid.GetVoxels());
    while (const std::optional<IVec3> seed = quarry.GetNext()) {
        plan.push_back(quarry.Carve({*seed, random.Float(minRadius, maxRadius)}));
    }
    return plan;
}

std::vector<int> FragmentJob::operator()() const {
    std::vector<std::pair<float, int>> ranking;
    for (int slot = 0; slot < std::ssize(positions); ++slot) {
        if (positions[slot]) ranking.emplace_back(LengthSquared(*positions[slot] - targetPoint), slot);
    }
    std::vector<int> outputIndex(std::min<std::size_t>(getCount, ranking.size()));
    const auto chosenEnd = ranking.begin() + std::ssize(outputIndex);
    std::partial_sort(ranking.begin(), chosenEnd, ranking.end());
    std::transform(ranking.begin(), chosenEnd, outputIndex.begin(), [](const auto& rank) { return rank.second; });
    return outputIndex;
}

}  // namespace rubble::classic
