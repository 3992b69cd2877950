// The memory of long jobs. A job that reads a large source (an import) makes and frees far more than it keeps; the
// general heap gives back only the free memory at its top, so that a few blocks still in use above a large freed
// region (what the job keeps, what other parts made meanwhile) hold all of it resident for the rest of the program,
// and the item pool keeps its wholly free slabs (up to 64 MB) for the next slabs. A long job gives that memory back
// when it ends. Jobs that run again and again on memory of about the same size (a query method's run over a
// project's objects) keep it instead: they would fault it in anew at every run (a classification took a twentieth
// longer).
#pragma once

namespace quarvo {

// Gives the memory freed since the last call back to the system: the wholly free slabs that the item pool keeps for
// its next slabs, and every free page of the general heap wherever it lies in it. Costs a walk over the free blocks
// of the heap (about 12 ms after an import of 10,000 boreholes, well under 1 ms when little was freed since) and
// the memory used again is faulted in anew: for the end of long jobs, not for short ones.
void ReleaseFreedMemory() noexcept;

// The scope of a long job (an import): when the outermost scope of a thread ends, ReleaseFreedMemory runs. A job
// inside another one releases nothing; the outer one does at its end.
class TLongJobMemoryScope {
public:
    TLongJobMemoryScope() noexcept;
    ~TLongJobMemoryScope();
    TLongJobMemoryScope(const TLongJobMemoryScope&) = delete;
    TLongJobMemoryScope& operator=(const TLongJobMemoryScope&) = delete;
};

} // namespace quarvo
