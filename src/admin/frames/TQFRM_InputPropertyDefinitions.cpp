/*
 * Provides the editing frames for text settings, file-name settings, a dependence and a reference
 * of measurement input properties. They share one pattern: the constructor builds and connects the
 * controls, SetupEdits copies the bound object into them under FInSetup, and each handler writes
 * its change back at once. Many values are reached through numbered slots (GetPVString, SetPVInt32
 * and the like), so reading and writing code must agree on the number. A handler that finds no
 * object of the expected class does nothing. The helpers at the top create named controls and tie
 * objects to the lines of a combo box.
 */
#include "admin/frames/TQFRM_InputPropertyDefinitions.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyString)
QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyFileName)
QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyDependence)
QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertyRef)

using namespace adminpages;
using enum TInputPropertyVariationType;

namespace {

constexpr int FramePanelWidth = 420;

// The new control belongs to AParent, which deletes it, so the frames hold plain pointers and free
// nothing themselves.
template <class T> T* NewNamed(QWidget* AParent, const char* AName) {
    return Named(new T(AParent), AName);
}

template <class T> T* NewCaptioned(QWidget* AParent, const char* AName, const QString& AText) {
    auto* Button = NewNamed<T>(AParent, AName);
    Button->setText(AText);
    return Button;
}

// The frame panel at the top left of the frame, as high as its rows need.
void FinishFramePanel(TQuarvoPanel* APanel) {
    // The size hint comes from the panel's layout, so this has to be called after the grid is
    // filled. A hint of 380 by 300 gives 420 by 300, while a hint 510 wide keeps its 510.
    const QSize Needed = APanel->sizeHint();
    APanel->resize(std::max(FramePanelWidth, Needed.width()), Needed.height());
}

// The frame panel's grid with the margins of the administration pages.
QGridLayout* PanelGrid(QWidget* APanel) {
    auto* Grid = new QGridLayout(APanel);
    Grid->setContentsMargins(8, 8, 8, 8);
    return Grid;
}

// The setup flag is handed on by reference, so that its value at the time of the click can count
// and not the one at connection time. AFrame is the context object: the connection ends when the
// frame is destroyed. clicked is declared in QAbstractButton, which lets one helper serve radio
// buttons and check boxes.
template <class Button, class F>
void OnClicked(TQ3PropertyFrame* AFrame, Button* AButton, const bool& AInSetup, F AHandler) {
    QObject::connect(AButton, &QAbstractButton::clicked, AFrame, WhenEditing(AInSetup, std::move(AHandler)));
}

// The pointer is stored as the void form of a TObject pointer, and ItemObject casts back to
// exactly that type. Storing a pointer to a derived class directly could give a wrong address when
// it is read back.
void AddObjectItem(QComboBox* AList, const QString& AText, TObject* AObject) {
    AList->addItem(AText, QVariant::fromValue<void*>(static_cast<void*>(AObject)));
}

// Index -1, when no line is selected, gives an empty QVariant and so a null pointer. Callers need
// no range check of their own.
TObject* ItemObject(const QComboBox* AList, int AIndex) {
    return static_cast<TObject*>(AList->itemData(AIndex).value<void*>());
}

quint16 TypeTextNumber(TInputPropertyType AType) {
    // Without a default branch the compiler can warn when a new property type has no text here. A
    // value outside the enum falls through to 0.
    switch (AType) {
    case TInputPropertyType::iptp_numeric:
        return 3444;
    case TInputPropertyType::iptp_text:
        return 3445;
    case TInputPropertyType::iptp_filename:
        return 6464;
    case TInputPropertyType::iptp_date:
        return 3446;
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Text settings

TQFRM_InputPropertyString::TQFRM_InputPropertyString(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewNamed<TQuarvoPanel>(this, "FramePanel")),
      RB_FreeText(NewCaptioned<TQuarvoRadioButton>(FramePanel, "RB_FreeText", GetText(4995))),
      Panel_FreeText(NewNamed<TQuarvoPanel>(FramePanel, "Panel_FreeText")),
      LB_Lenght(NewLabel(Panel_FreeText, "LB_Lenght", GetText(1363))),
      Spin_Length(NewNamed<TQuarvoSpinEdit>(Panel_FreeText, "Spin_Length")),
      RB_Dictionary(NewCaptioned<TQuarvoRadioButton>(FramePanel, "RB_Dictionary", GetText(5832))),
      RB_Enum(NewCaptioned<TQuarvoRadioButton>(FramePanel, "RB_Enum", WithColon(GetText(2263)))),
      MeEnum(NewNamed<TQuarvoMemo>(FramePanel, "MeEnum")), LBDef(NewLabel(FramePanel, "LBDef", GetText(5925))),
      EDDef(NewNamed<TQuarvoEdit>(FramePanel, "EDDef")), PNInputType(NewNamed<TQuarvoPanel>(FramePanel, "PNInputType")),
      LBInput(NewLabel(PNInputType, "LBInput", GetText(4214))),
      RBDNoValue(NewCaptioned<TQuarvoRadioButton>(PNInputType, "RBDNoValue", QString())),
      CBNoValue(NewCaptioned<TQuarvoCheckBox>(PNInputType, "CBNoValue", GetText(4588))),
      RBDAuto(NewCaptioned<TQuarvoRadioButton>(PNInputType, "RBDAuto", QString())),
      CBAuto(NewCaptioned<TQuarvoCheckBox>(PNInputType, "CBAuto", GetText(1038))),
      RBDConstant(NewCaptioned<TQuarvoRadioButton>(PNInputType, "RBDConstant", QString())),
      CBConstant(NewCaptioned<TQuarvoCheckBox>(PNInputType, "CBConstant", GetText(4215))),
      RBDList(NewCaptioned<TQuarvoRadioButton>(PNInputType, "RBDList", QString())),
      CBList(NewCaptioned<TQuarvoCheckBox>(PNInputType, "CBList", GetText(4216))) {
    Spin_Length->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin_Length->SetMinValue(1);
    Spin_Length->SetMaxValue(32767);
    Spin_Length->SetIncrement(1);
    Spin_Length->setFixedWidth(80);
    MeEnum->setMinimumHeight(90);

    auto* LengthRow = new QHBoxLayout(Panel_FreeText);
    // The left margin of 20 indents the length row, which marks it as belonging to the free-text
    // radio above it.
    LengthRow->setContentsMargins(20, 0, 0, 0);
    LengthRow->addWidget(LB_Lenght);
    LengthRow->addWidget(Spin_Length);
    LengthRow->addStretch(1);

    // one row per input variant: the default radio (one group, the panel's own) beside its allow check box
    auto* Variants = new QGridLayout(PNInputType);
    Variants->setContentsMargins(0, 4, 0, 0);
    Variants->addWidget(LBInput, 0, 0, 1, 2);
    const std::pair<TQuarvoRadioButton*, TQuarvoCheckBox*> Rows[] = {
        {RBDNoValue, CBNoValue}, {RBDAuto, CBAuto}, {RBDConstant, CBConstant}, {RBDList, CBList}};
    // Row 0 holds the heading across both columns, so the four variants take rows 1 to 4. Row is
    // raised only with the check box, which keeps it beside its radio.
    int Row = 1;
    for (const auto& [Radio, Check] : Rows) {
        Variants->addWidget(Radio, Row, 0);
        Variants->addWidget(Check, Row++, 1);
    }
    Variants->setColumnStretch(1, 1);

    QGridLayout* Grid = PanelGrid(FramePanel);
    Grid->addWidget(RB_FreeText, 0, 0, 1, 2);
    Grid->addWidget(Panel_FreeText, 1, 0, 1, 2);
    Grid->addWidget(RB_Dictionary, 2, 0, 1, 2);
    Grid->addWidget(RB_Enum, 3, 0, 1, 2);
    Grid->addWidget(MeEnum, 4, 0, 1, 2);
    Grid->addWidget(LBDef, 5, 0);
    Grid->addWidget(EDDef, 5, 1);
    Grid->addWidget(PNInputType, 6, 0, 1, 2);
    Grid->setColumnStretch(1, 1);
    FinishFramePanel(FramePanel);

    // Qt makes radio buttons exclusive per parent widget. These three are children of FramePanel
    // and the four default radios are children of PNInputType, so a click in one group leaves the
    // other alone. Moving a radio to another parent would break that.
    for (TQuarvoRadioButton* Radio : {RB_FreeText, RB_Dictionary, RB_Enum})
        OnClicked(this, Radio, FInSetup, [this] { TypeRadioClick(); });
    for (TQuarvoRadioButton* Radio : {RBDNoValue, RBDAuto, RBDConstant, RBDList})
        OnClicked(this, Radio, FInSetup, [this] { DefaultRadioClick(); });
    for (TQuarvoCheckBox* Check : {CBNoValue, CBAuto, CBConstant, CBList})
        OnClicked(this, Check, FInSetup, [this] { AllowCheckClick(); });
    // The spin box is a line edit, so every keystroke counts: typing 120 stores 1, then 12, then
    // 120.
    connect(Spin_Length, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { Spin_LengthChange(); }));
    connect(MeEnum, &QPlainTextEdit::textChanged, this, WhenEditing(FInSetup, [this] { MeEnumChange(); }));
    connect(EDDef, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDDefChange(); }));
    SetAutoClassValid(true);
}

