// The in-memory table: a table structure, the records and an optional object of class data, held together as one
// persisted object. Site data, configuration lists and query results travel between the database, the editors, the
// graphics, the reports, the imports and the exports in this form.
//
// Tables that belong to a site object share the object type's structure: they hold no structure of their own and
// either keep a reference to the object type's structure (ShareTableStructure: stored, copied and compared as if
// they held a copy of it) or find it through IQuarvoObject on the parent chain by their DataDescriptor. Stand-alone
// tables carry their own copy. An operation that needs the structure raises the plain Exception "IERR:QZ20170731"
// when there is none of these.
//
// Records are addressed by their 0-based index in TableData, values by field index (the 0-based position of the
// field definition in the structure's FieldDefs). Look-ups by a field name the structure lacks give -1, none, 0 or
// an empty text and never raise.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/EnumSet.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/IQuarvoObject.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TTable_Records.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_CopyGUIDsDiffs;

class IQuarvoWorldConversion;
class TIntegerList;
class TQClass_CompList;
class TQClass_IDList;
class TQClass_QMesImportDataSourceLDM;
class TQuarvoEditSpellChecker;
class TQClass_CompListField;
class TQClass_CompListGroup;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_TableData;
class TQClass_TableDescription;
class TQClass_TableStructure;
class TStringList;
class TTQ_ValidInfo;

class TQClass_Table;

// Asked by the validation of a table for what a caller adds to the check of one record.
using TTable_GetExtendedValidationInfo =
    std::function<void(TQClass_Table* Table, TQClass_Record* GRecord, TTQ_ValidInfo& ValidInfo)>;

// Set by the input-mask editor while it changes pages: required fields are not checked while it is set.
inline bool SuspendRequiredFieldChecks = false;

// The options of FieldValuesToStrings.
enum class TFieldContentListOption : quint8 { fclop_Trim, fclop_IgnoreEmpty };
QUARVO_ENUM_RANGE(TFieldContentListOption, fclop_Trim, fclop_IgnoreEmpty)
using TFieldContentListOptions = EnumSet<TFieldContentListOption>;

// The key under which the frame registry finds the frame that shows the comparison of two tables.
class TQFrame_TableCompareView : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_TableCompareView, TQ_Quarvo)
};

// Class 335: 1 TableStructure (child, created empty), 2 TableData (child, the records), 3 TableClassData (child of
// the stored class, a plain TQ_Quarvo when nothing specific was stored), 4 DataDescriptor (text).
class TQClass_Table : public TQ_Quarvo, public IQuarvoTable {
    QUARVO_CLASS(TQClass_Table, TQ_Quarvo)
public:
    ~TQClass_Table() override;

    // A stand-alone table with a copy of the built-in structure of that descriptor; the structure stays empty when
    // the built-in schema has none.
    static std::unique_ptr<TQClass_Table> CreateFromSystemStructure(const QString& Descriptor);

    // ---- slots of the persisted-object base
    void InitProperties() override;
    // Creates the records view.
    void InitRuntime() override;
    // A copy of a table that shares a structure shares it too.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // A table that shares a structure is stored with a copy of it in its place, as if it held one; the copy is
    // freed again after the store.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // A table that shares a structure takes its own copy before it is compared or exported as class JSON.
    void BeforeCompare() override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // DisplayName.
    QString GetUserClassName() const override;
    // The structure's image index.
    int GetImageIndex() const override;
    // TableDescriptor.
    QString GetDescriptor() const override { return TableDescriptor(); }
    const ClassInfo* GetDisplayCompareFrame() const override { return ClassType(); }
    // Tables are paired by their descriptor when two objects are compared; always true.
    bool CollectionCompareItemID(QString& AID) const override;
    // No child nodes for table types 1, 11 and 36; for 10 and 18 one node for the class data of every record that
    // has one; for every other type one node per record.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_TableCompareView while the table carries compare information.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // ---- structure and items
    // The table's own structure; else the structure the nearest IQuarvoObject above answers for DataDescriptor.
    // Without either (or without a DataDescriptor to ask for) the plain Exception "IERR:QZ20170731" is raised.
    TQClass_TableStructure* TableStructure() const;
    // Frees the own structure (or lets go of a shared one): from then on it is found through the parent chain by
    // DataDescriptor, which takes the structure's descriptor first when it is empty.
    void ClearTableStructureInstance();
    // The table frees its own structure and uses AStructure, which others share and nobody changes: every answer
    // stays that of a table holding a copy of it (the DataDescriptor is left as it is). The shared pointer keeps
    // the structure's owner alive; the structure is marked as shared (TQ_Quarvo::MarkShared) when it is not yet,
    // so that Debug builds report a change of it. None keeps the table as it is.
    void ShareTableStructure(std::shared_ptr<const TQClass_TableStructure> AStructure);
    // The table uses a shared structure (ShareTableStructure) and holds no copy of its own.
    bool SharesTableStructure() const { return FSharedStructure != nullptr; }
    // The shared structure, read-only; none while the table holds its own or finds it by its descriptor.
    const TQClass_TableStructure* SharedTableStructure() const { return FSharedStructure.get(); }
    // The structure for a change: a table that shares one takes its own copy of it first (copy on write), so that
    // the change stays with this table. The table's own operations that change the structure go through it; a
    // change through TableStructure() of a table that shares is one of the shared structure, which Debug builds
    // report.
    TQClass_TableStructure* OwnTableStructure();
    TQClass_TableData* TableData() const;
    TQ_Quarvo* TableClassData() const;
    // The table takes the new class data in place of the old one, which is freed; none only frees the old one.
    void SetTableClassData(std::unique_ptr<TQ_Quarvo> Value);
    // The class data is exactly a plain TQ_Quarvo: nothing specific was stored.
    bool EmptyTableClassData() const;
    QString DataDescriptor() const { return GetPVString(4); }
    void SetDataDescriptor(const QString& Value) { SetPVString(4, Value); }
    // DataDescriptor when it is not empty, else the structure's descriptor.
    QString TableDescriptor() const;
    QString StructureDescriptor() const;
    // The description's DisplayNameCLDefault, else TableDescriptor.
    QString DisplayName() const;
    int RecordCount() const;
    // The records view of every record, bound to this table.
    TTable_Records* Records() const { return FRecords.get(); }
    // A view of the records of that version and detail (-1 for the one not given); see TTable_Records. Each call
    // gives a view of its own.
    TTable_Records Records(int AVersionID) const { return TTable_Records(this, AVersionID, -1); }
    TTable_Records Records(int AVersionID, int ADetailsID) const { return TTable_Records(this, AVersionID, ADetailsID); }

