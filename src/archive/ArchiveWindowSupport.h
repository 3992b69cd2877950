// Small helpers of the archive's command windows: images of the property image list, the open database of a
// document, the main-window messages, and telling the database tree that a document's content changed.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;
class TQClass_DocumentItem;
class TQOMDB_Databases;

// The image of the program's property image list; an empty icon outside the list or before the list exists.
QIcon ArchivePropertyIcon(int AIndex);
// The database of that name among the program's databases when it is open; none otherwise.
TQClass_Database* FindOpenArchiveDatabase(const QString& ADatabaseName);
// Posts the main-window command message with the code; nothing without a main window.
void PostArchiveMainWindowCode(int ACode, int AArgument);
// The document's nodes in the database tree release their loaded content, so that the next preview reads the
// changed document; nothing without a tree or when the database has no node.
void ArchiveDocumentChanged(TQOMDB_Databases* ARoot, const TQClass_DocumentItem& AItem);

// What the archive's windows hand to the desktop; tests set their own. Empty members use the desktop
// (ShellOpenFile, HasFileAssociation) and the media player (TGraphMPlay, shown modally when it can play the file).
struct TArchiveDesktopHooks {
    // False when nothing could take the file.
    std::function<bool(const QString& AFileName)> ShellOpen;
    std::function<bool(const QString& AExtension)> HasProgram;
    // Plays the file; false when the player cannot play it.
    std::function<bool(const QString& AFileName)> PlayMedia;
};
TArchiveDesktopHooks& ArchiveDesktopHooks();
// The file or address opened with the system's program; false when the desktop could not take it.
bool ArchiveShellOpen(const QString& AFileName);
// The system has a program for the extension (with or without its dot).
bool ArchiveHasProgram(const QString& AExtension);
// Opens the document's file (an address: the address) with the system's program. When the system has no program
// for the file's kind, or the desktop cannot take the file, the warning 11203 names the file (a document stored in
// the database by its name) and the document's kind, and the result is false.
bool OpenDocumentWithProgram(const QString& AFileName, const TQClass_DocumentItem* AItem);

} // namespace quarvo
