/*
 * Offers the saved-view actions of a grid (reset, save, delete) through two front ends, a panel
 * and a tool bar, whose buttons come from one shared table. A click passes the button's tag, the
 * bound grid and the pop-up position to a single free function, which runs the dialogs and then
 * tells the grid what to restore, store or delete. The views drop-down is created here but handed
 * to the grid in SetQuarvoCxGrid. The grid is held in a QPointer, so clicks do nothing before it
 * is bound or after it is destroyed.
 */
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

namespace quarvo {

namespace {

// The tags, images and hint texts of the three buttons, in their order.
struct TControllerButton {
    qintptr Tag;
    int Image;
    quint16 Hint;
};
// The order must match the arrays of button fields in both constructors: entry 0 goes to the
// default button, 1 to save, 2 to delete. The tags must match the case labels in
// QuarvoCxViewSettingsButtonClick.
constexpr TControllerButton ControllerButtons[] = {{182, 581, 5154}, {183, 582, 5152}, {184, 583, 5153}};
constexpr int ButtonSize = 24;

} // namespace

void QuarvoCxViewSettingsButtonClick(TQuarvoCxGrid* AGrid, qintptr ATag, const QPoint& P) {
    if (!AGrid || !AGrid->QuarvoRootLevelView()) return;
    TQClass_QuarvoCxUserView* user = AGrid->QuarvoRootLevelView()->QuarvoCxUserView();
    switch (ATag) {
    case 182: AGrid->RestoreDefaultViewSettings(); break;
    case 183: {
        TQClass_QuarvoCxView* view = nullptr;
        // A confirmed dialog has to leave view set, because its name is read at once; a cancelled
        // one changes nothing.
        if (!ExecuteCxUserViewSaveDialog(user, view, P)) return;
        user->SetLastView(view->ViewName());
        AGrid->ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Store);
        AGrid->RefreshViewSettingsDropDown();
        break;
    }
    case 184: {
        const QString name = AGrid->CurrentViewSettingsName();
        if (name.isEmpty()) {
            MsgDlgPos(GetText(5151), GetText(5855), TMsgDlgType::mtInformation, P);
            return;
        }
        // Any answer but Yes, closing the box included, keeps the view.
        if (MsgDlgButtonsPos(Format(GetText(5150), {name}), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                             TMsgDlgBtn::mbNo, P, TMsgDlgType::mtConfirmation, 1) != mrYes)
            return;
        AGrid->ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Delete);
        user->SetLastView(QString());
        AGrid->ApplyViewSettingsAction(TQuarvoCxViewSettingsAction::vsa_Store);
        AGrid->RefreshViewSettingsDropDown();
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The panel

TQuarvoCxViewSettingsController::TQuarvoCxViewSettingsController(QWidget* AOwner) : TQuarvoPanel(AOwner) {
    LabelViews = new TQuarvoLabel(this);
    LabelViews->move(3, 5);
    LabelViews->SetCaption(GetTextColon(8807));
    Views = new TQuarvoCBDropDownList(this);
    Views->setObjectName(QStringLiteral("Views"));
    Views->setProperty("Sorted", true);
    // The drop-down starts 5 pixels after the label's text, so the whole row depends on the
    // caption's length.
    Views->setGeometry(LabelViews->RightEnd() + 5, 1, 200, Views->sizeHint().height());
    TQuarvoSpeedButton** buttons[] = {&TB_VSDefault, &TB_VSSave, &TB_VSDelete};
    int left = Views->x() + Views->width() + 1;
    for (int i = 0; i < 3; ++i) {
        auto* button = new TQuarvoSpeedButton(this);
        const TControllerButton& b = ControllerButtons[i];
        // Tag and grid are read at click time, so a grid bound after construction is reached too.
        button->QuarvoSetup(left, 0, 0, b.Tag, b.Hint, b.Image, [this, button](QWidget*) {
            QuarvoCxViewSettingsButtonClick(FQuarvoCxGrid, GetTag(button), button->PopupPos());
        });
        button->setAutoRaise(true);
        *buttons[i] = button;
        left += ButtonSize;
    }
    UpdateWidth();
}

// Reads the delete button's place, so it must run after the buttons are placed or moved. With a
// label ending at 60 the drop-down starts at 65 and the buttons at 266, 290 and 314; the panel
// ends 5 pixels after the last one.
void TQuarvoCxViewSettingsController::UpdateWidth() {
    setFixedSize(TB_VSDelete->x() + TB_VSDelete->width() + 5, std::max(ButtonSize, Views->y() + Views->height()));
}

void TQuarvoCxViewSettingsController::SetQuarvoCxGrid(TQuarvoCxGrid* Value) {
    FQuarvoCxGrid = Value;
    if (Value) Value->SetViewSettingsDropDown(Views);
}

void TQuarvoCxViewSettingsController::LanguageChanged() {
    // The old right end must be read before the caption changes. If it goes from 60 to 75, every
    // control moves 15 pixels right.
    const int oldRight = LabelViews->RightEnd();
    LabelViews->SetCaption(GetTextColon(8807));
    const int shift = LabelViews->RightEnd() - oldRight;
    for (QWidget* control : {static_cast<QWidget*>(Views), static_cast<QWidget*>(TB_VSDefault),
                             static_cast<QWidget*>(TB_VSSave), static_cast<QWidget*>(TB_VSDelete)})
        control->move(control->x() + shift, control->y());
    UpdateWidth();
}

// ---------------------------------------------------------------------------------------------------------------
// The tool bar

TQuarvoCxViewSettingsController2::TQuarvoCxViewSettingsController2(QWidget* AOwner) : TQuarvoToolbar(AOwner) {
    setFixedHeight(22);
    FDropdown_Views = new TQuarvoCBDropDownList(this);
    FDropdown_Views->setObjectName(QStringLiteral("Dropdown_Views"));
    FDropdown_Views->setProperty("Sorted", true);
    FDropdown_Views->setFixedWidth(200);
    FDropdown_Views->setToolTip(GetText(8807));
    AddUserDefinedControl(FDropdown_Views);
    TQuarvoToolButton** buttons[] = {&FTBtn_VSDefault, &FTBtn_VSSave, &FTBtn_VSDelete};
    for (int i = 0; i < 3; ++i) {
        const TControllerButton& b = ControllerButtons[i];
        *buttons[i] = AddToolButton(
            b.Tag, b.Image, b.Hint,
            [this](QWidget* Sender) {
                if (auto* button = qobject_cast<TQuarvoToolButton*>(Sender))
                    QuarvoCxViewSettingsButtonClick(FQuarvoCxGrid, GetTag(button), button->PopupPos());
            },
            TToolButtonStyle::tbsCheck);
    }
}

void TQuarvoCxViewSettingsController2::SetQuarvoCxGrid(TQuarvoCxGrid* Value) {
    FQuarvoCxGrid = Value;
    // Null only unbinds the clicks; the drop-down is passed to a real grid alone.
    if (Value) Value->SetViewSettingsDropDown(FDropdown_Views);
}

void TQuarvoCxViewSettingsController2::LanguageChanged() {
    FDropdown_Views->setToolTip(GetText(8807));
    // Buttons are looked up by tag, and one that is not found is skipped.
    for (const TControllerButton& b : ControllerButtons)
        if (TQuarvoToolButton* button = FindButton(b.Tag)) button->setToolTip(GetText(b.Hint));
}

} // namespace quarvo
