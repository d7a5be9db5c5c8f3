#include "engine/scene/ref.h"

#include <deque>
#include <vector>

#include "engine/scene/component_type.h"

namespace rubble {
namespace {

/// Like the heap, the pool belongs to the process, so a handle may outlive its game.
struct SlotPool {
    std::deque<Slot> slots;
    std::vector<Slot*> unused;
};

SlotPool& Pool() {
    static SlotPool& pool = *new SlotPool;
    return pool;
}

}  // namespace

Slot& Slot::Acquire() {
    SlotPool& pool = Pool();
    if (pool.unused.empty()) return pool.slots.emplace_back();
    Slot& slot = *pool.unused.back();
    pool.unused.pop_back();
    return slot;
}

void Slot::Release() {
    target = nullptr;
    ++generation;
    Pool().unused.push_back(this);
}

DeadRef::DeadRef(const std::type_info& type, const void* handle)
    : logic_error("followed an empty " + PlainName(type)), type_(&type), handle_(handle) {}

void DeadRef::Throw(const std::type_info& type, const void* handle) { throw DeadRef(type, handle); }

}  // namespace rubble
