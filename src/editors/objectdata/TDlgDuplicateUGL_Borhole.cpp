// The ground-description duplicate of TDlgDuplicateUGL_Borhole.h.
#include "editors/objectdata/TDlgDuplicateUGL_Borhole.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

TDlgDuplicateUGL_Borhole::TDlgDuplicateUGL_Borhole(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LB1(new TQuarvoLabel(this)), DescView(new TQuarvoListView(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgDuplicateUGL_Borhole"));
    setWindowTitle(GetText(6234));
    LB1->setWordWrap(true);
    DescView->SetColumnCount(2);
    DescView->setRootIsDecorated(false);
    // Without edit triggers a double-click does not open an editor in the cell and can serve as
    // OK.
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DescView->SetHeaderTexts({GetText(1087), GetText(3669)});
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    auto* buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB1);
    layout->addWidget(DescView, 1);
    layout->addLayout(buttons);
    resize(420, 320);
    // Selecting a row and accepting it are separate paths: a selection change only updates OK,
    // while a double-click and the OK button both end in ButtonOKClick.
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    // The list is empty until Fill runs, so this leaves OK disabled.
    RefreshControls();
}

void TDlgDuplicateUGL_Borhole::Fill(const QString& ASourceDescriptionName,
                                    const TStringList& APossibleDescriptionTypes) {
    // Emptied first, so a second call replaces the rows instead of adding to them.
    DescView->Clear();
    DescView->AddDescItems(APossibleDescriptionTypes);
    LB1->setText(GetTextFmtColon(6235, {QLatin1Char('\'') + ASourceDescriptionName + QLatin1Char('\'')}));
    // Preselecting the first row lets the user confirm at once. With no possible types there is no
    // row to select, and only Cancel can close the dialog with a result.
    if (DescView->ItemCount() > 0) DescView->SetCurrentNode(DescView->Item(0));
    // Called directly so that OK is also right when the list is empty and no selection change
    // reports it.
    RefreshControls();
}

void TDlgDuplicateUGL_Borhole::RefreshControls() {
    ButtonOK->setEnabled(DescView->ItemCount() > 0 && DescView->Selected() != nullptr);
}

void TDlgDuplicateUGL_Borhole::ButtonOKClick() {
    // Tested again because a double-click does not pass through the button and its enabled state.
    if (DescView->Selected()) done(mrOk);
}

bool DuplicateDescriptionTypeDialog(const QString& ASourceDescriptionName, const TStringList& APossibleDescriptionTypes,
                                    QString& ADestinationDescriptionTypeMacro) {
    TDlgDuplicateUGL_Borhole dialog(nullptr);
    dialog.Fill(ASourceDescriptionName, APossibleDescriptionTypes);
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    // OK needs a selected row, so there is a row behind the descriptor read here. The dialog is a
    // local object and its list is still alive at this point.
    ADestinationDescriptionTypeMacro = dialog.DescView->SelectedDesc();
    return true;
}

} // namespace quarvo
