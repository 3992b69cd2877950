/*
 * Edits one parameter definition, a TQClass_FieldDef, by writing each change straight into it.
 * SetPropertyClassObject binds the object and fills the lists, SetupEdits copies its values into
 * the controls, and the change handlers connected in the constructor store edits back. FInSetup is
 * the shared guard: it is true while code fills controls, so that their change signals do not
 * write back into the field. The field type decides which options are listed and which inputs are
 * shown. The checks behind the three validated edits supply an image and a hint, while
 * FrameIsValid gives the final verdict.
 */
#include "editors/measurement/TQFRM_MeasurementFieldDef.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgCreateDictionary.h"
#include "editors/measurement/TDlgSelectMethod.h"
#include "editors/measurement/TDlgSelectUnit.h"
#include "editors/measurement/TQFRM_ParameterViews.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementFieldDef)

namespace {

// Image indexes that the three OnValidate methods hand back for the edit; -1 there means that no
// image has been chosen.
constexpr int ValidImage = 364;
constexpr int ErrorImage = 93;
constexpr int WarningImage = 420;
// The height of the unit row; the units panel adds room for the display-unit frame when the unit is known.
constexpr int UnitRowHeight = 56;
// Extra height that SetUnitsPanelHeight adds to the unit row. With the row at 56 and the fixed 24
// on top, a known unit gives 56 + 145 + 24 = 225, an unknown one 56 + 20 + 24 = 100.
constexpr int UnitsPanelWithViews = 145;
constexpr int UnitsPanelWithoutViews = 20;
constexpr quint16 ErrorCaption = 2787;

// A group box whose caption leaves room for its image on the left.
void CaptionWithImage(TQuarvoGroupBox* ABox, quint16 AText, int AImage) {
    // The leading blanks keep the caption clear of the image placed at x = 8. The caption is set
    // before the image checks, so a box still gets its text when there is no image list or the
    // index is out of range.
    ABox->setTitle(QStringLiteral("      ") + GetText(AText));
    if (!PropertyImages || AImage < 0 || AImage >= PropertyImages->size()) return;
    // The box is the image's parent and therefore deletes it; no pointer needs to be kept.
    auto* Image = new TQuarvoImage(ABox);
    Image->SetImageFromImageList(*PropertyImages, AImage);
    Image->move(8, 0);
}

// The rows of the options list in their order, and the types each is listed for.
struct TOptionRow {
    // The option number handed to GetOptionName, GetOptionBit and SetOptionBit. OptionNode finds a
    // row by this number and not by its position, because positions shift with the field type.
    int Bit;
    // Decides for the normal view whether the row appears for the field's type; help mode ignores
    // it and goes by InHelp.
    bool (*Listed)(TQuarvoFieldType);
    bool InHelp;
};
bool AllTypes(TQuarvoFieldType) {
    return true;
}
bool DoubleOnly(TQuarvoFieldType T) {
    return T == TQuarvoFieldType::quarft_Double;
}
bool TextOnly(TQuarvoFieldType T) {
    return T == TQuarvoFieldType::quarft_Text;
}
bool TextOrMemo(TQuarvoFieldType T) {
    return T == TQuarvoFieldType::quarft_Text || T == TQuarvoFieldType::quarft_Memo;
}
bool IntegerOnly(TQuarvoFieldType T) {
    return T == TQuarvoFieldType::quarft_Int;
}
// The array order is the order on screen. An integer field, for example, lists 5, 14, 21, 20, 25,
// 10, and a memo field 5, 14, 21, 20, 23, 24, 10. Help mode lists 2, 5, 14, 22, 21, 20, 10, the
// same rows as a double field.
constexpr TOptionRow OptionRows[] = {{2, DoubleOnly, true},    {5, AllTypes, true},     {14, AllTypes, true},
                                     {22, DoubleOnly, true},   {16, TextOnly, false},   {21, AllTypes, true},
                                     {20, AllTypes, true},     {23, TextOrMemo, false}, {24, TextOrMemo, false},
                                     {25, IntegerOnly, false}, {10, AllTypes, true}};

} // namespace