// Looked up anew on each call, so a rebound frame is never left with a stale pointer. The result
// is null for an object of another class.
TQClass_InputPropertyString* TQFRM_InputPropertyString::Definition() const {
    return dynamic_cast<TQClass_InputPropertyString*>(FPropQuarvo);
}

void TQFRM_InputPropertyString::SetupEdits() {
    const TQClass_InputPropertyString* Settings = Definition();
    if (!Settings) return;
    TFrameSetupScope Setup(FInSetup);
    MeEnum->setPlainText(Settings->Enumeration());
    // The radio that receives true switches its neighbours off. A call with false cannot clear the
    // checked button of an exclusive group, so the order of these three lines does not matter.
    RB_FreeText->setChecked(Settings->PropertyType() == TInpPropTp::tipt_Simple);
    RB_Enum->setChecked(Settings->PropertyType() == TInpPropTp::tipt_Enum);
    RB_Dictionary->setChecked(Settings->PropertyType() == TInpPropTp::tipt_Dict);
    // Slot 3 is the length, the same slot that Spin_LengthChange writes.
    Spin_Length->SetIntValue(Settings->GetPVInt32(3));
    EDDef->setText(Settings->DefaultValue());
    switch (Settings->DefaultInputType()) {
    case ipnt_novalue:
        RBDNoValue->setChecked(true);
        break;
    case ipnt_auto:
        RBDAuto->setChecked(true);
        break;
    case ipnt_constant:
        RBDConstant->setChecked(true);
        break;
    // This branch shows the list variant and also catches any value not named above.
    default:
        RBDList->setChecked(true);
        break;
    }
    CBNoValue->setChecked(Settings->AllowInputType(ipnt_novalue));
    CBAuto->setChecked(Settings->AllowInputType(ipnt_auto));
    CBConstant->setChecked(Settings->AllowInputType(ipnt_constant));
    CBList->setChecked(Settings->AllowInputType(ipnt_list));
    // Has to come last because it reads the check marks just set. setChecked raises no clicked
    // signal, so nothing else would bring the enabled states up to date.
    UpdateDefaultInputRadios();
}

