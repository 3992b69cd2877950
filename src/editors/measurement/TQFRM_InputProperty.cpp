/*
 * Builds two frames that edit an input property: its definition (names, type, parameter group) and
 * one set of its numeric settings (unit, limits, default, allowed input variants). Each
 * constructor creates and connects the controls and clears FInSetup last; SetupEdits then copies
 * the object's values into them with FInSetup set, so that filling does not write back. A change
 * by the user runs the other way: its handler stores the value in the object at once, refreshes
 * dependent controls where needed and reports through PropertyChange. The frames keep no pending
 * values, so there is no separate apply step.
 */
#include "editors/measurement/TQFRM_InputProperty.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TFRM_Dlg_PropertyValueEnumeration.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputProperty)
QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyNumeric)

namespace {

using enum TInputPropertyVariationType;

// The Qt parent owns the new widget and deletes it with itself, so the frames hold plain pointers
// and never delete them.
template <class W>
W* Named(QWidget* AParent, const char* AName) {
    auto* Widget = new W(AParent);
    Widget->setObjectName(QLatin1String(AName));
    return Widget;
}

TQuarvoLabel* Label(QWidget* AParent, const char* AName, quint16 AText) {
    auto* L = Named<TQuarvoLabel>(AParent, AName);
    L->SetCaption(GetTextColon(AText));
    return L;
}

TQuarvoCheckBox* Check(QWidget* AParent, const char* AName, quint16 AText) {
    auto* C = Named<TQuarvoCheckBox>(AParent, AName);
    C->setText(GetText(AText));
    return C;
}

// Only the value type is fixed here. The number of decimals depends on the edited object and is
// set by UpdateEdits each time the values are shown.
TQuarvoSpinEdit* RealEdit(QWidget* AParent, const char* AName) {
    auto* E = Named<TQuarvoSpinEdit>(AParent, AName);
    E->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    return E;
}

// The frame's panel filling the frame, with a grid.
QGridLayout* FillingGrid(QWidget* AFrame, TQuarvoPanel* APanel) {
    auto* Layout = new QVBoxLayout(AFrame);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(APanel);
    auto* Grid = new QGridLayout(APanel);
    // Column 1 holds the edits and takes the spare width; labels in column 0 and check boxes in
    // column 2 keep their natural size.
    Grid->setColumnStretch(1, 1);
    return Grid;
}

// The point below the control, on the screen, where a drop-down of the control's width opens.
QPoint BelowControl(const QWidget& AControl) {
    // For a control 24 pixels high whose top left corner is at (100, 50) on the screen, this gives
    // (100, 74).
    return AControl.mapToGlobal(QPoint(0, AControl.height()));
}

} // namespace

// ---- the definition

