// The item pool: blocks of every size, and blocks that one thread frees for another thread's use.
#include "core/TQ_ObjectPool.h"
#include "support/FreedHeap.h"
#include "support/QuarvoTest.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace quarvo;

class TQ_ObjectPoolTest : public QuarvoTest {};

// Every size up to the largest the pool serves and beyond it: the blocks are aligned, lie apart and hold their whole
// size (a block carved too small would overwrite its neighbour's pattern).
TEST_F(TQ_ObjectPoolTest, BlocksOfEverySizeLieApart) {
    for (std::size_t size : {std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(24), std::size_t(64),
                             std::size_t(136), std::size_t(255), ItemPoolMaxSize, ItemPoolMaxSize + 1,
                             std::size_t(4000)}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 3000; ++i) {
            auto* block = static_cast<unsigned char*>(AllocateItemMemory(size));
            if (size <= ItemPoolMaxSize) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
            }
            std::memset(block, i & 0xFF, size);
            blocks.push_back(block);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t k = 0; k < size; ++k)
                if (blocks[i][k] != (i & 0xFF)) FAIL() << "block " << i << " overwritten at byte " << k;
        for (unsigned char* block : blocks) FreeItemMemory(block, size);
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// A thread that ends hands its free blocks over: a new thread reuses them instead of taking new memory. Without the
// hand-over, the blocks freed by a thread that has ended could never be used again.
TEST_F(TQ_ObjectPoolTest, BlocksOfAnEndedThreadAreReusedByAnother) {
    constexpr std::size_t size = 248;
    // the ending thread frees half of what it made: fewer blocks than a thread hands over on its own
    std::set<void*> freed;
    std::vector<void*> kept;
    // std::thread: join returns only after the thread's own lists were handed over (QThread::wait may return
    // before a thread's thread-local data is destroyed)
    std::thread maker([&freed, &kept] {
        for (int i = 0; i < 1000; ++i) {
            void* block = AllocateItemMemory(size);
            if (i % 2)
                kept.push_back(block);
            else
                freed.insert(block);
        }
        for (void* block : freed) FreeItemMemory(block, size);
    });
    maker.join();

    int reused = 0;
    std::thread user([&freed, &reused] {
        std::vector<void*> blocks;
        for (int i = 0; i < 5000; ++i) blocks.push_back(AllocateItemMemory(size));
        for (void* block : blocks) reused += freed.count(block) ? 1 : 0;
        for (void* block : blocks) FreeItemMemory(block, size);
    });
    user.join();
    for (void* block : kept) FreeItemMemory(block, size);
    EXPECT_EQ(reused, int(freed.size()));
}

// The part of a slab that an ended thread never used goes to the next thread that asks for that size: without it, every
// short thread that made one item would leave most of a slab behind for good.
TEST_F(TQ_ObjectPoolTest, UnusedRestOfAnEndedThreadsSlabIsReused) {
    constexpr std::size_t size = 200;   // a size that no other test of this program uses
    char* first = nullptr;
    std::thread maker([&first] { first = static_cast<char*>(AllocateItemMemory(size)); });
    maker.join();
    char* next = nullptr;
    std::thread user([&next] { next = static_cast<char*>(AllocateItemMemory(size)); });
    user.join();
    EXPECT_GT(next, first);
    EXPECT_LT(next, first + 256 * 1024);
    FreeItemMemory(next, size);
    FreeItemMemory(first, size);
}

