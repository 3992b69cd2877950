#include "shell/TGRF_ManCollection.h"

#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TFRM_DLG_Frame.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QKeyEvent>

namespace quarvo {

TGRF_ManCollection::TGRF_ManCollection(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(330, 360);
    BorderPanel = new TQuarvoPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    BorderPanel->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightBorder);
    FillParent(this, BorderPanel);
    PNButtons = CreateDlgButtonPanel(BorderPanel, BV1, QuarvoOkCancelPanel1, [this] { BtOKClick(); },
                                     [this] { BtCancelClick(); });
    PNFrame = new TQuarvoPanel(BorderPanel);
    PNFrame->setObjectName(QStringLiteral("PNFrame"));
    QVBoxLayout* BorderColumn = NewColumnLayout(BorderPanel);
    BorderColumn->addWidget(PNFrame, 1);
    BorderColumn->addWidget(PNButtons);

    CollFrame = static_cast<TQFRM_Collection*>(
        CreateSubFrame(TQFRM_Collection::Class(), PNFrame, QStringLiteral("CollFrame"), 5, 5));
    CollFrame->ClientAlignFramePanel();
    CollFrame->FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightPanel);
    CollFrame->LBHint->hide();
    CollFrame->SB_Work->hide();
    CollFrame->DoRefresh = false;
}

void TGRF_ManCollection::FormActivate() {
    CollFrame->SetPropertyClassObject(TheCollection, nullptr);
    CollFrame->SetupEdits();
    // Binding lays the buttons out anew; the dialog keeps its own hidden.
    CollFrame->LBHint->hide();
    CollFrame->SB_Work->hide();
}

void TGRF_ManCollection::BtOKClick() {
    CollFrame->SeriesView->UnSelectAll();
    done(mrOk);
}

void TGRF_ManCollection::BtCancelClick() {
    CollFrame->SeriesView->UnSelectAll();
    done(mrCancel);
}

bool TGRF_ManCollection::FormKeyDown(QKeyEvent* Event) {
    return TQuarvoDlgForm::FormKeyDown(Event) ||
           DlgOkCancelKeyDown(Event, [this] { BtOKClick(); }, [this] { BtCancelClick(); });
}

bool TGRF_ManCollection::event(QEvent* Event) {
    const bool Result = TQuarvoDlgForm::event(Event);
    if (Event->type() == QEvent::Show || Event->type() == QEvent::WindowActivate)
        GuardedCall([this] { FormActivate(); });
    return Result;
}

bool ExecuteCollectionDialogForm(TQ_Quarvo* Collection, const QPoint& Point, int Width, int Height) {
    if (!Collection) return false;
    // Declared before the form, so that the form and its frame go first.
    std::unique_ptr<TQ_Quarvo> Copy = Collection->CreateCopy();
    TGRF_ManCollection Form;
    Form.resize(Width, Height);
    Form.MoveToPosition(Point, TEW_PosType::ewpt_TopLeft);
    Form.TheCollection = Copy.get();
    if (ExecModal(Form) != mrOk) return false;
    Collection->AssignClass(Copy.get());
    return true;
}

} // namespace quarvo
