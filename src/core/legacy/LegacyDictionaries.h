// Older code dictionaries (stream "Quarvo20-DICSTM", one file per dictionary, root TWBO_DIC) and the older dictionary
// registration (stream "Quarvo20-DICREG", DICREG.SYS, root TWBO_DicReg). Read only; the current dictionary and
// dictionary-registration classes convert them. The frame (object encoding, versions, text modes, lists) is
// QL3_SClasses.h. "DICSTM minor" and "DICREG minor" are the load versions STM_LVLo of those records, set by the roots.
//
// The single-byte texts of a part whose language number is 22 are in code page 1251, all others in the system code
// page (LegacyTrees.h). A list field is owned; a stored none, or an object of another class, leaves it nil unless
// said otherwise. No operation raises for missing data: look-ups answer nullptr, false, 0 or an empty text.
#pragma once

#include "core/legacy/LegacyTrees.h"
#include "platform/StringList.h"

#include <array>

namespace quarvo {

class TQuarvoStream;

enum class TWBO_TreeEntryType : quint8 { DicTet_Unknown, DicTet_Class, DicTet_Code };
// Which parameter table FindSysVar searches: Dic_Params or Din_Params.
enum class TWBO_VarTab : quint8 { DicVarTab, DinVarTab };

// ---- codes and long texts

// An input code. Body: `Code_Inp` text, `Code_Db` text, `Code_Opt` i32, `LongIdx` i16.
class TWBO_CItem : public TSObject {
    QUARVO_CLASS(TWBO_CItem, TSObject)
public:
    void Load(TSReader& R) override;
    QString Code_Inp;
    QString Code_Db;
    qint32 Code_Opt = 0;
    qint16 LongIdx = 0;
};

// A long text. Body: `Code_Txt` text, `KurzIdx` i16.
class TWBO_LItem : public TSObject {
    QUARVO_CLASS(TWBO_LItem, TSObject)
public:
    void Load(TSReader& R) override;
    QString Code_Txt;
    qint16 KurzIdx = 0;
};

// The code table, ordered by Code_Inp (ordinal, case-sensitive); sorted-list body.
class TWBO_CodeC : public TSortedByStringColl {
    QUARVO_CLASS(TWBO_CodeC, TSortedByStringColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareTextKeys(Key1, Key2); }
};

// A long-text table, ordered by Code_Txt (ordinal, case-sensitive); sorted-list body.
class TWBO_LongC : public TSortedByStringColl {
    QUARVO_CLASS(TWBO_LongC, TSortedByStringColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareTextKeys(Key1, Key2); }
};

// Long texts ordered by KurzIdx (signed, ascending); sorted-list body.
class TWBO_LongIdx : public TSortedColl {
    QUARVO_CLASS(TWBO_LongIdx, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareIntegerKeys(Key1, Key2); }
};

// ---- sign definitions and norm codes

// A code's sign definition for one language.
struct TWBO_SignDefR {
    quint8 TrcDrv = 0; // language number
    qint32 Opt1 = 0;
    qint32 Opt2 = 0;
    qint32 Opt3 = 0;
    QString DinKurz; // short norm text
    qint16 SignNr1 = 0;
    qint16 SignNr2 = 0;
    quint32 SignC = 0;
    quint32 BackC = 0;
    quint32 LineC = 0;
    quint8 RelWide = 0; // relative width in percent
    QString RelFormel;
    quint8 Quanti = 0;
    quint8 RelStart = 0;
};

// Body: `TrcDrv` byte, `Opt1`, `Opt2`, `Opt3` i32, `DinKurz` text (StreamStringMode 1 when TrcDrv is 22, else 0),
// `SignNr1`, `SignNr2` i16, `SignC`, `BackC` u32; from DICSTM minor 2 `LineC` u32, `RelWide` byte, `RelFormel` text
// (below: 0, 100 and empty). RelStart is 0; Quanti is not stored.
class TWBO_SignDef : public TSObject {
    QUARVO_CLASS(TWBO_SignDef, TSObject)
public:
    // LineC 0, RelFormel empty.
    static std::unique_ptr<TWBO_SignDef> Create(quint8 ATrcDrv, qint32 AOpt1, qint32 AOpt2, qint32 AOpt3,
                                                const QString& ADinKurz, qint16 ASignNr1, qint16 ASignNr2,
                                                quint32 ASignC, quint32 ABackC, quint8 ARelWide, quint8 ARelStart);
    void Load(TSReader& R) override;
    // True when DinKurz and RelFormel are empty, SignNr1, SignNr2, SignC, Opt1, Opt2, Opt3 are 0, BackC is white
    // (16777215) and RelWide is 100 or 0.
    bool IsEmpty() const;
    TWBO_SignDefR TheSignDef;
};

// The sign definitions of one norm code. Body: `SignCode` text, `SignDefs` obj (TColl of TWBO_SignDef); when DICSTM
// minor is not 0 a u16 tag: 0 ends the body; 50 is followed by [u32 n] and n uslists, the first three added to
// S3Types, S3Transitions and S3Attributes, the others read and dropped; any other tag raises EQuarvoError 3208 with
// the tag. A count that the bytes left cannot hold (6 bytes a list at least) raises EReadError.
class TWBO_CodeDIN : public TSObject {
    QUARVO_CLASS(TWBO_CodeDIN, TSObject)
public:
    // The code with that sign list (the object takes it) and three empty string lists.
    static std::unique_ptr<TWBO_CodeDIN> Create(const QString& ASignCode, std::unique_ptr<TColl> ASignDefs);
    void Load(TSReader& R) override;
    // The first sign definition of that language; nullptr when there is none.
    TWBO_SignDef* ReturnSignDef(quint8 ALanguage) const;
    QString SignCode;
    std::unique_ptr<TColl> SignDefs;
    std::unique_ptr<TStringList> S3Types;
    std::unique_ptr<TStringList> S3Transitions;
    std::unique_ptr<TStringList> S3Attributes;
};

// The norm-code table: TWBO_CodeDIN ordered by SignCode (ordinal, case-sensitive); sorted-list body.
class TWBO_DINTAB : public TSortedByStringColl {
    QUARVO_CLASS(TWBO_DINTAB, TSortedByStringColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareTextKeys(Key1, Key2); }
    // False for an empty code. With a number other than 0 the code followed by the number ("%s%d") is sought first
    // and taken when found; otherwise the code itself. AIndex as Search gives it.
    bool SearchCode(const QString& ACode, int& AIndex, int ANumber) const;
};

// A system parameter. Body: `ParamName` text, `ParamTrc` byte (language number), `ParamTxt` text (StreamStringMode 1
// when ParamTrc is 22, else 0), then `ParamDIN` obj (TWBO_CodeDIN) when DICSTM minor is not 0, else a new
// TWBO_CodeDIN coded ParamName with an empty sign list.
class TWBO_DicPar : public TSObject {
    QUARVO_CLASS(TWBO_DicPar, TSObject)
public:
    void Load(TSReader& R) override;
    // The first four characters of ParamName are "$TYP", ignoring case.
    bool IsTYP() const;
    // When IsTYP: ParamName from its fifth character as an integer, 0 when it is not one; else 0.
    int GetTypeNumber() const;
    QString ParamName;
    quint8 ParamTrc = 0;
    QString ParamTxt;
    std::unique_ptr<TWBO_CodeDIN> ParamDIN;
};

// ---- the tree of classes and codes

// Body: `TreeClassName` text, `TreeClassOpt` u16, `TreeClassData` text.
class TWBO_TreeClassEntry : public TSObject {
    QUARVO_CLASS(TWBO_TreeClassEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString TreeClassName;
    quint16 TreeClassOpt = 0;
    QString TreeClassData;
};

// Body: `TreeClassEntries` obj (TColl of TWBO_TreeClassEntry).
class TWBO_TreeClassEntries : public TSObject {
    QUARVO_CLASS(TWBO_TreeClassEntries, TSObject)
public:
    // An empty list.
    static std::unique_ptr<TWBO_TreeClassEntries> Create();
    void Load(TSReader& R) override { TreeClassEntries = GetAs<TColl>(R); }
    std::unique_ptr<TColl> TreeClassEntries;
};

// A node of the dictionary tree. Body: `EntryID`, `ParentID`, `SortID` u32, `EntryType` byte, `EntryIdx` u16 (index
// of the class parameter or code), `AbsoluteIdx` u32.
class TWBO_TreeEntry : public TSObject {
    QUARVO_CLASS(TWBO_TreeEntry, TSObject)
public:
    void Load(TSReader& R) override;
    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    TWBO_TreeEntryType EntryType = TWBO_TreeEntryType::DicTet_Unknown;
    quint16 EntryIdx = 0;
    quint32 AbsoluteIdx = 0;
};

// Tree entries ordered by EntryID (unsigned); sorted-list body. Entries of another class sort as id 0.
class TWBO_SortedTreeEntries : public TSortedColl {
    QUARVO_CLASS(TWBO_SortedTreeEntries, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareIntegerKeys(Key1, Key2); }
};

// A run-time list of tree entries ordered by SortID (unsigned), not stored. It refers to the entries of a tree and
// never frees them.
class TWBO_SortIDTreeEntries : public TLegacyBorrowingSortedColl {
    QUARVO_CLASS(TWBO_SortIDTreeEntries, TLegacyBorrowingSortedColl)
public:
    static std::unique_ptr<TWBO_SortIDTreeEntries> Create(bool AllowDuplicates);
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override { return CompareIntegerKeys(Key1, Key2); }
};

// The dictionary tree. Body: `TreeEntries` obj (TWBO_SortedTreeEntries; none, or another class, reads as an empty
// list without duplicates).
class TWBO_TreeEntries : public TSObject {
    QUARVO_CLASS(TWBO_TreeEntries, TSObject)
public:
    // An empty list without duplicates.
    static std::unique_ptr<TWBO_TreeEntries> Create();
    void Load(TSReader& R) override;
    // The entry of that id (Search by EntryID); nullptr when there is none.
    TWBO_TreeEntry* GetByEntryID(quint32 AEntryID) const;
    // Inserts every entry whose ParentID is AParentID, in tree order, into AResult, which orders them by SortID. A
    // result list without duplicates leaves out an entry whose SortID it holds already; the tree keeps owning it.
    void GetSortedChildEntries(quint32 AParentID, TWBO_SortIDTreeEntries& AResult) const;
    std::unique_ptr<TWBO_SortedTreeEntries> TreeEntries;
};

// ---- the dictionary and its registration

// A code dictionary, root of "Quarvo20-DICSTM". Body:
//   1. identifier ansi (dropped), DICSTM major and minor bytes;
//   2. `Descriptor` desc9;
//   3. the display name as ansi, `DicOptions` i32, `Dic_DefTrc` i16; the display name is decoded in code page 1251
//      when Dic_DefTrc is 22, else in the system code page;
//   4. `Dic_Char` s16;
//   5. from here to the end StreamStringMode is 1 when Dic_DefTrc is 22, else 0 (the mode found is restored at the
//      end, also after a failure), except for step 7;
//   6. `CodeTab` obj (TWBO_CodeC), `LongTab` obj (TWBO_LongC);
//   7. the 32 language tables (objects of any class), table n read in mode 1 when n is 22, else in mode 0;
//   8. `Dic_Params` obj (TColl of TWBO_DicPar), `Dic_DinTab` obj (TWBO_DINTAB), `Din_Params` obj (TColl of
//      TWBO_DicPar), `ExtIntCode` strlist;
//   9. from DICSTM minor 2 `Dic_Tree` obj and `Dic_TCE` obj; below (and for a none) new empty ones.
class TWBO_DIC : public TSObject {
    QUARVO_CLASS(TWBO_DIC, TSObject)
public:
    void Load(TSReader& R) override;
    // The language table of number 1 to 32; nullptr outside that range or for a none.
    TSObject* LngTab(int ANumber) const;
    // nullptr when there is no norm table or the code is empty; else the norm table's entry for the code.
    TWBO_CodeDIN* CODE_GetSignDefs(const QString& ACode) const;
    // The first parameter of the table whose ParamName equals the name ignoring case and whose ParamTrc equals the
    // language; for language 0 the default language (low byte of Dic_DefTrc) is tried first, then 0.
    TWBO_DicPar* FindSysVar(TWBO_VarTab ATable, const QString& AName, int ALanguage) const;
    // The found parameter's ParamTxt; empty when there is none.
    QString FindSysVarText(TWBO_VarTab ATable, const QString& AName, int ALanguage) const;
    // 0 for an empty type; else the text of "$TYP" + the type in Din_Params (default language) as an integer, 0 when
    // it is not one.
    int GetNormTypeOfType(const QString& AType) const;
    QString Descriptor;
    QString DisplayName;
    qint32 DicOptions = 0;
    qint16 Dic_DefTrc = 0;
    QString Dic_Char;
    std::unique_ptr<TWBO_CodeC> CodeTab;
    std::unique_ptr<TWBO_LongC> LongTab;
    std::array<std::unique_ptr<TSObject>, 32> LngTabs;
    std::unique_ptr<TColl> Dic_Params;
    std::unique_ptr<TWBO_DINTAB> Dic_DinTab;
    std::unique_ptr<TColl> Din_Params;
    std::unique_ptr<TStringList> ExtIntCode;
    std::unique_ptr<TWBO_TreeEntries> Dic_Tree;
    std::unique_ptr<TWBO_TreeClassEntries> Dic_TCE;

private:
    TWBO_DicPar* FindSysVarOfLanguage(const TColl* AParams, const QString& AName, int ALanguage) const;
};

// A registered dictionary. Body: `Descriptor` desc9; the display name as ansi; `DicOptions` i32; `Dic_DefLng` byte
// (the display name is decoded in code page 1251 when it is 22, else in the system code page); `Dic_Char` s16; from
// DICREG minor 1 `Dic_ExtWB` byte, `Dic_ExtTab`, `Dic_ExtTabCode`, `Dic_ExtTabLong` texts (below: false and
// empty); from minor 2 `Dic_ExtTabNorm` text (below: empty).
class TWBO_DicType : public TSObject {
    QUARVO_CLASS(TWBO_DicType, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 DicOptions = 0;
    quint8 Dic_DefLng = 0;
    QString Dic_Char;
    bool Dic_ExtWB = false; // an external dictionary
    QString Dic_ExtTab;
    QString Dic_ExtTabCode;
    QString Dic_ExtTabLong;
    QString Dic_ExtTabNorm;
};

// The dictionary registration, root of "Quarvo20-DICREG". Body: identifier ansi (dropped), DICREG major and minor
// bytes, `WBO_DicTypes` obj (TColl of TWBO_DicType).
class TWBO_DicReg : public TSObject {
    QUARVO_CLASS(TWBO_DicReg, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> WBO_DicTypes;
};

// A whole file of the older format: the file starts with the root's class number, and the root reads the stream
// header again as its start; the texts are single-byte texts (the string mode is given back on every way out). A
// file whose root is of another class raises EQuarvoError 1631.
std::unique_ptr<TWBO_DIC> ReadOlderDictionaryFile(TQuarvoStream& S);
std::unique_ptr<TWBO_DicReg> ReadOlderRegistrationFile(TQuarvoStream& S);

// Registers the classes of this unit: 2040-2051, 2053-2057.
void RegisterClasses_LegacyDictionaries();

} // namespace quarvo