void TQFRM_InputPropertyString::UpdateDefaultInputRadios() {
    // In a disabled display the setEnabled calls below could open single controls again, so
    // everything is left as it is.
    if (ShowDisabled()) return;
    MeEnum->setEnabled(RB_Enum->isChecked());
    Spin_Length->setEnabled(RB_FreeText->isChecked());
    // the radios keep their checked state: the validation refuses a default whose variant is not allowed
    RBDNoValue->setEnabled(CBNoValue->isChecked());
    RBDAuto->setEnabled(CBAuto->isChecked());
    RBDConstant->setEnabled(CBConstant->isChecked());
    RBDList->setEnabled(CBList->isChecked());
}

void TQFRM_InputPropertyString::TypeRadioClick() {
    TQClass_InputPropertyString* Settings = Definition();
    if (!Settings) return;
    // The three radios exclude each other, so testing two of them is enough; the enumeration is
    // what remains.
    Settings->SetPropertyType(RB_FreeText->isChecked()     ? TInpPropTp::tipt_Simple
                              : RB_Dictionary->isChecked() ? TInpPropTp::tipt_Dict
                                                           : TInpPropTp::tipt_Enum);
    UpdateDefaultInputRadios();
    // Follows the store, so that the child nodes are refreshed when the new type is already in
    // place.
    Settings->TreeViewUI_RefreshChildNodes(true);
}

