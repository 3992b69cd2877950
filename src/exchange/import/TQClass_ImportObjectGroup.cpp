/*
 * Matches the rows of an import table with the locations of a database and adds the locations
 * found to a result group. Links pair a table field with an import column; BuildImportData selects
 * the linked fields, lets PrepareRecordMatch lay out the result columns and the match items, and
 * has MatchImportRecords fill the rows. ExecuteImportData then reads those rows and writes a
 * protocol. The steps share FQueryFieldCount, FStateFieldIndex and the order of FRecordMatchItems,
 * so they have to run in this sequence.
 */
#include "exchange/import/TQClass_ImportObjectGroup.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/QDO_GroupImportLocations.h"
#include "database/object/TQClass_Database.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ImportObjectGroupDataSource)
QUARVO_CLASS_IMPL(TQClass_ImportObjectGroupObjectLink)
QUARVO_CLASS_IMPL(TQClass_ImportObjectGroupOptions)
QUARVO_CLASS_IMPL(TQClass_ImportObjectGroup)

namespace {

// The fields of a link record.
constexpr int LinkLongField = 0;
// The lookups and IsValidLink compare this field, not the long text in field 0, so it has to hold
// the technical field name.
constexpr int LinkNameField = 1;
// The name of the import column the link reads from.
constexpr int LinkSourceField = 2;

// The register columns at the head of every location select.
bool IsRegisterColumn(const QString& AFieldName) {
    // ExecuteImportData reads these three columns by position, as 0, 1 and 2 of a result row.
    // Names are compared without regard to case.
    for (const char* column : {"PRJ_ID", "LOCID", "LONGNAME"})
        if (SameText(AFieldName, QLatin1String(column))) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Data source and options

void TQClass_ImportObjectGroupDataSource::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetFirstLineHeader(true);
    // The slashes of the locale format give way to the current date separator: "dd/mm/yyyy" with
    // "." becomes "dd.mm.yyyy". The replacement works on a copy, so LocaleDateFormatText itself
    // stays as it is.
    if (InitProperty<TQ_PropertyString>(3))
        SetDateFormat(QString(LocaleDateFormatText).replace(QLatin1Char('/'), FormatSettings.DateSeparator));
}

void TQClass_ImportObjectGroupOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetMatchCaseSensitive(true);
}

// ---------------------------------------------------------------------------------------------------------------
// Links

TQClass_ImportObjectGroupObjectLink::~TQClass_ImportObjectGroupObjectLink() = default;

void TQClass_ImportObjectGroupObjectLink::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_Table::Class(), 2);
}

void TQClass_ImportObjectGroupObjectLink::InitRuntime() {
    inherited::InitRuntime();
    // Both lists start empty and are not stored properties. Until they are filled, IsValidLink
    // refuses every record, so a call of DeleteInvalid at that point would remove all links.
    FDataSourceItems = std::make_unique<TStringList>();
    FTableFields = CreateRoot<TQClass_FieldDefs>();
}

void TQClass_ImportObjectGroupObjectLink::AfterInitProperties() {
    inherited::AfterInitProperties();
    // a loaded file always gets the current link structure; its records keep their field order
    TQClass_Table* links = LinkItems();
    const TQClass_TableStructure* builtIn = GetSystemStructure(QStringLiteral("GROUPIMPORTOBJECTLINK"));
    // Without a link table or the built-in structure, the loaded field definitions stay untouched.
    if (!links || !builtIn) return;
    TQClass_FieldDefs* fields = links->TableStructure()->GetFieldDefs();
    // The old definitions have to go first, otherwise the copies would be appended behind them.
    // The built-in order has to agree with the positions 0 to 2 of the link constants, by which
    // the values are read and written.
    fields->FreeAll();
    for (int i = 0; i < builtIn->GetFieldDefs()->Count(); ++i)
        fields->AddClassCopyToCollection(builtIn->GetFieldDefs()->FieldDef(i));
}

TQClass_Table* TQClass_ImportObjectGroupObjectLink::LinkItems() const {
    return GetObjectAs<TQClass_Table>(2);
}

QString TQClass_ImportObjectGroupObjectLink::LinkValue(int ARecord, int AField) const {
    // A missing table or record reads as an empty text, so callers need no null test of their own.
    const TQClass_Record* record = LinkItems() ? LinkItems()->GetRecord(ARecord) : nullptr;
    return record ? record->GetValue(AField) : QString();
}

