/*
 * Takes a program update from check to hand-over. Btn_DLCheckVersionClick settles the build state
 * and then queues the object-type check; that check reports through
 * OnObjectUpdates_AddDownloadUpdate and ends in ObjectTypeCheckDone, with FInProgress set in
 * between. DoFinishOnlineUpdate, FToUpdate and FUpToDate carry the outcome to ButtonExecuteClick.
 * An update run passes its state through the local list file: RecordOfferedBuild writes it and
 * FinishOnlineUpdate reads it afresh, so recording has to come before finishing. The global update
 * list holds a callback into this window and the frame holds the window's handler, so both ties
 * are cut in the destructor.
 */
#include "admin/update/TMethOnlineUpdate.h"

#include "admin/MethodHeading.h"
#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoProgramBuild.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int DefaultClientHeight = 224;
constexpr int ObjectTypesClientHeight = 500;
// Goes out as the WParam of the message that StartFileExchange posts to the main form.
constexpr int MainWindowCloseCode = 19;
// Serves as the search key for the build in the local list, and marks the action that
// FinishOnlineUpdate leaves to the exchanger.
const QString ExchangedFileName = QStringLiteral("ferrix.exe");

// Callers append file names directly, so the configured folder has to bring its own closing
// separator. Without a configuration the result is empty and the names become relative paths.
QString ProgramDataFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ProgramDataFolder() : QString();
}

// A label that reports a click.
class TLinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty; a click then does nothing beyond the label's own handling.
    std::function<void()> OnClick;

protected:
    // Reacts to the release of the left button. QLabel's handler still runs after OnClick, so
    // OnClick must not delete the label.
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton && OnClick) GuardedCall(OnClick);
        QLabel::mouseReleaseEvent(AEvent);
    }
};

} // namespace

// The function object is built on the first call and handed out by reference, so an assignment
// through it holds for later starts as well.
TOnlineUpdateStartProcess& OnlineUpdateStartProcess() {
    static TOnlineUpdateStartProcess Start = [](const QString& AProgram, const QStringList& AArguments,
                                                const QString& AWorkingFolder) {
        // A detached process outlives this program, which the exchanger needs because it replaces
        // the program file after the end. The result tells that it started, not that it succeeded.
        return QProcess::startDetached(AProgram, AArguments, AWorkingFolder);
    };
    return Start;
}