    // Consulted by the validation of the records.
    TTable_GetExtendedValidationInfo OnGetExtendedValidationInfo;

    // The field index of the name in the structure's field definitions; -1 when there is none.
    int FindFieldIndex(const QString& FieldName) const;
    int GetFieldDefsCount_Intf() const;

    // ---- record access
    // The record at the index; an index outside the records raises EArgumentOutOfRangeException.
    TQClass_Record* GetRecord(int AIndex) const;
    // The first record whose text in the field equals AValue exactly; none when the field or the record is missing.
    TQClass_Record* GetRecord(const QString& AFieldName, const QString& AValue) const;
    // None outside the records.
    TQClass_Record* FindRecord(int AIndex) const;
    // The value text; empty without a record at the index.
    QString GetRecordFieldData(int ARecordIndex, int AFieldIndex) const;
    // When the record exists: the value overwritten and the record set to trst_update.
    void ChangeRecordFieldData(int ARecordIndex, int AFieldIndex, const QString& ANewValue);

    // ---- appending, inserting, deleting
    // A new empty record at the end; nothing else is set.
    TQClass_Record* AppendRecord();
    // A new record at the end that becomes a copy of the source (values and properties).
    TQClass_Record* AddRecord(const TQClass_Record* ASourceRecord);
    // A record that will be written as a new database row: the table data's free record id, the default values and
    // trst_update. The insert form puts it at the index (the sort numbers renumbered by order).
    TQClass_Record* AppendObjectRecord();
    TQClass_Record* InsertObjectRecord(int AInsertIndex);
    // Below RecordCount: with ADoInsert and an index of 0 or more an object record is inserted there (true), else
    // false. From RecordCount on: object records are appended up to the index (true).
    bool ObjectRecordNeeded(int ARecordIndex, bool ADoInsert);
    // Frees the record at the index (nothing outside the records).
    void DeleteRecord(int AIndex) override;
    // Frees the record when it is one of this table's; in a table with layer components a main layer (counter 0)
    // takes every other record of its layer id with it.
    void DeleteObjectRecord(TQClass_Record* ARecord);
    void ClearRecords() override;
    // Frees records from the end while the last one holds no value at all.
    void DeleteLastEmptyRecords();
    // No user data: every field from the first examined one on is empty. The first is 3 for the table types 10, 11,
    // 18, 22 and 23, else 2; in tables whose layers have components it is at least the depth-to field; PUS2SVST
    // skips 7 and 8. None (and an index outside the records) is empty.
    bool RecordEmpty(const TQClass_Record* ARecord) const;
    bool RecordEmpty(int AIndex) const;
    // Fills the defaults (Field_Def) of the fields from index 2 on that are empty: "$%NOW$" (any case) in a default
    // is replaced by the moment as a number and the text calculated as a formula; "$%WSUSERNAME$" gives the
    // user's name; "$%ReadOnlyAfterCreate$" leaves the field empty; any other text is taken as it stands. True when
    // one of those fields is a field of the object registry LOCREG; false for a table of fewer than 3 fields.
    bool SetDefaultValues(TQClass_Record* ADestinationRecord);

    // ---- searching (record order, the first match wins)
    TQClass_Record* FindRecordByRecordID(int ARecordID) const;
    TQClass_Record* FindRecordByString(const QString& ASearchValue, const QString& AFieldName) const;
    TQClass_Record* FindRecordByInteger(int ASearchValue, const QString& AFieldName) const;
    // ARecordIndex: the record's index, -1 when there is none or the field is missing.
    TQClass_Record* FindRecordByInteger(int ASearchValue, const QString& AFieldName, int& ARecordIndex) const;
    // The same on the field INVID, by exact text.
    TQClass_Record* FindRecordByINVID(const QString& ASearchINVID) const;
    TQClass_Record* FindRecordByINVID(const QString& ASearchINVID, int& AIndex) const;
    // The text of field AResult in the first record whose number in field AField equals AContent; empty when a
    // field or the record is missing.
    QString GetFieldContentByFieldContent(const QString& AResult, const QString& AField, double AContent) const;

