// The small shell dialogs of QuarvoShellDialogs.h.
#include "shell/QuarvoShellDialogs.h"

#include "base/QuarvoTexts.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QFontMetrics>

namespace quarvo {

namespace {

void SetUpOkCancel(QDialog* ADialog, TQuarvoButton* AOk, TQuarvoButton* ACancel, int ATop) {
    AOk->setObjectName(QStringLiteral("ButtonOK"));
    AOk->setText(GetText(1651));
    AOk->setDefault(true);
    AOk->setGeometry(ADialog->width() - (ACancel ? 176 : 88), ATop, 80, 24);
    if (!ACancel) return;
    ACancel->setObjectName(QStringLiteral("ButtonCancel"));
    ACancel->setText(GetText(1652));
    ACancel->setGeometry(ADialog->width() - 88, ATop, 80, 24);
    QObject::connect(ACancel, &QPushButton::clicked, ADialog, [ADialog] { ADialog->done(mrCancel); });
}

} // namespace

// ---- options

TDlgOptions::TDlgOptions(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), PanelOptions(new TQuarvoPanel(this)), ButtonOK(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgOptions"));
    resize(831, 549);
    PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
    PanelOptions->setGeometry(0, 0, width(), height() - 40);
    SetUpOkCancel(this, ButtonOK, nullptr, height() - 32);
    ButtonOK->setFixedSize(ButtonOK->size());
    // The options over the dialog, the button 8 pixels from its bottom right corner.
    QVBoxLayout* Column = NewColumnLayout(this);
    Column->addWidget(PanelOptions, 1);
    QHBoxLayout* ButtonRow = NewRowLayout(nullptr, QMargins(0, 8, 8, 8));
    Column->addLayout(ButtonRow);
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(ButtonOK);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
}

void TDlgOptions::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoDlgForm::showEvent(Event);
        if (!OptionsList) BuildList();
    });
}

void TDlgOptions::BuildList() {
    WorkBits = SavedBits;
    OptionsList = new TQuarvoCxTreeList(PanelOptions);
    OptionsList->setObjectName(QStringLiteral("OptionsList"));
    OptionsList->AlignMargins(PanelOptions, 0, 0, 0, 0);
    OptionsList->AddColumn(quint16(2494));
    OptionsList->SimpleView();
    TQuarvoCxTreeListNode* root = OptionsList->AddItem();
    root->SetCheckGroup(true);
    for (int i = 0; i < OptionNames.size(); ++i) {
        TQuarvoCxTreeListNode* node = root->AddChild();
        node->SetTexts(0, OptionNames[i]);
        node->SetChecked(i < 32 && (WorkBits & (1u << i)) != 0);
    }
    root->SetExpanded(true);
    OptionsList->show();
    // A tick sets the bit of its option, an untick clears it; the root carries no option.
    connect(OptionsList->model(), &QAbstractItemModel::dataChanged, this, [this, root] {
        for (int i = 0; i < root->Count() && i < 32; ++i) {
            if (root->Items(i)->Checked())
                WorkBits |= 1u << i;
            else
                WorkBits &= ~(1u << i);
        }
    });
}

void TDlgOptions::ButtonOKClick() {
    if (WorkBits != SavedBits) {
        SavedBits = WorkBits;
        DataChanged = true;
    }
    done(mrOk);
}

bool ExecuteOptionsDialog(const QString& ACaption, const QStringList& ANames, quint32& ABits) {
    TDlgOptions form;
    form.setWindowTitle(ACaption);
    form.SavedBits = ABits;
    form.OptionNames = ANames;
    form.MoveToParentCenter();
    if (ExecModal(form) != mrOk || !form.DataChanged) return false;
    ABits = form.SavedBits;
    return true;
}

// ---- choose a name