// The order matters at the end: the handler exists before the frame that receives its pointer, and
// the texts come last because CreateHintsAndTags writes into the controls built here.
TMethOnlineUpdate::TMethOnlineUpdate(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethOnlineUpdate"));
    resize(518, DefaultClientHeight);
    auto* Main = new QVBoxLayout(this);
    // the top panel; the title is also underlined
    const TMethodHeading Heading = AddMethodHeading(this, Main, 126);
    MethodIcon = Heading.Icon;
    TracingLabel = Heading.Title;
    LBHelp = Heading.Help;
    QFont TitleFont = TracingLabel->font();
    TitleFont.setUnderline(true);
    TracingLabel->setFont(TitleFont);
    // the step panel
    lbl_VersionInfo = new QLabel(this);
    lbl_VersionInfo->setObjectName(QStringLiteral("lbl_VersionInfo"));
    Main->addWidget(lbl_VersionInfo);
    auto* Check = new QHBoxLayout;
    Btn_DLCheckVersion = new QToolButton(this);
    Btn_DLCheckVersion->setObjectName(QStringLiteral("Btn_DLCheckVersion"));
    Btn_DLCheckVersion->setFixedSize(25, 25);
    // Index 398 needs a list of at least 399 images; with a shorter list or none the button stays
    // without an icon.
    if (PropertyImages && PropertyImages->size() > 398) Btn_DLCheckVersion->setIcon(PropertyImages->at(398));
    lbl_UpdateCheck = new QLabel(this);
    lbl_UpdateCheck->setObjectName(QStringLiteral("lbl_UpdateCheck"));
    Check->addWidget(Btn_DLCheckVersion);
    Check->addWidget(lbl_UpdateCheck, 1);
    Main->addLayout(Check);
    lbl_NewVersion = new QLabel(this);
    lbl_NewVersion->setObjectName(QStringLiteral("lbl_NewVersion"));
    lbl_NewVersionInfo = new QLabel(this);
    lbl_NewVersionInfo->setObjectName(QStringLiteral("lbl_NewVersionInfo"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    Main->addWidget(lbl_NewVersion);
    Main->addWidget(lbl_NewVersionInfo);
    Main->addWidget(ProgressBar1);
    // the object-type updates
    Panel_ObjectTypesUpdates = new TQuarvoPanel(this);
    Panel_ObjectTypesUpdates->setObjectName(QStringLiteral("Panel_ObjectTypesUpdates"));
    auto* PanelLayout = new QVBoxLayout(Panel_ObjectTypesUpdates);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    // Stays hidden until a report of the object-type check finds at least one update in the global
    // list.
    Panel_ObjectTypesUpdates->hide();
    Main->addWidget(Panel_ObjectTypesUpdates, 1);
    Main->addStretch(0);
    // the bottom row
    auto* Bottom = new QHBoxLayout;
    auto* Link = new TLinkLabel(this);
    Link->setObjectName(QStringLiteral("lbl_LinkBuildPortal"));
    QFont Underlined = Link->font();
    Underlined.setUnderline(true);
    Link->setFont(Underlined);
    Link->setStyleSheet(QStringLiteral("color: blue"));
    Link->setCursor(Qt::PointingHandCursor);
    Link->OnClick = [this] { lbl_LinkBuildPortalClick(); };
    lbl_LinkBuildPortal = Link;
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setAutoDefault(false);
    ButtonExecute = new QPushButton(this);
    ButtonExecute->setObjectName(QStringLiteral("ButtonExecute"));
    // Enter triggers this button. The other two have autoDefault off, so that they do not take
    // Enter over when they gain the focus.
    ButtonExecute->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    Bottom->addWidget(lbl_LinkBuildPortal);
    Bottom->addStretch(1);
    Bottom->addWidget(ButtonHelp);
    Bottom->addWidget(ButtonExecute);
    Bottom->addWidget(ButtonCancel);
    Main->addLayout(Bottom);

    connect(Btn_DLCheckVersion, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { Btn_DLCheckVersionClick(); }); });
    connect(ButtonExecute, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonExecuteClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonCancelClick(); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });

    // the creation step
    DoFinishOnlineUpdate = false;
    DoOnlineUpdate = false;
    FFrameHandler = std::make_unique<TQuarvoFrameHandler>();
    FFrameHandler->SetMsgHandler(this);
    // This is the event type that event() tests for; with another one, ticks in the frame would
    // not reach UpdateButtonStates.
    FFrameHandler->SetMsgIdent(QClassPropertyChangeMessage());
    CreateObjectTypeUpdatesFrame();
    // The callback keeps a plain pointer to this window inside a global object, which is why the
    // destructor takes it out again.
    if (QuarvoObjectTypeUpdates)
        QuarvoObjectTypeUpdates->AddDownloadUpdate = [this](TObject* Sender) {
            OnObjectUpdates_AddDownloadUpdate(Sender);
        };
    CreateHintsAndTags();
}

// The callback goes first, so that the global list cannot call a window being destroyed. The frame
// is detached and deleted by hand because Qt would delete it as a child only in the base
// destructor, when FFrameHandler is already gone. FLocalBuildUpdate points into FUpdates and is
// cleared before its owner.
TMethOnlineUpdate::~TMethOnlineUpdate() {
    if (QuarvoObjectTypeUpdates) QuarvoObjectTypeUpdates->AddDownloadUpdate = nullptr;
    FLocalBuildUpdate = nullptr;
    FUpdates.reset();
    if (FFrameObjectTypeUpdates) FFrameObjectTypeUpdates->SetPropertyClassObject(nullptr, nullptr);
    FFrameHandler->SetPropertyObject(nullptr);
    delete FFrameObjectTypeUpdates;
    FFrameHandler.reset();
}

