/*
 * Holds the application's list of databases, fills it from the system configuration and the user
 * registry, and finds or opens databases and their projects by name. The list is filled on first
 * use by InitConfigDataBases; a refresh replaces the closed databases and keeps the open ones.
 * Requests for a database or project may first let the user pick a replacement for an unknown
 * name, then look the name up, open its link and pass on to the project. The answers given are
 * remembered in two lists, so that one missing name is asked about once until they are reset.
 */
#include "database/object/TQClass_QuarvoApplication.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SystemConfiguration)
QUARVO_CLASS_IMPL(TQClass_Databases)
QUARVO_CLASS_IMPL(TQClass_QuarvoApplication)

namespace {

std::unique_ptr<TStringList> NewSortedList() {
    auto list = std::make_unique<TStringList>();
    list->SetSorted(true);
    // Adding a name that is already there changes nothing, so the lists hold each name once.
    list->SetDuplicates(TDuplicates::dupIgnore);
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoApplication

void TQClass_QuarvoApplication::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 and 2 are the ones GetDatabases and GetSystemConfiguration read back, so they
    // must change together.
    InitQuarvoClass(TQClass_Databases::Class(), 1);
    InitQuarvoClass(TQClass_SystemConfiguration::Class(), 2);
}

TQClass_Databases* TQClass_QuarvoApplication::GetDatabases() const {
    return GetObjectAs<TQClass_Databases>(1);
}

TQClass_SystemConfiguration* TQClass_QuarvoApplication::GetSystemConfiguration() const {
    return GetObjectAs<TQClass_SystemConfiguration>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_Databases

void TQClass_Databases::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Database::Class());
}

void TQClass_Databases::InitRuntime() {
    inherited::InitRuntime();
    // Both lists must exist before CheckChooseDatabaseName or ResetChooseRenameDatabases runs, as
    // those use them without a test for null.
    FChoosedRenameDatabases = NewSortedList();
    FCancelChooseRenameDatabases = NewSortedList();
}

void TQClass_Databases::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Database::Class();
}

TQClass_Database* TQClass_Databases::Database(int AIndex) const {
    return dynamic_cast<TQClass_Database*>(CollectionItemClass(AIndex));
}

void TQClass_Databases::InitConfigDataBases() {
    // One entry is enough to count as loaded, which makes repeated calls cheap.
    // RefreshConfigDataBases therefore calls AddConfigDataBases directly, because kept databases
    // would stop it here.
    if (Count() > 0) return;
    AddConfigDataBases({});
}

void TQClass_Databases::AddConfigDataBases(const QList<const TQClass_Database*>& AKept) {
    // A kept database stands for the entry of its kind (system or user) and of the name it was configured with
    // (its name without the " [1]" of a duplicate); a name taken twice in the configuration still gets its " [1]".
    const auto kept = [&AKept](const QString& AName, bool AUserDefined) {
        for (const TQClass_Database* database : AKept) {
            QString name = database->DatabaseName();
            // The suffix has four characters and is cut only when AddDatabase put it there: a
            // duplicate "Main [1]" stands for "Main", while a database configured as "Main [1]"
            // keeps its full name.
            if (database->DuplicateName && name.endsWith(QLatin1String(" [1]"))) name.chop(4);
            if (database->QDODatabase()->DatabaseSettings().UserRegistry == AUserDefined && SameText(name, AName))
                return true;
        }
        return false;
    };
    if (QuarvoConfig) {
        const TStringList systemDatabases = QuarvoConfig->SystemDataBases();
        for (const QString& name : systemDatabases) {
            QString group;
            {
                // This connection serves only to read the group from the settings; the block ends
                // its life before AddDatabase creates the lasting link of the same name.
                TQDODatabase connection(TQDO_DataBaseType::FDC_DataBase, name);
                group = connection.DatabaseSettings().QOMGroup();
            }
            if (!kept(name, false)) AddDatabase(TQDO_DataBaseType::FDC_DataBase, name, group, false);
        }
    }
    // User databases are left out only when a configuration database exists and has them switched
    // off. Without a configuration they are still read.
    if (QuarvoConfig && QuarvoConfig->GetConfigDatabase() && !QuarvoConfig->GetConfigDatabase()->UserDatabases) return;
    TStringList userDatabases;
    UserRegReadSections(QStringLiteral("Database"), userDatabases);
    for (const QString& name : userDatabases) {
        TQDO_DataBaseType kind;
        // The value that is filled decides the kind. FireDACConnection is tested first and wins
        // when both are set; a section with neither is skipped.
        if (!UserRegReadString(QStringLiteral("Database"), name, QStringLiteral("FireDACConnection"), QString()).isEmpty())
            kind = TQDO_DataBaseType::FDC_DataBase;
        else if (!UserRegReadString(QStringLiteral("Database"), name, QStringLiteral("ADOConnection"), QString())
                      .isEmpty())
            kind = TQDO_DataBaseType::ADO_DataBase;
        else
            continue;
        if (!kept(name, true)) AddDatabase(kind, name, QString(), true);
    }
}

