// The installation in the program-data folder: the INI file, the system library, the connection file of a
// demonstration SQLite project database and that database. The first start of a user (no QUARVO.INI) creates it;
// every later start writes the files of the system library that it lacks. An existing file is never overwritten.
#pragma once

#include <QString>

namespace quarvo {

// The default program-data folder: "Quarvo-System/" in the user's data folder (XDG_DATA_HOME), with a trailing "/".
QString DefaultProgramDataFolder();
// Writes into ADataFolder + "SYSLIB/" every file that the system-library generator writes from ASyslibSources
// (GenerateSystemLibrary) and that the folder lacks (names compared without regard to case); existing files stay
// as they are. The names of the generated files are kept in the user's cache folder under the digest of the
// sources, so that a start whose library is complete generates nothing; sources not met before are generated once
// into a temporary folder. Raises the error of the step that fails (1044 with the file that cannot be written).
void WriteMissingSystemLibraryFiles(const QString& ADataFolder, const QString& ASyslibSources);
// Creates in ADataFolder (with a trailing "/") what is missing of: QUARVO.INI ([Database] DefaultDB=Demo and
// UserADODatabases=1), the system library in SYSLIB/ (WriteMissingSystemLibraryFiles), CONFIG/Demo.CON
// (SQLite, the database file Demo.sqlite in the folder, opened automatically) and the database, created by opening
// it once. Needs the configuration (InitQuarvoConfig) for the connection file's folder. Raises the error of the
// step that fails.
void CreateFirstStartInstallation(const QString& ADataFolder, const QString& ASyslibSources);

} // namespace quarvo
