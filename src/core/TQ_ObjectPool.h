// The memory of the items of persisted objects (TQ_Object and every class below it: property values, child objects,
// loaded nodes). A tree of a million items makes and frees a million small objects at a time; the general heap
// spends most of a load on them (consolidating its small free blocks, returning pages and faulting them in again).
// Here small items come from per-thread free lists of fixed-size blocks, carved out of slabs of 256 KiB:
//   - a new slab's blocks are handed out in address order as they are asked for, so that its pages are touched only
//     as far as it is used (a start-up that makes a few items of a size faults in a few pages, not the whole slab);
//   - sizes up to ItemPoolMaxSize bytes in steps of 16; larger and over-aligned items use the general heap;
//   - a block freed on another thread than the one that made it goes to that thread's lists;
//   - a thread hands its free blocks to a shared store in pieces of 256 KiB, and when it ends (with the unused rest of
//     its newest slabs), so that another thread reuses them: a thread that only frees what another makes does not
//     grow without bound;
//   - a slab whose every block is free again goes back: up to 64 MB of such slabs are kept for the next slab of any
//     size, those beyond are given back to the system, so that a large tree that was freed keeps its memory neither
//     with the pool for the life of the process nor with one size of item.
// Builds with AddressSanitizer take every item from the general heap, so that it still sees each use after free.
#pragma once

#include <cstddef>

namespace quarvo {

inline constexpr std::size_t ItemPoolMaxSize = 256;

// A block of at least Size bytes, aligned to 16 bytes when Size <= ItemPoolMaxSize (the general heap's otherwise).
// Raises std::bad_alloc when no memory is left.
void* AllocateItemMemory(std::size_t Size);
// Gives back a block of AllocateItemMemory with the same Size.
void FreeItemMemory(void* Block, std::size_t Size) noexcept;

} // namespace quarvo