void TQFRM_InputPropertyString::Spin_LengthChange() {
    if (TQClass_InputPropertyString* Settings = Definition()) Settings->SetPVInt32(3, Spin_Length->IntValue());
}

void TQFRM_InputPropertyString::MeEnumChange() {
    // The memo is stored as one string with its lines separated by line feeds, in slot 1.
    if (TQClass_InputPropertyString* Settings = Definition()) Settings->SetPVString(1, MeEnum->toPlainText());
}

void TQFRM_InputPropertyString::EDDefChange() {
    // The default is stored exactly as typed, including blanks at either end, unlike the file
    // extension and the dependence name, which are trimmed.
    if (TQClass_InputPropertyString* Settings = Definition()) Settings->SetPVString(5, EDDef->text());
}

// By the time clicked arrives the group has already switched, so exactly the radio the user chose
// reports checked. The list variant is the remaining case.
void TQFRM_InputPropertyString::DefaultRadioClick() {
    TQClass_InputPropertyString* Settings = Definition();
    if (!Settings) return;
    Settings->SetDefaultInputType(RBDNoValue->isChecked()    ? ipnt_novalue
                                  : RBDAuto->isChecked()     ? ipnt_auto
                                  : RBDConstant->isChecked() ? ipnt_constant
                                                             : ipnt_list);
}

void TQFRM_InputPropertyString::AllowCheckClick() {
    TQClass_InputPropertyString* Settings = Definition();
    if (!Settings) return;
    // Each click writes all four slots, whichever box was hit. The slot order differs from the
    // order on screen: 7 is constant, 8 list, 9 no value and 10 automatic. The default variant is
    // not changed here: clearing CBAuto while automatic is the default greys RBDAuto, but the
    // stored default stays automatic until the user picks another.
    Settings->SetPVBoolean(7, CBConstant->isChecked());
    Settings->SetPVBoolean(8, CBList->isChecked());
    Settings->SetPVBoolean(9, CBNoValue->isChecked());
    Settings->SetPVBoolean(10, CBAuto->isChecked());
    UpdateDefaultInputRadios();
}

// ---------------------------------------------------------------------------------------------------------------
// File-name settings

TQFRM_InputPropertyFileName::TQFRM_InputPropertyFileName(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewNamed<TQuarvoPanel>(this, "FramePanel")),
      RBIn(NewCaptioned<TQuarvoRadioButton>(FramePanel, "RBIn", GetText(4364))),
      RBOut(NewCaptioned<TQuarvoRadioButton>(FramePanel, "RBOut", GetText(4365))),
      LBExt(NewNamed<TQuarvoLabel>(FramePanel, "LBExt")), EDExt(NewNamed<TQuarvoEdit>(FramePanel, "EDExt")),
      CBNoValue(NewCaptioned<TQuarvoCheckBox>(FramePanel, "CBNoValue", GetText(4588))) {
    // The caption is joined from three texts, the second and third in brackets. Its length varies
    // with the interface language, hence the word wrap.
    LBExt->SetCaption(WithColon(GetText(4400)) + QStringLiteral(" (") + WithColon(GetText(4223)) + GetText(2206) +
                      QLatin1Char(')'));
    LBExt->SetWordWrap(true);
    QGridLayout* Grid = PanelGrid(FramePanel);
    int Row = 0;
    // The order in this list is the order on screen, one control per row from 0 to 4.
    for (QWidget* Control : std::initializer_list<QWidget*>{RBIn, RBOut, LBExt, EDExt, CBNoValue})
        Grid->addWidget(Control, Row++, 0);
    FinishFramePanel(FramePanel);
    for (TQuarvoRadioButton* Radio : {RBIn, RBOut}) OnClicked(this, Radio, FInSetup, [this] { FileTypeClick(); });
    OnClicked(this, CBNoValue, FInSetup, [this] { CBNoValueClick(); });
    connect(EDExt, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDExtChange(); }));
}

