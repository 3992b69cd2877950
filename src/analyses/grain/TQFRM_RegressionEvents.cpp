/*
 * Two property pages that write straight into the object behind FPropQuarvo: each user action
 * reads the controls and calls that object's setters. SetupEdits carries the data the other way,
 * and it runs inside InSetup so that the handlers, which check FInSetup, stay quiet while the
 * controls are filled. On the event page the chosen data type is recovered from the text of the
 * list item, so the item format and its parsing belong together. On the action page the target
 * field decides which value control is shown, so a new field rebuilds the value controls.
 */
#include "analyses/grain/TQFRM_RegressionEvents.h"

#include "analyses/grain/AnalysisPageKit.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using analysispages::FitPage;
using analysispages::PageLabel;

QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionMesValueEvent)
QUARVO_FRAME_CLASS_IMPL(TQFRM_EventFieldAction)

namespace {

// Class number asked for with HasAsParent; an event below such an object is offered only two of
// the four triggers.
constexpr quint16 CheckedFixedLineClass = 1359;

// A choice in a drop-down list by the user (not while the page fills it).
void OnChoice(QObject* AContext, QComboBox* ABox, const bool& AInSetup, std::function<void()> AHandler) {
    // Qt emits activated only for a choice by the user, also when the same item is chosen again,
    // and not for setCurrentIndex. The lambda holds a reference to the flag and so sees its state
    // at the moment of the choice; the flag must live as long as AContext, whose end cuts the
    // connection.
    QObject::connect(ABox, &QComboBox::activated, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

QGridLayout* PageGrid(QWidget* APage, QWidget* APanel) {
    auto* Grid = new QGridLayout;
    analysispages::PageLayout(APage, APanel)->addLayout(Grid);
    return Grid;
}

// The descriptor in the last brackets of a data-type item.
QString ItemDescriptor(const QString& AItem) {
    // A type name may hold brackets of its own: from "Force [kN] [F1]" the descriptor is F1, so
    // the first pair would be the wrong one.
    return LastBracketContent(AItem, QLatin1Char('['), QLatin1Char(']'));
}

} // namespace

// ---- measurement-value event ----

TQFRM_RegressionMesValueEvent::TQFRM_RegressionMesValueEvent(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_DestDatatype(PageLabel(FramePanel, "LB_DestDatatype", GetTextColon(6420))),
      DropDown_Datatypes(NamedWidget<TQuarvoComboBox>(FramePanel, "DropDown_Datatypes")),
      LB_TriggerAt(PageLabel(FramePanel, "LB_TriggerAt", GetTextColon(8586))),
      RB_Exceed(NamedWidget<QRadioButton>(FramePanel, "RB_Exceed")),
      RB_Below(NamedWidget<QRadioButton>(FramePanel, "RB_Below")),
      RB_BelowOrExceed(NamedWidget<QRadioButton>(FramePanel, "RB_BelowOrExceed")),
      RB_InRange(NamedWidget<QRadioButton>(FramePanel, "RB_InRange")) {
    // FramePanel has to be declared before the other controls, because members are initialised in
    // declaration order and the others are created on it.
    RB_Exceed->setText(GetText(8587));
    RB_Below->setText(GetText(8588));
    RB_BelowOrExceed->setText(GetText(8589));
    RB_InRange->setText(GetText(8598));
    QGridLayout* Grid = PageGrid(this, FramePanel);
    Grid->addWidget(LB_DestDatatype, 0, 0);
    Grid->addWidget(DropDown_Datatypes, 0, 1);
    Grid->addWidget(LB_TriggerAt, 1, 0, Qt::AlignTop);
    // The first button shares row 1 with the trigger label; the four buttons fill rows 1 to 4 of
    // the second column.
    int Row = 1;
    for (QRadioButton* RB : {RB_Exceed, RB_Below, RB_BelowOrExceed, RB_InRange}) {
        Grid->addWidget(RB, Row++, 1);
        OnClick(this, RB, FInSetup, [this] { TriggerClick(); });
    }
    Grid->setColumnStretch(1, 1);
    OnChoice(this, DropDown_Datatypes, FInSetup, [this] { DataTypeChange(); });
    FitPage(this, FramePanel);
}

// Null when no object is set or it is of another class; the methods below test for that before
// they use it.
TQClass_RegressionMesValueEvent* TQFRM_RegressionMesValueEvent::Event() const {
    return dynamic_cast<TQClass_RegressionMesValueEvent*>(FPropQuarvo);
}

// Takes the first item whose descriptor matches the stored one. Without a match, or without an
// event, the index stays -1 and the list shows no selection.
void TQFRM_RegressionMesValueEvent::SelectStoredDataType() {
    const TQClass_RegressionMesValueEvent* E = Event();
    int Index = -1;
    for (int i = 0; E && i < DropDown_Datatypes->count() && Index < 0; ++i)
        if (SameText(ItemDescriptor(DropDown_Datatypes->itemText(i)), E->EventDestDataType())) Index = i;
    DropDown_Datatypes->setCurrentIndex(Index);
}

void TQFRM_RegressionMesValueEvent::SetupEdits() {
    TQClass_RegressionMesValueEvent* E = Event();
    if (!E) return;
    InSetup(FInSetup, [&] {
        DropDown_Datatypes->clear();
        TStringList Descriptors;
        E->GetPossibleDataTypes(Descriptors);
        const TQClass_Database* Database = E->FrameDatabase();
        const TQClass_MeasurementDescription* Description = Database ? Database->MeasurementDescription() : nullptr;
        // A descriptor without a known type, or without a database description, serves as its own
        // name: F1 then becomes "F1 [F1]". The brackets must stay, as ItemDescriptor reads the
        // descriptor back from them.
        for (int i = 0; i < Descriptors.Count(); ++i) {
            const TQClass_MeasurementDataType* Type =
                Description ? Description->DATATYPE_COMPLEX_FindDataType(Descriptors[i]) : nullptr;
            const QString Name = Type ? Type->GetUserClassName() : Descriptors[i];
            DropDown_Datatypes->addItem(Name + QStringLiteral(" [") + Descriptors[i] + QLatin1Char(']'));
        }
        // Needs the filled list, since it searches the item texts.
        SelectStoredDataType();
        const bool FixedLine = E->HasAsParent(CheckedFixedLineClass);
        // Set in both directions, so a page that is filled again for another event shows the two
        // buttons again.
        RB_BelowOrExceed->setVisible(!FixedLine);
        RB_InRange->setVisible(!FixedLine);
        // The stored trigger is used as an index, so this order has to follow the numeric values
        // of TEventTrigger. A value outside 0 to 3 checks no button.
        QRadioButton* const Buttons[] = {RB_Exceed, RB_Below, RB_BelowOrExceed, RB_InRange};
        const int Trigger = int(E->EventTrigger());
        if (Trigger >= 0 && Trigger < 4) Buttons[Trigger]->setChecked(true);
    });
}

void TQFRM_RegressionMesValueEvent::TriggerClick() {
    TQClass_RegressionMesValueEvent* E = Event();
    if (!E) return;
    // Exceed is the fallback: it is stored whenever none of the other three buttons is checked.
    const TEventTrigger Trigger = RB_Below->isChecked()          ? TEventTrigger::mvet_OnBelow
                                  : RB_BelowOrExceed->isChecked() ? TEventTrigger::mvet_OnExceedOrBelow
                                  : RB_InRange->isChecked()       ? TEventTrigger::mvet_OnGoodValue
                                                                  : TEventTrigger::mvet_OnExceed;
    E->SetEventTrigger(Trigger);
}

void TQFRM_RegressionMesValueEvent::DataTypeChange() {
    TQClass_RegressionMesValueEvent* E = Event();
    if (!E) return;
    const QString Descriptor = ItemDescriptor(DropDown_Datatypes->currentText());
    // Choosing the current type again also lands here; leaving now avoids a needless question and
    // keeps the actions.
    if (SameText(Descriptor, E->EventDestDataType())) return;
    TQClass_EventFieldActions* Actions = E->EventFieldActions();
    if (!Actions || Actions->Count() == 0) {
        E->SetEventDestDataType(Descriptor);
        return;
    }
    // The list already shows the new type while the question is open. Every answer but Yes counts
    // as a refusal, so the selection has to be set back to the type the event still holds.
    if (MsgDlgButtonsRes(10195, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes) {
        InSetup(FInSetup, [&] { SelectStoredDataType(); });
        return;
    }
    // The child nodes are refreshed last, after the actions are gone, so that the tree does not
    // keep nodes for deleted actions.
    E->SetEventDestDataType(Descriptor);
    Actions->FreeAll();
    E->TreeViewUI_RefreshChildNodes(false);
}

// ---- field action ----

TQFRM_EventFieldAction::TQFRM_EventFieldAction(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_DestField(PageLabel(FramePanel, "LB_DestField", GetTextColon(5050))),
      CBX_DestFieldNames(NamedWidget<TQuarvoComboBox>(FramePanel, "CBX_DestFieldNames")),
      LB_DestFieldValue(PageLabel(FramePanel, "LB_DestFieldValue", GetTextColon(8585))),
      CBX_AlarmValues(NamedWidget<TQuarvoComboBox>(FramePanel, "CBX_AlarmValues")),
      Edit_DestFieldValue(NamedWidget<TQuarvoEdit>(FramePanel, "Edit_DestFieldValue")) {
    QGridLayout* Grid = PageGrid(this, FramePanel);
    Grid->addWidget(LB_DestField, 0, 0);
    Grid->addWidget(CBX_DestFieldNames, 0, 1);
    Grid->addWidget(LB_DestFieldValue, 1, 0);
    // the code list and the free edit share one place; the edit shows until a code list is found
    Grid->addWidget(CBX_AlarmValues, 1, 1);
    Grid->addWidget(Edit_DestFieldValue, 1, 1);
    CBX_AlarmValues->hide();
    Grid->setColumnStretch(1, 1);
    OnChoice(this, CBX_DestFieldNames, FInSetup, [this] { DestFieldChange(); });
    OnChoice(this, CBX_AlarmValues, FInSetup, [this] { AlarmValueChange(); });
    OnText(this, Edit_DestFieldValue, FInSetup, [this] { DestFieldValueChange(); });
    FitPage(this, FramePanel);
}

TQClass_EventFieldAction* TQFRM_EventFieldAction::Action() const {
    return dynamic_cast<TQClass_EventFieldAction*>(FPropQuarvo);
}

void TQFRM_EventFieldAction::SetupValueControls() {
    const TQClass_EventFieldAction* A = Action();
    if (!A) return;
    InSetup(FInSetup, [&] {
        // With Lindquell on, the codes are not even asked for, and the list and the visibility of
        // both controls are left alone: the state from the constructor stands, with the list
        // hidden and the edit shown.
        const bool Lindquell = QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->Lindquell;
        TStringList Codes;
        int Selected = -1;
        const bool WithCodes = !Lindquell && A->GetPossibleEventCodes(Codes, Selected);
        if (!Lindquell) {
            CBX_AlarmValues->clear();
            // Each item carries the pointer to its code object as a void pointer made from a
            // TObject pointer; AlarmValueChange relies on exactly that. The page does not free
            // these objects.
            for (int i = 0; WithCodes && i < Codes.Count(); ++i)
                CBX_AlarmValues->addItem(Codes[i], QVariant::fromValue(static_cast<void*>(Codes.Objects(i))));
            CBX_AlarmValues->setCurrentIndex(Selected);
            CBX_AlarmValues->setVisible(WithCodes);
            Edit_DestFieldValue->setVisible(!WithCodes);
        }
        // The edit gets the stored value even while it is hidden behind the code list.
        Edit_DestFieldValue->setText(A->EventValue());
    });
}

void TQFRM_EventFieldAction::SetupEdits() {
    const TQClass_EventFieldAction* A = Action();
    if (!A) return;
    InSetup(FInSetup, [&] {
        CBX_DestFieldNames->clear();
        TStringList Names;
        A->GetPossibleDestFieldNames(Names);
        for (int i = 0; i < Names.Count(); ++i) CBX_DestFieldNames->addItem(Names[i]);
        // findText gives -1 for a stored field that is not among the possible ones, which leaves
        // the list without a selection.
        CBX_DestFieldNames->setCurrentIndex(CBX_DestFieldNames->findText(A->EventDestField()));
    });
    SetupValueControls();
}

void TQFRM_EventFieldAction::DestFieldChange() {
    TQClass_EventFieldAction* A = Action();
    if (!A) return;
    // The field is stored first, because SetupValueControls asks the action itself for the codes
    // and would otherwise work with the previous field.
    A->SetEventDestField(CBX_DestFieldNames->currentText());
    SetupValueControls();
    RefreshClassName();
}

void TQFRM_EventFieldAction::AlarmValueChange() {
    TQClass_EventFieldAction* A = Action();
    if (!A) return;
    // The void pointer must go back to TObject before the dynamic_cast, as it was stored from that
    // type. An item without data yields null, and then no value is stored.
    const auto* Code =
        dynamic_cast<const TQClass_DictionaryCode*>(static_cast<TObject*>(CBX_AlarmValues->currentData().value<void*>()));
    // A code object with an empty code leaves the stored value as it is.
    if (Code && !Code->Code().isEmpty()) A->SetEventValue(Code->Code());
    RefreshClassName();
}

void TQFRM_EventFieldAction::DestFieldValueChange() {
    TQClass_EventFieldAction* A = Action();
    if (!A) return;
    // Free text is passed on as it stands, an empty text included, unlike an empty code from the
    // list.
    A->SetEventValue(Edit_DestFieldValue->text());
    RefreshClassName();
}

// Called by RegisterRegressionSettingsPages, so one call there covers these two pages as well.
void RegisterRegressionEventPages() {
    RegisterPropertyFrameClass(TQFRM_RegressionMesValueEvent::Class());
    RegisterPropertyFrameClass(TQFRM_EventFieldAction::Class());
}

} // namespace quarvo
