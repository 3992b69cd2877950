/*
 * Copies a project in two stages: the destination's tables are prepared outside a transaction,
 * then the project's registration, its objects, the removal of unwanted layer versions and the
 * caller's hook run inside one. ProgressCancelled is tested between the steps, so a cancel skips
 * what remains and ends in a rollback. The rollback undoes database changes only; the project list
 * and the project manager are kept in memory and are put right by ForgetProject afterwards.
 */
#include "editors/management/ProjectCopyRun.h"

#include "config/TQClass_ProjectParams.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQuarvoProjectManager.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

// The word is widened to 64 bits and read as a set of options: 4 + 448 = 452 asks for documents
// and measurement values, and with 512 added (964) empty data types are skipped too.
TAddObjectOptions ProjectCopyOptions(quint16 AOptionsWord) {
    return TAddObjectOptions::FromUInt64(AOptionsWord);
}

namespace {

// The object type whose layer descriptions come in versions that the copy window offers to leave out.
constexpr QLatin1String LayerDescriptionObjectType{"ABDBSEP3"};

// The destination's tables for what the copy writes, made outside the transaction: a server that commits DDL at
// once (or hides new tables from the transaction that made them) would otherwise break it.
void PrepareDestinationTables(const TProjectCopyRun& ARun, TAddObjectOptions AOptions) {
    TQClass_Database& Destination = *ARun.Destination;
    if (ARun.ExtendMeasurements)
        Destination.MEASUREMENTS_ExtendObjectsDataTypes(ARun.ObjectTypes, *ARun.Source, AOptions);
    for (int i = 0; i < ARun.ObjectTypes.Count(); ++i)
        Destination.OBJECT_PrepareLinkedObjectTypes(ARun.ObjectTypes.Strings(i), ARun.Source->ObjectTypeDefinitions(),
                                                    QString(), {}, nullptr, nullptr);
    // Document tables are touched only when the copy takes documents and the destination can use
    // them.
    if (AOptions.Contains(TAddObjectOption::DocumentOption_HandleDocuments) && Destination.DOCUMENTS_CanUse())
        Destination.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    Destination.Connection().QDO_FreeIDWriteReady();
}

// After a rollback the lists in memory forget the project again (a project listed before under that id stays).
void ForgetProject(TQClass_Database& ADatabase, TQClass_DatabaseProject* AProject, const QString& AProjectID,
                   bool AWasListed) {
    // AProject is null when the failure came before PROJECT_Add returned; then there is nothing to
    // close.
    if (AProject) ADatabase.PROJECT_Close(*AProject);
    if (!AWasListed) ADatabase.ProjectList()->RemoveProjectParams(AProjectID);
    if (TQuarvoProjectManager* Manager = ADatabase.ProjectManager()) Manager->Initialize(&ADatabase.Connection());
}

// The copy of the objects takes every layer-description version; those left out are removed from the copies of the
// layer-description objects afterwards.
void RemoveLayerVersions(TQClass_Database& ADestination, const QString& AProjectID, const TStringList& AVersions) {
    if (AVersions.Count() == 0) return;
    auto Objects = CreateRoot<TQClass_Table>();
    ADestination.PROJECT_GetLocationList(AProjectID, *Objects);
    auto Data = CreateRoot<TQClass_DBData_Object>();
    // A cancel ends the loop early with some objects still unchanged; the caller sees the same
    // flag and rolls all of it back.
    for (int i = 0; i < Objects->RecordCount() && !ProgressCancelled; ++i) {
        const TQClass_Record& Row = *Objects->GetRecord(i);
        if (!SameText(Row.GetValue(QStringLiteral("LOCTYPE")), QString(LayerDescriptionObjectType))) continue;
        const std::unique_ptr<TQClass_QuarvoObject> Object = TQClass_QuarvoObject::Database_Create(&ADestination);
        Data->OBJECT_LoadData(ADestination, *Object, AProjectID, Row.GetValueInt(QStringLiteral("LOCID")));
        Object->LAYERS_RemoveVersions(AVersions);
        Data->OBJECT_SaveData(ADestination, *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
}

} // namespace

bool CopyProjectInOneTransaction(const TProjectCopyRun& ARun, const TQClass_ProjectParams& AParams) {
    TQClass_Database& Destination = *ARun.Destination;
    const TAddObjectOptions Options = ProjectCopyOptions(ARun.OptionsWord);
    PrepareDestinationTables(ARun, Options);
    // No transaction is open yet, so a cancel during the preparation simply leaves.
    if (ProgressCancelled) return false;
    TQDOBASDatabase& Connection = Destination.Connection();
    const QString ProjectID = AParams.PrjID();
    TQClass_DatabaseProject* Project = nullptr;
    // Must be read before PROJECT_Add, which could itself change the list; ForgetProject needs the
    // earlier state.
    const bool WasListed = Destination.ProjectList()->FindProjectParams(ProjectID) != nullptr;
    Connection.QDO_BeginTransaction();
    try {
        Project = Destination.PROJECT_Add();
        TQClass_ProjectParams& Params = *Project->ProjectParams();
        Params.AssignClass(&AParams);
        // Set after AssignClass, so that the destination's name stands whatever name AParams
        // carried.
        Params.SetPrjDatabaseName(Destination.DatabaseName());
        Destination.PROJECT_Create(Params);
        Destination.PROJECT_Open(*Project);
        if (!ProgressCancelled)
            CreateRoot<TQClass_DBData_Object>()->PROJECT_Copy(*ARun.Source, Destination, ARun.SourceProjectID,
                                                              ProjectID, ARun.ObjectTypes,
                                                              ARun.RemoveLayerVersions.Count() > 0, Options);
        if (!ProgressCancelled) RemoveLayerVersions(Destination, ProjectID, ARun.RemoveLayerVersions);
        // The hook gets the project still open, and what it writes through this connection is
        // committed or rolled back with the copy.
        if (!ProgressCancelled && ARun.AfterCopy) ARun.AfterCopy(*Project);
    } catch (...) {
        // The rollback comes first because ForgetProject initialises the project manager on this
        // same connection.
        Connection.QDO_RollbackTransaction();
        ForgetProject(Destination, Project, ProjectID, WasListed);
        throw;
    }
    // A cancel raises no exception, so it is handled here; this also catches one that arrived
    // during the last step.
    if (ProgressCancelled) {
        Connection.QDO_RollbackTransaction();
        ForgetProject(Destination, Project, ProjectID, WasListed);
        return false;
    }
    // A commit that throws must also take the project off the lists before the exception passes
    // on.
    try {
        Connection.QDO_CommitTransaction();
    } catch (...) {
        ForgetProject(Destination, Project, ProjectID, WasListed);
        throw;
    }
    Destination.PROJECT_Close(*Project);
    return true;
}

} // namespace quarvo