TQClass_InputPropertyFileName* TQFRM_InputPropertyFileName::Definition() const {
    return dynamic_cast<TQClass_InputPropertyFileName*>(FPropQuarvo);
}

void TQFRM_InputPropertyFileName::SetupEdits() {
    const TQClass_InputPropertyFileName* Settings = Definition();
    if (!Settings) return;
    TFrameSetupScope Setup(FInSetup);
    RBIn->setChecked(Settings->FileType() == TInputPropertyFileType::ipfnt_In);
    RBOut->setChecked(Settings->FileType() == TInputPropertyFileType::ipfnt_Out);
    // Slot 2 holds the extension and slot 3 the permission for no value. EDExtChange and
    // CBNoValueClick write the same numbers.
    EDExt->setText(Settings->GetPVString(2));
    CBNoValue->setChecked(Settings->GetPVBoolean(3));
}

// Only RBIn is asked: whenever it is not checked, the type is stored as output.
void TQFRM_InputPropertyFileName::FileTypeClick() {
    if (TQClass_InputPropertyFileName* Settings = Definition())
        Settings->SetFileType(RBIn->isChecked() ? TInputPropertyFileType::ipfnt_In : TInputPropertyFileType::ipfnt_Out);
}

void TQFRM_InputPropertyFileName::EDExtChange() {
    // Only the stored text is trimmed. Typing " csv " stores "csv", while the field keeps the
    // blanks until SetupEdits fills it again, so the cursor does not jump during typing.
    if (TQClass_InputPropertyFileName* Settings = Definition()) Settings->SetPVString(2, EDExt->text().trimmed());
}

void TQFRM_InputPropertyFileName::CBNoValueClick() {
    if (TQClass_InputPropertyFileName* Settings = Definition()) Settings->SetPVBoolean(3, CBNoValue->isChecked());
}

// ---------------------------------------------------------------------------------------------------------------
// Dependence

TQFRM_InputPropertyDependence::TQFRM_InputPropertyDependence(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewNamed<TQuarvoPanel>(this, "FramePanel")),
      LBName(NewLabel(FramePanel, "LBName", GetText(2051))), EDName(NewNamed<TQuarvoEdit>(FramePanel, "EDName")),
      LBExp(NewLabel(FramePanel, "LBExp", GetText(1948))), ExpMemo(NewNamed<TQuarvoMemo>(FramePanel, "ExpMemo")),
      GBType(NewNamed<TQuarvoGroupBox>(FramePanel, "GBType")),
      RB_Visibility(NewCaptioned<TQuarvoRadioButton>(GBType, "RB_Visibility", GetText(4629))) {
    GBType->setTitle(GetText(1071));
    auto* TypeLayout = new QVBoxLayout(GBType);
    TypeLayout->addWidget(RB_Visibility);
    // Visibility is the only type offered, so its radio is shown checked and fixed, and no click
    // handler is connected to it.
    RB_Visibility->setChecked(true);
    RB_Visibility->setEnabled(false);
    ExpMemo->setMinimumHeight(90);
    QGridLayout* Grid = PanelGrid(FramePanel);
    int Row = 0;
    for (QWidget* Control : std::initializer_list<QWidget*>{LBName, EDName, LBExp, ExpMemo, GBType})
        Grid->addWidget(Control, Row++, 0);
    FinishFramePanel(FramePanel);
    connect(EDName, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDNameChange(); }));
    connect(ExpMemo, &QPlainTextEdit::textChanged, this, WhenEditing(FInSetup, [this] { ExpMemoChange(); }));
}