void TQClass_Databases::RefreshConfigDataBases() {
    // An open database stays in the list with its opened projects: the windows on it hold it and them. Every other
    // database goes and is read anew from the configuration.
    QList<const TQClass_Database*> kept;
    // Runs from the end because freeing an item moves the later ones down; going forward would
    // skip the one after each freed item.
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_Database* database = Database(i);
        if (database->QDODatabase() && database->QDODatabase()->IsOpen()) {
            kept << database;
            continue;
        }
        // The projects are closed while their database still exists, then the database itself is
        // freed.
        database->PROJECT_CloseAll();
        FreeCollectionItem(database);
    }
    // Must come before AddConfigDataBases, which reads the system list that is renewed here.
    if (QuarvoConfig) QuarvoConfig->RefreshSystemDatabases();
    AddConfigDataBases(kept);
}

int TQClass_Databases::AddDatabase(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName,
                                   const QString& AQOMGroup, bool AUserDefined) {
    int index = GetInsertIndex(ADatabaseName);
    // Looked up before the new item joins the list, so only databases that were already there
    // count as duplicates.
    const bool taken = FindDataBase(ADatabaseName) != nullptr;
    TQClass_Database* database = nullptr;
    if (index < 0) {
        database = static_cast<TQClass_Database*>(AddClassToCollection(TQClass_Database::Class()));
        // The new item went to the end, so its real index replaces the -1 that is otherwise
        // returned to the caller.
        index = Count() - 1;
    } else {
        database = static_cast<TQClass_Database*>(InsertClassToCollection(index, TQClass_Database::Class()));
    }
    // The item is already in the list at this point. If the link or the settings fail, it has to
    // be taken out again, or a database without a usable link would stay behind.
    try {
        database->INIT_CreatePhysicalLink(ADatabaseType, taken ? ADatabaseName + QStringLiteral(" [1]") : ADatabaseName);
        database->DuplicateName = taken;
        TQClass_DatabaseSettings& settings = database->Connection().DatabaseSettings();
        settings.SetQOMGroup(AQOMGroup);
        settings.UserRegistry = AUserDefined;
        // Only system databases can be hidden, and the list is searched by the configured name
        // without any suffix.
        if (!AUserDefined && QuarvoConfig && QuarvoConfig->DBHiddenList.IndexOf(ADatabaseName) >= 0)
            database->SetQOMVisible(false);
    } catch (...) {
        FreeCollectionItem(database);
        throw;
    }
    return index;
}

// The place for a new name, ignoring case: with Alpha, Main and Zeta in the list, Beta gives 1,
// before Main. Zulu gives -1, which AddDatabase takes as append.
int TQClass_Databases::GetInsertIndex(const QString& ADatabaseName) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareText(Database(i)->DatabaseName(), ADatabaseName) >= 0) return i;
    return -1;
}

QString TQClass_Databases::GetUniqueDatabaseName(const QString& S) const {
    if (!FindDataBase(S)) return S;
    QString name;
    // Takes the first free number: when Main and Main [1] exist, the result is Main [2].
    for (int counter = 1; counter <= 255; ++counter) {
        name = S + QStringLiteral(" [") + QString::number(counter) + QLatin1Char(']');
        if (!FindDataBase(name)) return name;
    }
    return name;
}

