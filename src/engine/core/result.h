// How work on outside data reports failure: with the reason, in words fit for the log.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace rubble {

/// What a function that returns a `Status` or a `Result` returns when it fails.
struct Failure {
    std::string reason;
    /// Whether the same attempt may work a moment later, as when another game is writing in the folder.
    bool passing = false;
};

/// Success, which `{}` is, or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    /// Only after a failure.
    const Failure& failure() const { return failure_.value(); }
    const std::string& reason() const { return failure().reason; }

private:
    std::optional<Failure> failure_;
};

/// A value, or the failure that left none.
template <class T>
class [[nodiscard]] Result : public Status {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : Status(std::move(failure)) {}

    T& operator*() & { return value_.value(); }
    const T& operator*() const& { return value_.value(); }
    T operator*() && { return std::move(value_).value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

private:
    std::optional<T> value_;
};

}  // namespace rubble
