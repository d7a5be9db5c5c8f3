// Handles to objects and components, which stay safe to hold after their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace rubble {

class Entity;

/// The cell that every handle to one entity points at. Cells are reused but never freed.
struct Slot {
    Entity* target = nullptr;
    /// While a tree is being copied, the cell of the target's copy.
    Slot* twin = nullptr;
    std::uint32_t generation = 0;

    static Slot& Acquire();
    /// Kills every handle to the target.
    void Release();
};

/// Thrown when a handle to nothing is followed.
class DeadRef : public std::logic_error {
public:
    /// `handle` is the handle that was followed, if there was one, by which the engine names the field it is.
    DeadRef(const std::type_info& type, const void* handle);
    [[noreturn]] static void Throw(const std::type_info& type, const void* handle = nullptr);

    /// The type of the handle, as in `Ref<Text>`.
    const std::type_info& type() const { return *type_; }
    /// Where the handle lies, or null. It may be gone: compare it, never follow it.
    const void* handle() const { return handle_; }

private:
    const std::type_info* type_;
    const void* handle_;
};

/// Something that a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// False from the moment it is removed. Its memory lasts until the frame ends, so a running call can finish.
    bool alive() const { return slot_ != nullptr; }

private:
    template <class T>
    friend class Ref;
    friend class World;

    Slot* slot_ = nullptr;
};

/// A handle that reads as none once its target is gone. `T` is an object, a component or an interface of one, and
/// need only be declared where the handle is stored. For the main thread only.
///
/// When a tree is copied, a handle to something inside that tree copies as a handle to its copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, Entity> && std::convertible_to<U*, T*> Ref(U& target) : Ref(target, target) {}

    /// A handle to `part`, which is a base or a member of `whole`.
    Ref(const Entity& whole, T& part)
        : slot_(whole.slot_),
          generation_(slot_ ? slot_->generation : 0),
          offset_(static_cast<std::int32_t>(reinterpret_cast<const char*>(std::addressof(part)) -
                                            reinterpret_cast<const char*>(&whole))) {}

    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other) {
        if (other) *this = Ref(*other.entity(), *other);
    }

    Ref(const Ref& other) : slot_(other.slot_), generation_(other.generation_), offset_(other.offset_) {
        if (*this && slot_->twin) {
            slot_ = slot_->twin;
            generation_ = slot_->generation;
        }
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    explicit operator bool() const { return slot_ && slot_->generation == generation_; }

    /// The target, or null. The pointer must not be kept beyond the current call.
    T* get() const { return *this ? reinterpret_cast<T*>(reinterpret_cast<char*>(slot_->target) + offset_) : nullptr; }
    T* operator->() const {
        if (!*this) DeadRef::Throw(typeid(Ref), this);
        return get();
    }
    T& operator*() const { return *operator->(); }

    /// The object or component that the target is a part of, or null.
    Entity* entity() const { return *this ? slot_->target : nullptr; }

    /// The same target as another of its types, or none.
    template <class U>
    Ref<U> As() const {
        U* const part = dynamic_cast<U*>(entity());
        return part ? Ref<U>(*entity(), *part) : Ref<U>();
    }

    /// Handles are equal if they lead to the same entity, or both to none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return entity() == other.entity();
    }
    /// Compares cells first, so that a search of a long list for one entity reads no other's cell.
    bool operator==(const Entity& other) const {
        return other.slot_ && slot_ == other.slot_ && slot_->generation == generation_;
    }

private:
    Slot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
    std::int32_t offset_ = 0;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;

/// Drops the handles whose targets are gone from a list.
template <class List>
void PruneDead(List& refs) {
    erase_if(refs, [](const auto& ref) { return !ref; });
}

}  // namespace rubble
