// Counts heap allocations through a replaced global operator new (defined once, in alloc_counter.cpp).
#pragma once

#include <cstdint>

uint64_t heapAllocations();
