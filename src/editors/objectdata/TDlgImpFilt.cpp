// The import filter editor of TDlgImpFilt.h.
#include "editors/objectdata/TDlgImpFilt.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Bounds both REColNums and MNo. MNoChange tests it again, because the text can be out of range
// while the user is typing.
constexpr int MaxColumns = 128;

} // namespace

// The edit belongs to AParent through Qt's parent link, so callers keep a plain pointer. Both
// limits are inclusive.
TQuarvoSpinEdit* NewImportIntegerEdit(QWidget* AParent, const char* AName, int AMin, int AMax) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->setObjectName(QLatin1String(AName));
    edit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    edit->SetIncrement(1);
    edit->SetMinValue(AMin);
    edit->SetMaxValue(AMax);
    return edit;
}

// Each label and its edit take neighbouring grid columns, 0 and 1 or 2 and 3. The filter editor
// passes row 1 and fills rows 1 to 3 below its name row; the import dialog passes 0 and fills rows
// 0 to 2. The labels are created here, the edits by the caller.
void AddImportParameterRows(QWidget* AParent, QGridLayout* AGrid, int AFirstRow, QWidget* ATiefe, QWidget* ABegData,
                            QWidget* AColNums, QWidget* ADecV, QWidget* AChar, QWidget* AReduk) {
    const auto addRow = [&](int ARow, int AColumn, const char* AName, quint16 AText, QWidget* AEdit) {
        auto* label = new TQuarvoLabel(AParent);
        label->setObjectName(QLatin1String(AName));
        label->setText(GetText(AText));
        AGrid->addWidget(label, ARow, AColumn);
        AGrid->addWidget(AEdit, ARow, AColumn + 1);
    };
    addRow(AFirstRow, 0, "LBTiefe", 2240, ATiefe);
    addRow(AFirstRow, 2, "LBDatBeg", 2241, ABegData);
    addRow(AFirstRow + 1, 0, "LBDatCount", 2242, AColNums);
    addRow(AFirstRow + 1, 2, "LBDecV", 2243, ADecV);
    addRow(AFirstRow + 2, 0, "LBChar", 2244, AChar);
    addRow(AFirstRow + 2, 2, "LBReduk", 2245, AReduk);
}