TQFRM_InputProperty::TQFRM_InputProperty(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")) {
    SetAlignClient(true);
    QGridLayout* Grid = FillingGrid(this, FramePanel);
    LBGUID = Named<TQuarvoLabel>(FramePanel, "LBGUID");
    LBM = Label(FramePanel, "LBM", 2236);
    EDMacroName = Named<TQuarvoEdit>(FramePanel, "EDMacroName");
    LBD = Label(FramePanel, "LBD", 2237);
    EDDesc = Named<TQuarvoEdit>(FramePanel, "EDDesc");
    LBXMLName = Label(FramePanel, "LBXMLName", 5066);
    EDXMLName = Named<TQuarvoEdit>(FramePanel, "EDXMLName");
    RBNum = Named<TQuarvoRadioButton>(FramePanel, "RBNum");
    RBAlpha = Named<TQuarvoRadioButton>(FramePanel, "RBAlpha");
    RBFileName = Named<TQuarvoRadioButton>(FramePanel, "RBFileName");
    RBDate = Named<TQuarvoRadioButton>(FramePanel, "RBDate");
    CBParamGroup = Check(FramePanel, "CBParamGroup", 4612);
    LBParams = Label(FramePanel, "LBParams", 3700);
    EDParams = Named<TQuarvoButtonEdit>(FramePanel, "EDParams");
    LBName = Label(FramePanel, "LBName", 2051);
    EDName = Named<TQuarvoEdit>(FramePanel, "EDName");
    LBHint = Label(FramePanel, "LBHint", 5293);
    EDHint = Named<TQuarvoEdit>(FramePanel, "EDHint");

    RBNum->setText(GetText(3444));
    RBAlpha->setText(GetText(3445));
    RBFileName->setText(GetText(6464));
    RBDate->setText(GetText(3446));
    // The date type is not offered for choice, but its button stays in the group: SetupEdits
    // checks it for a date property, which unchecks whichever visible button the previous property
    // had left on.
    RBDate->setVisible(false);
    EDParams->setReadOnly(true);
    EDParams->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    // Sends the edit's focus events through eventFilter, which opens the dialog when the user
    // enters the edit.
    EDParams->installEventFilter(this);
    // A button group is exclusive by default, so exactly one type is on once SetupEdits has run;
    // OnTypeClick relies on this when it tests the buttons in turn.
    auto* Types = new QButtonGroup(this);
    auto* TypeRow = new QHBoxLayout;
    for (TQuarvoRadioButton* Button : {RBNum, RBAlpha, RBFileName, RBDate}) {
        Types->addButton(Button);
        TypeRow->addWidget(Button);
    }
    TypeRow->addStretch(1);

    int Row = 0;
    Grid->addWidget(LBGUID, Row++, 0, 1, 2);
    // Row advances only with the edit, so label and edit share a row: LBM and EDMacroName are both
    // in row 1, LBD and EDDesc in row 2.
    for (auto [L, E] : {std::pair<QWidget*, QWidget*>{LBM, EDMacroName}, {LBD, EDDesc}, {LBXMLName, EDXMLName}}) {
        Grid->addWidget(L, Row, 0);
        Grid->addWidget(E, Row++, 1);
    }
    Grid->addLayout(TypeRow, Row++, 0, 1, 2);
    Grid->addWidget(CBParamGroup, Row++, 0, 1, 2);
    for (auto [L, E] : {std::pair<QWidget*, QWidget*>{LBParams, EDParams}, {LBName, EDName}, {LBHint, EDHint}}) {
        Grid->addWidget(L, Row, 0);
        Grid->addWidget(E, Row++, 1);
    }
    // The empty row after the last edit takes the spare height and keeps the others together at
    // the top.
    Grid->setRowStretch(Row, 1);

    // Each text edit writes its property; a trimmed one cuts both ends, the others the right end only.
    const struct {
        TQuarvoEdit* Edit;
        int Ident;
        bool Trim;
    } Texts[] = {{EDMacroName, 2, true}, {EDDesc, 3, true}, {EDXMLName, 7, true}, {EDName, 12, false},
                 {EDHint, 14, false}};
    // T is captured by value because the table is gone when the constructor returns. Only the
    // stored text is trimmed, not the edit's: after typing "a " the property holds "a" while the
    // edit keeps the blank, so the user can go on to "a b".
    for (const auto& T : Texts)
        connect(T.Edit, &QLineEdit::textChanged, this, [this, T](const QString& AText) {
            TQClass_InputProperty* Property = InputProperty();
            // Both tests are needed: FInSetup stops texts set by the frame itself from being
            // written back, and the property is null while the frame has no object of this type.
            if (FInSetup || !Property) return;
            GuardedCall([&] {
                Property->SetPVString(T.Ident, T.Trim ? AText.trimmed() : TrimRight(AText));
                if (T.Ident == 2) RefreshClassName();
                PropertyChange(Property->GetClassChangeMsg());
            });
        });
    for (TQuarvoRadioButton* Button : {RBNum, RBAlpha, RBFileName, RBDate})
        connect(Button, &QRadioButton::toggled, this, [this](bool AOn) {
            // Choosing another type toggles two buttons, the old one off and the new one on.
            // Acting only on the one switched on stores the type once, and by then the old button
            // is already off.
            if (AOn && !FInSetup) GuardedCall([&] { OnTypeClick(); });
        });
    connect(CBParamGroup, &QCheckBox::toggled, this, [this](bool AOn) {
        TQClass_InputProperty* Property = InputProperty();
        if (FInSetup || !Property) return;
        GuardedCall([&] {
            Property->SetPVBoolean(10, AOn);
            EnableParamGroupEdits();
            PropertyChange(Property->GetClassChangeMsg());
        });
    });
    connect(EDParams, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDParamsButtonClick(); }); });
    // Kept as the last step: the handlers connected above write only while this is false.
    FInSetup = false;
}

// Yields null both without an object and for an object of another class, so callers test the
// result before using it.
TQClass_InputProperty* TQFRM_InputProperty::InputProperty() const {
    return dynamic_cast<TQClass_InputProperty*>(FPropQuarvo);
}

void TQFRM_InputProperty::SetupEdits() {
    // setText and setChecked emit the same signals as input by the user. Without the guard, merely
    // showing a property would write its values back and report a change.
    ScopedValue Guard(FInSetup, true);
    const TQClass_InputProperty* Property = InputProperty();
    if (!Property) return;
    LBGUID->SetCaption(QStringLiteral("GUID: ") + Property->PropertyGUID());
    EDMacroName->setText(Property->MacroName());
    EDDesc->setText(Property->Description());
    EDXMLName->setText(Property->GetPVString(7));
    EDName->setText(Property->GetPVString(12));
    EDHint->setText(Property->GetPVString(14));
    switch (Property->PropertyType()) {
    case TInputPropertyType::iptp_numeric: RBNum->setChecked(true); break;
    case TInputPropertyType::iptp_text: RBAlpha->setChecked(true); break;
    case TInputPropertyType::iptp_filename: RBFileName->setChecked(true); break;
    // Any type not named above ends at the hidden date button, so none of the visible ones looks
    // chosen.
    default: RBDate->setChecked(true); break;
    }
    CBParamGroup->setChecked(Property->EditParameterGroup());
    EDParams->setText(Property->GetCurrentParameterGroupParamsNames());
    // Called directly because the check box's handler, which otherwise does this, is held off by
    // the guard.
    EnableParamGroupEdits();
}