void TQClass_Databases::DeleteDataBase(const QString& CompareName) {
    if (TQClass_Database* database = FindDataBase(CompareName)) FreeCollectionItem(database);
}

TQClass_Database* TQClass_Databases::FindDataBase(const QString& CompareName) const {
    // Searches property 1 of the items without regard to case. The cast relies on the collection
    // holding TQClass_Database items only; no match passes through as null.
    return static_cast<TQClass_Database*>(
        CollectionClassItemByStringValue(1, CompareName, TStringSearchType::stst_IgnoreCase));
}

TQClass_Database* TQClass_Databases::DataBaseNeed(const QString& CompareName) {
    TQClass_Database* database = FindDataBase(CompareName);
    // An unknown name and a database without link share one error, while a link that does not open
    // raises the other. The caller therefore never gets null.
    if (!database || !database->QDODatabase()) throw EQuarvoError::CreateResFmt(2354, {CompareName});
    if (!database->INIT_OpenPhysicalLink()) throw EQuarvoError::CreateResFmt(8797, {CompareName});
    return database;
}

TQClass_Database* TQClass_Databases::OpenDB(const QString& DBCompareName, const QString& UserName,
                                            const QString& Password, bool SkipLogin) {
    // Takes the name as it is and does not load the configuration; WebServiceDataBaseNeeded does
    // that first, since its call may be the first to touch the list.
    TQClass_Database* database = FindDataBase(DBCompareName);
    if (!database) throw Exception(GetTextFmt(2465, {DBCompareName}));
    if (!database->INIT_OpenPhysicalLink(UserName, Password, SkipLogin))
        throw EQuarvoError::CreateResFmt(8797, {DBCompareName});
    return database;
}

TQClass_Database* TQClass_Databases::WebServiceDataBaseNeeded(const QString& DBCompareName, const QString& UserName,
                                                              const QString& Password) {
    InitConfigDataBases();
    return OpenDB(DBCompareName, UserName, Password, true);
}

TQClass_Database* TQClass_Databases::DatabaseNeeded(TQClass_ProjectParams& ProjectParams,
                                                    TProjectNeedOptions ProjectNeedOptions) {
    // Has to run before the look-up, because a choice rewrites the database name inside
    // ProjectParams and the next line reads it from there.
    if (ProjectNeedOptions.Contains(TProjectNeedOption::prnop_AllowChooseDB)) CheckChooseDatabaseName(ProjectParams);
    return DataBaseNeed(ProjectParams.PrjDatabaseName());
}

TQClass_DatabaseProject* TQClass_Databases::DatabaseProjectNeeded(TQClass_ProjectParams& ProjectParams,
                                                                  TProjectNeedOptions ProjectNeedOptions) {
    if (ProjectNeedOptions.Contains(TProjectNeedOption::prnop_AllowChooseDB)) CheckChooseDatabaseName(ProjectParams);
    // A project already in the cache is returned at once, without checking or opening the database
    // link. Only a miss goes through DataBaseNeed and may raise its errors.
    if (TQClass_DatabaseProject* project = FindProject(ProjectParams.PrjDatabaseName(), ProjectParams.PrjID()))
        return project;
    return DataBaseNeed(ProjectParams.PrjDatabaseName())->PROJECT_Needed(ProjectParams);
}

bool TQClass_Databases::CheckChooseDatabaseName(TQClass_ProjectParams& ProjectParams) {
    // Returns without noting the name, so a later call outside silent automation can still ask.
    if (SilentAutomation) return false;
    const QString name = ProjectParams.PrjDatabaseName();
    if (FindDataBase(name)) return false;
    if (FCancelChooseRenameDatabases->IndexOf(name) >= 0) return false;
    // An earlier choice is reused: after Old was replaced by New the list holds "Old=New", and the
    // next project naming Old gets New without a question.
    if (FChoosedRenameDatabases->IndexOfName(name) >= 0) {
        ProjectParams.SetPrjDatabaseName(FChoosedRenameDatabases->Values(name));
        ProjectParams.DatabaseNameChanged = true;
        return true;
    }
    if (const auto& choose = QuarvoUIBridge().UIOnChooseGraphicLinkDatabase) {
        QString newName;
        if (choose(name, newName)) {
            FChoosedRenameDatabases->Add(name + QLatin1Char('=') + newName);
            ProjectParams.SetPrjDatabaseName(newName);
            ProjectParams.DatabaseNameChanged = true;
            return true;
        }
    }
    // Reached after a refusal and also when no dialog is installed. In both cases the name is not
    // asked about again until ResetChooseRenameDatabases.
    FCancelChooseRenameDatabases->Add(name);
    return false;
}

