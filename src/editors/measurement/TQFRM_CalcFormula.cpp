/*
 * Two property frames edit an object in place: one a calculation formula, the other a code scan
 * configuration. SetupEdits copies the object into the controls while FInSetup is set; after that
 * the signal handlers write each change straight back, with no separate apply step. FInSetup and
 * the signal blockers keep the frames' own fills from being taken for user input. Field and data
 * type lists show entries with the name in square brackets, and that name is what is stored and
 * compared. The formula frame fills its lists when it receives an object, the scan frame on each
 * SetupEdits.
 */
#include "editors/measurement/TQFRM_CalcFormula.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_CalcFormula)
QUARVO_FRAME_CLASS_IMPL(TQFRM_CodeScanConfig)

namespace {

// The change code of a renamed formula.
constexpr quint16 FormulaNameChangeCode = 208;
constexpr int FormulaFrameHeight = 790;
// The macro dialog's modes for a formula and a condition: the properties they edit.
constexpr int FormulaMacroMode = 2;
constexpr int ConditionMacroMode = 3;

// Qt selects the first item added to an empty combo box and reports the change. Without the
// blocker, filling a list would store its first entry in the edited object.
void FillChoices(TQuarvoCBDropDownList* ABox, const TStringList& AList) {
    const QSignalBlocker Block(ABox);
    ABox->clear();
    for (int i = 0; i < AList.Count(); ++i) ABox->addItem(AList.Strings(i));
}

// The entry whose bracketed name is AKey; none (-1) selected when no entry has it.
void SelectByKey(TQuarvoCBDropDownList* ABox, const QString& AKey) {
    const QSignalBlocker Block(ABox);
    int Index = -1;
    // The test of Index stops the walk at the first match. An empty key skips the walk, so it
    // selects nothing instead of an entry that has no bracketed name.
    for (int i = 0; i < ABox->count() && Index < 0 && !AKey.isEmpty(); ++i)
        if (LastBracketContent(ABox->itemText(i), QLatin1Char('['), QLatin1Char(']')) == AKey) Index = i;
    ABox->setCurrentIndex(Index);
}

// For an entry "Chloride [CL]" the key is "CL". It is taken from the current text, so it must be
// read after the selection has changed.
QString SelectedKey(const TQuarvoCBDropDownList* ABox) {
    return LastBracketContent(ABox->currentText(), QLatin1Char('['), QLatin1Char(']'));
}

QString NotSelectedEntry() {
    return QLatin1Char('(') + GetText(2454) + QLatin1Char(')');
}

} // namespace

// Collects the fields an object can refer to, from the data type or the table structure above it.
// When both exist, AStructureFirst decides; when there is one, that one is used. The list is
// cleared first, so it ends up empty when neither is found.
void CalcFieldChoices(const TQ_Quarvo& AObject, bool AStructureFirst, TStringList& AList) {
    AList.Clear();
    const auto* Type = AObject.GetParentClass<TQClass_MeasurementDataType>();
    const auto* Structure = AObject.GetParentClass<TQClass_TableStructure>();
    if (Type && (!AStructureFirst || !Structure)) {
        // Also reached with AStructureFirst set when there is no table structure. A structure
        // without field definitions does not fall back to the data type: the list then stays
        // empty.
        Type->FIELDDEFS_GetFieldNames(AList, {TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader});
    } else if (Structure && Structure->GetFieldDefs()) {
        Structure->GetFieldDefs()->GetNameDescriptorList(AList);
    }
}

// ---- TQFRM_CalcFormula ----