// Fills the frame with sample content instead of an object's values; the guard keeps the sample
// out of any property that is set.
void TQFRM_InputProperty::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ScopedValue Guard(FInSetup, true);
    LBGUID->SetCaption(QStringLiteral("GUID"));
    EDMacroName->setText(QStringLiteral("Par1"));
    RBNum->setChecked(true);
    EnableParamGroupEdits();
}

void TQFRM_InputProperty::EnableParamGroupEdits() {
    const bool On = CBParamGroup->isChecked();
    // The hint is not part of the group and stays editable. Disabling EDParams also keeps
    // eventFilter from opening its dialog.
    for (QWidget* W : std::initializer_list<QWidget*>{LBParams, EDParams, LBName, EDName}) W->setEnabled(On);
}

// Derives the type from the buttons, not from the signal's sender. The last branch stands for the
// date button, as the default branch in SetupEdits does.
void TQFRM_InputProperty::OnTypeClick() {
    TQClass_InputProperty* Property = InputProperty();
    if (!Property) return;
    using enum TInputPropertyType;
    Property->SetPropertyType(RBNum->isChecked()       ? iptp_numeric
                              : RBAlpha->isChecked()   ? iptp_text
                              : RBFileName->isChecked() ? iptp_filename
                                                        : iptp_date);
    // Runs after the new type is stored, so that the child nodes are refreshed from the new state.
    Property->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(Property->GetClassChangeMsg());
}

void TQFRM_InputProperty::EDParamsButtonClick() {
    TQClass_InputProperty* Property = InputProperty();
    if (!Property) return;
    // The dialog works on two temporary lists: the members chosen now and those that can be
    // chosen. The property is written only after it returns true; otherwise it stays untouched.
    auto Current = CreateRoot<TQClass_InputProperties>();
    auto Possible = CreateRoot<TQClass_InputProperties>();
    Property->GetCurrentParameterGroupParams(Current.get());
    Property->GetPossibleParameterGroupParams(Possible.get());
    if (!ExecutePropertyValueEnumerationDialog(nullptr, Current.get(), Possible.get(), BelowControl(*EDParams),
                                               EDParams->width()))
        return;
    Property->SetCurrentParameterGroupParams(Current.get());
    {
        ScopedValue Guard(FInSetup, true);
        // The names are read back from the property, so the edit shows what was stored and not
        // merely what the dialog returned.
        EDParams->setText(Property->GetCurrentParameterGroupParamsNames());
    }
    PropertyChange(Property->GetClassChangeMsg());
}

bool TQFRM_InputProperty::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Entering the members edit by the user opens the dialog as its button does.
    if (AWatched == EDParams && AEvent->type() == QEvent::FocusIn && !FInSetup && EDParams->isEnabled()) {
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(AEvent)->reason();
        // Only a click or the Tab key counts as entering. When the dialog closes, the window gets
        // its focus back for another reason; reacting to that too would open the dialog again at
        // once. The call is queued so that the focus change is finished before the dialog starts
        // its own event loop.
        if (Reason == Qt::MouseFocusReason || Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(this, [this] { GuardedCall([&] { EDParamsButtonClick(); }); },
                                      Qt::QueuedConnection);
    }
    // The event is passed on in any case, so the edit still gets its focus normally.
    return inherited::eventFilter(AWatched, AEvent);
}

// ---- one numeric setting

