// A symbol library: the numbered point symbols (small vector drawings in a box of 0 to 100 in X and Y) that
// elements, logs and legends name by the pair (library descriptor, symbol number). A library is the class file
// "<descriptor>.SYM" of the system library folder, "Quarvo20-SYMLIB" 2.0 (old stream class 1605); a file of major
// version 0 or 1 is read through the older-generation classes (8-bit texts) and converted.
//
// Beside the stored symbols a library keeps the map from symbol number to index (the first symbol of a number wins),
// rebuilt after every declaration, load and assignment.
//
// Lookups never raise: a number no symbol has gives none or the index 0, an index outside the list the number -1 or
// the empty name, an unknown name -1. Numbers are looked up as signed 16-bit values, so a symbol numbered above
// 32767 is found by index and name only.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QHash>
#include <QString>

namespace quarvo {

class TAllSym;
class TQClass_BasicSymbol;
class TQClass_BasicSymbols;
class TStringList;

// Class 971: 1 Descriptor, 2 DisplayName, 3 Symbols.
class TQClass_SymbolLib : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SymbolLib, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A current stream through the class-stream reader after the header check (1633 another identifier, 1627 a
    // newer version); one of major version 0 or 1 through the older-generation reader with 8-bit texts (the string
    // mode restored on every path) and converted. The number map is rebuilt either way.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    TQClass_BasicSymbols* Symbols() const;
    int SymbolCount() const;
    // Appends a symbol of that number and name without draw commands (the number map is not rebuilt).
    TQClass_BasicSymbol* AddSymbol(quint16 ANumber, const QString& AName);

    // Rebuilds the number map. With WithExc a number met twice raises text 1615 "Double symbol number: %d" with it.
    void CreateNumberIdxTab(bool WithExc);

    TQClass_BasicSymbol* GetSymbolByNumber(qint16 Number) const;
    // 0 when no symbol has the number.
    int GetSymbolIndexByNumber(qint16 Number) const;
    TQClass_BasicSymbol* GetSymbolByIndex(int Index) const;
    // 0 to 65535; -1 outside the list.
    int GetSymbolNumberByIndex(int Index) const;
    QString GetSymbolNameByIndex(int Index) const;
    // The first symbol whose name equals AName without regard to case; -1 when none.
    int GetSymbolIndexByName(const QString& AName) const;

    // Replaces every symbol by those of the text table Lines (a header line "[name#number]", its command lines
    // below, coordinates 0 to 100); the display name becomes "QUARVO-SYMTAB", the descriptor stays. ActZeile and
    // the faults as for the sign tables (1615 for a number met twice).
    void CreateFromASCII(const TStringList& Lines, const QString& ADescriptor, int& ActZeile);
    // Writes every symbol as the clear-text CGM file RootFolder + Descriptor + "_" + the number in five digits +
    // ".cgm" (Latin-1, CR LF), creating the folder first, with the busy window (text 4182). A folder that cannot be
    // created or a file that cannot be written raises; the files written before stay.
    void CreateCGM(const QString& RootFolder) const;

    // The library from the older-generation root: names, symbols with their two command lists (16-bit points).
    void AssignFromLegacy(const TAllSym& ALegacy);

private:
    // stored numbers 0 to 65535; a signed 16-bit lookup never reaches those above 32767
    QHash<int, int> FNumb2Idx;
};

} // namespace quarvo