void TQClass_ImportObjectGroupObjectLink::SetupTableFields(const TQClass_TableStructure* ATableStructure) {
    // The list is emptied before the null test, so a call without a structure leaves no target
    // fields and thereby no valid links.
    FTableFields->FreeAll();
    if (!ATableStructure) return;
    const TQClass_FieldDefs* source = ATableStructure->GetFieldDefs();
    for (int i = 0; i < source->Count(); ++i) {
        const TQClass_FieldDef* field = source->FieldDef(i);
        if (!field) continue;
        bool skipped = false;
        // Fields named here are not offered as link targets. As IsValidLink searches the reduced
        // list, a stored link to one of them, such as EPSG, counts as invalid too.
        for (const char* name : {"RECID", "LOCTYPE", "PHYSFILE", "OPT_PARAM", "LOCKINFO", "EPSG"})
            skipped = skipped || SameText(field->Field_Name(), QLatin1String(name));
        // The list receives copies, so FTableFields can be emptied without touching the given
        // structure.
        if (!skipped) FTableFields->AddClassCopyToCollection(field);
    }
}

bool TQClass_ImportObjectGroupObjectLink::HasParameter(const QString& AParameter) const {
    for (int i = 0; LinkItems() && i < LinkItems()->RecordCount(); ++i)
        if (SameText(LinkValue(i, LinkNameField), AParameter)) return true;
    return false;
}

bool TQClass_ImportObjectGroupObjectLink::HasParameterDataSource(const QString& ParameterDataSource) const {
    for (int i = 0; LinkItems() && i < LinkItems()->RecordCount(); ++i)
        if (SameText(LinkValue(i, LinkSourceField), ParameterDataSource)) return true;
    return false;
}

QString TQClass_ImportObjectGroupObjectLink::GetTableFieldName(const QString& ParameterDataSource) const {
    for (int i = 0; LinkItems() && i < LinkItems()->RecordCount(); ++i)
        if (SameText(LinkValue(i, LinkSourceField), ParameterDataSource)) return LinkValue(i, LinkNameField);
    return QString();
}

QString TQClass_ImportObjectGroupObjectLink::GetDataSourceFieldName(const QString& AFieldName) const {
    for (int i = 0; LinkItems() && i < LinkItems()->RecordCount(); ++i)
        if (SameText(LinkValue(i, LinkNameField), AFieldName)) return LinkValue(i, LinkSourceField);
    return QString();
}

void TQClass_ImportObjectGroupObjectLink::AddLink(const TQClass_FieldDef& AFieldDef,
                                                  const QString& ParameterDataSource) {
    // Appends without looking for an existing link to the same field or column; AutoLink makes
    // those tests before it calls. The link table has to exist.
    TQClass_Record* record = LinkItems()->AppendRecord();
    record->SetValue(LinkLongField, AFieldDef.Field_Long());
    record->SetValue(LinkNameField, AFieldDef.Field_Name());
    record->SetValue(LinkSourceField, ParameterDataSource);
}

void TQClass_ImportObjectGroupObjectLink::AddLink(const QString& ParameterDestination,
                                                  const QString& ParameterDataSource) {
    TQClass_Record* record = LinkItems()->AppendRecord();
    // With only one name given, it serves as both long text and field name. The link is valid only
    // if that name is found among FTableFields.
    record->SetValue(LinkLongField, ParameterDestination);
    record->SetValue(LinkNameField, ParameterDestination);
    record->SetValue(LinkSourceField, ParameterDataSource);
}

bool TQClass_ImportObjectGroupObjectLink::IsValidLink(const TQClass_Record* GRecord) const {
    // A link needs both ends: its field among the current table fields and its column among the
    // current data source items. The null test comes first because both lookups read the record.
    return GRecord && FTableFields->FindFieldIndex(GRecord->GetValue(LinkNameField)) >= 0 &&
           FDataSourceItems->IndexOf(GRecord->GetValue(LinkSourceField)) >= 0;
}

// Links one to one: a field that already has a link is passed over, and a column in use is not
// given out again. For the fields LOCID and LONGNAME (long text "Name") and the columns "name" and
// "locid", LOCID takes "locid" and LONGNAME takes "name". Existing links are left as they are, and
// the result tells whether any were added.
bool TQClass_ImportObjectGroupObjectLink::AutoLink() {
    bool added = false;
    for (int f = 0; f < FTableFields->Count(); ++f) {
        const TQClass_FieldDef* field = FTableFields->FieldDef(f);
        if (!field || HasParameter(field->Field_Name())) continue;
        for (int c = 0; c < FDataSourceItems->Count(); ++c) {
            const QString column = FDataSourceItems->Strings(c);
            if (HasParameterDataSource(column)) continue;
            if (SameText(column, field->Field_Name()) || SameText(column, field->Field_Long())) {
                AddLink(*field, column);
                added = true;
                // The field's own test ran before this loop, so without the break a second column
                // that fits the long text would be linked to the same field.
                break;
            }
        }
    }
    return added;
}