TQClass_InputPropertyDependence* TQFRM_InputPropertyDependence::Dependence() const {
    return dynamic_cast<TQClass_InputPropertyDependence*>(FPropQuarvo);
}

void TQFRM_InputPropertyDependence::SetupEdits() {
    const TQClass_InputPropertyDependence* Item = Dependence();
    if (!Item) return;
    // Both fields report programmatic changes through textChanged. Without this scope, showing an
    // item would write its name back trimmed and refresh its caption.
    TFrameSetupScope Setup(FInSetup);
    EDName->setText(Item->GetPVString(1));
    ExpMemo->setPlainText(Item->Expression());
    // the edit-mode walk of the host must not make the only type choosable
    RB_Visibility->setChecked(true);
    RB_Visibility->setEnabled(false);
}

void TQFRM_InputPropertyDependence::EDNameChange() {
    TQClass_InputPropertyDependence* Item = Dependence();
    if (!Item) return;
    // The name is stored before the caption is refreshed, so the caption can pick up the new one.
    // A name made of blanks only is stored as empty.
    Item->SetPVString(1, EDName->text().trimmed());
    RefreshClassName();
}

void TQFRM_InputPropertyDependence::ExpMemoChange() {
    // Runs on every keystroke and checks nothing, so the item can hold a half-typed expression
    // while the user is still writing.
    if (TQClass_InputPropertyDependence* Item = Dependence()) Item->SetExpression(ExpMemo->toPlainText());
}

// ---------------------------------------------------------------------------------------------------------------
// Reference

TQFRM_InputPropertyRef::TQFRM_InputPropertyRef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewNamed<TQuarvoPanel>(this, "FramePanel")),
      LBM(NewLabel(FramePanel, "LBM", GetText(2230))), CbxName(NewNamed<TQuarvoCBDropDownList>(FramePanel, "CbxName")),
      CBAuto(NewCaptioned<TQuarvoCheckBox>(FramePanel, "CBAuto", GetText(4659))),
      CBAutoIsDefault(NewCaptioned<TQuarvoCheckBox>(FramePanel, "CBAutoIsDefault", GetText(4712))),
      GBSectionV(NewNamed<TQuarvoGroupBox>(FramePanel, "GBSectionV")),
      RBVNo(NewCaptioned<TQuarvoRadioButton>(GBSectionV, "RBVNo", GetText(1326))),
      RBVI(NewCaptioned<TQuarvoRadioButton>(GBSectionV, "RBVI", GetText(4322))),
      RBVIE(NewCaptioned<TQuarvoRadioButton>(GBSectionV, "RBVIE", GetText(4326))),
      RBVD(NewCaptioned<TQuarvoRadioButton>(GBSectionV, "RBVD", GetText(4323))),
      RBVDE(NewCaptioned<TQuarvoRadioButton>(GBSectionV, "RBVDE", GetText(4327))),
      Group1(NewNamed<TQuarvoGroupBox>(FramePanel, "Group1")), LBGUID(NewNamed<TQuarvoLabel>(Group1, "LBGUID")),
      LBD(NewLabel(Group1, "LBD", GetText(2237))), LB_Comment(NewNamed<TQuarvoLabel>(Group1, "LB_Comment")),
      LB_TypeHelp(NewLabel(Group1, "LB_TypeHelp", GetText(3931))), LB_Type(NewNamed<TQuarvoLabel>(Group1, "LB_Type")) {
    GBSectionV->setTitle(WithColon(GetText(4321)));
    auto* SeriesLayout = new QVBoxLayout(GBSectionV);
    // The five radios share GBSectionV as parent and so form one exclusive group. Their order puts
    // each strict direction directly before its variant that also admits equal values.
    for (TQuarvoRadioButton* Radio : {RBVNo, RBVI, RBVIE, RBVD, RBVDE}) SeriesLayout->addWidget(Radio);
    Group1->setTitle(WithColon(GetText(5855)));
    LB_Comment->SetWordWrap(true);
    auto* InfoLayout = new QGridLayout(Group1);
    InfoLayout->addWidget(LBGUID, 0, 0, 1, 2);
    // The description can wrap over several lines; its label stays level with the first of them.
    InfoLayout->addWidget(LBD, 1, 0, Qt::AlignTop);
    InfoLayout->addWidget(LB_Comment, 1, 1);
    InfoLayout->addWidget(LB_TypeHelp, 2, 0);
    InfoLayout->addWidget(LB_Type, 2, 1);
    InfoLayout->setColumnStretch(1, 1);

    QGridLayout* Grid = PanelGrid(FramePanel);
    Grid->addWidget(LBM, 0, 0);
    Grid->addWidget(CbxName, 0, 1);
    Grid->addWidget(CBAuto, 1, 0, 1, 2);
    Grid->addWidget(CBAutoIsDefault, 2, 0, 1, 2);
    Grid->addWidget(GBSectionV, 3, 0, 1, 2);
    Grid->addWidget(Group1, 4, 0, 1, 2);
    Grid->setColumnStretch(1, 1);
    FinishFramePanel(FramePanel);

    // activated is raised by user choice only. CbxNameChange calls RefreshReferenceInfo, which
    // sets the current index outside any setup scope; with a signal that also reports programmatic
    // changes the handler would be entered again from within itself.
    connect(CbxName, &QComboBox::activated, this, WhenEditing(FInSetup, [this] { CbxNameChange(); }));
    OnClicked(this, CBAuto, FInSetup, [this] { CBAutoClick(); });
    OnClicked(this, CBAutoIsDefault, FInSetup, [this] { CBAutoIsDefaultClick(); });
    for (TQuarvoRadioButton* Radio : {RBVNo, RBVI, RBVIE, RBVD, RBVDE})
        OnClicked(this, Radio, FInSetup, [this] { SeriesRadioClick(); });
}