// Blocks made on one thread and freed on another come back to the thread that frees them. Every hundredth block
// stays in use, so that no slab is wholly free (such a slab would go back to the system).
TEST_F(TQ_ObjectPoolTest, BlocksFreedOnAnotherThreadAreReused) {
    constexpr std::size_t size = 232;
    constexpr int count = 20000;
    std::vector<void*> made;
    std::thread maker([&made] {
        for (int i = 0; i < count; ++i) made.push_back(AllocateItemMemory(size));
    });
    maker.join();
    std::vector<void*> inUse;
    std::set<void*> freed;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (i % 100 == 0) {
            inUse.push_back(made[i]);
        } else {
            FreeItemMemory(made[i], size);
            freed.insert(made[i]);
        }
    std::vector<void*> again;
    for (std::size_t i = 0; i < freed.size(); ++i) again.push_back(AllocateItemMemory(size));
    int reused = 0;
    for (void* block : again) reused += freed.count(block) ? 1 : 0;
    for (void* block : again) FreeItemMemory(block, size);
    for (void* block : inUse) FreeItemMemory(block, size);
    // nearly all: a few blocks of a list that the thread held before may come first
    EXPECT_GE(reused, int(freed.size()) * 9 / 10);
}
namespace {

constexpr std::uintptr_t SlabBytes = 256 * 1024;

char* SlabOf(const void* Block) {
    return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(Block) & ~(SlabBytes - 1));
}

// False once the system took the page of Address back from the process.
bool IsMapped(const void* Address) {
    unsigned char resident = 0;
    auto* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(Address) &
                                         ~std::uintptr_t(sysconf(_SC_PAGESIZE) - 1));
    return mincore(page, 1, &resident) == 0;
}

} // namespace

// Freeing a large tree gives the slabs it wholly occupied back: the pool keeps 64 MB of them for the next slabs of
// any size, the rest goes back to the system. A slab that still holds a block in use stays, and that block keeps
// every byte written into it, also while the pool hands the freed memory out again for items of another size.
TEST_F(TQ_ObjectPoolTest, WhollyFreeSlabsGoBackAndBlocksInUseAreKept) {
    constexpr std::size_t size = 168;   // sizes that no other test of this program uses
    constexpr std::size_t otherSize = 72;
    constexpr int count = 600000;       // about 400 slabs
    std::vector<char*> blocks;
    for (int i = 0; i < count; ++i) blocks.push_back(static_cast<char*>(AllocateItemMemory(size)));
    // one block stays in use in every twentieth slab
    std::map<char*, std::vector<char*>> bySlab;
    for (char* block : blocks) bySlab[SlabOf(block)].push_back(block);
    ASSERT_GE(bySlab.size(), 390u);
    std::vector<char*> kept;
    std::set<char*> keptSlabs;
    int slabIndex = 0;
    for (auto& [slab, inSlab] : bySlab)
        if (slabIndex++ % 20 == 7) {
            kept.push_back(inSlab[inSlab.size() / 2]);
            keptSlabs.insert(slab);
        }
    for (std::size_t i = 0; i < kept.size(); ++i) std::memset(kept[i], int(i % 250) + 1, size);
    const std::set<char*> keptSet(kept.begin(), kept.end());
    for (char* block : blocks)
        if (!keptSet.count(block)) FreeItemMemory(block, size);

    std::set<char*> freedSlabs;
    int released = 0;
    for (const auto& [slab, inSlab] : bySlab) {
        if (keptSlabs.count(slab)) {
            EXPECT_TRUE(IsMapped(slab)) << "a slab with a block in use was given back";
        } else {
            freedSlabs.insert(slab);
            released += IsMapped(slab) ? 0 : 1;
        }
    }
    // all but the 256 slabs the pool keeps and those it has not searched for yet: it searches once half of the free
    // blocks of the size lie in slabs that seem empty, and the slabs in use hold free blocks too
    const int whollyFree = int(freedSlabs.size());
    EXPECT_GE(released, whollyFree - 256 - int(keptSlabs.size()) - 4) << "of " << whollyFree << " wholly free slabs";

    // items of another size take the slabs the pool kept
    std::vector<char*> others;
    std::set<char*> otherSlabs;
    for (int i = 0; i < 200000; ++i) {
        others.push_back(static_cast<char*>(AllocateItemMemory(otherSize)));
        std::memset(others.back(), 0, otherSize);
        otherSlabs.insert(SlabOf(others.back()));
    }
    int reusedSlabs = 0;
    for (char* slab : otherSlabs) reusedSlabs += freedSlabs.count(slab) ? 1 : 0;
    EXPECT_GE(reusedSlabs, int(otherSlabs.size()) / 2) << "of " << otherSlabs.size();
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t k = 0; k < size; ++k)
            if (kept[i][k] != char(i % 250 + 1)) FAIL() << "block in use " << i << " overwritten at byte " << k;
    for (char* block : others) FreeItemMemory(block, otherSize);
    for (char* block : kept) FreeItemMemory(block, size);
}

