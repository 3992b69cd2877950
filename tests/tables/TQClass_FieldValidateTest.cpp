#include "tables/TQClass_FieldValidate.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDependencies.h"

using namespace quarvo;

namespace {

std::unique_ptr<TQClass_DictionaryCode> NewCode(const QString& ACode) {
    auto code = CreateRoot<TQClass_DictionaryCode>();
    code->SetCode(ACode);
    return code;
}

using FieldValidateTest = QuarvoTest;

} // namespace

TEST_F(FieldValidateTest, NewAndResetSettingsValidateNothing) {
    auto validate = CreateRoot<TQClass_FieldValidate>();
    EXPECT_EQ(validate->ValidateType(), TVAL_VType::VNoV);
    EXPECT_EQ(validate->InputCharCase(), TMaskItem_Edit_CharCase::miechc_Normal);

    validate->SetValidateType(TVAL_VType::VUserBtn);
    validate->SetValidateRangeMax(-7);
    validate->SetValidateFloatExponent(true);
    validate->SetInputCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
    validate->SetValidatePicture(QStringLiteral("99;1"));
    const auto code = NewCode(QStringLiteral("G"));
    TStringList items;
    items.AddObject(QStringLiteral("Gravel"), code.get());
    validate->SetDictionaryLongItems(items);
    ASSERT_EQ(validate->DictionaryLongItems().Count(), 1);

    // every item keeps its number, kind and value through the class stream
    auto copy = test::Reloaded(*validate);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(validate.get()));
    EXPECT_EQ(copy->ValidateType(), TVAL_VType::VUserBtn);
    EXPECT_EQ(copy->ValidateRangeMax(), -7);
    EXPECT_TRUE(copy->ValidateFloatExponent());
    EXPECT_EQ(copy->InputCharCase(), TMaskItem_Edit_CharCase::miechc_Uppercase);
    for (int n : {1, 4, 8, 9, 11, 12, 13, 15, 16, 17, 18}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(dynamic_cast<TQ_PropertyByte*>(validate->GetObject(n)));
    }
    for (int n : {2, 3, 10}) EXPECT_TRUE(dynamic_cast<TQ_PropertyInt32*>(validate->GetObject(n)));
    EXPECT_TRUE(dynamic_cast<TQ_PropertyString*>(validate->GetObject(14)));
    EXPECT_EQ(copy->DictionaryLongItems().Count(), 0); // run-time data is not stored

    validate->ResetSettings();
    EXPECT_EQ(validate->ValidateType(), TVAL_VType::VNoV);
    EXPECT_EQ(validate->ValidateRangeMax(), 0);
    EXPECT_FALSE(validate->ValidateFloatExponent());
    EXPECT_TRUE(validate->ValidatePicture().isEmpty());
    EXPECT_EQ(validate->DictionaryLongItems().Count(), 0);
}

TEST_F(FieldValidateTest, MasksAndDateValidation) {
    auto validate = CreateRoot<TQClass_FieldValidate>();
    struct Case {
        const char* Picture;
        const char* Mask;
    };
    for (const Case& c : {Case{"000.00", "000.00"}, Case{";x", ""}, Case{"99;1;_", "99"}, Case{"", ""}}) {
        SCOPED_TRACE(c.Picture);
        validate->SetValidatePicture(QLatin1String(c.Picture));
        EXPECT_EQ(validate->ValidateMask(), QLatin1String(c.Mask));
    }
    for (int t = 0; t <= int(TVAL_VType::VUserBtn); ++t) {
        const auto type = static_cast<TVAL_VType>(t);
        validate->SetValidateType(type);
        EXPECT_EQ(validate->IsCxDateValidation(), type == TVAL_VType::VPxDate || type == TVAL_VType::VPxDateTime ||
                                                      type == TVAL_VType::VPxTime);
    }
}

TEST_F(FieldValidateTest, DictionaryLongTextsAndCodes) {
    auto validate = CreateRoot<TQClass_FieldValidate>();
    const auto gravel = NewCode(QStringLiteral("G"));
    const auto sand = NewCode(QStringLiteral("S"));
    TStringList items;
    items.Add(QStringLiteral("Note")); // a line without a code
    items.AddObject(QStringLiteral("Gravel"), gravel.get());
    items.AddObject(QStringLiteral("Sand"), sand.get());
    items.AddObject(QStringLiteral("Sand, fine"), sand.get());
    validate->SetDictionaryLongItems(items);

    EXPECT_EQ(validate->GetDictionaryCodeString(QStringLiteral("gravel")), QStringLiteral("G")); // without case
    EXPECT_EQ(validate->GetDictionaryCodeString(QStringLiteral("Note")), QStringLiteral("Note"));
    EXPECT_EQ(validate->GetDictionaryCodeString(QStringLiteral("Clay")), QStringLiteral("Clay"));
    EXPECT_EQ(validate->GetDictionaryLongString(QStringLiteral("s")), QStringLiteral("Sand")); // the first line
    EXPECT_EQ(validate->GetDictionaryLongString(QStringLiteral("T")), QStringLiteral("T"));
}

TEST_F(FieldValidateTest, DependencyChains) {
    auto defs = CreateRoot<TQClass_FieldDependencyDefs>();
    auto* def = defs->AddClassToCollection<TQClass_FieldDependencyDef>();
    EXPECT_EQ(def->GetUserClassName(), GetText(4639));
    def->SetName(QStringLiteral("Soil"));
    for (const char* name : {"A", "B", "C"})
        def->GetFieldDependencies()->AddClassToCollection<TQClass_FieldDependency>()->SetFieldName(QLatin1String(name));
    TStringList names;
    names.Add(QStringLiteral("first"));
    def->GetFieldNames(names);
    EXPECT_EQ(names.ToQStringList(),
              QStringList({QStringLiteral("first"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    auto copy = test::Reloaded(*defs);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(defs.get()));
    EXPECT_EQ(FieldDependencyRestriction(QStringLiteral("GR")), QStringLiteral("U\tGR"));

    EXPECT_EQ(defs->GetUserClassName(), GetText(4129));
    EXPECT_EQ(def->GetFieldDependencies()->GetUserClassName(), GetText(1119));
    EXPECT_EQ(CreateRoot<TQClass_FieldDependency>()->GetUserClassName(), GetText(5896));
    TCollectionOptions options;
    def->GetFieldDependencies()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_FieldDependency::Class());
    EXPECT_TRUE(options.CollectionFrameOption.Contains(TCollectionFrameOption::tcfb_allbuttons));
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_FALSE(options.OrderImportant);
}

TEST_F(FieldValidateTest, CodeScanConfiguration) {
    auto config = CreateRoot<TQClass_CodeScanConfig>();
    EXPECT_FALSE(config->NewRecord());
    EXPECT_TRUE(config->GetFormulas());
    EXPECT_FALSE(config->TreeViewUI_NodeHasChildren());
    config->SetNewRecord(true);
    config->SetNewRecordCodeField(QStringLiteral("SMPCODE"));
    EXPECT_TRUE(config->TreeViewUI_NodeHasChildren());
    EXPECT_EQ(config->HelpClassID(), 10875);
    EXPECT_EQ(config->GetUserClassName(), GetText(4557));
    auto copy = test::Reloaded(*config);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(config.get()));
    EXPECT_EQ(copy->NewRecordCodeField(), QStringLiteral("SMPCODE"));
    EXPECT_EQ(copy->GetFormulas()->QuarvoClassRegGUID(), 823);
}