TQClass_InputPropertyRef* TQFRM_InputPropertyRef::Ref() const {
    return dynamic_cast<TQClass_InputPropertyRef*>(FPropQuarvo);
}

void TQFRM_InputPropertyRef::SetupEdits() {
    const TQClass_InputPropertyRef* Reference = Ref();
    if (!Reference) return;
    TFrameSetupScope Setup(FInSetup);
    // The list is emptied first because SetupEdits can run repeatedly and would otherwise append
    // the parameters again.
    CbxName->clear();
    TStringList Parameters;
    Reference->GetOstrelParameters(Parameters);
    // Each line carries its property object, which is how the current reference is found in the
    // list and how a choice is read back. The pointers are refreshed only here, so the objects
    // must exist until the next fill.
    for (int i = 0; i < Parameters.Count(); ++i) AddObjectItem(CbxName, Parameters.Strings(i), Parameters.Objects(i));
    // Needs the filled list, because it looks for the referenced property among the lines.
    RefreshReferenceInfo();
    CBAuto->setChecked(Reference->AllowAutomaticValue());
    CBAutoIsDefault->setChecked(Reference->AutomaticValueIsDefault());
    UpdateAutoIsDefault();
    using enum TPropRefSeriesValueCheck;
    switch (Reference->SeriesValueCheck()) {
    case prrsvch_increase:
        RBVI->setChecked(true);
        break;
    case prrsvch_decrease:
        RBVD->setChecked(true);
        break;
    case prrsvch_increase_equal:
        RBVIE->setChecked(true);
        break;
    case prrsvch_decrease_equal:
        RBVDE->setChecked(true);
        break;
    // No check, and any value not named above, shows as the first radio.
    default:
        RBVNo->setChecked(true);
        break;
    }
}