TDlgImpFilt::TDlgImpFilt(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBName(new TQuarvoLabel(this)), EdName(new TQuarvoEdit(this)),
      RETiefe(NewImportIntegerEdit(this, "RETiefe", 1, 255)),
      REColNums(NewImportIntegerEdit(this, "REColNums", 0, MaxColumns)), EdChar(new TQuarvoEdit(this)),
      REBegData(NewImportIntegerEdit(this, "REBegData", 1, 255)), REReduk(NewImportIntegerEdit(this, "REReduk", 1, 500)),
      LBNames(new TQuarvoLabel(this)), LBWhat(new TQuarvoLabel(this)),
      MNo(NewImportIntegerEdit(this, "MNo", 1, MaxColumns)), EDMName(new TQuarvoEdit(this)),
      REDecV(NewImportIntegerEdit(this, "REDecV", 0, 9)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgImpFilt"));
    setWindowTitle(GetText(2581));
    EdName->setObjectName(QStringLiteral("EdName"));
    EdChar->setObjectName(QStringLiteral("EdChar"));
    EdChar->setMaxLength(1);
    EDMName->setObjectName(QStringLiteral("EDMName"));
    EDMName->setMaxLength(80);
    LBName->setText(GetText(1087));
    LBNames->setText(GetText(2582));
    LBWhat->setText(GetText(2583));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    ButtonOK->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(LBName, 0, 0);
    grid->addWidget(EdName, 0, 1, 1, 3);
    AddImportParameterRows(this, grid, 1, RETiefe, REBegData, REColNums, REDecV, EdChar, REReduk);
    auto* column = new QHBoxLayout;
    column->addWidget(LBWhat);
    column->addWidget(MNo);
    column->addWidget(EDMName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(LBNames);
    layout->addLayout(column);
    layout->addStretch();
    layout->addLayout(NewRightAlignedRow({ButtonOK, ButtonCancel, ButtonHelp}));
    resize(440, 282);

    // textChanged fires for typed text and for text set by code: typing 12 into the empty edit
    // shows column 1 first, then column 12. MNoChange therefore has to cope with half-typed
    // numbers and with ShowFilter's own filling.
    connect(MNo, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { MNoChange(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
}

// Needs DlgImpFilter set before. InActivate is up during the filling because setting MNo can call
// MNoChange, which would store the still empty EDMName as a default name.
void TDlgImpFilt::ShowFilter() {
    if (!DlgImpFilter) return;
    InActivate = true;
    EdName->setText(DlgImpFilter->DisplayName());
    RETiefe->SetIntValue(DlgImpFilter->DepthColumn());
    REColNums->SetIntValue(DlgImpFilter->SeriesCount());
    EdChar->setText(DlgImpFilter->DecimalDelimiter().left(1));
    REBegData->SetIntValue(DlgImpFilter->DataStart());
    REReduk->SetIntValue(DlgImpFilter->Reduction());
    MNo->SetIntValue(ActNo);
    // Columns count from 1 for the user and from 0 in the filter: ActNo 1 reads series 0.
    EDMName->setText(DlgImpFilter->GetSeriesName(ActNo - 1));
    REDecV->SetIntValue(DlgImpFilter->GetSeriesDecimals(ActNo - 1));
    InActivate = false;
}

void TDlgImpFilt::StoreColumn() {
    if (!DlgImpFilter) return;
    // The count grows first so that index ActNo - 1 exists: with 2 series and ActNo 5 it becomes
    // 5, and series 4 is written.
    if (DlgImpFilter->SeriesCount() < ActNo) DlgImpFilter->SetSeriesCount(ActNo);
    QString name = EDMName->text().trimmed();
    if (name.isEmpty()) name = GetText(1746) + QLatin1Char(' ') + QString::number(ActNo);
    DlgImpFilter->SetSeriesName(ActNo - 1, name);
    DlgImpFilter->SetSeriesDecimals(ActNo - 1, quint8(REDecV->CheckedIntValue()));
}

void TDlgImpFilt::MNoChange() {
    if (InActivate || !DlgImpFilter) return;
    bool ok = false;
    const int number = MNo->text().toInt(&ok);
    // An empty or out-of-range text leaves ActNo and the shown column alone; the next valid number
    // stores that column.
    if (!ok || number < 1 || number > MaxColumns) return;
    // Runs before ActNo changes, else the name and decimals of the column being left would go into
    // the one being entered.
    StoreColumn();
    ActNo = number;
    if (DlgImpFilter->SeriesCount() < ActNo) DlgImpFilter->SetSeriesCount(ActNo);
    InActivate = true;
    EDMName->setText(DlgImpFilter->GetSeriesName(ActNo - 1));
    REDecV->SetIntValue(DlgImpFilter->GetSeriesDecimals(ActNo - 1));
    InActivate = false;
}

// The checks come before the first setter, so a refused click writes nothing. They also keep
// EDMName from being empty at StoreColumn, whose default name thus arises only when the user
// switches columns.
void TDlgImpFilt::ButtonOKClick() {
    if (!DlgImpFilter) return;
    for (TQuarvoEdit* edit : {EdName, EDMName})
        if (edit->text().trimmed().isEmpty()) {
            MsgDlg(GetText(1643), GetText(2581), TMsgDlgType::mtError);
            edit->setFocus();
            return;
        }
    if (EdChar->text().isEmpty()) {
        MsgDlg(GetText(1637), GetText(2581), TMsgDlgType::mtError);
        EdChar->setFocus();
        return;
    }
    DlgImpFilter->SetDisplayName(EdName->text().trimmed());
    DlgImpFilter->SetDepthColumn(qint16(RETiefe->CheckedIntValue()));
    DlgImpFilter->SetDataStart(qint16(REBegData->CheckedIntValue()));
    DlgImpFilter->SetDecimalDelimiter(EdChar->text().left(1));
    DlgImpFilter->SetReduction(qint16(REReduk->CheckedIntValue()));
    StoreColumn();
    // Comes after StoreColumn, which may raise the count, so that REColNums has the last word:
    // with REColNums 2 and column 4 shown, StoreColumn makes the count 4 and this line sets 2.
    DlgImpFilter->SetSeriesCount(REColNums->CheckedIntValue());
    done(mrOk);
}

// Switching columns writes into AFilter before OK, so a cancelled dialog can leave it changed. A
// caller that must keep the original passes a copy, as BtnWorkClick in the import dialog does.
bool ExecuteImportFilterDialog(TQClass_DataSeqImportFilter& AFilter) {
    TDlgImpFilt dialog(nullptr);
    dialog.DlgImpFilter = &AFilter;
    dialog.ShowFilter();
    dialog.MoveToParentCenter();
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