TDlgChooseName::TDlgChooseName(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), CBDropDownList_Names(new TQuarvoCBDropDownList(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgChooseName"));
    setFixedSize(300, 80);
    CBDropDownList_Names->setObjectName(QStringLiteral("CBDropDownList_Names"));
    CBDropDownList_Names->setGeometry(8, 10, width() - 16, 21);
    SetUpOkCancel(this, ButtonOK, ButtonCancel, 46);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
}

bool ExecuteChooseNameDlg(quint16 ACaptionID, const QStringList& ANames, int& AIndex, const QPoint& APoint,
                          QWidget* AOwner) {
    TDlgChooseName form(AOwner);
    form.setWindowTitle(GetText(ACaptionID));
    form.CBDropDownList_Names->addItems(ANames);
    form.CBDropDownList_Names->setCurrentIndex(AIndex >= 0 && AIndex < ANames.size() ? AIndex : -1);
    form.move(APoint);
    if (ExecModal(form) != mrOk) return false;
    AIndex = form.CBDropDownList_Names->currentIndex();
    return AIndex != -1;
}

// ---- memo display

TDlgShowMemo::TDlgShowMemo(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), AMemo(new TQuarvoMemo(this)), ButtonOK(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgShowMemo"));
    AMemo->setObjectName(QStringLiteral("AMemo"));
    AMemo->setReadOnly(true);
    AMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(GetText(1659));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TDlgShowMemo::resizeEvent(QResizeEvent* Event) {
    TQuarvoDlgForm::resizeEvent(Event);
    AMemo->setGeometry(8, 8, width() - 16, height() - 48);
    ButtonOK->setGeometry(width() - 88, height() - 32, 80, 24);
}

void ShowMemoDialog(const QString& ACaption, const QStringList& ALines, int AWidth, int AHeight) {
    TDlgShowMemo form;
    form.resize(AWidth, AHeight);
    form.MoveToParentCenter();
    form.setWindowTitle(ACaption);
    form.AMemo->setPlainText(ALines.join(QLatin1Char('\n')));
    ExecModal(form);
}

void ShowMemoDialog(quint16 ACaptionID, const QStringList& ALines, int AWidth, int AHeight) {
    ShowMemoDialog(GetText(ACaptionID), ALines, AWidth, AHeight);
}

// ---- yes/no

TFRM_Dlg_YesNo::TFRM_Dlg_YesNo(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 147, 120), RBYes(new TQuarvoRadioButton(PanelBack)), RBNo(new TQuarvoRadioButton(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_YesNo"));
    RBYes->setObjectName(QStringLiteral("RBYes"));
    RBNo->setObjectName(QStringLiteral("RBNo"));
    RBYes->setText(GetText(3025));
    RBNo->setText(GetText(3026));
    RBYes->setGeometry(12, 24, width() - 24, 18);
    RBNo->setGeometry(12, 44, width() - 24, 18);
    PlaceBevel(62);
}

bool ExecuteYesNoDialog(bool& AValue, const QString& ACaption, const QPoint& APoint) {
    TFRM_Dlg_YesNo form;
    form.LB1->SetCaption(ACaption);
    (AValue ? form.RBYes : form.RBNo)->setChecked(true);
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(form) != mrOk) return false;
    AValue = form.RBYes->isChecked();
    return true;
}

// ---- drop-down

TFRM_Dlg_StringDropDown::TFRM_Dlg_StringDropDown(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 233, 104), DDList(new TQuarvoCBDropDownList(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_StringDropDown"));
    DDList->setObjectName(QStringLiteral("DDList"));
    DDList->setGeometry(8, 24, width() - 16, 21);
    PlaceBevel(45);
}

void TFRM_Dlg_StringDropDown::SetChoices(const QStringList& AChoices) {
    DDList->clear();
    DDList->addItems(AChoices);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& choice : AChoices) widest = std::max(widest, metrics.horizontalAdvance(choice));
    const int grow = widest + 20 - DDList->width();
    if (grow <= 0) return;
    setFixedWidth(width() + grow);
    PanelBack->resize(width(), height());
    DDList->resize(DDList->width() + grow, DDList->height());
    BV1->resize(BV1->width() + grow, BV1->height());
    OkCancelPanel->setGeometry(0, OkCancelPanel->y(), width(), OkCancelPanel->height());
}

bool ExecuteStringDropDownDialog(QString& AText, const QString& ACaption, const QStringList& AChoices,
                                 const QPoint& APoint) {
    TFRM_Dlg_StringDropDown form;
    form.LB1->SetCaption(ACaption);
    form.SetChoices(AChoices);
    form.DDList->setCurrentIndex(AChoices.indexOf(AText));
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(form) != mrOk) return false;
    const QString chosen = form.DDList->currentText();
    if (chosen == AText) return false;
    AText = chosen;
    return true;
}

// ---- memo pop-up

TFRM_Dlg_Memo::TFRM_Dlg_Memo(QWidget* AOwner) : TQuarvoValueDlgForm(AOwner, 233, 160), mem_Edit(new TQuarvoMemo(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_Memo"));
    mem_Edit->setObjectName(QStringLiteral("mem_Edit"));
    mem_Edit->setGeometry(8, 24, width() - 16, 77);
    PlaceBevel(101);
    connect(mem_Edit, &QPlainTextEdit::textChanged, this, [this] { LimitLength(); });
}

void TFRM_Dlg_Memo::LimitLength() {
    if (MaxLength < 0) return;
    const QString text = mem_Edit->toPlainText();
    if (text.size() <= MaxLength) return;
    const QSignalBlocker blocker(mem_Edit);
    mem_Edit->setPlainText(text.left(MaxLength));
    mem_Edit->moveCursor(QTextCursor::End);
}

bool TFRM_Dlg_Memo::CheckOK() {
    if (!IsRequired || !mem_Edit->toPlainText().isEmpty()) return true;
    MsgDlgRes(5908, 1635, TMsgDlgType::mtError);
    return false;
}

bool ExecuteMemoDialog(QString& AText, const QString& ACaption, bool ARequired, const QPoint& APoint, int AMaxLength) {
    TFRM_Dlg_Memo form;
    form.LB1->SetCaption(ACaption);
    form.IsRequired = ARequired;
    form.MaxLength = AMaxLength;
    form.mem_Edit->setPlainText(AText);
    // selected whole, as the other value pop-ups select their value: what is typed at once replaces it
    form.mem_Edit->selectAll();
    form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(form) != mrOk) return false;
    const QString edited = form.mem_Edit->toPlainText();
    if (edited == AText) return false;
    AText = TrimRight(edited);
    return true;
}

// ---- two choices

TSelIsTwo::TSelIsTwo(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), RGTwo{new TQuarvoRadioButton(this), new TQuarvoRadioButton(this)},
      RGTwoGroup(new QButtonGroup(this)), ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("SelIsTwo"));
    setFixedSize(260, 110);
    for (int i = 0; i < 2; ++i) {
        RGTwo[i]->setObjectName(QStringLiteral("RGTwo%1").arg(i));
        RGTwo[i]->setGeometry(16, 12 + 24 * i, width() - 32, 20);
        RGTwoGroup->addButton(RGTwo[i], i);
    }
    SetUpOkCancel(this, ButtonOK, ButtonCancel, 76);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
}

void TSelIsTwo::ButtonOKClick() {
    Choice = RGTwoGroup->checkedId() + 1;
    done(mrOk);
}

int ExecuteTwoRadiosDialog(quint16 ACaptionID, quint16 AText1ID, quint16 AText2ID) {
    TSelIsTwo form;
    form.setWindowTitle(GetText(ACaptionID));
    form.RGTwo[0]->setText(GetText(AText1ID));
    form.RGTwo[1]->setText(GetText(AText2ID));
    form.RGTwo[0]->setChecked(true);
    form.MoveToParentCenter();
    if (ExecModal(form) != mrOk) return 0;
    return form.Choice;
}

} // namespace quarvo
