// TQDODatabase: one connection to one project database, and the enumerations of connection kinds and database
// systems.
//
// So far the class holds only the database system of the connection (ProviderType), which the settings read to
// choose their DDL keywords; the connection itself (opening, closing, the settings it owns, the command log it
// writes) completes it.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

// The kind of a connection, stored in the database settings.
enum class TQDO_DataBaseType : quint8 { Unkown_DataBase, ADO_DataBase, FDC_DataBase, REM_Database };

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

class TQDODatabase : public TObject {
public:
    // ProviderType_Unknown until an open has succeeded.
    TQDO_ProviderType ProviderType() const { return FProviderType; }

protected:
    TQDO_ProviderType FProviderType = TQDO_ProviderType::ProviderType_Unknown;
};

// The connection string for showing it: when it holds "Password" (without regard to case), the value of every
// ";"-separated item named Password becomes "*****"; otherwise the text comes back unchanged. Every listing, log line
// and message that shows a connection string shows it through this.
QString QDO_MaskPassword(const QString& AConnectionString);

} // namespace quarvo