// Each control is created with its parent panel or box as argument, so the parent must already
// exist. C++ initializes members in the order of their declaration in the class, not in the order
// written here; moving a declaration in front of its parent's would pass an uninitialized pointer.
// Qt's parent links own all these widgets.
TQFRM_MeasurementFieldDef::TQFRM_MeasurementFieldDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      PNProperties(NamedPanel(FramePanel, "PNProperties")), PNDatabase(NamedPanel(PNProperties, "PNDatabase")),
      grp_Database(new TQuarvoGroupBox(PNDatabase)), lbl_LongName(new TQuarvoLabel(grp_Database)),
      tbx_LongNameBtn(new TQuarvoButtonEdit(grp_Database)), lbl_ShortName(new TQuarvoLabel(grp_Database)),
      tbx_ShortName(new TQuarvoEdit(grp_Database)), lbl_FieldType(new TQuarvoLabel(grp_Database)),
      ddl_FieldType(new TQuarvoCBDropDownList(grp_Database)), lbl_FieldLength(new TQuarvoLabel(grp_Database)),
      tbx_FieldLength(new TQuarvoSpinEdit(grp_Database)), cbx_Negative(new TQuarvoCheckBox(grp_Database)),
      lbl_FieldDef(new TQuarvoLabel(grp_Database)), tbx_FieldDef(new TQuarvoEdit(grp_Database)),
      lbl_ColWidth(new TQuarvoLabel(grp_Database)), tbx_ColWidth(new TQuarvoSpinEdit(grp_Database)),
      lbl_ColWidthAuto(new TQuarvoLabel(grp_Database)), PNUnits(NamedPanel(PNProperties, "PNUnits")),
      grp_Unit(new TQuarvoGroupBox(PNUnits)), pan_Unit(NamedPanel(grp_Unit, "pan_Unit")),
      lbl_Unit(new TQuarvoLabel(pan_Unit)), tbx_Unit(new TQuarvoButtonEdit(pan_Unit)),
      lbl_Decimals(new TQuarvoLabel(pan_Unit)), Ed_Decimals(new TQuarvoSpinEdit(pan_Unit)),
      lbl_MaxDigits(new TQuarvoLabel(pan_Unit)), Ed_MaxDigits(new TQuarvoSpinEdit(pan_Unit)),
      pan_ParameterViews(NamedPanel(grp_Unit, "pan_ParameterViews", true)),
      PNSpecial(NamedPanel(PNProperties, "PNSpecial")), grp_Special(new TQuarvoGroupBox(PNSpecial)),
      pan_Options(NamedPanel(grp_Special, "pan_Options", true)),
      pan_SpecOptions(NamedPanel(grp_Special, "pan_SpecOptions")), lbl_FieldDic(new TQuarvoLabel(pan_SpecOptions)),
      ddl_Dictionaries(new TQuarvoCBDropDownList(pan_SpecOptions)), Btn_DicAdd(new TQuarvoSpeedButton(pan_SpecOptions)),
      lbl_DicType(new TQuarvoLabel(pan_SpecOptions)), ddl_DicType(new TQuarvoCBDropDownList(pan_SpecOptions)),
      lbl_FieldCom(new TQuarvoLabel(pan_SpecOptions)), mem_FieldCom(new TQuarvoMemo(pan_SpecOptions)),
      lbl_FieldPrp(new TQuarvoLabel(pan_SpecOptions)), mem_FieldPrp(new TQuarvoMemo(pan_SpecOptions)),
      PN_Lab(NamedPanel(FramePanel, "PN_Lab")), grp_Labor(new TQuarvoGroupBox(PN_Lab)),
      lbl_FieldLab(new TQuarvoLabel(grp_Labor)), tbx_FieldLab(new TQuarvoEdit(grp_Labor)),
      lbl_FieldMet(new TQuarvoLabel(grp_Labor)), tbx_FieldMet(new TQuarvoButtonEdit(grp_Labor)),
      lbl_FieldDtl(new TQuarvoLabel(grp_Labor)), tbx_FieldDtl(new TQuarvoSpinEdit(grp_Labor)),
      TreeParameter(new TQuarvoCxTreeList(pan_Options)), ParameterViewsFrame(nullptr) {
    SetAlignClient(true);
    setMinimumWidth(711);
    // The object names repeat the member names. The panels are absent from this table because
    // NamedPanel receives their names above.
    const std::pair<QWidget*, const char*> Names[] = {{grp_Database, "grp_Database"},
                                                      {lbl_LongName, "lbl_LongName"},
                                                      {tbx_LongNameBtn, "tbx_LongNameBtn"},
                                                      {lbl_ShortName, "lbl_ShortName"},
                                                      {tbx_ShortName, "tbx_ShortName"},
                                                      {lbl_FieldType, "lbl_FieldType"},
                                                      {ddl_FieldType, "ddl_FieldType"},
                                                      {lbl_FieldLength, "lbl_FieldLength"},
                                                      {tbx_FieldLength, "tbx_FieldLength"},
                                                      {cbx_Negative, "cbx_Negative"},
                                                      {lbl_FieldDef, "lbl_FieldDef"},
                                                      {tbx_FieldDef, "tbx_FieldDef"},
                                                      {lbl_ColWidth, "lbl_ColWidth"},
                                                      {tbx_ColWidth, "tbx_ColWidth"},
                                                      {lbl_ColWidthAuto, "lbl_ColWidthAuto"},
                                                      {grp_Unit, "grp_Unit"},
                                                      {lbl_Unit, "lbl_Unit"},
                                                      {tbx_Unit, "tbx_Unit"},
                                                      {lbl_Decimals, "lbl_Decimals"},
                                                      {Ed_Decimals, "Ed_Decimals"},
                                                      {lbl_MaxDigits, "lbl_MaxDigits"},
                                                      {Ed_MaxDigits, "Ed_MaxDigits"},
                                                      {grp_Special, "grp_Special"},
                                                      {lbl_FieldDic, "lbl_FieldDic"},
                                                      {ddl_Dictionaries, "ddl_Dictionaries"},
                                                      {Btn_DicAdd, "Btn_DicAdd"},
                                                      {lbl_DicType, "lbl_DicType"},
                                                      {ddl_DicType, "ddl_DicType"},
                                                      {lbl_FieldCom, "lbl_FieldCom"},
                                                      {mem_FieldCom, "mem_FieldCom"},
                                                      {lbl_FieldPrp, "lbl_FieldPrp"},
                                                      {mem_FieldPrp, "mem_FieldPrp"},
                                                      {grp_Labor, "grp_Labor"},
                                                      {lbl_FieldLab, "lbl_FieldLab"},
                                                      {tbx_FieldLab, "tbx_FieldLab"},
                                                      {lbl_FieldMet, "lbl_FieldMet"},
                                                      {tbx_FieldMet, "tbx_FieldMet"},
                                                      {lbl_FieldDtl, "lbl_FieldDtl"},
                                                      {tbx_FieldDtl, "tbx_FieldDtl"},
                                                      {TreeParameter, "TreeParameter"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));

    // Step 1: captions.
    CaptionWithImage(grp_Database, 2324, 25);
    CaptionWithImage(grp_Unit, 7090, 205);
    CaptionWithImage(grp_Special, 1804, 341);
    CaptionWithImage(grp_Labor, 8615, 205);
    // Captions that end in a colon. lbl_FieldPrp is set apart because its text also goes through
    // the capitalizing variant.
    const std::pair<TQuarvoLabel*, quint16> Labels[] = {
        {lbl_LongName, 7093}, {lbl_ShortName, 7097}, {lbl_FieldType, 2854}, {lbl_FieldLength, 7087},
        {lbl_ColWidth, 1578}, {lbl_Decimals, 7086},  {lbl_MaxDigits, 6005}, {lbl_Unit, 8628},
        {lbl_FieldDic, 7787}, {lbl_DicType, 8614},   {lbl_FieldCom, 2778},  {lbl_FieldLab, 7891},
        {lbl_FieldMet, 3845}, {lbl_FieldDef, 7786},  {lbl_FieldDtl, 7441}};
    for (const auto& [Label, Text] : Labels) Label->SetCaption(GetTextColon(Text));
    lbl_FieldPrp->SetCaption(GetTextCapitalizedColon(7095));
    cbx_Negative->setText(GetText(5236));
    lbl_ColWidthAuto->SetCaption(GetText(1954));
    Btn_DicAdd->SetImageIndex(649);
    Btn_DicAdd->setToolTip(GetText(4168));
    tbx_LongNameBtn->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    tbx_Unit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    tbx_FieldMet->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    // The method is stored by its number while the edit shows its name, so free typing could not
    // be stored; only the selection dialog changes it.
    tbx_FieldMet->setReadOnly(true);

    // Step 2: the options list.
    TreeParameter->SimpleView();
    TreeParameter->AddColumn(1367, 200);
    TreeParameter->SetImages(nullptr);
    TreeParameter->Root()->SetCheckGroup(true);
    pan_Options->layout()->setContentsMargins(6, 8, 40, 5);
    pan_Options->layout()->addWidget(TreeParameter);

    // Step 3: lengths and ranges.
    tbx_LongNameBtn->setMaxLength(140);
    tbx_ShortName->setMaxLength(10);
    ShowTypedInUpperCase(tbx_ShortName);
    tbx_ColWidth->setMaxLength(4);
    tbx_Unit->setMaxLength(40);
    tbx_FieldDef->setMaxLength(120);
    // Gives a spin edit whole-number steps and a closed range from AMin to AMax.
    const auto Integer = [](TQuarvoSpinEdit* Spin, int AMin, int AMax) {
        Spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
        Spin->SetMinValue(AMin);
        Spin->SetMaxValue(AMax);
        Spin->SetIncrement(1);
    };
    // A starting range only: ShowTypeDependentControls replaces it with the limits of the field
    // type. The upper bound of 254 fits the quint8 into which the change handler casts the length.
    Integer(tbx_FieldLength, 1, 254);
    Integer(tbx_ColWidth, 0, 254);
    Integer(Ed_Decimals, 0, 15);
    Integer(Ed_MaxDigits, 0, 20);
    // No range is set here, and SetupEdits supplies the number of decimals from the field before
    // it writes the value.
    tbx_FieldDtl->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    tbx_FieldDtl->SetIncrement(1);

    // Step 5: layout. The four panels top to bottom; labels in a column, their inputs beside them.
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* PanelsLayout = new QVBoxLayout(FramePanel);
    PanelsLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives spare height to PNProperties, and within it to PNSpecial, so the
    // options area grows while the database, unit and laboratory panels keep their own heights.
    PanelsLayout->addWidget(PNProperties, 1);
    PanelsLayout->addWidget(PN_Lab);
    auto* PropertiesLayout = new QVBoxLayout(PNProperties);
    PropertiesLayout->setContentsMargins(0, 0, 0, 0);
    PropertiesLayout->addWidget(PNDatabase);
    PropertiesLayout->addWidget(PNUnits);
    PropertiesLayout->addWidget(PNSpecial, 1);
    for (auto [Panel, Box] : {std::pair<QWidget*, QWidget*>{PNDatabase, grp_Database},
                              {PNUnits, grp_Unit},
                              {PNSpecial, grp_Special},
                              {PN_Lab, grp_Labor}}) {
        auto* L = new QVBoxLayout(Panel);
        L->setContentsMargins(6, 3, 6, 3);
        L->addWidget(Box);
    }
    auto* Db = new QGridLayout(grp_Database);
    Db->setHorizontalSpacing(10);
    Db->addWidget(lbl_LongName, 0, 0);
    Db->addWidget(tbx_LongNameBtn, 0, 1);
    Db->addWidget(lbl_ShortName, 0, 2);
    Db->addWidget(tbx_ShortName, 0, 3);
    Db->addWidget(lbl_FieldType, 1, 0);
    Db->addWidget(ddl_FieldType, 1, 1);
    Db->addWidget(lbl_FieldLength, 1, 2);
    Db->addWidget(tbx_FieldLength, 1, 3);
    Db->addWidget(cbx_Negative, 1, 4);
    Db->addWidget(lbl_FieldDef, 2, 0);
    Db->addWidget(tbx_FieldDef, 2, 1);
    Db->addWidget(lbl_ColWidth, 2, 2);
    Db->addWidget(tbx_ColWidth, 2, 3);
    Db->addWidget(lbl_ColWidthAuto, 2, 4);
    Db->setColumnStretch(1, 1);
    Db->setColumnMinimumWidth(5, 20);
    auto* UnitBox = new QVBoxLayout(grp_Unit);
    UnitBox->addWidget(pan_Unit);
    UnitBox->addWidget(pan_ParameterViews, 1);
    // SetUnitsPanelHeight reads this height back from pan_Unit, so the row must be fixed before
    // the first unit check runs.
    pan_Unit->setFixedHeight(UnitRowHeight);
    auto* UnitRow = new QGridLayout(pan_Unit);
    UnitRow->setContentsMargins(0, 0, 0, 0);
    UnitRow->setHorizontalSpacing(10);
    UnitRow->addWidget(lbl_Unit, 0, 0);
    UnitRow->addWidget(tbx_Unit, 0, 1);
    UnitRow->addWidget(lbl_Decimals, 0, 3);
    UnitRow->addWidget(Ed_Decimals, 0, 4);
    UnitRow->addWidget(lbl_MaxDigits, 1, 3);
    UnitRow->addWidget(Ed_MaxDigits, 1, 4);
    UnitRow->setColumnStretch(1, 1);
    UnitRow->setColumnMinimumWidth(2, 30);
    for (TQuarvoSpinEdit* Spin : {Ed_Decimals, Ed_MaxDigits}) Spin->setFixedWidth(60);
    auto* Special = new QHBoxLayout(grp_Special);
    Special->addWidget(pan_Options);
    pan_Options->setMinimumWidth(290);
    Special->addWidget(pan_SpecOptions, 1);
    auto* Options = new QGridLayout(pan_SpecOptions);
    Options->setContentsMargins(0, 0, 0, 0);
    Options->setHorizontalSpacing(10);
    Options->addWidget(lbl_FieldDic, 0, 0);
    Options->addWidget(ddl_Dictionaries, 0, 1);
    Options->addWidget(Btn_DicAdd, 0, 2);
    Options->addWidget(lbl_DicType, 1, 0);
    Options->addWidget(ddl_DicType, 1, 1, 1, 2);
    Options->addWidget(lbl_FieldCom, 2, 0, Qt::AlignTop);
    Options->addWidget(mem_FieldCom, 2, 1, 1, 2);
    Options->addWidget(lbl_FieldPrp, 3, 0, Qt::AlignTop);
    Options->addWidget(mem_FieldPrp, 3, 1, 1, 2);
    Options->setColumnStretch(1, 1);
    auto* Lab = new QGridLayout(grp_Labor);
    Lab->setHorizontalSpacing(10);
    Lab->addWidget(lbl_FieldLab, 0, 0);
    Lab->addWidget(tbx_FieldLab, 0, 1);
    Lab->addWidget(lbl_FieldMet, 1, 0);
    Lab->addWidget(tbx_FieldMet, 1, 1);
    Lab->addWidget(lbl_FieldDtl, 2, 0);
    Lab->addWidget(tbx_FieldDtl, 2, 1);
    Lab->setColumnStretch(1, 1);

    // The cast is unchecked and relies on the class object passed to CreateSubFrame.
    // SetPropertyClassObject and SetupEdits use the sub frame without a null test, so it has to
    // exist before a field is bound.
    ParameterViewsFrame = static_cast<TQFRM_ParameterViews*>(
        CreateSubFrame(TQFRM_ParameterViews::Class(), pan_ParameterViews, QStringLiteral("ParameterViewsFrame"), 0, 0));
    pan_ParameterViews->layout()->addWidget(ParameterViewsFrame);
    ParameterViewsFrame->SetUnitsGridRight(tbx_LongNameBtn->sizeHint().width() + 120);

    // Step 4: the checks while typing.
    tbx_ShortName->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& T, int& I, QString& H) { OnValidateShortName(T, I, H); });
    tbx_Unit->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& T, int& I, QString& H) { OnValidateUnit(T, I, H); });
    tbx_LongNameBtn->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& T, int& I, QString& H) { OnValidateLongName(T, I, H); });

    // The edit handlers: nothing while the frame fills its controls.
    const auto OnChange = [this](auto* Sender, auto Signal, std::function<void(TQClass_FieldDef&)> AStore) {
        connect(Sender, Signal, this, [this, AStore] {
            GuardedCall([&] {
                if (FInSetup || !Field()) return;
                AStore(*Field());
            });
        });
    };
    // Stores first and checks second, because FrameIsValid later reads the name from the field and
    // not from the edit. Blanks at both ends are cut from the stored text but stay visible while
    // typing.
    OnChange(tbx_LongNameBtn, &QLineEdit::textChanged, [this](TQClass_FieldDef& F) {
        F.Field_LongLocalizeStrings()->SetUIString(Trim(tbx_LongNameBtn->text()));
        tbx_LongNameBtn->Notify()->DoChange(tbx_LongNameBtn->text());
    });
    // The new name is already in the field when OnValidateShortName runs, so the name which that
    // check saves and puts back is the new one.
    OnChange(tbx_ShortName, &QLineEdit::textChanged, [this](TQClass_FieldDef& F) {
        F.SetField_Name(Trim(tbx_ShortName->text()));
        tbx_ShortName->Notify()->DoChange(tbx_ShortName->text());
    });
    OnChange(ddl_FieldType, &QComboBox::currentIndexChanged, [this](TQClass_FieldDef&) { ddl_FieldTypeChange(); });
    OnChange(tbx_FieldLength, &QLineEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Len(quint8(tbx_FieldLength->CheckedIntValue())); });
    OnChange(cbx_Negative, &QCheckBox::clicked,
             [this](TQClass_FieldDef& F) { F.SetMesParamNegativeAllowed(cbx_Negative->isChecked()); });
    OnChange(tbx_FieldDef, &QLineEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Def(Trim(tbx_FieldDef->text())); });
    // The refresh is needed because the label for automatic width depends on the value just
    // stored: it shows at 0 and disappears at 12.
    OnChange(tbx_ColWidth, &QLineEdit::textChanged, [this](TQClass_FieldDef& F) {
        F.SetDefaultTextColWidth(tbx_ColWidth->CheckedIntValue());
        ShowTypeDependentControls(false);
    });
    OnChange(tbx_Unit, &QLineEdit::textChanged, [this](TQClass_FieldDef&) { tbx_UnitChange(); });
    OnChange(Ed_Decimals, &QLineEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_FmtDecimals(Ed_Decimals->CheckedIntValue()); });
    // Stores the decimals together with the maximum digits, decimals first, so that both numbers
    // in the field match what the two edits show.
    OnChange(Ed_MaxDigits, &QLineEdit::textChanged, [this](TQClass_FieldDef& F) {
        F.SetField_FmtDecimals(Ed_Decimals->CheckedIntValue());
        F.SetField_FmtMaxDigits(Ed_MaxDigits->CheckedIntValue());
    });
    OnChange(ddl_Dictionaries, &QComboBox::currentIndexChanged,
             [this](TQClass_FieldDef&) { ddl_DictionariesChange(); });
    // The input type is stored by its displayed description; SetupEdits finds the entry again
    // through the same text.
    OnChange(ddl_DicType, &QComboBox::currentIndexChanged,
             [this](TQClass_FieldDef& F) { F.SetDictionaryInputTypeFromDescription(ddl_DicType->currentText()); });
    OnChange(mem_FieldCom, &QPlainTextEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Com(mem_FieldCom->toPlainText()); });
    OnChange(mem_FieldPrp, &QPlainTextEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Prp(mem_FieldPrp->toPlainText()); });
    OnChange(tbx_FieldLab, &QLineEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Lab(Trim(tbx_FieldLab->text())); });
    // The limit is kept in the field as text. SetupEdits parses it back and leaves the edit empty
    // when the text is not a number.
    OnChange(tbx_FieldDtl, &QLineEdit::textChanged,
             [this](TQClass_FieldDef& F) { F.SetField_Dtl(FloatToStrGeneralPoint(tbx_FieldDtl->Value())); });
    connect(tbx_LongNameBtn, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        GuardedCall([&] {
            if (FInSetup || !Field()) return;
            ExecuteLocalizeStringsDialog(GetText(1880), Field()->Field_LongLocalizeStrings(),
                                         tbx_LongNameBtn->mapToGlobal(QPoint(5, tbx_LongNameBtn->height() + 5)));
        });
    });
    connect(tbx_Unit, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { tbx_UnitButtonClick(); }); });
    connect(tbx_FieldMet, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { tbx_FieldMetButtonClick(); }); });
    connect(Btn_DicAdd, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_DicAddClick(); }); });
    connect(TreeParameter, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChanged(Node); }); });
    // Ends the setup phase, so that edits are stored as soon as a field is bound.
    FInSetup = false;
}

