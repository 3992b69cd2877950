// The opened projects of a database. A project is opened before any of its objects is read or written: it knows
// its parameters and its queries, and the database has loaded its object registry. The database keeps its opened
// projects in its DatabaseProjectsCache; closing a project frees it.
//
// Object numbers (LOCID) run from 1 to 9998 within one project id, so that the project id and the four-digit
// number stay one unique object id. A project whose ids are full gets a further id, which is not written to the
// project-manager table but is found again through the project GUID of its objects.
#pragma once

#include "config/TQClass_ProjectParams.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_PrjDefItems.h"

#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_Database;

// An opened project (class 1071): 1 ProjectParams; at run time its queries (the default ones and the stored ones).
class TQClass_DatabaseProject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseProject, TQ_Quarvo)
public:
    ~TQClass_DatabaseProject() override;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetDescriptor() const override { return DatabaseProject_ProjectID(); }

    TQClass_ProjectParams* ProjectParams() const;
    TQClass_PrjDefItems* ProjectQueries() const { return FProjectQueries.get(); }
    // The database's name (the database object on the parent chain), else PrjDatabaseName of the parameters.
    QString DatabaseName() const;
    QString DatabaseProject_ProjectID() const { return ProjectParams()->PrjID(); }
    QString ProjectName() const { return ProjectParams()->PrjName(); }

    bool PROJECT_HasPrjID(const QString& APrjID) const { return ProjectParams()->HasPrjID(APrjID); }
    // "1," + database + "," + id + "," + name [+ "," + alias]; HasName tells whether the name is set.
    QString PROJECT_CreateString(bool& HasName) const;
    // A new project id from the database, which also becomes the parameters' id; "" without a database.
    QString PROJECT_GeneratePrjID();
    // The first free object number of the project's own id; -1 without a database.
    int OBJECT_GetFirstFreeID() const;
    // A free object number and the project id to use with it: the first id of PrjIDs that has a number from 1 to
    // 9998 left; else a newly generated id (added to PrjIDs here and in the project list's parameters of the
    // incoming id) with number 1. -1 without a database, APrjID unchanged.
    int OBJECT_GetFreeID(QString& APrjID);
    // Takes a free object number (OBJECT_GetFreeID) and runs AInsert, which writes the object's register row with
    // that project id and number, as one unit that other writers of LOC_LOCREG cannot interleave: a number that
    // another user took meanwhile makes the unique inventory id refuse the row, and the unit takes the next number
    // (the free-id writer). Returns the number used.
    int OBJECT_InsertWithFreeID(QString& APrjID, const std::function<void(const QString& APrjID, int ALocID)>& AInsert);

private:
    TQClass_Database* Database() const;

    std::unique_ptr<TQClass_PrjDefItems> FProjectQueries;
};

// The opened projects of a database (class 1180), an owning list of TQClass_DatabaseProject.
class TQClass_DatabaseProjectsCache : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseProjectsCache, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DatabaseProject* Project(int AIndex) const;
    // The first opened project that has the id (its own or a further one, without regard to case).
    TQClass_DatabaseProject* FindProject(const QString& APrjID) const;
};

} // namespace quarvo
