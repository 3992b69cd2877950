// The program's symbol registry: lists the symbol libraries (".SYM") of the system library folder, loads a library
// on first need and keeps it for the life of the program, and answers every lookup by library descriptor (matched
// without regard to case) and symbol number, index or name.
//
// The constructor makes the built-in libraries, which files can't replace: "$TSISYTB" (one symbol 0 named "Empty",
// text 1617), "$Consistency" (1 to 44 without 42), "$Sampletypes" and "$Groundwater" (0 to 21 each), every symbol
// named by its number and without draw commands (the sign registry draws them by their own rules). The default
// library "QUARDEF" must load when the registry is created.
//
// Lookups on a library that is not loaded never raise; they answer: no library, 0 symbols, an empty name, -1 for a
// name, a number or an index. A symbol handed out belongs to its library: keep it no longer than the call that asked,
// since UnLoadSymbolLib and RefreshSymbolLib free the library.
//
// Descriptors name files of the system library folder only: one holding "/", "\" or ":", or equal to "." or "..",
// loads nothing and is reported as a missing file (3692).
#pragma once

#include "definitions/TSGN_SgnReg.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class TQ_Quarvo;
class TQClass_BasicSymbol;
class TQClass_SymbolLib;

class TSGN_SymReg : public IQuarvoSymbolRegistry {
public:
    TSGN_SymReg();
    ~TSGN_SymReg() override;
    TSGN_SymReg(const TSGN_SymReg&) = delete;
    TSGN_SymReg& operator=(const TSGN_SymReg&) = delete;

    // ---- the libraries ----
    // The descriptors of the library files of the system library folder ("*.SYM", no sub-folders, names of at most
    // 8 characters) sorted without regard to case, then "$Consistency", "$Sampletypes" and "$Groundwater".
    const TStringList& SYM_List() const { return FSYM_List; }
    void ReadSymbList() override;
    // Nothing for an empty descriptor or a library already loaded. Otherwise the file is read with the header check
    // (3692 a missing file) and the library appended under the descriptor asked for. Unless IgnoreException a
    // failure raises its cause with the further line 1614; nothing half-read is kept either way.
    void LoadSymbolLib(const QString& ADescriptor, bool IgnoreException) override;
    // The interface's loading: failures are not reported.
    void LoadSymbolLib(const QString& ADescriptor) override { LoadSymbolLib(ADescriptor, true); }
    void UnLoadSymbolLib(const QString& ADescriptor);
    // Writes the loaded library as a class file; nothing when it is not loaded.
    void StoreSymbolLib(const QString& ADescriptor, const QString& AFileName);
    // Replaces the library of the descriptor by ASymbolLib (its Descriptor set, its number map rebuilt), which the
    // registry owns from now on.
    void RefreshSymbolLib(const QString& ADescriptor, std::unique_ptr<TQClass_SymbolLib> ASymbolLib);
    // The symbol table (TQClass_SymbolLib::CreateFromASCII) as the library of the descriptor in place of the loaded
    // one, stored to AStoreFileName when one is given; the number of its symbols. A fault of the table raises with
    // AErrorLine at its line and leaves the loaded library as it was.
    int CreateSymbolLibFromSource(const TStringList& ALines, const QString& ADescriptor, const QString& AStoreFileName,
                                  int& AErrorLine) override;
    // TQClass_SymbolLib::CreateCGM of the loaded library into the folder (a trailing separator is added); a library
    // that is not loaded raises 1614.
    void ExportSymbolsToCGM(const QString& ADescriptor, const QString& AFolder) override;
    // The loaded library; none when it is not loaded.
    TQClass_SymbolLib* FindSymbolLib(const QString& ADescriptor) const;
    int LoadedSymbolLibCount() const;
    TQClass_SymbolLib* LoadedSymbolLib(int AIndex) const;

    // ---- symbols ----
    int GetSymbolCount(const QString& ADescriptor) const;
    QString GetSymbolName(const QString& ADescriptor, int AIndex) const;
    int GetSymbolIndexByName(const QString& ADescriptor, const QString& AName) const;
    // As the library's (0 for a number it lacks); -1 when it is not loaded.
    int GetSymbolIndexByNumber(const QString& ADescriptor, int ANumber) const;
    int GetSymbolNumberByIndex(const QString& ADescriptor, int AIndex) const override;
    TQClass_BasicSymbol* GetSymbolByNumber(const QString& ADescriptor, int ANumber) const;

    // The built-in libraries, appended in this order by the constructor.
    void AddEmptySymLib();
    void AddSymLibConsistency();
    void AddSymLibSamples();
    void AddSymLibGroundwater();

private:
    void AddBuiltInLib(std::unique_ptr<TQClass_SymbolLib> ALib);

    TStringList FSYM_List;
    // owning list of the loaded TQClass_SymbolLib
    std::unique_ptr<TQ_Quarvo> FLoadedSymbolLibs;
};

// The program's default symbol library.
inline constexpr QLatin1String DefaultSymbolLibDescriptor{"QUARDEF"};

// The program's registry as the symbol registry; none when no registry or another kind is installed.
TSGN_SymReg* SymbolRegistry();
// Creates the global registry (freeing one that exists): the built-in libraries, the list of the folder and the
// default library "QUARDEF" (its failure passes on, and no registry is left).
void CreateSymbolRegistry();
void FreeSymbolRegistry();

} // namespace quarvo
