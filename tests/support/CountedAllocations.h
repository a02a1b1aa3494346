#pragma once
// Counts the allocations a test program makes through the global allocation functions, for the tests
// that check a hot path allocates nothing.
//
// This header defines the program's replacement operator new and delete, so a test program includes
// it in exactly one of its files. The sanitizers bring allocation functions of their own; under them
// nothing is replaced and CountedAllocations::Available is false (the tests skip).
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BRENNICUP_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENNICUP_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef BRENNICUP_COUNT_ALLOCATIONS
#define BRENNICUP_COUNT_ALLOCATIONS 1
#endif

namespace CountedAllocations {
inline constexpr bool Available = BRENNICUP_COUNT_ALLOCATIONS != 0;
inline bool counting = false;
inline long count = 0;

// Allocations made while one of these lives; counting stops when it goes.
class Scope {
public:
    Scope() {
        count = 0;
        counting = true;
    }
    ~Scope() { counting = false; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    long Count() const { return count; }
};
} // namespace CountedAllocations

#if BRENNICUP_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
    if (CountedAllocations::counting) ++CountedAllocations::count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (CountedAllocations::counting) ++CountedAllocations::count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
