// The installation that the first start of a user creates when the program-data folder has no QUARVO.INI: the INI
// file, the system library, the connection file of a demonstration SQLite project database and that database. An
// existing file is never overwritten.
#pragma once

#include <QString>

namespace quarvo {

// The default program-data folder: "Quarvo-System/" in the user's data folder (XDG_DATA_HOME), with a trailing "/".
QString DefaultProgramDataFolder();
// Creates in ADataFolder (with a trailing "/") what is missing of: QUARVO.INI ([Database] DefaultDB=Demo and
// UserADODatabases=1), the system library in SYSLIB/ (LTPDEF.SYS, IMEXFLTR.SYS, MSKREG.SYS and the input masks,
// generated from ASyslibSources when one of the three files is missing), CONFIG/Demo.CON
// (SQLite, the database file Demo.sqlite in the folder, opened automatically) and the database, created by opening
// it once. Needs the configuration (InitQuarvoConfig) for the connection file's folder. Raises the error of the
// step that fails.
void CreateFirstStartInstallation(const QString& ADataFolder, const QString& ASyslibSources);

} // namespace quarvo