TQFRM_InputPropertyNumeric::TQFRM_InputPropertyNumeric(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")) {
    SetAlignClient(true);
    SetAutoClassValid(true);
    QGridLayout* Grid = FillingGrid(this, FramePanel);
    QWidget* P = FramePanel;
    LBUnit = Label(P, "LBUnit", 6317);
    EDUnit = Named<TQuarvoEdit>(P, "EDUnit");
    CboUnitGUID = Named<TQuarvoCBDropDownList>(P, "CboUnitGUID");
    LBUSystem = Label(P, "LBUSystem", 4587);
    EdUnitsSystems = Named<TQuarvoButtonEdit>(P, "EdUnitsSystems");
    LBDec = Label(P, "LBDec", 1226);
    EdDec = Named<TQuarvoSpinEdit>(P, "EdDec");
    LBMin = Label(P, "LBMin", 3501);
    EDMin = RealEdit(P, "EDMin");
    CBMinE = Check(P, "CBMinE", 8854);
    LBMax = Label(P, "LBMax", 3502);
    EDMax = RealEdit(P, "EDMax");
    CBMaxE = Check(P, "CBMaxE", 8854);
    LBWarning = Label(P, "LBWarning", 2248);
    LBMinW = Label(P, "LBMinW", 3501);
    EdMinW = RealEdit(P, "EdMinW");
    CBWMinE = Check(P, "CBWMinE", 8854);
    LBMaxW = Label(P, "LBMaxW", 3502);
    EdMaxW = RealEdit(P, "EdMaxW");
    CBWMaxE = Check(P, "CBWMaxE", 8854);
    LBDef = Label(P, "LBDef", 5925);
    EdDef = RealEdit(P, "EdDef");
    CBWithoutDefault = Check(P, "CBWithoutDefault", 4578);
    LBDefList = Label(P, "LBDefList", 4624);
    EDDefList = Named<TQuarvoEdit>(P, "EDDefList");
    LBSpin = Label(P, "LBSpin", 2262);
    EDSpin = RealEdit(P, "EDSpin");
    LBEnum = Label(P, "LBEnum", 2263);
    MeEnum = Named<TQuarvoMemo>(P, "MeEnum");
    // The controls for the input variants are children of this panel, and those for the profile of
    // PNProfile, so UpdateEdits can hide each set with one call.
    PNInput = NamedPanel(P, "PNInput");
    LBInput = Label(PNInput, "LBInput", 4214);
    // Each variant has a pair of controls: the check box allows it and carries the text, the radio
    // button beside it, without a text of its own, makes it the default.
    CBConstant = Check(PNInput, "CBConstant", 4215);
    RBDConstant = Named<TQuarvoRadioButton>(PNInput, "RBDConstant");
    CBList = Check(PNInput, "CBList", 4216);
    RBDList = Named<TQuarvoRadioButton>(PNInput, "RBDList");
    CBIncrement = Check(PNInput, "CBIncrement", 4217);
    RBDIncrement = Named<TQuarvoRadioButton>(PNInput, "RBDIncrement");
    CBStatistic = Check(PNInput, "CBStatistic", 6687);
    RBDStatistic = Named<TQuarvoRadioButton>(PNInput, "RBDStatistic");
    EDStats = Named<TQuarvoEdit>(PNInput, "EDStats");
    CBNoValue = Check(PNInput, "CBNoValue", 4588);
    RBDNoValue = Named<TQuarvoRadioButton>(PNInput, "RBDNoValue");
    CBAuto = Check(PNInput, "CBAuto", 1038);
    RBDAuto = Named<TQuarvoRadioButton>(PNInput, "RBDAuto");
    CBNoVarCount = Check(PNInput, "CBNoVarCount", 4598);
    PNProfile = NamedPanel(P, "PNProfile");
    CBEditProfile = Check(PNProfile, "CBEditProfile", 4347);
    LBM = Label(PNProfile, "LBM", 2230);
    CbxProfileParam = Named<TQuarvoCBDropDownList>(PNProfile, "CbxProfileParam");

    EdDec->SetMinValue(0);
    // The same range, 0 to 8, is applied again when the value is stored; change both together.
    EdDec->SetMaxValue(8);
    EdUnitsSystems->setReadOnly(true);
    EdUnitsSystems->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    EdUnitsSystems->installEventFilter(this);
    LBWarning->setWordWrap(true);
    MeEnum->setMinimumHeight(60);
    CboUnitGUID->setVisible(false);
    LBUSystem->setVisible(false);
    EdUnitsSystems->setVisible(false);

    int Row = 0;
    Grid->addWidget(LBUnit, Row, 0);
    // EDUnit and CboUnitGUID share one grid cell. ShowUnitEdits shows exactly one of them: the
    // free text without a unit configuration, the list with one.
    Grid->addWidget(EDUnit, Row, 1);
    Grid->addWidget(CboUnitGUID, Row++, 1);
    Grid->addWidget(LBUSystem, Row, 0);
    Grid->addWidget(EdUnitsSystems, Row++, 1);
    Grid->addWidget(LBDec, Row, 0);
    Grid->addWidget(EdDec, Row++, 1);
    const struct {
        QWidget* L;
        QWidget* E;
        QWidget* C;
    } Ranges[] = {{LBMin, EDMin, CBMinE}, {LBMax, EDMax, CBMaxE}, {nullptr, LBWarning, nullptr},
                  {LBMinW, EdMinW, CBWMinE}, {LBMaxW, EdMaxW, CBWMaxE}, {LBDef, EdDef, CBWithoutDefault},
                  {LBDefList, EDDefList, nullptr}, {LBSpin, EDSpin, nullptr}, {LBEnum, MeEnum, nullptr}};
    for (const auto& R : Ranges) {
        if (R.L) Grid->addWidget(R.L, Row, 0, Qt::AlignTop);
        // An entry without a label starts in column 0 and spans all three columns, so LBWarning
        // fills row 5 as a heading above the warning limits; a labelled edit takes column 1 alone.
        Grid->addWidget(R.E, Row, R.L ? 1 : 0, 1, R.L ? 1 : 3);
        if (R.C) Grid->addWidget(R.C, Row, 2);
        ++Row;
    }
    Grid->addWidget(PNInput, Row++, 0, 1, 3);
    Grid->addWidget(PNProfile, Row++, 0, 1, 3);
    Grid->setRowStretch(Row, 1);

    auto* Input = new QGridLayout(PNInput);
    Input->setContentsMargins(0, 0, 0, 0);
    Input->addWidget(LBInput, 0, 0, 1, 3);
    int InputRow = 1;
    for (auto [Box, Button] : {std::pair{RBDConstant, CBConstant}, {RBDList, CBList}, {RBDIncrement, CBIncrement},
                               {RBDStatistic, CBStatistic}, {RBDNoValue, CBNoValue}, {RBDAuto, CBAuto}}) {
        Input->addWidget(Box, InputRow, 0);
        Input->addWidget(Button, InputRow++, 1);
    }
    // Row 4 is the row of the statistic variant: the loop above starts at row 1 and has it in
    // fourth place. Reordering that list means changing this number too.
    Input->addWidget(EDStats, 4, 2);
    Input->addWidget(CBNoVarCount, InputRow, 1, 1, 2);
    Input->setColumnStretch(2, 1);
    auto* Profile = new QGridLayout(PNProfile);
    Profile->setContentsMargins(0, 0, 0, 0);
    Profile->addWidget(CBEditProfile, 0, 0, 1, 2);
    Profile->addWidget(LBM, 1, 0);
    Profile->addWidget(CbxProfileParam, 1, 1);
    Profile->setColumnStretch(1, 1);
    auto* Defaults = new QButtonGroup(this);
    for (TQuarvoRadioButton* B : {RBDConstant, RBDList, RBDIncrement, RBDStatistic, RBDNoValue, RBDAuto})
        Defaults->addButton(B);

    // A change writes its property; AUpdate then refreshes the enabled edits.
    auto Write = [this](auto AWrite, bool AUpdate) {
        // Shared by most handlers below, each of which keeps its own copy of this lambda. The
        // order matters: the value is stored first, since UpdateEdits reads the object, and the
        // change is reported last, when object and controls agree.
        TQClass_InputPropertyNumeric* Object = Numeric();
        if (FInSetup || !Object) return;
        GuardedCall([&] {
            AWrite(*Object);
            if (AUpdate) UpdateEdits();
            PropertyChange(Object->GetClassChangeMsg());
        });
    };
    connect(EDUnit, &QLineEdit::textChanged, this, [Write](const QString& AText) {
        Write([&](TQ_Quarvo& O) { O.SetPVString(1, AText.trimmed()); }, false);
    });
    connect(EdDec, &QLineEdit::textChanged, this, [this, Write] {
        // The value is clamped before it is narrowed to a byte: 12 is stored as 8 and -1 as 0,
        // where a bare cast would turn -1 into 255. The refresh then shows the limits with the new
        // decimals but leaves EdDec alone, so typing in it is not disturbed.
        Write([&](TQ_Quarvo& O) { O.SetPVByte(2, quint8(std::clamp(EdDec->CheckedIntValue(), 0, 8))); }, true);
    });
    for (auto [Edit, Ident] : RealEdits())
        connect(Edit, &QLineEdit::textChanged, this, [Write, Edit = Edit, Ident = Ident] {
            // No refresh here: UpdateEdits would set the very edit the user is typing in and
            // reformat a half-entered number at each key.
            Write([&](TQ_Quarvo& O) { O.SetPVReal(Ident, Edit->Value()); }, false);
        });
    const std::pair<TQuarvoEdit*, int> Texts[] = {{EDDefList, 23}, {EDStats, 15}};
    for (auto [Edit, Ident] : Texts)
        connect(Edit, &QLineEdit::textChanged, this, [Write, Ident = Ident](const QString& AText) {
            Write([&](TQ_Quarvo& O) { O.SetPVString(Ident, AText.trimmed()); }, false);
        });
    connect(MeEnum, &QPlainTextEdit::textChanged, this, [this, Write] {
        Write([&](TQ_Quarvo& O) { O.SetPVString(9, MeEnum->toPlainText()); }, false);
    });
    // Flags: the four exclusions, no variation count and profile input store their state; the allowed variants
    // and "without default value" also refresh the enabled edits.
    const struct {
        TQuarvoCheckBox* Box;
        int Ident;
        bool Update;
    } Flags[] = {{CBMinE, 25, false},     {CBMaxE, 26, false},       {CBWMinE, 27, false},
                 {CBWMaxE, 28, false},    {CBNoVarCount, 22, false}, {CBEditProfile, 16, false},
                 {CBWithoutDefault, 18, true}, {CBConstant, 11, true}, {CBList, 12, true},
                 {CBIncrement, 13, true}, {CBStatistic, 14, true},   {CBNoValue, 21, true},
                 {CBAuto, 24, true}};
    // Unticking CBList, for example, stores false under 12, then UpdateEdits asks AllowInputType
    // again and sets whether RBDList can be chosen. Only the enabled state follows: a radio button
    // that gets disabled stays checked.
    for (const auto& F : Flags)
        connect(F.Box, &QCheckBox::toggled, this, [Write, F](bool AOn) {
            Write([&](TQ_Quarvo& O) { O.SetPVBoolean(F.Ident, AOn); }, F.Update);
        });
    for (TQuarvoRadioButton* B : {RBDConstant, RBDList, RBDIncrement, RBDStatistic, RBDNoValue, RBDAuto})
        connect(B, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn && !FInSetup) GuardedCall([&] { ChooseDefInput(); });
        });
    connect(CboUnitGUID, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CboUnitGUIDChange(); });
    });
    connect(CbxProfileParam, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CbxProfileParamChange(); });
    });
    connect(EdUnitsSystems, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { EdUnitsSystemsButtonClick(); }); });
    FInSetup = false;
}