QString TMethOnlineUpdate::GetOnlineUpdateURL() {
    const QString Server = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->UpdateServer : QString();
    // Major version 9 has a folder of its own; other versions get a "0" appended, so 12 gives
    // "/onlineupdate/120/".
    if (QuarvoMajorVersion == 9) return Server + QStringLiteral("/onlineupdate/95/");
    return Server + QStringLiteral("/onlineupdate/") + QString::number(QuarvoMajorVersion) + QStringLiteral("0/");
}

QString TMethOnlineUpdate::ReleaseNotesURL() {
    const QString Server = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ReleaseNotesServer : QString();
    return Server + QStringLiteral("/Notes?Website=Releasenotes");
}

QString TMethOnlineUpdate::LocalListFile() const {
    return ProgramDataFolder() + QStringLiteral("builds.qol");
}

void TMethOnlineUpdate::CreateHintsAndTags() {
    setWindowTitle(GetText(5626));
    TracingLabel->setText(GetText(5626));
    LBHelp->setText(GetText(5627));
    ButtonExecute->setText(GetText(1718));
    ButtonCancel->setText(GetText(1659));
    ButtonHelp->setText(GetText(2684));
    lbl_VersionInfo->setText(
        GetTextFmt(5632, {GetExeFileDescription(), QuarvoBuildNr(), DateTimeToStr(QuarvoBuildTime())}));
    lbl_LinkBuildPortal->setText(GetText(5592));
    lbl_LinkBuildPortal->setToolTip(ReleaseNotesURL());
    lbl_NewVersion->clear();
    lbl_NewVersionInfo->clear();
    lbl_UpdateCheck->setText(GetText(5634));
    // Besides setting texts, this drops the result of an earlier check. The execute button stays
    // off until UpdateButtonStates finds something to do.
    FToUpdate = false;
    FInProgress = false;
    ButtonExecute->setEnabled(false);
}

