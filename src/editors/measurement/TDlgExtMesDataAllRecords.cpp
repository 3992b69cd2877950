/*
 * Offers the work statuses and a scope on a fixed-size form and turns the choice into two plain
 * values for the caller to read after OK. The status travels as text: FormCreate fills the
 * editable combo box from WorkStatusTable, and SelectedWorkStatusCode searches the same table for
 * the text now shown. Both steps therefore need the same interface language. The scope comes from
 * the all-box first and from the radio buttons second.
 */
#include "editors/measurement/TDlgExtMesDataAllRecords.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>

namespace quarvo {

// Compares texts, not list positions, because text typed into the editable box need not belong to
// an entry. The text of number 6071 gives "3"; should two texts be equal, the earlier entry wins.
QString WorkStatusCodeOfText(const QString& AText) {
    for (const TWorkStatusEntry& Entry : WorkStatusTable)
        if (GetText(Entry.TextNumber) == AText) return QString::number(Entry.Code);
    return QString();
}

TDlgExtMesDataAllRecords::TDlgExtMesDataAllRecords(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Lbl(new TQuarvoLabel(this)), CBx_All(new TQuarvoCheckBox(this)),
      RdB_Row(new TQuarvoRadioButton(this)), RdB_Col(new TQuarvoRadioButton(this)),
      RdB_Cell(new TQuarvoRadioButton(this)), Lab_LabCondition(new TQuarvoLabel(this)),
      LCb_LabCondition(new TQuarvoCBDropDown(this)), Btn_Ok(new TQuarvoButton(this)),
      Btn_Cancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgExtMesDataAllRecords"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The controls are placed by coordinates without a layout, so a control moved beyond 252 by
    // 284 pixels would be cut off.
    setFixedSize(252, 284);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(11);
    setFont(Font);
    const auto Place = [](QWidget* AControl, const char* AName, int ALeft, int ATop, int AWidth, int AHeight) {
        AControl->setObjectName(QLatin1String(AName));
        AControl->setGeometry(ALeft, ATop, AWidth, AHeight);
    };
    Place(Lbl, "Lbl", 6, 8, 235, 65);
    Lbl->SetAutoSize(false);
    Lbl->SetWordWrap(true);
    Lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(CBx_All, "CBx_All", 16, 88, 217, 17);
    Place(RdB_Row, "RdB_Row", 16, 111, 217, 17);
    Place(RdB_Col, "RdB_Col", 16, 134, 217, 17);
    Place(RdB_Cell, "RdB_Cell", 16, 157, 217, 17);
    Lab_LabCondition->setObjectName(QStringLiteral("Lab_LabCondition"));
    Lab_LabCondition->move(8, 188);
    Place(LCb_LabCondition, "LCb_LabCondition", 8, 207, 233, 21);
    LCb_LabCondition->setEditable(true);
    Place(Btn_Ok, "Btn_Ok", 65, 250, 85, 24);
    Place(Btn_Cancel, "Btn_Cancel", 156, 250, 85, 24);
    Btn_Ok->setDefault(true);
    // The tab order of the form: the status first, then OK, Cancel, the three scopes and the all-box.
    QWidget::setTabOrder(LCb_LabCondition, Btn_Ok);
    // Each call continues from the widget placed by the one before, so the chain depends on this
    // order.
    QWidget::setTabOrder(Btn_Ok, Btn_Cancel);
    QWidget::setTabOrder(Btn_Cancel, RdB_Row);
    QWidget::setTabOrder(RdB_Row, RdB_Col);
    QWidget::setTabOrder(RdB_Col, RdB_Cell);
    QWidget::setTabOrder(RdB_Cell, CBx_All);
    connect(CBx_All, &QCheckBox::toggled, this, [this] { GuardedCall([&] { CBx_AllClick(); }); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_OkClick(); }); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    FormCreate();
}

void TDlgExtMesDataAllRecords::FormCreate() {
    setWindowTitle(GetText(6059));
    Lbl->SetCaption(GetText(6061));
    CBx_All->setText(GetText(6109));
    RdB_Row->setText(GetText(7611));
    RdB_Col->setText(GetText(7612));
    RdB_Cell->setText(GetText(6151));
    Lab_LabCondition->SetCaption(GetText(6044));
    Btn_Ok->setText(GetText(1651));
    Btn_Cancel->setText(GetText(1652));
    LCb_LabCondition->clear();
    for (const TWorkStatusEntry& Entry : WorkStatusTable) LCb_LabCondition->addItem(GetText(Entry.TextNumber));
    // Qt may select the first item added to an empty combo box; the reset makes the dialog start
    // without a status.
    LCb_LabCondition->setCurrentIndex(-1);
    LCb_LabCondition->setEditText(QString());
}

// The radio buttons are disabled but keep their check mark, so clearing the all-box brings the
// earlier scope back.
void TDlgExtMesDataAllRecords::CBx_AllClick() {
    const bool Single = !CBx_All->isChecked();
    RdB_Row->setEnabled(Single);
    RdB_Col->setEnabled(Single);
    RdB_Cell->setEnabled(Single);
}

void TDlgExtMesDataAllRecords::Btn_OkClick() {
    done(mrOk);
}

QString TDlgExtMesDataAllRecords::SelectedWorkStatusCode() const {
    return WorkStatusCodeOfText(LCb_LabCondition->currentText());
}

// The all-box is tested first because a radio button may still be checked beneath it: with
// RdB_Cell checked the result is 0, and 3 once the box is cleared. With no radio button checked
// the result is 1.
int TDlgExtMesDataAllRecords::SelectedScope() const {
    if (CBx_All->isChecked()) return 0;
    if (RdB_Col->isChecked()) return 2;
    if (RdB_Cell->isChecked()) return 3;
    return 1;
}

} // namespace quarvo
