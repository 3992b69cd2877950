// One row of an in-memory table. A record holds the row's values as texts keyed by field index, a record state
// that tells the database layer whether the row must be written, a record id, a selection flag, two small
// classification fields and an optional attached object (the class data).
//
// The record knows no field names or types by itself: it finds its table on the parent chain (the nearest
// TQClass_Table) and asks that table's structure. Every value is held in one fixed text form per type: numbers
// with "." as decimal point, dates dd.mm.yyyy, date-times "dd.mm.yyyy hh:nn:ss", times hh:nn. An absent value and
// an empty value are the same for every reader: the value list simply has no entry for that field. Typed getters and
// setters convert; every setter ends in SetValue, so an empty result removes the entry.
//
// No operation raises for missing data: index -1, names the structure lacks, missing entries, a record without
// table and unreadable texts give an empty text, 0, NaN, false or -1.
//
// Values of measurement tables may carry an extension (TMEMClass_MesValueExtension: detection-limit sign,
// condition, comment, laboratory, creation and edit stamps); the MES_ operations implement the measurement
// conventions on top of it. In measurement values -99, -88, -77 and -66 stand for missing-value symbols.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/Types.h"
#include "tables/QuarvoTableInterfaces.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TMEMClass_MesValueExtension;
class TQClass_MesValueExtension;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_IDList;
class TQClass_Table;
class TQClass_TableStructure;
class TQDO_DF_DataRecord;
class TQDO_DF_ExecuteCommand;
class TQuarvoIntegerCollection;
class TStringList;

// The state of a record in memory. Inside the table code only trst_read and trst_update are set (trst_update:
// changed since it was read); importers and editors set trst_new and trst_delete for their own bookkeeping.
enum class TRecordState : quint8 { trst_read, trst_update, trst_new, trst_delete };
QUARVO_ENUM_RANGE(TRecordState, trst_read, trst_delete)

// The key under which the frame registry finds the property frame of a record.
class TQFrame_SingleRecordView : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SingleRecordView, TQ_Quarvo)
};

// One value of a record in memory. Entries made by the setters never hold an empty text.
class TMEMClass_RecordValue : public TObject {
public:
    TMEMClass_RecordValue();
    ~TMEMClass_RecordValue() override;

    // Entries come from the item pool (core/TQ_ObjectPool.h), as the records do: a table of a hundred thousand rows
    // makes and frees its entries by the hundred thousand, and the entries of one record lie side by side.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Block, std::size_t Size) noexcept;

    // The extension, created when missing.
    TMEMClass_MesValueExtension* MesValueExtensionNeed();
    // Frees the extension.
    void MesValueExtensionClear();
    // A copy of the source extension; none for none.
    void AssignMesValExt(const TMEMClass_MesValueExtension* Source);

    quint16 FieldIndex = 0;
    QString Value;
    // Owned; none until needed.
    std::unique_ptr<TMEMClass_MesValueExtension> MesValExt;
};

// The values of one record in insertion order (not sorted). Owns its entries. Look-ups are linear and take the first
// entry with the index. The list of entries of a record with a few values lies in the list itself, so that a reader
// goes from the record to its entries without another block between them; a longer list moves to the heap.
class TMEMClass_RecordValues {
public:
    TMEMClass_RecordValues() = default;
    ~TMEMClass_RecordValues();
    TMEMClass_RecordValues(const TMEMClass_RecordValues&) = delete;
    TMEMClass_RecordValues& operator=(const TMEMClass_RecordValues&) = delete;

    int Count() const { return FCount; }
    // An index out of range raises EArgumentOutOfRangeException.
    TMEMClass_RecordValue* At(int AIndex) const {
        CheckCollectionIndex(AIndex, FCount);
        return FData[AIndex];
    }
    TMEMClass_RecordValue* const* begin() const { return FData; }
    TMEMClass_RecordValue* const* end() const { return FData + FCount; }
    // Room for that many entries in all, before appending them.
    void Reserve(int ACount);
    // Frees the entry at the index (it leaves the list first); an index out of range raises as At.
    void AtFree(int AIndex);
    // Frees every entry, first to last, and leaves the list empty.
    void FreeAll();

