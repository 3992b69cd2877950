// The project-manager view of a database: the rows of LOCPRMGR as they are, every column as "name=value", for the
// customer project manager of the object manager. Each database object owns one and refills it after the project
// list was read and after projects were created or deleted.
#pragma once

#include "platform/StringList.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;
class TQClass_QQQuery;
class TQDOBASDatabase;

// One row of LOCPRMGR.
class TQuarvoProjectItem {
public:
    explicit TQuarvoProjectItem(int AIndex) : FIndex(AIndex) {}

    int Index() const { return FIndex; }
    // One line per column: name, "=", the value as text.
    TStringList& FieldValues() { return FFieldValues; }
    const TStringList& FieldValues() const { return FFieldValues; }
    QString DisplayName() const { return FFieldValues.Values(QStringLiteral("PRJ_NAME")); }
    QString GUID() const { return FFieldValues.Values(QStringLiteral("QUARVOGUID")); }
    QString PrjID() const { return FFieldValues.Values(QStringLiteral("PRJ_ID")); }

private:
    int FIndex;
    TStringList FFieldValues;
};

class TQuarvoProjectManager {
public:
    // Reads the rows of LOCPRMGR ordered by PRJ_NAME; the list stays empty when the table does not exist. The
    // connection is kept (not owned) for the later questions.
    void Initialize(TQDOBASDatabase* AQDODatabase);
    int Count() const { return int(FProjectList.size()); }
    // The first item whose GUID equals AProjectGUID without regard to case; none when there is none.
    TQuarvoProjectItem* FindProjectItem(const QString& AProjectGUID) const;
    // None for an index outside the list.
    TQuarvoProjectItem* GetProjectItemByIndex(int AIndex) const;
    // AQueryList gets one object query per object type that has objects in any project of LOCPRMGR (in the order
    // the database lists them) and a main table in the definitions: result type objects, execute type SQL select,
    // named by the object type's display name. The queries do not depend on the project GUID. Each has one
    // template single query: the object type's main table T joined with LOC_LOCREG (L) and LOCPRMGR, destination
    // fields of L, display column L.LONGNAME, result fields L.INVID, L.LONGNAME and L.SHORTNAME.
    void BuildObjectTypeProjectQueries(const QString& AProjectGUID,
                                       std::vector<std::unique_ptr<TQClass_QQQuery>>& AQueryList,
                                       const TQClass_ObjectTypeDefinitions& AOTDefinitions) const;

private:
    TQDOBASDatabase* FDatabase = nullptr;
    std::vector<std::unique_ptr<TQuarvoProjectItem>> FProjectList;
};

} // namespace quarvo
