/*
 * Lets the user pick one entry of a list and one of two options, and reports both to the caller.
 * ExecuteMesPointLinkDlg creates the dialog, fills it through SetEntries, runs it modally and
 * reads the result from the controls before the dialog is destroyed. MesPointListClick ties the OK
 * button to the list, and runs after each filling by SetEntries as well as on the list's signals.
 */
#include "editors/measurement/TDlg_MesEdit_MesPointLink.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QVBoxLayout>

namespace quarvo {

namespace {
constexpr int HelpTopic = 3824;
}

// The controls are children of the dialog, so Qt deletes them with it and the raw pointers need no
// cleanup.
TDlg_MesEdit_MesPointLink::TDlg_MesEdit_MesPointLink(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LabExplain(new TQuarvoLabel(this)), MesPointList(new TQuarvoListBox(this)),
      RdB_Option1(new TQuarvoRadioButton(this)), RdB_Option2(new TQuarvoRadioButton(this)),
      BtnOk(new TQuarvoButton(this)), BtnCancel(new TQuarvoButton(this)), BtnHelp(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("Dlg_MesEdit_MesPointLink"));
    const std::pair<QWidget*, const char*> Names[] = {{LabExplain, "LabExplain"},
                                                      {MesPointList, "MesPointList"},
                                                      {RdB_Option1, "RdB_Option1"},
                                                      {RdB_Option2, "RdB_Option2"},
                                                      {BtnOk, "BtnOk"},
                                                      {BtnCancel, "BtnCancel"},
                                                      {BtnHelp, "BtnHelp"}};
    for (const auto& [Control, Name] : Names) Control->setObjectName(QLatin1String(Name));
    resize(325, 314);
    setWindowTitle(GetText(8812));
    LabExplain->SetCaption(GetText(8813));
    LabExplain->SetAutoSize(false);
    LabExplain->SetWordWrap(true);
    RdB_Option1->setText(GetText(2967));
    RdB_Option2->setText(GetText(6403));
    RdB_Option1->setChecked(true);
    BtnOk->setText(GetText(1651));
    BtnCancel->setText(GetText(1652));
    BtnHelp->setText(GetText(2684));
    BtnOk->setDefault(true);
    // OK starts disabled because no entry is chosen yet; MesPointListClick enables it.
    BtnOk->setEnabled(false);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LabExplain);
    Layout->addWidget(MesPointList, 1);
    Layout->addWidget(RdB_Option1);
    Layout->addWidget(RdB_Option2);
    Layout->addLayout(NewRightAlignedRow({BtnOk, BtnCancel, BtnHelp}));

    // Both signals are needed: the row also changes by keyboard without a click, and a click on
    // the row that is already current changes no row.
    connect(MesPointList, &QListWidget::itemClicked, this, [this] { MesPointListClick(); });
    connect(MesPointList, &QListWidget::currentRowChanged, this, [this] { MesPointListClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Help does not call done, so the dialog stays open with its choice.
    connect(BtnHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(HelpTopic); });
}

void TDlg_MesEdit_MesPointLink::SetEntries(const TStringList& AEntries) {
    MesPointList->clear();
    for (int i = 0; i < AEntries.Count(); ++i) MesPointList->addItem(AEntries.Strings(i));
    MesPointListClick();
}

void TDlg_MesEdit_MesPointLink::SetHelpPictureEntries() {
    MesPointList->clear();
    for (const char* Number : {" 1", " 2"}) MesPointList->addItem(GetText(6681) + QLatin1String(Number));
}

void TDlg_MesEdit_MesPointLink::MesPointListClick() {
    // Qt can make a row current without selecting it, for instance when the list gets the focus,
    // so the current row alone does not prove a choice by the user.
    BtnOk->setEnabled(MesPointList->currentRow() >= 0 && !MesPointList->selectedItems().isEmpty());
}

int TDlg_MesEdit_MesPointLink::Kind() const {
    return RdB_Option2->isChecked() ? 1 : 0;
}

// Rows are added in the order of AEntries, so the row is also the index into AEntries. With three
// entries, the second chosen and RdB_Option2 checked, OK returns 1 with AKind 1; Cancel returns -1
// and AKind is still 1.
int ExecuteMesPointLinkDlg(const TStringList& AEntries, int& AKind) {
    TDlg_MesEdit_MesPointLink Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    Dialog.SetEntries(AEntries);
    const bool Ok = ExecModal(Dialog) == mrOk;
    AKind = Dialog.Kind();
    return Ok ? Dialog.MesPointList->currentRow() : -1;
}

} // namespace quarvo
