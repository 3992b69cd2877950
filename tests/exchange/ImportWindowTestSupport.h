// What the import window tests share: the system library with the fixture types of tests/fixtures/syslib/imports/
// laid over the default sources ("SEPBORE" with an SEP 1 layer table, samples and its SEP import filter; "SNDBORE"
// with data sequences), the long names of the stored objects, and the group node an import made.
#pragma once

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "editors/SystemLibraryOverlay.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

namespace quarvo::test {

// Writes the sources into AFolder and returns its path, for EditorTest::SystemLibrarySources; ASyslibFolder is the
// fixture's generated library.
inline QString ImportTypesLibrarySources(const QTemporaryDir& AFolder, const QString& ASyslibFolder) {
    WriteSystemLibrarySources(AFolder.path(), {SystemLibraryOverlayFolder(QStringLiteral("imports"))});
    // the first start only adds missing files to the library the fixture generated already
    GenerateSystemLibrary(AFolder.path(), ASyslibFolder);
    return AFolder.path();
}

// The long names of the register's objects in the order of their numbers, read by a plain query.
inline QStringList RegisterLongNames(TQClass_Database& ADatabase) {
    TQDOBASDatabase& Db = ADatabase.Connection();
    QSqlQuery Query(Db.QDO_SqlDatabase());
    if (!Query.exec(QStringLiteral("SELECT LONGNAME FROM ") +
                    Db.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) + QStringLiteral(" ORDER BY LOCID")))
        throw Exception(Query.lastError().text());
    QStringList Names;
    while (Query.next()) Names << Query.value(0).toString();
    return Names;
}

// The captions of the objects of the first query node below the objects node whose caption passes, expanded and
// sorted; raises when there is no such node.
inline QStringList GroupMembers(TQOMDB_Objects& ANode, const std::function<bool(const QString&)>& ACaption) {
    for (int i = 0; i < ANode.Count(); ++i)
        if (auto* Group = dynamic_cast<TQOMDB_ObjectQuery*>(ANode.CollectionItemClass(i));
            Group && ACaption(Group->GetUserClassName())) {
            Group->TreeViewUI_ExpandNode(false);
            QStringList Members;
            for (int k = 0; k < Group->Count(); ++k) Members << Group->CollectionItemClass(k)->GetUserClassName();
            Members.sort();
            return Members;
        }
    throw Exception(QStringLiteral("no group node"));
}

} // namespace quarvo::test
