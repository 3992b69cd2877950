/*
 * Lets the user pick one column out of a report's column list. ExecuteSelectReportColDialog
 * creates the dialog, hands it the list and the edited column, fills the entries through FormShow
 * and runs it modally; the pick travels back in FSelectedItem. A click or a selection change
 * decides anew whether OK is enabled, and a double click takes the same path as OK. The entries
 * refer to the columns by pointer, so the list must not lose columns while the dialog is open.
 */
#include "pages/reports/TDlg_SelectReportCol.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportCols.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <memory>

namespace quarvo {

TDlg_SelectReportCol::TDlg_SelectReportCol(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Panel_Main(new TQuarvoPanel(this)), ListView(new TQuarvoListView(Panel_Main)),
      ButtonOk(new TQuarvoButton(Panel_Main)), ButtonCancel(new TQuarvoButton(Panel_Main)) {
    setObjectName(QStringLiteral("Dlg_SelectReportCol"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    ListView->setObjectName(QStringLiteral("ListView"));
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    resize(300, 320);

    // FormCreate
    ButtonOk->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOk->setDefault(true);
    // Nothing is selected yet. Only ListViewClick enables the button later, after testing the
    // selected column.
    ButtonOk->setEnabled(false);
    ListView->SetColumnCount(1);
    ListView->header()->hide();
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->SetImages(PropertyImages);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    auto* panel = new QVBoxLayout(Panel_Main);
    panel->addWidget(ListView, 1);
    panel->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel_Main);

    connect(ListView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([this] { ListViewClick(); }); });
    // a choice by the keys counts as a click
    connect(ListView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([this] { ListViewClick(); }); });
    connect(ListView, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([this] { ListViewDblClick(); }); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlg_SelectReportCol::FormShow() {
    ListView->Clear();
    // Without a list the view stays empty, and OK stays disabled because ListViewClick tests
    // FCollection as well.
    if (!FCollection) return;
    for (int index = 0; index < FCollection->ColumnCount(); ++index) {
        TQClass_ReportCol* column = FCollection->Column(index);
        if (!column) continue;
        const QString caption = FDisplayNameType == TDisplayNameType::dnt_PropID
                                    ? column->GetPVString(FDisplayNamePropIdent)
                                    : column->GetUserClassName();
        TQuarvoTreeNode* item = ListView->AddObject(caption, column);
        SetItemImageIndex(item, column->GetImageIndex());
    }
}

void TDlg_SelectReportCol::ListViewClick() {
    // An entry without a report column behind it gives null here, which disables OK again.
    auto* selected = dynamic_cast<TQClass_ReportCol*>(ItemData(ListView->Selected()));
    // The null tests come first because FCurrentCol is dereferenced. The index is looked up in
    // FCollection, not taken from the row: FormShow skips null columns, so with a gap at index 1
    // the second row stands for index 2.
    ButtonOk->setEnabled(selected && FCollection && FCurrentCol &&
                         FCollection->CanUseLineFromOtherColumn(*FCurrentCol, FCollection->IndexOf(selected)));
}

void TDlg_SelectReportCol::ButtonOKClick() {
    FSelectedItem = dynamic_cast<TQClass_ReportCol*>(ItemData(ListView->Selected()));
    done(mrOk);
}

void TDlg_SelectReportCol::ListViewDblClick() {
    if (ButtonOk->isEnabled()) ButtonOKClick();
}

bool ExecuteSelectReportColDialog(quint16 ACaption, TQClass_ReportCols* ACollection, TQClass_ReportCol* ACurrentCol,
                                  TQClass_ReportCol*& AResult) {
    const auto dialog = std::make_unique<TDlg_SelectReportCol>();
    dialog->MoveToParentCenter();
    dialog->setWindowTitle(GetText(ACaption));
    // Both pointers must be set before FormShow, which reads FCollection, and before the first
    // selection change, which reads both.
    dialog->FCollection = ACollection;
    dialog->FCurrentCol = ACurrentCol;
    dialog->FormShow();
    if (ExecModal(*dialog) != mrOk) return false;
    AResult = dialog->FSelectedItem;
    return true;
}

} // namespace quarvo