TQFRM_CalcFormula::TQFRM_CalcFormula(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), lbl_Name(new TQuarvoLabel(FramePanel)),
      edt_Name(new TQuarvoEdit(FramePanel)), lbl_DestinationFLD(new TQuarvoLabel(FramePanel)),
      CmB_Destination(new TQuarvoCBDropDownList(FramePanel)), lbl_Du(new TQuarvoLabel(FramePanel)),
      lbl_Formel(new TQuarvoLabel(FramePanel)), tbx_Formel(new TQuarvoButtonEdit(FramePanel)),
      lbl_Bedingung(new TQuarvoLabel(FramePanel)), tbx_Bedingung(new TQuarvoButtonEdit(FramePanel)),
      grb_Options(new TQuarvoGroupBox(FramePanel)), CBx_Active(new TQuarvoCheckBox(grb_Options)),
      CBx_Overwrite(new TQuarvoCheckBox(grb_Options)), GBx_Environment(new TQuarvoGroupBox(grb_Options)),
      CBx_OnlyFull(new TQuarvoCheckBox(GBx_Environment)), CBx_LastValid(new TQuarvoCheckBox(GBx_Environment)),
      CBx_ConditionChange(new TQuarvoCheckBox(GBx_Environment)),
      Cbx_ExecuteOnDuplicate(new TQuarvoCheckBox(GBx_Environment)),
      Cbx_ExecuteOnDestReadOnly(new TQuarvoCheckBox(GBx_Environment)), CBx_ProvideText(new TQuarvoCheckBox(grb_Options)),
      cbx_Macro(new TQuarvoCheckBox(grb_Options)), lbl_Action(new TQuarvoLabel(grb_Options)),
      CmB_Action(new TQuarvoCBDropDownList(grb_Options)), lbl_DestinationDAT(new TQuarvoLabel(grb_Options)),
      CmB_DestinationDataType(new TQuarvoCBDropDownList(grb_Options)), lbl_EventFLD(new TQuarvoLabel(grb_Options)),
      CB_EventField(new TQuarvoCBDropDownList(grb_Options)), lbl_EvFu(new TQuarvoLabel(grb_Options)),
      grp_DTLOptions(new TQuarvoGroupBox(FramePanel)), rbt_max(new TQuarvoRadioButton(grp_DTLOptions)),
      rbt_min(new TQuarvoRadioButton(grp_DTLOptions)), rbt_zero(new TQuarvoRadioButton(grp_DTLOptions)),
      rbt_value(new TQuarvoRadioButton(grp_DTLOptions)), EDDTLValue(new TQuarvoEdit(grp_DTLOptions)),
      grp_Comment(new TQuarvoGroupBox(FramePanel)), mem_Comment(new TQuarvoMemo(grp_Comment)) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    setMinimumHeight(FormulaFrameHeight);
    const std::pair<QWidget*, const char*> Names[] = {
        {edt_Name, "edt_Name"}, {CmB_Destination, "CmB_Destination"}, {lbl_Du, "lbl_Du"},
        {tbx_Formel, "tbx_Formel"}, {tbx_Bedingung, "tbx_Bedingung"}, {CmB_Action, "CmB_Action"},
        {CmB_DestinationDataType, "CmB_DestinationDataType"}, {CB_EventField, "CB_EventField"},
        {lbl_EvFu, "lbl_EvFu"}, {EDDTLValue, "EDDTLValue"}, {mem_Comment, "mem_Comment"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));

    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Grid = new QGridLayout(FramePanel);
    Grid->addWidget(lbl_Name, 0, 0);
    Grid->addWidget(edt_Name, 0, 1);
    Grid->addWidget(lbl_DestinationFLD, 1, 0);
    Grid->addWidget(CmB_Destination, 1, 1);
    Grid->addWidget(lbl_Du, 1, 2);
    Grid->addWidget(lbl_Formel, 2, 0);
    Grid->addWidget(tbx_Formel, 2, 1, 1, 2);
    Grid->addWidget(lbl_Bedingung, 3, 0);
    Grid->addWidget(tbx_Bedingung, 3, 1, 1, 2);
    Grid->addWidget(grb_Options, 4, 0, 1, 3);
    Grid->addWidget(grp_DTLOptions, 5, 0, 1, 3);
    Grid->addWidget(grp_Comment, 6, 0, 1, 3);
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(6, 1);
    auto* Options = new QGridLayout(grb_Options);
    Options->addWidget(CBx_Active, 0, 0, 1, 3);
    Options->addWidget(CBx_Overwrite, 1, 0, 1, 3);
    Options->addWidget(GBx_Environment, 2, 0, 1, 3);
    Options->addWidget(CBx_ProvideText, 3, 0, 1, 2);
    Options->addWidget(cbx_Macro, 3, 2);
    Options->addWidget(lbl_Action, 4, 0);
    Options->addWidget(CmB_Action, 4, 1, 1, 2);
    Options->addWidget(lbl_DestinationDAT, 5, 0);
    Options->addWidget(CmB_DestinationDataType, 5, 1, 1, 2);
    Options->addWidget(lbl_EventFLD, 6, 0);
    Options->addWidget(CB_EventField, 6, 1);
    Options->addWidget(lbl_EvFu, 6, 2);
    Options->setColumnStretch(1, 1);
    auto* Environment = new QVBoxLayout(GBx_Environment);
    for (QWidget* W : {CBx_OnlyFull, CBx_LastValid, CBx_ConditionChange, Cbx_ExecuteOnDuplicate,
                       Cbx_ExecuteOnDestReadOnly})
        Environment->addWidget(W);
    auto* DTL = new QGridLayout(grp_DTLOptions);
    DTL->addWidget(rbt_max, 0, 0);
    DTL->addWidget(rbt_min, 1, 0);
    DTL->addWidget(rbt_zero, 2, 0);
    DTL->addWidget(rbt_value, 3, 0);
    DTL->addWidget(EDDTLValue, 3, 1);
    auto* Comment = new QVBoxLayout(grp_Comment);
    Comment->addWidget(mem_Comment);

    lbl_Name->SetCaption(GetTextColon(7657));
    lbl_DestinationFLD->SetCaption(GetTextColon(4139));
    lbl_Formel->SetCaption(GetTextColon(6948));
    lbl_Bedingung->SetCaption(GetText(4088));
    grb_Options->setTitle(GetText(1367));
    CBx_Active->setText(GetText(6477));
    CBx_Overwrite->setText(GetText(6486));
    GBx_Environment->setTitle(GetTextCapitalized(6116));
    CBx_OnlyFull->setText(GetText(6485));
    CBx_LastValid->setText(GetText(6083));
    CBx_ConditionChange->setText(GetText(6192));
    Cbx_ExecuteOnDuplicate->setText(GetText(2706));
    Cbx_ExecuteOnDestReadOnly->setText(GetText(3079));
    CBx_ProvideText->setText(GetText(6187));
    cbx_Macro->setText(GetText(5935));
    lbl_Action->SetCaption(GetTextColon(6190));
    // The order matters: SetupEdits and CmB_ActionChange treat index 1 as copying the record and
    // index 0 as doing nothing. The handlers are connected further down, so adding the items
    // triggers none.
    CmB_Action->addItems({GetText(6916), GetText(6189)});
    lbl_DestinationDAT->SetCaption(GetTextColon(7822));
    lbl_EventFLD->SetCaption(GetTextColon(3930));
    grp_DTLOptions->setTitle(GetTextColon(5664));
    rbt_max->setText(GetText(5671));
    rbt_min->setText(GetText(5672));
    rbt_zero->setText(GetText(5675));
    rbt_value->setText(GetTextColon(6969));
    grp_Comment->setTitle(GetText(1825));
    tbx_Formel->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    tbx_Bedingung->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    // Wraps a handler so that it is skipped during setup and otherwise runs inside GuardedCall.
    // FInSetup is read when the signal arrives, not when it is connected. The inner lambda copies
    // the member pointer, so it stays valid after the constructor has returned.
    const auto Guarded = [this](void (TQFRM_CalcFormula::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(edt_Name, &QLineEdit::textChanged, this, Guarded(&TQFRM_CalcFormula::edt_NameChange));
    // textChanged is also emitted by setText, not just by typing, hence the test of FInSetup here
    // and in the other text slots. Each keystroke goes straight into the formula.
    connect(tbx_Formel, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && Formula()) Formula()->SetFormula(tbx_Formel->text());
    });
    connect(tbx_Bedingung, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && Formula()) Formula()->SetCondition(tbx_Bedingung->text());
    });
    connect(tbx_Formel, &TQuarvoButtonEdit::ButtonClick, this, Guarded(&TQFRM_CalcFormula::tbx_FormelButtonClick));
    connect(tbx_Bedingung, &TQuarvoButtonEdit::ButtonClick, this,
            Guarded(&TQFRM_CalcFormula::tbx_BedingungButtonClick));
    connect(CmB_Destination, &QComboBox::currentIndexChanged, this,
            Guarded(&TQFRM_CalcFormula::CmB_DestinationChange));
    connect(CB_EventField, &QComboBox::currentIndexChanged, this, Guarded(&TQFRM_CalcFormula::CB_EventFieldChange));
    connect(CmB_Action, &QComboBox::currentIndexChanged, this, Guarded(&TQFRM_CalcFormula::CmB_ActionChange));
    // An index of -1 means that no entry is selected; it is ignored so that an emptied box does
    // not erase the stored data type.
    connect(CmB_DestinationDataType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup && Formula() && CmB_DestinationDataType->currentIndex() >= 0)
            Formula()->SetDestinationDataType(SelectedKey(CmB_DestinationDataType));
    });
    // clicked comes from the user and not from setChecked, so the fills in SetupEdits do not reach
    // these handlers. The button already has its new state when the handler reads it.
    for (TQuarvoRadioButton* Button : {rbt_max, rbt_min, rbt_zero, rbt_value})
        connect(Button, &QRadioButton::clicked, this, Guarded(&TQFRM_CalcFormula::rbt_DTLClick));
    for (TQuarvoCheckBox* Box : {CBx_Active, CBx_Overwrite, CBx_OnlyFull, CBx_LastValid, CBx_ConditionChange,
                                 Cbx_ExecuteOnDuplicate, Cbx_ExecuteOnDestReadOnly, CBx_ProvideText, cbx_Macro})
        connect(Box, &QCheckBox::clicked, this, Guarded(&TQFRM_CalcFormula::CheckBoxClick));
    // Blanks around the typed text are not stored; the box itself shows them until the next
    // SetupEdits.
    connect(EDDTLValue, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && Formula()) Formula()->SetDetectionLimitValue(Trim(EDDTLValue->text()));
    });
    connect(mem_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup && Formula()) Formula()->SetComment(mem_Comment->toPlainText());
    });
    // From here on the handlers write into the formula; SetupEdits raises the flag again around
    // its own fills.
    FInSetup = false;
}

