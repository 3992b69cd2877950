/*
 * Lets the user set up an XML export and then follow it while it runs. SetupEdits loads the last
 * used options, fills the controls from them and hangs the frame's handlers on the method's
 * events; from then on the control handlers write each change straight into the method's
 * ExportOptions. BeforeExecute swaps the settings panel for the process view, and the item events
 * add and update rows in ResultList, with reports kept by row index in FReports. The events arrive
 * during the export itself, so the frame stays responsive by pumping the event loop whenever it
 * adds a row.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportXML.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "exchange/publications/XMLExportFrameParts.h"
#include "exchange/publications/TDlg_XML_ConfigTester.h"
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace publicationframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportXML)


TQFRM_PublicationMethodExportXML::TQFRM_PublicationMethodExportXML(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      TracingLabel(CaptionLabel(FramePanel, "TracingLabel", GetText(5716))),
      TracingCaption(CaptionLabel(FramePanel, "TracingCaption", GetText(5717))),
      Panel_Settings(Named(new QWidget(FramePanel), "Panel_Settings")),
      LB_Destpath(CaptionLabel(Panel_Settings, "LB_Destpath", WithColon(2552))),
      Edit_Destpath(Named(new TQuarvoButtonEdit(Panel_Settings), "Edit_Destpath")),
      LB_Template(CaptionLabel(Panel_Settings, "LB_Template", WithColon(5718))),
      CB_Docs(Named(new TQuarvoCBDropDownList(Panel_Settings), "CB_Docs")),
      Btn_OpenConfig(Named(new QPushButton(QStringLiteral("..."), Panel_Settings), "Btn_OpenConfig")),
      CategoryPanel1(Named(new TQuarvoGroupBox(Panel_Settings), "CategoryPanel1")),
      Memo1(Named(new TQuarvoMemo(CategoryPanel1), "Memo1")),
      CategoryPanel2(Named(new TQuarvoGroupBox(Panel_Settings), "CategoryPanel2")),
      RB_ExportToFiles(Named(new TQuarvoRadioButton(CategoryPanel2), "RB_ExportToFiles")),
      RB_ExportToZIP(Named(new TQuarvoRadioButton(CategoryPanel2), "RB_ExportToZIP")),
      Check_Override(Named(new TQuarvoCheckBox(CategoryPanel2), "Check_Override")),
      Check_WriteLogFile(Named(new TQuarvoCheckBox(FramePanel), "Check_WriteLogFile")),
      Panel_ProcessView(Named(new QWidget(FramePanel), "Panel_ProcessView")),
      LB_ExportedObjects(CaptionLabel(Panel_ProcessView, "LB_ExportedObjects", WithColon(8294))),
      ResultList(Named(new TQuarvoCxTreeList(Panel_ProcessView), "ResultList")),
      LB_ObjInfo(CaptionLabel(Panel_ProcessView, "LB_ObjInfo", WithColon(5757))),
      Memo_ItemInfo(Named(new TQuarvoMemo(Panel_ProcessView), "Memo_ItemInfo")),
      StatusBar(Named(new QWidget(FramePanel), "StatusBar")),
      ProgressBar(Named(new QProgressBar(FramePanel), "ProgressBar")),
      Button_Stop(Named(new QPushButton(GetText(1652), FramePanel), "Button_Stop")) {
    // The initialiser list above creates each parent before its children: FramePanel first, then a
    // panel, then the controls on it. C++ initialises members in the order of their declaration in
    // the class, so the header must keep that order too.
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    bold.setUnderline(true);
    TracingLabel->setFont(bold);
    TracingCaption->setWordWrap(true);
    Btn_OpenConfig->setToolTip(WithColon(4883));
    Btn_OpenConfig->setFixedWidth(24);
    Edit_Destpath->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    // the settings
    CategoryPanel1->setTitle(GetText(3491));
    // The group box's check mark serves as an expander: checked shows the description in Memo1,
    // unchecked hides it. The collapsed state is set by hand here because the toggled signal is
    // connected only further down, so CategoryPanelFlip does not run for it.
    CategoryPanel1->setCheckable(true);
    CategoryPanel1->setChecked(false);
    Memo1->setReadOnly(true);
    Memo1->setVisible(false);
    auto* descriptionLayout = new QVBoxLayout(CategoryPanel1);
    descriptionLayout->addWidget(Memo1);
    CategoryPanel2->setTitle(GetText(2613));
    RB_ExportToFiles->setText(GetText(8401));
    RB_ExportToZIP->setText(GetText(8290));
    Check_Override->setText(GetText(8299));
    auto* outputLayout = new QVBoxLayout(CategoryPanel2);
    outputLayout->addWidget(RB_ExportToFiles);
    outputLayout->addWidget(Check_Override);
    outputLayout->addWidget(RB_ExportToZIP);
    Check_WriteLogFile->setText(GetText(8439));
    auto* settings = new QGridLayout(Panel_Settings);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->addWidget(LB_Destpath, 0, 0, 1, 2);
    settings->addWidget(Edit_Destpath, 1, 0, 1, 2);
    settings->addWidget(LB_Template, 2, 0, 1, 2);
    settings->addWidget(CB_Docs, 3, 0);
    settings->addWidget(Btn_OpenConfig, 3, 1);
    settings->addWidget(CategoryPanel1, 4, 0, 1, 2);
    settings->addWidget(CategoryPanel2, 5, 0, 1, 2);

    // the process view
    ResultList->setRootIsDecorated(false);
    ResultList->AddColumn(quint16(7829), 70);
    ResultList->AddColumn(quint16(4240), 270);
    ResultList->AddColumn(quint16(8533), 90);
    // The key events of the list pass through eventFilter first, which gives the End key its
    // special meaning.
    ResultList->installEventFilter(this);
    Memo_ItemInfo->setReadOnly(true);
    auto* process = new QVBoxLayout(Panel_ProcessView);
    process->setContentsMargins(0, 0, 0, 0);
    process->addWidget(LB_ExportedObjects);
    // The stretch factors 3 and 1 share the spare height between list and report: of 400 spare
    // pixels the list gets about 300 and the report about 100.
    process->addWidget(ResultList, 3);
    process->addWidget(LB_ObjInfo);
    process->addWidget(Memo_ItemInfo, 1);
    // The process view stays hidden until BeforeExecute exchanges it for Panel_Settings.
    Panel_ProcessView->setVisible(false);

    auto* status = new QHBoxLayout(StatusBar);
    status->setContentsMargins(0, 0, 0, 0);
    // One width per entry of StatusFields; the count of three also appears in the header's array
    // and in the range check of ProgressTextMessage, so all of them have to change together.
    const int widths[3] = {150, 170, 50};
    for (int i = 0; i < 3; ++i) {
        StatusFields[i] = new QLabel(StatusBar);
        StatusFields[i]->setObjectName(QStringLiteral("StatusField%1").arg(i));
        StatusFields[i]->setFrameShape(QFrame::StyledPanel);
        StatusFields[i]->setFixedWidth(widths[i]);
        status->addWidget(StatusFields[i]);
    }
    status->addStretch(1);
    ProgressBar->setVisible(false);
    Button_Stop->setEnabled(false);

    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(TracingLabel);
    layout->addWidget(TracingCaption);
    layout->addWidget(Panel_Settings);
    layout->addWidget(Panel_ProcessView, 1);
    layout->addWidget(Check_WriteLogFile);
    layout->addWidget(ProgressBar);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusBar, 1);
    bottom->addWidget(Button_Stop);
    layout->addLayout(bottom);
    layout->addStretch(0);

    // textChanged and currentIndexChanged also fire when code changes the control, unlike clicked.
    // That is why these handlers are bound together with FInSetup, which SetupEdits holds at true
    // while it fills the controls.
    connect(Edit_Destpath, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_DestpathChange(); }));
    connect(Edit_Destpath, &TQuarvoButtonEdit::ButtonClick, this,
            Guarded(FInSetup, [this] { Edit_DestpathButtonClick(); }));
    connect(CB_Docs, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] { CB_DocsChange(); }));
    connect(Btn_OpenConfig, &QPushButton::clicked, this, Guarded(FInSetup, [this] { Btn_OpenConfigClick(); }));
    connect(Check_Override, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { Check_OverrideClick(); }));
    connect(Check_WriteLogFile, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { Check_WriteLogFileClick(); }));
    for (TQuarvoRadioButton* button : {RB_ExportToFiles, RB_ExportToZIP})
        connect(button, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { RB_SetExportOutput(); }));
    connect(CategoryPanel1, &QGroupBox::toggled, this, Guarded(FInSetup, [this] { CategoryPanelFlip(); }));
    // Stop is bound without FInSetup, since it changes no setting and SetupEdits never triggers
    // it.
    connect(Button_Stop, &QPushButton::clicked, this, [this] { GuardedCall([this] { Button_StopClick(); }); });
    // a row is selected by the mouse (also the current one again) or by the keyboard
    connect(ResultList, &QTreeView::clicked, this, [this] { GuardedCall([this] { ResultRowSelected(); }); });
    // currentChanged covers the keyboard but stays silent when the current row is clicked again,
    // hence the additional clicked connection. A click on another row reaches ResultRowSelected
    // twice, which merely shows the same report again. The connection belongs to the present
    // selection model; giving the list another model would replace that and lose the connection.
    connect(ResultList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { GuardedCall([this] { ResultRowSelected(); }); });
    resize(460, 420);
}

TQFRM_PublicationMethodExportXML::~TQFRM_PublicationMethodExportXML() {
    // Reached with FProgressOwned still true when the frame is destroyed between
    // ExportProgressBegin and ExportProgressEnd; without this release the progress lock would stay
    // taken.
    if (FProgressOwned) TQAction::ProgressOwnerLock(false, FProgressToken);
    // The handlers set in SetupEdits capture this frame, so each of them has to be emptied here.
    // An event added in SetupEdits needs its line here as well, or the method would call into a
    // destroyed frame.
    if (TQClass_PublicationMethodExportXML* method = Method()) {
        // the method may outlive the frame
        method->FBeforeExecute = nullptr;
        method->FAfterExecute = nullptr;
        method->FExportProgressBegin = nullptr;
        method->FExportProgressEvent = nullptr;
        method->FExportProgressEnd = nullptr;
        method->OnCanNotWriteFile = nullptr;
        method->OnSingleItemStart = nullptr;
        method->OnProgressTextMessage = nullptr;
        method->OnSingleItemFinish = nullptr;
        method->OnProgressEventErrorDoc = nullptr;
    }
}

// Gives null when no object is set or when it is of another class, so the handlers test the result
// before they use it.
TQClass_PublicationMethodExportXML* TQFRM_PublicationMethodExportXML::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportXML*>(FPropQuarvo);
}

void TQFRM_PublicationMethodExportXML::SetupEdits() {
    TQClass_PublicationMethodExportXML* method = Method();
    if (!method) return;
    // Held at true until the controls are filled. Otherwise clearing CB_Docs, for example, could
    // run CB_DocsChange with an empty name and overwrite the template name before it is read
    // below.
    FInSetup = true;
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    method->FAfterExecute = [this](TObject*) { AfterExecute(); };
    method->FExportProgressBegin = [this](int ACount) { ExportProgressBegin(ACount); };
    method->FExportProgressEvent = [this](int AIndex, int ACount, const QString& AName) {
        ExportProgress(AIndex, ACount, AName);
    };
    method->FExportProgressEnd = [this](TObject*) { ExportProgressEnd(); };
    method->OnCanNotWriteFile = [this](const QString& AName) { CanNotWriteFile(AName); };
    method->OnSingleItemStart = [this](const QString& AName) { SingleItemStart(AName); };
    method->OnProgressTextMessage = [this](int AIndex, const QString& AText) { ProgressTextMessage(AIndex, AText); };
    method->OnSingleItemFinish = [this](int ARow, int ASize, int AImage) { SingleItemFinish(ARow, ASize, AImage); };
    method->OnProgressEventErrorDoc = [this](int ARow, std::unique_ptr<TStringList> AReport) {
        ProgressEventErrorDoc(ARow, std::move(AReport));
    };
    TQClass_XML_ExportOptions& options = *method->ExportOptions();
    // Loading has to come before the controls are filled, because they are filled from these
    // options.
    try {
        options.LoadQuarvoClassFromStreamRegistry(XMLExportRegistryPath, XMLExportRegistrySection,
                                                  XMLExportRegistryValue);
    } catch (const std::exception&) {
        // an unreadable stored value leaves the options stored with the method
    }
    Edit_Destpath->setText(options.ExportFolder());
    CB_Docs->clear();
    // Documents are listed by display name, and the same text is stored as the template name when
    // one is chosen.
    if (TQClass_XML_TemplateConfig* config = method->TemplateColl())
        for (int i = 0; i < config->XML_Documents()->Count(); ++i)
            if (TQClass_XML_Document* document = config->XML_Documents()->Document(i))
                CB_Docs->addItem(document->DisplayName());
    // findText gives -1 for a name that is no longer in the list; the box then shows no selection
    // instead of the first template.
    CB_Docs->setCurrentIndex(CB_Docs->findText(options.TemplateName()));
    TQClass_XML_Document* current = method->CurrentTemplate();
    Memo1->setPlainText(current ? current->Description() : QString());
    // setChecked does not emit clicked, so RB_SetExportOutput is not called and the dependent
    // state of Check_Override is brought up to date by hand.
    RB_ExportToFiles->setChecked(options.ExportTarget() == TExportTarget::xmlET_File);
    RB_ExportToZIP->setChecked(options.ExportTarget() == TExportTarget::xmlET_ZipFile);
    Check_WriteLogFile->setChecked(options.XML_ExportLogOptions()->WriteLog());
    Check_Override->setChecked(options.XML_ExportTargetOptions()->XML_ExportOptionsFile()->OverrideExisting());
    UpdateOverrideEnabled();
    FInSetup = false;
}

// Overwriting is a choice for export to single files only. The box is merely disabled for ZIP
// output; its check mark and the stored option keep their value for a switch back.
void TQFRM_PublicationMethodExportXML::UpdateOverrideEnabled() {
    Check_Override->setEnabled(RB_ExportToFiles->isChecked());
}

void TQFRM_PublicationMethodExportXML::Edit_DestpathChange() {
    if (TQClass_PublicationMethodExportXML* method = Method()) {
        method->ExportOptions()->SetExportFolder(Edit_Destpath->text());
        PropertyChange(340);
    }
}

void TQFRM_PublicationMethodExportXML::Edit_DestpathButtonClick() {
    QString folder = Edit_Destpath->text();
    // Setting the text emits textChanged, and so Edit_DestpathChange stores the folder; a
    // cancelled dialog changes nothing.
    if (SelectFolderDlg(WithColon(2552), folder, QString(), 0)) Edit_Destpath->setText(folder);
}

void TQFRM_PublicationMethodExportXML::CB_DocsChange() {
    TQClass_PublicationMethodExportXML* method = Method();
    if (!method) return;
    // Read outside the try block so that the name is still at hand for the message in the catch
    // branch.
    const QString name = CB_Docs->currentText();
    try {
        method->ExportOptions()->SetTemplateName(name);
        PropertyChange(340);
        // CurrentTemplate is asked after the new name has been set, so that it answers for the new
        // choice. When it gives none, the description is emptied instead of keeping the text of
        // the previous template.
        TQClass_XML_Document* current = method->CurrentTemplate();
        Memo1->setPlainText(current ? current->Description() : QString());
        UpdateOverrideEnabled();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 8283, {name}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

void TQFRM_PublicationMethodExportXML::Btn_OpenConfigClick() {
    TQClass_PublicationMethodExportXML* method = Method();
    TQClass_XML_Document* current = method ? method->CurrentTemplate() : nullptr;
    if (!current) return;
    // The copy is taken before the dialog opens and serves only for comparison afterwards: the
    // collection is saved when the template differs from it, and left alone when nothing was
    // changed.
    const std::unique_ptr<TQ_Quarvo> kept = current->CreateRootClassCopy();
    auto tester = std::make_unique<TDlg_XML_ConfigTester>(this);
    // In query mode the tester works on a whole executed query and needs at least one result
    // object; an empty result raises 8297 with the query's name. In the other modes it gets the
    // single result object. Without a query or object the click ends silently.
    if (method->ExportMode == TExportMode::em_Query) {
        TQClass_QQQuery* query = method->QOMClass ? method->QOMClass->ExecutedObjectQueryNeeded() : nullptr;
        if (!query) return;
        if (!query->QueryResult() || query->QueryResult()->Objects()->Count() == 0)
            throw EQuarvoError::CreateResFmt(8297, {query->QueryName()}, TQuarvoErrorCategorie::EC_Unknown);
        tester->SetupEdits(*current, *query, method->Database);
    } else {
        TQClass_QQResultObject* object = method->QOMClass ? method->QOMClass->GetQueryResultObject() : nullptr;
        if (!object) return;
        tester->SetupEdits(*current, *object, method->Database);
    }
    ExecModal(*tester);
    // The dialog is destroyed before the comparison, so the template is compared after the dialog
    // has finished with it.
    tester.reset();
    // the tester edits the configuration's template itself: a change stays whichever button closed it
    if (!current->Compare_ClassIdenticalWith(kept.get())) method->SaveTemplateCollection();
}

void TQFRM_PublicationMethodExportXML::Check_OverrideClick() {
    if (TQClass_PublicationMethodExportXML* method = Method())
        method->ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->SetOverrideExisting(
            Check_Override->isChecked());
}

void TQFRM_PublicationMethodExportXML::Check_WriteLogFileClick() {
    if (TQClass_PublicationMethodExportXML* method = Method())
        method->ExportOptions()->XML_ExportLogOptions()->SetWriteLog(Check_WriteLogFile->isChecked());
}

void TQFRM_PublicationMethodExportXML::RB_SetExportOutput() {
    TQClass_PublicationMethodExportXML* method = Method();
    if (!method) return;
    // Both radio buttons lead here, so the target is taken from their state and not from the
    // sender. If neither is checked, the stored target stays as it is.
    if (RB_ExportToFiles->isChecked())
        method->ExportOptions()->SetExportTarget(TExportTarget::xmlET_File);
    else if (RB_ExportToZIP->isChecked())
        method->ExportOptions()->SetExportTarget(TExportTarget::xmlET_ZipFile);
    UpdateOverrideEnabled();
}

// Expanded, the memo is visible and the output group hidden; collapsed, it is the other way round.
void TQFRM_PublicationMethodExportXML::CategoryPanelFlip() {
    const bool expanded = CategoryPanel1->isChecked();
    Memo1->setVisible(expanded);
    // the description and the output type take turns
    CategoryPanel2->setVisible(!expanded);
}

void TQFRM_PublicationMethodExportXML::Button_StopClick() {
    // Disabled at once, so that one click is enough and further ones have no effect. The frame
    // only passes the wish to cancel to the method and does not change the display here.
    Button_Stop->setEnabled(false);
    if (TQClass_PublicationMethodExportXML* method = Method()) method->SetCancel(true);
}

// Handles user input as well as repainting. Handlers of this frame, such as Button_StopClick or
// ResultRowSelected, can therefore run in the middle of an export event, and callers must leave
// the frame in a consistent state before they call this.
void TQFRM_PublicationMethodExportXML::ProcessPendingMessages() {
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------------------------
// The export

void TQFRM_PublicationMethodExportXML::BeforeExecute(bool& AllowExecute) {
    AllowExecute = true;
    TQClass_PublicationMethodExportXML* method = Method();
    if (!method) return;
    Button_Stop->setEnabled(true);
    // The options are stored at the start of a run and not with each change, so settings that were
    // altered without an export are not remembered for the next time by this frame.
    method->ExportOptions()->SaveQuarvoClassToStreamRegistry(XMLExportRegistryPath, XMLExportRegistrySection,
                                                             XMLExportRegistryValue);
    method->ExportRunning = true;
    PropertyChange(340);
    // Pending events are handled before and after the panels are exchanged, so that the new view
    // is painted before the export keeps the thread busy.
    ProcessPendingMessages();
    Panel_Settings->setVisible(false);
    Panel_ProcessView->setVisible(true);
    ProcessPendingMessages();
}

void TQFRM_PublicationMethodExportXML::AfterExecute() {
    // The closing display is made once; a later call returns before it touches the status fields
    // or the cursor.
    if (FFinalDisplayDone) return;
    FFinalDisplayDone = true;
    TQClass_PublicationMethodExportXML* method = Method();
    QApplication::restoreOverrideCursor();
    if (method && method->ExportOptions()->ExportTarget() == TExportTarget::xmlET_ZipFile)
        StatusFields[1]->setText(Format(GetText(8402), {method->ExportOptions()->ExportZipFileName()}));
    ProgressBar->setVisible(false);
    // The closing figures are the number of exported objects and the whole seconds elapsed,
    // rounded down: 12.9 seconds show as 12. Without a method both are 0.
    StatusFields[0]->setText(Format(GetText(8281), {QString::number(method ? method->CurrentExportCount() : 0)}));
    StatusFields[1]->setText(QString::number(method ? qint64(std::floor(method->ElapsedSeconds())) : 0));
    StatusFields[2]->clear();
    Button_Stop->setEnabled(false);
}

void TQFRM_PublicationMethodExportXML::ExportProgressBegin(int ACount) {
    // A negative count is raised to 0. With a range of 0 to 0, Qt shows a busy indicator instead
    // of a percentage.
    ProgressBar->setRange(0, std::max(ACount, 0));
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    // Qt keeps override cursors on a stack, so this one stays until a matching
    // restoreOverrideCursor, which ExportProgressEnd makes.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    TQAction::ProgressOwnerLock(true, FProgressToken);
    // Remembers that the lock is held, so that either ExportProgressEnd or the destructor gives it
    // back, whichever comes first, and the other does not do so again.
    FProgressOwned = true;
}

void TQFRM_PublicationMethodExportXML::ExportProgress(int AIndex, int ACount, const QString& AName) {
    StatusFields[1]->setText(AName);
    // QProgressBar ignores a value beyond its maximum, so the index is limited: with a maximum of
    // 10, index 11 sets 10 and the bar ends full.
    ProgressBar->setValue(std::min(AIndex, ProgressBar->maximum()));
}

void TQFRM_PublicationMethodExportXML::ExportProgressEnd() {
    if (FProgressOwned) TQAction::ProgressOwnerLock(false, FProgressToken);
    FProgressOwned = false;
    QApplication::restoreOverrideCursor();
}

void TQFRM_PublicationMethodExportXML::AddRow(int AImageIndex, const QString& AName, const QString& ASize) {
    // Adding a row or scrolling may move the current row. The flag makes ResultRowSelected ignore
    // that, since it would otherwise take it for the user's choice and stop the list from
    // following.
    FFillingList = true;
    TQuarvoCxTreeListNode* row = ResultList->AddItem();
    // Counted after the row was added, so the numbers shown start at 1, while the row indexes used
    // by SingleItemFinish and FReports start at 0: index 4 is the row shown as 5.
    row->SetTexts(0, QString::number(ResultList->Root()->Count()));
    row->SetTexts(1, AName);
    row->SetTexts(2, ASize);
    row->SetImageIndex(AImageIndex);
    // Follows the newest row until the user selects one; the End key switches it on again.
    if (FAutoScroll) ResultList->scrollToBottom();
    FFillingList = false;
    // Comes after the flag is cleared, so that a click handled here counts as a real selection. It
    // also lets a click on Stop through while the export is running.
    ProcessPendingMessages();
}

// The object gets a row of its own with size 0, so a file that could not be written remains
// visible in the list.
void TQFRM_PublicationMethodExportXML::CanNotWriteFile(const QString& AName) {
    AddRow(93, AName, QStringLiteral("0"));
}

void TQFRM_PublicationMethodExportXML::SingleItemStart(const QString& AName) {
    // The size column holds a waiting text until SingleItemFinish replaces it with the size in
    // KiB.
    AddRow(374, AName, GetText(2438) + QStringLiteral("..."));
}

void TQFRM_PublicationMethodExportXML::ProgressTextMessage(int AIndex, const QString& AText) {
    // Indexes outside 0 to 2 are dropped, as there is no field for them.
    if (AIndex >= 0 && AIndex < 3) StatusFields[AIndex]->setText(AText);
}

void TQFRM_PublicationMethodExportXML::SingleItemFinish(int ARow, int ASizeKiB, int AImageIndex) {
    // An index without a row is ignored. ARow has to be the position in the list, which also
    // counts the rows added by CanNotWriteFile.
    if (ARow < 0 || ARow >= ResultList->Root()->Count()) return;
    TQuarvoCxTreeListNode* row = ResultList->Root()->Items(ARow);
    row->SetTexts(2, QString::number(ASizeKiB));
    row->SetImageIndex(AImageIndex);
}

void TQFRM_PublicationMethodExportXML::ProgressEventErrorDoc(int ARow, std::unique_ptr<TStringList> AReport) {
    if (ARow < 0 || ARow >= ResultList->Root()->Count()) return;
    // The image is simply overwritten, here as in SingleItemFinish, so the later of the two calls
    // decides which one the row shows.
    ResultList->Root()->Items(ARow)->SetImageIndex(420);
    // The frame takes ownership of the report; a second report for the same row deletes the first.
    FReports[ARow] = std::move(AReport);
}

const TStringList* TQFRM_PublicationMethodExportXML::RowReport(int ARow) const {
    // Searched with find because operator[] would add an empty entry for each row without a
    // report. The pointer returned stays owned by FReports and is valid until that row gets
    // another report or the frame is destroyed.
    const auto found = FReports.find(ARow);
    return found == FReports.end() ? nullptr : found->second.get();
}

void TQFRM_PublicationMethodExportXML::ResultRowSelected() {
    if (FFillingList) return;
    // Selecting a row means the user wants to read it, so new rows no longer scroll it away.
    FAutoScroll = false;
    // Cleared before the lookup, so that a row without a report shows an empty memo and not the
    // text of the row selected before.
    Memo_ItemInfo->clear();
    const QModelIndex current = ResultList->currentIndex();
    if (!current.isValid()) return;
    if (const TStringList* report = RowReport(current.row())) {
        QStringList lines;
        for (int i = 0; i < report->Count(); ++i) lines << report->Strings(i);
        Memo_ItemInfo->setPlainText(lines.join(QLatin1Char('\n')));
    }
}

bool TQFRM_PublicationMethodExportXML::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == ResultList && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_End) {
        // End selects the last row, which switches the following off, and then switches it on again
        GuardedCall([this] {
            // With an empty list there is nothing to select, but following is still switched on
            // below.
            if (const int count = ResultList->Root()->Count(); count > 0)
                ResultList->setCurrentIndex(ResultList->model()->index(count - 1, 0));
            FAutoScroll = true;
            ResultList->scrollToBottom();
        });
        // The key is consumed, so the list does not carry out its own End handling on top of this.
        return true;
    }
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

} // namespace quarvo
