// The parameter groups of a measurement data type: their validity, names and reductions.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/QuarvoLanguages.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TreeNodeDatas.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// The list of groups stands on its own here, without a data type around it, so groups can be
// checked without building a description.
class MeasurementParameterGroupsTest : public QuarvoTest {
protected:
    TQClass_MeasurementParameterGroup* Group(const QString& ADescriptor, const QString& AName) {
        auto* group = Groups->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(ADescriptor);
        group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        return group;
    }
    // The group's descriptor is copied into the field at this moment, so it has to be set before a
    // parameter is added; Group() sees to that.
    static void Param(TQClass_MeasurementParameterGroup* AGroup, const QString& AName) {
        auto* def = AGroup->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AName);
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Grp(AGroup->Descriptor());
    }
    // 0 when the group is valid, else the text number of the failure.
    static int Failure(TQClass_MeasurementParameterGroup* AGroup) {
        // A new info object for each call keeps the number of an earlier failure out of the
        // result.
        TTQ_ValidInfo info;
        return AGroup->ClassIsValid(nullptr, info) ? 0 : info.ErrorNumber;
    }

    std::unique_ptr<TQClass_MeasurementParameterGroups> Groups = CreateRoot<TQClass_MeasurementParameterGroups>();
};

TEST_F(MeasurementParameterGroupsTest, NamesWithAFilledBracketPartOrNoTextAreRefused) {
    // Text inside the brackets is refused with 5691, even if more text follows, as in "Metals [a]
    // b". An empty pair is accepted. A closing bracket counts without an opening one, so "Metals
    // x]" fails, but "]" alone has nothing before it and passes. A name without text has its own
    // number, 6933.
    const struct {
        const char* Name;
        int Failure;
    } cases[] = {{"Metals", 0},       {"Metals []", 0},     {"Metals [x]", 5691}, {"Metals x]", 5691},
                 {"]", 0},            {"Metals [a] b", 5691},  {"", 6933}};
    for (const auto& c : cases) {
        // Each case uses the descriptor MET again, so the former group has to go first; otherwise
        // a clash of descriptors could hide the result for the name.
        Groups->FreeAll();
        EXPECT_EQ(Failure(Group(QStringLiteral("MET"), QLatin1String(c.Name))), c.Failure) << c.Name;
    }
}

TEST_F(MeasurementParameterGroupsTest, DescriptorsDifferingInCaseAreBothRefusedButFoundExactly) {
    TQClass_MeasurementParameterGroup* lower = Group(QStringLiteral("ab"), QStringLiteral("Anions"));
    TQClass_MeasurementParameterGroup* upper = Group(QStringLiteral("AB"), QStringLiteral("Anions 2"));
    TQClass_MeasurementParameterGroup* other = Group(QStringLiteral("MET"), QStringLiteral("Metals"));
    // Validity compares the descriptors by an identifier in upper case, and "ab" and "AB" both
    // give "AB". Each of the two is refused, not just the one added later, while MET is
    // unaffected.
    EXPECT_EQ(Failure(lower), 5685);
    EXPECT_EQ(Failure(upper), 5685);
    EXPECT_EQ(Failure(other), 0);
    EXPECT_EQ(Groups->GROUPS_FindGroup(QStringLiteral("ab")), lower);
    // The lookup is exact, so a third spelling finds neither group even though validity would
    // treat it as equal to both.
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
    // The names to keep are matched without regard to case, so "ph" saves PH. TEMP is removed from
    // its group. ZN was the one parameter of MET, and that group goes with it.
    Groups->MESPARAM_ReduceOnFieldList(keep);
    ASSERT_EQ(Groups->Count(), 1);
    // The remaining group is the same object as before: it is reduced in place, so pointers to it
    // stay usable.
    EXPECT_EQ(Groups->Group(0), field);
    EXPECT_EQ(field->ParamDefs()->Count(), 1);
}

