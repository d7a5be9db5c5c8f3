#include "rivals/plain_vox.h"

#include <cstring>

namespace rubble::rivals {
namespace {

std::uint32_t ReadWord(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
}

}  // namespace

std::vector<PlainModel> ReadPlainVox(std::string_view bytes) {
    constexpr std::size_t kHeader = 8;
    constexpr std::size_t kChunkHeader = 12;
    constexpr int kLargestSide = 256;
    std::vector<PlainModel> models;
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "VOX ") return models;
    // MAIN's children follow its header, so every chunk can be read in one flat pass.
    for (std::size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t length = ReadWord(bytes.data() + at + 4);
        const char* const content = bytes.data() + at + kChunkHeader;
        at += kChunkHeader;
        if (id == "MAIN") continue;
        if (length > bytes.size() - at) break;
        at += length;
        if (id == "SIZE" && length >= 12) {
            const IVec3 size(ReadWord(content), ReadWord(content + 4), ReadWord(content + 8));
            if (glm::any(glm::lessThan(size, IVec3(1))) || glm::any(glm::greaterThan(size, IVec3(kLargestSide)))) {
                break;
            }
            PlainModel& model = models.emplace_back();
            model.size = size;
            model.cells.reset(static_cast<std::uint8_t*>(std::calloc(size.x * size.y * size.z, 1)));
        } else if (id == "XYZI" && length >= 4 && !models.empty()) {
            PlainModel& model = models.back();
            const std::size_t count = std::min<std::size_t>(ReadWord(content), (length - 4) / 4);
            const auto* voxel = reinterpret_cast<const std::uint8_t*>(content + 4);
            const IVec3 size = model.size;
            for (std::size_t i = 0; i < count; ++i, voxel += 4) {
                if (voxel[0] >= size.x || voxel[1] >= size.y || voxel[2] >= size.z) continue;
                model.cells[voxel[0] + size.x * (voxel[1] + size.y * voxel[2])] = voxel[3];
            }
        }
    }
    return models;
}

}  // namespace rubble::rivals
