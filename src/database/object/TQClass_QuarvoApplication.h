// The application object: the root of what the program knows about databases. Its list of databases holds every
// configured database (system databases from the connection files, user databases from the registry, Access files
// dropped on the main window), sorted by name without regard to case and under unique names, opens a database the
// first time somebody needs it and finds databases and opened projects by name and project id.
//
// Names are always DatabaseName of the database object, compared without regard to case. Failures: DataBaseNeed
// of a name that is not listed (or has no connection) raises text 2354, an open that returns false text 8797;
// OpenDB of a name that is not listed raises a plain Exception with text 2465. The finders answer none.
#pragma once

#include "base/Q3_TC.h"
#include "config/QDO_ConnectionKinds.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_ProjectParams;
class TQE_CustomListViewHandler;

// The system configuration (class 1064): no properties of its own.
class TQClass_SystemConfiguration : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SystemConfiguration, TQ_Quarvo)
};

// The list of databases (class 1067), an owning list of TQClass_Database in ascending order of their names.
class TQClass_Databases : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Databases, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Database* Database(int AIndex) const;

    // ---- building the list
    // On an empty list: the system databases (in the configuration's order), then, with the configuration's
    // UserDatabases switch, the user databases of the registry key "Database" (FireDACConnection before
    // ADOConnection; a key with neither is skipped). Nothing when the list holds a database.
    void InitConfigDataBases();
    // Frees every database that is not open, with its opened projects, lets the configuration read its
    // system-database groups again and adds the configured databases as InitConfigDataBases does, but none that an
    // open database stands for. An open database stays, with its projects, as the object that windows on it work
    // with (also when its connection was removed from the configuration; it goes with the next refresh after it was
    // closed).
    void RefreshConfigDataBases();
    // A new database placed by ADatabaseName; a name the list has already gets " [1]" and DuplicateName. Its
    // connection's settings get the group and UserRegistry; a system database in DBHiddenList is not shown in the
    // object manager. A failure frees the new database and passes on. Returns the index it was placed at.
    int AddDatabase(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName, const QString& AQOMGroup,
                    bool AUserDefined);
    // The index of the first database whose name is not less than ADatabaseName; -1 when every name is less.
    int GetInsertIndex(const QString& ADatabaseName) const;
    // S, or S + " [n]" with the first n from 1 to 255 that no database has; 255 when all are taken.
    QString GetUniqueDatabaseName(const QString& S) const;
    // Frees and removes the database of the name; nothing when there is none.
    void DeleteDataBase(const QString& CompareName);

    // ---- finding and opening
    TQClass_Database* FindDataBase(const QString& CompareName) const;
    // The database of the name, opened with its stored login.
    TQClass_Database* DataBaseNeed(const QString& CompareName);
    // The database of the name, opened with the given login.
    TQClass_Database* OpenDB(const QString& DBCompareName, const QString& UserName, const QString& Password,
                             bool SkipLogin);
    // InitConfigDataBases, then OpenDB without a login dialog.
    TQClass_Database* WebServiceDataBaseNeeded(const QString& DBCompareName, const QString& UserName,
                                               const QString& Password);
    // With prnop_AllowChooseDB CheckChooseDatabaseName first; then DataBaseNeed of the parameters' database.
    TQClass_Database* DatabaseNeeded(TQClass_ProjectParams& ProjectParams, TProjectNeedOptions ProjectNeedOptions);
    // The opened project of the parameters, opened when needed.
    TQClass_DatabaseProject* DatabaseProjectNeeded(TQClass_ProjectParams& ProjectParams,
                                                   TProjectNeedOptions ProjectNeedOptions);
    // Lets the user replace a database name that is not in the list (UIOnChooseGraphicLinkDatabase), once per name
    // until ResetChooseRenameDatabases; a remembered choice is applied without asking. True when the parameters'
    // database name was replaced. False while the program runs silently.
    bool CheckChooseDatabaseName(TQClass_ProjectParams& ProjectParams);
    void ResetChooseRenameDatabases();

    // ---- listing
    // InitConfigDataBases, then one list item per database of one of the kinds, in list order.
    void ListViewUI_AddDatabases(TQE_CustomListViewHandler* ListViewHandler, TQDO_DataBaseTypes QuarvoDBTypes);
    // ANameList emptied, InitConfigDataBases, then the connection names of the databases of the kinds, each with
    // its database attached.
    void GetDBNames(TQDO_DataBaseTypes QuarvoDBTypes, TStringList& ANameList);

    // ---- projects across databases
    TQClass_DatabaseProject* FindProject(const QString& ADataBaseName, const QString& APrjID) const;
    TQClass_DatabaseProject* FindProjectDBIndepend(const QString& PrjID) const;
    // DstProjectParams names the database and project; it becomes a copy of the project list's parameters when the
    // database lists the project.
    void ChangeProjectParams(const QString& DstDataBaseName, const QString& DstPrjID,
                             TQClass_ProjectParams& DstProjectParams) const;
    void RemoveProject(const TQClass_ProjectParams& ProjectParams);
    void RemoveDatabaseProjects(const QString& DataBaseName);
    void RemoveAllProjects();

private:
    // The system databases, then the user databases of InitConfigDataBases, leaving out each entry that one of
    // AKept stands for: same kind (UserRegistry) and the same configured name (without a duplicate's " [1]").
    void AddConfigDataBases(const QList<const TQClass_Database*>& AKept);

    std::unique_ptr<TStringList> FChoosedRenameDatabases;
    std::unique_ptr<TStringList> FCancelChooseRenameDatabases;
};

// The application object (class 1065): 1 Databases, 2 SystemConfiguration.
class TQClass_QuarvoApplication : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoApplication, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_Databases* GetDatabases() const;
    TQClass_SystemConfiguration* GetSystemConfiguration() const;
    TQClass_Databases* Databases() const { return GetDatabases(); }
    TQClass_SystemConfiguration* SystemConfiguration() const { return GetSystemConfiguration(); }
};

// The program's application object: made by CreateGlobalRoots, freed by FreeGlobalRoots; none before and after.
inline TQClass_QuarvoApplication* QuarvoApplication = nullptr;

} // namespace quarvo