    // ---- copying and remapping
    // With ADoStructureCheck the two structures must be identical (all properties and children, both ways), else
    // false and nothing is copied. Otherwise a copy of every record of ATable is appended, in order; true.
    bool AppendTable(TQClass_Table* ATable, bool ADoStructureCheck);
    // Appends the records of a table of another structure, fields matched by name: each source record that holds a
    // value gives one record with the values (and their extensions) of the fields this table has.
    void AppendTableByStructure(const TQClass_Table* ASourceTable);
    // Moves every record's values to the index of the same-named field of ADestinationFieldDefs; values of fields
    // the list lacks are dropped. The table's own structure does not change.
    void MapToStructure(const TQClass_FieldDefs* ADestinationFieldDefs);
    // Removes the fields of those indexes from the structure and their values from every record; the other values
    // move to their fields' new indexes.
    void RemoveFields(const TIntegerList& AFields);
    // Frees the field definition (an index outside the fields raises EArgumentOutOfRangeException), numbers the
    // remaining ones anew and removes the column from every record, the values behind it moving down one index.
    void RemoveColumn(int AFieldIndex);
    void ClearColumn(int AFieldIndex);
    // TQClass_Record::AddValues with these arguments on every record.
    void AddValuesToAllRecords(const TQClass_Record* ASource, int ASourceCount, int AStartIndex, bool ACopyExtMesData);

    // ---- value queries
    // The records whose value in the field is not empty; 0 for a missing field.
    int GetRecordCountByField(const QString& AFieldName) const;
    // Every record's value in the field is empty (also without records).
    bool IsEmptyColumn(int AFieldIndex) const;
    int GetFieldValueCount(int AFieldNr) const;
    // Some record's text in the field equals AValue exactly.
    bool HasFieldValue(int AFieldNr, const QString& AValue) const;
    // The list emptied, then the name of every field from ParameterStart on that holds a value in some record.
    void GetFieldsWithContent(TStringList& AFieldList, int ParameterStart) const;
    // The same with the fields in which some record holds exactly AValue.
    void GetUsedFieldsValue(TStringList& AFieldList, const QString& AValue, int AParameterStart) const;
    // The longest text of the field; 0 for a missing field.
    int GetMaxFieldContentLen(const QString& AFieldName) const;
    // The texts of the field over the rows AStartRow ... AEndRow (-1: open end) by the table data's rules; 0 and an
    // empty text for a missing field.
    int GetFieldContentList(const QString& AFieldName, TStringList& AList,
                            TSVO_TableFieldContentListOptions AListOptions, int AStartRow, int AEndRow) const;
    QString GetFieldContentText(const QString& AFieldName, TSVO_TableFieldContentListOptions AListOptions,
                                int AStartRow, int AEndRow) const;
    // Appends the text of every record, in record order: trimmed with fclop_Trim, empty ones left out with
    // fclop_IgnoreEmpty.
    void FieldValuesToStrings(int AFieldIndex, TStringList& AList, TFieldContentListOptions AListOptions) const;
    // The texts of all records joined by the delimiter; the second form formats each to ADecimals decimals first.
    QString FieldValuesToString(int AFieldIndex, QChar ADelimiter) const;
    QString FieldValuesToString(int AFieldIndex, int ADecimals, QChar ADelimiter) const;

    // ---- identifiers
    // A free number within the records whose AGroupField text equals AGroupValue (AExcludeRecord left out): the
    // integer after the last "-" of each AIDField text (the whole text without "-") is taken; with AUseGap the
    // smallest positive number not taken, else the highest + 1; 1 when nothing was taken or a field is missing.
    int GetFreeID(const QString& AGroupField, const QString& AGroupValue, const QString& AIDField,
                  const TQClass_Record* AExcludeRecord, bool AUseGap) const;
    // Every record's INVID becomes ANewProjectID, ANewObjectID with four digits (zero-padded) and characters 11 to
    // 16 of the old id (inventory type and counter). Nothing without the field INVID.
    void ChangeINVID(const QString& ANewProjectID, int ANewObjectID);

