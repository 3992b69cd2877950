/*
 * Keeps all loaded libraries in one owning list, FLoadedSymbolLibs, and answers each symbol query
 * by finding the library there through FindSymbolLib and passing the question on. The constructor
 * fills that list with the built-in libraries, which go through AddBuiltInLib, while files enter
 * by LoadSymbolLib and ready objects by RefreshSymbolLib. FSYM_List is separate: it holds names
 * that can be offered, whether or not their libraries are loaded. The free functions at the end
 * manage the one global registry, which is published only after its default library has loaded.
 */
#include "primitives/TSGN_SymReg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/io/QuarvoFiles.h"

#include <QFileInfo>

namespace quarvo {

namespace {

// A built-in library: descriptor and display name alike, the symbols First to Last (but Skip), named by number.
std::unique_ptr<TQClass_SymbolLib> CreateNumberedLib(QLatin1String ADescriptor, int AFirst, int ALast, int ASkip) {
    auto lib = CreateRuntime<TQClass_SymbolLib>();
    lib->SetDescriptor(ADescriptor);
    lib->SetDisplayName(ADescriptor);
    // Both ends are included, so 1 to 44 with 42 skipped yields 43 symbols. A skip of -1 lies
    // below every range used here and leaves nothing out.
    for (int n = AFirst; n <= ALast; ++n)
        if (n != ASkip) lib->AddSymbol(quint16(n), QString::number(n));
    return lib;
}

} // namespace

TSGN_SymReg::TSGN_SymReg() {
    // The list must exist before the Add calls, since each of them inserts into it.
    FLoadedSymbolLibs = CreateRuntime(TQ_Quarvo::Class());
    AddEmptySymLib();
    AddSymLibConsistency();
    AddSymLibSamples();
    AddSymLibGroundwater();
}

// Defined here rather than in the header because the unique_ptr member can only be destroyed where
// TQ_Quarvo is a complete type.
TSGN_SymReg::~TSGN_SymReg() = default;

void TSGN_SymReg::AddBuiltInLib(std::unique_ptr<TQClass_SymbolLib> ALib) {
    // The number map is built once the symbols are in and before the registry takes ownership;
    // ALib must not be null.
    ALib->CreateNumberIdxTab(false);
    FLoadedSymbolLibs->Insert(std::move(ALib));
}

void TSGN_SymReg::AddEmptySymLib() {
    auto lib = CreateRuntime<TQClass_SymbolLib>();
    lib->SetDescriptor(BuiltInSymbolLibDescriptor);
    lib->SetDisplayName(BuiltInSymbolLibDescriptor);
    lib->AddSymbol(0, GetText(1617));
    AddBuiltInLib(std::move(lib));
}

void TSGN_SymReg::AddSymLibConsistency() {
    AddBuiltInLib(CreateNumberedLib(ConsistencySymbolLibDescriptor, 1, 44, 42));
}

void TSGN_SymReg::AddSymLibSamples() {
    AddBuiltInLib(CreateNumberedLib(SampleTypesSymbolLibDescriptor, 0, 21, -1));
}

void TSGN_SymReg::AddSymLibGroundwater() {
    AddBuiltInLib(CreateNumberedLib(GroundwaterSymbolLibDescriptor, 0, 21, -1));
}

// ---- the libraries ----

void TSGN_SymReg::ReadSymbList() {
    // Starting from an empty list lets the method be called again without doubling entries.
    FSYM_List.Clear();
    const QString folder = SystemLibraryFolder();
    if (!folder.isEmpty()) {
        TStringList files;
        FindFilesByMasks(folder, QStringLiteral("*.SYM"), files, false);
        for (int i = 0; i < files.Count(); ++i) {
            // Only the last suffix is cut, so "A.B.SYM" is listed as "A.B", and LoadSymbolLib gets
            // the same file name back by appending ".SYM".
            const QString name = QFileInfo(files.Strings(i)).completeBaseName();
            if (!name.isEmpty() && name.size() <= 8) FSYM_List.Add(name);
        }
        // Sorting happens before the built-in names are added, which keeps those three at the end.
        // Without a system folder they are the whole list.
        FSYM_List.Sort();
    }
    for (QLatin1String pseudo :
         {ConsistencySymbolLibDescriptor, SampleTypesSymbolLibDescriptor, GroundwaterSymbolLibDescriptor})
        FSYM_List.Add(pseudo);
}

void TSGN_SymReg::LoadSymbolLib(const QString& ADescriptor, bool IgnoreException) {
    // The search ignores case, so asking for "quardef" after "QUARDEF" reads nothing. A loaded
    // built-in library is also found here, before any file name matters.
    if (ADescriptor.isEmpty() || FindSymbolLib(ADescriptor)) return;
    const QString fileName = SystemLibraryFolder() + ADescriptor + QStringLiteral(".SYM");
    try {
        // Thrown inside the try block so that a refused descriptor takes the same route as a
        // failed read: silent with IgnoreException, otherwise wrapped in 1614.
        if (!IsPlainLibraryDescriptor(ADescriptor)) throw EQuarvoError::CreateResFmt(3692, {fileName});
        auto lib = CreateRuntime<TQClass_SymbolLib>();
        lib->LoadQuarvoClassFromFile(fileName, true);
        // Set after reading, so the requested descriptor is the one later lookups compare with,
        // whatever the file brought along.
        lib->SetDescriptor(ADescriptor);
        // appended only once it was read whole
        FLoadedSymbolLibs->Insert(std::move(lib));
    } catch (const std::exception& E) {
        if (IgnoreException) return;
        ReRaiseWithMessageRes(E, 2, 1614, {ADescriptor}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void TSGN_SymReg::UnLoadSymbolLib(const QString& ADescriptor) {
    if (TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor)) FLoadedSymbolLibs->FreeI(lib);
}

void TSGN_SymReg::StoreSymbolLib(const QString& ADescriptor, const QString& AFileName) {
    if (TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor)) lib->SaveQuarvoClassToFile(AFileName);
}

void TSGN_SymReg::RefreshSymbolLib(const QString& ADescriptor, std::unique_ptr<TQClass_SymbolLib> ASymbolLib) {
    // Removing the old library first keeps one library per descriptor; FindSymbolLib would
    // otherwise go on returning the earlier one. With a null ASymbolLib the call is simply an
    // unload. The replacement goes in as a new entry, so indexes used with LoadedSymbolLib may
    // shift.
    UnLoadSymbolLib(ADescriptor);
    if (!ASymbolLib) return;
    ASymbolLib->SetDescriptor(ADescriptor);
    ASymbolLib->CreateNumberIdxTab(false);
    FLoadedSymbolLibs->Insert(std::move(ASymbolLib));
}

TQClass_SymbolLib* TSGN_SymReg::FindSymbolLib(const QString& ADescriptor) const {
    // A linear scan in list order where the first match wins; entries of another class are passed
    // over.
    for (TQ_Object* item : FLoadedSymbolLibs->Items())
        if (auto* lib = dynamic_cast<TQClass_SymbolLib*>(item);
            lib && lib->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return lib;
    return nullptr;
}

int TSGN_SymReg::LoadedSymbolLibCount() const {
    return FLoadedSymbolLibs->Count();
}

TQClass_SymbolLib* TSGN_SymReg::LoadedSymbolLib(int AIndex) const {
    return AIndex >= 0 && AIndex < FLoadedSymbolLibs->Count()
               ? dynamic_cast<TQClass_SymbolLib*>(FLoadedSymbolLibs->At(AIndex))
               : nullptr;
}

// ---- symbols ----

int TSGN_SymReg::GetSymbolCount(const QString& ADescriptor) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->SymbolCount() : 0;
}

QString TSGN_SymReg::GetSymbolName(const QString& ADescriptor, int AIndex) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->GetSymbolNameByIndex(AIndex) : QString();
}

int TSGN_SymReg::GetSymbolIndexByName(const QString& ADescriptor, const QString& AName) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->GetSymbolIndexByName(AName) : -1;
}

