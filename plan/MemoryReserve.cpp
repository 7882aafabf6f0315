#include "plan/MemoryReserve.h"

#include <cstdlib>

namespace {

// Room for the stacks of a few painting threads; never touched, so never resident.
constexpr std::size_t kReserveBytes = 64u * 1024 * 1024;
void* reserve = nullptr;

}  // namespace

void MemoryReserve::Take() {
    if (!reserve) reserve = std::malloc(kReserveBytes);
}

void MemoryReserve::Release() {
    std::free(reserve);
    reserve = nullptr;
}