// Null without an object or with one of another class, which is why the handlers test it before
// use.
TQClass_CalcFormula* TQFRM_CalcFormula::Formula() const {
    return dynamic_cast<TQClass_CalcFormula*>(FPropQuarvo);
}

// Fills the three lists that depend on where the formula lies in the object tree. It selects
// nothing for the formula; that is left to SetupEdits, which matches the stored names against
// these lists.
void TQFRM_CalcFormula::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_CalcFormula* F = Formula();
    if (!F) return;
    TStringList Fields;
    CalcFieldChoices(*F, false, Fields);
    FillChoices(CmB_Destination, Fields);
    // Added after the destination list has been filled, so just the event box offers it. It must
    // stay the last entry: SetupEdits and CB_EventFieldChange recognise it by its position.
    Fields.Add(GetText(6568));
    FillChoices(CB_EventField, Fields);
    TStringList Types;
    // The data type the formula belongs to is taken out of the list below, so it is not offered as
    // a destination for a copied record.
    const auto* Own = F->GetParentClass<TQClass_MeasurementDataType>();
    if (const auto* Description = F->GetParentClass<TQClass_MeasurementDescription>();
        Description && Description->DataTypes()) {
        Description->DataTypes()->ROOT_GetDataTypeNames(Types);
        // Runs backwards because Delete moves the later entries down; going forwards would skip
        // the one after a deleted entry.
        for (int i = Types.Count() - 1; i >= 0; --i)
            if (Own && Types.Objects(i) == Own) Types.Delete(i);
    }
    FillChoices(CmB_DestinationDataType, Types);
}

