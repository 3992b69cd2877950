#include "plugins/TQuarvoPlugin.h"

#include "base/EQuarvoError.h"

#include <QHash>

#include <cstring>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace quarvo {

TQuarvoPlugin::TQuarvoPlugin(const QString& AFileName, const QString& AASMID, const QString& AProgID) {
    // an id registered before keeps its assembly
    ClrRegisterAssembly(AASMID, AFileName);
    CreateObject(AProgID);
}

void TQuarvoPlugin::RegisterCallbacks(std::int32_t AProgressCallback, std::int32_t ASystemDataCallback) {
    InvokeMethod(QStringLiteral("RegisterCallbacks"),
                 {QVariant(int(AProgressCallback)), QVariant(int(ASystemDataCallback))});
}

int TQuarvoPlugin::StartPlugin(const QString& strParam) {
    const QVariant Result = InvokeMethod(QStringLiteral("StartPlugin"), {QVariant(strParam)});
    return Result.typeId() == QMetaType::Int ? Result.value<int>() : 0;
}

namespace {

std::mutex EntriesLock;
QHash<void*, std::int32_t>& Entries() {
    static QHash<void*, std::int32_t> Map;
    return Map;
}

#if defined(__x86_64__)
// movabs rax, imm64; jmp rax; then int3 up to 16 bytes.
constexpr size_t EntrySize = 16;
unsigned char* Page = nullptr;
size_t PageSize = 0;
size_t PageUsed = 0;

std::int32_t NewEntry(void* AFunction) {
    if (!Page || PageUsed + EntrySize > PageSize) {
        PageSize = size_t(sysconf(_SC_PAGESIZE));
        void* Mapped = mmap(nullptr, PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
        if (Mapped == MAP_FAILED)
            throw EQuarvoError::CreateStr(QStringLiteral("No memory below 2 GB for the plug-in callbacks."));
        Page = static_cast<unsigned char*>(Mapped);
        PageUsed = 0;
    } else if (mprotect(Page, PageSize, PROT_READ | PROT_WRITE) != 0) {
        throw EQuarvoError::CreateStr(QStringLiteral("The page of the plug-in callbacks cannot be written."));
    }
    unsigned char* Entry = Page + PageUsed;
    std::memset(Entry, 0xCC, EntrySize);
    Entry[0] = 0x48;
    Entry[1] = 0xB8;
    const auto Target = reinterpret_cast<std::uintptr_t>(AFunction);
    std::memcpy(Entry + 2, &Target, sizeof Target);
    Entry[10] = 0xFF;
    Entry[11] = 0xE0;
    PageUsed += EntrySize;
    if (mprotect(Page, PageSize, PROT_READ | PROT_EXEC) != 0)
        throw EQuarvoError::CreateStr(QStringLiteral("The page of the plug-in callbacks cannot be made executable."));
    __builtin___clear_cache(reinterpret_cast<char*>(Entry), reinterpret_cast<char*>(Entry + EntrySize));
    const auto Address = reinterpret_cast<std::uintptr_t>(Entry);
    if (Address > 0x7FFFFFFFu) throw EQuarvoError::CreateStr(QStringLiteral("The plug-in callbacks lie above 2 GB."));
    return std::int32_t(Address);
}
#else
std::int32_t NewEntry(void* AFunction) {
    const auto Address = reinterpret_cast<std::uintptr_t>(AFunction);
    if (Address > 0x7FFFFFFFu) throw EQuarvoError::CreateStr(QStringLiteral("The plug-in callbacks lie above 2 GB."));
    return std::int32_t(Address);
}
#endif

} // namespace

std::int32_t LowEntryAddress(void* AFunction) {
    const std::lock_guard Guard(EntriesLock);
    const auto Found = Entries().constFind(AFunction);
    if (Found != Entries().cend()) return *Found;
    const std::int32_t Address = NewEntry(AFunction);
    Entries().insert(AFunction, Address);
    return Address;
}

} // namespace quarvo
