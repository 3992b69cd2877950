/*
 * Keeps a library of drawable symbols that can be found by position, number or name. The symbols
 * live in a child list, and a separate table maps each symbol number to its position in that list.
 * The table is derived data: initialisation, runtime assignment and both loading paths end by
 * rebuilding it, and lookups by number rely on it being current. Streams in the older format are
 * read into legacy objects first and then converted into the same list.
 */
#include "primitives/TQClass_SymbolLib.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Property.h"
#include "core/legacy/LegacySignLibraries.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SymbolLib)

void TQClass_SymbolLib::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    // Symbols() fetches the list from this same slot 3, so the two numbers must change together.
    InitQuarvoClass(TQClass_BasicSymbols::Class(), 3);
}

void TQClass_SymbolLib::AfterInitProperties() {
    inherited::AfterInitProperties();
    CreateNumberIdxTab(false);
}

void TQClass_SymbolLib::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    CreateNumberIdxTab(false);
}

TSTMIdf TQClass_SymbolLib::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SYMLIB, OldStreamClassID);
}

void TQClass_SymbolLib::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // the header check leaves the stream at its start
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // Only the low byte of the version decides the format: 0x0102 has low byte 2 and goes to the
    // inherited loader, while 0x0201 has low byte 1 and takes the legacy path.
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        CreateNumberIdxTab(false);
        return;
    }
    // the older root reads the stream header again as its start
    const std::unique_ptr<TSObject> root = ReadOlderLibraryRoot(S);
    const auto* legacy = dynamic_cast<const TAllSym*>(root.get());
    // The cast also gives null when no root was read, so both an empty result and a root of
    // another type raise here, before the library has been changed.
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    AssignFromLegacy(*legacy);
}

void TQClass_SymbolLib::AssignFromLegacy(const TAllSym& ALegacy) {
    SetDescriptor(ALegacy.Descriptor);
    SetDisplayName(ALegacy.DisplayName);
    if (TQClass_BasicSymbols* symbols = Symbols()) {
        // The converted symbols replace the present ones instead of being appended to them.
        symbols->FreeAll();
        for (const TSymDraw* old : LegacyItemsOf<TSymDraw>(ALegacy.Symbole.get())) {
            TQClass_BasicSymbol* symbol = AddSymbol(quint16(old->SymNumb), old->SymName);
            if (!symbol) continue;
            AssignLegacyDrawCommands(symbol->FillDrawCommands(), old->FullDraw.get());
            AssignLegacyDrawCommands(symbol->EmptyDrawCommands(), old->EmptyDraw.get());
        }
    }
    CreateNumberIdxTab(false);
}

TQClass_BasicSymbols* TQClass_SymbolLib::Symbols() const {
    return GetObjectAs<TQClass_BasicSymbols>(3);
}

int TQClass_SymbolLib::SymbolCount() const {
    const TQClass_BasicSymbols* symbols = Symbols();
    return symbols ? symbols->Count() : 0;
}

// Does not touch the number table, so a caller must run CreateNumberIdxTab after its last addition
// before the new symbol can be found by number. Returns null if there is no list.
TQClass_BasicSymbol* TQClass_SymbolLib::AddSymbol(quint16 ANumber, const QString& AName) {
    TQClass_BasicSymbols* symbols = Symbols();
    TQClass_BasicSymbol* symbol = symbols ? symbols->AddSymbol() : nullptr;
    if (symbol) {
        symbol->SetSymbolNumber(ANumber);
        symbol->SetSymbolName(AName);
    }
    return symbol;
}

// The first symbol with a number wins. Numbers 5, 7, 5 at positions 0 to 2 give 5 -> 0 and 7 -> 1;
// the third symbol stays reachable by index or name, or raises error 1615 when WithExc is set.
void TQClass_SymbolLib::CreateNumberIdxTab(bool WithExc) {
    FNumb2Idx.clear();
    for (int i = 0; i < SymbolCount(); ++i) {
        const TQClass_BasicSymbol* symbol = GetSymbolByIndex(i);
        if (!symbol) continue;
        const int number = symbol->SymbolNumber();
        if (!FNumb2Idx.contains(number))
            FNumb2Idx.insert(number, i);
        else if (WithExc)
            throw EQuarvoError::CreateResFmt(1615, {number});
    }
}

TQClass_BasicSymbol* TQClass_SymbolLib::GetSymbolByIndex(int Index) const {
    const TQClass_BasicSymbols* symbols = Symbols();
    return symbols ? symbols->Symbol(Index) : nullptr;
}

TQClass_BasicSymbol* TQClass_SymbolLib::GetSymbolByNumber(qint16 Number) const {
    const auto it = FNumb2Idx.constFind(int(Number));
    return it == FNumb2Idx.constEnd() ? nullptr : GetSymbolByIndex(*it);
}

int TQClass_SymbolLib::GetSymbolIndexByNumber(qint16 Number) const {
    return FNumb2Idx.value(int(Number), 0);
}

int TQClass_SymbolLib::GetSymbolNumberByIndex(int Index) const {
    const TQClass_BasicSymbol* symbol = GetSymbolByIndex(Index);
    return symbol ? int(symbol->SymbolNumber()) : -1;
}

QString TQClass_SymbolLib::GetSymbolNameByIndex(int Index) const {
    const TQClass_BasicSymbol* symbol = GetSymbolByIndex(Index);
    return symbol ? symbol->SymbolName() : QString();
}

// Ignores case and returns the first match in list order, or -1 if there is none.
int TQClass_SymbolLib::GetSymbolIndexByName(const QString& AName) const {
    for (int i = 0; i < SymbolCount(); ++i)
        if (const TQClass_BasicSymbol* symbol = GetSymbolByIndex(i);
            symbol && symbol->SymbolName().compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace quarvo
