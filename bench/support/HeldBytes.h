// The bytes the allocator has handed out and not yet had back, heap and mapped blocks together:
// what a benchmark reads before and after building something to learn what it really holds.
#pragma once

#include <cstddef>

namespace bench {

std::size_t heldBytes();

} // namespace bench
