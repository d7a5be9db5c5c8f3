#pragma once

#include <vector>

namespace rubble::physics {

inline constexpr int kNoSlot = -1;

/// A set with constant-time changes, whose order depends only on the order of those changes. Each member keeps its
/// place in the field `slot`.
template <class T, int T::*slot>
class Roster {
public:
    bool Has(const T& member) const { return member.*slot != kNoSlot; }
    int size() const { return static_cast<int>(members_.size()); }
    T& operator[](int index) const { return *members_[index]; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    void Add(T& member) {
        if (Has(member)) return;
        member.*slot = size();
        members_.push_back(&member);
    }
    /// The last member takes its place.
    void Remove(T& member) {
        if (!Has(member)) return;
        members_[member.*slot] = members_.back();
        members_.back()->*slot = member.*slot;
        members_.pop_back();
        member.*slot = kNoSlot;
    }
    void Clear() {
        for (T* member : members_) member->*slot = kNoSlot;
        members_.clear();
    }

private:
    std::vector<T*> members_;
};

}  // namespace rubble::physics
