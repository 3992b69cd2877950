/*
 * Guides the user through sending data in three steps: choose a folder, decide on the layout,
 * decide on the configuration. SetPropertyClassObject binds the method's events and finds out
 * whether the layout can be offered; SetupEdits then shows the method's values in the controls.
 * Choices are written directly into the method's fields, and choosing a folder runs SetupEdits
 * again to refresh the display. When the method is started, BeforeExecute has the last word and
 * refuses a run without an existing folder or, in query mode, with an unsuitable number of
 * results.
 */
#include "exchange/publications/TQFRM_PublicationMethodSendData.h"

#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "database/object/TQClass_Database.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "platform/Paths.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "window/TGRF_MAIN.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodSendData)

using namespace publicationframes;

namespace {

// Builds a bold, wrapping caption for one step. It is called from the constructor's initialiser
// list, so it depends on nothing but its arguments, and the parent must already exist.
TQuarvoLabel* StepLabel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* label = Named(new TQuarvoLabel(AParent), AName);
    label->SetCaption(AText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

bool FolderExists(const QString& AFolder) {
    // The test for an empty name is needed because QDir takes an empty path as the current
    // directory, which exists. ResolveFileCase is applied before the lookup.
    return !AFolder.isEmpty() && QDir(ResolveFileCase(AFolder)).exists();
}

} // namespace

TQFRM_PublicationMethodSendData::TQFRM_PublicationMethodSendData(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      lbl_help(Named(new TQuarvoLabel(FramePanel), "lbl_help")),
      lbl_Step1(StepLabel(FramePanel, "lbl_Step1", QStringLiteral("1) ") + WithColon(10449))),
      Image_Folder(Named(new TQuarvoLabel(FramePanel), "Image_Folder")),
      lbl_FolderName(Named(new TQuarvoLabel(FramePanel), "lbl_FolderName")),
      btn_OpenFolder(Named(new TQuarvoButton(FramePanel), "btn_OpenFolder")),
      lbl_Step2(StepLabel(FramePanel, "lbl_Step2",
                          QStringLiteral("2) ") + GetText(2486) + QLatin1Char(' ') + GetText(2600))),
      cbx_layout(Named(new TQuarvoCheckBox(FramePanel), "cbx_layout")),
      lbl_Step3(StepLabel(FramePanel, "lbl_Step3", QStringLiteral("3) ") + GetText(2579))),
      cbx_config(Named(new TQuarvoCheckBox(FramePanel), "cbx_config")) {
    lbl_help->setWordWrap(true);
    Image_Folder->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    Image_Folder->setCursor(Qt::PointingHandCursor);
    lbl_FolderName->setCursor(Qt::PointingHandCursor);
    lbl_FolderName->SetCaption(GetText(10452));
    btn_OpenFolder->setText(GetText(10451));
    // Hidden until SetupEdits finds that the chosen folder exists.
    btn_OpenFolder->hide();
    cbx_layout->setText(GetText(2485));
    cbx_config->setText(GetText(5472));

    auto* folder = new QHBoxLayout;
    folder->addWidget(Image_Folder);
    folder->addWidget(lbl_FolderName, 1);
    folder->addWidget(btn_OpenFolder);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lbl_help);
    layout->addWidget(lbl_Step1);
    layout->addLayout(folder);
    layout->addWidget(lbl_Step2);
    layout->addWidget(cbx_layout);
    layout->addWidget(lbl_Step3);
    layout->addWidget(cbx_config);
    layout->addStretch(1);

    // The icon and the folder name act as buttons: a mouse press on either of them reaches
    // ChooseFolder through eventFilter.
    Image_Folder->installEventFilter(this);
    lbl_FolderName->installEventFilter(this);
    connect(btn_OpenFolder, &QPushButton::clicked, this, Guarded(FInSetup, [this] { btn_OpenFolderClick(); }));
    connect(cbx_layout, &QCheckBox::clicked, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationMethodSendData* method = Method()) method->FIncludeLayout = cbx_layout->isChecked();
            }));
    connect(cbx_config, &QCheckBox::clicked, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationMethodSendData* method = Method()) method->FIncludeConfig = cbx_config->isChecked();
            }));
    FramePanel->resize(400, 260);
    // the page fills the window's client area
    SetAlignClient(true);
}

TQClass_PublicationMethodSendData* TQFRM_PublicationMethodSendData::Method() const {
    return dynamic_cast<TQClass_PublicationMethodSendData*>(FPropQuarvo);
}

bool TQFRM_PublicationMethodSendData::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if ((AWatched == Image_Folder || AWatched == lbl_FolderName) && AEvent->type() == QEvent::MouseButtonPress) {
        // During setup the press is swallowed without opening the dialog; in both cases it goes no
        // further, because true is returned.
        if (!FInSetup) GuardedCall([this] { ChooseFolder(); });
        return true;
    }
    return inherited::eventFilter(AWatched, AEvent);
}