// Asks the data type first and the table structure second. The first definition found decides,
// even if its unit is empty; an unknown field gives an empty text.
QString TQFRM_CalcFormula::FieldUnit(const QString& AFieldName) const {
    if (AFieldName.isEmpty() || !Formula()) return QString();
    if (const auto* Type = Formula()->GetParentClass<TQClass_MeasurementDataType>())
        if (const TQClass_FieldDef* Field = Type->MESPARAM_DATTYPE_FindFieldDef(AFieldName)) return Field->Field_Unit();
    if (const auto* Structure = Formula()->GetParentClass<TQClass_TableStructure>(); Structure && Structure->GetFieldDefs())
        if (const TQClass_FieldDef* Field = Structure->GetFieldDefs()->FindFieldDef(AFieldName))
            return Field->Field_Unit();
    return QString();
}

// Copies the formula into the controls, and is called again after changes that affect several of
// them, such as a new destination or a text from the macro dialog.
void TQFRM_CalcFormula::SetupEdits() {
    TQClass_CalcFormula* F = Formula();
    if (!F) return;
    FInSetup = true;
    // The guard lowers the flag on every way out, an exception included. If it stayed set, the
    // handlers would ignore the user's input from then on.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    edt_Name->setText(F->Name());
    tbx_Formel->setText(F->Formula());
    tbx_Bedingung->setText(F->Condition());
    mem_Comment->setPlainText(F->Comment());
    // This changes the formula itself and not just the display: without ProvideText the macro
    // option cannot stay on. It has to come before cbx_Macro is filled from the same property.
    if (!F->ProvideText()) F->SetObjectTranslateMacro(false);
    CBx_Active->setChecked(F->Active());
    CBx_Overwrite->setChecked(F->Overwrite());
    CBx_OnlyFull->setChecked(F->OnlyComplete());
    CBx_LastValid->setChecked(F->LastValid());
    CBx_ConditionChange->setChecked(F->ExecOnCondResChange());
    Cbx_ExecuteOnDuplicate->setChecked(F->ExecuteOnDuplicate());
    Cbx_ExecuteOnDestReadOnly->setChecked(F->ExecuteOnDestReadOnly());
    CBx_ProvideText->setChecked(F->ProvideText());
    cbx_Macro->setChecked(F->ObjectTranslateMacro());
    // Checking one button releases the others of the group, so one call is enough. The default
    // covers tcfdtl_max and any value not listed.
    switch (F->DTLType()) {
    case TCalcFormulaDTL::tcfdtl_min: rbt_min->setChecked(true); break;
    case TCalcFormulaDTL::tcfdtl_zero: rbt_zero->setChecked(true); break;
    case TCalcFormulaDTL::tcfdtl_value: rbt_value->setChecked(true); break;
    default: rbt_max->setChecked(true); break;
    }
    EDDTLValue->setText(F->DetectionLimitValue());
    EDDTLValue->setEnabled(F->DTLType() == TCalcFormulaDTL::tcfdtl_value);
    CmB_Action->setCurrentIndex(F->Action() == TCalcFormulaAction::tcfa_CopyRecord ? 1 : 0);
    SelectByKey(CmB_Destination, F->Destination());
    SelectByKey(CmB_DestinationDataType, F->DestinationDataType());
    // A stored destination that the list lacks leaves the box without a selection, so the label
    // names it after text 5502. In the other cases the label shows the unit, which is empty for an
    // empty destination.
    if (!F->Destination().isEmpty() && CmB_Destination->currentIndex() < 0)
        lbl_Du->SetCaption(GetTextColon(5502) + QLatin1Char(' ') + F->Destination());
    else
        lbl_Du->SetCaption(FieldUnit(F->Destination()));
    SelectByKey(CB_EventField, F->EventField());
    // An event field that is empty or not in the list is shown as the last entry, all parameters.
    // The stored name is not changed by this.
    if (CB_EventField->currentIndex() < 0) {
        const QSignalBlocker Block(CB_EventField);
        CB_EventField->setCurrentIndex(CB_EventField->count() - 1);
    }
    lbl_EvFu->SetCaption(FieldUnit(F->EventField()));
    MarkCompareDifferences(*F);
    // Comes last because it reads the state of CBx_ProvideText set above.
    EnableEdits();
}

