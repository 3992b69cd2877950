#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QueryMethod_ExportGroundDescriptions)
QUARVO_CLASS_IMPL(TQClass_QueryMethod_ExtractDataSequences)
QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportGroundDescriptions)
QUARVO_CLASS_IMPL(TQClass_PublicationMethodUnzipDataSequences)

namespace {

// The busy window's captured main section of one run, ended on every way out.
class TRunProgress {
public:
    TRunProgress(quint16 ACaption, int AMax) {
        if (QAction) QAction->StartCaptureMain(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel});
    }
    ~TRunProgress() {
        if (QAction) QAction->StopCaptureMain();
    }
    TRunProgress(const TRunProgress&) = delete;
    TRunProgress& operator=(const TRunProgress&) = delete;
    void Step(const QString& AText) const {
        if (QAction) QAction->SetActionTxtInc(AText);
    }
};

// The writes of one object as one unit: its own transaction, or a savepoint inside the caller's. A failure takes
// them back and passes on.
void WriteObjectRows(TQDOBASDatabase& AConnection, const std::function<void()>& AWrite) {
    if (AConnection.QDO_InTransaction()) {
        AConnection.QDO_RunInSavepoint(QStringLiteral("QPUBOBJECTROWS"), AWrite);
        return;
    }
    AConnection.QDO_BeginTransaction();
    try {
        AWrite();
    } catch (...) {
        AConnection.QDO_RollbackTransaction();
        throw;
    }
    AConnection.QDO_CommitTransaction();
}

TQClass_QQResultObjects* ResultObjects(const TQClass_QQQuery& AQuery) {
    return AQuery.QueryResult() ? AQuery.QueryResult()->Objects() : nullptr;
}

// One record per layer of the borehole.
void FillLayerRows(const TQClass_QuarvoObject& AObject, const TQClass_UGL_Borehole& ABorehole, TQClass_Table& ARows) {
    const TQClass_UGL_LayerData* layers = ABorehole.LayerData();
    const int count = layers ? layers->LayerCount() : 0;
    const QString projectID = AObject.Params()->ProjectID();
    const int objectID = int(AObject.Params()->LocationID());
    for (int i = 0; i < count; ++i) {
        const TQClass_UGL_Layer* layer = layers->Layer(i);
        if (!layer) continue;
        TQClass_Record* row = ARows.AppendRecord();
        row->SetValue(QStringLiteral("PRJ_ID"), projectID);
        row->SetValueInt(QStringLiteral("LOCID"), objectID);
        row->SetValueInt(QStringLiteral("RECID"), i + 1);
        row->SetValueReal(ARows.FindFieldIndex(QStringLiteral("DEPTHFROM")), layer->Top());
        row->SetValueReal(ARows.FindFieldIndex(QStringLiteral("DEPTHTO")), layer->Bottom());
        row->SetValue(QStringLiteral("GROUNDUNIT"), layer->GroundUnit());
        row->SetValue(QStringLiteral("UNITSYMBOL"), layer->UnitSymbol().isEmpty() ? layer->GroundUnit() : layer->UnitSymbol());
        row->SetValue(QStringLiteral("GEOLDESC"), layer->DescriptionWithoutLF());
    }
}

} // namespace