    // ---- update state: which records must be written back
    // After the table was read or written: WasUpdateC false; the versioned well-construction tables (26 to 32) and,
    // with AHasASBVersions, the well-construction tables (3 to 8, 15) only reset the record states; all other tables
    // rebuild RecordIDs from the records first (a sounding-data table, 11, with ADataSeqHasBlobs then clears
    // DuplRecIDsLoaded).
    void STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs);
    // Every record trst_update, RecordIDs emptied when there is a record, WasUpdateC set: the whole table is
    // written again.
    void STATE_SetFullUpdateFlags();
    // The description allows editing and the table data has deleted, updated or inserted records; also stored in
    // WasUpdateC.
    bool STATE_CalculateUpdated();

    // ---- duplication
    // A new GUID for the class data; then every QUARVOGUID field and every field that an object-type variable
    // fills automatically or clears is emptied in every record.
    void BeforeDuplicateObject();
    // Empties INVID (table types 6, 9, 29) or SMPID (17), then QUARVOGUID and the automatic-id fields of a
    // duplicated record / of every record.
    void Edit_AfterRecordDuplicate(TQClass_Record* AEditRecord);
    void Edit_AfterRecordsDuplicate();

    // ---- layers (TQClass_TableLayers.cpp)
    // A table with layer components (the description's LayerHasComponents) has the integer fields LAYERID and
    // LAYERCNTR: counter 0 marks a main layer, the records with its layer id and a counter above 0 are its
    // components. Main layers stand in depth order. Positions among main layers or among the components of a layer
    // are 0-based and in table order. ALayerIDFld and ALayerCntFld are the two field indexes.
    //
    // A new object record (AppendObjectRecord / InsertObjectRecord at APosition unless it is -1). With layer
    // components, ALayerID -1 makes it a new main layer (layer id one more than the highest, 0 in an empty table;
    // counter 0), else a component of that layer (counter one more than the layer's highest, 0 when it has no
    // record). In a layer table of versioned layer data (type 19) field 2 takes characters 5 to 8 of
    // TableDescriptor as the version number when they form an integer.
    TQClass_Record* CreateLayerRecord(int ALayerID, int APosition);
    // Without layer components RecordCount; with them the number of main layers (ALayerID -1) or of the
    // components of that layer.
    int GetTypeDependedRecordCount(int ALayerID) const;
    // ALayerID -1: the main layer at position AIndex; else the component at position AIndex of that layer. None for
    // a negative index or when there are not so many.
    TQClass_Record* FindRecord(int AIndex, int ALayerID, int ALayerIDFld, int ALayerCntFld) const;
    // With layer components the main layer at position AIndex, else FindRecord(AIndex).
    TQClass_Record* FindTypeDependedRecord(int AIndex) const;
    // The main layer with that layer id and in AIndex its position; without one none, and AIndex the number of main
    // layers - 1 (-1 in an empty table).
    TQClass_Record* FindMainRecord(int ALayerID, int ALayerIDFld, int ALayerCntFld, int& AIndex) const;
    // With layer components the main layer of the record's layer id and its position; without, the record itself
    // and its RecordIndex (none and -1 for none).
    TQClass_Record* FindMainRecord(TQClass_Record* AGRecord, int& AMainIndex) const;
    // The record at the index within the layer scheme: its layer id, the position of its main layer and its position
    // among the components of its layer (-1 for the main layer itself). All three start at -1; false when there is
    // no record at the index or no main layer for its layer id.
    bool FindLayerRecord(int ARecordIndex, int ALayerIDFld, int ALayerCntFld, int& ALayerID, int& AMainDS,
                         int& ASubDS) const;
    // The main layer before the main layer of ALayerID; none when that one is the first or does not exist.
    TQClass_Record* FindPreviousMainRecord(int ALayerID, int ALayerIDFld, int ALayerCntFld) const;
    // The depth range of a layer record (outputs start as 0, 0, false, false). Components take the range of their
    // main layer where their own depth texts are empty and then report it as calculated. Main layers (and the records
    // of tables without components, x >= 0) reach from the base of the layer before (at least 0) to their own base;
    // a record above the reference level (x < 0) reaches from x to the base of the next record, at most 0.
    void GetLayerTopBottom(const TQClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo,
                           bool& ATopCalculated, bool& ABottomCalculated) const;
    void GetLayerTopBottom(const TQClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo) const;
    // The depth range of the layer at position I while a caller walks the layers from the top, passing the base of
    // the layer before in ADepthFrom (0 at the start) and taking ADepthTo as the next ADepthFrom. IsNullBased: the
    // stored depth is the top of each layer, so the base is the next record's (false for the last record, whose
    // own value is taken); IsDepthNumb: the caller walks the main layers of a table with components.
    bool CheckLayerRecordRange(const TQClass_Record* ALayerRecord, int I, bool IsNullBased, bool IsDepthNumb,
                               int DepthFromFld, int DepthToFld, double& ADepthFrom, double& ADepthTo) const;

    // ---- detail records: the records whose text in field ADetailKeyIndex equals AMasterKey exactly
    int DetailRecordCount(int ADetailKeyIndex, const QString& AMasterKey) const;
    // The detail record at that 0-based position among them; none when there are not so many.
    TQClass_Record* FindDetailRecord(int ARecordIndex, int ADetailKeyIndex, const QString& AMasterKey) const;
    // The position of the record among them; -1 when it is not one of them.
    int GetDetailRecordIndex(const TQClass_Record* ADetailARecord, int ADetailKeyIndex,
                             const QString& AMasterKey) const;

    // ---- sorting (TQClass_TableSelections.cpp; the comparison of TSortTableData)
    // Ascending by the field compared by the type letter, ties by sort number; afterwards every record's sort
    // number is its position + 1. Nothing in an empty table.
    void SortBySingleField(int AFieldIndex, QChar AFldType);
    // By one field (AFieldNr2 -1) or two, each compared by its field definition's type letter, ties by sort
    // number; the second key descending with ADownSort2; with ADownSort1 the whole order reversed. The sort numbers
    // stay. Nothing in an empty table or when AFieldNr1 is no field index; a second key that is no field index
    // raises EArgumentOutOfRangeException.
    void SortByField(int AFieldNr1, int AFieldNr2, bool ADownSort1, bool ADownSort2);

    // ---- selections
    // Keeps the records that the selection selects (TQClass_TableData::MakeSelection with this structure); raises
    // as that does.
    void MakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
    // The same without raising: an empty selection does nothing, and a selection that fails leaves every record in
    // the table. The records to keep are decided before any is removed.
    void TryMakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
    // ADstTable is emptied (its records freed) and receives copies of the records of this table that the
    // selection selects: "%FIRST..." / "%LAST..." one record (TQClass_TableData::CalculateFirstLastRecordIndex),
    // any other text a record condition, walked under the busy window (text 2370, line 3293), which the user may
    // cancel (the records selected until then are kept). A faulty selection raises EQuarvoError 3291 "Logical
    // condition error" with the selection and, once the condition was reduced, text 3292 with the reduced text;
    // this table is never changed. Nothing for an empty selection or table.
    void GetSelection(const QString& ASelection, TQClass_Table* ADstTable, QChar AMultiJoker, QChar ASingleJoker);
    // Keeps the runs of records (in date order) whose spacing to the next record, in days of field ADateField, is
    // accepted: at least (AGreaterEqual) or above AStartValue and at most (ALessEqual) or below AStopValue. The last
    // record of a run stays with 1 in field 4; every record outside a run is deleted. A value that reads as a
    // number is taken as it stands, else as a date.
    void SelectByMesFrequency(int ADateField, bool AGreaterEqual, double AStartValue, bool ALessEqual,
                              double AStopValue);
    // Nothing without a list. A general data table (type 1) loses every record when ALocationINVID is not listed;
    // filter data and sediment samples (types 8, 9) lose each record whose INVID is not listed (by the list's
    // comparison); other tables stay.
    void RemoveRecordsNotInINVIDList(const TStringList* AINVIDList, const QString& ALocationINVID);
    // This table becomes a copy of the source (properties, structure, records) under the source's parent, then,
    // with a list, RemoveRecordsNotInINVIDList, then each selector text in order with TryMakeSelection and the
    // wildcards "%" and "_".
    void PrepareDataForCalulation(const TQClass_Table* ASourceTable, const TStringList* AINVIDList,
                                  const QString& ALocationINVID, const TStringList& ASelectors);
    void PrepareDataForCalulation(const TQClass_Table* ASourceTable, const TStringList& ASelectors);

    // ---- measurement records (fields SMPID, SMPDATE, SMPTIME, SMPNAME and INVID by name; a missing field reads
    // empty, so nothing matches through it)
    // Both lists emptied; then for every group of records with the same time stamp (and, with AUseSmpName, the same
    // SMPNAME) one AList entry of the sample ids joined by "|" in table order, and one ANameList entry: SMPNAME
    // (with AUseSmpName), " ", SMPDATE, " ", SMPTIME, a tab and the number of ids in parentheses.
    void FindMultipleMesRecords(TStringList& AList, TStringList& ANameList, bool AUseSmpName) const;
    // For each sample id of the entry ("|"-separated) the first record whose SMPID equals it exactly; ids without
    // a record are skipped. The collector does not own the records.
    void GetMultipleMesRecords(const QString& AListEntry, std::vector<TQClass_Record*>& ARecords) const;
    // Among the records whose INVID equals AINVID exactly: the last one before the moment, the last one at it and
    // the first one after it (none each where there is none). Time stamps are compared to the millisecond;
    // records without a time stamp are ignored.
    void FindBoundRecords(TDateTime ASearchDateTime, const QString& AINVID, TQClass_Record*& ABeforeRecord,
                          TQClass_Record*& AExactRecord, TQClass_Record*& AAfterRecord) const;

    // ---- statistics (TQClass_TableStatistics.cpp). No-value markers: -99, -88, -77 and -66; other negative values
    // of a parameter that allows no negative values lie below the detection limit and count with their absolute
    // value.
    // Summary statistics of the valid numbers of a column (the caller resets the results): every record but
    // AExcludeRecord, markers skipped and other negative values taken absolute unless AAllowNegativeValue. The
    // measurement time stamp of fields 4 and 5, where it is not 0, moves FirstValue/FirstValueDate and
    // LastValue/LastValueDate and gives MinValueDate and MaxValueDate.
    void CalculateFieldStatistic(int AFieldIndex, bool AAllowNegativeValue, TSummaryStatisticResults& AStatisticResults,
                                 const TQClass_Record* AExcludeRecord) const;
    // The number of the record's column as the statistics count it: false for no number and for a no-value marker;
    // another negative value comes back absolute unless AAllowNegativeValue.
    static bool StatisticValue(const TQClass_Record& ARecord, int AFieldIndex, bool AAllowNegativeValue, double& AValue);
    // The results reset; with records the time values of the first and last record become SerieMinX and SerieMaxX
    // and widen the global range, WeightedAvarageX takes every time value, and the summary covers every record's
    // value of the statistic field as it reads (NaN for a missing one).
    void CalculateParameterStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                     TSummaryStatisticResults& AStatisticResults, double& AGlobalTimeXMin,
                                     double& AGlobalTimeXMax) const;
    // The results reset; the records whose time value lies in 0 ... 1 (every record without AUseNormValues) give
    // WeightedAvarageX and the summary. The number of records taken (no summary for 0).
    int CalculateRangeStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                TSummaryStatisticResults& AStatisticResults, bool AUseNormValues) const;
    // TQuarvoRealCollection::Percentile of the valid numbers of the column; 0 for fewer than two.
    double CalculatePercentil(int AFieldIndex, double APercent) const;
    // One statistic as text for macros and report cells, named (in any case) "PERCENTIL..." (AOptionalFormat the
    // percentage 1 to 99), LAST, FIRST, FIRSTDATE, LASTDATE, MIN, MAX, MEAN, SUM, COUNT, MINDATE, MAXDATE, STDDEV,
    // VARIANCE or VARIANCECOEFF for numeric fields (without valid values COUNT gives "0" and the rest ""), FIRST and
    // LAST of the first and last record for date and text fields. Numbers take the field's display format in
    // database units and then the number-format options of AOptionalFormat; dates AOptionalFormat as date-time
    // format, else the short date. Any other name or field type gives an empty text.
    QString CalculateStatisticMacro(const TQClass_FieldDef* AFieldDef, int AFieldIndex, const QString& AStatisticName,
                                    const QString& AOptionalFormat, const TQClass_Record* AExcludeRecord) const;
    // One result record per time interval in AResultTable, a copy of the interval's first record whose date field
    // holds the interval's time stamp and whose result fields the chosen statistics of AValueField (8 decimals); a
    // minimum or maximum date field the date text of the one record holding the extreme, or "n x" for n of them.
    // The records are taken to be in date order. Result fields of -1 are not written.
    void CalculateTimeStatistic(TStatisticMethods AStatisticMethods, TTimeRange ATimeRange,
                                TTimeRangePos ATimeRangePos, int AStartMonth, TQClass_Table* AResultTable,
                                int ADateField, int AValueField, int AResultFieldMean, int AResultFieldSum,
                                int AResultFieldMin, int AResultFieldMinDate, int AResultFieldMax,
                                int AResultFieldMaxDate, int AResultFieldMedian) const;
    // Scales the column to 0 ... 1 ((value - minimum) / (maximum - minimum)); AUsedScale and AMinVal receive the
    // range and the minimum. Nothing with fewer than 2 records; a column of one value stays (scale 0).
    void Normiere(int AColumnIndex, double& AUsedScale, double& AMinVal);
    void Normiere(int AColumnIndex);
    // For every record, "$PARAM$" (any case) in the formula replaced by the record's text of AParamField, the text
    // calculated, and a result stored as the field's number. Nothing for an empty formula.
    void CalculateSimpleParamFormel(const QString& AFormel, int AParamField);
    // The device points of a chart series (field 0 x from 0 to 1, field 1 y, field 4 the flag) into ACurvePoints
    // (field 0 device y, field 1 device x, field 4 flag), the device y mirrored about the device y of world 0. The
    // segments entering at x = 0 or leaving at x = 1 are cut there (crossing y kept within -100 ... 100); ADrawStair
    // draws steps, ADrawToChartEnd carries the last point to x = 1.
    void CalculateCurvePoints(const IQuarvoWorldConversion& AWorld, TQClass_Table* ACurvePoints, bool ADrawStair,
                              bool ADrawToChartEnd) const;

    // ---- comparison lists (lists in order from the strictest class to the most lenient)
    // The class of the record: its values above 0 are compared, in the record's value order, with the limits of the
    // lists after the current level; a value above a limit raises the level to that list. The class is the list
    // after the level (Short, else ListName), ">" + the last ListName above every list, empty without any limit
    // and "Unit Error" when a value cannot be brought into a limit's unit.
    QString LISTCOMPARE_ClassificateRecord(const TQClass_CompListGroup* ACompListGroup,
                                           const TQClass_Record* ARecord) const;
    // True when the record's value of the field, in the unit of the limit, lies above a limit above 0; then the
    // exceedance record is filled: 0 field name, 1 long name, 2 limit, 3 unit, 4 measured value in the limit's
    // unit, 5 ratio (4 decimals), 6 exceedance in percent (2 decimals), RecordID the field index.
    bool LISTCOMPARE_CalculateField(const TQClass_CompListGroup* ACompListGroup, const TQClass_Record* ARecord,
                                    const TQClass_FieldDef* AField, int AFieldIndex,
                                    const TQClass_CompListField* CompListField, TQClass_Record* CompareResult) const;
    bool LISTCOMPARE_CalculateField(const TQClass_CompListGroup* ACompListGroup, const TQClass_Record* ARecord,
                                    const TQClass_FieldDef* AField, int AFieldIndex,
                                    const TQClass_CompListField* CompListField) const;
    // For each named field with a limit in the list and a definition in ARecordFieldDefs, in the order of the
    // names, a copy of its exceedance record is appended to this table.
    void LISTCOMPARE_CalculateRecord(const TQClass_CompListGroup* ACompListGroup, const TQClass_CompList* ACompList,
                                     const TQClass_Record* ARecord, const TQClass_FieldDefs* ARecordFieldDefs,
                                     const TStringList& ACalculateFields);

    // ---- editing and validation (TQClass_TableEdit.cpp). Validation never raises: the outcome is IsValid,
    // InvalidEmpty and ErrorMessage of the validation info; a field index without definition is valid.
    // An empty list becomes every field index in order; AFixedCols the number of grid columns up to and including
    // the last fixed column (GetLastFixedCol, in a sediment-sample table without one INVZEND), 0 when there is none
    // or it is not among the grid fields.
    void EDIT_PrepareGridFields(TQClass_IDList& AGridFields, int& AFixedCols) const;
    // False when the table may not be edited (table option bit 4); else the field exists and is not IsReadOnly.
    bool EDIT_CanEditField(int AFieldIndex) const;
    // The text of an edit control and of a read-only display for the stored value: dates and time stamps in the
    // local form, numbers with the locale's decimal separator, rounded to ValidateFloatMaxDec (the edit text keeps
    // every decimal with EditFullDecimals). The stored text without a field definition or validation settings.
    QString Edit_ContentToEditControl(const TQClass_Record* AEditRecord, int AFieldIndex) const;
    QString Edit_ContentToDisplayControl(const TQClass_Record* AEditRecord, int AFieldIndex) const;
    // Stores an entered value when it differs from the stored one; true when something was stored (the record
    // then is trst_update and the field index is in AUpdateFields, once). Nothing is stored for a field without
    // definition or one whose settings are read only. A number is stored only when the text differs from the
    // text the control was given (Edit_ContentToEditControl) and the number from the stored number, so an
    // untouched rounded text never replaces a more precise value. A date is stored in its normalised dd.mm.yyyy
    // form; a date text the locale's reader cannot read is not stored. AEditDateTime above 0 is stored for a
    // field with date validation.
    bool Edit_ContentFromControl(TQClass_Record* AEditRecord, int AFieldIndex, const QString& AEditContent,
                                 TDateTime AEditDateTime, TQClass_IDList* AUpdateFields);
    // Checks the text being typed into the field InFieldIndex (checks that need a complete text are skipped);
    // AEditContent is emptied.
    void Edit_ValidateFieldContent(TQClass_Record* AValidateRecord, TTQ_ValidInfo& AValidInfo,
                                   QString& AEditContent);
    // Checks the stored value of the field InFieldIndex with every check.
    void Edit_ValidateStaticFieldContent(TQClass_Record* AValidateRecord, TTQ_ValidInfo& AValidInfo);
    // The stored values of the fields of the list in order, each prepared by the structure; stops at the first
    // invalid one.
    void EDIT_ValidateStaticRecordContent(TQClass_Record* AValidateRecord, const TQClass_IDList& AFields,
                                          TTQ_ValidInfo& AValidInfo);
    // Validates every record whose class data is an import record information in an importing state: each field
    // not in AIgnoreFields, read-only ones included; each invalid field gets a value info (qmivs_IsInValidEmpty
    // when it failed as empty, else qmivs_IsInValid) with the message.
    void EDIT_ValidateImportData(const TQClass_IDList& AIgnoreFields);
    // Marks wrong content of the field InFieldIndex (the checker's content) in the spell checker's elements.
    void Edit_SpellFieldContent(TQuarvoEditSpellChecker& AEditSpellChecker, const TTQ_ValidInfo& AValidInfo) const;
    // Fills the fields that depend on the changed field by the rules of the table's descriptor and type; each
    // filled field index is added to ACalculatedFields once. ACalculationMessage is kept as passed in.
    void Edit_FieldContentChanged(TQClass_Record* AEditRecord, int AFieldIndex, TQClass_IDList& ACalculatedFields,
                                  QString& ACalculationMessage);
    // Defaults before a record is inserted after ACurrentRecord (ASFKERN: DEPTH = its depth-to + 1, DESCR "KLF").
    void Edit_BeforeInsertRecord(const TQClass_Record* ACurrentRecord);
    // The next test id of a sample (the smallest unused number of its sample type, or with sub-numbering the
    // number of its depth and the next letter); empty when the table or the dictionary cannot tell.
    QString Edit_GetNewQ1TestID(const TQClass_Record* AEditRecord) const;
    // False (with text 4749 in the validation info) when another record has the same depth-to as ACurrentDepth.
    bool Edit_ValidDuplicateDepths(TQClass_Record* AValidateRecord, TTQ_ValidInfo& AValidInfo,
                                   const QString& ACurrentDepth) const;
    // Whether the table must be written back by replacing all its rows: record ids read twice, or a versioned
    // well-construction table (types 26 to 32).
    bool Edit_ReplaceTableContentInDB() const;

    // ---- conversions, text files and special measurement imports (TQClass_TableText.cpp). Nothing here raises
    // for missing fields or unreadable values; file writers raise EFCreateError / EWriteError, file readers
    // EFOpenError.
    // Every record applies the interpretation options (a set of TSVO_InterpretationType as bits) with the table's
    // field definitions; the second form the interpretation after loading measurement data.
    void MakeInterpretation(int AWhatToDo);
    void MakeMesLoadInterpretation();
    // The numbers of every unit-bearing field from the base unit to the units of the unit system. An empty unit
    // system with usccvop_FormatValues rewrites the numbers of the fields with a valid unit with their display
    // decimals (the locale's separator with usccvop_LocalizeDecimalSeparator). Empty values and, where negative
    // values are not allowed, the no-value markers stay.
    void UNITSYSTEM_ConvertValues(const QString& AUnitSystem, TConvertValuesOptions AConvertValuesOptions);
    // The numbers of the source table's fields, in place, to the units of this table's same-named fields when the
    // global unit system reports a transformation between the two units.
    void UNITSYSTEM_ConvertSourceValues(TQClass_Table* ASourceTable) const;
    // The dictionary codes of the changed records replaced by their recoded codes, when a field uses a recoding
    // dictionary.
    void RecodeInputCodes();
    // Joins the fields SMPDATE and SMPTIME (without prefix, else with a table name and ":" as prefix) into one time
    // stamp field SMPDATTIM in the place of SMPDATE; both are removed. Nothing without a pair.
    void BuildSMPDATTIM();
    // Time stamps at midnight become dates; then the date and time-stamp fields become text fields.
    void ConvertXLSDates();
    // Fills the table from delimited lines: one record per line (the first line names the columns with
    // AHasHeader), then one text field of length 255 per column, "Col " and the 1-based number where no name was
    // given. With the blank as delimiter double blanks count as one blank (one pass). The file form reads the file
    // first (byte-order mark, else the system code page).
    void ReadFromASCII(const TStringList& AASCIIData, QChar ADelimiter, bool AHasHeader);
    void ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader);
    // Appends the table as delimited lines: a header line of the kind (none for meh_None), then one line per
    // record. With ";" as delimiter a value of two or more characters that does not read as 0 has its "."
    // written as ",". A table without field definitions writes 255 columns.
    void CreateASCII(TStringList& ADestination, QChar ADelimiter, TExportHeaderType AHeaderType,
                     const QString& AUnitSystem) const;
    // CreateASCII with the locale's list separator (";" where the decimal separator is ",", else ",") saved to
    // the file (UTF-8 with byte-order mark, CR LF).
    void SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType, const QString& AUnitSystem) const;
    // The table as a matrix of the computer-algebra system Maxima: "M : matrix(", one "[a,b]" line per record
    // ("," after all but the last), ");".
    void SaveMaximaMatrix(const QString& AFileName) const;
    // A diagnostic file Table.txt in the temporary folder: TableDescriptor, then CreateASCII with ";" and short
    // names. The file is always a new file renamed into place: a link planted at the name is replaced, never
    // followed.
    void DebugTable() const;
    // One record per line of a data-sequence blob (value, tab, optional second value): RecordID the 1-based line
    // number, field 2 ASNDID, fields 3 and 4 the values. Lines without a value are skipped.
    void AddDataSequenceBlobString(int ASNDID, const QString& ABlobString);
    // A long table (one row per parameter value) as one row per sample: the group fields, then a text column per
    // parameter name (sorted, case ignored). Other source fields become the values' comments and their copies the
    // class data. False when the options do not fit the source; else whether records resulted.
    bool TransformLDMTable(const TQClass_Table* ASourceTable, const TQClass_QMesImportDataSourceLDM* AOptions);
    // An Octoware text export ("\"-delimited) as one row per "OCT>" line with its "EST>" description and "PPA>"
    // parameters; whether records resulted.
    bool TransformOctowareTable(const QString& AFileName);

    // ---- IQuarvoTable
    IQuarvoRecord* AppendRecord_Intf(int ARecordID) override;
    // An index outside the records raises EArgumentOutOfRangeException.
    IQuarvoRecord* GetRecord_Intf(int AIndex) const override;
    int GetRecordCount() const override { return RecordCount(); }
    IQuarvoRecord* FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const override;
    IQuarvoFieldDefs* GetFieldDefs_Intf() const override;

    // ---- collections and identifiers (TQClass_TableCollections.cpp)
    // One record per item of the collection (up to a missing item): column i takes the item's property of the i-th
    // number by its class (texts; date-times, reals and unsigned 32-bit as numbers; the other integers as integers;
    // any other class raises "TQ_Table: PropertyType undefined"), then the item adds what it wants
    // (CollectionItemToRecord); the record's QuarvoTag is the item.
    void CollectionClassToTable(TQ_Quarvo* AQuarvoCollectionClass, const QList<int>& AProperties);
    // The records back into the collection: each item starts as a copy of its record's QuarvoTag (when that is an
    // item of the collection's class), so what is no column survives; the columns are read as above and the item
    // reads what it wants (CollectionItemFromRecord); the collection then holds copies of these items, and each
    // record's QuarvoTag becomes its new item. Nothing without a collection or an item class.
    void CollectionTableToClass(TQ_Quarvo* AQuarvoCollectionClass, const QList<int>& AProperties);
    // The identifiers (QUARVOGUID) of the source table's records that this table holds too, named by LONGNAME
    // (objects, TypeObject 1) or PRJ_NAME (projects, 0) when both tables have that field, go into ADiffs; true when
    // there is none (and always without a name field).
    bool QuarvoGUIDSOK(const TQClass_Table& ASourceTable, TQClass_CopyGUIDsDiffs& ADiffs) const;

