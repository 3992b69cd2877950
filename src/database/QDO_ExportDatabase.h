// The database file that the table exports write into where a target names an Access database: there is no writer
// of Access files, so a target of the exports is an SQLite database file opened through the SQLite connection.
//
// Failure behaviour: a name ending in ".mdb" or ".accdb" (any case) raises text 2060 with "MSAcc" before a file is
// touched; a folder that cannot be created raises 2759; a name holding ";" (it would add items to the connection string) and a file that cannot be created raise
// text 1686 with the name; an open that fails raises the connection's error.
#pragma once

#include <QString>

namespace quarvo {

class TQDOBASDatabase;

// Opens AConnection (closed, of the plain database kind) on the SQLite database file AFileName, creating its
// folders and an empty file when there is none. The refusals come before anything is created.
void QDO_OpenExportDatabase(TQDOBASDatabase& AConnection, const QString& AFileName);

} // namespace quarvo
