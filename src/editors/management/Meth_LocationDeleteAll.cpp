/*
 * Deletes the objects of a query or group behind up to two warnings. PrepareNode stores the query
 * node, and ButtonOKClick does all the work from the button while the window is still open: it
 * asks, expands the node so that its items can be counted, may ask again, and calls
 * DeleteAllObjects. The window closes itself with mrOk only when that run was not declined.
 */
#include "editors/management/Meth_LocationDeleteAll.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

TMethLocationDeleteAll::TMethLocationDeleteAll(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethLocationDeleteAll"));
    setWindowTitle(GetText(2448));
    TracingCaption->setText(GetText(2448));
    SetMethodPicture(9);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2449));
    QueryName = AddNameLabel(QStringLiteral("QueryName"), false);
    Body->addStretch(1);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(2334));
    LB3 = AddLabel(QStringLiteral("LB3"), GetText(2674));
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1729, ButtonCancel, QStringLiteral("ButtonCancel"), 1730, true,
                  [this] { ButtonOKClick(); });
}

bool TMethLocationDeleteAll::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    // A measuring-point query can pass the first cast as well, so it is turned away by its own
    // cast.
    if (!Node || dynamic_cast<TQOMDB_MesQuery*>(Node)) return false;
    LocQuery = Node;
    QueryName->setText(Node->UserClassName());
    return true;
}

void TMethLocationDeleteAll::SetHelpCtrlClassMode() {
    QueryName->setText(GetText(2316));
}

void TMethLocationDeleteAll::ButtonOKClick() {
    if (!LocQuery) return;
    // The question is put together from the window's own labels, so it names the query shown
    // there.
    const QString Question = LBHelp->text() + QStringLiteral("\n\n") + QueryName->text() + QStringLiteral("\n\n") +
                             LB2->text() + QStringLiteral("\n") + LB3->text();
    if (MsgDlgButtons(Question, GetText(2448), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtWarning) != mrYes)
        return;
    // Both results live outside the lambda, because a return inside it leaves only the lambda and
    // not this method.
    bool Declined = false;
    int Skipped = 0;
    RunWithProgress(2448, 100, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        LocQuery->TreeViewUI_ExpandNode(false);
        QCoreApplication::processEvents();
        const TQClass_QQQuery* Query = LocQuery->GetObjectQuery();
        if (Query && Query->Executed && !ProgressCancelled) {
            int WithValues = 0;
            int WithDocuments = 0;
            for (TQ_Object* Item : LocQuery->Items())
                if (const auto* Node = dynamic_cast<const TQOMDB_Object*>(Item)) {
                    WithValues += Node->ObjectDetailsMeasurements();
                    WithDocuments += Node->ObjectDetailsDocuments();
                }
            if (WithValues > 0 || WithDocuments > 0) {
                QString Lines;
                // With 2 and 0 the message has one line, for the 2; with 2 and 3 it has two lines.
                // Text 2907 follows after a blank line in both cases.
                if (WithValues > 0) Lines = GetTextFmt(2906, {WithValues, GetText(2441)});
                if (WithDocuments > 0) {
                    if (!Lines.isEmpty()) Lines += QStringLiteral("\n");
                    Lines += GetTextFmt(2906, {WithDocuments, GetText(2983)});
                }
                Lines += QStringLiteral("\n\n") + GetText(2907);
                if (MsgDlgButtons(Lines, GetText(2448), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                  TMsgDlgType::mtConfirmation) != mrYes) {
                    Declined = true;
                    return;
                }
            }
        }
        // The wait cursor comes after the second question, and the guard takes it away again also
        // when DeleteAllObjects throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto Restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        Skipped = LocQuery->DeleteAllObjects();
    });
    if (Declined) return;
    // Kept objects do not count as a failure: their number is reported and the window still closes
    // with mrOk.
    if (Skipped > 0) MsgDlgResFmt(2619, {Skipped}, 2448, TMsgDlgType::mtInformation);
    done(mrOk);
}

} // namespace quarvo
