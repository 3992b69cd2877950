#include "core/TQ_ObjectPool.h"
#include "core/TLongJobMemoryScope.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUARVO_ITEM_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVO_ITEM_POOL 0
#endif
#endif
#ifndef QUARVO_ITEM_POOL
#define QUARVO_ITEM_POOL 1
#endif

namespace quarvo {

#if QUARVO_ITEM_POOL

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t ClassCount = ItemPoolMaxSize / Granule;
// Slabs go back: each counts its blocks in use in a header (its first block); when a thread's frees empty a few slabs
// of a size and half of that size's free blocks in the shared store lie in slabs that seem empty, the store is
// searched for the slabs whose every block it holds. Those are kept for the next slab of any size, up to
// KeptEmptySlabs, and given back to the system beyond, so that the memory of a large tree that was freed does not
// stay with the pool for the life of the process, nor with one size of item.
// A slab, and the most a thread keeps free of one size before it hands them to the shared store. Slabs are mapped
// from the system at an address that is a multiple of their size, so that a block finds its slab's header by masking.
constexpr std::size_t PieceBytes = std::size_t(256) * 1024;
// The wholly free slabs kept mapped for the next slab that any size needs (64 MB); those beyond go back to the
// system. A round of work that frees and makes again up to this much (reading a large table once more) takes its
// slabs from here instead of faulting new pages in.
constexpr std::size_t KeptEmptySlabs = 256;
// A thread searches the store for the wholly free slabs of a size once a few slabs of it seemed to become empty by
// its frees and half of the size's free blocks in the store lie in such slabs: so that a search costs a small
// multiple of the memory it gives back.
constexpr int SearchAfterEmptied = 4;
constexpr std::size_t SearchShare = 2;

struct TFreeBlock {
    TFreeBlock* Next;
};

// The first block of each slab.
struct TSlabHeader {
    // The slab's blocks handed out less those freed: a hint only, since the threads that make and free its blocks
    // count without a lock (an update may get lost when two threads count at once). Its fall to zero starts a search.
    std::atomic<std::int32_t> InUse;
    // During a search (under the store's lock): the slab's blocks found in the store's pieces, chained.
    std::uint32_t Found;
    TFreeBlock* Chain;
};
static_assert(sizeof(TSlabHeader) <= Granule);

TSlabHeader& HeaderOf(const void* Block) {
    return *reinterpret_cast<TSlabHeader*>(reinterpret_cast<std::uintptr_t>(Block) & ~std::uintptr_t(PieceBytes - 1));
}

// A chain of free blocks of one size.
struct TPiece {
    TFreeBlock* Head = nullptr;
    std::size_t Count = 0;
};

std::size_t ClassOf(std::size_t Size) {
    return Size == 0 ? 0 : (Size - 1) / Granule;
}

std::size_t BlockSize(std::size_t Class) {
    return (Class + 1) * Granule;
}

constexpr std::size_t PieceCountOf(std::size_t Class) {
    return PieceBytes / ((Class + 1) * Granule);
}

// The blocks of one piece for each size, looked up: a division on every free would cost more than the rest of it.
constexpr auto PieceCounts = [] {
    std::array<std::size_t, ClassCount> counts{};
    for (std::size_t c = 0; c < ClassCount; ++c) counts[c] = PieceCountOf(c);
    return counts;
}();

std::size_t PieceCount(std::size_t Class) {
    return PieceCounts[Class];
}

// The blocks of a slab: all but its first, which holds the header.
std::size_t SlabCapacity(std::size_t Class) {
    return PieceCount(Class) - 1;
}

// The pieces no thread holds, and the wholly free slabs kept for reuse. Never destroyed: items freed while static
// objects are destroyed still find it.
struct TSharedStore {
    std::mutex Lock;
    std::vector<TPiece> Pieces[ClassCount];
    std::size_t Blocks[ClassCount] = {};   // the blocks of Pieces
    std::vector<char*> EmptySlabs;   // at most KeptEmptySlabs
};

// The free memory at the general heap's top that it keeps for the next allocations (16 MB). The slabs came from the
// general heap and held its top in place, so that it kept the memory of freed strings and arrays for the next round
// of work without bound; mapped apart, they let the heap give its top back after each large free and fault it in
// again at the next round (reading a large table again took a fifth longer). Blocks from 128 KiB up stay mapped apart
// (setting the top fixes the size from which the heap maps them at that default).
constexpr int GeneralHeapKeptTop = 16 << 20;

TSharedStore& SharedStore() {
    static TSharedStore* store = [] {
        auto* s = new TSharedStore;
        s->EmptySlabs.reserve(KeptEmptySlabs);
        mallopt(M_TRIM_THRESHOLD, GeneralHeapKeptTop);
        return s;
    }();
    return *store;
}

// A new slab from the system, aligned to its size; null when the system has no memory left.
char* MapSlab() noexcept {
    void* p = mmap(nullptr, PieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // the system maps a new region just below the one before, so that most slabs are aligned at the first try
    if (reinterpret_cast<std::uintptr_t>(p) % PieceBytes == 0) return static_cast<char*>(p);
    munmap(p, PieceBytes);
    p = mmap(nullptr, 2 * PieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    char* begin = static_cast<char*>(p);
    char* slab = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + PieceBytes - 1) &
                                         ~std::uintptr_t(PieceBytes - 1));
    if (slab != begin) munmap(begin, std::size_t(slab - begin));
    if (char* end = begin + 2 * PieceBytes; end != slab + PieceBytes)
        munmap(slab + PieceBytes, std::size_t(end - (slab + PieceBytes)));
    return slab;
}

// Gives the slabs whose every block lies in the store's pieces of Class back: to the kept empty slabs as far as there
// is room, to the system beyond. A block of a slab that is still partly in use, or whose free blocks a thread holds,
// is never touched. Runs under the lock. One walk over the pieces: the blocks of the slabs that seem empty are
// chained in their slab's header, the others into new pieces; a slab whose blocks turn out not to be all there gives
// its chain back as a piece.
void ReleaseWhollyFreeSlabs(TSharedStore& Store, std::size_t Class) noexcept {
    std::vector<TPiece>& pieces = Store.Pieces[Class];
    const std::size_t capacity = SlabCapacity(Class);
    std::vector<TPiece> kept;
    std::vector<TSlabHeader*> seemEmpty;
    try {
        // the pieces the walk fills, and those of the slabs that seem empty (at most one per block)
        kept.reserve(3 * (Store.Blocks[Class] / capacity + 1));
        seemEmpty.reserve(2 * (Store.Blocks[Class] / capacity + 1));
    } catch (...) {
        return;   // the slabs stay until the next search
    }
    TPiece current;
    for (const TPiece& piece : pieces)
        for (TFreeBlock* block = piece.Head; block;) {
            TFreeBlock* next = block->Next;
            TSlabHeader& header = HeaderOf(block);
            bool inSlab = header.Found > 0;
            if (!inSlab && header.InUse.load(std::memory_order_relaxed) <= 0 &&
                seemEmpty.size() < seemEmpty.capacity()) {
                seemEmpty.push_back(&header);
                inSlab = true;
            }
            if (inSlab) {
                block->Next = header.Chain;
                header.Chain = block;
                ++header.Found;
            } else {
                block->Next = current.Head;
                current.Head = block;
                if (++current.Count == capacity) {
                    kept.push_back(current);
                    current = TPiece();
                }
            }
            block = next;
        }
    std::size_t released = 0;
    for (TSlabHeader* header : seemEmpty) {
        const TPiece chain{header->Chain, header->Found};
        header->Chain = nullptr;
        header->Found = 0;
        if (chain.Count == capacity) {
            ++released;
            if (Store.EmptySlabs.size() < KeptEmptySlabs)
                Store.EmptySlabs.push_back(reinterpret_cast<char*>(header));
            else
                munmap(header, PieceBytes);
        } else if (kept.size() < kept.capacity()) {
            kept.push_back(chain);
        } else {
            // no room left to note it (not expected: the room was counted): its blocks join the open piece
            TFreeBlock* tail = chain.Head;
            while (tail->Next) tail = tail->Next;
            tail->Next = current.Head;
            current.Head = chain.Head;
            current.Count += chain.Count;
        }
    }
    if (current.Count) {
        if (kept.size() < kept.capacity()) {
            kept.push_back(current);
        } else {
            TPiece& last = kept.back();
            TFreeBlock* tail = current.Head;
            while (tail->Next) tail = tail->Next;
            tail->Next = last.Head;
            last.Head = current.Head;
            last.Count += current.Count;
        }
    }
    pieces.swap(kept);
    Store.Blocks[Class] -= released * capacity;
}

// False when the store has no memory left to note the piece: the caller keeps it. With Emptied, the slabs of Class
// that seemed to become empty by the caller's frees: the store is searched for the wholly free slabs when enough of
// its blocks lie in them, and Emptied is set to zero.
bool GiveToStore(std::size_t Class, const TPiece& Piece, int* Emptied = nullptr) noexcept {
    if (Piece.Count == 0 && !Emptied) return true;
    try {
        TSharedStore& store = SharedStore();
        const std::lock_guard<std::mutex> lock(store.Lock);
        if (Piece.Count) {
            store.Pieces[Class].push_back(Piece);
            store.Blocks[Class] += Piece.Count;
        }
        if (Emptied && std::size_t(*Emptied) * SlabCapacity(Class) * SearchShare >= store.Blocks[Class]) {
            ReleaseWhollyFreeSlabs(store, Class);
            *Emptied = 0;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// A piece from the store; an empty piece when the store has none.
TPiece TakeFromStore(TSharedStore& Store, std::size_t Class) {
    std::vector<TPiece>& pieces = Store.Pieces[Class];
    if (pieces.empty()) return TPiece();
    const TPiece piece = pieces.back();
    pieces.pop_back();
    Store.Blocks[Class] -= piece.Count;
    return piece;
}

// A kept empty slab or a new one from the system; raises std::bad_alloc when there is none.
char* TakeSlab(TSharedStore& Store) {
    if (!Store.EmptySlabs.empty()) {
        char* slab = Store.EmptySlabs.back();
        Store.EmptySlabs.pop_back();
        return slab;
    }
    char* slab = MapSlab();
    if (!slab) throw std::bad_alloc();
    return slab;
}

// The blocks from Begin to End chained into a piece.
TPiece ChainBlocks(char* Begin, char* End, std::size_t Size) {
    TPiece piece;
    for (char* block = End; block - Begin >= std::ptrdiff_t(Size);) {
        block -= Size;
        reinterpret_cast<TFreeBlock*>(block)->Next = piece.Head;
        piece.Head = reinterpret_cast<TFreeBlock*>(block);
        ++piece.Count;
    }
    return piece;
}

// The free lists of one thread. Plain data, so that they stay usable while the thread's other objects are destroyed;
// the guard below hands them to the store when the thread ends. Blocks freed after that stay with the ending thread.
struct TThreadLists {
    TPiece Lists[ClassCount];
    // The part of the newest slab of each size that no block was taken from yet. Its blocks are handed out one after
    // the other, so that a slab's pages are touched only as far as they are used: a start-up that makes a few items
    // of a size faults in a few pages, not a whole slab.
    char* Fresh[ClassCount] = {};
    char* FreshEnd[ClassCount] = {};
    // The slabs of each size that seemed to become empty by this thread's frees, less those it used again.
    int Emptied[ClassCount] = {};
    bool Guarded = false;   // the guard of this thread is constructed
    bool Retired = false;   // the guard has run: it must not be touched again
};

// Initial-exec: the library is linked by the programs, not opened at run time, and the look-up of a general-dynamic
// thread variable costs as much as the rest of an allocation.
thread_local TThreadLists ThreadLists __attribute__((tls_model("initial-exec")));

struct TThreadListsGuard {
    ~TThreadListsGuard() {
        ThreadLists.Retired = true;
        for (std::size_t c = 0; c < ClassCount; ++c) {
            if (GiveToStore(c, ThreadLists.Lists[c])) ThreadLists.Lists[c] = TPiece();
            // the untouched rest of its newest slab goes to the store as well
            if (ThreadLists.Fresh[c] != ThreadLists.FreshEnd[c] &&
                GiveToStore(c, ChainBlocks(ThreadLists.Fresh[c], ThreadLists.FreshEnd[c], BlockSize(c))))
                ThreadLists.Fresh[c] = ThreadLists.FreshEnd[c] = nullptr;
        }
    }
};

thread_local TThreadListsGuard ThreadListsGuard;

// Counts Block as handed out in its slab's header.
inline void CountHandedOut(TThreadLists& T, std::size_t Class, void* Block) {
    std::atomic<std::int32_t>& inUse = HeaderOf(Block).InUse;
    const std::int32_t used = inUse.load(std::memory_order_relaxed);
    inUse.store(used + 1, std::memory_order_relaxed);
    if (used == 0) --T.Emptied[Class];
}

void* RefillAndTake(TThreadLists& T, std::size_t Class) {
    if (!T.Guarded && !T.Retired) {
        (void)&ThreadListsGuard;   // its first use constructs the guard of this thread
        T.Guarded = true;
    }
    // The fresh part of the newest slab is used up: the pieces that other threads gave back come before a new slab.
    TSharedStore& store = SharedStore();
    const std::lock_guard<std::mutex> lock(store.Lock);
    TPiece piece = TakeFromStore(store, Class);
    if (piece.Head) {
        TFreeBlock* block = piece.Head;
        piece.Head = block->Next;
        --piece.Count;
        T.Lists[Class] = piece;
        CountHandedOut(T, Class, block);
        return block;
    }
    char* slab = TakeSlab(store);
    auto* header = reinterpret_cast<TSlabHeader*>(slab);
    header->InUse.store(1, std::memory_order_relaxed);
    header->Found = 0;
    header->Chain = nullptr;
    const std::size_t size = BlockSize(Class);
    T.Fresh[Class] = slab + 2 * size;
    T.FreshEnd[Class] = slab + PieceCount(Class) * size;
    return slab + size;
}

} // namespace

void* AllocateItemMemory(std::size_t Size) {
    if (Size > ItemPoolMaxSize) return ::operator new(Size);
    const std::size_t c = ClassOf(Size);
    TThreadLists& t = ThreadLists;
    TPiece& list = t.Lists[c];
    void* block;
    if (TFreeBlock* head = list.Head) {
        list.Head = head->Next;
        --list.Count;
        // the blocks of a freed tree lie anywhere: the next one is fetched while this one is used
        if (list.Head) __builtin_prefetch(list.Head);
        block = head;
    } else if (char*& fresh = t.Fresh[c]; fresh != t.FreshEnd[c]) {
        block = fresh;
        fresh += BlockSize(c);
    } else {
        return RefillAndTake(t, c);
    }
    CountHandedOut(t, c, block);
    return block;
}

void FreeItemMemory(void* Block, std::size_t Size) noexcept {
    if (!Block) return;
    if (Size > ItemPoolMaxSize) {
        ::operator delete(Block);
        return;
    }
    const std::size_t c = ClassOf(Size);
    auto* block = static_cast<TFreeBlock*>(Block);
    TThreadLists& t = ThreadLists;
    TPiece& list = t.Lists[c];
    block->Next = list.Head;
    list.Head = block;
    ++list.Count;
    std::atomic<std::int32_t>& inUse = HeaderOf(block).InUse;
    const std::int32_t used = inUse.load(std::memory_order_relaxed) - 1;
    inUse.store(used, std::memory_order_relaxed);
    if (used == 0 && ++t.Emptied[c] >= SearchAfterEmptied && !t.Retired) {
        // the slab of this block seems empty, as do enough others: this thread's free blocks of the size go to
        // the store, which is searched for the wholly free slabs
        if (GiveToStore(c, list, &t.Emptied[c])) list = TPiece();
    } else if (list.Count >= 2 * PieceCount(c) && GiveToStore(c, list)) {
        // a thread that frees what others make hands its surplus back in whole pieces
        list = TPiece();
    }
}

void ReleaseFreedMemory() noexcept {
    try {
        TSharedStore& store = SharedStore();
        const std::lock_guard<std::mutex> lock(store.Lock);
        for (char* slab : store.EmptySlabs) munmap(slab, PieceBytes);
        store.EmptySlabs.clear();   // keeps its room, so that the search never allocates
    } catch (...) {
        // the kept slabs stay until the next call
    }
    malloc_trim(0);
}

#else

void ReleaseFreedMemory() noexcept {
    malloc_trim(0);
}

void* AllocateItemMemory(std::size_t Size) {
    return ::operator new(Size);
}

void FreeItemMemory(void* Block, std::size_t) noexcept {
    ::operator delete(Block);
}

#endif

} // namespace quarvo
