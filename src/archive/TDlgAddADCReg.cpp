/*
 * Registers document-description object types of the system library in one database, through a
 * modal dialog with two lists and a button between them. ExecuteRegisterDescriptionsDialog builds
 * the dialog, stores the type filter and then fills both lists, because the constructor leaves
 * them empty. BTRegClick takes the selection of the left list, changes the database and reads the
 * right list anew, so that list shows what the database holds and not what was clicked. The left
 * list is read again after the installer hook has run.
 */
#include "archive/TDlgAddADCReg.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The object-type option of document descriptions.
constexpr int DocumentDescriptionOption = 7;

} // namespace

TDlgAddADCReg::TDlgAddADCReg(TQClass_Database& ADatabase, QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), FDatabase(&ADatabase) {
    setObjectName(QStringLiteral("DlgAddADCReg"));
    setWindowTitle(GetText(2850));
    resize(620, 380);
    auto* layout = new QGridLayout(this);
    LBSys = new QLabel(GetTextColon(2852), this);
    LBSys->setObjectName(QStringLiteral("LBSys"));
    LBDB = new QLabel(GetTextColon(2853), this);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    SysTypes = new TQuarvoListView(this);
    SysTypes->setObjectName(QStringLiteral("SysTypes"));
    DBTypes = new TQuarvoListView(this);
    DBTypes->setObjectName(QStringLiteral("DBTypes"));
    BTReg = new QPushButton(GetText(2114), this);
    BTReg->setObjectName(QStringLiteral("BTReg"));
    layout->addWidget(LBSys, 0, 0);
    layout->addWidget(LBDB, 0, 2);
    layout->addWidget(SysTypes, 1, 0);
    layout->addWidget(BTReg, 1, 1, Qt::AlignVCenter);
    layout->addWidget(DBTypes, 1, 2);
    auto* buttons = new QHBoxLayout;
    BTInstall = new QPushButton(GetText(4611) + QStringLiteral("..."), this);
    BTInstall->setObjectName(QStringLiteral("BTInstall"));
    // Visibility is settled once, here: a hook bound while the dialog is open does not bring the
    // button up. The click handler tests the hook again, because calling an empty std::function
    // throws.
    BTInstall->setVisible(bool(ShowObjectTypeInstallerHook));
    ButtonOK = new QPushButton(GetText(1659), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonHelp = new QPushButton(GetText(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    buttons->addWidget(BTInstall);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons, 2, 0, 1, 3);
    connect(BTReg, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTRegClick(); }); });
    // OK only closes the dialog; a registration has already taken effect with the click on BTReg.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    connect(BTInstall, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (!ShowObjectTypeInstallerHook) return;
            // VisibleTypes is a comma-separated list. Skipping empty parts turns an empty text
            // into an empty list instead of a list with one empty name.
            ShowObjectTypeInstallerHook(this, VisibleTypes.split(QLatin1Char(','), Qt::SkipEmptyParts));
            ListSysTypes();
        });
    });
}

void TDlgAddADCReg::ListSysTypes() {
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*SysTypes->ListViewHandler(),
                                                                   DocumentDescriptionOption, VisibleTypes);
    else
        SysTypes->Clear();
}

void TDlgAddADCReg::ListDBTypes() {
    // The empty filter is deliberate: types outside VisibleTypes that the database already has are
    // listed too.
    if (const TQClass_ObjectTypeDefinitions* definitions = FDatabase->ObjectTypeDefinitions())
        definitions->ListViewUI_GetObjectTypeNames(*DBTypes->ListViewHandler(), DocumentDescriptionOption, QString());
    else
        DBTypes->Clear();
}

void TDlgAddADCReg::BTRegClick() {
    QString descriptor;
    if (!SysTypes->SelectedDesc(descriptor)) return;
    const TQClass_ObjectTypeDefinitions* definitions = FDatabase->ObjectTypeDefinitions();
    // Tested before any table is touched, so a second registration of the same type leaves the
    // database as it is.
    if (definitions && definitions->FindObjectType(descriptor, false)) {
        MsgDlgRes(2851, 2850, TMsgDlgType::mtInformation);
        return;
    }
    // The progress display is optional. The test is kept in one variable so that Start and the
    // later Stop calls go together.
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(2850, 2);
    try {
        // The archive tables come first; the registration and the check of the type's own tables
        // follow in that order.
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        if (progress) QAction->SetActionResInc(2850);
        FDatabase->OBJECTTYPE_Register(descriptor, nullptr, {});
        FDatabase->OBJECTTYPE_CheckObjectTypeADCTables(descriptor);
    } catch (...) {
        // Progress has to end on the error path as well; the rethrown error then reaches the
        // GuardedCall around the click.
        if (progress) QAction->Stop();
        throw;
    }
    if (progress) QAction->Stop();
    ListDBTypes();
}

void ExecuteRegisterDescriptionsDialog(TQClass_Database& ADatabase, const QString& AVisibleTypes) {
    TDlgAddADCReg dialog(ADatabase);
    // Must precede ListSysTypes, which reads the filter.
    dialog.VisibleTypes = AVisibleTypes;
    dialog.ListSysTypes();
    dialog.ListDBTypes();
    dialog.MoveToParentCenter();
    ExecModal(dialog);
}

} // namespace quarvo