TEST_F(MeasurementParameterGroupsTest, AGroupWithOnlyTheOldNameTakesItAsLocalisedName) {
    auto* group = Groups->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetLegacyDisplayName(QStringLiteral("Anions"));
    // The old name is taken over in this step, which has to follow SetLegacyDisplayName. The test
    // calls it directly instead of loading the group from a stream.
    group->AfterInitProperties();
    EXPECT_EQ(group->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic), QStringLiteral("Anions"));
    // No string was set for the interface language itself, yet asking for it gives the name that
    // was taken over.
    EXPECT_EQ(group->DisplayName_LocalizeStrings()->GetString(CurrentUILanguage), QStringLiteral("Anions"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Anions"));
    group->SetIsVisible(true);
    // Visibility is kept as bit 0 of the options, and a new group has no other bit set.
    EXPECT_EQ(group->MeasurementGroupOptions(), 1u);
}

TEST_F(MeasurementParameterGroupsTest, GroupsAreFoundByFieldNameAndLoseAParameterByItsExactName) {
    TQClass_MeasurementParameterGroup* field = Group(QStringLiteral("FLD"), QStringLiteral("Field parameters"));
    Param(field, QStringLiteral("PH"));
    TQClass_MeasurementParameterGroup* metals = Group(QStringLiteral("MET"), QStringLiteral("Metals"));
    Param(metals, QStringLiteral("ZN"));
    // Finding by field name ignores case, deleting by field name does not: "zn" finds the group of
    // ZN here, but removes nothing two steps further down.
    EXPECT_EQ(Groups->GROUPS_FindGroupByFieldName(QStringLiteral("zn")), metals);
    EXPECT_EQ(Groups->GROUPS_FindGroupByFieldName(QStringLiteral("CU")), nullptr);
    Groups->MESPARAM_DeleteParamByFieldName(QStringLiteral("zn"));
    EXPECT_EQ(metals->ParamDefs()->Count(), 1) << "the name is compared exactly";
    Groups->MESPARAM_DeleteParamByFieldName(QStringLiteral("ZN"));
    EXPECT_EQ(metals->ParamDefs()->Count(), 0);
    // This differs from MESPARAM_ReduceOnFieldList, which also removes a group that has lost its
    // last parameter.
    EXPECT_EQ(Groups->Count(), 2) << "an emptied group stays";
    EXPECT_FALSE(Groups->FRAME_CanEdit()) << "a list without a data type as owner";
}

// Provides one group whose three parameters each serve a filter: ZN is a plain number, NOTE is not
// numeric, and CU is numeric but read-only. They are added in an order that differs from that of
// their long names, so the expected lists also prove the sorting.
class ParameterGroupTreeTest : public MeasurementParameterGroupsTest {
protected:
    void SetUp() override {
        MeasurementParameterGroupsTest::SetUp();
        CreateSystemStructures();
        Metals = Group(QStringLiteral("MET"), QStringLiteral("Metals"));
        Add(QStringLiteral("ZN"), QStringLiteral("N"), QStringLiteral("Zinc"));
        Add(QStringLiteral("NOTE"), QStringLiteral("C"), QStringLiteral("Remark"));
        Add(QStringLiteral("CU"), QStringLiteral("N"), QStringLiteral("Copper"))->SetIsReadOnly(true);
    }
    // Unlike Param(), this sets a long name, by which the tree is sorted, and leaves the field's
    // group empty.
    TQClass_FieldDef* Add(const QString& AName, const QString& AType, const QString& ALong) {
        auto* def = Metals->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AName);
        def->SetField_Type(AType);
        def->SetField_Long(ALong);
        return def;
    }
    // The keys and CAS symbols of the parameter nodes below the group's node, in tree order.
    struct TBuilt {
        QStringList Keys;
        QStringList CAS;
        TQClass_QuarvoTreeNode* GroupNode = nullptr;
    };
    TBuilt Build(TLTO_BuildFieldListOptions AOptions, const QString& APrefix = QString()) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        // Without a parent node the group's node stands at the top of the tree. QGW is passed as
        // the descriptor of the data type, since the group has none as its owner.
        Metals->BuildParameters(tree.get(), nullptr, QStringLiteral("QGW"), APrefix, AOptions);
        TBuilt built;
        for (TQClass_QuarvoTreeNode* node : tree->LeafNodes()) {
            // The parent of the first leaf is taken as the group's node; it stays null if the tree
            // has no leaves.
            if (!built.GroupNode) built.GroupNode = node->ParentNode();
            const auto* data = dynamic_cast<const TQClass_TreeNodeData*>(node->ExtData());
            // A node without parameter data still adds an empty string to both lists, so that
            // equal positions in Keys and CAS refer to the same node.
            built.Keys << (data ? data->Descriptor() : QString());
            built.CAS << (data ? data->SymbolCAS() : QString());
        }
        // GroupNode points into the tree, so the tree must outlive this call. Moving the
        // unique_ptr leaves the tree and its nodes where they are.
        Trees.push_back(std::move(tree));
        return built;
    }

    TQClass_MeasurementParameterGroup* Metals = nullptr;
    // Members of the derived fixture are destroyed before those of its base, so the trees, whose
    // nodes refer to Metals, go before the groups.
    std::vector<std::unique_ptr<TQClass_QuarvoTree>> Trees;
};

