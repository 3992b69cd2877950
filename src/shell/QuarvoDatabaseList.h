// The databases of the object manager as the start-up needs them: the list from the connection files of the
// configuration folder, and opening one on first need. This is the small form that stands until the database object
// brings the full list (system tables, object types and projects); it opens the connection only.
#pragma once

#include "config/QDO_ConnectionKinds.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace quarvo {

class TQDODatabase;


class TQuarvoDatabaseList {
public:
    TQuarvoDatabaseList();
    virtual ~TQuarvoDatabaseList();
    // Reads the list afresh: one entry per connection file of SystemDataBases(), closed.
    virtual void InitConfigDataBases();
    // The names of the list, in the order of the files.
    QStringList Names() const { return FNames; }
    // The connection of that name (without regard to case), open or not; nil when the list has none.
    virtual TQDODatabase* FindDataBase(const QString& AName) const;
    // The connection of that name, opened when it is closed. A name the list does not hold raises text 1044 with
    // the connection file; a failing open raises the connection's error.
    virtual TQDODatabase* DataBaseNeed(const QString& AName);
    // The name when no database of the list has it (without regard to case); otherwise the name followed by " [n]"
    // with the first n from 1 to 255 that is free, or 255 when all are taken.
    QString GetUniqueDatabaseName(const QString& S) const;
    // Appends a closed database of that kind and name and returns its position. The group of the database tree is
    // kept for the tree; a user-defined database is one the user added, not a connection file.
    int AddDatabase(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName, const QString& AQOMGroup,
                    bool AUserDefined);
    bool IsUserDefined(const QString& AName) const { return FUserDefined.contains(AName.toUpper()); }
    // Opens every database whose settings ask to open automatically; a failing one is reported and the others
    // still open.
    void OpenAutoOpenDatabases();

private:
    QStringList FNames;
    std::map<QString, std::unique_ptr<TQDODatabase>> FDatabases; // key: upper-case name
    QStringList FUserDefined;                                      // upper-case names
};

// The list of the program; created by the main window, nil before and after it.
inline TQuarvoDatabaseList* QuarvoDatabases = nullptr;

} // namespace quarvo
