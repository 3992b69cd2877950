// The installation in the program-data folder: the INI file, the system library, the connection file of a
// demonstration SQLite project database and that database with its demo project. The first start of a user (no
// QUARVO.INI) creates it; every later start writes the files of the system library that it lacks. An existing file
// is never overwritten, and an existing database never changed.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace quarvo {

class TQClass_Database;

// What a higher folder adds to the demo project (the borehole-log layouts of the demo), with the open demo
// database and the project's id.
using TDemoProjectHook = std::function<void(TQClass_Database& ADatabase, const QString& AProjectID)>;
// The first-start hooks, filled by higher folders from their registration at start-up. They run in the order
// added, right after the demo project was created in a new Demo.sqlite; an error stops the rest and is reported as
// a failure of the demo is, and the demo project stays.
std::vector<TDemoProjectHook>& DemoProjectHooks();
// What higher folders read from the registry at the first activation of the main window (the graphic editor's
// options), added by their registration at start-up; each runs after the shell's own registry settings.
std::vector<std::function<void()>>& FirstActivationHooks();

// What higher folders write into a new installation besides the system library (the grain-size configuration),
// added by their registration at start-up: each gets the data folder (with its closing slash), runs with the
// configuration read for it and writes only a file the installation lacks.
std::vector<std::function<void(const QString& ADataFolder)>>& FirstStartFileWriters();

// The default program-data folder: "Quarvo-System/" in the user's data folder (XDG_DATA_HOME), with a trailing "/".
QString DefaultProgramDataFolder();
// Writes into ADataFolder + "SYSLIB/" every file that the system-library generator writes from ASyslibSources
// (GenerateSystemLibrary) and that the folder lacks (names compared without regard to case); existing files stay
// as they are; a ground-description configuration (*.UGL) is written only together with the object-type
// definitions (LTPDEF.SYS), whose table it describes. The names of the generated files are kept in the user's cache
// folder under the digest of the sources, so that a start whose library is complete generates nothing; sources not
// met before are generated once into a temporary folder. Raises the error of the step that fails (1044 with the file that cannot be written).
void WriteMissingSystemLibraryFiles(const QString& ADataFolder, const QString& ASyslibSources);
// Creates in ADataFolder (with a trailing "/") what is missing of: QUARVO.INI ([Database] DefaultDB=Demo and
// UserADODatabases=1, [LayoutLists] Demo=$%QUARVOROOT$Demo.QLL and DemoCharts=$%QUARVOROOT$DemoCharts.QLL,
// [LayoutFolders] Demo=$%QUARVOROOT$: the quick view offers the demo's lists and layout files where they exist), the
// layout folder LAYOUTS/, the system library
// in SYSLIB/ (WriteMissingSystemLibraryFiles), the files of the FirstStartFileWriters, CONFIG/Demo.CON (SQLite, the
// database file Demo.sqlite in the folder, opened automatically) and the database, created by opening it once. In a
// Demo.sqlite made here, with a demo source (ADemoSource, the format of CreateDemoProject) the
// opening makes the database's system tables and the demo project, with the system library loaded for it unless
// it is loaded, then the first-start hooks run. Needs the configuration (InitQuarvoConfig) for the connection
// file's and the system library's folders. Raises the error of the step that fails; a failure of the demo project
// is shown as the program shows an error nobody handled (ShowApplicationException) and leaves the database with
// its system tables and without the project.
void CreateFirstStartInstallation(const QString& ADataFolder, const QString& ASyslibSources,
                                  const QString& ADemoSource = QString());

} // namespace quarvo
