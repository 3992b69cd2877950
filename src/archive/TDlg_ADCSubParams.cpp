/*
 * Asks which enclosed levels are to be added below a starting level and hands the answer back as
 * four flags. The starting level fixes some of the boxes: SetLevelBoxes gives each one both a
 * state and the right to change it. ExecuteSubLevelsDialog sets the level, prepares the boxes,
 * runs the dialog and reads the boxes back only after OK.
 */
#include "archive/TDlg_ADCSubParams.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

TDlg_ADCSubParams::TDlg_ADCSubParams(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_ADCSubParams"));
    setWindowTitle(GetText(2925));
    auto* layout = new QVBoxLayout(this);
    // Returns the widget with its own type, so that one call can create, name, label and assign
    // any of the different controls.
    const auto make = []<class W>(W* AWidget, const char* AName, quint16 AText) {
        AWidget->setObjectName(QLatin1String(AName));
        AWidget->setText(GetText(AText));
        return AWidget;
    };
    LBHint = make(new QLabel(this), "LBHint", 2926);
    CB1 = make(new QCheckBox(this), "CB1", 2591);
    CB2 = make(new QCheckBox(this), "CB2", 2330);
    CB3 = make(new QCheckBox(this), "CB3", 1287);
    LBObj = make(new QLabel(this), "LBObj", 2927);
    RB1 = make(new QRadioButton(this), "RB1", 2928);
    RB2 = make(new QRadioButton(this), "RB2", 2929);
    // The two radio buttons share a parent and therefore exclude each other; with this start value
    // AAllObjects comes back false unless the user switches.
    RB1->setChecked(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{LBHint, CB1, CB2, CB3, LBObj, RB1, RB2})
        layout->addWidget(widget);
    auto* buttons = new QHBoxLayout;
    ButtonOK = make(new QPushButton(this), "ButtonOK", 1651);
    ButtonCancel = make(new QPushButton(this), "ButtonCancel", 1652);
    ButtonHelp = make(new QPushButton(this), "ButtonHelp", 2684);
    ButtonOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

// A locked box still counts, because the result is read from its check mark. From a project, CB1
// is off and CB2 is on, both locked, and CB3 is on but free: the caller gets projects false,
// objects true and measuring points as chosen.
void TDlg_ADCSubParams::SetLevelBoxes() {
    const auto set = [](QCheckBox* ABox, bool AChecked, bool AEnabled) {
        ABox->setChecked(AChecked);
        ABox->setEnabled(AEnabled);
    };
    switch (InitialType) {
    case TADC_TreeEntryType::AdcTet_Database:
        set(CB1, true, false);
        set(CB2, true, true);
        set(CB3, true, true);
        break;
    case TADC_TreeEntryType::AdcTet_Project:
        set(CB1, false, false);
        set(CB2, true, false);
        set(CB3, true, true);
        break;
    // Also taken for AdcTet_Unknown, the value InitialType has until a caller sets it: only CB3
    // stays ticked, and nothing can be changed.
    default:
        set(CB1, false, false);
        set(CB2, false, false);
        set(CB3, true, false);
        break;
    }
}

void TDlg_ADCSubParams::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // Each showing starts from the table again, so ticks from an earlier showing do not survive.
    SetLevelBoxes();
}

bool ExecuteSubLevelsDialog(TADC_TreeEntryType ALevel, bool& AProjects, bool& AObjects, bool& AMeasuringPoints,
                            bool& AAllObjects, const QPoint& APosition) {
    TDlg_ADCSubParams dialog;
    dialog.InitialType = ALevel;
    // The boxes are set before the dialog is handed on, also where it is answered without being shown.
    dialog.SetLevelBoxes();
    dialog.MoveToPosition(APosition, TEW_PosType::ewpt_Center);
    // On any other result the four outputs keep the values the caller gave them.
    if (ExecModal(dialog) != mrOk) return false;
    AProjects = dialog.CB1->isChecked();
    AObjects = dialog.CB2->isChecked();
    AMeasuringPoints = dialog.CB3->isChecked();
    AAllObjects = dialog.RB2->isChecked();
    return true;
}

} // namespace quarvo
