#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace rubble {

/// Names a method whatever its type, so that a delayed call or a listener can be found again. Empty names none.
class MethodKey {
public:
    MethodKey() = default;

    template <class Callable>
    explicit MethodKey([[maybe_unused]] const Callable& callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof callable <= sizeof bytes_);
            std::memcpy(bytes_.data(), &callable, sizeof callable);
        }
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes_{};
};

}  // namespace rubble
