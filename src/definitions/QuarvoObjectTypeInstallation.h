// Object types of the system library as packages: installing one object type from a package folder (a small system
// library of its own) into a system library or an export folder, exporting object types into a folder and a ZIP
// archive, deleting an object type with the measurement data types that came with it, removing the first-generation
// object types that newer packages replace, and packing the system folders for sending.
//
// All of it runs on the user-interface thread. Deleting and removing work on the global holders of the system
// library (QuarvoSystemLibrary.h); without global object-type definitions they do nothing.
#pragma once

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_DictionaryRegistration;
class TQClass_InputMaskRegistration;
class TQClass_MeasurementDescription;
class TQClass_ObjectType;
class TQClass_ObjectTypeDefinitions;
class TStringList;

// A name taken from a package or from the update server that becomes part of a path or an address: letters, digits,
// ".", "_" and "-" only, not empty and neither "." nor "..".
bool IsPackageName(const QString& AName);

// Copies one object type from the package folder ASourceFolder into ADestFolder and the four target holders, all
// or nothing:
//  - the target holders are worked on as copies, and the destination's files as a copy in a staging folder beside
//    it; every copy is decided against the destination's files as they were (IMEXFLTR.SYS and the *.UGL files, the
//    package's LTPDEF.SYS, MSKREG.SYS and DICREG.SYS read with their header check, the object type removed and
//    added again, its dictionaries, masks, sign and symbol libraries and formula files, the parameter views, the
//    measurement description updated from the package's, with the ENISO repair after an ENISO002 above 9.0.6);
//    when ENISO002 of the target is below 9.0.6 and Q1BORLOG is there, the first-generation object types are
//    removed first (in install mode, where the targets are the global holders);
//  - only when every step succeeded the changed, new and deleted files are moved into the destination (the files
//    they replace are set aside and put back when a move fails, or by the next start when the installation was
//    killed while they moved: FinishInterruptedInstallation) and the copies are assigned to the targets.
// A failure raises its error and leaves the destination folder and the targets as they were. Afterwards, each
// failing silently: PTK25_SC.QLO for ABDBSEP3 (not in export mode) into the layout folder, AGSLegend.QLQ for
// Q1BORLOG into the destination, with ACopyLayouts (not in export mode) the package's LAYOUTS *.QLO then *.QLL into
// the layout folder, (not in export mode) its QUERYDEF *.QLQ then *.QSQ into the query-definition folder, and the
// descriptor's .QLS into the destination when newer. Not in export mode the import and export filters and the sign
// and symbol lists are read again. The descriptor must be a package name (IsPackageName), else 1709.
void InstallObjectType(const QString& ASourceFolder, const QString& ADestFolder, const QString& AObjectTypeDesc,
                       bool AExportMode, TQClass_ObjectTypeDefinitions& ATargetDefinitions,
                       TQClass_DictionaryRegistration& ATargetDictionaries, TQClass_InputMaskRegistration& ATargetMasks,
                       TQClass_MeasurementDescription& ATargetDescription, bool ACopyLayouts);

// Undoes an installation into ADestFolder that was killed while its files moved in, from the journal the commit
// left beside the folder, and removes the work folders of a killed installation. Nothing without a journal; a
// journal that names files outside the folder and its work folders is left alone. Called before a system library
// is loaded and before every installation.
void FinishInterruptedInstallation(const QString& ADestFolder);

// Installs from ASourceFolder into the system library folder with the global holders (not in export mode).
void InstallObjectTypeIntoSystemLibrary(const QString& ASourceFolder, const QString& AObjectTypeDesc,
                                        bool ACopyLayouts);

// For tests: called with the number of moves done so far before each move of a commit; what it raises fails the
// commit. Empty in the program.
inline std::function<void(int AMoveCount)> InstallCommitFault;

// Copies the listed object types from the system library folder into AExportFolder (export mode, into new empty
// holders, without layouts), with the progress window captioned 4127, then packs every file of the folder with its
// sub-folders into AZipFileName, entries relative to the folder, encrypted with the password when one is given
// (progress caption 5468; a cancelled archive is deleted). An object type the global definitions do not know is
// shown by its descriptor.
void ExportObjectTypes(const TStringList& AObjectTypes, const QString& AExportFolder, const QString& AZipFileName,
                       const QString& APassword);

// With an object type: its SystemDataTypes are noted, the object type is deleted from the configuration of the
// global definitions (with or without its files, DeleteObjectTypeFromConfiguration), then each noted data type is
// deleted from the global measurement description, which is then written back to the system library folder so
// that the deletion lasts. The writers' errors pass on. Nothing for none.
void DeleteObjectType(const TQClass_ObjectType* AObjectType, bool ADeleteFiles);

// Deletes Q1BORLOG, Q1GRANLY, Q1GRACTN, Q1GRGRM, Q1GRPANL, Q1HVANE and Q1SPRING, in this order, each with its
// files, when the global definitions hold it.
void RemoveObsoleteObjectTypes();

// Packs the system library, configuration, query-definition and source folders, with AIncludeLayouts the layout
// folder, and the program's INI file (when it exists) into a ZIP archive with entry names relative to the program-data folder,
// encrypted with the password when one is given (progress caption 5472, three steps, action text 2482). Without a
// target name the archive is text 2712 + ".ZIP" in the temporary folder. Returns the archive's name.
QString ZipSystemFolders(const QString& APassword, const QString& ATargetFileName, bool AIncludeLayouts);

} // namespace quarvo
