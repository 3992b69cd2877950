/*
 * Checks and runs the move of one measuring point onto another of the same query. PrepareNode
 * fills the list box and FTargets side by side, so that a row number finds both the shown name and
 * the result object. RunMove turns the chosen row into a key, compares the register types and
 * tables of both ends, asks the user and then starts the move with a progress window. All tests
 * and the question come before the first change to the data.
 */
#include "editors/measurement/TFrmMoveMP.h"
#include "editors/measurement/RegisterMeasurementCommands.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/MeasuringPointMove.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

bool MoveMesPointEnabled() {
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    // Without a loaded configuration the function counts as off.
    return Special && Special->NetworkKolven;
}

TFrmMoveMP::TFrmMoveMP(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("FrmMoveMP"));
    setWindowTitle(GetText(7633));
    TracingCaption->setText(GetText(7634));
    SetMethodPicture(96);
    ButtonHelp->hide();
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(7635));
    LabMeasurementPoint = AddLabel(QStringLiteral("LabMeasurementPoint"), GetTextColon(6356));
    Edt_MeasurementPoint = new QLineEdit(this);
    Edt_MeasurementPoint->setObjectName(QStringLiteral("Edt_MeasurementPoint"));
    Edt_MeasurementPoint->setReadOnly(true);
    Body->addWidget(Edt_MeasurementPoint);
    LabMeasurementPointDestination =
        AddLabel(QStringLiteral("LabMeasurementPointDestination"), GetTextColon(7647));
    LBxMeasurementPoints = new QListWidget(this);
    LBxMeasurementPoints->setObjectName(QStringLiteral("LBxMeasurementPoints"));
    Body->addWidget(LBxMeasurementPoints, 1);
    AddButtonPair(BtnOk, QStringLiteral("BtnOk"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOkClick(); });
    resize(365, 329);
}

bool TFrmMoveMP::PrepareNode() {
    if (QuarvoMethods && QuarvoMethods->ActiveMethodCount() >= 2) {
        MsgDlgRes(2570, 7633, TMsgDlgType::mtInformation);
        return false;
    }
    // Also when started without the command list of the node.
    if (!MoveMesPointEnabled()) return false;
    auto* Node = dynamic_cast<TQOMDB_MesPoint*>(QOMClass());
    // A node of another kind gives a null cast and is refused by the same test as a measuring
    // point without a query node.
    FQueryNode = Node ? Node->GetMesQueryKnoten() : nullptr;
    if (!FQueryNode) return false;
    const QString Key = Node->INV_ID();
    LBxMeasurementPoints->clear();
    FTargets.clear();
    Edt_MeasurementPoint->clear();
    if (TQClass_QQQuery* Query = FQueryNode->ObjectQueryNeeded())
        for (int i = 0; i < Query->ObjectCount(); ++i) {
            TQClass_QQResultObject* Object = Query->ObjectAt(i);
            if (!Object) continue;
            // The node's own point is shown as the source and kept out of the list, so it cannot
            // be chosen as its own target.
            if (Object->INVID() == Key) {
                Edt_MeasurementPoint->setText(Object->VisName());
            } else {
                LBxMeasurementPoints->addItem(Object->VisName());
                // Name and object are added together, and null objects are skipped for both. Query
                // objects A, null, source, B give rows 0 and 1 for A and B in the list and in
                // FTargets alike.
                FTargets.push_back(Object);
            }
        }
    if (LBxMeasurementPoints->count() > 0) LBxMeasurementPoints->setCurrentRow(0);
    SetControlStatus();
    return true;
}

void TFrmMoveMP::SetControlStatus() {
    if (BtnOk) BtnOk->setEnabled(LBxMeasurementPoints->count() > 0);
}

// The fixed result lets a check end in "|| Refuse(...)", which reports the failure and yields
// false in one expression.
bool TFrmMoveMP::Refuse(quint16 AText, const QStringList& AArgs) {
    if (AArgs.isEmpty()) {
        MsgDlgRes(AText, 7633, TMsgDlgType::mtError);
    } else {
        FormatArgs Args;
        for (const QString& Arg : AArgs) Args.push_back(Arg);
        MsgDlgResFmt(AText, Args, 7633, TMsgDlgType::mtError);
    }
    return false;
}

void TFrmMoveMP::BtnOkClick() {
    try {
        RunMove();
    } catch (const std::exception& E) {
        // An error of the move leaves RunMove before FTargets is cleared, so the list still fits
        // its objects and OK can be pressed again.
        ShowErrorDialogException(E);
    }
}