void TQFRM_InputPropertyRef::RefreshReferenceInfo() {
    // The labels are cleared before anything else, so that the early return below leaves no
    // details of a previous property on screen.
    LB_Comment->SetCaption(QString());
    LBGUID->SetCaption(QString());
    LB_Type->SetCaption(QString());
    const TQClass_InputPropertyRef* Reference = Ref();
    const TQClass_InputProperty* Property = Reference ? Reference->GetOstrelInputProperty() : nullptr;
    if (!Property) {
        // A reference that leads to no property shows an empty selection instead of the first
        // line.
        CbxName->setCurrentIndex(-1);
        return;
    }
    int Shown = -1;
    // Compares objects, not captions, so two parameters of the same name stay distinct. The loop
    // ends at the first hit: a match in the third line gives Shown = 2. If no line matches, Shown
    // stays -1 and the details below are still filled from the property.
    for (int i = 0; i < CbxName->count() && Shown < 0; ++i)
        if (ItemObject(CbxName, i) == Property) Shown = i;
    CbxName->setCurrentIndex(Shown);
    LB_Comment->SetCaption(Property->Description());
    LBGUID->SetCaption(Property->PropertyGUID());
    LB_Type->SetCaption(GetText(TypeTextNumber(Property->PropertyType())));
}

void TQFRM_InputPropertyRef::CbxNameChange() {
    TQClass_InputPropertyRef* Reference = Ref();
    const auto* Property = dynamic_cast<const TQClass_InputProperty*>(ItemObject(CbxName, CbxName->currentIndex()));
    if (!Reference || !Property) return;
    // The reference keeps the GUID and not the object. RefreshReferenceInfo resolves the property
    // again, so the new GUID has to be stored before that call.
    Reference->SetGUID(Property->PropertyGUID());
    RefreshReferenceInfo();
    RefreshClassName();
}

// Decides on the enabled state alone. When automatic values are no longer allowed, the box turns
// grey but keeps its check mark, and the stored setting behind it is not cleared.
void TQFRM_InputPropertyRef::UpdateAutoIsDefault() {
    const TQClass_InputPropertyRef* Reference = Ref();
    CBAutoIsDefault->setEnabled(ShowEnabled() && Reference && Reference->AllowAutomaticValue());
}

void TQFRM_InputPropertyRef::CBAutoClick() {
    TQClass_InputPropertyRef* Reference = Ref();
    if (!Reference) return;
    // Written first, because UpdateAutoIsDefault asks the reference and not the check box.
    Reference->SetPVBoolean(3, CBAuto->isChecked());
    UpdateAutoIsDefault();
}

void TQFRM_InputPropertyRef::CBAutoIsDefaultClick() {
    // Slot 4 holds whether the automatic value is the default; slot 3, written by CBAutoClick,
    // holds whether it is allowed.
    if (TQClass_InputPropertyRef* Reference = Ref()) Reference->SetPVBoolean(4, CBAutoIsDefault->isChecked());
}

void TQFRM_InputPropertyRef::SeriesRadioClick() {
    TQClass_InputPropertyRef* Reference = Ref();
    if (!Reference) return;
    using enum TPropRefSeriesValueCheck;
    // At most one radio of the group is checked, so the order of the tests has no influence. RBVNo
    // needs no test of its own, since it is what remains.
    Reference->SetSeriesValueCheck(RBVI->isChecked()    ? prrsvch_increase
                                   : RBVD->isChecked()  ? prrsvch_decrease
                                   : RBVIE->isChecked() ? prrsvch_increase_equal
                                   : RBVDE->isChecked() ? prrsvch_decrease_equal
                                                        : prrsvch_none);
}

// Puts sample contents into controls that otherwise take theirs from the bound reference, and
// needs no reference itself. Calling it with false changes nothing, so the samples stay until
// SetupEdits replaces them.
void TQFRM_InputPropertyRef::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    if (!HelpCtrlClassMode) return;
    TFrameSetupScope Setup(FInSetup);
    LBGUID->SetCaption(QStringLiteral("GUID"));
    RBVNo->setChecked(true);
    CbxName->SetQuarvoHelpText(QStringLiteral("Par1"));
    // 3444 is the number TypeTextNumber gives for a numeric property, so the sample names a type
    // that a real reference can show.
    LB_Type->SetCaption(GetText(3444));
}

} // namespace quarvo
