#include "queries/methods/TQClass_QueryMethod_LayerQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

constexpr int MaxRunID = 65535;

// The run row of structure QLQEXEC.
void FillRunRow(TQClass_Table& ATable, int ARunID, const TQClass_SVQ_LayerQuery& ALayerQuery,
                TSVQ_Operation AOperation, int AOperationID, const QString& AComment, int AOption) {
    TQClass_Record& Row = *ATable.AppendRecord();
    Row.SetValue(QStringLiteral("QLQ_ID"), QString::number(ARunID));
    Row.SetValue(QStringLiteral("QLQ_NAME"), ALayerQuery.SourceFile);
    Row.SetValue(QStringLiteral("OP_TYPE"), QString::number(int(AOperation) + 1));
    Row.SetValue(QStringLiteral("OP_ID"), QString::number(AOperationID));
    Row.SetValue(QStringLiteral("OP_NAME"), ALayerQuery.GetOperationName(AOperation, AOperationID));
    Row.SetValue(QStringLiteral("OP_COMMENT"), AComment);
    Row.SetValue(QStringLiteral("OP_OPT"), QString::number(AOption));
    const TDateTime Stamp = Now();
    Row.SetValueDate(Row.FindFieldIndex(QStringLiteral("OP_DATE")), Stamp);
    Row.SetValueTime(Row.FindFieldIndex(QStringLiteral("OP_TIME")), Stamp);
}

} // namespace

int TQClass_QueryMethod_LayerQuery::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                                            const QString& APrjDefsPool, TQClass_PrjDefItems& APrjDefItems,
                                            TQClass_SVQ_LayerQuery& ALayerQuery, TSVQ_Operation AOperation,
                                            int AOperationID, TQClass_QQQuery* AErrorGroup, const QString& AComment,
                                            int AOption, quint16& ARunID) {
    ARunID = 0;
    int Errors = 0;
    ADatabase.LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
    TQDOBASDatabase& Connection = ADatabase.Connection();
    const QString RunTable = Connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE"));

    auto Run = CreateRoot<TQClass_Table>();
    if (!ADatabase.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQEXEC"), *Run)) return 0;
    int RunID = 0;
    Connection.QDO_FreeIDWrite(RunTable, [&] {
        RunID = Connection.GetFreeID(RunTable, QStringLiteral("QLQ_ID"));
        if (RunID > MaxRunID)
            throw EQuarvoError::CreateResFmt(2346, {GetText(4084), QStringLiteral("QLQEXEC"), RunID});
        Run->ClearRecords();
        FillRunRow(*Run, RunID, ALayerQuery, AOperation, AOperationID, AComment, AOption);
        Connection.InsertTableData(RunTable, *Run, true);
    });
    ARunID = quint16(RunID);

    auto Descriptions = CreateRoot<TQClass_Table>();
    if (!ADatabase.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQDESC"), *Descriptions)) return 0;
    ALayerQuery.GetResultDescriptions(AOperation, quint16(AOperationID), ARunID, *Descriptions);
    Connection.InsertTableData(Connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_RESDESC")), *Descriptions, true);

    TQClass_PrjDefItem* Item = APrjDefItems.AddItem();
    Item->SetObj_Ident(ADatabase.QUERY_GetFirstFreeID());
    Item->SetObj_Desc(QStringLiteral("QLQEXEC"));
    Item->SetObj_Name(QString::number(ARunID));
    const int DefinitionID = Item->Obj_Ident();
    try {
        TQClass_PrjDefItem* Stored = Item;
        ADatabase.QUERY_HandleData(TExeCmdAction::tecmd_insert, APrjDefsPool, Stored, &APrjDefItems);
    } catch (const std::exception& E) {
        APrjDefItems.FreeCollectionItem(Item);
        ReRaiseWithMessageRes(E, 2, 2346, {GetText(4084), QStringLiteral("QLQEXEC"), DefinitionID},
                              TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }

    auto Results = CreateRoot<TQClass_Table>();
    if (!ADatabase.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQLAYER"), *Results)) return 0;
    const QString LayerTable = Connection.QDO_GetPrefixTabName(QStringLiteral("QLQ_LAYER"));

    RunQueryMethod(ADatabase, AQuery, 4084, QueryMethodTabSet({1, 2, 16, 18, 19}),
                   [&](const TQClass_QQResultObject& Result, TQClass_QuarvoObject& Object, TQClass_DBData_Object&) {
        const auto PutIntoErrorGroup = [&](const QString& APrefix) {
            if (AErrorGroup)
                if (TQClass_QQResultObject* Copy = AQuery.AddResultObject(*AErrorGroup->QueryResult(), Result))
                    Copy->SetVisName(APrefix + Copy->VisName());
            ++Errors;
        };
        const auto Evaluate = [&](const QString& ADescriptor, TQClass_Table* ATable) {
            const TQClass_TableStructure* Structure = Object.TABLES_FindDataStructure(ADescriptor);
            if (!Structure) return;
            std::unique_ptr<TQClass_Table> Built;
            TQClass_Table* Table = ATable;
            if (Structure->Description() && Structure->Description()->IsObjectGroundDescription()) {
                Built = CreateRoot<TQClass_Table>();
                Object.SVQ_GroundDescriptionPrepareTable(ADescriptor, *Built);
                if (Built->RecordCount() == 0) return;
                Table = Built.get();
            }
            if (!Table) return;
            Results->ClearRecords();
            ALayerQuery.SVQMain_InitLayerQueryExecute(Object.SVQ_GetLayerQueryInfo(ADescriptor));
            bool NotUnique = false;
            if (ALayerQuery.SVQMain_CalcOperationLayer(AOperation, *Table, quint16(AOperationID), Object.ProjectID(),
                                                       ARunID, *Results, {}, NotUnique)) {
                if (Results->RecordCount() > 0) Connection.InsertTableData(LayerTable, *Results, true);
                if (NotUnique) PutIntoErrorGroup(QStringLiteral("DUPLIDS: "));
            } else {
                PutIntoErrorGroup(QStringLiteral("PREPERR: "));
            }
        };
        const QString Type = Object.ObjectDescriptor();
        if (Type.compare(ALayerQuery.ObjectTypeDesc(), Qt::CaseInsensitive) != 0) {
            PutIntoErrorGroup(QStringLiteral("LOCTYPE: "));
            return;
        }
        const TQClass_ObjectTypeDefinitions* Definitions = Object.QuarvoObjectDefinitions();
        const QString LayerDesc = Definitions ? Definitions->GetLayerQueryTableDescriptor(Type) : QString();
        const TQClass_TableStructure* LayerStructure =
            LayerDesc.isEmpty() ? nullptr : Object.TABLES_FindDataStructure(LayerDesc);
        if (LayerStructure && LayerStructure->Description() && LayerStructure->Description()->Tab_Type() == 2) {
            Evaluate(LayerDesc, Object.TABLES_FindTable(LayerDesc));
        } else if (Object.TABLES_FindDataStructure(19)) {
            QList<TQClass_Table*> Tables;
            for (TQClass_Table* Table : Object.CATTABS_CategorieTables(TCategorieTableType::CatT_LayerDescription))
                if (Table && Table->RecordCount() > 0) Tables << Table;
            for (TQClass_Table* Table : Tables) Evaluate(Table->TableDescriptor(), Table);
        }
    });
    return Errors;
}

} // namespace quarvo
