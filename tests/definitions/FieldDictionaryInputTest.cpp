// Fields of the default library with their dictionaries: validation settings, content checks, control texts and
// translations.
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/ScopedValue.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class FieldDictionaryInputTest : public SystemLibraryTest {
protected:
    // The borehole layer field of that name, with its dictionary loaded.
    TQClass_FieldDef* LayerField(const QString& AName) const {
        for (TQClass_TableStructure* structure :
             QuarvoObjectTypeDefinitions->ObjectTypeCoreStructures(QStringLiteral("QVBORE"), -1)) {
            TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AName);
            if (!field) continue;
            QuarvoDictionaryRegistration->LoadStreamDictionary(field->Field_Dic());
            return field;
        }
        return nullptr;
    }
};

TEST_F(FieldDictionaryInputTest, AChoiceListFieldOffersChecksAndShowsItsDictionary) {
    LoadSystemLibrary(false);
    TQClass_FieldDef* colour = LayerField(QStringLiteral("COLOUR"));
    ASSERT_NE(colour, nullptr);
    ASSERT_EQ(colour->DictionaryInputType(), TVAL_InpFldType::TVKK_NoEditC);
    colour->PrepareValidationOptions();
    const TQClass_FieldValidate& options = *colour->ValidateOptions();
    EXPECT_EQ(options.ValidateType(), TVAL_VType::VDictComboV);
    EXPECT_FALSE(options.ValidateFieldIsReadOnly());
    const TStringList& longs = options.DictionaryLongItems();
    const TQClass_Dictionary& colours = *QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("QCOLOUR"));
    ASSERT_EQ(longs.Count(), colours.Codes()->Count() + 1);
    EXPECT_TRUE(longs[0].isEmpty());
    EXPECT_TRUE(longs.IndexOf(QStringLiteral("dark brown")) > 0);

    TTQ_ValidInfo info;
    QString editContent;
    EXPECT_TRUE(colour->DictionaryContentValidate(QStringLiteral("DBN"), info, true, editContent));
    EXPECT_FALSE(colour->DictionaryContentValidate(QStringLiteral("XX"), info, true, editContent));
    EXPECT_FALSE(info.IsValid);
    EXPECT_TRUE(info.ErrorMessage.endsWith(QStringLiteral("The entry cannot be found in the dictionary QCOLOUR !")))
        << info.ErrorMessage.toStdString();
    // In the control the long texts of the list are chosen.
    info.Clear();
    EXPECT_TRUE(colour->DictionaryContentValidate(QStringLiteral("dark brown"), info, false, editContent));
    info.ShowF1Text = true;
    EXPECT_FALSE(colour->DictionaryContentValidate(QStringLiteral("DBN"), info, false, editContent));
    EXPECT_EQ(info.ErrorMessage, GetEditHintText(true)) << "the list's sentence once, then the F-key hint";

    EXPECT_EQ(colour->DictionaryContentToControl(QStringLiteral("DBN")), QStringLiteral("dark brown"));
    EXPECT_EQ(colour->DictionaryContentFromControl(QStringLiteral("dark brown")), QStringLiteral("DBN"));
    EXPECT_EQ(colour->DictionaryContentToControl(QStringLiteral("XX")), QStringLiteral("XX"));

    // A dictionary that can no longer be used makes the field read only instead of taking unchecked codes.
    QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("QCOLOUR"));
    colour->PrepareValidationOptions();
    EXPECT_TRUE(colour->ValidateOptions()->ValidateFieldIsReadOnly());
    EXPECT_TRUE(colour->ValidateOptions()->ValidateDictionaryMissing());
}

