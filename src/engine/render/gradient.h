#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

/// A value that changes along 0..1, in straight lines between its keys.
template <class T>
class Ramp {
public:
    struct Key {
        float time;
        T value;
    };

    Ramp(T constant = {}) : keys_{{0, constant}} {}
    /// Values at even steps from 0 to 1.
    Ramp(std::initializer_list<T> values) {
        const float steps = std::max(static_cast<float>(values.size()) - 1, 1.0f);
        for (const T& value : values) keys_.push_back({static_cast<float>(keys_.size()) / steps, value});
    }
    /// At least one key, in order of time.
    static Ramp Keyed(std::vector<Key> keys) {
        Ramp ramp;
        ramp.keys_ = std::move(keys);
        return ramp;
    }

    T Evaluate(float time) const {
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& from = keys_[i - 1];
            const Key& to = keys_[i];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

/// `Gradient heat{green, yellow, red};`
using Gradient = Ramp<Color>;

}  // namespace rubble