// Member objects are destroyed before the QObject base deletes the child widgets. Without the
// explicit Clear the tree would outlive FOptionInfos and its rows would hold dangling pointers for
// a while.
TQFRM_MeasurementFieldDef::~TQFRM_MeasurementFieldDef() {
    // The rows go before the records they point at.
    TreeParameter->Clear();
}

// Null when nothing is bound or the bound object is of another class; the methods below test for
// this before they touch the field.
TQClass_FieldDef* TQFRM_MeasurementFieldDef::Field() const {
    return dynamic_cast<TQClass_FieldDef*>(FPropQuarvo);
}

// Null for a field that does not belong to a data type. The checks for duplicate names then do not
// apply.
TQClass_MeasurementDataType* TQFRM_MeasurementFieldDef::ParentDataType() const {
    return Field() ? Field()->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
}

// Returns null for an option that is not listed, which is normal: option 25, for example, has a
// row only for integer fields.
TQuarvoCxTreeListNode* TQFRM_MeasurementFieldDef::OptionNode(int ABit) const {
    for (TQuarvoCxTreeListNode* Node : TreeParameter->AllNodes())
        if (const auto* Info = dynamic_cast<const TFieldOptInfo*>(Node->Data()); Info && Info->FldOpt == ABit)
            return Node;
    return nullptr;
}

