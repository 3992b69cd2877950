/*
 * Lets the user set up and run a report in three steps: choose a template document, choose a
 * target file, then set the replace option and the template's input values. Each choice is written
 * straight into the method object, which the frame reaches through Method(). Opening a template
 * rebuilds the input panel, and with it the frame's height. The frame also hangs two callbacks on
 * the method: one refuses a run while input values are missing, the other has the changes
 * confirmed, saves the result and resets the document.
 */
#include "exchange/publications/TQFRM_PublicationMethodCreateDatabaseReport.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodCreateDatabaseReport)

using namespace publicationframes;

namespace {

// Change number that both file setters pass to PropertyChange, after the method already holds the
// new name.
constexpr quint16 FileChangeKind = 340;

// Builds the bold heading of a numbered step; the number itself is a separate label in grid column
// 0.
TQuarvoLabel* TopLabel(QWidget* AParent, const char* AName, quint16 AText) {
    auto* label = Named(new TQuarvoLabel(AParent), AName);
    label->SetCaption(WithColon(AText));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// FramePanel is the parent of the other controls, so it must be declared before them in the class:
// members are initialised in declaration order, not in the order of this list.
TQFRM_PublicationMethodCreateDatabaseReport::TQFRM_PublicationMethodCreateDatabaseReport(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      LBHelp(Named(new TQuarvoLabel(FramePanel), "LBHelp")), lbl_Top1(TopLabel(FramePanel, "lbl_Top1", 8387)),
      lbl_FileOpen(Named(new TQuarvoLabel(FramePanel), "lbl_FileOpen")),
      btn_SelFile1(Named(new TQuarvoButton(FramePanel), "btn_SelFile1")),
      lbl_Top2(TopLabel(FramePanel, "lbl_Top2", 8392)),
      lbl_FileOpen2(Named(new TQuarvoLabel(FramePanel), "lbl_FileOpen2")),
      btn_SelFile2(Named(new TQuarvoButton(FramePanel), "btn_SelFile2")),
      lbl_Top3(TopLabel(FramePanel, "lbl_Top3", 1367)),
      cbx_DoReplace(Named(new TQuarvoCheckBox(FramePanel), "cbx_DoReplace")),
      PNParams(Named(new TQuarvoPanel(FramePanel), "PNParams")) {
    LBHelp->SetCaption(GetText(8390));
    LBHelp->setWordWrap(true);
    lbl_FileOpen->SetCaption(GetText(8389));
    lbl_FileOpen2->SetCaption(GetText(8389));
    btn_SelFile1->setText(QStringLiteral("..."));
    btn_SelFile2->setText(QStringLiteral("..."));
    cbx_DoReplace->setText(GetText(8399));
    PNParams->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    // The parameter area starts collapsed and gets a height in RebuildParams once a document has
    // input values.
    PNParams->setFixedHeight(0);
    new QVBoxLayout(PNParams);
    // The margins must stay zero, because RebuildParams sets the height to the bare sum of the
    // input frames and leaves no room for a border.
    PNParams->layout()->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QGridLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LBHelp, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("1)"), FramePanel), 1, 0);
    layout->addWidget(lbl_Top1, 1, 1, 1, 2);
    layout->addWidget(lbl_FileOpen, 2, 1);
    layout->addWidget(btn_SelFile1, 2, 2);
    layout->addWidget(new QLabel(QStringLiteral("2)"), FramePanel), 3, 0);
    layout->addWidget(lbl_Top2, 3, 1, 1, 2);
    layout->addWidget(lbl_FileOpen2, 4, 1);
    layout->addWidget(btn_SelFile2, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("3)"), FramePanel), 5, 0);
    layout->addWidget(lbl_Top3, 5, 1, 1, 2);
    layout->addWidget(cbx_DoReplace, 6, 1, 1, 2);
    layout->addWidget(PNParams, 7, 0, 1, 3);
    // The empty row 8 takes any spare height, so the steps stay together at the top.
    layout->setRowStretch(8, 1);
    layout->setColumnStretch(1, 1);

    connect(btn_SelFile1, &QPushButton::clicked, this, Guarded(FInSetup, [this] { btn_SelFile1Click(); }));
    connect(btn_SelFile2, &QPushButton::clicked, this, Guarded(FInSetup, [this] { btn_SelFile2Click(); }));
    // The clicked signal comes from user action and not from setChecked, so filling the box in
    // SetupEdits does not write back to the method.
    connect(cbx_DoReplace, &QCheckBox::clicked, this, Guarded(FInSetup, [this] {
                if (TQClass_PublicationMethodCreateDatabaseReport* method = Method())
                    method->FDoReplace = cbx_DoReplace->isChecked();
            }));
    FramePanel->resize(420, BaseHeight);
    resize(420, BaseHeight);
}

// Null when no object is set or it is of another class; callers test for this before using the
// result.
TQClass_PublicationMethodCreateDatabaseReport* TQFRM_PublicationMethodCreateDatabaseReport::Method() const {
    return dynamic_cast<TQClass_PublicationMethodCreateDatabaseReport*>(FPropQuarvo);
}

void TQFRM_PublicationMethodCreateDatabaseReport::SetPropertyClassObject(TQ_Quarvo* AProperty,
                                                                         TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method) return;
    // Both handlers replace what the method held before, so the frame set last answers for the
    // run.
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    method->FAfterExecute = [this](TObject*) { AfterExecute(); };
    RebuildParams();
}

