// The measurement field definition frame over a parameter of data type QGW of the default system library.
#include "editors/measurement/TQFRM_MeasurementFieldDef.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/measurement/TQFRM_ParameterViews.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MeasurementFieldDefFrameTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        CreateSystemStructures();
        Type = DataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        Field = Type->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("TEMPW"));
        ASSERT_NE(Field, nullptr);
    }
    void TearDown() override {
        FreeSystemStructures();
        MeasurementConfigTest::TearDown();
    }
    std::unique_ptr<TQFRM_MeasurementFieldDef> Frame(TQClass_FieldDef* AField) {
        auto F = std::make_unique<TQFRM_MeasurementFieldDef>(nullptr);
        F->SetPropertyClassObject(AField, nullptr);
        F->SetupEdits();
        return F;
    }
    static std::pair<int, QString> Shown(TQuarvoCustomEdit* AEdit) {
        return {AEdit->Notify()->ImageIndex(), AEdit->Notify()->ValidationImage()->toolTip()};
    }
    // The rows of the options list by bit.
    static std::vector<int> OptionBits(TQFRM_MeasurementFieldDef& F) {
        std::vector<int> Bits;
        for (TQuarvoCxTreeListNode* Node : F.TreeParameter->AllNodes())
            Bits.push_back(static_cast<const TFieldOptInfo*>(Node->Data())->FldOpt);
        return Bits;
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_FieldDef* Field = nullptr;
};

} // namespace

TEST_F(MeasurementFieldDefFrameTest, TheShortAndLongNamesAreCheckedWhileTyped) {
    auto F = Frame(Field);
    EXPECT_EQ(Shown(F->tbx_ShortName).first, 364);
    struct TCase {
        QString Text;
        int Image;
        QString Hint;
    };
    const TCase Cases[] = {
        {QStringLiteral("1AB"), 93, Format(GetText(8616), {QStringLiteral("1AB")})},
        {QStringLiteral("ECOND"), 93, Format(GetText(7046), {Type->DisplayNameCLDefault()})},
        {QStringLiteral("SELECT"), 420, Format(GetText(5148), {QStringLiteral("SELECT")})},
        {QStringLiteral("TEMPW2"), 364, QString()},
    };
    for (const TCase& Case : Cases) {
        F->tbx_ShortName->setText(Case.Text);
        EXPECT_EQ(Shown(F->tbx_ShortName), std::make_pair(Case.Image, Case.Hint)) << Case.Text.toStdString();
        EXPECT_EQ(Field->Field_Name(), Case.Text);
    }
    // typed letters become capitals
    F->tbx_ShortName->clear();
    QTest::keyClicks(F->tbx_ShortName, QStringLiteral("tempx"));
    EXPECT_EQ(F->tbx_ShortName->text(), QStringLiteral("TEMPX"));
    EXPECT_EQ(Field->Field_Name(), QStringLiteral("TEMPX"));
    EXPECT_EQ(Shown(F->tbx_ShortName).first, 364);
    const QString Other = Type->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("ECOND"))->Field_Long();
    F->tbx_LongNameBtn->setText(Other);
    EXPECT_EQ(Shown(F->tbx_LongNameBtn), std::make_pair(93, GetText(8666)));
    F->tbx_LongNameBtn->setText(QStringLiteral("  "));
    EXPECT_EQ(Shown(F->tbx_LongNameBtn), std::make_pair(93, GetText(7042)));
    F->tbx_LongNameBtn->setText(QStringLiteral("Temperature at the pump"));
    EXPECT_EQ(Shown(F->tbx_LongNameBtn).first, 364);
    EXPECT_EQ(Field->Field_Long(), QStringLiteral("Temperature at the pump"));
}

