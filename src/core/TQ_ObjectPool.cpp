#include "core/TQ_ObjectPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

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
// A slab, and the most a thread keeps free of one size before it hands them to the shared store.
constexpr std::size_t PieceBytes = std::size_t(256) * 1024;

struct TFreeBlock {
    TFreeBlock* Next;
};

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

// The pieces no thread holds. Never destroyed: items freed while static objects are destroyed still find it.
struct TSharedStore {
    std::mutex Lock;
    std::vector<TPiece> Pieces[ClassCount];
};

TSharedStore& SharedStore() {
    static TSharedStore* store = new TSharedStore;
    return *store;
}

// False when the store has no memory left to note the piece: the caller keeps it.
bool GiveToStore(std::size_t Class, const TPiece& Piece) noexcept {
    if (Piece.Count == 0) return true;
    try {
        TSharedStore& store = SharedStore();
        const std::lock_guard<std::mutex> lock(store.Lock);
        store.Pieces[Class].push_back(Piece);
        return true;
    } catch (...) {
        return false;
    }
}

// A piece from the store; an empty piece when the store has none.
TPiece TakeFromStore(std::size_t Class) {
    TSharedStore& store = SharedStore();
    const std::lock_guard<std::mutex> lock(store.Lock);
    std::vector<TPiece>& pieces = store.Pieces[Class];
    if (pieces.empty()) return TPiece();
    const TPiece piece = pieces.back();
    pieces.pop_back();
    return piece;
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

void* RefillAndTake(TThreadLists& T, std::size_t Class) {
    if (!T.Guarded && !T.Retired) {
        (void)&ThreadListsGuard;   // its first use constructs the guard of this thread
        T.Guarded = true;
    }
    // The fresh part of the newest slab is used up: the pieces that other threads gave back come before a new slab.
    TPiece piece = TakeFromStore(Class);
    if (piece.Head) {
        TFreeBlock* block = piece.Head;
        piece.Head = block->Next;
        --piece.Count;
        T.Lists[Class] = piece;
        return block;
    }
    char* slab = static_cast<char*>(::operator new(PieceBytes));
    const std::size_t size = BlockSize(Class);
    T.Fresh[Class] = slab + size;
    T.FreshEnd[Class] = slab + PieceCount(Class) * size;
    return slab;
}

} // namespace

void* AllocateItemMemory(std::size_t Size) {
    if (Size > ItemPoolMaxSize) return ::operator new(Size);
    const std::size_t c = ClassOf(Size);
    TThreadLists& t = ThreadLists;
    TPiece& list = t.Lists[c];
    if (TFreeBlock* block = list.Head) {
        list.Head = block->Next;
        --list.Count;
        // the blocks of a freed tree lie anywhere: the next one is fetched while this one is used
        if (list.Head) __builtin_prefetch(list.Head);
        return block;
    }
    if (char*& fresh = t.Fresh[c]; fresh != t.FreshEnd[c]) {
        char* block = fresh;
        fresh += BlockSize(c);
        return block;
    }
    return RefillAndTake(t, c);
}

void FreeItemMemory(void* Block, std::size_t Size) noexcept {
    if (!Block) return;
    if (Size > ItemPoolMaxSize) {
        ::operator delete(Block);
        return;
    }
    const std::size_t c = ClassOf(Size);
    auto* block = static_cast<TFreeBlock*>(Block);
    TPiece& list = ThreadLists.Lists[c];
    block->Next = list.Head;
    list.Head = block;
    // a thread that frees what others make hands its surplus back in whole pieces
    if (++list.Count >= 2 * PieceCount(c) && GiveToStore(c, list)) list = TPiece();
}

#else

void* AllocateItemMemory(std::size_t Size) {
    return ::operator new(Size);
}

void FreeItemMemory(void* Block, std::size_t) noexcept {
    ::operator delete(Block);
}

#endif

} // namespace quarvo