// Compares the formula with its counterpart while a comparison is shown. Without a counterpart
// Other is null and each control is passed false, so the calls are made in both cases.
void TQFRM_CalcFormula::MarkCompareDifferences(const TQClass_CalcFormula& AFormula) {
    const auto Mark = MarkCompareDifference;
    // The comparison info is dereferenced just when ShowCompareFrame is true, and a counterpart of
    // another class counts as none.
    const TQClass_CalcFormula* Other =
        ShowCompareFrame() ? dynamic_cast<const TQClass_CalcFormula*>(AFormula.Compare_CompareInfo()->FCompareResultClass)
                           : nullptr;
    Mark(CBx_Active, Other && Other->Active() != AFormula.Active());
    Mark(CBx_Overwrite, Other && Other->Overwrite() != AFormula.Overwrite());
    Mark(CBx_OnlyFull, Other && Other->OnlyComplete() != AFormula.OnlyComplete());
    Mark(CBx_LastValid, Other && Other->LastValid() != AFormula.LastValid());
    const bool RuleDiffers = Other && Other->DTLType() != AFormula.DTLType();
    for (QWidget* Radio : {static_cast<QWidget*>(rbt_zero), static_cast<QWidget*>(rbt_min),
                           static_cast<QWidget*>(rbt_max)})
        Mark(Radio, RuleDiffers);
}