// Sets the height to zero as well as hiding the panel, so it takes no room in the frame.
void TQFRM_MeasurementFieldDef::CollapseLaboratoryPanel() {
    PN_Lab->setFixedHeight(0);
    PN_Lab->hide();
}

// Sizes the units panel and shows the display units only for a known unit. Height and visibility
// must change together, otherwise the sub frame would be cut off or leave a gap.
void TQFRM_MeasurementFieldDef::SetUnitsPanelHeight(bool AUnitKnown) {
    PNUnits->setFixedHeight(pan_Unit->height() + (AUnitKnown ? UnitsPanelWithViews : UnitsPanelWithoutViews) + 24);
    pan_ParameterViews->setVisible(AUnitKnown);
}

void TQFRM_MeasurementFieldDef::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class has to run first, because Field() reads the object that it binds.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_FieldDef* F = Field();
    if (!F) return;
    ParameterViewsFrame->SetPropertyClassObject(F->Field_ParameterViews(), AParentFrameHandler);
    if (!LaboratorySwitchOn()) CollapseLaboratoryPanel();
    FInSetup = true;
    // FillLists and the options list raise change signals that must not reach the field. The flag
    // is also cleared when an exception passes through; left set, it would make the handlers
    // ignore every later edit.
    try {
        FillLists();
        BuildParameterOptionsList(false);
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
    RefreshValidationImages();
    // Without the right to change system objects nothing can be edited; with it the data type decides.
    const TQClass_MeasurementDataType* Type = ParentDataType();
    FramePanel->setEnabled(SystemObjectsMayChange() && (!Type || Type->INFO_FrameCanEdit()));
}