private:
    TQClass_FieldDefs* FieldDefs() const;
    // The field definitions of OwnTableStructure.
    TQClass_FieldDefs* OwnFieldDefs();
    // A copy of the shared structure made the table's own structure, in the structure's place among the items.
    void TakeOwnStructureCopy();
    int TableType() const;
    // Takes the records out of the table data without freeing them and puts them back in that order.
    void ReorderRecords(const std::vector<TQClass_Record*>& ARecords);
    // Frees the records whose flag is false (positions past the flags stay), in one pass.
    void KeepOnlyRecords(const std::vector<bool>& AKeep);
    // Per record whether the selection selects it: 1 selected, 0 not, -1 not decided (the walk was cancelled).
    // Raises EQuarvoError 3291 as GetSelection describes; changes nothing.
    std::vector<qint8> EvaluateSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker) const;
    // The layer id and counter fields; false (both -1) for a table without layer components.
    bool LayerFields(int& ALayerIDFld, int& ALayerCntFld) const;
    // A new object record, appended or inserted at the index; freed again when filling it fails.
    TQClass_Record* NewObjectRecord(bool AInsert, int AInsertIndex);
    // Empties, in the record, every field whose definition the predicate selects.
    void ClearFields(TQClass_Record* ARecord, const std::function<bool(const TQClass_FieldDef*)>& AClear) const;

    // The common core of the field validations; AStatic runs the content checks.
    void ValidateFieldCore(TQClass_Record* AValidateRecord, TTQ_ValidInfo& AValidInfo, const QString& AContent,
                           QString& AEditContent, bool AStatic);
    // The edit or the display text of a stored value (they differ only where a real shows rounded).
    QString ContentToControl(const TQClass_Record* AEditRecord, int AFieldIndex, bool ADisplayText) const;

    std::unique_ptr<TTable_Records> FRecords;
    // The shared structure of ShareTableStructure; none while the table holds its own or finds it by descriptor.
    std::shared_ptr<const TQClass_TableStructure> FSharedStructure;
    // The shared structure while a copy of it stands in for it during a store.
    std::shared_ptr<const TQClass_TableStructure> FStoredSharedStructure;
};

} // namespace quarvo