bool TMethOnlineUpdate::PrepareNode() {
    // One active method still passes, two are refused with a message. Without a method handler
    // there is nothing to count and the window is allowed.
    if (QuarvoMethodHandler && QuarvoMethodHandler->Methods().ActiveMethodCount() >= 2) {
        MsgDlgRes(2570, 5853, TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

void TMethOnlineUpdate::InitAfterShow() {
    // Cleared before FUpdates is replaced, since it points into the list that is about to be
    // freed.
    FLocalBuildUpdate = nullptr;
    FUpdates = CreateRoot<TQClass_Updates>();
    FLocalBuildUpdate = FUpdates->GetLastUpdateFromFileByUpdateFile(LocalListFile(), ExchangedFileName, 0, 0);
    // The run works on lists of its own and on the file, so FLocalBuildUpdate still refers to the
    // entry read before it.
    if (DoOnlineUpdate) RunOnlineUpdate(true);
    if (DoFinishOnlineUpdate) {
        setWindowTitle(GetText(5639));
        TracingLabel->setText(GetText(5626));
        LBHelp->setText(GetText(5638));
        if (FLocalBuildUpdate) ShowBuildInfo(*FLocalBuildUpdate);
    }
    // True keeps the up-to-date text away: no check has been made yet, so an empty update list
    // proves nothing here.
    UpdateButtonStates(true);
}

// Sets FUpToDate together with the label, so that what the user reads and what ButtonExecuteClick
// does cannot drift apart. True means that execution stops after the object types.
void TMethOnlineUpdate::ShowVersionState(bool AUpToDate) {
    FUpToDate = AUpToDate;
    QPalette Palette = lbl_NewVersion->palette();
    Palette.setColor(QPalette::WindowText, AUpToDate ? QColor(Qt::darkGreen) : QColor(Qt::red));
    lbl_NewVersion->setPalette(Palette);
    lbl_NewVersion->setText(GetText(AUpToDate ? 5631 : 5635));
}

void TMethOnlineUpdate::ShowBuildInfo(const TQClass_BuildUpdate& ABuild) {
    lbl_NewVersionInfo->setText(GetTextFmt(5647, {ABuild.BuildNr(), DateTimeToStr(ABuild.BuildTime())}));
}

// A failed write is shown and not passed on, so the check continues with the state labels and the
// object types.
void TMethOnlineUpdate::SaveLocalList() {
    try {
        FUpdates->SaveQuarvoClassToFile(LocalListFile());
    } catch (const std::exception& E) {
        ShowApplicationException(E);
    }
}

void TMethOnlineUpdate::AdjustWindowHeight() {
    // isVisibleTo(this) answers for the panel alone, so the height is right even while the window
    // itself is not shown. The width stays as the user left it; the height becomes 500 or 224.
    resize(width(), Panel_ObjectTypesUpdates->isVisibleTo(this) ? ObjectTypesClientHeight : DefaultClientHeight);
}

// Splits on whether the offered build matches the local entry. If it does, IsDone on that entry
// decides between up to date and resuming; if not, build number and build time are compared with
// the running program. Both ways end in the object-type check, whereas a missing list or build
// throws before it starts.
void TMethOnlineUpdate::Btn_DLCheckVersionClick() {
    // The check waits in a nested event loop, so this button can be clicked again while it runs; a
    // second check must not start inside the first.
    if (FInProgress) return;
    CreateObjectTypeUpdatesFrame();
    TQuarvoStream Stream;
    if (!DownloadBuildList(Stream)) throw EQuarvoError::CreateRes(5650);
    auto Server = CreateRoot<TQClass_Updates>();
    // The download left the stream position at its end, and loading from there would find no data.
    Stream.seek(0);
    Server->LoadQuarvoClassFromStream(Stream);
    TQClass_BuildUpdate* Offered = Server->GetLastBuildUpdate(QuarvoMajorVersion);
    if (!Offered) throw EQuarvoError::CreateRes(5648);
    // The branch uses FLocalBuildUpdate without a test of its own, so it relies on a match
    // implying that a local entry exists.
    if (Offered->CompareWith(FLocalBuildUpdate)) {
        try {
            bool ShouldSave = false;
            if (FLocalBuildUpdate->IsDone(true, ShouldSave)) {
                ShowVersionState(true);
                // ShouldSave starts as false, so the file is rewritten only when IsDone has set
                // it.
                if (ShouldSave) SaveLocalList();
            } else {
                SaveLocalList();
                FToUpdate = true;
                ShowVersionState(false);
                ShowBuildInfo(*Offered);
                LBHelp->setText(GetText(5638));
                TracingLabel->setText(GetText(1269));
                // From here the execute button leads to ContinueOnlineUpdate, which downloads
                // again only if a source file is missing.
                DoFinishOnlineUpdate = true;
            }
        } catch (const std::exception& E) {
            ShowApplicationException(E);
        }
    } else {
        // The recorded build is not the one now offered, so a resume state from the start or an
        // earlier check is taken back. Otherwise execution would continue the old build.
        if (DoFinishOnlineUpdate) {
            setWindowTitle(GetText(5626));
            TracingLabel->setText(GetText(5626));
            LBHelp->setText(GetText(5627));
            DoFinishOnlineUpdate = false;
        }
        // An offer without a number or time cannot be compared and leaves the version label as it
        // was.
        if (!Offered->BuildNr().isEmpty() && Offered->BuildTime() > 0) {
            const bool SameNumber = SameText(Offered->BuildNr(), QuarvoBuildNr());
            // A different number counts as newer only if CompareBuildNr gives 1, whatever the
            // times are. With equal numbers the time decides, both sides in the same unit: 5000
            // here against 5001 offered is newer, 5000 against 5000 is not.
            const bool Newer =
                (!SameNumber && Offered->CompareBuildNr(QuarvoBuildNr()) == 1) ||
                (SameNumber && BuildTimeHundredths(QuarvoBuildTime()) < BuildTimeHundredths(Offered->BuildTime()));
            if (Newer) {
                FToUpdate = true;
                ShowVersionState(false);
                ShowBuildInfo(*Offered);
                LBHelp->setText(GetText(5627));
                TracingLabel->setText(GetText(1269));
            } else {
                ShowVersionState(true);
            }
        }
    }
    // Offered points into this list and must not be used from here on.
    Server.reset();
    StartObjectTypeCheck();
}

void TMethOnlineUpdate::StartObjectTypeCheck() {
    const TQClass_ObjectTypes* Types =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->ObjectTypes() : nullptr;
    // Each reported object type moves the bar by one, so its range is the number of known types.
    // Without definitions the range is 0 to 0, which Qt draws as a busy bar.
    ProgressBar1->setRange(0, Types ? Types->Count() : 0);
    ProgressBar1->setValue(0);
    // Set before the timer fires, so clicks and closes are already held back in the gap before the
    // check begins.
    FInProgress = true;
    ButtonHelp->setEnabled(false);
    // The check runs after this click has returned; its end is queued behind it, so the window stays until then.
    QTimer::singleShot(0, this, [this] {
        try {
            CheckObjectTypeUpdates(false, false);
        } catch (const std::exception& E) {
            ShowApplicationException(E);
        }
        // Reached after a failed check too, because the catch above does not rethrow. Without this
        // call FInProgress would stay true and the window could not be closed.
        QMetaObject::invokeMethod(
            this, [this] { GuardedCall([&] { ObjectTypeCheckDone(); }); }, Qt::QueuedConnection);
    });
}

// Called during the check, once for each report of the global list. The frame is rebuilt from that
// list each time, and the window grows as soon as the panel has something to show.
void TMethOnlineUpdate::OnObjectUpdates_AddDownloadUpdate(TObject* Sender) {
    Q_UNUSED(Sender);
    ProgressBar1->show();
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    Panel_ObjectTypesUpdates->setVisible(QuarvoObjectTypeUpdates && QuarvoObjectTypeUpdates->Count() > 0);
    if (FFrameObjectTypeUpdates) FFrameObjectTypeUpdates->SetupEdits();
    AdjustWindowHeight();
}

void TMethOnlineUpdate::ObjectTypeCheckDone() {
    FInProgress = false;
    // The stop request lives in the global list, so it is reset here; left set, it would still
    // stand at the next check. The close that the user asked for is carried out now.
    if (QuarvoObjectTypeUpdates && QuarvoObjectTypeUpdates->AbortDownload) {
        QuarvoObjectTypeUpdates->AbortDownload = false;
        done(mrCancel);
        return;
    }
    ButtonHelp->setEnabled(true);
    // False allows the up-to-date text, since a check now stands behind it.
    UpdateButtonStates(false);
    ProgressBar1->hide();
}

// Execution is possible for an unfinished build, a newer build or at least one ticked object type.
// After a check, no newer build together with an empty update list is shown as up to date; two
// updates that are both unticked leave the label alone.
void TMethOnlineUpdate::UpdateButtonStates(bool AShow) {
    ButtonExecute->setEnabled(DoFinishOnlineUpdate || FToUpdate ||
                              (FFrameObjectTypeUpdates && FFrameObjectTypeUpdates->HasItemsChecked()));
    if (!AShow && !FToUpdate && (!QuarvoObjectTypeUpdates || QuarvoObjectTypeUpdates->Count() == 0))
        ShowVersionState(true);
}

// Object types are installed first and do not depend on the program build. With FUpToDate set the
// click ends there; otherwise the build is resumed or run from the start.
void TMethOnlineUpdate::ButtonExecuteClick() {
    // GetUpdates fills this separate list with the ticked entries, so the installation does not
    // work on the frame's own list.
    auto Checked = CreateRoot<TQClass_ObjectTypeUpdates>();
    if (FFrameObjectTypeUpdates) FFrameObjectTypeUpdates->GetUpdates(*Checked);
    if (Checked->Count() > 0) {
        ApplyObjectTypeUpdates(*Checked);
        MsgDlgRes(1043, 8791, TMsgDlgType::mtInformation);
    }
    if (FUpToDate) return;
    if (DoFinishOnlineUpdate)
        ContinueOnlineUpdate();
    else
        RunOnlineUpdate(true);
}

// Chooses between reusing the unpacked package and fetching it again. The loop stops at the first
// missing source file: with three actions and the second file gone, AllThere turns false at i = 1
// and the download runs. No local entry also means a download, while an entry without actions does
// not.
void TMethOnlineUpdate::ContinueOnlineUpdate() {
    bool AllThere = FLocalBuildUpdate != nullptr;
    const TQClass_UpdateActions* Actions = FLocalBuildUpdate ? FLocalBuildUpdate->GetUpdateActions() : nullptr;
    for (int i = 0; AllThere && Actions && i < Actions->Count(); ++i)
        AllThere = QFileInfo(ToLocalPath(Actions->Action(i)->GetSourceFile())).isFile();
    RunOnlineUpdate(!AllThere);
}

// The steps must keep this order, because FinishOnlineUpdate takes the build from the file that
// RecordOfferedBuild writes. A failed package download is shown and the run continues, but a
// failure to record the build throws before a file is placed.
void TMethOnlineUpdate::RunOnlineUpdate(bool ADownload) {
    if (ADownload) {
        DownloadUpdatePackage();
        RecordOfferedBuild();
    }
    FinishOnlineUpdate();
}

bool TMethOnlineUpdate::DownloadBuildList(QIODevice& AStream) {
    try {
        // Thrown inside the try block, so a missing client takes the same path as a failed
        // transfer.
        if (!QuarvoHTTP) throw EQuarvoError::CreateRes(5650);
        return QuarvoHTTP->Get(5634, GetOnlineUpdateURL() + QStringLiteral("buildsshuttle.qol"), AStream);
    } catch (const std::exception& E) {
        // Has to leave by an exception, as no value is returned after it.
        ReRaiseWithMessageRes(E, 1, 5650, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void TMethOnlineUpdate::DownloadUpdatePackage() {
    try {
        // cleanPath removes a closing separator, so the suffixes below name sibling folders:
        // "X/Update/" becomes "X/Update" and then "X/Update.unpacked". With the separator kept,
        // the package would land inside the folder it is meant to replace.
        const QString Folder = QDir::cleanPath(OnlineUpdateFolder());
        // The package is unpacked beside the update folder and takes its place whole, so that the folder never
        // holds the files of two packages (which the actions would place side by side) or a package cut off by an
        // end of the program in its middle: the folder it replaces is moved aside in one rename first.
        const QString Unpacked = Folder + QStringLiteral(".unpacked");
        const QString Replaced = Folder + QStringLiteral(".replaced");
        // Leftovers of an interrupted run would mix with the new package or stand in the way of
        // the renames.
        QDir(Unpacked).removeRecursively();
        QDir(Replaced).removeRecursively();
        if (QuarvoHTTP && QDir().mkpath(Unpacked) &&
            QuarvoHTTP->DownloadAndUnzip(5626, GetOnlineUpdateURL() + QStringLiteral("ferrix.zip"), Unpacked, false)) {
            // On a first run there is no folder yet and nothing is moved aside.
            if (QFileInfo::exists(Folder) && !QDir().rename(Folder, Replaced))
                throw EQuarvoError::CreateResFmt(1709, {Folder}, TQuarvoErrorCategorie::EC_IOError);
            if (!QDir().rename(Unpacked, Folder)) {
                // Puts the previous package back before the error is raised. If there was none,
                // this rename simply fails and changes nothing.
                QDir().rename(Replaced, Folder);
                throw EQuarvoError::CreateResFmt(1709, {Folder}, TQuarvoErrorCategorie::EC_IOError);
            }
            QDir(Replaced).removeRecursively();
        }
        // After a successful swap this folder is already gone; after a download that returned
        // false it removes what was unpacked so far. The update folder is then created if it is
        // still absent.
        QDir(Unpacked).removeRecursively();
        QDir().mkpath(Folder);
    } catch (const std::exception& E) {
        // The run goes on: the actions then name every file the package did not bring.
        try {
            ReRaiseWithMessageRes(E, 1, 5661, {}, TQuarvoErrorCategorie::EC_IOError, -1);
        } catch (const std::exception& WithLine) {
            ShowApplicationException(WithLine);
        }
    }
}

void TMethOnlineUpdate::RecordOfferedBuild() {
    TQuarvoStream Stream;
    // The list is fetched again here because InitAfterShow can start a run without a check before
    // it.
    if (!DownloadBuildList(Stream)) throw EQuarvoError::CreateRes(5650);
    auto Server = CreateRoot<TQClass_Updates>();
    Stream.seek(0);
    Server->LoadQuarvoClassFromStream(Stream);
    const TQClass_BuildUpdate* Offered = Server->GetLastBuildUpdate(0);
    if (!Offered) throw EQuarvoError::CreateRes(5648);
    const QString ListFile = LocalListFile();
    // An existing list gains the offered build and keeps its other entries; without one, the
    // server's list becomes the local list as it is.
    if (QFileInfo(ToLocalPath(ListFile)).isFile()) {
        auto Local = CreateRoot<TQClass_Updates>();
        Local->LoadQuarvoClassFromFile(ToLocalPath(ListFile), true);
        Local->AddBuildUpdate(Offered);
        Local->SaveQuarvoClassToFile(ToLocalPath(ListFile));
    } else {
        Server->SaveQuarvoClassToFile(ListFile);
    }
}

// Carries out the actions of the recorded build one by one and saves their state both on abort and
// at the end. The program's own file is left out, and its exchange is offered once the other files
// are in place.
void TMethOnlineUpdate::FinishOnlineUpdate() {
    const QString ListFile = LocalListFile();
    if (!QFileInfo(ToLocalPath(ListFile)).isFile()) throw EQuarvoError::CreateResFmt(3692, {ListFile});
    // Read anew from the file, because the build was recorded through another list and FUpdates
    // does not know it.
    auto List = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Build =
        List->GetLastUpdateFromFileByUpdateFile(ListFile, ExchangedFileName, QuarvoMajorVersion, 0);
    if (!Build) throw EQuarvoError::CreateRes(5648);
    // A build that already names a backup folder keeps it, so a continued run adds its backups
    // there. ValidFileName is needed because date and time text may contain characters such as ":"
    // that file names do not allow.
    if (Build->BackupFolder().isEmpty())
        Build->SetBackupFolder(ProgramDataFolder() + QStringLiteral("BACKUP_") + ValidFileName(DateTimeToStr(Now())));
    const TQClass_UpdateActions* Actions = Build->GetUpdateActions();
    for (int i = 0; Actions && i < Actions->Count(); ++i) {
        TQClass_UpdateAction* Action = Actions->Action(i);
        // The running program cannot replace its own file; the exchanger does that after the end.
        if (SameText(Action->FileNamePart(), ExchangedFileName)) continue;
        Action->DoAction(Build->BackupFolder());
        // Repeats the same action until it is done or the user gives up; there is no limit on
        // retries.
        while (!Action->Done()) {
            const quint16 Answer =
                MsgDlgButtons(Action->ErrorMsg(), GetText(2787), {TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry},
                              TMsgDlgBtn::mbRetry, TMsgDlgType::mtConfirmation);
            if (Answer != mrRetry) {
                // Saved before leaving, so the list records how far the actions came. The exchange
                // is not offered, as the set of files is incomplete.
                List->SaveQuarvoClassToFile(ListFile);
                return;
            }
            Action->DoAction(Build->BackupFolder());
        }
    }
    // Saved before the question, so the placed files stay recorded when the user answers no.
    List->SaveQuarvoClassToFile(ListFile);
    const quint16 Answer =
        MsgDlgButtons(GetTextFmt(5649, {QCoreApplication::applicationFilePath()}), GetText(1732),
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation);
    if (Answer == mrYes) StartFileExchange(Build->BackupFolder() + QLatin1Char('\\'));
}

void TMethOnlineUpdate::StartFileExchange(const QString& ABackupFolder) {
    const QString Bin = ProgramDataFolder() + QStringLiteral("BIN/");
    const QString Exchanger = Bin + QStringLiteral("QuarvoFileExchange");
    // Without the exchanger the method ends quietly and the program keeps running with its present
    // file.
    if (!QFileInfo(Exchanger).isFile()) return;
    // Each switch is one list element, so QProcess passes paths with spaces as single arguments
    // without quoting by hand.
    const QStringList Arguments = {
        QStringLiteral("-Source=BIN\\ferrix.exe"),
        QStringLiteral("-Dest=") + QCoreApplication::applicationFilePath(),
        QStringLiteral("-UpdateFolder=") + OnlineUpdateFolder(),
        QStringLiteral("-BackupFolder=") + ABackupFolder,
        QStringLiteral("-Language=%1").arg(int(CurrentUILanguage)),
    };
    // An exchanger that does not start leaves the program running: nothing would replace its file.
    if (!OnlineUpdateStartProcess()(Exchanger, Arguments, Bin)) return;
    // Posted, not called directly, so the current click handler can return before the main form
    // acts on it.
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MainWindowCloseCode, 0);
}

// Runs in the constructor and again at each check. The old frame lets go of the update list and
// the handler before it is deleted, and the pointer is cleared so that it does not dangle if
// building the new frame throws.
void TMethOnlineUpdate::CreateObjectTypeUpdatesFrame() {
    if (FFrameObjectTypeUpdates) {
        FFrameObjectTypeUpdates->SetPropertyClassObject(nullptr, nullptr);
        delete FFrameObjectTypeUpdates;
        FFrameObjectTypeUpdates = nullptr;
    }
    FFrameObjectTypeUpdates = new TQfrm_ObjectTypeUpdates(Panel_ObjectTypesUpdates);
    FFrameObjectTypeUpdates->setObjectName(QStringLiteral("FrameObjectTypeUpdates"));
    Panel_ObjectTypesUpdates->layout()->addWidget(FFrameObjectTypeUpdates);
    FFrameObjectTypeUpdates->SetPropertyClassObject(QuarvoObjectTypeUpdates, FFrameHandler.get());
}

void TMethOnlineUpdate::ButtonCancelClick() {
    // The check is still on the call stack below a nested event loop, so the window must not go
    // now. ObjectTypeCheckDone finds the flag and closes with mrCancel.
    if (FInProgress) {
        if (QuarvoObjectTypeUpdates) QuarvoObjectTypeUpdates->AbortDownload = true;
        return;
    }
    done(mrCancel);
}

void TMethOnlineUpdate::reject() {
    // The title bar's close and Escape ask the running check to stop, as the close button does.
    if (FInProgress) {
        if (QuarvoObjectTypeUpdates) QuarvoObjectTypeUpdates->AbortDownload = true;
        return;
    }
    TQuarvoMethodForm::reject();
}

void TMethOnlineUpdate::lbl_LinkBuildPortalClick() {
    if (FInProgress) return;
    ShellOpenFile(ReleaseNotesURL());
}

// Receives the messages that the frame sends through FFrameHandler. A change of ticks refreshes
// the execute button; other messages of this type are consumed without effect.
bool TMethOnlineUpdate::event(QEvent* AEvent) {
    const bool Result = TQuarvoMethodForm::event(AEvent);
    if (AEvent->type() == QClassPropertyChangeMessage()) {
        // The cast is unchecked and relies on this event type being carried by QuarvoMessageEvent
        // alone.
        const auto* Message = static_cast<QuarvoMessageEvent*>(AEvent);
        if (Message->WParam == QFH_PropertyChanged && Message->LParam == ObjectTypeUpdateCheckChange)
            GuardedCall([&] { UpdateButtonStates(false); });
        return true;
    }
    return Result;
}

// Ties the class name to a factory, so the window can be created from its name; the owner is
// passed through to the constructor.
void RegisterOnlineUpdateClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethOnlineUpdate"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethOnlineUpdate(AOwner); });
}

} // namespace quarvo
