/*
 * Replaces the plain global new and delete to count the heap bytes held and their highest total.
 * Both sides measure a block with malloc_usable_size, so what a block adds is what it later takes
 * away.
 */
#include "vox_format/allocations.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace rubble {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Take(std::size_t size) {
    // malloc may return null for zero bytes, which new must not.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    const std::size_t now = held += malloc_usable_size(memory);
    // A failed exchange reloads before, so the loop ends once peak is at least now.
    for (std::size_t before = peak; now > before && !peak.compare_exchange_weak(before, now);) {
    }
    return memory;
}

void Give(void* memory) {
    if (!memory) return;
    // Measured first, as a freed block has no size to ask for.
    held -= malloc_usable_size(memory);
    std::free(memory);
}

}  // namespace

std::size_t PeakBytesDuring(const std::function<void()>& work) {
    // Lowers peak to the present total, so that earlier work does not count.
    const std::size_t before = peak = held.load();
    work();
    return peak - before;
}

}  // namespace rubble

// The aligned forms are left to the library: it pairs them with each other.
void* operator new(std::size_t size) { return rubble::Take(size); }
void* operator new[](std::size_t size) { return rubble::Take(size); }
void operator delete(void* memory) noexcept { rubble::Give(memory); }
void operator delete[](void* memory) noexcept { rubble::Give(memory); }
void operator delete(void* memory, std::size_t) noexcept { rubble::Give(memory); }
void operator delete[](void* memory, std::size_t) noexcept { rubble::Give(memory); }