TEST_F(FieldDictionaryInputTest, SeveralSoilCodesTranslateIntoTheirLongTexts) {
    LoadSystemLibrary(false);
    TQClass_FieldDef* soil = LayerField(QStringLiteral("SOILNAME"));
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(QuarvoDictionaryRegistration->TRANSLATE_Content(QStringLiteral("SA,GR"), QStringLiteral("QSOIL"), 0, 2,
                                                              0x800),
              QStringLiteral("sand, gravel"));
    // Several codes shown as codes: checked as a code string.
    ASSERT_EQ(soil->DictionaryInputType(), TVAL_InpFldType::TVQC_Multi);
    soil->PrepareValidationOptions();
    EXPECT_EQ(soil->ValidateOptions()->ValidateType(), TVAL_VType::VDictV);
    TTQ_ValidInfo info;
    QString editContent;
    EXPECT_TRUE(soil->DictionaryContentValidate(QStringLiteral("SA,GR"), info, true, editContent));
    EXPECT_FALSE(soil->DictionaryContentValidate(QStringLiteral("SA,XX"), info, true, editContent));
    EXPECT_EQ(info.ErrorNumber, 1857);
    EXPECT_EQ(info.ErrorStart, 3);
    EXPECT_EQ(info.ErrorLength, 2);

    // One code shown as its long text.
    soil->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    EXPECT_EQ(soil->DictionaryContentToControl(QStringLiteral("SA")), QStringLiteral("sand"));
    EXPECT_EQ(soil->DictionaryContentFromControl(QStringLiteral("sand")), QStringLiteral("SA"));
    info.Clear();
    EXPECT_TRUE(soil->DictionaryContentValidate(QStringLiteral("sand"), info, false, editContent));
    // a code typed in place of its long text is taken, and the control shows the long text
    EXPECT_TRUE(soil->DictionaryContentValidate(QStringLiteral("GR"), info, false, editContent));
    EXPECT_EQ(editContent, QStringLiteral("gravel"));
    EXPECT_FALSE(soil->DictionaryContentValidate(QStringLiteral("rock"), info, false, editContent));

    // One code shown as its standard text: stored content that is the standard text of a code, not a code itself,
    // names that code; the control shows its long text.
    QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("QSOIL"))
        ->Codes()
        ->FindCode(QStringLiteral("GR"), false)
        ->SetDefaultNormText(QStringLiteral("Gr-norm"));
    soil->SetDictionaryInputType(TVAL_InpFldType::TVQK_SingleNorm);
    for (const bool record : {true, false}) {
        info.Clear();
        editContent.clear();
        EXPECT_TRUE(soil->DictionaryContentValidate(QStringLiteral("Gr-norm"), info, record, editContent)) << record;
        EXPECT_TRUE(info.IsValid);
        EXPECT_EQ(editContent, QStringLiteral("gravel")) << record;
    }
    EXPECT_FALSE(soil->DictionaryContentValidate(QStringLiteral("no-norm"), info, true, editContent));
}

TEST_F(FieldDictionaryInputTest, TheLayerDepthShowsInFeetInTheUSCustomaryUnitSystem) {
    LoadSystemLibrary(false);
    auto catalogue = CreateRoot<TQClass_QUnitSystem>();
    auto* group = catalogue->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
    for (const auto& [symbol, expression] : {std::pair{"m", ""}, std::pair{"ft", "0.3048*m"}}) {
        auto* unit = group->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>();
        unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QLatin1String(symbol));
        unit->SetExpression(QLatin1String(expression));
    }
    catalogue->DoSort();
    catalogue->BuildSymbolDictionary();
    delete QuarvoUnitSystem;
    QuarvoUnitSystem = catalogue.release();

    const QString usCustomary = QStringLiteral("{F412F2A9-8189-475C-A65E-4F7525829927}");
    TQClass_FieldDef* depth = LayerField(QStringLiteral("DEPTH"));
    ASSERT_NE(depth, nullptr);
    constexpr auto systemUnit = TFieldUnitType::FieldUnitSystemUnit;
    EXPECT_EQ(depth->UnitConvertFromBasic(QStringLiteral("1"), systemUnit, usCustomary, true), QStringLiteral("3.28"));
    EXPECT_NEAR(depth->UnitConvertToBasic(3.28, systemUnit, usCustomary), 1.0, 0.005);

    auto formula = CreateRoot<TQClass_CalcFormula>();
    formula->DestinationField()->AssignClass(depth);
    formula->SetCalculationResult(QStringLiteral("1"));
    ScopedValue<QString> current(CurrentUnitSystem, usCustomary);
    EXPECT_EQ(formula->UICalculationResult(), QStringLiteral("3.28 ft"));
}

} // namespace
