// The open of TQClass_Database: connecting, recognising an empty or unusable database, the structure checks, the
// object types and the measurement description, the object-type version and update checks with the hand-over of a
// database that needs updates, the data-sequence and unit checks, and the stored queries.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "platform/Messages.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// The busy window of an open: started with text 2325 and the action line 1997, stopped once when the open ends,
// unless the hand-over closed it at every level.
class OpenProgress {
public:
    OpenProgress() {
        if (!QAction) return;
        QAction->Start(2325, 2);
        QAction->SetActionResInc(1997);
        FStarted = true;
    }
    ~OpenProgress() {
        if (FStarted && QAction) QAction->Stop();
    }
    void SetMax(int AMax) const {
        if (FStarted) QAction->SetMax(AMax);
    }
    void Action(quint16 AText) const {
        if (FStarted) QAction->SetActionResInc(AText);
    }
    // The busy window was closed at every level: nothing is left to stop.
    void Forget() { FStarted = false; }

private:
    bool FStarted = false;
};

const QString ObjectTypeTable = QStringLiteral("QUARVO_SYS_LOCTYPES");

// The connection of an open: the Access file when one is named, else the configured database.
void ConnectDatabase(TQDOBASDatabase& AConnection, bool ASkipLogin, const QString& AMDBFileName) {
    if (!AMDBFileName.isEmpty())
        AConnection.QDO_OpenMSAccessDataBase(AMDBFileName);
    else
        AConnection.QDO_OpenConfigDataBase(ASkipLogin);
}

// The definitions of a usable project database: the system tables checked, the version accepted, the object types
// and the measurement description loaded, the database dictionaries read from this database.
void LoadDefinitions(TQClass_Database& ADatabase, const OpenProgress& AProgress) {
    AProgress.SetMax(4);
    ADatabase.STRUCTURE_CheckSystemTables(false);
    ADatabase.SYSINFO_CheckDBVersion();
    AProgress.Action(1912);
    ADatabase.OBJECTTYPE_LoadObjectTypes();
    ADatabase.MEASUREMENTS_LoadSystemData();
    // database dictionaries read from another database before are read again from this one
    ADatabase.DICTIONARY_RefreshExternalDBDictionaries();
}

// The system tables of an empty database, made whole or not at all where the database takes tables back with a
// transaction: an open that fails or a program that is killed half way leaves the database empty, and the next open
// makes them again. (Elsewhere the tables made so far stay.)
void CreateSystemTables(TQClass_Database& ADatabase) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    if (connection.QDO_InTransaction() || !connection.QDO_TransactionalDDL()) {
        ADatabase.STRUCTURE_CheckSystemTables(true);
        return;
    }
    connection.QDO_BeginTransaction();
    try {
        ADatabase.STRUCTURE_CheckSystemTables(true);
        connection.QDO_CommitTransaction();
    } catch (...) {
        try {
            connection.QDO_RollbackTransaction();
        } catch (...) {
            // The error of the creation is the one to report.
        }
        ADatabase.TABLE_ForgetTableNames();
        throw;
    }
}

} // namespace

bool TQClass_Database::INIT_OpenPhysicalLink(const QString& AUserName, const QString& APassword, bool ASkipLogin) {
    TQDOBASDatabase& connection = Connection();
    if (connection.IsOpen()) return true;
    connection.DatabaseSettings().SetUserName(AUserName);
    connection.DatabaseSettings().SetPassword(APassword);
    const bool opened = QuarvoOpen(ASkipLogin, QString(), true);
    if (opened) INIT_ReadProjects();
    return opened;
}

bool TQClass_Database::INIT_OpenPhysicalLink() {
    if (Connection().IsOpen()) return true;
    const bool opened = QuarvoOpen(false, QString(), true);
    if (opened) INIT_ReadProjects();
    return opened;
}

void TQClass_Database::INIT_ReadProjects() {
    TQDOBASDatabase& connection = Connection();
    if (connection.DUMTProjectManager()) return;
    FProjectIDsReadAtOpen.clear();
    FProjectIDsOfOpenKept = false;
    FKeepProjectIDsOfOpen = true;
    const auto keepNoMore = qScopeGuard([this] { FKeepProjectIDsOfOpen = false; });
    PRJMAN_ReadProjectList(*ProjectList(), true, false);
    FProjectManager->Initialize(&connection);
}

bool TQClass_Database::INIT_IsEmptyDatabase() {
    TQDOBASDatabase& connection = Connection();
    return !TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))) &&
           !TABLE_Exists(QStringLiteral("LOCPRMGR"));
}

void TQClass_Database::CheckUniqueLocationID(bool AIsEmptyDatabase) {
    if (AIsEmptyDatabase) return;
    TQDOBASDatabase& connection = Connection();
    if (connection.GetRecordCount(QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID"), {}) < 1 &&
        connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                  QStringLiteral("PRJ_ID"), {}) != 0)
        connection.SetUniqueLocationID(true);
}