TQClass_InputPropertyNumeric* TQFRM_InputPropertyNumeric::Numeric() const {
    return dynamic_cast<TQClass_InputPropertyNumeric*>(FPropQuarvo);
}

std::vector<std::pair<TQuarvoSpinEdit*, int>> TQFRM_InputPropertyNumeric::RealEdits() const {
    // The one table of number edits and their idents, used for connecting, showing and the help
    // sample; an edit missing here would be neither stored nor filled.
    return {{EDMin, 3}, {EDMax, 4}, {EdMinW, 5}, {EdMaxW, 6}, {EdDef, 7}, {EDSpin, 8}};
}

void TQFRM_InputPropertyNumeric::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up again for each object, because it decides whether the unit is free text or chosen
    // from a list and whether unit systems can be edited.
    Ostrel_Config = EnclosingOstrelConfig(AProperty);
}

// Must run with FInSetup set, as in SetupEdits: clearing and filling the list changes its current
// index, and CboUnitGUIDChange would then store an empty unit.
void TQFRM_InputPropertyNumeric::ShowUnitEdits() {
    const TQClass_InputPropertyNumeric* Object = Numeric();
    const TQClass_Ostrel_UnitConfig* Units = OstrelUnitConfig(Ostrel_Config);
    const bool Kernel = Units != nullptr;
    EDUnit->setVisible(!Kernel);
    CboUnitGUID->setVisible(Kernel);
    LBUSystem->setVisible(Kernel);
    EdUnitsSystems->setVisible(Kernel);
    CboUnitGUID->clear();
    if (!Kernel || !Object) return;
    CboUnitGUID->addItem(QString(), QString());
    // Entry 0 is the empty one and remains current when the stored GUID is not in the list; the
    // stored GUID itself is not changed by this.
    int Current = 0;
    if (const TQClass_Ostrel_Units* List = Units->OstrelUnits())
        for (int i = 0; i < List->Count(); ++i)
            if (const TQClass_Ostrel_Unit* Unit = List->Unit(i)) {
                CboUnitGUID->addItem(Unit->GetUserClassName(), Unit->GUID());
                // The position is taken from the combo box and not from i, since the empty entry
                // shifts the units by one and null units are skipped. If the unit at 1 is null,
                // the one at 2 becomes entry 2, not 3.
                if (Unit->GUID() == Object->PropertyUnitGUID()) Current = CboUnitGUID->count() - 1;
            }
    CboUnitGUID->setCurrentIndex(Current);
    const TQClass_Ostrel_UnitSystems* Systems = Units->OstrelUnitSystems();
    EdUnitsSystems->setText(Systems ? Systems->GetOstrelUnitSystemsNames(Object->PropertyUnitSystemGUIDs())
                                    : QString());
    // Shows a long list of names from its beginning.
    EdUnitsSystems->setCursorPosition(0);
}

