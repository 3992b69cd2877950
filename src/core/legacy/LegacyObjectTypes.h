// Older object-type definitions (stream "Quarvo20-LTPDEF", LTPDEF.SYS, root TLTO_LTP), stored location objects
// (stream "Quarvo20-LOCOBJ", root TSVO_LOCOBJ), the fixed-column import filters (stream "Quarvo20-IXFLTS", file
// IMEXFLTR.SYS of the system library), the data-sequence import filters (stream "Quarvo-SONFLT", root
// TSVO_SONFltrs) and the document tree of the document archive (stream "Quarvo-ADCSTRUC", root TADCDocumentTree).
// Read only; the frame (object encoding, versions, text modes, lists) is QL3_SClasses.h.
//
// A single-byte text of a part whose language number is 22 is in code page 1251, any other in the system code page.
// Steps that work on objects just read (the first location type, the table structures) pass over entries that are
// none or of another class; a stored none list of location types or table structures reads as an empty list.
#pragma once

#include "base/Q3_TC.h"
#include "core/legacy/LegacyMasks.h"
#include "core/legacy/LegacyTrees.h"
#include "platform/StringList.h"

#include <array>

namespace quarvo {

// ---- object types

// The field entries (TLTO_TblFldEntry) of one table structure; TColl body.
class TLTO_StrEntrys : public TColl {
    QUARVO_CLASS(TLTO_StrEntrys, TColl)
};

// A variable of a location type. Body: `Descriptor` desc9, `DisplayName` text (read in StreamStringMode 2),
// `VarOptions` i32, `VarValue` text.
class TLTO_LocTypeVar : public TSObject {
    QUARVO_CLASS(TLTO_LocTypeVar, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 VarOptions = 0;
    QString VarValue;
};

// A location type. Body: `Descriptor` desc9, `DisplayName` text (StreamStringMode 2), `LTypeOptions` i32,
// `LocTables` strlist (the table structure descriptors), `LocVars` obj (a TColl of TLTO_LocTypeVar; nil for none or
// another class).
class TLTO_LocType : public TSObject {
    QUARVO_CLASS(TLTO_LocType, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 LTypeOptions = 0;
    std::unique_ptr<TStringList> LocTables;
    std::unique_ptr<TColl> LocVars;
};

// A table structure. Body: `Descriptor` desc9; the display name as ansi; `LocStrOptions` i32; `LocStrTyp` i32 (the
// table kind); `LocStrTrc` byte (the language number, which decides the display name's code page); `LocStrInv`
// desc4; `LocStrDes` obj (TLTO_StrEntrys, read in StreamStringMode 1 when LocStrTrc is 22, else 0; nil for none or
// another class).
class TLTO_LocStrs : public TSObject {
    QUARVO_CLASS(TLTO_LocStrs, TSObject)
public:
    void Load(TSReader& R) override;
    // Bit 0 of LocStrOptions.
    bool IsMainTab() const { return (LocStrOptions & 1) != 0; }
    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;
    quint8 LocStrTrc = 0;
    QString LocStrInv;
    std::unique_ptr<TLTO_StrEntrys> LocStrDes;
};

// The object-type definitions, root of "Quarvo20-LTPDEF". Body: identifier ansi (dropped), major and minor bytes,
// `LTP_LocTypes` obj (TColl of TLTO_LocType), `LTP_LocTabTy` obj (TColl of TLTO_LocStrs); a none list, or an
// object of another class, reads as an empty list.
class TLTO_LTP : public TSObject {
    QUARVO_CLASS(TLTO_LTP, TSObject)
public:
    void Load(TSReader& R) override;
    // Among the table structures of kind ATableKind, in order: the first one when it is a main table; otherwise the
    // last main table of that kind; otherwise the first one. nullptr when no structure has the kind.
    TLTO_LocStrs* LTPTableStrucByType(qint32 ATableKind) const;
    std::unique_ptr<TColl> LTP_LocTypes;
    std::unique_ptr<TColl> LTP_LocTabTy;
};

// ---- location objects

// One list entry. Body: `Idx` i16, `HDat` text.
class TSVO_ListEntry : public TSObject {
    QUARVO_CLASS(TSVO_ListEntry, TSObject)
public:
    void Load(TSReader& R) override;
    qint16 Idx = 0;
    QString HDat;
};

// A list. Body: `Data` obj (TColl of TSVO_ListEntry; nil for none or another class).
class TSVO_Liste : public TSObject {
    QUARVO_CLASS(TSVO_Liste, TSObject)
public:
    void Load(TSReader& R) override { Data = GetAs<TColl>(R); }
    std::unique_ptr<TColl> Data;
};

// The data of one table. Body: `Descriptor` desc9, `DisplayName` text, `LocStrOptions` i32, `LocStrTyp` i32,
// `LocStrTrc` byte, `LocStrInv` desc4, `TabData` obj (TColl; nil for none or another class).
class TSVO_ListData : public TSObject {
    QUARVO_CLASS(TSVO_ListData, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;
    quint8 LocStrTrc = 0;
    QString LocStrInv;
    std::unique_ptr<TColl> TabData;
};

// A stored location object, root of "Quarvo20-LOCOBJ". Body: identifier ansi (dropped), major and minor bytes,
// `LocOptions` u16, `PrjIDCreate` s6, `LOCID` i16, `GenLTP` obj (TLTO_GenericDes), `SVLTP` obj (TLTO_LTP), then
// `AllTables` obj (TColl of TSVO_ListData), read in StreamStringMode 1 when the main table structure (kind 1) has
// language 22, else 0. Derived: GenLTP takes the display name of the first location type; `LoadedINVID` is
// PrjIDCreate + LOCID padded to four digits + the main table's investigation code ("???" without one) + "000";
// `ImperialUnits` is bit 0 of LocOptions.
class TSVO_LOCOBJ : public TSObject {
    QUARVO_CLASS(TSVO_LOCOBJ, TSObject)
public:
    void Load(TSReader& R) override;
    quint16 LocOptions = 0;
    QString PrjIDCreate;
    qint16 LOCID = 0;
    std::unique_ptr<TLTO_GenericDes> GenLTP;
    std::unique_ptr<TColl> AllTables;
    std::unique_ptr<TLTO_LTP> SVLTP;
    QString LoadedINVID;
    bool ImperialUnits = false;
};

// ---- import filters

// One fixed-column field of an import filter. Body: `LineNr`, `FBeg`, `FLen`, `FDec`, `FPos`, a byte each (line,
// first column, length, decimals, position).
class TSVO_SEPEntry : public TSObject {
    QUARVO_CLASS(TSVO_SEPEntry, TSObject)
public:
    void Load(TSReader& R) override;
    quint8 LineNr = 0;
    quint8 FBeg = 0;
    quint8 FLen = 0;
    quint8 FDec = 0;
    quint8 FPos = 0;
};

// The import filter of one header. Body: `HeadDesc` desc9, `Entrys` obj (a TColl of TSVO_SEPEntry; none, or an
// object of another class, leaves it nil).
class TSVO_SEPFltr : public TSObject {
    QUARVO_CLASS(TSVO_SEPFltr, TSObject)
public:
    void Load(TSReader& R) override;
    QString HeadDesc;
    std::unique_ptr<TColl> Entrys;
};

// The import filters, root of "Quarvo20-IXFLTS". Body: identifier (text, dropped), major and minor version bytes
// (the load version of the record), then the TColl body of the filters.
class TSVO_SEPFltrs : public TColl {
    QUARVO_CLASS(TSVO_SEPFltrs, TColl)
public:
    void Load(TSReader& R) override;
    // The first filter whose HeadDesc equals the descriptor ignoring case; nullptr when there is none (entries of
    // another class are passed over).
    TSVO_SEPFltr* GetFltr(const QString& AHeadDesc) const;
};

// A data-sequence import filter. Body: `Descriptor` desc9, `DisplayName` text, `Options` i32, `IsUniPlot` byte,
// `ColOffset`, `ColNumb`, `DepthNumb` i16, `DecChar` char (the decimal separator), `DefRedukF` i16 (a stored 0 reads
// as 1), sixteen `DecV` i16 and sixteen `SeriesName` texts (decimals and series names of columns 1 to 16).
class TSVO_SONFltr : public TSObject {
    QUARVO_CLASS(TSVO_SONFltr, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 Options = 0;
    bool IsUniPlot = false;
    qint16 ColOffset = 0;
    qint16 ColNumb = 0;
    qint16 DepthNumb = 0;
    char DecChar = 0;
    qint16 DefRedukF = 0;
    std::array<qint16, 16> DecV{};
    std::array<QString, 16> SeriesName;
};

// The data-sequence import filters, root of "Quarvo-SONFLT". Body: identifier ansi (dropped), major and minor bytes,
// then the TColl body.
class TSVO_SONFltrs : public TColl {
    QUARVO_CLASS(TSVO_SONFltrs, TColl)
public:
    void Load(TSReader& R) override;
};

// ---- document tree

// A node of the document tree. Body: `EntryID`, `ParentID`, `SortID` u32, `EntryType` byte, `EntryName` text.
class TADCTreeEntry : public TSObject {
    QUARVO_CLASS(TADCTreeEntry, TSObject)
public:
    // All numbers 0, empty name.
    static std::unique_ptr<TADCTreeEntry> Create();
    void Load(TSReader& R) override;
    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    TADC_TreeEntryType EntryType = TADC_TreeEntryType::AdcTet_Unknown;
    QString EntryName;
};

// Tree entries ordered by EntryID (unsigned); sorted-list body. Entries of another class sort as id 0.
class TADCSortedTreeEntries : public TSortedColl {
    QUARVO_CLASS(TADCSortedTreeEntries, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareIntegerKeys(Key1, Key2); }
    // 1 for an empty list; else the EntryID of the last entry + 1 (a last entry that is none or of another class
    // counts as id 0).
    quint32 GetNextID() const;
};

// A run-time list of tree entries ordered by SortID (unsigned), not stored. It refers to the entries of a tree and
// never frees them.
class TADCSortIDTreeEntries : public TLegacyBorrowingSortedColl {
    QUARVO_CLASS(TADCSortIDTreeEntries, TLegacyBorrowingSortedColl)
public:
    static std::unique_ptr<TADCSortIDTreeEntries> Create(bool AllowDuplicates);
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareIntegerKeys(Key1, Key2); }
};

// The document tree, root of "Quarvo-ADCSTRUC". Body: identifier ansi (dropped), major and minor bytes,
// `TreeEntries` obj (TADCSortedTreeEntries; none, or another class, reads as an empty list without duplicates).
class TADCDocumentTree : public TSObject {
    QUARVO_CLASS(TADCDocumentTree, TSObject)
public:
    // An empty entry list without duplicates.
    static std::unique_ptr<TADCDocumentTree> Create();
    void Load(TSReader& R) override;
    // The entry of that id (Search by EntryID); nullptr when there is none.
    TADCTreeEntry* GetByEntryID(quint32 AEntryID) const;
    // The entry with id 1; nullptr when there is none.
    TADCTreeEntry* GetRootEntry() const { return GetByEntryID(1); }
    // Inserts every entry whose ParentID is AParentID, in tree order, into AResult, which orders them by SortID. A
    // result list without duplicates leaves out an entry whose SortID it holds already; the tree keeps owning it.
    void GetSortedChildEntries(quint32 AParentID, TADCSortIDTreeEntries& AResult) const;
    std::unique_ptr<TADCSortedTreeEntries> TreeEntries;
};

// Registers the classes of this unit: 2000-2008, 2071, 2076, 2080, 2081, 2084, 2092-2094.
void RegisterClasses_LegacyObjectTypes();

} // namespace quarvo
