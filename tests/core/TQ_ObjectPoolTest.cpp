// The item pool: blocks of every size, and blocks that one thread frees for another thread's use.
#include "core/TQ_ObjectPool.h"
#include "support/QuarvoTest.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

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

// Blocks made on one thread and freed on another come back to the thread that frees them.
TEST_F(TQ_ObjectPoolTest, BlocksFreedOnAnotherThreadAreReused) {
    constexpr std::size_t size = 232;
    constexpr int count = 20000;
    std::vector<void*> made;
    std::thread maker([&made] {
        for (int i = 0; i < count; ++i) made.push_back(AllocateItemMemory(size));
    });
    maker.join();
    for (void* block : made) FreeItemMemory(block, size);
    const std::set<void*> freed(made.begin(), made.end());
    std::vector<void*> again;
    for (int i = 0; i < count; ++i) again.push_back(AllocateItemMemory(size));
    int reused = 0;
    for (void* block : again) reused += freed.count(block) ? 1 : 0;
    for (void* block : again) FreeItemMemory(block, size);
    // nearly all: a few blocks of a list that the thread held before may come first
    EXPECT_GE(reused, count * 9 / 10);
}
#endif