void TQFRM_InputPropertyNumeric::SetupEdits() {
    ScopedValue Guard(FInSetup, true);
    UpdateEdits();
    const TQClass_InputPropertyNumeric* Object = Numeric();
    if (!Object) return;
    EDUnit->setText(Object->PropertyUnit());
    ShowUnitEdits();
    EdDec->setText(QString::number(Object->Decimals()));
    const std::pair<TQuarvoCheckBox*, int> Flags[] = {
        {CBMinE, 25},        {CBMaxE, 26},   {CBWMinE, 27},    {CBWMaxE, 28},     {CBNoVarCount, 22},
        {CBEditProfile, 16}, {CBWithoutDefault, 18}, {CBConstant, 11}, {CBList, 12}, {CBIncrement, 13},
        {CBStatistic, 14},   {CBNoValue, 21}, {CBAuto, 24}};
    // This list and the one in the constructor hold the same boxes and idents. A box missing here
    // would keep showing the state of the object edited before.
    for (auto [Box, Ident] : Flags) Box->setChecked(Object->GetPVBoolean(Ident));
    EDDefList->setText(Object->GetPVString(23));
    EDStats->setText(Object->StatisticTypes());
    MeEnum->setPlainText(Object->Enumeration());
    switch (Object->DefaultInputType()) {
    case ipnt_novalue: RBDNoValue->setChecked(true); break;
    case ipnt_auto: RBDAuto->setChecked(true); break;
    case ipnt_constant: RBDConstant->setChecked(true); break;
    case ipnt_list: RBDList->setChecked(true); break;
    case ipnt_increment: RBDIncrement->setChecked(true); break;
    // Statistic is the fallback here and in ChooseDefInput, so one of the six buttons is checked
    // for any stored type.
    default: RBDStatistic->setChecked(true); break;
    }
    CbxProfileParam->clear();
    TStringList Parameters;
    Object->GetOstrelParameters(Parameters);
    for (int i = 0; i < Parameters.Count(); ++i) CbxProfileParam->addItem(Parameters[i]);
    // The empty entry comes last, so the entries before it have the same indexes as the
    // parameters; CbxProfileParamChange depends on this.
    CbxProfileParam->addItem(QString());
    const TQClass_InputProperty* Profile = Object->GetProfileInputProperty();
    CbxProfileParam->SetTextExt(Profile ? Profile->MacroName() : QString(), false);
    UpdateEdits();
}

