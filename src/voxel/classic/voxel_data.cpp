#include "voxel/classic/voxel_data.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace rubble::classic {

bool IsSameColor(Color a, Color b) {
    constexpr float kTolerance = 1e-10f;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kTolerance;
}

Color32 TruncateToBytes(Color units) {
    const auto lowByte = [](float channel) { return static_cast<std::uint8_t>(static_cast<int>(channel)); };
    return {lowByte(units.r), lowByte(units.g), lowByte(units.b)};
}

VoxelBlocks::VoxelBlocks(int layerSize, int layerCount)
    : layers_(layerCount, std::make_shared<Paint[]>(layerSize)), layerSize_(layerSize) {}

Voxel VoxelBlocks::operator[](int index) const {
    Voxel voxel;
    voxel.color = colors_[paint(index)];
    voxel.active = active(index);
    return voxel;
}

VoxelBlocks::Paint VoxelBlocks::PaintOf(Color color) {
    const auto known = std::find_if(colors_.begin() + 1, colors_.end(), [&](Color c) { return IsSameColor(c, color); });
    if (known != colors_.end()) return static_cast<Paint>(known - colors_.begin());
    // Only the debug colouring of fragments could use up every paint, and it can do with a repeat.
    if (colors_.size() <= std::numeric_limits<Paint>::max()) colors_.push_back(color);
    return static_cast<Paint>(colors_.size() - 1);
}

void VoxelBlocks::Set(int index, Paint paint) {
    Paint& cell = OwnLayer(index / layerSize_)[index % layerSize_];
    activeCount_ += (paint != kEmpty) - (cell != kEmpty);
    cell = paint;
}

void VoxelBlocks::Recolor(int index, Color color) {
    if (active(index)) Set(index, PaintOf(color));
}

void VoxelBlocks::RecolorAll(Color color) {
    colors_ = {kBlack, color};
    for (int z = 0; z < std::ssize(layers_); ++z) {
        for (Paint& cell : std::span(OwnLayer(z), layerSize_)) cell = cell != kEmpty;
    }
}

VoxelBlocks::Paint* VoxelBlocks::OwnLayer(int z) {
    std::shared_ptr<Paint[]>& layer = layers_[z];
    if (layer.use_count() > 1) {
        auto copy = std::make_shared_for_overwrite<Paint[]>(layerSize_);
        std::copy_n(layer.get(), layerSize_, copy.get());
        layer = std::move(copy);
    }
    // A worker may only just have let go of the layer; its reads must come before our writes.
    std::atomic_thread_fence(std::memory_order_acquire);
    return layer.get();
}

std::vector<VoxelBlocks::Paint> VoxelData::GetVoxels() const {
    std::vector<VoxelBlocks::Paint> paints;
    paints.reserve(Blocks.size());
    for (int z = 0; z < Size.z; ++z) paints.insert(paints.end(), Blocks.layer(z).begin(), Blocks.layer(z).end());
    return paints;
}

}  // namespace rubble::classic
