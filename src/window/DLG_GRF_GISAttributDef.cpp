/*
 * Asks for an object type and returns its descriptor in place of the current one. WorkDesc holds
 * the descriptor throughout: ExecuteAttrStrDlg presets it, FormActivate shows and selects it, and
 * ButtonOKClick replaces it only when the choice is accepted. The result code tells the caller
 * whether anything changed, so an unchanged choice ends as a cancel.
 */
#include "window/DLG_GRF_GISAttributDef.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quarvo {

namespace {

// The special type of the object types that can serve as an attribute structure.
constexpr int AttributeSpecialType = 5;

} // namespace

TDlgAttrStr::TDlgAttrStr(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LB1(new QLabel(this)), Att(new QLabel(this)), LBArten(new QLabel(this)),
      SysTypes(new TQuarvoListView(this)), ButtonOK(new QPushButton(this)), ButtonCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("DlgAttrStr"));
    setWindowTitle(GetText(2745));
    resize(426, 221);
    LB1->setText(GetText(2746));
    LB1->setGeometry(8, 8, 410, 16);
    Att->setObjectName(QStringLiteral("Att"));
    QFont Bold = Att->font();
    Bold.setBold(true);
    Att->setFont(Bold);
    Att->setStyleSheet(QStringLiteral("color: navy"));
    Att->setGeometry(8, 26, 410, 18);
    auto* Line = new QFrame(this);
    Line->setFrameShape(QFrame::HLine);
    Line->setGeometry(8, 48, 410, 2);
    LBArten->setText(GetText(2329));
    LBArten->setGeometry(8, 54, 410, 16);
    SysTypes->setObjectName(QStringLiteral("SysTypes"));
    SysTypes->SetColumnCount(2);
    SysTypes->setRootIsDecorated(false);
    SysTypes->setHeaderHidden(true);
    // The two columns take 280 + 85 = 365 of the list's 410 pixels, which leaves 45 for the frame
    // and a vertical scroll bar.
    SysTypes->setColumnWidth(0, 280);
    SysTypes->setColumnWidth(1, 85);
    SysTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SysTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    SysTypes->setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid #d0d0d0; }"));
    SysTypes->setSortingEnabled(true);
    SysTypes->sortByColumn(0, Qt::AscendingOrder);
    SysTypes->setGeometry(8, 72, 410, 110);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(GetText(1651));
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(254, 190, 80, 24);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(GetText(1652));
    ButtonCancel->setGeometry(338, 190, 80, 24);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlgAttrStr::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // FormActivate throws for an unknown descriptor, so it is run through GuardedCall and not
    // directly from the event.
    GuardedCall([&] { FormActivate(); });
}

void TDlgAttrStr::FormActivate() {
    // The list is emptied before anything can throw. After an unknown descriptor it therefore
    // stays empty, OK finds no selection and cancels, and the caller's descriptor is kept.
    SysTypes->Clear();
    if (WorkDesc.isEmpty()) {
        Att->setText(GetText(2454));
    } else {
        // Missing definitions count as a type that was not found, so a non-empty descriptor then
        // ends in the same error.
        const TQClass_ObjectType* Type =
            QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(WorkDesc, false) : nullptr;
        if (!Type) {
            Att->setText(WorkDesc);
            throw EQuarvoError::CreateResFmt(2747, {WorkDesc});
        }
        Att->setText(Type->GetUserClassName());
    }
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*SysTypes->ListViewHandler(), AttributeSpecialType,
                                                                   QString());
    // Comes after filling, since the entry to select has to exist first.
    SysTypes->TrySelectItemByDesc(WorkDesc);
}

void TDlgAttrStr::ButtonOKClick() {
    QString Chosen;
    if (!SysTypes->SelectedDesc(Chosen)) {
        done(mrCancel);
        return;
    }
    // A first choice replaces nothing, so it is accepted without a question.
    if (WorkDesc.isEmpty()) {
        WorkDesc = Chosen;
        done(mrOk);
        return;
    }
    // With "ABC" current and "abc" chosen, the comparison gives 0 and the dialog cancels, so the
    // caller does not treat it as a change.
    if (Chosen.compare(WorkDesc, Qt::CaseInsensitive) == 0) {
        done(mrCancel);
        return;
    }
    // Any answer but yes returns with WorkDesc unchanged and the dialog still open, so the user
    // can pick another type.
    if (MsgDlgButtonsRes(2748, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    WorkDesc = Chosen;
    done(mrOk);
}

// ADescriptor is written only after OK; otherwise it keeps the caller's value.
bool ExecuteAttrStrDlg(QString& ADescriptor) {
    TDlgAttrStr Dialog;
    Dialog.WorkDesc = ADescriptor;
    Dialog.MoveToParentCenter();
    if (ExecModal(Dialog) != mrOk) return false;
    ADescriptor = Dialog.WorkDesc;
    return true;
}

} // namespace quarvo