// Disabling the panel disables all controls on it, whatever their own state. cbx_Macro can
// therefore be used when the text is provided, system objects may change and the formula itself
// can be edited.
void TQFRM_CalcFormula::EnableEdits() {
    cbx_Macro->setEnabled(CBx_ProvideText->isChecked() && SystemObjectsMayChange());
    FramePanel->setEnabled(Formula() && Formula()->FRAME_CanEdit());
}

void TQFRM_CalcFormula::edt_NameChange() {
    if (!Formula()) return;
    // The name is stored before the two notifications, so that code reacting to them reads the new
    // one.
    Formula()->SetName(edt_Name->text());
    RefreshClassName();
    PropertyChange(FormulaNameChangeCode);
}

// APropID does double duty as the dialog's mode and as the number of the property read and
// written: 2 is the formula, 3 the condition. The dialog works on a copy of the text, so leaving
// it without a result changes nothing.
void TQFRM_CalcFormula::RunMacroDialog(int APropID) {
    if (!Formula() || !SystemObjectsMayChange()) return;
    QString Text = Formula()->GetPVString(APropID);
    // the text form of the editor for both the formula and the condition
    if (!ExecuteMacroDialog(Formula(), APropID, Formula()->GetUserClassName(), TEditMacroType::tedmt_makro, Text,
                            GetCenterPos()))
        return;
    Formula()->SetPVString(APropID, Text);
    // The text went straight into the property, so the edit box has to be filled again to show it.
    SetupEdits();
}

void TQFRM_CalcFormula::tbx_FormelButtonClick() {
    RunMacroDialog(FormulaMacroMode);
}

void TQFRM_CalcFormula::tbx_BedingungButtonClick() {
    RunMacroDialog(ConditionMacroMode);
}

