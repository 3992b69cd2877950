// Creating and deleting whole site objects and projects (see TQClass_DBData_Object.h): a new object with its number,
// registry row, tables and geometry rows as one unit of the free-id writer; the deletion of an object or a project
// with all its rows in one transaction, the caches changed only after the commit.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_ObjectTables.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQuarvoProjectManager.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>
#include <QSet>

#include <memory>
#include <vector>

namespace quarvo {

namespace {

constexpr int LinkTypeMeasuringPoint = 12;
constexpr int ChangedProjectIDVersion = 10;
const QString ObjectRegistry = QStringLiteral("LOC_LOCREG");
const QString DatabaseLevel = QStringLiteral("DBDEF");

// The progress window of one call, stopped on every exit (its Stop may raise: never from a destructor).
class TCallProgress {
public:
    TCallProgress(quint16 ACaption, int AMax, bool AWithCancel = false) {
        if (QAction)
            QAction->Start(ACaption, AMax,
                           AWithCancel ? TQDActionOptions{TQDActionOption::qdaOpt_AllowCancel} : TQDActionOptions{});
    }
    void Action(quint16 AText) {
        if (QAction) QAction->SetActionResInc(AText);
    }
    void ActionText(const QString& AText) {
        if (QAction) QAction->SetActionTxtInc(AText);
    }
    void Stop() {
        if (!FRunning) return;
        FRunning = false;
        if (QAction) QAction->Stop();
    }
    // On a failure: the window stopped, a failure of that ignored (the first failure is the one to report).
    void StopQuietly() noexcept {
        try {
            Stop();
        } catch (...) {
        }
    }

private:
    bool FRunning = true;
};

bool IsKernelResultType(const QString& AObjectType) {
    return SameText(AObjectType, QStringLiteral("Q1GRANLY")) || SameText(AObjectType, QStringLiteral("Q1GRPANL"));
}

// The class data of the calculation kernel's result objects is told that its object goes: loaded before the
// transaction opens (the load may register the type and make its tables), told inside it.
class TKernelResultNotice {
public:
    void Load(TQClass_DBData_Object& AService, TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        AService.OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
        FObjects.push_back(std::move(object));
    }
    void Notify() const {
        for (const auto& object : FObjects)
            if (const TQClass_Table* table = object->GENDATA_GetQuarvoClassTable())
                if (TQ_Quarvo* classData = table->TableClassData()) classData->QObjectClassData_ObjectDeleted();
    }

private:
    std::vector<std::unique_ptr<TQClass_QuarvoObject>> FObjects;
};

// The first defaults of the workflow types: PROJECTID the alias, then the further project values 0 to 10.
const char* const WorkflowDefaultFields[] = {"Project",    "SUBTITLE",   "PROJCITY",   "ADDRESS",
                                             "REFERENCE",  "CLIENT",     "CONTACTPER", "CONTACTTEL",
                                             "CONTACTEMA", "PROJECTLDR", "PROJECTASS"};

bool IsWorkflowType(const QString& AObjectType) {
    return SameText(AObjectType, QStringLiteral("MXBORSND")) || SameText(AObjectType, QStringLiteral("BROBORHL")) ||
           SameText(AObjectType, QStringLiteral("BORSND02"));
}

} // namespace

void TQClass_DBData_Object::LOCDEF_PrepareFirstWorkflowDefaults(TQClass_Database& ADatabase,
                                                                const TQClass_ProjectParams& AProjectParams,
                                                                const QString& AObjectTypeDesc) {
    auto defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
    LOCDEF_LoadDefaults(ADatabase, AProjectParams.PrjID(), AObjectTypeDesc, *defaults);
    defaults->GENDATA_SetFieldContent(QStringLiteral("PROJECTID"), AProjectParams.PrjAlias(), true);
    const TQClass_StringList* further = AProjectParams.EnhancedProjectParams();
    for (int i = 0; further && i < int(std::size(WorkflowDefaultFields)) && i < further->Count(); ++i)
        defaults->GENDATA_SetFieldContent(QLatin1String(WorkflowDefaultFields[i]), further->GetString(i), true);
    LOCDEF_SetDefaults(ADatabase, AProjectParams.PrjID(), *defaults, true);
}

// ---------------------------------------------------------------------------------------------------------------
// A new object

int TQClass_DBData_Object::OBJECT_New(TQClass_Database& ADatabase, const QString& AObjectTypeDesc, QString& AProjectID,
                                      bool AWithLink, const QString& AInv, const QString& AInvT,
                                      bool ADoInitialInsert) {
    TCallProgress progress(2318, 4);
    int number = -1;
    try {
        if (!ADatabase.PROJECT_CanAddObjects(AProjectID)) throw EQuarvoError::CreateRes(2011);
        TQClass_DatabaseProject* project = ADatabase.PROJECT_Needed(AProjectID);
        if (!project) throw EQuarvoError::CreateStr(QStringLiteral("IERR:no opened project %1").arg(AProjectID));
        progress.Action(1914);
        ADatabase.OBJECT_PrepareLinkedObjectTypes(AObjectTypeDesc, nullptr, AProjectID,
                                                  {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                  nullptr, nullptr);
        // the borehole-log tables that the first defaults and the kernel's options use inside the unit are made
        // before it: MariaDB would commit the unit half way with their DDL
        if ((SameText(AObjectTypeDesc, QStringLiteral("Q1BORLOG")) || SameText(AObjectTypeDesc, QStringLiteral("Q1GRGRM"))) &&
            ADatabase.ObjectTypeDefinitions()->HasObjectType(QStringLiteral("Q1BORLOG"), false))
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("Q1BORLOG"));
        progress.Action(2022);
        TQDOBASDatabase& connection = ADatabase.Connection();
        const TQClass_ProjectParams& params = *project->ProjectParams();
        const QString incoming = AProjectID;
        QString projectID = AProjectID;
        QString layerTable;
        // the number, the registry row, the tables and the geometry rows as one unit: another user's object under
        // the same number makes the registry refuse the row, and the unit runs again with a fresh number and a
        // freshly made object
        number = project->OBJECT_InsertWithFreeID(projectID, [&](const QString& APrjID, int ALocID) {
            if (ALocID == 1) {
                // the first object under the id: the type's first defaults from the project; their failure leaves
                // the transaction usable and the object without them
                const bool borelog =
                    SameText(AObjectTypeDesc, QStringLiteral("Q1BORLOG")) && ADatabase.HasKOVRAEProjectManager();
                const bool workflow = IsWorkflowType(AObjectTypeDesc) && connection.ProjectCreateProcMERAX_WFM();
                if (borelog || workflow) {
                    try {
                        connection.QDO_RunUnderSavepoint([&] {
                            if (borelog)
                                LOCDEF_StoreFirstQ1BORLOGDefaults(ADatabase, params);
                            else
                                LOCDEF_PrepareFirstWorkflowDefaults(ADatabase, params, AObjectTypeDesc);
                        });
                    } catch (const std::exception&) {
                    }
                }
            }
            LOCDEF_GetDefaults(ADatabase, AObjectTypeDesc, APrjID);
            auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
            object->RUNTIME_InitialisationNewInProject(params.PrjGUID(), APrjID, quint32(ALocID),
                                                       ADatabase.ObjectTypeDefinitions(), AObjectTypeDesc);
            QString longName = GetText(2318);
            if (const TQClass_FieldDef* field = ADatabase.ObjectTypeDefinitions()->FindGeneralDataField(
                    AObjectTypeDesc, QStringLiteral("LONGNAME"));
                field && !field->Field_Def().isEmpty())
                longName = field->Field_Def();
            object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), longName, true);
            object->RUNTIME_PrepareAfterCreate();
            if (AWithLink) object->TABLES_InsertLink(LinkTypeMeasuringPoint, AInv, AInvT);
            object->TABLES_SetAllUpdStatus();
            object->TABLES_CalculateUpdated();
            layerTable = object->TABLES_FindDataStructureDesc(2);
            progress.Action(2021);
            OBJECT_LOCREGCmd(ADatabase, *object, TExeCmdAction::tecmd_insert);
            progress.Action(2016);
            if (ADoInitialInsert) OBJECT_SaveData(ADatabase, *object, {});
            TQDO_DF_ExecuteCommandSet geometries;
            for (TQClass_TableStructure* structure :
                 ADatabase.ObjectTypeDefinitions()->ObjectTypeCoreStructures(AObjectTypeDesc, -1))
                if (structure->GetDescription()->IsVYRAGeometryData())
                    QDO_AppendGeometryRowInsert(
                        connection,
                        connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure->GetStructureDescriptor()),
                        APrjID, ALocID, geometries);
            connection.QDO_ExecuteCommandSet(geometries);
            if (!SameText(APrjID, incoming)) ADatabase.SYSINFO_WriteDBVersion(ChangedProjectIDVersion);
        });
        AProjectID = projectID;
        // the layer view of the editor opens on the new object's first layer table
        if (QuarvoInputMaskRegistration) QuarvoInputMaskRegistration->LastUsedLayerTable = layerTable;
        LastCreatedObjectType = AObjectTypeDesc;
        progress.Stop();
    } catch (const std::exception& E) {
        progress.StopQuietly();
        const auto* error = dynamic_cast<const EQuarvoError*>(&E);
        ReRaiseWithMessageRes(E, 1, 2013, {}, error ? error->ErrorCategorie() : TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    return number;
}

int TQClass_DBData_Object::OBJECT_New(TQClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                      QString& AProjectID) {
    return OBJECT_New(ADatabase, AObjectTypeDesc, AProjectID, false, QString(), QString(), true);
}

int TQClass_DBData_Object::OBJECT_NewToProject(TQClass_Database& ADatabase, const QString& AObjectTypeDesc,
                                               const QString& AProjectID) {
    QString projectID = AProjectID;
    return OBJECT_New(ADatabase, AObjectTypeDesc, projectID);
}

// ---------------------------------------------------------------------------------------------------------------
// A batch of new objects

void TQClass_DBData_Object::OBJECT_SaveBatch(TQClass_Database& ADatabase, const std::function<void()>& AWork) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    // opened before the transaction, so that the statements are freed after its end
    const TQDO_KeptStatements kept(connection);
    // inside the caller's transaction the batch is part of it, without a savepoint of its own
    if (connection.QDO_InTransaction()) {
        AWork();
        return;
    }
    connection.QDO_OneTransaction(AWork);
}

