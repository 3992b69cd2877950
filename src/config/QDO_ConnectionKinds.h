// The kinds of connection and the database systems that a project database's settings store, the connection as the
// settings see it, and the one way to show a connection string. The connections themselves are in
// database/TQDODatabase.h.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"

#include <QString>
#include <QStringList>

namespace quarvo {

// The kind of a connection, stored in the database settings.
enum class TQDO_DataBaseType : quint8 { Unkown_DataBase, ADO_DataBase, FDC_DataBase, REM_Database };
QUARVO_ENUM_RANGE(TQDO_DataBaseType, Unkown_DataBase, REM_Database)
using TQDO_DataBaseTypes = EnumSet<TQDO_DataBaseType>;

// The database system of a connection.
enum class TQDO_ProviderType : quint8 {
    ProviderType_Unknown,
    ProviderType_MSAccess,
    ProviderType_MSSQLServer,
    ProviderType_Oracle,
    ProviderType_PostGre,
    ProviderType_MySQL,
    ProviderType_SQLite,
    ProviderType_Firebird,
};

// The connection that owns a database's settings, as the settings see it: the database system it talks to.
class IQDODatabaseConnection {
public:
    QUARVO_INTERFACE(IQDODatabaseConnection, "{76878B3A-6B4D-40EA-AD38-2EBA59ABBA6B}")
    virtual TQDO_ProviderType ProviderType() const = 0;

protected:
    ~IQDODatabaseConnection() = default;
};

// ---- the items of a connection string
//
// A connection string is a list of items "name=value" separated by ";". A value that holds ";" or would lose
// characters to the readers (a double quote at its start, blanks at its ends) stands in double quotes, an inner
// double quote doubled: Database="/data/a;b.sqlite". A double quote opens such a quoted stretch where it is
// the first character after an "=" (blanks between them allowed) and a closing quote follows; elsewhere, and
// unclosed, it is an ordinary character, so that strings without quoted values read as they always did. What
// follows a closing quote up to the next ";" is not part of the value.

// The items in order, each as it stands (a quoted value still quoted), empty ones included.
QStringList QDO_ConnectionStringItems(const QString& AConnectionString);
// The name of an item: its text before the first "=", trimmed; empty without an "=".
QString QDO_ConnectionItemName(const QString& AItem);
// The value of an item: its text after the first "=", a quoted value without its quotes (its inner text exactly),
// any other value trimmed when ATrim; empty without an "=".
QString QDO_ConnectionItemValue(const QString& AItem, bool ATrim);
// The item "name=value", the value quoted where it needs it.
QString QDO_ConnectionItem(const QString& AName, const QString& AValue);
// The trimmed value of the first item of that name (without regard to case); empty when there is none.
QString QDO_ConnectionStringValue(const QString& AConnectionString, const QString& AName);

// The connection string for showing it: when it holds "Password" (without regard to case), the value of every
// ";"-separated item named Password becomes "*****", also in a first item behind the name of a parameter line
// ("FireDACConnection=Password=*****"); otherwise the text comes back unchanged. Every listing, log line and message
// that shows a connection string shows it through this.
QString QDO_MaskPassword(const QString& AConnectionString);

} // namespace quarvo