bool TQClass_ImportObjectGroupObjectLink::DeleteInvalid() {
    bool deleted = false;
    TQClass_Table* links = LinkItems();
    // After a deletion the index stays, because the next record moves into its place. For valid,
    // invalid, invalid, valid the index goes to 1, deletes there twice, and then accepts the last
    // record at 1.
    for (int i = 0; links && i < links->RecordCount();) {
        if (IsValidLink(links->GetRecord(i))) {
            ++i;
            continue;
        }
        links->DeleteRecord(i);
        deleted = true;
    }
    return deleted;
}

// ---------------------------------------------------------------------------------------------------------------
// The job

TQClass_ImportObjectGroup::~TQClass_ImportObjectGroup() = default;

void TQClass_ImportObjectGroup::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ImportObjectGroupDataSource::Class(), 1);
    InitQuarvoClass(TQClass_ImportObjectGroupObjectLink::Class(), 2);
    InitQuarvoClass(TQClass_ImportObjectGroupOptions::Class(), 3);
}

void TQClass_ImportObjectGroup::InitRuntime() {
    inherited::InitRuntime();
    // FImportData is not created here; the two build methods do that, and ExecuteImportData
    // accepts its absence as no rows.
    FDatabase = nullptr;
    FRecordMatchItems = std::make_unique<TRecordMatchItems>();
    FImportProtocol = std::make_unique<TStringList>();
}

TSTMIdf TQClass_ImportObjectGroup::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_IMPORTOBJECTGROUPCFG, OldStreamClassID);
}

TQClass_ImportObjectGroupDataSource* TQClass_ImportObjectGroup::DataSource() const {
    return GetObjectAs<TQClass_ImportObjectGroupDataSource>(1);
}

TQClass_ImportObjectGroupObjectLink* TQClass_ImportObjectGroup::ObjectLink() const {
    return GetObjectAs<TQClass_ImportObjectGroupObjectLink>(2);
}

TQClass_ImportObjectGroupOptions* TQClass_ImportObjectGroup::Options() const {
    return GetObjectAs<TQClass_ImportObjectGroupOptions>(3);
}

QStringList TQClass_ImportObjectGroup::BuildSelectFieldList() const {
    QStringList fields;
    const TQClass_ImportObjectGroupObjectLink* link = ObjectLink();
    const TQClass_Table* links = link ? link->LinkItems() : nullptr;
    for (int i = 0; links && i < links->RecordCount(); ++i) {
        const TQClass_Record* record = links->GetRecord(i);
        if (!link->IsValidLink(record)) continue;
        const QString name = record->GetValue(LinkNameField);
        // Register columns are left out because the select already has them, and a field linked
        // twice is requested once. Valid links to LONGNAME, DEPTH and depth give just DEPTH.
        if (!IsRegisterColumn(name) && !fields.contains(name, Qt::CaseInsensitive)) fields << name;
    }
    return fields;
}

void TQClass_ImportObjectGroup::BuildImportData(TQClass_Database& DataBase, const TQClass_Table* ImportTable,
                                                const QString& AProjectID) {
    // The pointer is kept for ExecuteImportData, so the database has to outlive the whole job and
    // not only this call.
    FDatabase = &DataBase;
    FImportData = CreateRoot<TQClass_Table>();
    FQueryFieldCount = 0;
    FStateFieldIndex = -1;
    FObjectsFounded = false;
    FRecordMatchItems->FreeAll();
    // The results of an earlier run are already cleared here, so a call without an import table
    // leaves an empty result and a state index of -1.
    if (!ImportTable) return;
    auto locations = CreateRoot<TQClass_Table>();
    QDO_ReadGroupImportLocations(DataBase.Connection(), ObjectLink()->TableDesc(), BuildSelectFieldList(), AProjectID,
                                 *locations);
    // Has to come before the matching, which writes rows by the column positions and match items
    // set up here.
    PrepareRecordMatch(*ImportTable, *locations);
    MatchImportRecords(*ImportTable, *locations);
}