int TSGN_SymReg::GetSymbolIndexByNumber(const QString& ADescriptor, int ANumber) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->GetSymbolIndexByNumber(qint16(ANumber)) : -1;
}

int TSGN_SymReg::GetSymbolNumberByIndex(const QString& ADescriptor, int AIndex) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->GetSymbolNumberByIndex(AIndex) : -1;
}

TQClass_BasicSymbol* TSGN_SymReg::GetSymbolByNumber(const QString& ADescriptor, int ANumber) const {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    return lib ? lib->GetSymbolByNumber(qint16(ANumber)) : nullptr;
}

// ---- the global registry ----

TSGN_SymReg* SymbolRegistry() {
    return dynamic_cast<TSGN_SymReg*>(QuarvoSymbolRegistry);
}

void CreateSymbolRegistry() {
    FreeSymbolRegistry();
    // Held locally until everything has succeeded: if loading the default library raises, the
    // unique_ptr frees the half-built registry and the global pointer stays null. Until the
    // release below, SymbolRegistry() answers null too.
    auto registry = std::make_unique<TSGN_SymReg>();
    registry->ReadSymbList();
    registry->LoadSymbolLib(DefaultSymbolLibDescriptor, false);
    QuarvoSymbolRegistry = registry.release();
}

void FreeSymbolRegistry() {
    delete QuarvoSymbolRegistry;
    // Resetting the pointer makes a second call harmless, as deleting null does nothing, and lets
    // SymbolRegistry() report that there is no registry.
    QuarvoSymbolRegistry = nullptr;
}

} // namespace quarvo