void TQFRM_PublicationMethodCreateDatabaseReport::SetupEdits() {
    const TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method) return;
    FInSetup = true;
    cbx_DoReplace->setChecked(method->FDoReplace);
    // An empty file name shows text 8389 in place of a path, the same text the constructor sets.
    lbl_FileOpen->SetCaption(method->FFileName.isEmpty() ? GetText(8389) : method->FFileName);
    lbl_FileOpen2->SetCaption(method->FFileNameTarget.isEmpty() ? GetText(8389) : method->FFileNameTarget);
    FInSetup = false;
}

// Reads the height of PNParams, so that height must be set before the call, as RebuildParams does.
void TQFRM_PublicationMethodCreateDatabaseReport::AdjustFrameHandlerHeight() {
    // the frame handler keeps the frame as high as its panel
    const int height = PNParams->height() + BaseHeight;
    FramePanel->setFixedHeight(height);
    resize(width(), height);
    inherited::AdjustFrameHandlerHeight();
}

// Discards the old input panel and builds a new one from the current document's values. With no
// method, no document or no values, no panel is made and the area collapses to height 0.
void TQFRM_PublicationMethodCreateDatabaseReport::RebuildParams() {
    delete ParamsPanel;
    ParamsPanel = nullptr;
    TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    TQClass_InputPropertiesValues* values =
        method && method->QuarvoODT() ? method->QuarvoODT()->InputPropertiesValues() : nullptr;
    int height = 0;
    if (values && values->Count() > 0) {
        ParamsPanel = new TQuarvoClassEditPanel(PNParams);
        ParamsPanel->setObjectName(QStringLiteral("ParamsPanel"));
        ParamsPanel->SetClassTreeVisible(false);
        PNParams->layout()->addWidget(ParamsPanel);
        ParamsPanel->InitLink(this, QClassPropertyChangeMessage(), false);
        ParamsPanel->InitClassConnection(values);
        // the input frames of the values, as high as they stand in the panel
        int frames = 0;
        // The handler is asked only after InitClassConnection has linked the values. Two active
        // frames of 60 and 90 pixels give 150, and the whole frame then becomes BaseHeight + 150
        // high.
        if (TQuarvoFrameHandler* handler = ParamsPanel->FrameHandler())
            for (const TQuarvoCaptionPanel* frame : handler->ActivePropertyFrames()) frames += frame->height();
        height = frames;
    }
    PNParams->setFixedHeight(height);
    AdjustFrameHandlerHeight();
}

// Without a document nothing changes, not even the stored name.
void TQFRM_PublicationMethodCreateDatabaseReport::OpenTemplate(const QString& AFileName) {
    TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method || !method->QuarvoODT()) return;
    method->FFileName = AFileName;
    lbl_FileOpen->SetCaption(AFileName);
    try {
        method->QuarvoODT()->OpenDocument(AFileName);
    } catch (...) {
        // A failed opening still refreshes the panel and reports the change, since the new name is
        // already stored and shown; the error then goes on to the caller.
        RebuildParams();
        PropertyChange(FileChangeKind);
        throw;
    }
    RebuildParams();
    PropertyChange(FileChangeKind);
}

void TQFRM_PublicationMethodCreateDatabaseReport::SetTargetFile(const QString& AFileName) {
    TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method) return;
    method->FFileNameTarget = AFileName;
    lbl_FileOpen2->SetCaption(AFileName);
    PropertyChange(FileChangeKind);
}

void TQFRM_PublicationMethodCreateDatabaseReport::btn_SelFile1Click() {
    const TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method) return;
    // The dialog works on a copy, so cancelling leaves the method's name and the open document as
    // they were.
    QString name = method->FFileName;
    if (ExecuteOpenDialog(GetText(8388), name, QStringLiteral("OpenODT"))) OpenTemplate(name);
}

void TQFRM_PublicationMethodCreateDatabaseReport::btn_SelFile2Click() {
    const TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    if (!method) return;
    QString name = method->FFileNameTarget;
    if (ExecuteSaveDialogFilter(GetText(8388), name, QStringLiteral("SaveODT"), false)) SetTargetFile(name);
}

void TQFRM_PublicationMethodCreateDatabaseReport::BeforeExecute(bool& AllowExecute) {
    const TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    // A method without a document is refused like one with unfilled values, and both show the
    // warning. Without a method the run is refused silently.
    AllowExecute = method && method->QuarvoODT() && method->QuarvoODT()->PropertiesValuesFilled();
    if (method && !AllowExecute) MsgDlgRes(8603, 8386, TMsgDlgType::mtWarning);
}

void TQFRM_PublicationMethodCreateDatabaseReport::AfterExecute() {
    TQClass_PublicationMethodCreateDatabaseReport* method = Method();
    TQCLASS_QuarvoOpenDocumentText* document = method ? method->QuarvoODT() : nullptr;
    if (!document) return;
    try {
        // When no ShowODTChangeProtocol is set, the changes count as confirmed. ProgressCancelled
        // is tested after the protocol has been shown, so a cancelled run writes no file even if
        // the user confirmed.
        const bool confirmed = !ShowODTChangeProtocol || ShowODTChangeProtocol(*document->ODTChangeProtocols());
        if (confirmed && !ProgressCancelled) {
            document->SaveToFile(method->FFileNameTarget);
            MsgDlgResFmt(1736, {method->FFileNameTarget}, 8386, TMsgDlgType::mtInformation);
        }
    } catch (...) {
        // The document is reset on every path past the null check: after saving, refusal,
        // cancelling or an error. This keeps the replacements of one run out of the next.
        document->ResetDocument();
        throw;
    }
    document->ResetDocument();
}

} // namespace quarvo
