// The file and folder dialogs of the program: every command that asks for a file or a folder goes through these
// wrappers. They show the (non-native) Qt file dialog modally through ExecModal, owned by the window that opens
// them (DialogOwner: the active window, else the main window), which stays above the main window meanwhile.
//
// Filters are lines "description|mask", for example "Text (*.txt)|*.txt" (text 1689 "All files (*.*)|*.*"); a mask
// may hold several patterns separated by ";", which match file names without regard to case. A line without "|"
// is its own description and mask.
//
// Folder history: one folder per purpose. The caller names the purpose by a history key ("AddDocuments"); the value
// of that name in the registry key "Folders\Recent" holds the folder last used for it, with its trailing delimiter.
// An empty history key switches the history off.
//
// Each call makes its dialog, shows it and frees it before returning; a cancelled dialog gives false and leaves the
// caller's name as it was. User-interface thread only.
#pragma once

#include "platform/StringList.h"

#include <QString>
#include <QtGlobal>

class QFileDialog;
class QWidget;

namespace quarvo {

// The save dialog. DefaultExt follows the chosen filter (UpdateDefaultExt), and a chosen name with another
// extension is refused unless ExtensionDifferent.
class TEIO_SaveName {
public:
    TEIO_SaveName() = default;
    TEIO_SaveName(const TEIO_SaveName&) = delete;
    TEIO_SaveName& operator=(const TEIO_SaveName&) = delete;

    // Shows the dialog: the filters, FilterIndex, FileName as the preset name and, when FileName is empty, the
    // history folder as the start folder. A name whose extension (without case) is not "." + DefaultExt is refused
    // with 2786 (caption 2787) unless ExtensionDifferent, and the dialog opens again holding it. Every chosen name,
    // also a refused one, writes its folder to the history. True once a name is accepted: FileName and FilterIndex
    // receive the choice.
    bool Execute(QWidget* Owner);
    // When 1 <= FilterIndex <= the number of lines and that line holds "|": DefaultExt becomes the text from the
    // third character after the first "|" on (after "|*."), at most 6 characters ("Text (*.txt)|*.txt" gives
    // "txt"). Otherwise DefaultExt stays.
    void UpdateDefaultExt();
    // The dialog's filter changed: its index into FilterIndex, then UpdateDefaultExt.
    void DoTypeChange();

    QString DefaultExt() const { return FDefaultExt; }

    TStringList Filters;
    int FilterIndex = 1; // 1-based
    QString FileName;
    QString QuarvoRegKey;
    bool ExtensionDifferent = false;

private:
    QFileDialog* FSDlg = nullptr; // while it runs
    QString FDefaultExt;
};

// The open dialog for one existing file.
class TEIO_OpenName {
public:
    TEIO_OpenName() = default;
    TEIO_OpenName(const TEIO_OpenName&) = delete;
    TEIO_OpenName& operator=(const TEIO_OpenName&) = delete;

    // Starts in the folder of FileName, else in the history folder; the name itself is not preset. True when a file
    // was chosen: FileName receives it and its folder goes to the history.
    bool Execute(QWidget* Owner);

    TStringList Filters;
    QString FileName;
    QString QuarvoRegKey;

private:
    QFileDialog* FODlg = nullptr; // while it runs
};

// The open dialog for one or several existing files, optionally locked into one folder.
class TEIO_OpenFileNamesExt {
public:
    // FOptions bits.
    static constexpr quint8 ofMultiSelect = 1;
    static constexpr quint8 ofFixedFolder = 2;

    TEIO_OpenFileNamesExt() = default;
    TEIO_OpenFileNamesExt(const TEIO_OpenFileNamesExt&) = delete;
    TEIO_OpenFileNamesExt& operator=(const TEIO_OpenFileNamesExt&) = delete;

    // Without filters the one filter 1689 is used. The start folder is FFileName taken as a folder, else the
    // history folder. With the fixed-folder bit and a start folder that does not exist, 6121 (caption 5118) is
    // shown and the result is false, without a file dialog; with the bit and an existing folder, every move to
    // another folder is taken back with 6117 (caption 5118). True when files were chosen: FFileName receives the
    // first, FFileNames all of them, and the folder of FFileName goes to the history.
    bool Execute(QWidget* Owner);
    // The dialog has made its own first move into the start folder.
    void DoFolderChange();
    // Whether the dialog may move into Folder: always before the first move, afterwards only into the start folder.
    bool DoFolderChanging(const QString& Folder) const;

private:
    friend bool ExecuteOpenFilesDialog(const QString&, QString&, const QString&, quint8, TStringList*);

    QString FFileName;
    TStringList FFilters;
    TStringList FFileNames;
    QString FQuarvoRegKey;
    bool FFirstFolderChange = false;
    quint8 FOptions = 0;
    QString FDefaultFolder; // the start folder, with a trailing delimiter
};

// The save dialog with the filter lines; AllowOtherExt lets names of any extension pass. FileName is in and out.
bool ExecuteSaveDialog(const TStringList& Filters, QString& FileName, const QString& QuarvoRegKey, bool AllowOtherExt);
// As ExecuteSaveDialog, and FilterIndex (1-based) is in and out.
bool ExecuteSaveDialogIndex(const TStringList& Filters, int& FilterIndex, QString& FileName,
                            const QString& QuarvoRegKey, bool AllowOtherExt);
// ExecuteSaveDialog with one filter line; names of any extension also pass when the line is exactly "*.*".
bool ExecuteSaveDialogFilter(const QString& Filter, QString& FileName, const QString& QuarvoRegKey, bool AllowOtherExt);
// The open dialog; Filter holds one filter per line. FileName is in and out.
bool ExecuteOpenDialog(const QString& Filter, QString& FileName, const QString& QuarvoRegKey);
// The open-files dialog (Options: bit 0 multi-select, bit 1 fixed folder). FileName
// (in: a folder or file name) receives the first chosen file. With multi-select, files of different extensions
// (compared without case) give 1558 (caption 2856) and false; otherwise FileNames, when given, receives every
// chosen name (without multi-select: FileName).
bool ExecuteOpenFilesDialog(const QString& Filter, QString& FileName, const QString& QuarvoRegKey, quint8 Options,
                            TStringList* FileNames);
// True when every name of FileNames has the extension of FileName (without dot, without case); otherwise shows
// 1558 (caption 2856) and gives false.
bool CheckSameFileExtensions(const QString& FileName, const TStringList& FileNames);
// The folder dialog: it starts at Folder, or at the history folder when Folder is empty. Bit 0 of Flags allows
// making new folders. True when a folder was chosen: Folder receives it with a trailing delimiter and it goes to the
// history.
bool SelectFolderDlg(const QString& Caption, QString& Folder, const QString& QuarvoRegKey, quint8 Flags);
// SelectFolderDlg without new folders.
bool SelectFolder(const QString& Caption, QString& Folder, const QString& QuarvoRegKey);

} // namespace quarvo