void TQClass_ImportObjectGroup::PrepareRecordMatch(const TQClass_Table& AImportTable,
                                                   const TQClass_Table& ADatabaseTable) {
    FRecordMatchItems->FreeAll();
    TQClass_FieldDefs* fields = FImportData->TableStructure()->GetFieldDefs();
    fields->FreeAll();
    const TQClass_FieldDefs* databaseFields = ADatabaseTable.TableStructure()->GetFieldDefs();
    for (int i = 0; i < databaseFields->Count(); ++i) fields->AddClassCopyToCollection(databaseFields->FieldDef(i));
    // Taken before the import columns are added, so it is both the number of database columns and
    // the index of the first import column. With 5 database fields and 2 usable links, the
    // database values are in columns 0 to 4, the import values in 5 and 6, and the state in 7.
    FQueryFieldCount = fields->Count();

    const TQClass_ImportObjectGroupObjectLink* link = ObjectLink();
    const TQClass_Table* links = link->LinkItems();
    const TQClass_FieldDefs* importFields = AImportTable.TableStructure()->GetFieldDefs();
    for (int i = 0; links && i < links->RecordCount(); ++i) {
        const TQClass_Record* record = links->GetRecord(i);
        if (!link->IsValidLink(record)) continue;
        const QString column = record->GetValue(LinkSourceField);
        const int sourceIndex = importFields->FindFieldIndex(column);
        // A link whose column or field is not in the actual tables is skipped whole, with neither
        // a match item nor a result column.
        if (sourceIndex < 0) continue;
        const int destIndex = databaseFields->FindFieldIndex(link->GetTableFieldName(column));
        if (destIndex < 0) continue;
        auto item = std::make_unique<TRecordMatchItem>();
        item->SourceValueIndex = sourceIndex;
        item->DestValueIndex = destIndex;
        item->DestFieldType = databaseFields->FieldDef(destIndex)->FieldTypeType();
        item->MatchCaseSensitive = Options()->MatchCaseSensitive();
        // The match item and its result column are added in the same pass. This keeps item k in
        // step with column FQueryFieldCount + k, which CopyImportValues relies on; adding one
        // without the other would shift the values.
        FRecordMatchItems->Add(std::move(item));
        const TQClass_FieldDef* source = importFields->FieldDef(sourceIndex);
        auto* copy = static_cast<TQClass_FieldDef*>(fields->AddClassCopyToCollection(source));
        // The prefix sets the heading of the import column apart from that of the database column
        // it is matched with.
        copy->SetField_Long(GetTextColon(3141) + source->Field_Long());
    }
    fields->AddTextFieldDef(ImportObjectGroupStateField, 5, GetText(5990));
    // The state column has to be the last one added, as its index is taken from the count.
    FStateFieldIndex = fields->Count() - 1;
}

void TQClass_ImportObjectGroup::CopyImportValues(TQClass_Record& ARow, const TQClass_Record& AImportRecord) const {
    // Fills only the import columns; the database columns and the state are left to the caller.
    for (int k = 0; k < FRecordMatchItems->Count(); ++k)
        ARow.SetValue(FQueryFieldCount + k, AImportRecord.GetValue(FRecordMatchItems->At(k)->SourceValueIndex));
}