void TQClass_Databases::ResetChooseRenameDatabases() {
    FChoosedRenameDatabases->Clear();
    FCancelChooseRenameDatabases->Clear();
}

void TQClass_Databases::ListViewUI_AddDatabases(TQE_CustomListViewHandler* ListViewHandler,
                                                TQDO_DataBaseTypes QuarvoDBTypes) {
    InitConfigDataBases();
    for (int i = 0; i < Count(); ++i) {
        TQClass_Database* database = Database(i);
        // Databases without link are left out, because their type comes from the link.
        if (database->QDODatabase() && QuarvoDBTypes.Contains(database->QDODatabase()->QuarvoDBType()))
            database->ListViewUI_AddListItem(ListViewHandler, -1);
    }
}

void TQClass_Databases::GetDBNames(TQDO_DataBaseTypes QuarvoDBTypes, TStringList& ANameList) {
    ANameList.Clear();
    InitConfigDataBases();
    for (int i = 0; i < Count(); ++i) {
        TQClass_Database* database = Database(i);
        // Each name carries a raw pointer to its database, which the collection still owns. A
        // refresh frees closed databases, so the pointers must not be kept beyond it.
        if (database->QDODatabase() && QuarvoDBTypes.Contains(database->QDODatabase()->QuarvoDBType()))
            ANameList.AddObject(database->QDODatabase()->QDODatabaseName(), database);
    }
}

TQClass_DatabaseProject* TQClass_Databases::FindProject(const QString& ADataBaseName, const QString& APrjID) const {
    const TQClass_Database* database = FindDataBase(ADataBaseName);
    // Looks only in the cache and opens nothing, so null can mean an unknown database or a project
    // that is not cached.
    return database ? database->DatabaseProjectsCache()->FindProject(APrjID) : nullptr;
}

TQClass_DatabaseProject* TQClass_Databases::FindProjectDBIndepend(const QString& PrjID) const {
    // List order decides: if two databases have a project with this id cached, the earlier one
    // wins.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DatabaseProject* project = Database(i)->DatabaseProjectsCache()->FindProject(PrjID)) return project;
    return nullptr;
}

void TQClass_Databases::ChangeProjectParams(const QString& DstDataBaseName, const QString& DstPrjID,
                                            TQClass_ProjectParams& DstProjectParams) const {
    // Name and id are set first so that they hold even when the database or project is not listed.
    // If it is, AssignClass then takes over the listed parameters.
    DstProjectParams.SetPrjDatabaseName(DstDataBaseName);
    DstProjectParams.SetPrjID(DstPrjID);
    if (const TQClass_Database* database = FindDataBase(DstDataBaseName))
        if (const TQClass_ProjectParams* listed = database->ProjectList()->FindProjectParams(DstPrjID))
            DstProjectParams.AssignClass(listed);
}

void TQClass_Databases::RemoveProject(const TQClass_ProjectParams& ProjectParams) {
    // An unknown database is passed over silently, as there is nothing to close.
    if (TQClass_Database* database = FindDataBase(ProjectParams.PrjDatabaseName()))
        database->PROJECT_Close(ProjectParams.PrjID());
}

void TQClass_Databases::RemoveDatabaseProjects(const QString& DataBaseName) {
    if (TQClass_Database* database = FindDataBase(DataBaseName)) database->PROJECT_CloseAll();
}

void TQClass_Databases::RemoveAllProjects() {
    // Only the projects are closed; the databases stay in the list, so indexes do not move during
    // the loop.
    for (int i = 0; i < Count(); ++i) Database(i)->PROJECT_CloseAll();
}

} // namespace quarvo