    // A new empty entry at the end.
    TMEMClass_RecordValue* AppendRecordValue();
    // A new entry at the end with that index and text.
    TMEMClass_RecordValue* AppendRecordValue(int AIndex, const QString& AValue);
    TMEMClass_RecordValue* AppendRecordValue(int AIndex, QString&& AValue);
    // None when no entry has the index (or the index is negative).
    TMEMClass_RecordValue* GetRecordValue(int AIndex) const;
    // GetRecordValue, appending an entry with this index when there is none; none for a negative index.
    TMEMClass_RecordValue* RecordValueNeeded(int AIndex);
    // Frees the first entry with the index.
    void RemoveRecordValue(int AIndex);
    // Frees all entries, then appends a deep copy (index, text, extension) of every source entry.
    void AssignClass(const TMEMClass_RecordValues& Source);

private:
    static constexpr int InlineCount = 6;

    TMEMClass_RecordValue** FData = FInline; // FInline, or a block of FCapacity on the heap
    int FCount = 0;
    int FCapacity = InlineCount;
    TMEMClass_RecordValue* FInline[InlineCount];
};

// Class 331: the stored form of one value: 1 FieldIndex (16 bits), 2 Value, child 3 MesValExt (present only when
// the value has an extension).
class TQClass_RecordValue : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RecordValue, TQ_Quarvo)
public:
    void InitProperties() override;

    quint16 FieldIndex() const { return GetPVWord16(1); }
    void SetFieldIndex(quint16 Value) { SetPVWord16(1, Value); }
    QString Value() const { return GetPVString(2); }
    void SetValue(const QString& AValue) { SetPVString(2, AValue); }
    // None when the value has no extension.
    TQClass_MesValueExtension* MesValExt() const;
    // The extension child, created when missing.
    TQClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear();
};

// Class 332: the stored values of a record; collection item class TQClass_RecordValue, order not significant.
class TQClass_RecordValues : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RecordValues, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_RecordValue* Value(int AIndex) const;
};

// One value as the enumerator hands it out; the extension is not owned.
struct TRecordValueItem {
    int FieldIndex = 0;
    QString Value;
    TMEMClass_MesValueExtension* ValueExt = nullptr;
};

class TQClass_Record;

// Walks the values of a record in list order (not field order).
class TRecordValueEnumerator {
public:
    explicit TRecordValueEnumerator(const TQClass_Record* ARecord) : FRecord(ARecord) {}
    // Advances; true while the position is below the entry count.
    bool MoveNext();
    TRecordValueItem GetCurrent() const;
    TRecordValueItem Current() const { return GetCurrent(); }

private:
    const TQClass_Record* FRecord;
    int FValueIndex = -1;
};

// One rule of RecordMatch: the value at DestValueIndex of this record against the one at SourceValueIndex of the
// other record, compared by DestFieldType.
class TRecordMatchItem : public TObject {
public:
    int SourceValueIndex = -1;
    int DestValueIndex = -1;
    TQuarvoFieldType DestFieldType = TQuarvoFieldType::quarft_Text;
    bool MatchCaseSensitive = false;
};
using TRecordMatchItems = TQuarvoObjectCollectionBase<TRecordMatchItem>;

// Class 333: 1 the stored values (a TQClass_RecordValues child that exists only while the record is stored,
// compared or loaded), 2 RecordState (byte, default trst_read), 3 RecordClassData (any persisted object; written
// when the record is stored, not restored when it is loaded). Measurement extensions are stored but not restored.
class TQClass_Record : public TQ_Quarvo, public IQuarvoRecord {
    QUARVO_CLASS(TQClass_Record, TQ_Quarvo)
public:
    ~TQClass_Record() override;

    void InitProperties() override;
    // Every stored value with a text is added with AddValue; stored extensions are not taken.
    void AfterLoad() override;
    // Frees the stored values once the declaration has ended.
    void AfterInitProperties() override;
    // RecordID, RecordSelected, RecordLockType, RecordReadOnlyType and a deep copy of the values; not QuarvoTag.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // The values as a stored child list (index, text, extension) while the record is stored or compared.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    void BeforeCompare() override;
    void AfterCompare() override;

