/*
 * Shows the file and folder dialogs and remembers the last folder per history key. The free
 * functions copy the caller's values into a short-lived dialog object, run its Execute, and copy
 * the choice back; after a cancelled dialog they return before touching those values. Execute
 * turns the filter lines into Qt filters, picks a start folder from the given name, the history or
 * the default, and blocks in ShowDialog. The Qt filters keep the order of the lines, because an
 * index into one list is used for the other.
 */
#include "runtime/io/QuarvoFileDialogs.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>

namespace quarvo {

namespace {

// The folder history: the registry key "Folders\Recent".
QString ReadHistory(const QString& Key) {
    // An empty key means no history: reading gives an empty folder, which SetStartFolder replaces
    // by the default one, and WriteHistory does nothing.
    if (Key.isEmpty()) return QString();
    return UserRegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"), Key, QString());
}

void WriteHistory(const QString& Key, const QString& Folder) {
    if (!Key.isEmpty()) UserRegWriteString(QStringLiteral("Folders"), QStringLiteral("Recent"), Key, Folder);
}

// "Text (*.txt)|*.txt" as a Qt name filter whose patterns match without case: "Text (*.txt) (*.[Tt][Xx][Tt])". The
// dialog hides the patterns (HideNameFilterDetails), so the line shows as its description. A line without "|" has no
// mask: it shows as it is and lists every file (callers pass such lines, "*.*" or "Tables (*.csv)").
QString QtNameFilter(const QString& Line) {
    const qsizetype bar = Line.indexOf(u'|');
    const QString description = bar < 0 ? Line : Line.left(bar);
    const QString mask = bar < 0 ? QString() : Line.mid(bar + 1);
    QStringList patterns;
    // Each pattern is trimmed, so "*.png; *.bmp" gives two patterns, joined with a space as Qt
    // expects. Empty pieces, as after a trailing ";", are dropped.
    for (const QString& pattern : mask.split(u';')) {
        const QString p = Trim(pattern);
        if (!p.isEmpty()) patterns.append(CaseInsensitiveFilter(p));
    }
    // Splitting an empty mask gives one empty piece, which was dropped above, so "Tables (*.csv)"
    // ends as "Tables (*.csv) (*)".
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QStringList QtNameFilters(const TStringList& Lines) {
    QStringList filters;
    for (const QString& line : Lines) filters.append(QtNameFilter(line));
    return filters;
}

// The 1-based index of the dialog's chosen filter; 0 when it is none of Filters. The dialog may give the filter with
// or without its hidden patterns.
int SelectedFilterIndex(const QFileDialog& Dialog, const QStringList& Filters) {
    const QString selected = Dialog.selectedNameFilter();
    for (int i = 0; i < Filters.size(); ++i) {
        const QString& filter = Filters[i];
        // The cut is at the last " (" because a description often has brackets of its own: "Text
        // (*.txt) (*.[Tt][Xx][Tt])" is compared as "Text (*.txt)". Of two lines with the same
        // description, the earlier one can win.
        if (filter == selected || filter.left(filter.lastIndexOf(QStringLiteral(" ("))) == selected) return i + 1;
    }
    return 0;
}

void PrepareDialog(QFileDialog& Dialog, const QStringList& Filters) {
    // Qt wants this option set before other properties of the dialog, so call PrepareDialog right
    // after creating it.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!Filters.isEmpty()) Dialog.setNameFilters(Filters);
}

// The first folder where neither the caller nor the history names one: the user's documents folder, or the home
// folder while that does not exist. Left alone, the dialog would start in the working directory, which is the source
// tree when the program was started from there.
QString DefaultStartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void SetStartFolder(QFileDialog& Dialog, const QString& Folder) {
    Dialog.setDirectory(Folder.isEmpty() ? DefaultStartFolder() : ToLocalPath(Folder));
}

// The dialog's result: the chosen names, empty when it was cancelled.
QStringList ShowDialog(QFileDialog& Dialog) {
    if (ExecModal(Dialog) != QDialog::Accepted) return {};
    return Dialog.selectedFiles();
}

bool SameFolder(const QString& A, const QString& B) {
    // Canonical paths resolve links, so a link and its target count as the same folder. They are
    // empty for a path that does not exist; then the cleaned texts are compared, where "/a/b/"
    // equals "/a/b".
    const QString a = QFileInfo(A).canonicalFilePath();
    const QString b = QFileInfo(B).canonicalFilePath();
    if (!a.isEmpty() && !b.isEmpty()) return a == b;
    return QDir::cleanPath(A) == QDir::cleanPath(B);
}

// An extension the dialog can append to a name typed without one: no wildcards, no separators.
bool IsPlainExtension(const QString& Ext) {
    // An empty extension passes too; "tar.gz" fails because of its dot.
    for (QChar c : Ext)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'-') return false;
    return true;
}

} // namespace

// ---- TEIO_SaveName ----

bool TEIO_SaveName::Execute(QWidget* Owner) {
    QFileDialog dialog(Owner);
    FSDlg = &dialog;
    // Declared after the dialog, so it runs first on every return: FSDlg is null before the dialog
    // is destroyed.
    const auto done = qScopeGuard([this] { FSDlg = nullptr; });
    const QStringList filters = QtNameFilters(Filters);
    PrepareDialog(dialog, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    // The filter signal is not connected yet, so the extension for the starting filter has to be
    // set here.
    UpdateDefaultExt();
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [this] { GuardedCall([this] { DoTypeChange(); }); });
    if (FileName.isEmpty()) {
        SetStartFolder(dialog, ExtractFilePath(ReadHistory(QuarvoRegKey)));
    } else {
        // a name without a folder is proposed in the first folder
        if (ExtractFilePath(FileName).isEmpty()) SetStartFolder(dialog, QString());
        // A full path also moves the dialog into its folder, so only a bare name needs
        // SetStartFolder.
        dialog.selectFile(ToLocalPath(FileName));
    }

    // The same dialog is shown again after a refusal and so keeps its folder and filter. With the
    // default extension "txt", "report.TXT" is accepted, while "report.csv" brings the message and
    // another round. Cancelling that round gives false, although the member FileName then holds
    // the refused name.
    for (;;) {
        const QStringList chosen = ShowDialog(dialog);
        if (chosen.isEmpty()) return false;
        FileName = chosen.first();
        // Index 0 means the filter was not recognised; the previous FilterIndex then stays.
        if (const int index = SelectedFilterIndex(dialog, filters); index > 0) FilterIndex = index;
        WriteHistory(QuarvoRegKey, ExtractFilePath(FileName));
        // Without a default extension (no filter line with "|" chosen) every name would differ from "." alone, and
        // the dialog could only be cancelled: any name is taken then.
        if (ExtensionDifferent || FDefaultExt.isEmpty() ||
            SameText(ExtractFileExt(FileName), QStringLiteral(".") + FDefaultExt))
            return true;
        MsgDlgResFmt(2786, {FDefaultExt}, 2787, TMsgDlgType::mtError);
    }
}

void TEIO_SaveName::UpdateDefaultExt() {
    if (FilterIndex >= 1 && FilterIndex <= Filters.Count()) {
        const QString& line = Filters[FilterIndex - 1];
        const qsizetype bar = line.indexOf(u'|');
        // In "Text (*.txt)|*.txt" the bar is at 12, so the copy starts at 15, just past "|*.".
        if (bar >= 0) FDefaultExt = line.mid(bar + 3, 6);
    }
    // "All files (*.*)|*.*" yields "*", which is not plain, so the suffix is cleared and the
    // dialog appends nothing to a typed name.
    if (FSDlg) FSDlg->setDefaultSuffix(IsPlainExtension(FDefaultExt) ? FDefaultExt : QString());
}

void TEIO_SaveName::DoTypeChange() {
    if (FSDlg) {
        // The filters are rebuilt from the same lines in the same order as in Execute, so the
        // index fits both lists.
        if (const int index = SelectedFilterIndex(*FSDlg, QtNameFilters(Filters)); index > 0) FilterIndex = index;
    }
    UpdateDefaultExt();
}

// ---- TEIO_OpenName ----

bool TEIO_OpenName::Execute(QWidget* Owner) {
    QFileDialog dialog(Owner);
    FODlg = &dialog;
    const auto done = qScopeGuard([this] { FODlg = nullptr; });
    PrepareDialog(dialog, QtNameFilters(Filters));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A FileName without a folder leads to the default start folder, not to the history; the
    // history counts only when FileName is empty.
    SetStartFolder(dialog, ExtractFilePath(FileName.isEmpty() ? ReadHistory(QuarvoRegKey) : FileName));

    const QStringList chosen = ShowDialog(dialog);
    if (chosen.isEmpty()) return false;
    FileName = chosen.first();
    WriteHistory(QuarvoRegKey, ExtractFilePath(FileName));
    return true;
}

// ---- TEIO_OpenFileNamesExt ----

bool TEIO_OpenFileNamesExt::Execute(QWidget* Owner) {
    if (FFilters.Count() == 0) FFilters.Add(GetText(1689));
    // The added delimiter keeps the last folder: "/data/in" becomes "/data/in/" and stays whole,
    // whereas ExtractFilePath alone would cut it to "/data/".
    FDefaultFolder = FFileName.isEmpty() ? ExtractFilePath(ReadHistory(FQuarvoRegKey))
                                         : ExtractFilePath(IncludeTrailingPathDelimiter(FFileName));
    const bool fixedFolder = (FOptions & ofFixedFolder) != 0;
    // Checked before the dialog exists, since a dialog locked into a missing folder would have
    // nowhere to return to.
    if (fixedFolder && !FolderExists(FDefaultFolder)) {
        MsgDlg(GetTextFmt(6121, {FDefaultFolder}), GetText(5118), TMsgDlgType::mtError);
        return false;
    }

    QFileDialog dialog(Owner);
    PrepareDialog(dialog, QtNameFilters(FFilters));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((FOptions & ofMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    SetStartFolder(dialog, FDefaultFolder);
    if (fixedFolder) {
        // The sidebar would offer shortcuts out of the locked folder.
        dialog.setSidebarUrls({});
        // SetStartFolder has already made the first move, so it is marked as done here. Without
        // this call DoFolderChanging would allow every folder.
        DoFolderChange();
        // Qt reports a folder after entering it, so the move is undone rather than prevented. The
        // dialog goes back first and the message follows.
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [this, &dialog](const QString& Folder) {
            GuardedCall([&] {
                if (DoFolderChanging(Folder)) return;
                dialog.setDirectory(ToLocalPath(FDefaultFolder));
                MsgDlgRes(6117, 5118, TMsgDlgType::mtInformation);
            });
        });
    }

    const QStringList chosen = ShowDialog(dialog);
    if (chosen.isEmpty()) return false;
    FFileName = chosen.first();
    FFileNames.Clear();
    for (const QString& name : chosen) FFileNames.Add(name);
    WriteHistory(FQuarvoRegKey, ExtractFilePath(FFileName));
    return true;
}

void TEIO_OpenFileNamesExt::DoFolderChange() {
    FFirstFolderChange = true;
}

bool TEIO_OpenFileNamesExt::DoFolderChanging(const QString& Folder) const {
    // FDefaultFolder is converted because Qt passes Folder as a local path; SameFolder copes with
    // its trailing delimiter.
    return !FFirstFolderChange || SameFolder(Folder, ToLocalPath(FDefaultFolder));
}

// ---- the calls ----

bool ExecuteSaveDialog(const TStringList& Filters, QString& FileName, const QString& QuarvoRegKey, bool AllowOtherExt) {
    // Starts on the first filter; the filter the user ends on is dropped.
    int index = 1;
    return ExecuteSaveDialogIndex(Filters, index, FileName, QuarvoRegKey, AllowOtherExt);
}

bool ExecuteSaveDialogIndex(const TStringList& Filters, int& FilterIndex, QString& FileName,
                            const QString& QuarvoRegKey, bool AllowOtherExt) {
    TEIO_SaveName save;
    save.Filters.Assign(Filters);
    save.FilterIndex = FilterIndex;
    save.FileName = FileName;
    save.QuarvoRegKey = QuarvoRegKey;
    save.ExtensionDifferent = AllowOtherExt;
    if (!save.Execute(DialogOwner())) return false;
    FileName = save.FileName;
    FilterIndex = save.FilterIndex;
    return true;
}

bool ExecuteSaveDialogFilter(const QString& Filter, QString& FileName, const QString& QuarvoRegKey,
                             bool AllowOtherExt) {
    TStringList filters;
    filters.Add(Filter);
    // Only the bare line "*.*" sets the flag; for a line such as "All files (*.*)|*.*"
    // AllowOtherExt decides.
    return ExecuteSaveDialog(filters, FileName, QuarvoRegKey, AllowOtherExt || Filter == u"*.*");
}

bool ExecuteOpenDialog(const QString& Filter, QString& FileName, const QString& QuarvoRegKey) {
    TEIO_OpenName open;
    open.Filters.SetText(Filter);
    open.FileName = FileName;
    open.QuarvoRegKey = QuarvoRegKey;
    if (!open.Execute(DialogOwner())) return false;
    FileName = open.FileName;
    return true;
}

bool ExecuteOpenFilesDialog(const QString& Filter, QString& FileName, const QString& QuarvoRegKey, quint8 Options,
                            TStringList* FileNames) {
    TEIO_OpenFileNamesExt open;
    open.FFilters.SetText(Filter);
    open.FFileName = FileName;
    open.FQuarvoRegKey = QuarvoRegKey;
    open.FOptions = Options;
    if (!open.Execute(DialogOwner())) return false;
    FileName = open.FFileName;
    if (Options & TEIO_OpenFileNamesExt::ofMultiSelect) {
        // FileName has already received the first file when mixed extensions end the call with
        // false; FileNames is still untouched. "a.csv" with "b.CSV" passes, "a.csv" with "b.txt"
        // does not.
        if (!CheckSameFileExtensions(open.FFileName, open.FFileNames)) return false;
        if (FileNames) {
            FileNames->Clear();
            FileNames->AddStrings(open.FFileNames);
        }
    } else if (FileNames) {
        // A single choice is also given as a list of one, so a caller can read FileNames in both
        // modes.
        FileNames->Clear();
        FileNames->Add(open.FFileName);
    }
    return true;
}

bool CheckSameFileExtensions(const QString& FileName, const TStringList& FileNames) {
    const QString ext = FileExtWithoutDot(FileName);
    // Stops at the first mismatch, so one message is shown however many names differ. An empty
    // list gives true.
    for (const QString& name : FileNames)
        if (!SameText(FileExtWithoutDot(name), ext)) {
            MsgDlgRes(1558, 2856, TMsgDlgType::mtError);
            return false;
        }
    return true;
}

bool SelectFolderDlg(const QString& Caption, QString& Folder, const QString& QuarvoRegKey, quint8 Flags) {
    QFileDialog dialog(DialogOwner(), Caption);
    PrepareDialog(dialog, {});
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // ReadOnly also turns off renaming and deleting inside the dialog.
    if (!(Flags & 1)) dialog.setOption(QFileDialog::ReadOnly); // no new folders
    SetStartFolder(dialog, Folder.isEmpty() ? ReadHistory(QuarvoRegKey) : Folder);

    const QStringList chosen = ShowDialog(dialog);
    if (chosen.isEmpty()) return false;
    // The file dialogs read the history through ExtractFilePath, so a folder stored without its
    // delimiter would come back as its parent.
    Folder = IncludeTrailingPathDelimiter(chosen.first());
    WriteHistory(QuarvoRegKey, Folder);
    return true;
}

bool SelectFolder(const QString& Caption, QString& Folder, const QString& QuarvoRegKey) {
    return SelectFolderDlg(Caption, Folder, QuarvoRegKey, 0);
}

} // namespace quarvo
