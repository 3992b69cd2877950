#include "shell/TFRM_DLG_Frame.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QKeyEvent>

namespace quarvo {

TFRM_DLG_Frame::TFRM_DLG_Frame(TQ3PropertyFrameClass AFrameClass, QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(204, 199);
    PNHint = new TQuarvoCaptionPanel(this);
    PNHint->setObjectName(QStringLiteral("PNHint"));
    PNHint->resize(width(), 35);
    PNHint->setFixedHeight(35);
    PNHint->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightBorder);
    PNHint->SetHAlignment(TAlignment::taLeftJustify);
    PNHint->hide();
    BorderPanel = new TQuarvoPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    BorderPanel->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightBorder);
    // The hint (when shown) on top, the border panel under it; in the border panel the frame stays where it is
    // placed, the buttons stand at the bottom.
    QVBoxLayout* Column = NewColumnLayout(this);
    Column->addWidget(PNHint);
    Column->addWidget(BorderPanel, 1);
    PNButtons = CreateDlgButtonPanel(BorderPanel, BV1, QuarvoOkCancelPanel1, [this] { BtOKClick(); },
                                     [this] { BtCancelClick(); });
    QVBoxLayout* BorderColumn = NewColumnLayout(BorderPanel);
    BorderColumn->addStretch(1);
    BorderColumn->addWidget(PNButtons);

    PNHint->SetCaption(GetText(3059));
    DlgFrame = CreateSubFrame(AFrameClass, BorderPanel, QStringLiteral("DlgFrame"), 5, 5);
    DlgFrame->SetPostPropertyChange(false);
    DlgFrame->SetInDialog(true);
}

void TFRM_DLG_Frame::FormActivate() {
    DlgFrame->SetPropertyClassObject(EditClass, nullptr);
    DlgFrame->SetupEdits();
}

void TFRM_DLG_Frame::BtOKClick() {
    if (EditOptions.Contains(TPropertyDlgEditOption::pdeop_CheckValid) &&
        !(DlgFrame->FrameIsValid(true) && DlgFrame->CheckClassValid(true)))
        return;
    done(mrOk);
}

void TFRM_DLG_Frame::BtCancelClick() {
    done(mrCancel);
}

bool TFRM_DLG_Frame::FormKeyDown(QKeyEvent* Event) {
    return TQuarvoDlgForm::FormKeyDown(Event) ||
           DlgOkCancelKeyDown(Event, [this] { BtOKClick(); }, [this] { BtCancelClick(); });
}

bool TFRM_DLG_Frame::event(QEvent* Event) {
    const bool Result = TQuarvoDlgForm::event(Event);
    if (Event->type() == QEvent::Show || Event->type() == QEvent::WindowActivate)
        GuardedCall([this] { FormActivate(); });
    return Result;
}

TQuarvoPanel* CreateDlgButtonPanel(QWidget* Parent, TQuarvoBevel*& BV1, TQuarvoOkCancelPanel*& OkCancelPanel,
                                   const std::function<void()>& Ok, const std::function<void()>& Cancel) {
    auto* Panel = new TQuarvoPanel(Parent);
    Panel->setObjectName(QStringLiteral("PNButtons"));
    Panel->resize(Parent->width(), 35);
    Panel->setFixedHeight(35);
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightPanel);
    BV1 = new TQuarvoBevel(Panel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->resize(Panel->width(), 8);
    DockControl(BV1, TAlign::alTop);
    OkCancelPanel = new TQuarvoOkCancelPanel(Panel);
    OkCancelPanel->setObjectName(QStringLiteral("QuarvoOkCancelPanel1"));
    // Under the bevel the panel has 27 pixels: the buttons stand 5 pixels above its bottom.
    OkCancelPanel->layout()->setContentsMargins(0, 0, 8, 5);
    OkCancelPanel->setFixedHeight(Panel->height() - BV1->height());
    QObject::connect(OkCancelPanel, &TQuarvoOkCancelPanel::OkClicked, Panel, [Ok] { GuardedCall(Ok); });
    QObject::connect(OkCancelPanel, &TQuarvoOkCancelPanel::CancelClicked, Panel, [Cancel] { GuardedCall(Cancel); });
    return Panel;
}

bool DlgOkCancelKeyDown(QKeyEvent* Event, const std::function<void()>& Ok, const std::function<void()>& Cancel) {
    switch (Event->key()) {
    case Qt::Key_Escape:
        Cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Ok();
        break;
    default:
        return false;
    }
    Event->accept();
    return true;
}

bool ExecuteFrameDialogForm(TQ_Quarvo* Object, const QPoint& Point, int Width, TPropertyDlgEditOptions Options,
                            const QString& Caption) {
    if (!Object) return false;
    const TQ3PropertyFrameClass FrameClass = QuarvoFrameClasses().FindClass(Object, nullptr);
    if (!FrameClass) return false;
    // Declared before the form, so that the form and its frame go first.
    std::unique_ptr<TQ_Quarvo> Copy;
    TFRM_DLG_Frame Form(FrameClass);
    Form.setWindowTitle(Caption);
    Form.resize(Width, Form.height());
    Form.DlgFrame->SetNewWidth(Width - 10);
    if (Options.Contains(TPropertyDlgEditOption::pdeop_DlgWindow))
        Form.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    int ClientHeight = Form.DlgFrame->height() + Form.PNButtons->height() + 10;
    if (Options.Contains(TPropertyDlgEditOption::pdeop_ShowHint)) {
        Form.PNHint->show();
        ClientHeight += Form.PNHint->height();
    }
    Form.resize(Width, ClientHeight);
    Form.MoveToPosition(Point, TEW_PosType::ewpt_TopLeft);
    Form.EditOptions = Options;
    Copy = Object->CreateCopy();
    Form.EditClass = Copy.get();
    if (ExecModal(Form) != mrOk) return false;
    Object->AssignClass(Copy.get());
    return true;
}

} // namespace quarvo