// Passes the values of the field, not the texts of the edits, because SetupEdits may not have
// filled those yet. The long name comes last: a valid short name triggers the long-name check with
// whatever the edit holds at that moment, and the last call replaces that result with the one for
// the field's value.
void TQFRM_MeasurementFieldDef::RefreshValidationImages() {
    if (!Field()) return;
    tbx_Unit->Notify()->DoChange(Field()->Field_Unit());
    tbx_ShortName->Notify()->DoChange(Field()->Field_Name());
    tbx_LongNameBtn->Notify()->DoChange(Field()->Field_Long());
}

// Callers must set FInSetup. Qt selects the first item added to an empty combo box and signals the
// change, which would otherwise store the first type or input mode in the field. The selections
// are lost too, so the caller has to restore them afterwards.
void TQFRM_MeasurementFieldDef::FillLists() {
    TStringList Types;
    TQClass_FieldDef::BuildFieldTypesList(Types);
    ddl_FieldType->clear();
    for (int i = 0; i < Types.Count(); ++i) ddl_FieldType->addItem(Types.Strings(i));
    TStringList Dictionaries;
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->GetDictionaryNameDescList(Dictionaries);
    ddl_Dictionaries->clear();
    // The entry for no dictionary must stay at index 0, since ddl_DictionariesChange turns index 0
    // and below into an empty descriptor.
    ddl_Dictionaries->addItem(QStringLiteral(" <") + GetText(2454) + QLatin1Char('>'));
    for (int i = 0; i < Dictionaries.Count(); ++i) ddl_Dictionaries->addItem(Dictionaries.Strings(i));
    TStringList Modes;
    TQClass_FieldDef::BuildDictionaryInputTypeList(Modes);
    ddl_DicType->clear();
    for (int i = 0; i < Modes.Count(); ++i) ddl_DicType->addItem(Modes.Strings(i));
}