void TQFRM_CalcFormula::CmB_DestinationChange() {
    if (!Formula()) return;
    Formula()->SetDestination(SelectedKey(CmB_Destination));
    // A full refresh replaces the label beside the box, which may still name a missing
    // destination, with the unit of the new one. The box is reselected under a blocker, so this
    // handler is not entered again.
    SetupEdits();
}

void TQFRM_CalcFormula::CB_EventFieldChange() {
    if (!Formula()) return;
    // The last entry, "<all parameters>", stands for any parameter.
    const bool All = CB_EventField->currentIndex() == CB_EventField->count() - 1;
    // An empty event field is the stored form of all parameters, and SetupEdits turns it back into
    // the last entry.
    Formula()->SetEventField(All ? QString() : SelectedKey(CB_EventField));
    lbl_EvFu->SetCaption(FieldUnit(Formula()->EventField()));
}

void TQFRM_CalcFormula::CmB_ActionChange() {
    if (!Formula()) return;
    const bool Copy = CmB_Action->currentIndex() == 1;
    Formula()->SetAction(Copy ? TCalcFormulaAction::tcfa_CopyRecord : TCalcFormulaAction::tcfa_Nothing);
    // A destination data type has no meaning without copying, so the box is emptied. This touches
    // the display alone: the name stored in the formula remains, and a later SetupEdits selects it
    // again.
    if (!Copy) {
        const QSignalBlocker Block(CmB_DestinationDataType);
        CmB_DestinationDataType->setCurrentIndex(-1);
    }
}

void TQFRM_CalcFormula::rbt_DTLClick() {
    if (!Formula()) return;
    TCalcFormulaDTL Type = TCalcFormulaDTL::tcfdtl_max;
    if (rbt_zero->isChecked()) Type = TCalcFormulaDTL::tcfdtl_zero;
    else if (rbt_min->isChecked()) Type = TCalcFormulaDTL::tcfdtl_min;
    else if (rbt_max->isChecked()) Type = TCalcFormulaDTL::tcfdtl_max;
    else if (rbt_value->isChecked()) Type = TCalcFormulaDTL::tcfdtl_value;
    Formula()->SetDTLType(Type);
    // The value box can be used just with the rule that needs it. Its text and the stored value
    // are kept, so returning to that rule brings the earlier value back.
    EDDTLValue->setEnabled(Type == TCalcFormulaDTL::tcfdtl_value);
}

// One handler serves all nine boxes by writing all their states. Those not clicked still hold what
// SetupEdits read from the formula, so writing them again changes nothing.
void TQFRM_CalcFormula::CheckBoxClick() {
    TQClass_CalcFormula* F = Formula();
    if (!F) return;
    F->SetActive(CBx_Active->isChecked());
    F->SetOverwrite(CBx_Overwrite->isChecked());
    F->SetOnlyComplete(CBx_OnlyFull->isChecked());
    F->SetLastValid(CBx_LastValid->isChecked());
    F->SetExecOnCondResChange(CBx_ConditionChange->isChecked());
    F->SetExecuteOnDuplicate(Cbx_ExecuteOnDuplicate->isChecked());
    F->SetExecuteOnDestReadOnly(Cbx_ExecuteOnDestReadOnly->isChecked());
    // Must be compared before SetProvideText; afterwards the two sides would be equal and the
    // refresh below would not run.
    const bool TextChanged = F->ProvideText() != CBx_ProvideText->isChecked();
    F->SetProvideText(CBx_ProvideText->isChecked());
    F->SetObjectTranslateMacro(cbx_Macro->isChecked());
    // Enables or disables cbx_Macro to match. If ProvideText was unticked while the macro box was
    // ticked, the line above has stored true, and SetupEdits now sets it to false and clears the
    // box.
    if (TextChanged) SetupEdits();
}

// ---- TQFRM_CodeScanConfig ----