bool TQClass_Database::QuarvoOpen(bool SkipLogin, const QString& AMDBFileName, bool ACheckObjectTypes) {
    TQDOBASDatabase& connection = Connection();
    if (connection.IsOpen()) return false;
    OpenProgress progress;
    try {
        ConnectDatabase(connection, SkipLogin, AMDBFileName);

        const bool isEmpty = INIT_IsEmptyDatabase();
        CheckUniqueLocationID(isEmpty);
        if (connection.UniqueLocationID()) {
            if (const auto& show = QuarvoUIBridge().UIOnShowErrorMessage) {
                show(GetText(10581));
                QuarvoClose();
                return false;
            }
            throw EQuarvoError::CreateRes(10581, TQuarvoErrorCategorie::EC_DataStructureError);
        }
        if (isEmpty) {
            CreateSystemTables(*this);
            return true;
        }
        if (!TABLE_Exists(ObjectTypeTable)) {
            QuarvoClose();
            return false;
        }

        LoadDefinitions(*this, progress);

        if (ACheckObjectTypes) {
            bool handedOver = false;
            const bool fits = OBJECTTYPE_CheckOnOpen(handedOver);
            if (handedOver) progress.Forget();
            if (!fits) return false;
        }

        TStringList duplicates;
        if (!OBJECT_CheckDataSequenceRegistrations(duplicates)) {
            if (const auto& show = QuarvoUIBridge().UIOnShowDBDataSequenceError) {
                show(this, duplicates);
                QuarvoClose();
                return false;
            }
            throw EQuarvoError::CreateStr(GetText(10546) + QLatin1Char(' ') + GetText(8645),
                                          TQuarvoErrorCategorie::EC_DataStructureError);
        }

        if (ObjectTypeDefinitions()->HasDynamicUnits()) {
            if (HasImperialObjects()) throw EQuarvoError::CreateStr(GetText(8694));
            STRUCTURE_ConvertDynamicUnits();
        } else {
            try {
                STRUCTURE_RepairMissingUnits();
            } catch (const std::exception&) {
                // Missing units are completed at a later open.
            }
        }

        progress.Action(2125);
        try {
            QUERY_LoadDatabaseQueries();
        } catch (const std::exception&) {
            // The database opens without its stored queries.
        }
        LAYERQUERIES_CheckTables(isEmpty);
        DOCUMENTS_CheckTablesOnOpen(isEmpty);
        if (const auto& opened = QuarvoUIBridge().UIOnDatabaseOpen) opened(DatabaseName());
        return true;
    } catch (...) {
        QuarvoClose();
        throw;
    }
}

bool TQClass_Database::OBJECTTYPE_CheckOnOpen(bool& AHandedOver) {
    AHandedOver = false;
    if (OBJECTTYPE_CheckVersions()) {
        // The version window shows the errors; the error itself stops the open and is shown by nobody.
        const EQuarvoError error = EQuarvoError::CreateStr(ObjectTypeVersionSets()->GetErrorTexts(DatabaseName()),
                                                           TQuarvoErrorCategorie::EC_DBObjectTypeVersion);
        if (const auto& show = QuarvoUIBridge().UIOnShowObjectTypeVersion) show(ObjectTypeVersionSets());
        throw error;
    }
    if (!OBJECTTYPE_CheckUpdates()) return true;
    const QString name = DatabaseName();
    QuarvoClose();
    if (QuarvoUIBridge().UIOnShowObjectTypeVersion) {
        if (QAction) QAction->StopAll();
        AHandedOver = true;
        UserRegWriteString(QStringLiteral("System\\"), QString(), QStringLiteral("ObjectTypeUpdatesDB"), name);
        PostMessageToMainForm(RegisterWindowMessage(QStringLiteral("Quarvo-MQ3")), 85, 0);
    }
    return false;
}

void TQClass_Database::QuarvoOpenObjectTypeUpdate(bool ASkipLogin, const QString& AMDBFileName) {
    TQDOBASDatabase& connection = Connection();
    if (connection.IsOpen()) QuarvoClose();
    OpenProgress progress;
    try {
        ConnectDatabase(connection, ASkipLogin, AMDBFileName);
    } catch (...) {
        QuarvoClose();
        throw;
    }
    if (INIT_IsEmptyDatabase() || !TABLE_Exists(ObjectTypeTable)) return;
    LoadDefinitions(*this, progress);
    OBJECTTYPE_CheckUpdates();
}

// ---------------------------------------------------------------------------------------------------------------
// Object types

bool TQClass_Database::OBJECTTYPE_CheckVersions() {
    TQClass_ObjectTypeVersionOptionSets& sets = *ObjectTypeVersionSets();
    sets.FreeAll();
    const TQClass_ObjectTypes& types = *ObjectTypeDefinitions()->ObjectTypes();
    for (int i = 0; QuarvoObjectTypeDefinitions && i < types.Count(); ++i) {
        const TQClass_ObjectType& type = *types.ObjectType(i);
        QuarvoObjectTypeDefinitions->GetObjectTypeValidVersionMessage(type.Descriptor(), type.VersionStr(),
                                                                      TActionType::at_OnOpenDB, &sets);
    }
    if (sets.Count() == 0) return false;
    const bool hasError = sets.HasError();
    if (!hasError)
        if (const auto& show = QuarvoUIBridge().UIOnShowObjectTypeVersion) show(&sets);
    return hasError;
}

bool TQClass_Database::OBJECTTYPE_CheckUpdates() {
    TQClass_ObjectTypeUpdates& updates = *ObjectTypeUpdates();
    updates.FreeAll();
    bool required = false;
    const TQClass_ObjectTypes& types = *ObjectTypeDefinitions()->ObjectTypes();
    for (int i = 0; QuarvoObjectTypeDefinitions && i < types.Count(); ++i) {
        const TQClass_ObjectType& source = *types.ObjectType(i);
        const TQClass_ObjectType* dest = QuarvoObjectTypeDefinitions->FindObjectType(source.Descriptor(), false);
        if (!dest || !source.VersionIsLower(dest->VersionStr())) continue;
        updates.AddUpdate(source, *dest);
        if (!required) required = dest->HasErrorSinceVersion(source.VersionStr());
    }
    return required;
}

TQClass_ObjectTypeUpdates* TQClass_Database::ObjectTypeUpdates() {
    return FObjectTypeUpdates.get();
}


} // namespace quarvo
