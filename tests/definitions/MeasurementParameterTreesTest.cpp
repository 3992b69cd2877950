// The parameter trees of data types and of the measurement description, built from the default system library.
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TreeNodeDatas.h"

using namespace quarvo;

namespace {

class MeasurementParameterTreesTest : public test::SystemLibraryTest {
protected:
    void SetUp() override {
        test::SystemLibraryTest::SetUp();
        LoadSystemLibrary(false);
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        CreateSystemStructures();
        Description = QuarvoMeasurementDescription;
    }

    TQClass_MeasurementDataType* Type(const char* ADescriptor) const {
        return Description->DATATYPE_COMPLEX_FindDataType(QLatin1String(ADescriptor));
    }
    // A parameter group with one numeric parameter each.
    static TQClass_MeasurementParameterGroup* AddGroup(TQClass_MeasurementDataType* AType, const QString& ADescriptor,
                                                       const QString& AName, const QString& AParameter) {
        auto* group = AType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(ADescriptor);
        group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AParameter);
        def->SetField_Long(AParameter);
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Grp(ADescriptor);
        return group;
    }
    static TQClass_MeasurementDataType* AddSub(TQClass_MeasurementDataType* AParent, const QString& ADescriptor) {
        TQClass_MeasurementDataTypeGroups& groups = *AParent->MeasurementDataTypeGroups();
        auto* group = groups.AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        auto* sub = group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        sub->SetDescriptor(ADescriptor);
        sub->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADescriptor + QStringLiteral(" sub"));
        AddGroup(sub, ADescriptor, QStringLiteral("Sub values"), ADescriptor + QStringLiteral("V"));
        return sub;
    }

    // One line per node, depth first, indented by two blanks per level.
    static QStringList Lines(const TQClass_QuarvoTree& ATree) {
        QStringList lines;
        const std::function<void(TQClass_QuarvoTreeNode*, int)> walk = [&](TQClass_QuarvoTreeNode* ANode, int ALevel) {
            for (; ANode; ANode = ANode->GetNextSibling()) {
                lines << QString(ALevel * 2, QLatin1Char(' ')) + ANode->Text();
                walk(ANode->GetFirstChild(), ALevel + 1);
            }
        };
        walk(ATree.Items()->GetFirstNode(), 0);
        return lines;
    }
    // The keys of the parameter nodes with their CAS symbols, "key=CAS".
    static QStringList ParameterKeys(const TQClass_QuarvoTree& ATree) {
        QStringList keys;
        for (TQClass_QuarvoTreeNode* node : ATree.LeafNodes())
            if (const auto* data = dynamic_cast<const TQClass_TreeNodeData*>(node->ExtData()))
                keys << data->Descriptor() + QLatin1Char('=') + data->SymbolCAS();
        return keys;
    }

    TQClass_MeasurementDescription* Description = nullptr;
};

TEST_F(MeasurementParameterTreesTest, ADataTypeAddsItsGroupsByNameThenItsSubDataTypes) {
    TQClass_MeasurementDataType* levels = Type("GWL");
    ASSERT_NE(levels, nullptr);
    AddGroup(levels, QStringLiteral("AUX"), QStringLiteral("auxiliary"), QStringLiteral("TEMP"));
    TQClass_MeasurementDataType* sub = AddSub(levels, QStringLiteral("GWS"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* top = tree->AddNameNode(nullptr, QStringLiteral("top"), 0, nullptr);

    levels->BuildParameters(tree.get(), top, QStringLiteral("P."), {TLTO_BuildFieldListOption::lbtvo_AppendDatTypeDesc});

    EXPECT_EQ(Lines(*tree), QStringList({
                                "top",
                                "  Groundwater levels   [GWL]",
                                "    auxiliary   [AUX]",
                                "      TEMP   [P.GWL:TEMP]",
                                "    Water level   [LEVEL]",
                                "      Depth to water   [P.GWL:DEPTHW]",
                                "      Water level elevation   [P.GWL:LEVELW]",
                                "    GWS sub   [GWS]",
                                "      Sub values   [GWS]",
                                "        GWSV   [P.GWS:GWSV]",
                            }));
    TQClass_QuarvoTreeNode* typeNode = top->GetFirstChild();
    EXPECT_EQ(typeNode->Data(), levels);
    EXPECT_EQ(typeNode->GetImageIndex(), 111);
    EXPECT_EQ(typeNode->GetLastChild()->Data(), sub);
}

TEST_F(MeasurementParameterTreesTest, ThePropertyTreeOfADataTypeCarriesCASNumbersOnlyWhenTheSystemHasThem) {
    TQClass_MeasurementDataType* chemistry = Type("WCL");
    ASSERT_NE(chemistry, nullptr);
    const auto build = [&] {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint = QStringLiteral("old");
        EXPECT_TRUE(chemistry->BuildParameterTree(nullptr, 0, tree.get(), hint));
        EXPECT_TRUE(hint.isEmpty());
        EXPECT_EQ(tree->Items()->GetFirstNode()->Text(), QStringLiteral("Laboratory water chemistry   [WCL]"));
        return ParameterKeys(*tree);
    };
    EXPECT_FALSE(chemistry->ParameterTreeWithCAS());
    EXPECT_EQ(build().first(), QStringLiteral("CA="));

    chemistry->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CA"))->SetField_Prp(QStringLiteral("CAS=7440-70-2"));
    EXPECT_TRUE(chemistry->ParameterTreeWithCAS());
    const QStringList keys = build();
    EXPECT_EQ(keys.first(), QStringLiteral("CA=7440-70-2"));
    EXPECT_TRUE(keys.contains(QStringLiteral("MG="))) << keys.join(QLatin1Char(','));
}

} // namespace