TEST_F(ParameterGroupTreeTest, BuildParametersFiltersAndNamesTheParametersByTheOptions) {
    using enum TLTO_BuildFieldListOption;
    // A key is the prefix, then the data type with a colon if lbtvo_AppendDatTypeDesc is set, then
    // the field name: "P." with QGW and NOTE gives "P.QGW:NOTE". The first case loses NOTE because
    // it is not numeric, the last one CU because it is read-only.
    const struct {
        TLTO_BuildFieldListOptions Options;
        const char* Prefix;
        QStringList Keys; // sorted by long name: Copper, Remark, Zinc
    } cases[] = {
        {{lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly}, "", {"QGW:CU", "QGW:ZN"}},
        {{}, "P.", {"P.CU", "P.NOTE", "P.ZN"}},
        {{lbtvo_WithoutReadOnlyField, lbtvo_AppendDatTypeDesc}, "P.", {"P.QGW:NOTE", "P.QGW:ZN"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Build(c.Options, QLatin1String(c.Prefix)).Keys, c.Keys) << c.Prefix;

    const TBuilt built = Build({});
    ASSERT_NE(built.GroupNode, nullptr);
    EXPECT_EQ(built.GroupNode->Data(), Metals);
    EXPECT_EQ(built.GroupNode->GetImageIndex(), 71);
    EXPECT_EQ(built.CAS, QStringList({"", "", ""}));
}

TEST_F(ParameterGroupTreeTest, TheSampleHeaderAddsTheSampleFieldsOfTheDataTables) {
    const QStringList keys = Build({TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader}).Keys;
    // Three own parameters and three sample fields make 6.
    EXPECT_EQ(keys.size(), 6);
    for (const char* name : {"SMPNAME", "SMPDATE", "SMPTIME", "ZN"}) EXPECT_TRUE(keys.contains(QLatin1String(name))) << name;
    // The filter for numbers also applies to the added sample fields. They drop out together with
    // NOTE, and CU and ZN are left.
    EXPECT_EQ(Build({TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader, TLTO_BuildFieldListOption::lbtvo_NumberFieldsOnly})
                  .Keys, QStringList({"CU", "ZN"}));
}

TEST_F(ParameterGroupTreeTest, TheCASSymbolComesFromTheSystemLibrarysParameter) {
    auto system = CreateRoot<TQClass_MeasurementDescription>();
    auto* type = system->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("QGW"));
    // This group gets no descriptor, and its parameter is found all the same: the data type QGW
    // and the field name ZN are what lead to it.
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    auto* zinc = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    zinc->SetField_Name(QStringLiteral("ZN"));
    zinc->SetField_Prp(QStringLiteral("CAS=7440-66-6"));
    QuarvoMeasurementDescription = system.get();
    const auto reset = qScopeGuard([] { QuarvoMeasurementDescription = nullptr; });
    // The leaves are sorted as Copper, Remark, Zinc, so the number appears in the third place. The
    // ZN in Metals has no such property; the value comes from the system description.
    EXPECT_EQ(Build({TLTO_BuildFieldListOption::lbtvo_AddCASNumber}).CAS, QStringList({"", "", "7440-66-6"}));
    // The system description is still set at this point, so the empty symbols show that the option
    // alone decides whether they are filled in.
    EXPECT_EQ(Build({}).CAS, QStringList({"", "", ""}));
}

} // namespace