QString GroundDescriptionExportTableName(const QString& ADescriptionTypeDesc) {
    return QStringLiteral("EXP_") + ADescriptionTypeDesc.section(QLatin1Char(':'), 0, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// The ground-description export

void TQClass_QueryMethod_ExportGroundDescriptions::Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery,
                                                           const QString& ADescriptionTypeDesc) {
    TQClass_QQResultObjects* results = ResultObjects(AQuery);
    const int count = results ? results->Count() : 0;
    const TRunProgress progress(4294, count);
    std::unique_ptr<TQClass_Table> rows = TQClass_Table::CreateFromSystemStructure(QStringLiteral("EXPQ1GD"));
    if (!rows || rows->TableStructure()->FieldDefs()->Count() == 0) return;

    const QString descriptor = ADescriptionTypeDesc.section(QLatin1Char(':'), 0, 0);
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString logicalName = QDO_SQLName(GroundDescriptionExportTableName(ADescriptionTypeDesc));
    const QString tableName = connection.QDO_GetPrefixTabName(logicalName);
    TQClass_FieldDefs& fields = *rows->TableStructure()->FieldDefs();
    try {
        connection.CheckDatabaseTablePrefix(logicalName, TDDLAction::tddl_CheckOrCreate, fields, {}, QString());
    } catch (const std::exception&) {
        ADatabase.TABLE_DropInDB(tableName);
        connection.CheckDatabaseTablePrefix(logicalName, TDDLAction::tddl_CheckOrCreate, fields, {}, QString());
    }

    auto loader = CreateRoot<TQClass_DBData_Object>();
    for (int i = 0; i < count; ++i) {
        const TQClass_QQResultObject* result = results->ResultObject(i);
        if (!result) continue;
        progress.Step(result->VisName());
        if (ProgressCancelled) break;
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        loader->OBJECT_LoadData(ADatabase, *object, result->PRJID(), result->LocationID(), TLTO_TabSet{2, 18, 19}, {});
        const TQClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
        if (!definitions || !SameText(definitions->GroundDescription_GetObjectStructureDescriptor(), descriptor)) continue;
        rows->ClearRecords();
        if (const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(object->TABLES_FindLayerDataClass(ADescriptionTypeDesc)))
            FillLayerRows(*object, *borehole, *rows);
        const QString projectID = object->Params()->ProjectID();
        const int objectID = int(object->Params()->LocationID());
        WriteObjectRows(connection, [&] {
            connection.DeleteTableData(tableName, TQDOBASDatabase::SQL_GetObjectIDCondition(projectID, objectID));
            if (rows->RecordCount() > 0) connection.InsertTableData(tableName, *rows, true);
        });
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Unpacking data sequences

void TQClass_QueryMethod_ExtractDataSequences::Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery) {
    TQClass_QQResultObjects* results = ResultObjects(AQuery);
    const int count = results ? results->Count() : 0;
    const TRunProgress progress(2796, count);
    auto loader = CreateRoot<TQClass_DBData_Object>();
    TQDOBASDatabase& connection = ADatabase.Connection();
    const TQClass_TableStructure* dataStructure = nullptr;
    const TQClass_TableStructure* registerStructure = nullptr;
    for (int i = 0; i < count; ++i) {
        const TQClass_QQResultObject* result = results->ResultObject(i);
        if (!result) continue;
        progress.Step(result->VisName());
        if (ProgressCancelled) break;
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        loader->OBJECT_LoadData(ADatabase, *object, result->PRJID(), result->LocationID(), TLTO_TabSet{10, 11}, {});
        if (i == 0) {
            const TQClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
            const QString objectType = object->ObjectDescriptor();
            dataStructure = definitions ? definitions->FindObjectTypeCoreStructure(objectType, 11, false, -1) : nullptr;
            registerStructure = definitions ? definitions->FindObjectTypeCoreStructure(objectType, 10, false, -1) : nullptr;
        }
        if (!dataStructure || !registerStructure || !registerStructure->GetDescription() ||
            !registerStructure->GetDescription()->IsMainTab())
            break;
        const QString projectID = object->Params()->ProjectID();
        const int objectID = int(object->Params()->LocationID());
        // every loaded sequence is a table of the data structure
        std::vector<TQClass_Table*> sequences;
        for (int t = 0; t < object->DataTables()->Count(); ++t)
            if (TQClass_Table* table = object->DataTables()->Table(t);
                table && table->TableStructure()->GetDescription() &&
                table->TableStructure()->GetDescription()->Tab_Type() == 11)
                sequences.push_back(table);
        WriteObjectRows(connection, [&] {
            ADatabase.DATASEQ_DeleteSndData(dataStructure->GetStructureDescriptor(), projectID, objectID);
            if (object->DATASEQ_HasBlobs() && !sequences.empty()) {
                for (TQClass_Table* table : sequences) table->TableData()->RecordIDs_SetAllRecordsAsNewInserted();
                loader->OBJECT_SaveData(ADatabase, *object, {TPJO_SaveLOCOption::slo_ExtractDSBlobs});
            }
        });
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The two publication methods

QString TQClass_PublicationMethodExportGroundDescriptions::GetUserClassName() const {
    return GetText(4294);
}

void TQClass_PublicationMethodExportGroundDescriptions::Execute() {
    TQClass_QQQuery* query = QOMClass && Database ? QOMClass->ExecutedObjectQueryNeeded() : nullptr;
    if (!query) return;
    // without a choice of the method's page the first borehole log of the database's ground description is taken
    QString descriptor = FDescriptionTypeDesc;
    if (descriptor.isEmpty() && Database->ObjectTypeDefinitions())
        descriptor = Database->ObjectTypeDefinitions()->GroundDescription_GetObjectStructureDescriptor();
    if (descriptor.isEmpty()) return;
    auto method = CreateRoot<TQClass_QueryMethod_ExportGroundDescriptions>();
    method->Execute(*Database, *query, descriptor);
}

QString TQClass_PublicationMethodUnzipDataSequences::GetUserClassName() const {
    return GetText(2796);
}

void TQClass_PublicationMethodUnzipDataSequences::Execute() {
    TQClass_QQQuery* query = QOMClass && Database ? QOMClass->ExecutedObjectQueryNeeded() : nullptr;
    if (!query) return;
    auto method = CreateRoot<TQClass_QueryMethod_ExtractDataSequences>();
    method->Execute(*Database, *query);
    if (!InAutomationMode()) MsgDlgRes(2410, 2135, TMsgDlgType::mtInformation);
}

} // namespace quarvo
