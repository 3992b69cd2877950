// The parameter groups of a measurement data type: their validity, names and reductions.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/QuarvoLanguages.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementParameterGroupsTest : public QuarvoTest {
protected:
    TQClass_MeasurementParameterGroup* Group(const QString& ADescriptor, const QString& AName) {
        auto* group = Groups->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(ADescriptor);
        group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        return group;
    }
    static void Param(TQClass_MeasurementParameterGroup* AGroup, const QString& AName) {
        auto* def = AGroup->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AName);
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Grp(AGroup->Descriptor());
    }
    // 0 when the group is valid, else the text number of the failure.
    static int Failure(TQClass_MeasurementParameterGroup* AGroup) {
        TTQ_ValidInfo info;
        return AGroup->ClassIsValid(nullptr, info) ? 0 : info.ErrorNumber;
    }

    std::unique_ptr<TQClass_MeasurementParameterGroups> Groups = CreateRoot<TQClass_MeasurementParameterGroups>();
};

TEST_F(MeasurementParameterGroupsTest, NamesWithAFilledBracketPartOrNoTextAreRefused) {
    const struct {
        const char* Name;
        int Failure;
    } cases[] = {{"Metals", 0},       {"Metals []", 0},     {"Metals [x]", 5691}, {"Metals x]", 5691},
                 {"]", 0},            {"Metals [a] b", 5691},  {"", 6933}};
    for (const auto& c : cases) {
        Groups->FreeAll();
        EXPECT_EQ(Failure(Group(QStringLiteral("MET"), QLatin1String(c.Name))), c.Failure) << c.Name;
    }
}

TEST_F(MeasurementParameterGroupsTest, DescriptorsDifferingInCaseAreBothRefusedButFoundExactly) {
    TQClass_MeasurementParameterGroup* lower = Group(QStringLiteral("ab"), QStringLiteral("Anions"));
    TQClass_MeasurementParameterGroup* upper = Group(QStringLiteral("AB"), QStringLiteral("Anions 2"));
    TQClass_MeasurementParameterGroup* other = Group(QStringLiteral("MET"), QStringLiteral("Metals"));
    EXPECT_EQ(Failure(lower), 5685);
    EXPECT_EQ(Failure(upper), 5685);
    EXPECT_EQ(Failure(other), 0);
    EXPECT_EQ(Groups->GROUPS_FindGroup(QStringLiteral("ab")), lower);
    EXPECT_EQ(Groups->GROUPS_FindGroup(QStringLiteral("Ab")), nullptr);
    QString id;
    ASSERT_TRUE(lower->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("AB"));
}

TEST_F(MeasurementParameterGroupsTest, ReducingOnAFieldListRemovesTheGroupLeftEmpty) {
    TQClass_MeasurementParameterGroup* field = Group(QStringLiteral("FLD"), QStringLiteral("Field parameters"));
    Param(field, QStringLiteral("PH"));
    Param(field, QStringLiteral("TEMP"));
    Param(Group(QStringLiteral("MET"), QStringLiteral("Metals")), QStringLiteral("ZN"));
    TStringList keep;
    keep.Add(QStringLiteral("ph"));
    Groups->MESPARAM_ReduceOnFieldList(keep);
    ASSERT_EQ(Groups->Count(), 1);
    EXPECT_EQ(Groups->Group(0), field);
    EXPECT_EQ(field->ParamDefs()->Count(), 1);
}

TEST_F(MeasurementParameterGroupsTest, AGroupWithOnlyTheOldNameTakesItAsLocalisedName) {
    auto* group = Groups->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetLegacyDisplayName(QStringLiteral("Anions"));
    group->AfterInitProperties();
    EXPECT_EQ(group->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic), QStringLiteral("Anions"));
    EXPECT_EQ(group->DisplayName_LocalizeStrings()->GetString(CurrentUILanguage), QStringLiteral("Anions"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Anions"));
    group->SetIsVisible(true);
    EXPECT_EQ(group->MeasurementGroupOptions(), 1u);
}

} // namespace