// Takes everything from the object and nothing from the controls, so it may be called at any time
// after a value was stored. It can be nested in SetupEdits, which holds the guard as well.
void TQFRM_InputPropertyNumeric::UpdateEdits() {
    const TQClass_InputPropertyNumeric* Object = Numeric();
    if (!Object) return;
    {
        // The stored values shown again with the decimals: the shown texts may have been rounded.
        ScopedValue Guard(FInSetup, true);
        for (auto [Edit, Ident] : RealEdits()) {
            Edit->SetFloatDecimals(Object->Decimals());
            // With one decimal a stored 1.26 appears as 1.3. Because the guard keeps that text
            // from being written, the object still holds 1.26, and two decimals show it again in
            // full.
            Edit->SetValue(Object->GetPVReal(Ident));
        }
    }
    // When the frame is shown disabled, this block is skipped, as it would enable single controls
    // again.
    if (!ShowDisabled()) {
        const std::pair<TQuarvoRadioButton*, TInputPropertyVariationType> Buttons[] = {
            {RBDNoValue, ipnt_novalue},   {RBDAuto, ipnt_auto},           {RBDConstant, ipnt_constant},
            {RBDList, ipnt_list},         {RBDIncrement, ipnt_increment}, {RBDStatistic, ipnt_statistic}};
        for (auto [Button, Type] : Buttons) Button->setEnabled(Object->AllowInputType(Type));
        EDStats->setEnabled(Object->AllowInputType(ipnt_statistic));
        EdDef->setEnabled(!Object->GetPVBoolean(18));
    }
    const bool PerUnit = Object->IsPerUnitDefinition();
    // Visibility is set in both directions, because the same frame can be given a per-unit
    // definition after an ordinary one and the other way round.
    PNProfile->setVisible(!PerUnit);
    PNInput->setVisible(!PerUnit);
    CBWithoutDefault->setVisible(!PerUnit);
}

// Called only for the button switched on, so one choice stores the type once; as the buttons
// exclude each other, the order of the tests does not matter.
void TQFRM_InputPropertyNumeric::ChooseDefInput() {
    TQClass_InputPropertyNumeric* Object = Numeric();
    if (!Object) return;
    const TInputPropertyVariationType Type = RBDNoValue->isChecked()     ? ipnt_novalue
                                             : RBDAuto->isChecked()      ? ipnt_auto
                                             : RBDConstant->isChecked()  ? ipnt_constant
                                             : RBDList->isChecked()      ? ipnt_list
                                             : RBDIncrement->isChecked() ? ipnt_increment
                                                                         : ipnt_statistic;
    Object->SetDefaultInputType(Type);
    PropertyChange(Object->GetClassChangeMsg());
}

