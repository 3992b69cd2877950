// The object-group import: the records of an import table (a sheet, a text table or a database table that the import
// window read into an in-memory table) are matched against the location objects of a database through links between
// import columns and location-table fields, and the objects found join an object group. The job keeps its data
// source, links and options as a class file ("*.IOG", stream "QUARVO-IMPORTOBJECTGROUPCFG" 1.1); the preview
// (BuildImportData) and the adding (ExecuteImportData) are run-time operations.
//
// Failure behaviour: links whose column is not among the import table's fields, or whose field is not among the
// select's columns, are skipped without a message; without any usable link every import record gets state 3. The
// database read raises what the database layer raises (a missing table or field) and leaves ImportData without
// rows. An object already in the group is not added again and not counted. Link look-ups of a missing name give an
// empty text or false.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_FieldDef;
class TQClass_QQQuery;
class TQClass_TableStructure;

// The name of the state column of ImportData; its values are the codes below as whole numbers.
inline constexpr QLatin1String ImportObjectGroupStateField{"IMPOBJECTGROUPSTATE"};
inline constexpr int ImportObjectGroupStateOne = 1;     // exactly one object matches
inline constexpr int ImportObjectGroupStateSeveral = 2; // several objects match; every candidate has a row
inline constexpr int ImportObjectGroupStateNone = 3;    // no object matches

// A filter of the preview by state: no field and code 0 for "all", else the state column and a code.
struct TImportObjectGroupFilter {
    const char* FieldName;
    int Code;
    quint16 LongText;
};
// Without filter (5195), then states 1 (4488), 2 (4499) and 3 (4503).
inline constexpr TImportObjectGroupFilter ImportObjectGroupFilters[] = {
    {"", 0, 5195},
    {"IMPOBJECTGROUPSTATE", 1, 4488},
    {"IMPOBJECTGROUPSTATE", 2, 4499},
    {"IMPOBJECTGROUPSTATE", 3, 4503},
};

// Class 1336: 1 TableName (the sheet or table of the import file), 2 FirstLineHeader (true), 3 DateFormat (the
// locale's date pattern with its date separator).
class TQClass_ImportObjectGroupDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ImportObjectGroupDataSource, TQ_Quarvo)
public:
    void InitProperties() override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
    bool FirstLineHeader() const { return GetPVBoolean(2); }
    void SetFirstLineHeader(bool Value) { SetPVBoolean(2, Value); }
    QString DateFormat() const { return GetPVString(3); }
    void SetDateFormat(const QString& Value) { SetPVString(3, Value); }
};

// Class 1337: 1 TableDesc (the location table: "LOCREG" for the register, else an object type's "LOC_" table),
// 2 LinkItems (a table of the built-in structure GROUPIMPORTOBJECTLINK: 0 long name, 1 database field name,
// 2 import column). After creation and after every load LinkItems takes the current built-in structure.
class TQClass_ImportObjectGroupObjectLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ImportObjectGroupObjectLink, TQ_Quarvo)
public:
    ~TQClass_ImportObjectGroupObjectLink() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;

    QString TableDesc() const { return GetPVString(1); }
    void SetTableDesc(const QString& Value) { SetPVString(1, Value); }
    TQClass_Table* LinkItems() const;
    // The column names of the import file, set by the window.
    TStringList& DataSourceItems() const { return *FDataSourceItems; }
    // The linkable fields of the location table (SetupTableFields).
    TQClass_FieldDefs& TableFields() const { return *FTableFields; }

    // A copy of the structure's fields without RECID, LOCTYPE, PHYSFILE, OPT_PARAM, LOCKINFO and EPSG; none clears.
    void SetupTableFields(const TQClass_TableStructure* ATableStructure);
    // A link names the field (database field name) / the column, without regard to case.
    bool HasParameter(const QString& AParameter) const;
    bool HasParameterDataSource(const QString& ParameterDataSource) const;
    // The field of the first link of the column / the column of the first link of the field; empty when none.
    QString GetTableFieldName(const QString& ParameterDataSource) const;
    QString GetDataSourceFieldName(const QString& AFieldName) const;
    // Appends a link of the field (its long name and name) to the column; the second form writes the destination
    // name as long name and field name.
    void AddLink(const TQClass_FieldDef& AFieldDef, const QString& ParameterDataSource);
    void AddLink(const QString& ParameterDestination, const QString& ParameterDataSource);
    // The link's field is among TableFields and its column among DataSourceItems (without regard to case).
    bool IsValidLink(const TQClass_Record* GRecord) const;
    // Links every field not yet linked to the first column not yet linked whose name equals the field's name or
    // long name (without regard to case); true when a link was added.
    bool AutoLink();
    // Deletes every link that is not valid; true when one was deleted.
    bool DeleteInvalid();

