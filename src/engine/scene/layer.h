// Layers sort objects for physics and cameras. The game names the ones it uses.
#pragma once

#include <concepts>
#include <cstdint>

namespace rubble {

/// One of 32 layers. An object starts on layer 0.
enum class Layer : std::uint8_t { Default = 0 };

inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask(a, b)`, `LayerMask::All().Without(a)`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer first, std::same_as<Layer> auto... more)
        : bits(((1u << static_cast<int>(first)) | ... | (1u << static_cast<int>(more)))) {}

    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return bits & LayerMask(layer).bits; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace rubble