void TQFRM_PublicationMethodSendData::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class receives the object first; Method() reads FPropQuarvo and is therefore asked
    // only afterwards.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_PublicationMethodSendData* method = Method();
    if (!method) return;
    // The order of the texts follows the numeric value of the send mode, not the text numbers:
    // value 2 gives 5461 and value 3 gives 5460. The remainder keeps the index inside the table,
    // so a value of 4 would give 5458 again.
    static const quint16 Subjects[] = {5458, 5459, 5461, 5460};
    lbl_help->SetCaption(GetTextFmt(5462, {GetText(Subjects[quint8(method->FDataSendMode) % 4])}));
    // The progress handlers do without the frame: they use QAction, which is tested at each call,
    // and at most the method itself.
    method->FExportProgressBegin = [](int AMaxCount) {
        if (QAction) QAction->Start(GetText(5359), AMaxCount, {TQDActionOption::qdaOpt_AllowCancel});
    };
    method->FExportProgressEvent = [method](int, int, const QString&) {
        if (QAction) QAction->SetActionTxtInc(GetText(2482));
        // A cancel in the progress display is passed on to the method with the next progress
        // event, not at the moment of the click.
        if (ProgressCancelled) method->SetCancel(true);
    };
    method->FExportProgressEnd = [](TObject*) {
        if (QAction) QAction->Stop();
    };
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    method->FAfterExecute = [](TObject*) { MsgDlgRes(10426, 5855, TMsgDlgType::mtInformation); };
    auto* window = QuarvoMethods ? qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain))
                                 : nullptr;
    // Whether the layout can be included is decided by the main graphics window. Without that
    // window, a database or a graphic, FCanUseLayout keeps the value it had.
    if (window && method->Database && method->GGrafik())
        method->FCanUseLayout = window->ADCCanAddGrafik(*method->Database, *method->GGrafik());
}

void TQFRM_PublicationMethodSendData::SetupEdits() {
    TQClass_PublicationMethodSendData* method = Method();
    if (!method) return;
    FInSetup = true;
    cbx_layout->setEnabled(method->FCanUseLayout);
    // Shown as checked only if the layout can be used as well as wanted. With FCanUseLayout false
    // and FIncludeLayout true the box is disabled and empty, while the method's wish stays
    // unchanged.
    cbx_layout->setChecked(method->FCanUseLayout && method->FIncludeLayout);
    cbx_config->setChecked(method->FIncludeConfig);
    const bool exists = FolderExists(method->FFolderName);
    // The stored name is shown even if the folder does not exist; only the button for opening it
    // depends on that.
    lbl_FolderName->SetCaption(method->FFolderName.isEmpty() ? GetText(10452) : method->FFolderName);
    btn_OpenFolder->setVisible(exists);
    FInSetup = false;
}

void TQFRM_PublicationMethodSendData::ChooseFolder() {
    TQClass_PublicationMethodSendData* method = Method();
    if (!method) return;
    QString folder = method->FFolderName;
    if (!SelectFolderDlg(GetText(1658), folder, QStringLiteral("SendDataFolder"), 1)) return;
    // The folder is stored with a closing path delimiter; after a cancelled dialog the old one
    // stays. SetupEdits then updates the name and the button.
    method->FFolderName = IncludeTrailingPathDelimiter(folder);
    SetupEdits();
}

void TQFRM_PublicationMethodSendData::btn_OpenFolderClick() {
    // Tested again at the click, since the folder may have been removed after the button was
    // shown.
    if (const TQClass_PublicationMethodSendData* method = Method(); method && FolderExists(method->FFolderName))
        ShellOpenFile(method->FFolderName);
}

bool TQFRM_PublicationMethodSendData::CheckQueryResultCount(int ACount) {
    if (ACount <= 0) {
        MsgDlgRes(5480, 5950, TMsgDlgType::mtWarning);
        return false;
    }
    // The limit itself is still accepted: counts from 1 to SendDataMaxQueryResults pass, one more
    // is refused with the count in the message.
    if (ACount > SendDataMaxQueryResults) {
        MsgDlgResFmt(8352, {QString::number(ACount)}, 5950, TMsgDlgType::mtWarning);
        return false;
    }
    return true;
}

void TQFRM_PublicationMethodSendData::BeforeExecute(bool& AllowExecute) {
    // Refusal is the starting point, so each early return below prevents the run; permission is
    // given only in the last line.
    AllowExecute = false;
    TQClass_PublicationMethodSendData* method = Method();
    if (!method) return;
    // Clears the cancel mark of an earlier run. A refusal sets it again, so that the method is
    // marked as cancelled as well as not allowed.
    method->FCancel = false;
    if (!FolderExists(method->FFolderName)) {
        MsgDlgRes(10450, 5950, TMsgDlgType::mtWarning);
        method->FCancel = true;
        return;
    }
    if (method->FDataSendMode == TSendDataMode::tsdm_Query) {
        TQClass_QQQuery* query = method->QOMClass ? method->QOMClass->ExecutedObjectQueryNeeded() : nullptr;
        const TQClass_QQResultObjects* results =
            query && query->QueryResult() ? query->QueryResult()->Objects() : nullptr;
        // A missing query or result counts as 0 and is refused with the same warning as an empty
        // one.
        if (!CheckQueryResultCount(results ? results->Count() : 0)) {
            method->FCancel = true;
            return;
        }
    }
    AllowExecute = true;
}

} // namespace quarvo