// Rebuilds the rows for the field's current type, or the help selection with nothing checked.
// Callers set FInSetup around it, so that checking a row is not taken for a user's click. Without
// a field the type counts as text.
void TQFRM_MeasurementFieldDef::BuildParameterOptionsList(bool AHelpMode) {
    const TQClass_FieldDef* F = Field();
    const TQuarvoFieldType Type = F ? F->FieldTypeType() : TQuarvoFieldType::quarft_Text;
    TreeParameter->BeginUpdate();
    try {
        // The rows hold raw pointers into FOptionInfos, so they must be cleared before the
        // records.
        TreeParameter->Clear();
        FOptionInfos.clear();
        TreeParameter->Root()->SetCheckGroup(true);
        for (const TOptionRow& Row : OptionRows) {
            if (AHelpMode ? !Row.InHelp : !Row.Listed(Type)) continue;
            TQuarvoCxTreeListNode* Node = TreeParameter->AddItem();
            Node->SetTexts(0, TQClass_FieldDef::GetOptionName(Row.Bit));
            // The vector owns the record and the row only borrows it. Growth of the vector moves
            // the unique_ptr objects but not the records, so pointers given to earlier rows stay
            // valid.
            FOptionInfos.push_back(std::make_unique<TFieldOptInfo>(Row.Bit));
            Node->SetData(FOptionInfos.back().get());
            Node->SetChecked(!AHelpMode && F && F->GetOptionBit(Row.Bit));
        }
    } catch (...) {
        // BeginUpdate needs its EndUpdate on the failing path as well, or the tree would remain in
        // its update state.
        TreeParameter->EndUpdate();
        throw;
    }
    TreeParameter->EndUpdate();
    TreeParameter->expandAll();
}

// Help mode needs no field: it shows the number inputs, hides the length and leaves the remaining
// controls as they are. Otherwise the field itself reports which inputs its type uses.
void TQFRM_MeasurementFieldDef::ShowTypeDependentControls(bool AHelpMode) {
    if (AHelpMode) {
        lbl_FieldLength->hide();
        tbx_FieldLength->hide();
        for (QWidget* W :
             std::initializer_list<QWidget*>{cbx_Negative, lbl_Decimals, Ed_Decimals, lbl_MaxDigits, Ed_MaxDigits})
            W->show();
        return;
    }
    const TQClass_FieldDef* F = Field();
    if (!F) return;
    lbl_FieldLength->setVisible(F->Field_Len_Used());
    tbx_FieldLength->setVisible(F->Field_Len_Used());
    if (F->Field_Len_Used()) {
        // The limits are set only for types that use a length; for others the hidden edit keeps
        // its earlier range.
        tbx_FieldLength->SetMinValue(F->Field_Len_Min());
        tbx_FieldLength->SetMaxValue(F->Field_Len_Max());
    }
    cbx_Negative->setVisible(F->Field_NegativeAllowed_Used());
    lbl_ColWidth->setVisible(F->Field_ColWidth_Used());
    tbx_ColWidth->setVisible(F->Field_ColWidth_Used());
    // A width below 1 stands for automatic, so the label appears only for types with a column
    // width and no explicit value.
    lbl_ColWidthAuto->setVisible(F->Field_ColWidth_Used() && F->DefaultTextColWidth() < 1);
    tbx_Unit->setEnabled(F->Field_Unit_Used());
    for (QWidget* W : std::initializer_list<QWidget*>{lbl_Decimals, Ed_Decimals, lbl_MaxDigits, Ed_MaxDigits})
        W->setVisible(F->Field_Dec_Used());
    ddl_Dictionaries->setEnabled(F->Field_Dic_Used());
    // Creating a dictionary writes into the system library.
    Btn_DicAdd->setEnabled(F->Field_Dic_Used() && SystemObjectsMayChange());
    // The input type makes sense only once a dictionary is chosen. Clearing the dictionary
    // disables this list but does not touch the stored input type.
    ddl_DicType->setEnabled(F->Field_Dic_Used() && !F->Field_Dic().isEmpty());
}