// Threads that make and free items of many sizes at once, in an order that leaves slabs partly used and hands blocks
// from thread to thread: a slab given back while another thread still used or held one of its blocks would show as
// a block whose contents changed, or a crash.
TEST_F(TQ_ObjectPoolTest, ThreadsThatMakeAndFreeAtOnceKeepTheirBlocks) {
    constexpr int threads = 4;
    std::vector<std::vector<std::pair<unsigned char*, std::size_t>>> handed(threads);
    std::vector<int> faults(threads, 0);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([t, &handed, &faults] {
            std::mt19937 random(unsigned(t) + 1);
            std::vector<std::pair<unsigned char*, std::size_t>> live;
            auto check = [&faults, t](unsigned char* block, std::size_t size) {
                const auto mark = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(block) >> 4);
                for (std::size_t k = 0; k < size; ++k)
                    if (block[k] != mark) {
                        ++faults[t];
                        return;
                    }
            };
            for (int round = 0; round < 5; ++round) {
                for (int i = 0; i < 150000; ++i) {
                    const std::size_t size = 8 + random() % (ItemPoolMaxSize - 8);
                    auto* block = static_cast<unsigned char*>(AllocateItemMemory(size));
                    std::memset(block, static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(block) >> 4), size);
                    live.emplace_back(block, size);
                }
                // every other round all but every tenth block go in a random order, the others stay for the next
                // round, in which all go in the order they were made (so that whole slabs become free)
                const bool partly = round % 2 == 0;
                if (partly) std::shuffle(live.begin(), live.end(), random);
                std::vector<std::pair<unsigned char*, std::size_t>> left;
                for (std::size_t i = 0; i < live.size(); ++i) {
                    check(live[i].first, live[i].second);
                    if (partly && i % 10 == 0)
                        left.push_back(live[i]);
                    else
                        FreeItemMemory(live[i].first, live[i].second);
                }
                live.swap(left);
            }
            handed[t] = std::move(live);
        });
    for (std::thread& thread : running) thread.join();
    // what each thread left is freed by another
    for (int t = 0; t < threads; ++t)
        for (auto [block, size] : handed[(t + 1) % threads]) {
            const auto mark = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(block) >> 4);
            for (std::size_t k = 0; k < size; ++k)
                if (block[k] != mark) {
                    ++faults[t];
                    break;
                }
            FreeItemMemory(block, size);
        }
    for (int t = 0; t < threads; ++t) EXPECT_EQ(faults[t], 0) << "thread " << t;
}

// The memory that a long job freed (heap blocks and pool items) goes back to the system when the outermost job ends:
// not while an inner job ends, and the blocks still in use keep their bytes. Without the release it stayed resident,
// held by the few blocks in use above it.
TEST_F(TQ_ObjectPoolTest, TheOutermostLongJobGivesTheMemoryFreedDuringItBack) {
    constexpr std::int64_t MB = 1 << 20;
    ReleaseFreedMemory();   // what the tests before left
    const std::int64_t before = test::ResidentBytes();
    std::optional<test::TFreedHeap> freed;
    {
        const TLongJobMemoryScope job;
        freed.emplace(96 * MB, 32 * MB);
        { const TLongJobMemoryScope inner; }
        EXPECT_GT(test::ResidentBytes() - before, 64 * MB);
    }
    EXPECT_LT(test::ResidentBytes() - before, 16 * MB);
    EXPECT_TRUE(freed->KeptIntact());
}
#endif