void TFrmMoveMP::RunMove() {
    auto* Node = dynamic_cast<TQOMDB_MesPoint*>(QOMClass());
    const int Row = LBxMeasurementPoints->currentRow();
    // The row is checked against FTargets, not the list box, because FTargets is what gets indexed
    // below.
    if (!Node || !FQueryNode || Row < 0 || Row >= int(FTargets.size())) return;
    TMesPointMove Move;
    Move.SourceKey = Node->INV_ID();
    Move.TargetKey = FTargets[size_t(Row)]->INVID();
    // The target by its key: two measuring points may bear the same name.
    TQOMDB_MesPoint* Target = FQueryNode->GetMesPointNode(Move.TargetKey);
    TQClass_Database* Source = Node->GetDatabase();
    // The target may have no node in the tree. Then the source's database is used, and the project
    // comes from the first six characters of the key.
    TQClass_Database* Database = Target ? Target->GetDatabase() : Source;
    const QString TargetProject = Target ? Target->PRJ_ID() : Move.TargetKey.left(6);
    if (!Source || !Database || !Source->MeasurementDescription() || !Database->MeasurementDescription()) return;
    // The key is read by position: for "PROJ010003XYZ..." the project is "PROJ01", the object type
    // number is "0003", so 3, and the register code is "XYZ".
    Move.SourceObjectType = Source->OBJECT_GetObjectTypeDesc(Node->PRJ_ID(), Move.SourceKey.mid(6, 4).toInt());
    Move.TargetObjectType = Database->OBJECT_GetObjectTypeDesc(TargetProject, Move.TargetKey.mid(6, 4).toInt());
    const TMesPointRegType SourceReg = Source->MeasurementDescription()->GetRegType(Move.SourceKey.mid(10, 3));
    const TMesPointRegType TargetReg = Database->MeasurementDescription()->GetRegType(Move.TargetKey.mid(10, 3));
    using enum TMesPointRegType;
    if (SourceReg == mprt_Unknown || TargetReg == mprt_Unknown) return;
    // Tested before the comparison of the two types, since two points of type mprt_LocReg would
    // otherwise pass as equal.
    if (SourceReg == mprt_LocReg || TargetReg == mprt_LocReg) {
        Refuse(7638);
        return;
    }
    if (SourceReg != TargetReg) {
        Refuse(7639);
        return;
    }
    Move.RegType = SourceReg;
    const auto Consistent = [&](int ATableType, quint16 AText) {
        // The first four characters of a table name are left out and case is ignored: "AB1_Data"
        // and "AB2_DATA" count as the same table.
        const QString From = MesPointMoveTable(*Source, Move.SourceObjectType, ATableType).mid(4);
        const QString To = MesPointMoveTable(*Database, Move.TargetObjectType, ATableType).mid(4);
        return From.compare(To, Qt::CaseInsensitive) == 0 || Refuse(AText, {From, To});
    };
    // The checks stop at the first mismatch, so the user sees one refusal at a time. Types other
    // than mprt_FilReg and mprt_PrbReg need no table check.
    if (SourceReg == mprt_FilReg && (!Consistent(8, 7636) || !Consistent(6, 7637))) return;
    if (SourceReg == mprt_PrbReg && !Consistent(9, 7640)) return;
    // Cancel is the default button, so a hasty Enter does not start the overwriting.
    if (MsgDlgButtonsRes(7642, 7633, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbCancel,
                         TMsgDlgType::mtConfirmation) != mrOk)
        return;
    const QString SourceName = Edt_MeasurementPoint->text();
    const QString TargetName = LBxMeasurementPoints->item(Row)->text();
    RunWithProgress(7633, 5, {}, [&] {
        MEASUREMENTS_MoveMesPoint(*Database, Move, [&](quint16 AText) {
            // The progress text changes before the hook runs, so a step that fails in the hook has
            // already been announced.
            if (QAction) QAction->SetActionTxt(GetText(AText));
            if (OnMoveStep) OnMoveStep(AText);
        });
    });
    // The query owns these objects and the refresh may replace them, so the raw pointers are
    // dropped first.
    FTargets.clear();
    TQOM_Elementar::ProcessClass_RefreshExecutedQuery(FQueryNode);
    MsgDlgResFmt(7641, {SourceName, TargetName}, 7633, TMsgDlgType::mtInformation);
    done(mrOk);
}

void RegisterMoveMesPointClass() {
    RegisterMethodWindowClass(QStringLiteral("TFrmMoveMP"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFrmMoveMP(AOwner); });
}

} // namespace quarvo
