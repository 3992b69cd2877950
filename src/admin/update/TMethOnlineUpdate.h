// The online update window (command 108, modal, system tree): checks the update server for a newer build of the
// program and for newer object types, installs the checked object-type updates, downloads and unpacks the new
// build into the update folder, places its files with backups while recording each step in the local build list
// "builds.qol", and hands over to the update file exchanger, which replaces the program file after the program has
// ended. The same window finishes an interrupted update (start code 68) or runs a whole update before it is shown
// (code 74).
//
// Server addresses: the update address is UpdateServer + "/onlineupdate/" + major version + "0/" ("/onlineupdate/95/"
// for major version 9), holding "buildsshuttle.qol" and "ferrix.zip"; the release notes are ReleaseNotesServer +
// "/Notes?Website=Releasenotes".
//
// The object-type check runs in the user-interface thread, as the object-type services require: the HTTP client
// waits in a nested event loop, the progress of each object type arrives through the global update list's event,
// and the end of the check is queued. A close, by the close button or the title bar, during the check only asks the
// check to stop; the window closes when the queued end has run, never before.
//
// Errors of the steps reach the error dialog: a build list that cannot be downloaded 5650, a list without a
// suitable build 5648, the class-file errors of a damaged list, backup and copy errors of the file placement.
#pragma once

#include "shell/IQuarvoOnlineUpdate.h"
#include "shell/Q3BForm.h"

#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace quarvo {

class TQClass_BuildUpdate;
class TQClass_Updates;
class TQfrm_ObjectTypeUpdates;
class TQuarvoFrameHandler;
class TQuarvoPanel;

// Starts the update file exchanger detached: the program, its arguments (one a switch) and its working folder;
// true when it started. Tests replace it to record the start.
using TOnlineUpdateStartProcess =
    std::function<bool(const QString& AProgram, const QStringList& AArguments, const QString& AWorkingFolder)>;
TOnlineUpdateStartProcess& OnlineUpdateStartProcess();

class TMethOnlineUpdate : public TQuarvoMethodForm, public IQuarvoOnlineUpdate {
    Q_OBJECT
public:
    explicit TMethOnlineUpdate(QWidget* AOwner = nullptr);
    ~TMethOnlineUpdate() override;

    void CreateHintsAndTags() override;
    // Shown only while at most this window is open among the command windows (else 2570 under 5853).
    bool PrepareNode() override;
    void InitAfterShow() override;
    int GetHelpID() override { return 7202; }
    void SetHelpCtrlClassMode() override {}

    void SetDoFinishOnlineUpdate(bool AValue) override { DoFinishOnlineUpdate = AValue; }
    void SetDoOnlineUpdate(bool AValue) override { DoOnlineUpdate = AValue; }

    // The address of the program's builds on the update server, with a closing "/".
    static QString GetOnlineUpdateURL();
    // The release-notes page.
    static QString ReleaseNotesURL();

    // ---- steps ----
    void Btn_DLCheckVersionClick();
    void ButtonExecuteClick();
    void ButtonCancelClick();
    void lbl_LinkBuildPortalClick();
    void OnObjectUpdates_AddDownloadUpdate(TObject* Sender);
    void ObjectTypeCheckDone();
    void UpdateButtonStates(bool AShow);
    void ContinueOnlineUpdate();
    void RunOnlineUpdate(bool ADownload);
    // The server's build list into the stream; false when the transfer was stopped. Errors gain line 5650.
    bool DownloadBuildList(QIODevice& AStream);
    // The package unpacked beside the update folder, which it then replaces whole; a failure is shown with line
    // 5661 and the run goes on with the update folder as it was.
    void DownloadUpdatePackage();
    void RecordOfferedBuild();
    void FinishOnlineUpdate();
    void StartFileExchange(const QString& ABackupFolder);
    void CreateObjectTypeUpdatesFrame();

    // ---- controls ----
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* lbl_VersionInfo = nullptr;
    QToolButton* Btn_DLCheckVersion = nullptr;
    QLabel* lbl_UpdateCheck = nullptr;
    QLabel* lbl_NewVersion = nullptr;
    QLabel* lbl_NewVersionInfo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    TQuarvoPanel* Panel_ObjectTypesUpdates = nullptr;
    QLabel* lbl_LinkBuildPortal = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // ---- fields ----
    bool FToUpdate = false;
    bool FInProgress = false;
    TQClass_BuildUpdate* FLocalBuildUpdate = nullptr; // owned by FUpdates
    std::unique_ptr<TQClass_Updates> FUpdates;
    TQfrm_ObjectTypeUpdates* FFrameObjectTypeUpdates = nullptr;
    std::unique_ptr<TQuarvoFrameHandler> FFrameHandler;
    bool DoFinishOnlineUpdate = false;
    bool DoOnlineUpdate = false;
    // lbl_NewVersion shows the up-to-date state (green).
    bool UpToDateShown() const { return FUpToDate; }

    // The title bar's close and Escape: during the check the same request as the close button.
    void reject() override;

protected:
    bool event(QEvent* AEvent) override;

private:
    void ShowVersionState(bool AUpToDate);
    void ShowBuildInfo(const TQClass_BuildUpdate& ABuild);
    void SaveLocalList();
    void AdjustWindowHeight();
    void StartObjectTypeCheck();
    QString LocalListFile() const;
    bool FUpToDate = false;
};

void RegisterOnlineUpdateClass();

} // namespace quarvo