private:
    QString LinkValue(int ARecord, int AField) const;

    std::unique_ptr<TStringList> FDataSourceItems;
    std::unique_ptr<TQClass_FieldDefs> FTableFields;
};

// Class 1338: 1 MatchCaseSensitive (true): text values must match with equal case.
class TQClass_ImportObjectGroupOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ImportObjectGroupOptions, TQ_Quarvo)
public:
    void InitProperties() override;

    bool MatchCaseSensitive() const { return GetPVBoolean(1); }
    void SetMatchCaseSensitive(bool Value) { SetPVBoolean(1, Value); }
};

// Class 1335, stream "QUARVO-IMPORTOBJECTGROUPCFG" 1.1: 1 DataSource, 2 ObjectLink, 3 Options.
class TQClass_ImportObjectGroup : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_ImportObjectGroup, TQ_Quarvo)
public:
    ~TQClass_ImportObjectGroup() override;
    void InitProperties() override;
    void InitRuntime() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_ImportObjectGroupDataSource* DataSource() const;
    TQClass_ImportObjectGroupObjectLink* ObjectLink() const;
    TQClass_ImportObjectGroupOptions* Options() const;

    // The preview: ImportData anew (empty); with an import table the location select of the valid links (of the
    // project when AProjectID is not empty) is read from the database and every import record is matched against
    // its rows. Layout: the select's columns, a copy of each linked import field ("Data source:" and its long name),
    // the state column.
    void BuildImportData(TQClass_Database& DataBase, const TQClass_Table* ImportTable, const QString& AProjectID);
    // A preview for a help picture without database: ARowCount rows of LONGNAME "B 1", "B 2" ... and the state
    // column, the states 1, 2 and 3 in turn.
    void BuildSampleImportData(int ARowCount);
    // Adds the objects of every row not in state 3 to the group through the database of the last build and writes
    // ImportProtocol.
    void ExecuteImportData(const QString& ImportFileName, TQClass_QQQuery& AResultGroup);
    // The linked fields of the valid links that the select reads besides PRJ_ID, LOCID and LONGNAME, each once (names
    // compared without regard to case), in link order.
    QStringList BuildSelectFieldList() const;

    TQClass_Table* ImportData() const { return FImportData.get(); }
    const TStringList& ImportProtocol() const { return *FImportProtocol; }
    const TRecordMatchItems& RecordMatchItems() const { return *FRecordMatchItems; }
    int QueryFieldCount() const { return FQueryFieldCount; }
    int StateFieldIndex() const { return FStateFieldIndex; }
    bool ObjectsFounded() const { return FObjectsFounded; }

private:
    void PrepareRecordMatch(const TQClass_Table& AImportTable, const TQClass_Table& ADatabaseTable);
    void MatchImportRecords(const TQClass_Table& AImportTable, const TQClass_Table& ADatabaseTable);
    void CopyImportValues(TQClass_Record& ARow, const TQClass_Record& AImportRecord) const;

    TQClass_Database* FDatabase = nullptr;
    std::unique_ptr<TRecordMatchItems> FRecordMatchItems;
    int FQueryFieldCount = 0;
    int FStateFieldIndex = -1;
    bool FObjectsFounded = false;
    std::unique_ptr<TQClass_Table> FImportData;
    std::unique_ptr<TStringList> FImportProtocol;
};

} // namespace quarvo