// Copies the field into the controls and is also used as a reload after a type or option change.
// It leaves FInSetup false whatever it was before, so a caller that still needs the guard must set
// it again.
void TQFRM_MeasurementFieldDef::SetupEdits() {
    TQClass_FieldDef* F = Field();
    if (!F) return;
    FInSetup = true;
    try {
        // Must come before the values, because it sets the length range of the current type that
        // the length is then shown in.
        ShowTypeDependentControls(false);
        tbx_LongNameBtn->setText(F->Field_Long());
        tbx_ShortName->setText(F->Field_Name());
        // findText gives -1 for an unknown name, which leaves the list without a selection instead
        // of showing a wrong type.
        ddl_FieldType->setCurrentIndex(ddl_FieldType->findText(F->FieldTypeName()));
        tbx_FieldLength->SetIntValue(F->Field_Len());
        tbx_ColWidth->SetIntValue(F->DefaultTextColWidth());
        cbx_Negative->setChecked(F->MesParamNegativeAllowed());
        tbx_Unit->setText(F->Field_Unit());
        tbx_FieldLab->setText(F->Field_Lab());
        tbx_FieldDef->setText(F->Field_Def());
        ddl_Dictionaries->SetSelectedDescriptor(F->Field_Dic());
        ddl_DicType->setCurrentIndex(ddl_DicType->findText(F->DictionaryInputTypeDescription()));
        mem_FieldCom->setPlainText(F->Field_Com());
        mem_FieldPrp->setPlainText(F->Field_Prp());
        Ed_Decimals->SetIntValue(F->Field_FmtDecimals());
        Ed_MaxDigits->SetIntValue(F->Field_FmtMaxDigits());
        ParameterViewsFrame->SetupEdits();
        // The decimals go first, so that the limit below is formatted with the precision of this
        // field.
        tbx_FieldDtl->SetFloatDecimals(F->Field_Dec());
        const double Limit = TextToFloatOrNaN(F->Field_Dtl());
        if (std::isnan(Limit))
            tbx_FieldDtl->clear();
        else
            tbx_FieldDtl->SetValue(Limit);
        if (QuarvoMesValueExtensions && QuarvoMesValueExtensions->Methods()->Count() > 0)
            tbx_FieldMet->setText(TQClass_MesValueExtensions::GetMethodNameByID(F->Field_Met()));
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

// The order matters. The type is stored first, since the options and the visible inputs are
// derived from it; then the options are reset and their rows rebuilt under the guard. The unit
// check is repeated because it judges the unit against the field, and the final reload shows what
// the field now holds.
void TQFRM_MeasurementFieldDef::ddl_FieldTypeChange() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F) return;
    F->SetFieldTypeName(ddl_FieldType->currentText());
    F->ResetOptions();
    FInSetup = true;
    BuildParameterOptionsList(false);
    FInSetup = false;
    ShowTypeDependentControls(false);
    tbx_Unit->Notify()->DoChange(tbx_Unit->text());
    SetupEdits();
}

void TQFRM_MeasurementFieldDef::ddl_DictionariesChange() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F) return;
    // Index 0 is the entry for no dictionary and -1 means no selection; both store an empty
    // descriptor. The refresh then enables or disables the input type accordingly.
    F->SetField_Dic(ddl_Dictionaries->currentIndex() <= 0 ? QString() : Trim(ddl_Dictionaries->SelectedDescriptor()));
    ShowTypeDependentControls(false);
}

// An empty descriptor from the dialog leaves everything unchanged. Otherwise the new dictionary
// goes into the field first, and the lists are rebuilt so that it can be selected.
void TQFRM_MeasurementFieldDef::Btn_DicAddClick() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F) return;
    const QString Descriptor = ExecuteCreateDictionaryDialog();
    if (Descriptor.isEmpty()) return;
    F->SetField_Dic(Descriptor);
    FInSetup = true;
    FillLists();
    // FillLists emptied all three lists, so the type and the input type have to be selected again
    // along with the new dictionary.
    ddl_FieldType->setCurrentIndex(ddl_FieldType->findText(F->FieldTypeName()));
    ddl_Dictionaries->SetSelectedDescriptor(Descriptor);
    ddl_DicType->setCurrentIndex(ddl_DicType->findText(F->DictionaryInputTypeDescription()));
    FInSetup = false;
    ShowTypeDependentControls(false);
}

// Runs for each change of the text. The display-unit records depend on conversion from this unit,
// so they are removed as soon as the stored unit is not convertible.
void TQFRM_MeasurementFieldDef::tbx_UnitChange() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F) return;
    F->SetField_Unit(Trim(tbx_Unit->text()));
    if (!F->Field_ParameterViews()->IsConvertable(F->Field_Unit())) ParameterViewsFrame->DeleteParameterRecords();
    tbx_Unit->Notify()->DoChange(tbx_Unit->text());
}

void TQFRM_MeasurementFieldDef::tbx_UnitButtonClick() {
    const TQClass_FieldDef* F = Field();
    // Units are picked only for double fields; for other types the button does nothing.
    if (FInSetup || !F || F->FieldTypeType() != TQuarvoFieldType::quarft_Double) return;
    const QString Symbol = ExecuteSelectUnitDialog(QString());
    // Setting the text is enough: the change signal leads to tbx_UnitChange, which stores and
    // checks the unit. An empty result keeps the present one.
    if (!Symbol.isEmpty()) tbx_Unit->setText(Symbol);
}

void TQFRM_MeasurementFieldDef::tbx_FieldMetButtonClick() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F || !QuarvoMesValueExtensions || QuarvoMesValueExtensions->Methods()->Count() == 0) return;
    // The current method is passed to the dialog as its starting choice. Text that is not a number
    // becomes 0 through toInt, so the lookup then runs with 0.
    TQClass_MesValueMethod* Method = QuarvoMesValueExtensions->Methods()->FindMethod(F->Field_Met().toInt());
    if (!ExecuteSelectMethodDialog(GetText(7828), Method) || !Method) return;
    // The edit has no change handler, so the number is stored here and the name is shown
    // separately.
    F->SetField_Met(QString::number(Method->Ident()));
    tbx_FieldMet->setText(TQClass_MesValueExtensions::GetMethodNameByID(F->Field_Met()));
}

// Ignores rows without an option record and checks set by code. The reload afterwards brings the
// other controls in line with the changed option.
void TQFRM_MeasurementFieldDef::OnNodeCheckChanged(TQuarvoCxTreeListNode* Node) {
    TQClass_FieldDef* F = Field();
    const auto* Info = Node ? dynamic_cast<const TFieldOptInfo*>(Node->Data()) : nullptr;
    if (FInSetup || !F || !Info) return;
    F->SetOptionBit(Info->FldOpt, Node->Checked());
    SetupEdits();
}

// Tells whether another field of the data type uses the name. The field's own name is emptied
// during the search, because the field would otherwise find itself: for a field TEMP, asking about
// TEMP now reports only a second TEMP. The name must be put back before returning, so the field
// changes briefly although the method is const.
bool TQFRM_MeasurementFieldDef::NameTakenInDataType(const QString& AName) const {
    TQClass_FieldDef* F = Field();
    const TQClass_MeasurementDataType* Type = ParentDataType();
    if (!F || !Type) return false;
    const QString Own = F->Field_Name();
    F->SetField_Name(QString());
    const bool Taken = Type->MESPARAM_DATTYPE_FindFieldDef(AName) != nullptr;
    F->SetField_Name(Own);
    return Taken;
}

