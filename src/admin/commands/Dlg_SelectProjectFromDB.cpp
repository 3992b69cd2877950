#include "admin/commands/Dlg_SelectProjectFromDB.h"

#include "admin/commands/AdminFormParts.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgSelectProject::TDlgSelectProject(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgSelectProject"));
    setWindowTitle(GetText(9243));
    resize(430, 360);
    auto* Main = new QVBoxLayout(this);
    LabText = new QLabel(this);
    LabText->setObjectName(QStringLiteral("LabText"));
    LabText->setWordWrap(true);
    Main->addWidget(LabText);
    GBDest = new QGroupBox(GetText(9243), this);
    GBDest->setObjectName(QStringLiteral("GBDest"));
    auto* Group = new QVBoxLayout(GBDest);
    PrjView = new TQuarvoListView(GBDest);
    PrjView->setObjectName(QStringLiteral("PrjView"));
    PrjView->SetColumnCount(2);
    PrjView->setColumnWidth(0, 280);
    PrjView->setColumnWidth(1, 85);
    PrjView->setHeaderHidden(true);
    PrjView->setRootIsDecorated(false);
    PrjView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrjView->setSelectionMode(QAbstractItemView::SingleSelection);
    ShowGridLines(PrjView);
    Group->addWidget(PrjView);
    Main->addWidget(GBDest, 1);
    CBx_KeepDestination = new QCheckBox(GetText(9242), this);
    CBx_KeepDestination->setObjectName(QStringLiteral("CBx_KeepDestination"));
    Main->addWidget(CBx_KeepDestination);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Main->addLayout(Buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { TrySelect(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(PrjView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { TrySelect(); });
}

void TDlgSelectProject::Setup(const QString& AText, TQClass_Database& ADatabase) {
    FDatabase = &ADatabase;
    LabText->setText(AText);
    PrjView->Clear();
    ADatabase.PRJMAN_FillProjectListView(PrjView->ListViewHandler());
    PrjView->ExecuteCompareID(0);
}

void TDlgSelectProject::TrySelect() {
    QString Project;
    if (PrjView->SelectedDesc(Project)) done(mrOk);
}

bool ExecuteSelectProjectDialog(const QString& Text, TQClass_Database& Database, QString& ProjectID,
                                bool& KeepDestination) {
    TDlgSelectProject Dialog;
    Dialog.Setup(Text, Database);
    Dialog.MoveToParentCenter();
    if (ExecModal(Dialog) != mrOk) return false;
    ProjectID = Dialog.PrjView->SelectedDesc();
    KeepDestination = Dialog.CBx_KeepDestination->isChecked();
    return true;
}

} // namespace quarvo
