// The databases of the object manager as the start-up needs them: the list from the connection files of the
// configuration folder, and opening one on first need. This is the small form that stands until the database object
// brings the full list (system tables, object types and projects); it opens the connection only.
#pragma once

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
    // Opens every database whose settings ask to open automatically; a failing one is reported and the others
    // still open.
    void OpenAutoOpenDatabases();

private:
    QStringList FNames;
    std::map<QString, std::unique_ptr<TQDODatabase>> FDatabases; // key: upper-case name
};

// The list of the program; created by the main window, nil before and after it.
inline TQuarvoDatabaseList* QuarvoDatabases = nullptr;

} // namespace quarvo