TEST_F(MeasurementFieldDefFrameTest, TheTypeDecidesTheOptionsTheLengthAndTheDictionary) {
    Field->SetIsMesParamOffset(true);
    Field->SetEditExponent(true);
    auto F = Frame(Field);
    EXPECT_EQ(OptionBits(*F), (std::vector<int>{2, 5, 14, 22, 21, 20, 10}));
    EXPECT_TRUE(F->OptionNode(2)->Checked());
    EXPECT_TRUE(F->tbx_FieldLength->isHidden());
    EXPECT_FALSE(F->Ed_Decimals->isHidden());

    F->ddl_FieldType->setCurrentText(GetText(5182));  // Text
    EXPECT_EQ(Field->FieldTypeType(), TQuarvoFieldType::quarft_Text);
    EXPECT_FALSE(Field->IsMesParamOffset());
    EXPECT_FALSE(Field->EditExponent());
    EXPECT_EQ(OptionBits(*F), (std::vector<int>{5, 14, 16, 21, 20, 23, 24, 10}));
    EXPECT_FALSE(F->tbx_FieldLength->isHidden());
    EXPECT_EQ(F->tbx_FieldLength->MinValue(), 1);
    EXPECT_EQ(F->tbx_FieldLength->MaxValue(), 254);
    EXPECT_TRUE(F->Ed_Decimals->isHidden());
    EXPECT_TRUE(F->ddl_Dictionaries->isEnabled());
    EXPECT_TRUE(F->Btn_DicAdd->isEnabled());
    EXPECT_FALSE(F->ddl_DicType->isEnabled());
    EXPECT_EQ(F->ddl_Dictionaries->itemText(0), QStringLiteral(" <") + GetText(2454) + QLatin1Char('>'));
    ASSERT_GT(F->ddl_Dictionaries->count(), 1);
    F->ddl_Dictionaries->setCurrentIndex(1);
    EXPECT_FALSE(Field->Field_Dic().isEmpty());
    EXPECT_TRUE(F->ddl_DicType->isEnabled());

    F->TreeParameter->model()->setData(F->TreeParameter->IndexOfNode(F->OptionNode(23)), Qt::Checked,
                                       Qt::CheckStateRole);
    F->TreeParameter->model()->setData(F->TreeParameter->IndexOfNode(F->OptionNode(24)), Qt::Checked,
                                       Qt::CheckStateRole);
    EXPECT_TRUE(Field->IsEventField_DatTypDesc() && Field->IsEventField_Param());
    F->ddl_FieldType->setCurrentText(GetText(5183));  // Integer
    EXPECT_EQ(Field->Field_Dic(), QString());
    EXPECT_FALSE(Field->IsEventField_DatTypDesc());
    EXPECT_FALSE(Field->IsEventField_Param());
    EXPECT_EQ(OptionBits(*F), (std::vector<int>{5, 14, 21, 20, 25, 10}));
    EXPECT_FALSE(F->ddl_Dictionaries->isEnabled());

    F->ddl_FieldType->setCurrentText(GetText(5187));  // Memo
    F->tbx_ColWidth->setText(QStringLiteral("0"));
    EXPECT_FALSE(F->lbl_ColWidthAuto->isHidden());
    F->tbx_ColWidth->setText(QStringLiteral("12"));
    EXPECT_TRUE(F->lbl_ColWidthAuto->isHidden());
    EXPECT_EQ(Field->DefaultTextColWidth(), 12);
}

TEST_F(MeasurementFieldDefFrameTest, AnUnknownUnitIsOnlyAWarningAndANewUnitKeepsOnlyConvertibleDisplayUnits) {
    Field->SetField_Unit(QStringLiteral("m"));
    Field->Field_ParameterViews()->Clear();
    Field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(QStringLiteral("ft"));
    auto F = Frame(Field);
    EXPECT_EQ(Shown(F->tbx_Unit).first, 364);
    EXPECT_EQ(F->PNUnits->maximumHeight(), F->pan_Unit->height() + 145 + 24);
    F->tbx_Unit->setText(QStringLiteral("cm"));
    EXPECT_EQ(Field->Field_ParameterViews()->Count(), 1);
    F->tbx_Unit->setText(QStringLiteral("zz"));
    EXPECT_EQ(Field->Field_Unit(), QStringLiteral("zz"));
    EXPECT_EQ(Shown(F->tbx_Unit).first, 420);
    EXPECT_EQ(Field->Field_ParameterViews()->Count(), 0);
    EXPECT_EQ(Shown(F->tbx_Unit).second, GetText(8372));
    EXPECT_EQ(F->PNUnits->maximumHeight(), F->pan_Unit->height() + 20 + 24);
    EXPECT_TRUE(F->pan_ParameterViews->isHidden());
}

