#pragma once

#include <utility>

namespace rubble {

/// Run-time state of a component (a body, a voice, a buffer) that a copy of the component must not share.
/// It copies as a fresh `T`.
template <class T>
class Native {
public:
    Native() = default;
    Native(const Native&) {}
    Native& operator=(const Native&) = delete;
    Native& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace rubble