// The name tests are methods of the field, so the candidate is written into it for the duration of
// the check. An invalid name is reported first, then a duplicate, then a reserved name.
void TQFRM_MeasurementFieldDef::OnValidateShortName(const QString& AText, int& AImageIndex, QString& AHint) {
    AImageIndex = ValidImage;
    AHint.clear();
    TQClass_FieldDef* F = Field();
    if (!F) return;
    const QString Name = Trim(AText);
    const QString Previous = F->Field_Name();
    F->SetField_Name(Name);
    bool Valid = F->IsValidFieldName();
    if (!Valid) {
        AImageIndex = ErrorImage;
        AHint = Format(GetText(8616), {Name});
    } else if (NameTakenInDataType(Name)) {
        Valid = false;
        AImageIndex = ErrorImage;
        // The data type cannot be null here, because NameTakenInDataType returns false without
        // one.
        AHint = Format(GetText(7046), {ParentDataType()->DisplayNameCLDefault()});
    } else if (F->HasReservedName()) {
        // A reserved name gives only a warning while typing, and Valid stays true; FrameIsValid
        // refuses it later.
        AImageIndex = WarningImage;
        AHint = Format(GetText(5148), {Name});
    } else {
        // The long-name check also takes the short name of the field, so its result can change
        // with the new name.
        tbx_LongNameBtn->Notify()->DoChange(tbx_LongNameBtn->text());
    }
    // Restores the earlier name unless the candidate is valid and the field has no data type. In
    // the typing path both names are equal, because the handler has stored the text already; the
    // restore matters when the check is called with a different text.
    if (!(Valid && !ParentDataType())) F->SetField_Name(Previous);
}

// Besides the image this check sets the height of the units panel. The display units appear only
// when the validation succeeds, the unit system is loaded and it knows the trimmed unit.
void TQFRM_MeasurementFieldDef::OnValidateUnit(const QString& AText, int& AImageIndex, QString& AHint) {
    AImageIndex = -1;
    AHint.clear();
    const TQClass_FieldDef* F = Field();
    if (!F || !UnitValidationImage(*F, AText, AImageIndex, AHint)) {
        SetUnitsPanelHeight(false);
        return;
    }
    SetUnitsPanelHeight(QuarvoUnitSystem && QuarvoUnitSystem->UnitExist(Trim(AText)));
}

// An empty long name is an error for any field, but uniqueness is tested only within a data type.
// The short name is passed along to identify the field whose long name is being checked.
void TQFRM_MeasurementFieldDef::OnValidateLongName(const QString& AText, int& AImageIndex, QString& AHint) {
    AImageIndex = ValidImage;
    AHint.clear();
    const TQClass_FieldDef* F = Field();
    if (!F) return;
    const QString Long = Trim(AText);
    if (Long.isEmpty()) {
        AImageIndex = ErrorImage;
        AHint = GetText(7042);
    } else if (const TQClass_MeasurementDataType* Type = ParentDataType();
               Type && !Type->MESPARAM_DATTYPE_FieldLongIsUnique(Long, F->Field_Name())) {
        AImageIndex = ErrorImage;
        AHint = GetText(8666);
    }
}

// The focus moves to the faulty edit even when no message is wanted. The constant result lets
// callers refuse and return in one statement.
bool TQFRM_MeasurementFieldDef::Refuse(bool AShowMessage, const QString& AMessage, QWidget* AEdit) {
    AEdit->setFocus();
    if (AShowMessage) MsgDlg(AMessage, GetText(ErrorCaption), TMsgDlgType::mtError);
    return false;
}

// Judges the values stored in the field, not the texts on screen, and stops at the first problem.
// Without a field there is nothing to refuse.
bool TQFRM_MeasurementFieldDef::FrameIsValid(bool ShowErrorMessage) {
    TQClass_FieldDef* F = Field();
    if (!F) return true;
    const QString Name = F->Field_Name();
    // Must come before the duplicate test: that one empties the field's own name for its search,
    // so an empty name might match the field itself.
    if (Name.isEmpty()) return Refuse(ShowErrorMessage, Format(GetText(8616), {Name}), tbx_ShortName);
    const TQClass_MeasurementDataType* Type = ParentDataType();
    if (Type && NameTakenInDataType(Name))
        return Refuse(ShowErrorMessage, Format(GetText(7046), {Type->DisplayNameCLDefault()}), tbx_ShortName);
    if (F->HasReservedName()) return Refuse(ShowErrorMessage, Format(GetText(5148), {Name}), tbx_ShortName);
    if (!F->IsValidFieldName()) return Refuse(ShowErrorMessage, Format(GetText(8616), {Name}), tbx_ShortName);
    // Without a data type there is nothing the long name must differ from.
    if (Type) {
        const QString Long = F->Field_Long();
        if (Trim(Long).isEmpty()) return Refuse(ShowErrorMessage, GetText(7042), tbx_LongNameBtn);
        if (!Type->MESPARAM_DATTYPE_FieldLongIsUnique(Long, Name))
            return Refuse(ShowErrorMessage, GetText(8666), tbx_LongNameBtn);
    }
    // Reached only when all checks pass. Despite its name the method also writes: the length on
    // screen is handed to the field for a valid value.
    F->SetValidFieldLen(tbx_FieldLength->IntValue());
    return true;
}

// Arranges the frame for display without depending on a field: short units panel, no laboratory
// panel, the help options unchecked and the number inputs visible.
void TQFRM_MeasurementFieldDef::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SetUnitsPanelHeight(false);
    CollapseLaboratoryPanel();
    FInSetup = true;
    // The guard is required here too, because a field may be bound and unchecking the rows must
    // not clear its options.
    BuildParameterOptionsList(true);
    FInSetup = false;
    ShowTypeDependentControls(true);
}

} // namespace quarvo
