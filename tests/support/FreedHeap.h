// Memory that a long job used for a while and freed, as the heap then holds it: a large region of small blocks of the
// general heap, freed but for about one block of every 256 KiB, which keep the region from the heap's top and from
// being returned whole, and items of the item pool, all freed. Used by the tests of the long jobs that give such
// memory back.
#pragma once

#include "core/TLongJobMemoryScope.h"
#include "core/TQ_ObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace quarvo::test {

// The resident size of the process in bytes (the second field of /proc/self/statm); 0 where it cannot be read.
inline std::int64_t ResidentBytes() {
    long pages[2] = {0, 0};
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages[0], &pages[1]) != 2) pages[1] = 0;
        std::fclose(statm);
    }
    return std::int64_t(pages[1]) * sysconf(_SC_PAGESIZE);
}

// Made and freed when constructed; the heap blocks kept in use, each filled with its own byte, are freed when
// destroyed.
class TFreedHeap {
public:
    static constexpr std::size_t HeapBlock = 2000;       // from the general heap
    static constexpr std::size_t ItemBlock = 184;        // from the item pool; a size no other test uses
    static constexpr std::size_t KeptEvery = 128;        // about one block of the heap's blocks in 256 KiB stays

    // Fills about AHeapBytes of heap blocks and AItemBytes of pool items, then frees all but the kept ones.
    TFreedHeap(std::size_t AHeapBytes, std::size_t AItemBytes) {
        std::vector<char*> blocks;
        for (std::size_t i = 0; i < AHeapBytes / HeapBlock; ++i) {
            auto* block = new char[HeapBlock];
            std::memset(block, int(i & 0x7F) + 1, HeapBlock);
            blocks.push_back(block);
        }
        std::vector<void*> items;
        for (std::size_t i = 0; i < AItemBytes / ItemBlock; ++i) {
            void* item = AllocateItemMemory(ItemBlock);
            std::memset(item, 0x5A, ItemBlock);
            items.push_back(item);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (i % KeptEvery == 0)
                Kept.push_back(blocks[i]);
            else
                delete[] blocks[i];
        for (void* item : items) FreeItemMemory(item, ItemBlock);
    }
    ~TFreedHeap() {
        for (char* block : Kept) delete[] block;
    }
    TFreedHeap(const TFreedHeap&) = delete;
    TFreedHeap& operator=(const TFreedHeap&) = delete;

    // Every kept block still holds its bytes.
    bool KeptIntact() const {
        for (std::size_t k = 0; k < Kept.size(); ++k) {
            const char expected = char(int((k * KeptEvery) & 0x7F) + 1);
            for (std::size_t b = 0; b < HeapBlock; ++b)
                if (Kept[k][b] != expected) return false;
        }
        return true;
    }

private:
    std::vector<char*> Kept;
};

} // namespace quarvo::test
