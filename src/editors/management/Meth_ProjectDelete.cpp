#include "editors/management/Meth_ProjectDelete.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TMethProjectDelete::TMethProjectDelete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethProjectDelete"));
    resize(370, 402);
    setWindowTitle(GetText(2321));
    TracingCaption->setText(GetText(2322));
    SetMethodPicture(4);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2323));
    Label1 = AddLabel(QStringLiteral("Label1"), GetText(2056));
    PrjName = AddNameLabel(QStringLiteral("PrjName"), true);
    Label2 = AddLabel(QStringLiteral("Label2"), GetText(2057));
    Body->addStretch(1);
    LB9 = AddLabel(QStringLiteral("LB9"), GetText(2122));
    LB10 = AddLabel(QStringLiteral("LB10"), GetText(2102));
    LB11 = AddLabel(QStringLiteral("LB11"), QString());
    QPalette Red = LB11->palette();
    Red.setColor(QPalette::WindowText, Qt::red);
    LB11->setPalette(Red);
    LB11->setVisible(false);
    AddButtonPair(BtnDelete, QStringLiteral("BtnDelete"), 2064, BtnCancel, QStringLiteral("BtnCancel"), 1652, true,
                  [this] { BtnDeleteClick(); });
}

bool TMethProjectDelete::PrepareNode() {
    auto* Project = dynamic_cast<TQOMDB_Project*>(QOMClass());
    if (!Project || !Project->GetDataBaseKnoten()) return false;
    QOMProject = Project;
    QOMDatabase = Project->GetDataBaseKnoten();
    PrjName->setText(Project->UserClassName());
    LB9->setText(GetText(2122));
    LB10->setText(GetText(2102));
    return true;
}

void TMethProjectDelete::InitAfterShow() {
    if (!FirstActivate || !QOMDatabase || !QOMDatabase->FDatabase) return;
    FirstActivate = false;
    bool HasDocuments = false;
    RunWithProgress(2321, 1, {}, [&] {
        if (QAction) QAction->SetActionTxt(GetText(2124));
        HasDocuments = QOMDatabase->FDatabase->INFO_ProjektHasADC(QOMProject->PRJ_ID());
    });
    if (!HasDocuments) return;
    LB11->setText(GetTextFmt(2950, {GetText(2843)}));
    LB11->setVisible(true);
}

void TMethProjectDelete::BtnDeleteClick() {
    if (!QOMProject || !QOMDatabase) return;
    const QString Question = LBHelp->text() + QStringLiteral("\n\n") + PrjName->text() + QStringLiteral("\n\n") +
                             LB9->text() + QStringLiteral("\n") + LB10->text();
    if (MsgDlgButtons(Question, GetText(2321), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtWarning) != mrYes)
        return;
    TQOMDB_Project* Project = QOMProject;
    QOMProject = nullptr;
    QOMDatabase->DeleteProject(Project);
    done(mrOk);
}

} // namespace quarvo