void TQFRM_InputPropertyNumeric::CboUnitGUIDChange() {
    TQClass_InputPropertyNumeric* Object = Numeric();
    if (!Object) return;
    // Each kernel unit's entry carries its GUID; the empty entry none.
    Object->SetPVString(19, CboUnitGUID->currentData().toString());
    // Follows the store, so that the owning input property works with the new unit; it is skipped
    // when the settings have no owner.
    if (TQClass_InputProperty* Property = Object->InputProperty()) Property->InitializeFieldDefUnit();
    RefreshClassName();
    PropertyChange(Object->GetClassChangeMsg());
}

void TQFRM_InputPropertyNumeric::CbxProfileParamChange() {
    TQClass_InputPropertyNumeric* Object = Numeric();
    if (!Object) return;
    TStringList Parameters;
    Object->GetOstrelParameters(Parameters);
    const int Index = CbxProfileParam->currentIndex();
    // With three parameters the indexes 0 to 2 select one, while 3 is the empty entry and -1 means
    // no selection. These last two give null and store an empty GUID, which removes the profile
    // parameter. The list is fetched anew and must have the order used in SetupEdits.
    const auto* Chosen =
        Index >= 0 && Index < Parameters.Count() ? dynamic_cast<const TQClass_InputProperty*>(Parameters.Objects(Index))
                                                 : nullptr;
    Object->SetPVString(17, Chosen ? Chosen->PropertyGUID() : QString());
    PropertyChange(Object->GetClassChangeMsg());
}

void TQFRM_InputPropertyNumeric::EdUnitsSystemsButtonClick() {
    TQClass_InputPropertyNumeric* Object = Numeric();
    const TQClass_Ostrel_UnitConfig* Units = OstrelUnitConfig(Ostrel_Config);
    const TQClass_Ostrel_UnitSystems* Systems = Units ? Units->OstrelUnitSystems() : nullptr;
    // Without a unit configuration there are no systems to choose from and the click has no
    // effect.
    if (!Object || !Systems) return;
    auto Current = CreateRoot<TQClass_Ostrel_UnitSystems>();
    auto Possible = CreateRoot<TQClass_Ostrel_UnitSystems>();
    // The call with GUIDs gathers the systems chosen so far, the one without gathers those on
    // offer. As with the parameter group, the object is written only if the dialog returns true.
    Systems->GetOstrelUnitSystems(Object->PropertyUnitSystemGUIDs(), Current.get());
    Systems->GetOstrelUnitSystems(Possible.get());
    if (!ExecutePropertyValueEnumerationDialog(nullptr, Current.get(), Possible.get(), BelowControl(*EdUnitsSystems),
                                               EdUnitsSystems->width()))
        return;
    // The GUIDs are stored and the names only displayed, so the choice does not depend on how a
    // system is named.
    Object->SetPVString(20, TQClass_Ostrel_UnitSystems::GetOstrelUnitSystemsGUIDs(Current.get()));
    {
        ScopedValue Guard(FInSetup, true);
        EdUnitsSystems->setText(Systems->GetOstrelUnitSystemsNames(Object->PropertyUnitSystemGUIDs()));
    }
    PropertyChange(Object->GetClassChangeMsg());
}

bool TQFRM_InputPropertyNumeric::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Entering the unit-system edit by the user opens the dialog as its button does.
    if (AWatched == EdUnitsSystems && AEvent->type() == QEvent::FocusIn && !FInSetup && Ostrel_Config) {
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(AEvent)->reason();
        if (Reason == Qt::MouseFocusReason || Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(this, [this] { GuardedCall([&] { EdUnitsSystemsButtonClick(); }); },
                                      Qt::QueuedConnection);
    }
    return inherited::eventFilter(AWatched, AEvent);
}

void TQFRM_InputPropertyNumeric::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ScopedValue Guard(FInSetup, true);
    EDUnit->setText(QStringLiteral("h"));
    EdDec->setText(QStringLiteral("0"));
    // Set directly, because the guard holds off the handler of EdDec that would otherwise pass the
    // decimals on. It comes before the values so that they appear as whole numbers.
    for (auto [Edit, Ident] : RealEdits()) Edit->SetFloatDecimals(0);
    // The sample is consistent in itself: the default equals the minimum, 1800, and the three
    // listed values lie within 1800 to 2400 and are reached from 1800 in steps of 100.
    EDMin->SetValue(1800);
    EDMax->SetValue(2400);
    EdDef->SetValue(1800);
    EDSpin->SetValue(100);
    MeEnum->setPlainText(QStringLiteral("1800\n2100\n2400"));
}

} // namespace quarvo