    // The display list of the table type's compare defaults through GenerateDisplayName; without one, by the class
    // data: a table's display name, "OstrelObject" for the ground-description (1270), calculation-kernel (804,
    // 810, 811) and dynamic measurement data (897) classes, "Geometrie" for map geometry (1011); else empty.
    QString GetUserClassName() const override;
    // 129 when the class data is a table, else 506.
    int GetImageIndex() const override;
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    const ClassInfo* GetDisplayCompareFrame() const override { return ClassType(); }
    // The values of the compare-default ID fields of the table type, joined without separator; true.
    bool CollectionCompareItemID(QString& ID) const override;
    // The class data when it is a table; each table of a table list (class 342).
    void TreeViewUI_CreateChildNodes() override;

    // The display name of a row of that table type from the values of its display fields: 1 "v0 - v1 (x:v2 |
    // y:v3)" (the part after v0 only with four values); 2 and 19 text 2791 ("Depth to") ": " v0; 4 to 9 and 15
    // "v0 - v1"; 11 "v0 : v1"; 18 text 10110 with v0 + 1 when v0 is an integer, else text 3957; otherwise v0.
    static QString GenerateDisplayName(int ATabType, const TStringList& AFieldValues);
    // The compare-defaults row of a table type: its ID fields and display fields, comma-separated; false (both
    // empty) for a type without row.
    static bool GetCompareDefaults(int ATabType, QString& AIDFields, QString& ADisplayFields);

    // ---- run-time fields and stored properties
    int RecordID = 0;
    bool RecordSelected = false;
    TRecordLockType RecordLockType = TRecordLockType::rlockt_None;
    TRecordReadOnlyType RecordReadOnlyType = TRecordReadOnlyType::rroyt_NotCalculated;
    // For the owner's use; copied by no assign operation.
    void* QuarvoTag = nullptr;

    TRecordState RecordState() const { return static_cast<TRecordState>(GetPVByte(2)); }
    void SetRecordState(TRecordState Value) { SetPVByte(2, quint8(Value)); }
    // The class data; none when there is none.
    TQ_Quarvo* RecordClassData() const;
    // The record takes the object (it frees the one it held); none frees it.
    void SetRecordClassData(std::unique_ptr<TQ_Quarvo> Value);

    TMEMClass_RecordValues* MEMValues() const { return &FMEMValues; }
    int ValueCount() const { return FMEMValues.Count(); }

    // ---- the table and its structure
    // The nearest TQClass_Table above; none without one.
    TQClass_Table* ParentTable() const;
    // The parent table's structure; none without table.
    TQClass_TableStructure* TableStructure() const;
    TQClass_FieldDefs* FieldDefs() const;
    int FindFieldIndex(const QString& FieldName) const override;
    TQClass_FieldDef* FindFieldDef(const QString& FieldName) const;
    bool HasField(const QString& FieldName) const { return FindFieldIndex(FieldName) >= 0; }
    // The field definition at the index; none outside the structure.
    TQClass_FieldDef* HasFieldDef(int FieldIndex) const;
    // The position in the parent table's data; -1 without table.
    int RecordIndex() const;
    int GetRecordIndex_Intf() const override { return RecordIndex(); }
    // The parent table's main record of this record; -1 without table.
    int MainLayerRecordIndex() const;
    // The integer value of the layer-counter field is 0.
    bool IsMainLayer(int ALayerCntFldIndex) const;

