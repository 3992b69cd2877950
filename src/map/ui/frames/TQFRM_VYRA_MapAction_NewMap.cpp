/*
 * Collects name, coordinate system and background choice for a new stored map and hands them to
 * the action. SetupEdits puts the controls back to their defaults, so earlier entries are not
 * kept. Button and Enter key both end in Btn_OkClick, which checks the name for a duplicate before
 * it has the map created.
 */
#include "map/ui/frames/TQFRM_VYRA_MapAction_NewMap.h"

#include "base/QuarvoTexts.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "map/ui/frames/MapActionFrameSupport.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapAction_NewMap)

TQFRM_VYRA_MapAction_NewMap::TQFRM_VYRA_MapAction_NewMap(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Name(new TQuarvoLabel(this)), Edit_Name(new TQuarvoEdit(this)),
      Check_UseOSM(new TQuarvoCheckBox(this)), LB_RequireOnlineConnection(new TQuarvoLabel(this)),
      LB_EPSG(new TQuarvoLabel(this)), BtnEdit_EPSG(new TQuarvoButtonEdit(this)), Btn_Ok(new TQuarvoButton(this)) {
    SetAlignClient(true);
    LB_Name->setObjectName(QStringLiteral("LB_Name"));
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    Check_UseOSM->setObjectName(QStringLiteral("Check_UseOSM"));
    LB_RequireOnlineConnection->setObjectName(QStringLiteral("LB_RequireOnlineConnection"));
    LB_EPSG->setObjectName(QStringLiteral("LB_EPSG"));
    BtnEdit_EPSG->setObjectName(QStringLiteral("BtnEdit_EPSG"));
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    LB_Name->setText(GetTextColon(4937));
    Check_UseOSM->setText(GetText(10237));
    LB_RequireOnlineConnection->setText(GetText(10238));
    LB_EPSG->setText(GetTextColon(8563));
    // Read-only, so the code comes only from the preset or the dialog, and the toInt calls below
    // never meet typed text.
    BtnEdit_EPSG->setReadOnly(true);
    Btn_Ok->setText(GetText(10234));
    Panel_Bottom = MakeMapActionBottomPanel(
        this, [this] { return Action(); }, Btn_Back);

    auto* grid = new QGridLayout;
    grid->addWidget(LB_Name, 0, 0);
    grid->addWidget(Edit_Name, 0, 1);
    grid->addWidget(Check_UseOSM, 1, 1);
    grid->addWidget(LB_RequireOnlineConnection, 2, 1);
    grid->addWidget(LB_EPSG, 3, 0);
    grid->addWidget(BtnEdit_EPSG, 3, 1);
    grid->addWidget(Btn_Ok, 4, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    outer->addWidget(Panel_Bottom);

    connect(Edit_Name, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });
    // Enter does not depend on the button being enabled, which is why Btn_OkClick tests for an
    // empty name itself.
    connect(Edit_Name, &QLineEdit::returnPressed, this, [this] { GuardedCall([&] { Btn_OkClick(); }); });
    connect(BtnEdit_EPSG->Button(), &QToolButton::clicked, this,
            [this] { GuardedCall([&] { BtnEdit_EPSGButtonClick(); }); });
    connect(Btn_Ok, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { Btn_OkClick(); }); });
}

TQClass_VYRA_MapAction_NewMap* TQFRM_VYRA_MapAction_NewMap::Action() const {
    return dynamic_cast<TQClass_VYRA_MapAction_NewMap*>(FPropQuarvo);
}

void TQFRM_VYRA_MapAction_NewMap::SetupEdits() {
    FInSetup = true;
    if (TQClass_VYRA_MapAction_NewMap* action = Action()) setWindowTitle(action->ActionName());
    Edit_Name->clear();
    Check_UseOSM->setChecked(true);
    BtnEdit_EPSG->setText(QStringLiteral("3785"));
    // clear() emits no textChanged when the edit was already empty, so the button state is set
    // explicitly.
    UpdateOkButton();
    FInSetup = false;
}

void TQFRM_VYRA_MapAction_NewMap::UpdateOkButton() {
    Btn_Ok->setEnabled(!Edit_Name->text().isEmpty());
}

void TQFRM_VYRA_MapAction_NewMap::BtnEdit_EPSGButtonClick() {
    // The variable goes in as the dialog's preset and comes back as the chosen code. When the
    // dialog returns false, the edit keeps its old text.
    int code = BtnEdit_EPSG->text().toInt();
    if (ExecuteCRSDialog(this, code)) BtnEdit_EPSG->setText(QString::number(code));
}

void TQFRM_VYRA_MapAction_NewMap::Btn_OkClick() {
    TQClass_VYRA_MapAction_NewMap* action = Action();
    if (!action || Edit_Name->text().isEmpty()) return;
    // Check and creation use the same trimmed name: " Nord " is looked up and created as "Nord".
    const QString name = Edit_Name->text().trimmed();
    // The question is asked only when the name exists, because && stops at a false check. Any
    // answer other than 6 leaves without creating a map, and the entries stay for a correction.
    if (action->CheckNameExisting(name) &&
        MsgDlgButtons(GetTextFmt(10236, {name}), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != 6)
        return;
    action->NewMap(name, Check_UseOSM->isChecked(), BtnEdit_EPSG->text().toInt());
}

} // namespace quarvo