// Compares each import record with all location records, so the effort grows with the product of
// both counts. An import record gives one row per matching location, or a single row without
// database values if there is none.
void TQClass_ImportObjectGroup::MatchImportRecords(const TQClass_Table& AImportTable,
                                                   const TQClass_Table& ADatabaseTable) {
    FObjectsFounded = false;
    const int count = AImportTable.RecordCount();
    if (QAction) QAction->SetMax(count);
    const auto setState = [this](TQClass_Record* ARow, int AState) {
        ARow->SetValue(FStateFieldIndex, QString::number(AState));
    };
    for (int i = 0; i < count; ++i) {
        if (QAction)
            QAction->SetActionTxtInc(GetText(1041) + QStringLiteral("\r\n") + GetTextFmt(3293, {i + 1, count}));
        // A cancelled run keeps the rows built so far, and the remaining import records get no
        // row.
        if (ProgressCancelled) return;
        const TQClass_Record* importRecord = AImportTable.GetRecord(i);
        if (!importRecord) continue;
        int matches = 0;
        // With no match items there is nothing to compare, so the loop is skipped and each import
        // record ends up in the state for no match.
        for (int d = 0; FRecordMatchItems->Count() > 0 && d < ADatabaseTable.RecordCount(); ++d) {
            const TQClass_Record* databaseRecord = ADatabaseTable.GetRecord(d);
            if (!databaseRecord || !databaseRecord->RecordMatch(importRecord, *FRecordMatchItems)) continue;
            TQClass_Record* row = FImportData->AppendRecord();
            FObjectsFounded = true;
            for (int c = 0; c < FQueryFieldCount; ++c) row->SetValue(c, databaseRecord->GetValue(c));
            CopyImportValues(*row, *importRecord);
            ++matches;
            if (matches == 1) {
                setState(row, ImportObjectGroupStateOne);
            } else {
                // The first match was marked as the only one, so the second has to correct it. The
                // rows of one import record are appended one after the other, which puts that
                // earlier row at RecordCount - 2. From the third match on, the earlier rows
                // already have the right state.
                if (matches == 2) setState(FImportData->GetRecord(FImportData->RecordCount() - 2), ImportObjectGroupStateSeveral);
                setState(row, ImportObjectGroupStateSeveral);
            }
        }
        if (matches == 0) {
            // The database columns of this row are not written; only the import values and the
            // state are.
            TQClass_Record* row = FImportData->AppendRecord();
            CopyImportValues(*row, *importRecord);
            setState(row, ImportObjectGroupStateNone);
        }
    }
}

// Builds rows without a database or an import table: the name is in column 0, the state in column
// 1, and there are no import columns. The states repeat in a cycle of three, so 4 rows have the
// offsets 0, 1, 2 and 0 from ImportObjectGroupStateOne. A count of 0 gives an empty table and
// FObjectsFounded false.
void TQClass_ImportObjectGroup::BuildSampleImportData(int ARowCount) {
    FDatabase = nullptr;
    FImportData = CreateRoot<TQClass_Table>();
    FRecordMatchItems->FreeAll();
    TQClass_FieldDefs* fields = FImportData->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 80, 0);
    fields->AddTextFieldDef(ImportObjectGroupStateField, 5, GetText(5990));
    FQueryFieldCount = 1;
    FStateFieldIndex = 1;
    for (int i = 0; i < ARowCount; ++i) {
        TQClass_Record* row = FImportData->AppendRecord();
        row->SetValue(0, QStringLiteral("B %1").arg(i + 1));
        row->SetValue(FStateFieldIndex, QString::number(ImportObjectGroupStateOne + i % 3));
    }
    FObjectsFounded = ARowCount > 0;
}

// The rows have to come from BuildImportData, which sets both the database and the column layout
// read here. The protocol is started anew on each call.
void TQClass_ImportObjectGroup::ExecuteImportData(const QString& ImportFileName, TQClass_QQQuery& AResultGroup) {
    FImportProtocol->Clear();
    FImportProtocol->Add(GetTextColon(7584));
    FImportProtocol->Add(QString());
    FImportProtocol->Add(ImportFileName);
    FImportProtocol->Add(QString());
    int found = 0;
    int notFound = 0;
    const TQClass_Table* rows = FImportData.get();
    for (int i = 0; rows && i < rows->RecordCount(); ++i) {
        const TQClass_Record* row = rows->GetRecord(i);
        if (!row) continue;
        // Rows without a match are only counted, as they have no location to add. Where several
        // locations matched, each of their rows is passed on.
        if (StrToIntDef(row->GetValue(FStateFieldIndex), 0) == ImportObjectGroupStateNone) {
            ++notFound;
            continue;
        }
        // Only a call that returns true is counted as found. Of 10 rows with 3 unmatched and 5
        // successful calls, the protocol reports 5 and 3, and the other 2 appear in neither
        // number.
        if (FDatabase->QUERY_CheckAddGroupLocationObject(AResultGroup, row->GetValue(0), StrToIntDef(row->GetValue(1), 0),
                                                         row->GetValue(2)))
            ++found;
    }
    FImportProtocol->Add(GetTextColon(4509));
    FImportProtocol->Add(QString());
    FImportProtocol->Add(AResultGroup.GetPVString(1));
    FImportProtocol->Add(QString());
    // The totals can be written only after the loop, so they follow the file name and the name of
    // the result group.
    FImportProtocol->Add(GetTextFmt(4517, {found}));
    FImportProtocol->Add(QString());
    FImportProtocol->Add(GetTextFmt(4520, {notFound}));
}

} // namespace quarvo