    // ---- raw values
    QString GetValue(int AFieldIndex) const override;
    QString GetValue(const QString& AFieldName) const;
    // The text, and whether the value has an extension with the "<" sign.
    QString GetValue(int AFieldIndex, bool& ABelowDetectionLimit) const;
    // Nothing for -1. An empty text removes the entry with its extension; otherwise the entry takes the text (its
    // extension stays) or a new entry is appended. The record state does not change.
    void SetValue(int AFieldIndex, const QString& AValue) override;
    void SetValue(const QString& AFieldName, const QString& AValue);
    // False when the text equals the current one exactly; else sets it, RecordState trst_update, true.
    bool SetValueCheckUpdate(int FieldIndex, const QString& Value);
    // Without Overwrite false for a field that has a value; else sets the value and returns true.
    bool ChangeValue(int FieldIndex, const QString& NewValue, bool Overwrite);
    // Appends an entry without looking for one with the index; an empty text appends nothing. A given extension is
    // copied into the new entry.
    void AddValue(int FieldIndex, const QString& Value);
    void AddValue(int FieldIndex, const QString& Value, const TMEMClass_MesValueExtension* ValueExt);
    // For filling a fresh record field after field: appends an entry, also for an empty text. On an index the
    // record has already, the second entry is never seen (the first one wins).
    void AddRecordValue(int AFieldIndex, const QString& Value) override;
    void AddRecordValueInt(int AFieldIndex, int Value) override;
    void AddRecordValueDateTime(int AFieldIndex, TDateTime Value) override;
    void AddRecordValueDate(int AFieldIndex, TDateTime Value) override;
    void AddRecordValueReal(int AFieldIndex, double Value) override;
    void ReserveRecordValues(int ACount) override;
    // The entry, appended when missing; none for -1.
    TMEMClass_RecordValue* ValueNeeded(int FieldIndex);
    // The entry at the list position; none outside the list.
    TMEMClass_RecordValue* GetRecordValueAt(int Index) const;
    bool IsEmpty() const { return ValueCount() == 0; }
    void Clear();
    void ClearColumn(int AFieldIndex) { SetValue(AFieldIndex, QString()); }
    int GetValueLen(int FieldIndex) const { return int(GetValue(FieldIndex).size()); }
    int GetValueLen(const QString& AFieldName) const { return int(GetValue(AFieldName).size()); }
    bool GetValueEmpty(int FieldIndex) const override { return GetValueLen(FieldIndex) == 0; }
    bool GetValueEmpty(const QString& AFieldName) const override { return GetValueLen(AFieldName) == 0; }
    // The extension; none without.
    TMEMClass_MesValueExtension* GetValueExtRead(int FieldIndex) const;
    // The extension, created when the entry exists; none without entry.
    TMEMClass_MesValueExtension* GetValueExtWrite(int FieldIndex);
    void ValueExtClear(int FieldIndex);

    // ---- typed getters
    // The trimmed text as a decimal integer; 0 for an empty text or one that is no integer.
    int GetValueInt(int AFieldIndex) const override;
    int GetValueInt(const QString& AFieldName) const;
    // Comma or point; NaN for an empty text or one that is no number.
    double GetValueReal(int AFieldIndex) const override;
    double GetValueReal(const QString& AFieldName) const override;
    double GetValueReal(int FieldIndex, bool& ValueOK) const override;
    // Rounded to that many significant digits (written in general notation and read again) when valid.
    double GetValueReal(int AFieldIndex, int ASignifikant, bool& AValueOK) const;
    // Rounded to that many decimals, halves to even.
    double GetValueReal(int FieldIndex, int RoundToDecimals) const;
    // 0 in place of NaN.
    double GetValueRealZero(int AFieldIndex) const;
    // The text with "." as the locale's decimal separator.
    QString GetValueRealDisplay(int FieldIndex) const;
    // 0 for an empty value; else the date of the dd.mm.yyyy text (0 when it is none).
    TDateTime GetValueDate(int FieldIndex) const override;
    QString GetValueDateDisplay(int FieldIndex) const;
    // 0 for an empty value or a text that is no date and time.
    TDateTime GetValueTimeStamp(int FieldIndex) const override;
    // The time stamp of the date field; when that has no time of day and TimeFieldIndex is not -1, the hours and
    // minutes of the time field's hh:nn text are added when they form a time.
    TDateTime GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const override;
    // The time of an hh:mm or hh:mm:ss text; 0 when empty or invalid.
    TDateTime GetValueTime(int FieldIndex) const;