TEST_F(MeasurementFieldDefFrameTest, FrameIsValidRefusesWithTheTypedChecksTextsAndFocusesTheEdit) {
    auto F = Frame(Field);
    EXPECT_TRUE(F->FrameIsValid(true));
    struct TCase {
        QString Name;
        QString Long;
        QString Message;
        QWidget* Focus;
    };
    const QString OtherLong = Type->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("ECOND"))->Field_Long();
    const TCase Cases[] = {
        {QString(), QStringLiteral("x"), Format(GetText(8616), {QString()}), F->tbx_ShortName},
        {QStringLiteral("ECOND"), QStringLiteral("x"), Format(GetText(7046), {Type->DisplayNameCLDefault()}), F->tbx_ShortName},
        {QStringLiteral("SELECT"), QStringLiteral("x"), Format(GetText(5148), {QStringLiteral("SELECT")}), F->tbx_ShortName},
        {QStringLiteral("1AB"), QStringLiteral("x"), Format(GetText(8616), {QStringLiteral("1AB")}), F->tbx_ShortName},
        {QStringLiteral("TEMPW"), QString(), GetText(7042), F->tbx_LongNameBtn},
        {QStringLiteral("TEMPW"), OtherLong, GetText(8666), F->tbx_LongNameBtn},
    };
    for (const TCase& Case : Cases) {
        Field->SetField_Name(Case.Name);
        Field->Field_LongLocalizeStrings()->Clear();
        Field->SetField_Long(Case.Long);
        Messages.clear();
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return 1;
        };
        EXPECT_FALSE(F->FrameIsValid(true)) << Case.Name.toStdString();
        EXPECT_EQ(Messages, QStringList{GetText(2787) + QLatin1Char('|') + Case.Message.simplified()})
            << Case.Name.toStdString();
        EXPECT_EQ(F->focusWidget(), Case.Focus) << Case.Name.toStdString();
        Messages.clear();
        EXPECT_FALSE(F->FrameIsValid(false));
        EXPECT_TRUE(Messages.isEmpty());
    }
}

// A field outside any data type has nothing its names must differ from: only the name itself is checked.
TEST_F(MeasurementFieldDefFrameTest, AFieldWithoutDataTypeIsValidWithAValidName) {
    auto Lone = CreateRoot<TQClass_FieldDef>();
    Lone->SetField_Name(QStringLiteral("DEPTHX"));
    Lone->SetFieldTypeType(TQuarvoFieldType::quarft_Text);
    Lone->SetField_Long(QStringLiteral("Depth"));
    auto F = Frame(Lone.get());
    EXPECT_TRUE(F->FrameIsValid(false));
    Lone->SetField_Name(QStringLiteral("2X"));
    EXPECT_FALSE(F->FrameIsValid(false));
    Lone->SetField_Name(QStringLiteral("SELECT"));
    EXPECT_FALSE(F->FrameIsValid(false));
}

TEST_F(MeasurementFieldDefFrameTest, WithoutTheLaboratorySwitchTheLaboratoryPanelTakesNoSpace) {
    auto F = Frame(Field);
    EXPECT_TRUE(F->PN_Lab->isHidden());
    EXPECT_EQ(F->PN_Lab->maximumHeight(), 0);
    QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror = true;
    auto WithLab = Frame(Field);
    QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror = false;
    EXPECT_FALSE(WithLab->PN_Lab->isHidden());
}

