#include "shell/TDlg_TGProp.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

namespace quarvo {

namespace {

constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 24;

TQuarvoButton* MakeButton(QWidget* Parent, const char* Name, int Left) {
    auto* Button = new TQuarvoButton(Parent);
    Button->setObjectName(QLatin1String(Name));
    Button->setGeometry(Left, 8, ButtonWidth, ButtonHeight);
    Button->setFixedSize(ButtonWidth, ButtonHeight);
    return Button;
}

} // namespace

TDlg_TGProp::TDlg_TGProp(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(553, 436);
    setMinimumSize(300, 300);
    CaptionBevel = new TQuarvoBevel(this);
    CaptionBevel->setObjectName(QStringLiteral("CaptionBevel"));
    CaptionBevel->setFixedHeight(2);
    TopPanel = new TQuarvoPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(27);
    TopBevel = new TQuarvoBevel(TopPanel);
    TopBevel->setObjectName(QStringLiteral("TopBevel"));
    TopBevel->setFixedHeight(2);
    QVBoxLayout* TopColumn = NewColumnLayout(TopPanel);
    TopColumn->addStretch(1);
    TopColumn->addWidget(TopBevel);
    LBProps = new TQuarvoLabel(TopPanel);
    LBProps->setObjectName(QStringLiteral("LBProps"));
    LBProps->setGeometry(8, 7, 300, 13);
    BottomPanel = new TQuarvoPanel(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(40);
    BottomBevel = new TQuarvoBevel(BottomPanel);
    BottomBevel->setObjectName(QStringLiteral("BottomBevel"));
    BottomBevel->setFixedHeight(2);
    ButtonCancel = MakeButton(BottomPanel, "ButtonCancel", width() - ButtonWidth - 8);
    ButtonOK = MakeButton(BottomPanel, "ButtonOK", ButtonCancel->x() - ButtonWidth - 6);
    ButtonHelp = MakeButton(BottomPanel, "ButtonHelp", ButtonOK->x() - ButtonWidth - 6);
    ButtonHelp->hide();
    // The bevel on top, the buttons 8 pixels from the top and the right edge; a hidden button leaves no gap.
    QVBoxLayout* BottomColumn = NewColumnLayout(BottomPanel);
    BottomColumn->addWidget(BottomBevel);
    QHBoxLayout* ButtonRow = NewRowLayout(nullptr, QMargins(0, 6, 8, 0), 6);
    BottomColumn->addLayout(ButtonRow);
    BottomColumn->addStretch(1);
    ButtonRow->addStretch(1);
    for (TQuarvoButton* Button : {ButtonHelp, ButtonOK, ButtonCancel}) ButtonRow->addWidget(Button);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([this] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonHelpClick(); }); });

    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    LBProps->SetCaption(GetText(2494) + QLatin1Char(':'));
    ClassEditPanel = new TQuarvoClassEditPanel(this);
    ClassEditPanel->setObjectName(QStringLiteral("ClassEditPanel"));
    // Bevel, caption and the editing panel from the top, the buttons at the bottom.
    QVBoxLayout* Column = NewColumnLayout(this);
    Column->addWidget(CaptionBevel);
    Column->addWidget(TopPanel);
    Column->addSpacing(5);
    Column->addWidget(ClassEditPanel, 1);
    Column->addWidget(BottomPanel);
    ButtonHelp->setText(GetText(2684));
    ButtonHelp->show();
}

TDlg_TGProp::~TDlg_TGProp() = default;

void TDlg_TGProp::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    GuardedCall([this] {
        ClassEditPanel->InitClassConnection(WorkParams);
        ClassEditPanel->CheckExpandNode(DoSelectItem);
        ClassEditPanel->PropertyTV->setFocus();
    });
}

void TDlg_TGProp::ButtonOKClick() {
    TQuarvoFrameHandler* Handler = ClassEditPanel->FrameHandler();
    if (!Handler->CheckValid()) {
        Handler->ShowValidMsg(true);
        return;
    }
    QString WarningCaption;
    QString WarningMessage;
    if (WorkParams && !WorkParams->CheckClassWarning(WarningCaption, WarningMessage) &&
        MsgDlgButtons(WarningMessage, WarningCaption, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                      TMsgDlgType::mtWarning) == mrYes)
        return;
    ClassEditPanel->GetStateIndexes();
    done(mrOk);
}

void TDlg_TGProp::ButtonHelpClick() {
    CallHelp();
}

int TDlg_TGProp::GetHelpID() {
    return ClassEditPanel->FrameHandler()->GetHelpID();
}

void TDlg_TGProp::done(int Result) {
    if (Result == mrCancel && ConfirmAbort && WorkParams && SavedParams &&
        !WorkParams->Compare_ClassIdenticalWith(SavedParams) &&
        MsgDlgButtonsRes(8318, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    TQuarvoDlgForm::done(Result);
}

void TDlg_TGProp::reject() {
    done(mrCancel);
}

bool ExecutePropertiesDialog(TQ_Quarvo* Object, const QString& Caption, TQ_Quarvo* SelectItem, const QPoint& Point,
                             TEW_PosType PosType, TPropertyEditOptions EditOptions, int Width, int Height,
                             int PanelWidth, QObject* MsgHandler, QEvent::Type MsgIdent) {
    using enum TPropertyEditOption;
    if (!Object) return false;
    std::unique_ptr<TQ_Quarvo> Backup;
    int Result = mrNone;
    // Every end but OK takes the object back to its backup, also an error of the modal run: the object would keep
    // half-made edits. The form is gone by then, so no frame writes into the object after it is restored.
    const auto Restore = [&] {
        if (Backup && !EditOptions.Contains(trpop_EditWithoutBackup)) Object->AssignClass(Backup.get());
    };
    try {
        TDlg_TGProp Form;
        Form.ClassEditPanel->InitLink(MsgHandler, MsgIdent, false);
        if (EditOptions.Contains(trpop_EffectDesign)) Form.AddModalTransition();
        Form.ClassEditPanel->PrepareEditOptions(EditOptions);
        if (EditOptions.Contains(trpop_RemoveTopPanel)) Form.TopPanel->hide();
        if (EditOptions.Contains(tprop_ShowSaveButton)) Form.ButtonOK->setText(GetText(1374));
        if ((EditOptions.Contains(tprop_ShowDisabled) && !EditOptions.Contains(trpop_QuickSettings)) ||
            EditOptions.Contains(trpop_EditWithoutBackup)) {
            Form.ButtonOK->hide();
            Form.ButtonCancel->setText(GetText(2730));
        }
        if (EditOptions.Contains(trpop_NoCancelButton)) Form.ButtonCancel->hide();
        if (Width != -1) {
            Form.resize(Width, Height);
            Form.ClassEditPanel->SetPropertyPanelWidth(PanelWidth);
        }
        Form.MoveToPosition(Point, PosType);
        Form.WorkParams = Object;
        Backup = Object->CreateCopy();
        Form.SavedParams = Backup.get();
        Form.ConfirmAbort = EditOptions.Contains(trpop_ConfirmAbort);
        Form.setWindowTitle(Caption.isEmpty() ? Object->GetUserClassName() : Caption);
        Form.DoSelectItem = SelectItem;
        Form.ButtonHelp->setVisible(Object->GetHelpClassID(Object) != -1);
        Result = ExecModal(Form);
    } catch (...) {
        Restore();
        throw;
    }
    if (Result != mrOk) Restore();
    return Result == mrOk;
}

} // namespace quarvo