    // ---- typed setters (each ends in SetValue)
    void SetValueInt(int AFieldIndex, int AValue) override;
    void SetValueInt(const QString& AFieldName, int AValue);
    // Fixed notation with that many decimals and ".".
    void SetValueReal(int FieldIndex, double Value, int Decimals) override;
    void SetValueReal(const QString& AFieldName, double Value, int Decimals);
    // The same with "." replaced by DecSeparator.
    void SetValueReal(int FieldIndex, double Value, int Decimals, QChar DecSeparator);
    // General notation, 12 significant digits, ".".
    void SetValueReal(int AFieldIndex, double AValue) override;
    // NaN removes the value; else the fixed form.
    void SetValueRealOrNAN(int AFieldIndex, double AValue, int ADecimals);
    // dd.mm.yyyy; 0 and NaN remove the value.
    void SetValueDate(int FieldIndex, TDateTime Value) override;
    void SetValueDate(const QString& AFieldName, TDateTime Value);
    // hh:nn.
    void SetValueTime(int FieldIndex, TDateTime Value);
    // dd.mm.yyyy hh:nn:ss; 0 and NaN remove the value.
    void SetValueTimeStamp(int AFieldIndex, TDateTime AValue) override;
    // The date field takes the date; the time field hh:nn when the value has a time of day other than midnight,
    // else the time field's value is removed.
    void SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, TDateTime Value) override;

    // ---- joined fields (a long text in up to nine numbered fields NAME1 ... NAME9)
    // A name that does not end in "1" reads that field; else the values of the fields base1 ... base9 joined.
    QString GetValueJoinedByFieldNameToControl(const QString& FieldName) const;
    // A name that does not end in "1" writes that field; otherwise each existing field base1 ... base9 takes the
    // next Field_Len characters of the rest of the text. A field whose text changes is set, the record becomes
    // trst_update, its index is added to UpdateFields (when given, once) and the result is true.
    bool SetValueJoinedByFieldNameFromControl(const QString& FieldName, const QString& Value,
                                              TQClass_IDList* UpdateFields);

    // ---- copying and combining
    // The values become a deep copy of the source's.
    void AssignValues(const TQClass_Record* SourceRecord);
    // Field StartIndex + i takes the source's field i, for i below SourceCount; with CopyExtMesData a source
    // extension is copied where both entries exist.
    void AddValues(const TQClass_Record* ARecord, int SourceCount, int StartIndex, bool CopyExtMesData);
    // Each field of this structure takes the value of the same-named field of SourceFields from Source.
    void AddValuesByName(const TQClass_Record* Source, const TQClass_FieldDefs* SourceFields);
    // With a source entry, the target entry takes its text and a copy of its extension (an existing extension
    // stays when the source has none); without one the target value is removed.
    void CopyValue(const TQClass_Record* SourceRecord, int SourceIndex, int DestinationIndex);
    // False when an entry of CombineRecord from StartField on has a different text here.
    bool CanCombineRecord(const TQClass_Record* CombineRecord, int StartField) const;
    // Appends the texts of CombineRecord's entries from StartField on that this record lacks.
    void CombineRecord(const TQClass_Record* CombineRecord, int StartField);
    // Entries whose old index lies in the list and maps to another value than -1 take the mapped index; all
    // others are freed.
    void MapValues(const std::vector<int>& DestinationFields);
    // Frees the entry of the index; every higher index goes down by one. Nothing for -1.
    void RemoveColumn(int AFieldIndex);
    // Frees every entry from the index on.
    void RemoveColumns(int AStartField);
    void ValuesOffsetFieldIndex(int Offset);
    // The database layer's parameter rows: index and text of every entry (no extensions).
    void AssignToDFRecord(TQDO_DF_DataRecord& Destination) const;
    // Clears the record, takes the row's record id and adds every (index, text) pair with AddValue.
    void AssignFromDFRecord(const TQDO_DF_DataRecord& Source);
    // A new row of the command, filled with AssignToDFRecord.
    void AddDFRecord(TQDO_DF_ExecuteCommand& ExecuteCommand) const;

    // ---- comparisons
    bool CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex, int AEndIndex) const override;
    // Adds the index of every own entry that ARecord lacks or holds with another text (ignoring case).
    void Compare_GetDifferentFields(const TQClass_Record* ARecord, TQuarvoIntegerCollection& ADiffList) const;
    // Every match item holds: texts and memos ignoring case unless MatchCaseSensitive, integers exactly, reals as
    // numbers (NaN equals NaN), dates and time stamps only as valid equal values, blobs and unknown types always.
    bool RecordMatch(const TQClass_Record* AImportRecord, const TRecordMatchItems& ARecordMatchItems) const;
    // A field of the list exists and has a value.
    bool HasValueForFieldList(const TStringList& FieldList) const;
    // The value of a listed field index contains the search text (ignoring case).
    bool FieldsContains(const QString& SearchString, const TQClass_IDList& FieldList) const;
    // The field's dictionary says the stored code has that code type; false without field or dictionary.
    bool GetValueHasCodeType(const QString& FieldName, int CodeTypeNumber) const;

    // Fills a field definition from a row of a field-definition table: 1 name (10 characters), 2 type letter,
    // 3 to 6 length, decimals, number and options, 7 the automatic long name, 8 dictionary (8), 9 group (3), 10 to
    // 17 unit, format, default, detail, method, laboratory, comment and properties; then the definition's basic
    // check (which raises for an invalid definition) and its display format.
    void BuildFieldDef(TQClass_FieldDef* AFieldDef) const;

    // ---- measurement operations
    // The value of PARSMPID.
    QString MES_GetMasterRecordKey() const;
    // Value 1 := the type part of the measuring-point key in value 0.
    void MES_SetINVTYPEFromID();
    // The number is exactly -88 or -99.
    static bool MES_IsFieldSymbol(const QString& FieldContent);
    bool MES_IsFieldSymbol(int FieldIndex) const;
    // By the number rounded to an integer: -99 text 6773 ("n.d."), -88 6771 ("n.t."), 0 6774 ("n.a."); otherwise
    // and for NaN empty.
    static QString MES_GetSymbolString(double Value);
    QString MES_GetSymbolString(int FieldIndex) const;
    // The extension's MesCond as integer; 0 without.
    int MES_ValueCondition(int FieldIndex) const;
    // The smallest integer MesCond of all extensions, from 99; 1 when none lowers it.
    int MES_LowestValueCondition() const;
    // EditDate now, EditUser the user's name, MesCond "2"; nothing without a value.
    void MES_ValueSetEditInfo(int FieldIndex);
    // Every listed field from ParameterStart on that has a value takes the condition (-77 values keep theirs for
    // conditions 2 to 4 and above 5); true when a condition changed.
    bool MES_SetValueCondition(const TQClass_IDList& Fields, int ParameterStart, int Condition);
    bool MES_IsLabCreated(int FieldIndex) const;
    // An entry has an index from ParameterStart on.
    bool MES_HasData(int ParameterStart) const;
    // The frame colour of a measured value: blue RGB(0,0,255) below the detection limit, magenta RGB(255,0,255) for
    // ">"; false when the value gets no colour.
    bool MES_EditFrameColor(const TQClass_FieldDef* FieldDef, int FieldIndex, TColor& AColor) const;
    // Change notes in MesComment of the values that differ from the record as read: text 6179 for a new value,
    // text 6178 appended for a changed one. Fields with WithoutChangeProtocol get none.
    void MES_ChangeProtocol(const TQClass_Record* ReadRecord, const QString& UserName);
    // A copy of the source without fields 6 and 7, the indexes above them lowered by 2.
    void MES_MapMemoryToDatabaseRecord(const TQClass_Record* SourceRecord);
    // The class data is a measurement-import record info in an importing state (qmirs_NewImport,
    // qmirs_UpdateImport); false without one.
    bool QMesImportStateImport() const;
    // Empties the values whose value info in the import record info is qmivs_IsInValid; nothing without one.
    void ClearInvalidValues();

    // Stored measurement numbers as display texts, in place. WhatToDo flags: 1 enable, 2 zero for symbols, 4 keep
    // the minus sign, 16 locale decimal separator, 32 layout decimals, 256 drop the minus sign.
    void MakeInterpretation(const TQClass_FieldDefs* FieldDefs, int WhatToDo);
    // Numeric values: exponent notation for EditExponent fields; the stored "-" for "<" values of fields without
    // negative values.
    void MakeMesLoadInterpretation(const TQClass_FieldDefs* AFieldDefs);

    TRecordValueEnumerator GetEnumerator() const { return TRecordValueEnumerator(this); }

private:
    // The stored child list filled from the values / freed.
    void CreateStoredValues();
    void FreeStoredValues();
    // The values of the named fields that exist, in list order.
    void CollectFieldValues(const QString& AFieldNames, TStringList& AValues) const;
    int CompareDefaultsTabType() const;

    // Held in the record itself, not behind a pointer of its own: a reader of a value goes from the record straight
    // to its list of entries. Mutable because a const record hands out its values for change (MEMValues).
    mutable TMEMClass_RecordValues FMEMValues;
};

} // namespace quarvo