TQFRM_CodeScanConfig::TQFRM_CodeScanConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), CBNewRecord(new TQuarvoCheckBox(FramePanel)),
      LBBarCodeField(new TQuarvoLabel(FramePanel)), CBLBarCodeField(new TQuarvoCBDropDownList(FramePanel)),
      LBSelectField(new TQuarvoLabel(FramePanel)), CBLSelectField(new TQuarvoCBDropDownList(FramePanel)),
      CBNewRecordComplete(new TQuarvoCheckBox(FramePanel)) {
    SetAlignClient(true);
    CBLBarCodeField->setObjectName(QStringLiteral("CBLBarCodeField"));
    CBLSelectField->setObjectName(QStringLiteral("CBLSelectField"));
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Grid = new QGridLayout(FramePanel);
    Grid->addWidget(CBNewRecord, 0, 0, 1, 2);
    Grid->addWidget(LBBarCodeField, 1, 0);
    Grid->addWidget(CBLBarCodeField, 1, 1);
    Grid->addWidget(LBSelectField, 2, 0);
    Grid->addWidget(CBLSelectField, 2, 1);
    Grid->addWidget(CBNewRecordComplete, 3, 0, 1, 2);
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(4, 1);
    CBNewRecord->setText(GetText(4620));
    LBBarCodeField->SetCaption(GetTextColon(5050));
    LBSelectField->SetCaption(GetTextColon(4684));
    CBNewRecordComplete->setText(GetText(4689));

    // The flag is stored first, so that the refresh of the child nodes in the tree sees the new
    // state.
    connect(CBNewRecord, &QCheckBox::clicked, this, [this] {
        if (FInSetup || !Config()) return;
        Config()->SetNewRecord(CBNewRecord->isChecked());
        GuardedCall([&] { Config()->TreeViewUI_RefreshChildNodes(true); });
    });
    connect(CBNewRecordComplete, &QCheckBox::clicked, this, [this] {
        if (!FInSetup && Config()) Config()->SetNewRecordComplete(CBNewRecordComplete->isChecked());
    });
    // The last entry has no bracketed name, so choosing it stores an empty name, meaning no field.
    // The same holds for the box below.
    connect(CBLBarCodeField, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup && Config()) Config()->SetNewRecordCodeField(SelectedKey(CBLBarCodeField));
    });
    connect(CBLSelectField, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup && Config()) Config()->SetNewRecordSelectField(SelectedKey(CBLSelectField));
    });
    FInSetup = false;
}

TQClass_CodeScanConfig* TQFRM_CodeScanConfig::Config() const {
    return dynamic_cast<TQClass_CodeScanConfig*>(FPropQuarvo);
}

// Builds the field list anew each time and fills both boxes from it. FInSetup and the blockers
// keep these fills from overwriting the stored field names.
void TQFRM_CodeScanConfig::SetupEdits() {
    TQClass_CodeScanConfig* C = Config();
    if (!C) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CBNewRecord->setChecked(C->NewRecord());
    TStringList Fields;
    // True puts the table structure before the data type, the opposite of the formula frame.
    CalcFieldChoices(*C, true, Fields);
    // The last entry stands for no field: its text has no bracketed name.
    Fields.Add(NotSelectedEntry());
    for (const auto& [Box, Key] : {std::pair{CBLBarCodeField, C->NewRecordCodeField()},
                                   std::pair{CBLSelectField, C->NewRecordSelectField()}}) {
        // Filling leaves the first entry selected, so SelectByKey must follow to put the stored
        // name, or no selection, in its place.
        FillChoices(Box, Fields);
        SelectByKey(Box, Key);
        // A name found in no entry shows the first one; the stored name stays until the user chooses.
        if (Box->currentIndex() < 0) {
            const QSignalBlocker Block(Box);
            Box->setCurrentIndex(0);
        }
    }
    CBNewRecordComplete->setChecked(C->NewRecordComplete());
}

} // namespace quarvo