// Creating a dictionary writes into the system library: without the right nothing of the frame can be edited.
TEST_F(MeasurementFieldDefFrameTest, WithoutSystemEditingNothingCanBeEditedAndNoDictionaryCreated) {
    Field->SetFieldTypeType(TQuarvoFieldType::quarft_Text);
    auto Allowed = Frame(Field);
    EXPECT_TRUE(Allowed->FramePanel->isEnabled());
    EXPECT_TRUE(Allowed->Btn_DicAdd->isEnabled());
    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    auto F = Frame(Field);
    EXPECT_FALSE(F->FramePanel->isEnabled());
    EXPECT_TRUE(F->ddl_Dictionaries->isEnabledTo(F->FramePanel));
    EXPECT_FALSE(F->Btn_DicAdd->isEnabledTo(F->FramePanel));
}

TEST_F(MeasurementFieldDefFrameTest, HelpModeShowsTheSampleOptionsAndTheNumericControls) {
    TQFRM_MeasurementFieldDef F(nullptr);
    F.SetHelpCtrlClassMode(true);
    EXPECT_EQ(OptionBits(F), (std::vector<int>{2, 5, 14, 22, 21, 20, 10}));
    for (TQuarvoCxTreeListNode* Node : F.TreeParameter->AllNodes()) EXPECT_FALSE(Node->Checked());
    EXPECT_TRUE(F.tbx_FieldLength->isHidden());
    EXPECT_FALSE(F.cbx_Negative->isHidden());
    EXPECT_FALSE(F.Ed_MaxDigits->isHidden());
}

// The user's path, as the parameter groups open it: the properties dialog on a copy of the parameter whose parent is
// its group's parameter list; a short name another parameter has keeps the dialog open with message 7046, a new one
// (with a long name of its own) is taken on OK.
TEST_F(MeasurementFieldDefFrameTest, ThePropertiesDialogRefusesATakenShortNameAndTakesAFreeOne) {
    std::unique_ptr<TQ_Quarvo> Copy = Field->CreateCopy();
    Copy->ParentQuarvo = Field->ParentQuarvo;
    bool Shown = false;
    EXPECT_TRUE(RunPropertiesDialog(Copy.get(), nullptr, [&](TDlg_TGProp& Form) {
        auto* F = ShownFrame<TQFRM_MeasurementFieldDef>(Form);
        ASSERT_NE(F, nullptr);
        Shown = true;
        F->tbx_ShortName->setText(QStringLiteral("ECOND"));
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        EXPECT_EQ(Form.result(), 0);
        // The copy's long name is the original's too, which the data type already has.
        F->tbx_ShortName->setText(QStringLiteral("TEMPX"));
        F->tbx_LongNameBtn->setText(QStringLiteral("Pump temperature"));
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
    }));
    EXPECT_TRUE(Shown);
    ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Messages[0].endsWith(Format(GetText(7046), {Type->DisplayNameCLDefault()}).simplified()))
        << Messages[0].toStdString();
    EXPECT_EQ(static_cast<TQClass_FieldDef*>(Copy.get())->Field_Name(), QStringLiteral("TEMPX"));
    EXPECT_EQ(Field->Field_Name(), QStringLiteral("TEMPW"));
}

// Object-type fields get their units through the field-unit page.
TEST_F(MeasurementFieldDefFrameTest, ThePropertiesDialogOnAFieldOutsideTheDescriptionShowsTheFieldUnitPage) {
    auto Lone = CreateRoot<TQClass_FieldDef>();
    Lone->SetField_Name(QStringLiteral("DEPTH"));
    Lone->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
    Lone->SetField_Unit(QStringLiteral("m"));
    bool Shown = false;
    RunPropertiesDialog(Lone.get(), nullptr, [&](TDlg_TGProp& Form) {
        auto* F = ShownFrame<TQFRM_FieldDef_FieldUnit>(Form);
        ASSERT_NE(F, nullptr);
        Shown = true;
        EXPECT_EQ(F->tbx_Unit->text(), QStringLiteral("m"));
        QTest::mouseClick(Form.ButtonCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(Shown);
}