// ---------------------------------------------------------------------------------------------------------------
// Adding a loaded object

QString TQClass_DBData_Object::OBJECT_Add(TQClass_Database* ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                          TQClass_QuarvoObject& AQuarvoObject, const QString& ADestinationProjectID,
                                          TAddObjectOptions AOptions,
                                          TFormulaCalculationOptions AFormulaCalculationOptions,
                                          const TStringList& SourceObjectTypes,
                                          const std::function<void(const QString&, int)>& AInTransaction) {
    const QString sourceProjectID = AQuarvoObject.ProjectID();
    const int sourceObjectID = int(AQuarvoObject.ObjectID());
    const QString objectType = AQuarvoObject.ObjectDescriptor();
    QString result = ADestinationProjectID;
    try {
        if (!ADestinationDatabase.PROJECT_CanAddObjects(ADestinationProjectID)) throw EQuarvoError::CreateRes(2011);
        TQClass_DatabaseProject* project = ADestinationDatabase.PROJECT_Needed(ADestinationProjectID);
        if (!project)
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:no opened project %1").arg(ADestinationProjectID));
        // An object of another database is written as a new object of the destination's definitions, its data
        // assigned to it and its registry options taken over; the caller's object stays as it is. What may make
        // tables runs before the transaction.
        TQClass_Database* origin = ASourceDatabase ? ASourceDatabase : AQuarvoObject.ParentDatabase();
        std::unique_ptr<TQClass_QuarvoObject> assigned;
        if (origin && origin != &ADestinationDatabase) {
            ADestinationDatabase.OBJECT_PrepareLinkedObjectTypes(objectType, origin->ObjectTypeDefinitions(),
                                                                 ADestinationProjectID, {}, nullptr, nullptr);
            assigned = TQClass_QuarvoObject::Database_Create(&ADestinationDatabase);
            AQuarvoObject.IMPORT_AssignObjectTypeVersions(*assigned, ADestinationDatabase.ObjectTypeDefinitions(),
                                                          false);
            assigned->LocRegOptions = AQuarvoObject.LocRegOptions;
        }
        TQClass_QuarvoObject& object = assigned ? *assigned : AQuarvoObject;
        ADestinationDatabase.OBJECTTYPE_CheckObjectTypeLOCTables(objectType);
        if (ASourceDatabase && AOptions.Contains(TAddObjectOption::DocumentOption_HandleDocuments))
            ADestinationDatabase.DOCUMENTS_PrepareAdd(QString());
        // The measurement copy may add data types and tables to the destination, which MariaDB and Firebird do not
        // take back with the transaction (MariaDB even ends it): that part runs first, and a cancel there leaves
        // the records out, as a cancelled copy does.
        std::unique_ptr<TQClass_DBData_Measurements> measurements;
        if (ASourceDatabase && !ProgressCancelled &&
            AOptions.Contains(TAddObjectOption::MeasurementOption_HandleMeasurements)) {
            measurements = CreateRoot<TQClass_DBData_Measurements>();
            measurements->COMPLEX_PrepareCopyObjectMeasurements(*ASourceDatabase, ADestinationDatabase, objectType,
                                                                sourceProjectID, sourceObjectID, SourceObjectTypes,
                                                                AOptions);
        }
        TQDOBASDatabase& connection = ADestinationDatabase.Connection();
        const QString registry = connection.QDO_GetPrefixTabName(ObjectRegistry);
        const QString projectGUID = project->ProjectParams()->PrjGUID();
        // the whole object in one transaction of the destination (a savepoint in the caller's); its number and
        // registry row as a unit of its own inside
        connection.QDO_FreeIDWrite(registry, [&] {
            int number = -1;
            const auto write = [&](const QString& APrjID, int ALocID) {
                try {
                    object.TABLES_SetAllUpdStatus();
                    object.ParentQuarvo = &ADestinationDatabase;
                    object.Params()->SetProjectGUID(projectGUID);
                    object.INVID_ChangeINVID(APrjID, ALocID);
                    if (AOptions.Contains(TAddObjectOption::ObjectOption_RemoveLink))
                        object.TABLES_DeleteSpezialTabs(LinkTypeMeasuringPoint);
                    else
                        object.INVID_ChangeLinks(APrjID, qint16(ALocID));
                    object.CreateDate = ToQDateTime(QuarvoObjectClock()).toString(QStringLiteral("yyyyMMdd"));
                    object.RUNTIME_PrepareClassObjects(true);
                    if (AFormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs))
                        object.TABLES_BeforeDuplicateObject();
                    object.TABLES_CalculateObjectFormulas(AFormulaCalculationOptions);
                    // the register row is the insert's: inside this unit nobody else writes it
                    FAddedObject = &object;
                    FAddedRegisterRow.clear();
                    const auto added = qScopeGuard([this] {
                        FAddedObject = nullptr;
                        FAddedRegisterRow.clear();
                    });
                    OBJECT_LOCREGCmd(ADestinationDatabase, object, TExeCmdAction::tecmd_insert);
                    OBJECT_SaveData(ADestinationDatabase, object, {TPJO_SaveLOCOption::slo_History});
                } catch (const std::exception& E) {
                    ReRaiseWithMessageRes(E, 2, 2035, {object.GENDATA_GetLongName()},
                                          TQuarvoErrorCategorie::EC_QDO_Error, -1);
                }
            };
            if (AOptions.Contains(TAddObjectOption::ObjectOption_UseObjectID)) {
                number = sourceObjectID;
                result = ADestinationProjectID;
                connection.QDO_FreeIDWrite(registry, [&] {
                    // a number that the project holds already is never written twice
                    if (connection.GetRecordCount(registry, QStringLiteral("LOCID"),
                                                  TQDOBASDatabase::SQL_GetObjectIDCondition(result, number)) > 0)
                        ReRaiseWithMessageRes(EQuarvoError::CreateRes(8483), 2, 2035, {object.GENDATA_GetLongName()},
                                              TQuarvoErrorCategorie::EC_QDO_Error, -1);
                    write(result, number);
                });
            } else {
                result = ADestinationProjectID;
                number = project->OBJECT_InsertWithFreeID(result, write);
                if (!SameText(result, ADestinationProjectID))
                    ADestinationDatabase.SYSINFO_WriteDBVersion(ChangedProjectIDVersion);
            }
            if (ASourceDatabase && !ProgressCancelled &&
                AOptions.Contains(TAddObjectOption::DocumentOption_HandleDocuments) &&
                ADestinationDatabase.DOCUMENTS_CanUse())
                ASourceDatabase->DOCUMENTS_CopyADCs(ADestinationDatabase, sourceProjectID, result, sourceObjectID,
                                                    number, int(AOptions.ToUInt64()));
            if (measurements && !ProgressCancelled)
                measurements->COMPLEX_CopyObjectMeasurements(*ASourceDatabase, ADestinationDatabase, objectType,
                                                             sourceProjectID, result, sourceObjectID, number,
                                                             SourceObjectTypes, AOptions);
            if (AInTransaction) AInTransaction(result, number);
        });
    } catch (const std::exception& E) {
        ReRaiseWithMessage(E, 1, GetText(2013) + QStringLiteral(" (") + AQuarvoObject.QOMClassName + QLatin1Char(')'),
                           {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Copying a project

void TQClass_DBData_Object::PROJECT_Copy(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                         const QString& ASourceProjectID, const QString& ADestinationProjectID,
                                         const TStringList& AObjectTypes, bool ARemoveLayerVersions,
                                         TAddObjectOptions AOptions) {
    Q_UNUSED(ARemoveLayerVersions);
    const bool oneDatabase = &ASourceDatabase == &ADestinationDatabase;
    // new GUIDs only beside the originals; in another database the copies keep them
    TFormulaCalculationOptions formulas{TFormulaCalculationOption::trecfcopt_ObjectTable};
    if (oneDatabase) formulas.Include(TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs);
    // the objects, one transaction each: those copied before a cancel or a failure stay
    {
        TCallProgress progress(2363, 100, true);
        try {
            auto list = CreateRoot<TQClass_Table>();
            ASourceDatabase.PROJECT_GetLocationList(ASourceProjectID, *list);
            if (list->RecordCount() > 0 && QAction) QAction->SetMax(list->RecordCount());
            QSet<QString> prepared;
            for (int i = 0; i < list->RecordCount() && !ProgressCancelled; ++i) {
                const TQClass_Record* row = list->GetRecord(i);
                progress.ActionText(row->GetValue(QStringLiteral("LONGNAME")));
                auto object = TQClass_QuarvoObject::Database_Create(&ASourceDatabase);
                OBJECT_LoadData(ASourceDatabase, *object, row->GetValue(QStringLiteral("PRJ_ID")),
                                StrToIntDef(row->GetValue(QStringLiteral("LOCID")), 0));
                // the calculation kernel's results belong to their analyses, not to the copy
                if (object->OSTREL_IsResultObject()) continue;
                // each type once: a second preparation of a type finds nothing to do
                if (!prepared.contains(object->ObjectDescriptor().toUpper())) {
                    ADestinationDatabase.OBJECT_PrepareLinkedObjectTypes(object->ObjectDescriptor(),
                                                                         ASourceDatabase.ObjectTypeDefinitions(),
                                                                         ADestinationProjectID, {}, nullptr, nullptr);
                    prepared.insert(object->ObjectDescriptor().toUpper());
                }
                // from another database OBJECT_Add writes a new object of the destination's definitions
                OBJECT_Add(&ASourceDatabase, ADestinationDatabase, *object, ADestinationProjectID, AOptions, formulas,
                           AObjectTypes);
            }
        } catch (...) {
            progress.StopQuietly();
            throw;
        }
        progress.Stop();
    }
    // the defaults of the object types; a failure on one type leaves the others
    for (int i = 0; i < AObjectTypes.Count() && !ProgressCancelled; ++i) {
        try {
            auto defaults = TQClass_QuarvoObject::Database_Create(&ASourceDatabase);
            // the load makes the source project's defaults current: they complete those it stored
            LOCDEF_LoadDefaults(ASourceDatabase, ASourceProjectID, AObjectTypes.Strings(i), *defaults);
            defaults->GENDATA_SetDefaults(ASourceDatabase.ObjectTypeDefinitions());
            if (oneDatabase) {
                LOCDEF_SetDefaults(ADestinationDatabase, ADestinationProjectID, *defaults, true);
                continue;
            }
            // another database stores them as an object of its own definitions
            ADestinationDatabase.OBJECT_PrepareLinkedObjectTypes(AObjectTypes.Strings(i),
                                                                 ASourceDatabase.ObjectTypeDefinitions(),
                                                                 ADestinationProjectID, {}, nullptr, nullptr);
            auto assigned = TQClass_QuarvoObject::Database_Create(&ADestinationDatabase);
            defaults->IMPORT_AssignObjectTypeVersions(*assigned, ADestinationDatabase.ObjectTypeDefinitions(), false);
            LOCDEF_SetDefaults(ADestinationDatabase, ADestinationProjectID, *assigned, true);
        } catch (const std::exception&) {
        }
    }
    // the stored queries and groups
    if (!ProgressCancelled) {
        TCallProgress progress(2373, 100, true);
        try {
            auto definitions = CreateRoot<TQClass_PrjDefItems>();
            ASourceDatabase.QUERY_LoadInfo(ASourceProjectID, {}, *definitions);
            ASourceDatabase.QUERY_CopyDEFs(*definitions, ADestinationDatabase, ASourceProjectID, ADestinationProjectID);
        } catch (...) {
            progress.StopQuietly();
            throw;
        }
        progress.Stop();
    }
    if (!ProgressCancelled && ADestinationDatabase.DOCUMENTS_CanUse() &&
        AOptions.Contains(TAddObjectOption::DocumentOption_HandleDocuments))
        ASourceDatabase.DOCUMENTS_CopyADCs(ADestinationDatabase, ASourceProjectID, ADestinationProjectID, -1, -1, 0);
}

void TQClass_DBData_Object::PROJECT_CopyToSendData(TQClass_Database& ASourceDatabase,
                                                   TQClass_Database& ADestinationDatabase,
                                                   TQClass_DatabaseProject& SourceProject, TAddObjectOptions AOptions) {
    const QString sourceProjectID = SourceProject.DatabaseProject_ProjectID();
    TQClass_DatabaseProject* project = ADestinationDatabase.PROJECT_Add();
    try {
        TQClass_ProjectParams& params = *project->ProjectParams();
        params.AssignClass(SourceProject.ProjectParams());
        params.SetPrjDatabaseName(ADestinationDatabase.DatabaseName());
        ADestinationDatabase.PROJECT_Create(params);
        ADestinationDatabase.PROJECT_Open(*project);
        if (AOptions.Contains(TAddObjectOption::MeasurementOption_HandleMeasurements))
            ADestinationDatabase.MEASUREMENTS_AddDataTypes(ASourceDatabase, sourceProjectID);
        TStringList objectTypes;
        ASourceDatabase.OBJECTTYPE_GetObjectTypes(objectTypes, sourceProjectID);
        PROJECT_Copy(ASourceDatabase, ADestinationDatabase, sourceProjectID, params.PrjID(), objectTypes, false,
                     AOptions);
    } catch (...) {
        ADestinationDatabase.PROJECT_Close(*project);
        throw;
    }
    ADestinationDatabase.PROJECT_Close(*project);
}

// ---------------------------------------------------------------------------------------------------------------
// Groups

void TQClass_DBData_Object::QUERY_RemoveObjectFromGroups(TQClass_Database& ADatabase, const QString& ALevel,
                                                         const QString& AProjectID, int AObjectID) {
    // without the stored definitions' table there is no group
    const TQClass_TableStructures* structures = ADatabase.DatabaseStructures();
    if (!structures || !structures->TableStructureByDescriptor(QStringLiteral("PRJDEFS"))) return;
    TQDOBASDatabase& connection = ADatabase.Connection();
    auto groups = CreateRoot<TQClass_PrjDefItems>();
    ADatabase.QUERY_LoadInfo(
        ALevel,
        QDO_ClauseWithValue(QDO_ClauseWithValue({}, QStringLiteral("(OBJ_DESC=%1) OR "), QStringLiteral("LOCGROUP")),
                            QStringLiteral("(OBJ_DESC=%1)"), QStringLiteral("MESGROUP")),
        *groups);
    for (int i = 0; i < groups->Count(); ++i) {
        TQClass_PrjDefItem* item = groups->Item(i);
        // a failure on one group leaves the others, and the transaction, as they are
        try {
            connection.QDO_RunUnderSavepoint([&] {
                ADatabase.QUERY_LoadData(ALevel, *item, TStreamIdentifier::stmid_LOCMESQUERY);
                TQClass_QQQuery* query = item->Query();
                if (!query) return;
                const int before = query->QueryResult()->Objects()->Count();
                query->DeleteResultObj(AProjectID, AObjectID);
                if (query->QueryResult()->Objects()->Count() == before) return;
                TQClass_PrjDefItem* stored = item;
                ADatabase.QUERY_HandleData(TExeCmdAction::tecmd_update, ALevel, stored, nullptr);
            });
        } catch (const std::exception&) {
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Deleting an object

void TQClass_DBData_Object::OBJECT_CheckDeleteAllowed(TQClass_Database& ADatabase, const QString& AProjectID,
                                                      int AObjectID) {
    if (!ADatabase.PROJECT_CanDeleteObjects(AProjectID) || ADatabase.PROJECT_IsReadOnly(AProjectID))
        throw EQuarvoError::CreateRes(2618);
    TObjectLOCRegistryItem* item = ADatabase.OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
    if (item && item->ObjectReadOnly()) throw EQuarvoError::CreateRes(2618);
}

void TQClass_DBData_Object::OBJECT_Delete(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                          TPJ_DeleteObjectOptions AOptions,
                                          const std::function<void()>& AInTransaction) {
    TCallProgress progress(2331, 2);
    try {
        progress.Action(2028);
        // the rights before any statement
        OBJECT_CheckDeleteAllowed(ADatabase, AProjectID, AObjectID);
        const QString objectType = ADatabase.OBJECT_GetObjectTypeDesc(AProjectID, AObjectID);
        // what may make tables runs before the transaction
        ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(objectType);
        TKernelResultNotice kernel;
        if (IsKernelResultType(objectType)) kernel.Load(*this, ADatabase, AProjectID, AObjectID);

        TQDOBASDatabase& connection = ADatabase.Connection();
        const TQDO_SQLClause condition = TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID);
        const TQClass_ObjectTypeDefinitions& definitions = *ADatabase.ObjectTypeDefinitions();
        // queued with the writers of the registry; inside the caller's transaction under a savepoint
        connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(ObjectRegistry), [&] {
            if (AOptions.Contains(TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups)) {
                QUERY_RemoveObjectFromGroups(ADatabase, AProjectID, AProjectID, AObjectID);
                QUERY_RemoveObjectFromGroups(ADatabase, DatabaseLevel, AProjectID, AObjectID);
            }
            if (!AOptions.Contains(TPJ_DeleteObjectOption::doopt_WithoutMeasurements))
                ADatabase.MEASUREMENTS_DeleteObject(AProjectID, AObjectID);
            ADatabase.DOCUMENTS_DeleteDocumentsOfObject(AProjectID, AObjectID);
            kernel.Notify();
            TQDO_DF_ExecuteCommandSet tables;
            for (TQClass_TableStructure* structure : definitions.ObjectTypeCoreStructures(objectType, -1)) {
                const QString descriptor = structure->GetStructureDescriptor();
                connection.DeleteTableData4ECS(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + descriptor),
                                               condition, tables);
                if (definitions.HasCheckedHistoryTable(descriptor))
                    connection.DeleteTableData4ECS(connection.QDO_GetPrefixTabName(QStringLiteral("HIS_") + descriptor),
                                                   condition, tables);
            }
            connection.QDO_ExecuteCommandSet(tables);
            TQDO_DF_ExecuteCommandSet registries;
            for (const char* registry : {"LOC_FILREG", "LOC_PRBREG", "LOC_LOCREG"})
                connection.DeleteTableData4ECS(connection.QDO_GetPrefixTabName(QLatin1String(registry)), condition,
                                               registries);
            connection.QDO_ExecuteCommandSet(registries);
            if (AInTransaction) AInTransaction();
        });
        ADatabase.ObjectRegistry()->DeleteLOCRegistryItem(ADatabase.GetProjectGUID(AProjectID), AProjectID, AObjectID);
        ADatabase.OBJECT_RegisterChanged(AProjectID, AObjectID);
        ADatabase.SetLastSaveObjectFailed(false);
        progress.Stop();
    } catch (const std::exception& E) {
        progress.StopQuietly();
        ReRaiseWithMessageRes(E, 1, 2059, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Moving an object between projects of one database

QString TQClass_DBData_Object::OBJECT_MoveInDatabase(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                                     const QString& ASourceProjectID, int ASourceObjectID,
                                                     const QString& ADestinationProjectID, TAddObjectOptions AOptions,
                                                     TFormulaCalculationOptions AFormulaCalculationOptions,
                                                     const TStringList& SourceObjectTypes) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    // the tables of both steps before the transaction: DDL commits on its own on MariaDB, and Firebird does not see
    // a table made inside the transaction
    ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AQuarvoObject.ObjectDescriptor());
    if (AOptions.Contains(TAddObjectOption::DocumentOption_HandleDocuments)) ADatabase.DOCUMENTS_PrepareAdd(QString());
    connection.QDO_FreeIDWriteReady();
    QString result;
    const auto move = [&] {
        result = OBJECT_Add(&ADatabase, ADatabase, AQuarvoObject, ADestinationProjectID, AOptions,
                            AFormulaCalculationOptions, SourceObjectTypes);
        OBJECT_Delete(ADatabase, ASourceProjectID, ASourceObjectID, {});
    };
    if (connection.QDO_InTransaction()) {
        connection.QDO_RunInSavepoint(QStringLiteral("QDO_OBJECTMOVE"), move);
        return result;
    }
    connection.QDO_BeginTransaction();
    try {
        move();
    } catch (...) {
        connection.QDO_RollbackTransaction();
        throw;
    }
    connection.QDO_CommitTransaction();
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Moving an object into another database: two transactions, one in each database, tied by job marks so that a
// move that ends on the way (the program killed, the machine off) is finished or undone by the next one.

namespace {

// The source's mark: "MOVEOUT|" destination name "|" project id "|" object number "|" delete options; the
// destination's: "MOVEIN|" source name.
QString MoveOutPrefix(const TQClass_Database& ADestination) {
    return QStringLiteral("MOVEOUT|") + ADestination.DatabaseName() + QLatin1Char('|');
}
QString MoveInText(const TQClass_Database& ASource) {
    return QStringLiteral("MOVEIN|") + ASource.DatabaseName();
}

} // namespace

bool TQClass_DBData_Object::OBJECT_MoveToDatabase(
    TQClass_Database& ASource, TQClass_Database& ADestination, const QString& AProjectID, int AObjectID,
    TPJ_DeleteObjectOptions ADeleteOptions,
    const std::function<void(const std::function<void(const QString&, int)>& AInTransaction)>& AAdd) {
    // the object may leave its project, and the marks' table is made ready, before either transaction
    OBJECT_CheckDeleteAllowed(ASource, AProjectID, AObjectID);
    ASource.JOBMARK_Prepare();
    ADestination.JOBMARK_Prepare();
    const QString token = NewGUIDText();
    ASource.JOBMARK_Write(token, MoveOutPrefix(ADestination) + AProjectID + QLatin1Char('|') +
                                     QString::number(AObjectID) + QLatin1Char('|') +
                                     QString::number(ADeleteOptions.ToUInt64()));
    bool added = false;
    const auto takeBack = [&] {
        try {
            ASource.JOBMARK_Delete(token);
        } catch (const std::exception&) {
            // a mark whose add did not commit is taken back by the next move
        }
    };
    try {
        AAdd([&](const QString&, int) {
            ADestination.JOBMARK_Write(token, MoveInText(ASource));
            added = true;
        });
    } catch (...) {
        takeBack();
        throw;
    }
    if (!added) {
        takeBack();
        return false;
    }
    OBJECT_Delete(ASource, AProjectID, AObjectID, ADeleteOptions, [&] { ASource.JOBMARK_Delete(token); });
    ADestination.JOBMARK_Delete(token);
    return true;
}

void TQClass_DBData_Object::OBJECT_FinishMoves(TQClass_Database& ASource, TQClass_Database& ADestination) {
    ASource.JOBMARK_Prepare();
    ADestination.JOBMARK_Prepare();
    const QString prefix = MoveOutPrefix(ADestination);
    for (const auto& mark : ASource.JOBMARK_List(prefix)) {
        // named references, not a structured binding: the deletion's lambda captures the token
        const QString& token = mark.first;
        const QString& text = mark.second;
        const QStringList parts = text.mid(prefix.size()).split(QLatin1Char('|'));
        if (parts.size() < 3 || !ADestination.JOBMARK_Exists(token)) {
            // the add did not commit: the object stays where it is
            ASource.JOBMARK_Delete(token);
            continue;
        }
        const QString projectID = parts[0];
        const int objectID = StrToIntDef(parts[1], 0);
        const auto options = TPJ_DeleteObjectOptions::FromUInt64(parts[2].toULongLong());
        // the object is in the destination: it leaves the source, with its mark
        if (ASource.OBJECT_GetObjectTypeDesc(projectID, objectID).isEmpty())
            ASource.JOBMARK_Delete(token);
        else
            OBJECT_Delete(ASource, projectID, objectID, options, [&] { ASource.JOBMARK_Delete(token); });
        ADestination.JOBMARK_Delete(token);
    }
    // a destination's mark without its source's: the move was finished but for this
    for (const auto& [token, text] : ADestination.JOBMARK_List(MoveInText(ASource)))
        if (text == MoveInText(ASource) && !ASource.JOBMARK_Exists(token)) ADestination.JOBMARK_Delete(token);
}

// ---------------------------------------------------------------------------------------------------------------
// Deleting a project

void TQClass_DBData_Object::PROJECT_Delete(TQClass_Database& ADatabase, const TQClass_ProjectParams& ProjectParams) {
    const QString projectID = ProjectParams.PrjID();
    const QString projectName = ProjectParams.PrjName();
    const QString projectGUID = ProjectParams.PrjGUID();
    // the project's own id and the further ids its objects are stored under
    QStringList projectIDs{projectID};
    for (int i = 0; i < ProjectParams.PrjIDs()->Count(); ++i)
        if (const QString id = ProjectParams.PrjIDs()->GetString(i);
            !id.isEmpty() && !projectIDs.contains(id, Qt::CaseInsensitive))
            projectIDs << id;
    TCallProgress progress(2321, 3);
    try {
        if (!ADatabase.PROJECT_CanDeleteObjects(projectID) || ADatabase.PROJECT_IsReadOnly(projectID))
            throw EQuarvoError::CreateRes(2624);
        TQDOBASDatabase& connection = ADatabase.Connection();
        const TQClass_ObjectTypeDefinitions& definitions = *ADatabase.ObjectTypeDefinitions();
        // the calculation kernel's result objects loaded before the transaction, told inside it
        TKernelResultNotice kernel;
        for (const char* type : {"Q1GRANLY", "Q1GRPANL"}) {
            if (!definitions.HasObjectType(QLatin1String(type), false)) continue;
            if (!ADatabase.TABLE_Exists(connection.QDO_GetPrefixTabName(ObjectRegistry))) break;
            for (const QString& id : projectIDs) {
                TStringList numbers;
                connection.ReadFieldValues(connection.QDO_GetPrefixTabName(ObjectRegistry), QStringLiteral("LOCID"),
                                           QDO_ClauseWithValue(TQDOBASDatabase::SQL_GetProjectIDCondition(id),
                                                               QStringLiteral(" AND (LOCTYPE = %1)"),
                                                               QLatin1String(type)),
                                           numbers);
                for (const QString& number : numbers) kernel.Load(*this, ADatabase, id, StrToIntDef(number, 0));
            }
        }
        connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(ObjectRegistry), [&] {
            progress.Action(2033);
            ADatabase.PRJMAN_HandleProjectParams(TExeCmdAction::tecmd_delete, ProjectParams);
            progress.Action(2034);
            try {
                auto measurements = CreateRoot<TQClass_DBData_Measurements>();
                for (const QString& id : projectIDs) {
                    QUERY_RemoveObjectFromGroups(ADatabase, DatabaseLevel, id, -1);
                    measurements->DeleteProject(ADatabase, id);
                }
                kernel.Notify();
                // every table of the project that exists
                TQDO_DF_ExecuteCommandSet tables;
                const auto deleteFrom = [&](const QString& ALogicalName) {
                    const QString physical = connection.QDO_GetPrefixTabName(ALogicalName);
                    if (!ADatabase.TABLE_Exists(physical)) return;
                    for (const QString& id : projectIDs)
                        connection.DeleteTableData4ECS(physical, TQDOBASDatabase::SQL_GetProjectIDCondition(id),
                                                       tables);
                };
                for (TQClass_TableStructure* structure : definitions.DefinitionsCoreStructures()) {
                    const QString descriptor = structure->GetStructureDescriptor();
                    const TQClass_TableDescription* description = structure->GetDescription();
                    deleteFrom(QStringLiteral("LOC_") + descriptor);
                    if (description->Tab_Type() == 1 && !description->IsClassData())
                        deleteFrom(QStringLiteral("DEF_") + descriptor);
                    if (description->HasHistory()) deleteFrom(QStringLiteral("HIS_") + descriptor);
                }
                for (const char* table : {"SYS_PRJDEFS", "LOC_FILREG", "LOC_PRBREG", "LOC_LOCREG"})
                    deleteFrom(QLatin1String(table));
                connection.QDO_ExecuteCommandSet(tables);
                for (const QString& id : projectIDs) ADatabase.DOCUMENTS_DeleteDocumentsOfObject(id, -1);
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 2, 2032, {projectID, projectName}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
            }
        });
        ADatabase.ObjectRegistry()->DeleteProject(projectGUID);
        // inside the caller's transaction the project comes back into the list with its rollback
        if (const TQClass_ProjectParams* listed = ADatabase.ProjectList()->FindProjectParams(projectID);
            listed && connection.QDO_InTransaction()) {
            std::shared_ptr<TQClass_ProjectParams> kept = CreateRoot<TQClass_ProjectParams>();
            kept->AssignClass(listed);
            TQClass_Database* database = &ADatabase;
            connection.QDO_OnRollback(QStringLiteral("PRJLIST:") + projectID,
                                      [database, kept] { database->ProjectList()->CheckAddProjectParams(*kept); });
        }
        ADatabase.ProjectList()->RemoveProjectParams(projectID);
        if (TQuarvoProjectManager* manager = ADatabase.ProjectManager()) manager->Initialize(&connection);
        progress.Stop();
    } catch (...) {
        progress.StopQuietly();
        throw;
    }
}

} // namespace quarvo
