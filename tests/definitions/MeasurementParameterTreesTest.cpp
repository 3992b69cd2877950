// The parameter trees of data types and of the measurement description, built from the default system library.
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TreeNodeDatas.h"

using namespace quarvo;

namespace {

// Works on the description that the global pointer refers to, not on a copy, so a change made by a
// test is seen at once by code that reads the system library. The library is loaded again in each
// set-up, which keeps such changes out of the next test.
class MeasurementParameterTreesTest : public test::SystemLibraryTest {
protected:
    void SetUp() override {
        test::SystemLibraryTest::SetUp();
        LoadSystemLibrary(false);
        // A fatal failure here ends the set-up, and the test framework then skips the test body,
        // so the tests can use Description without checking it.
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        CreateSystemStructures();
        Description = QuarvoMeasurementDescription;
    }

    // Many callers use the result without a check, so the descriptor has to be one the loaded
    // library contains.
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
        // The name doubles as the long name, so such a parameter appears in a tree as "TEMP
        // [TEMP]", with any prefix inside the brackets.
        def->SetField_Long(AParameter);
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Grp(ADescriptor);
        return group;
    }
    static TQClass_MeasurementDataType* AddSub(TQClass_MeasurementDataType* AParent, const QString& ADescriptor) {
        TQClass_MeasurementDataTypeGroups& groups = *AParent->MeasurementDataTypeGroups();
        // Each call creates a new data type group to hold the sub data type, so a second call for
        // the same parent does not touch the first one's group.
        auto* group = groups.AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        auto* sub = group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        sub->SetDescriptor(ADescriptor);
        sub->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADescriptor + QStringLiteral(" sub"));
        // The names derive from the descriptor: GWS is shown as "GWS sub" and has one group, also
        // called GWS, with the parameter GWSV.
        AddGroup(sub, ADescriptor, QStringLiteral("Sub values"), ADescriptor + QStringLiteral("V"));
        return sub;
    }

    // One line per node, depth first, indented by two blanks per level.
    static QStringList Lines(const TQClass_QuarvoTree& ATree) {
        QStringList lines;
        // The function calls itself for the children, so it needs a declared type; a lambda held
        // in an auto variable could not name itself in its own initialiser.
        const std::function<void(TQClass_QuarvoTreeNode*, int)> walk = [&](TQClass_QuarvoTreeNode* ANode, int ALevel) {
            // Siblings are handled by the loop and children by the recursion, so the depth of the
            // calls follows the depth of the tree and not its width. A null node ends the walk at
            // once, which gives an empty list for an empty tree.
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
        // Leaves without parameter data are left out here. A parameter without a CAS symbol stays
        // in the list, with nothing after the equals sign.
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
    // The small initial is deliberate input: compared by character code, "auxiliary" would come
    // after "Water level", so its place before it shows that the sorting ignores case.
    AddGroup(levels, QStringLiteral("AUX"), QStringLiteral("auxiliary"), QStringLiteral("TEMP"));
    TQClass_MeasurementDataType* sub = AddSub(levels, QStringLiteral("GWS"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* top = tree->AddNameNode(nullptr, QStringLiteral("top"), 0, nullptr);

    levels->BuildParameters(tree.get(), top, QStringLiteral("P."), {TLTO_BuildFieldListOption::lbtvo_AppendDatTypeDesc});

    // The groups come first, sorted by name, and the sub data type follows them although "GWS sub"
    // would sort before "Water level". Its keys carry its own descriptor, so GWSV becomes
    // "P.GWS:GWSV", while the prefix "P." is passed down unchanged.
    EXPECT_EQ(Lines(*tree), QStringList({
                                "top",
                                "  Groundwater levels   [GWL]",
                                "    auxiliary   [AUX]",
                                "      TEMP   [P.GWL:TEMP]",
                                "    Water level   [LVL]",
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
        // Filled beforehand so that the check below proves the call empties the hint and does not
        // merely leave it alone.
        QString hint = QStringLiteral("old");
        EXPECT_TRUE(chemistry->BuildParameterTree(nullptr, 0, tree.get(), hint));
        EXPECT_TRUE(hint.isEmpty());
        EXPECT_EQ(tree->Items()->GetFirstNode()->Text(), QStringLiteral("Laboratory water chemistry   [WCL]"));
        return ParameterKeys(*tree);
    };
    // As loaded, no parameter of this data type brings a CAS number into the tree, so the first
    // key ends in a bare equals sign.
    EXPECT_FALSE(chemistry->ParameterTreeWithCAS());
    EXPECT_EQ(build().first(), QStringLiteral("CA="));

    // The data type belongs to the system description itself, so this one property makes the
    // system have a CAS number. One parameter is enough to switch the whole tree over; MG, which
    // has none, is still listed with an empty symbol.
    chemistry->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CA"))->SetField_Prp(QStringLiteral("CAS=7440-70-2"));
    EXPECT_TRUE(chemistry->ParameterTreeWithCAS());
    const QStringList keys = build();
    EXPECT_EQ(keys.first(), QStringLiteral("CA=7440-70-2"));
    EXPECT_TRUE(keys.contains(QStringLiteral("MG="))) << keys.join(QLatin1Char(','));
}

// The lines of the nodes down to the level.
QStringList Upper(const QStringList& ALines, int ALevel) {
    // The depth is the number of leading blanks, taken as the difference to the trimmed length.
    // This relies on lines without trailing blanks, and blanks inside a text do not count. At
    // level 1 a line may have up to 2 leading blanks: "  Water level   [LVL]" stays, one indented
    // by 4 goes.
    QStringList upper;
    for (const QString& line : ALines)
        if (line.size() - line.trimmed().size() <= ALevel * 2) upper << line;
    return upper;
}

TEST_F(MeasurementParameterTreesTest, InvestigationTypesShowTheirRootDataTypesByDisplayName) {
    // A second root with the name of GWL, listed after it, and a sub data type listed by the investigation type.
    Type("WQF")->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("groundwater LEVELS"));
    AddSub(Type("WCL"), QStringLiteral("WCS"));
    // WCS is a sub data type, so listing it must not give it a place beside the roots. It is
    // expected once level deeper, below WCL.
    Description->InvTypes()->FindInvType(QStringLiteral("FIL"))->DataTypes()->AddString(QStringLiteral("WCS"));
    // An empty descriptor stands for all investigation types, "fil" finds FIL in spite of its
    // case, and an unknown one leaves the tree empty. WQF is missing from the expected lines
    // because its new name equals that of GWL apart from case, and of two such roots the first is
    // shown. BRG keeps its node although no data type appears below it.
    const struct {
        const char* InvType;
        QStringList Upper;
    } cases[] = {
        {"", {"Borehole   [BRG]", "Well screen   [FIL]", "  Groundwater analysis   [QGW]",
              "  Groundwater levels   [GWL]",
              "  Laboratory water chemistry   [WCL]", "Sample   [PRB]", "  Sieve and hydrometer analysis   [G78]",
              "  Soil index tests   [SIX]"}},
        {"fil", {"Well screen   [FIL]", "  Groundwater analysis   [QGW]", "  Groundwater levels   [GWL]",
                 "  Laboratory water chemistry   [WCL]"}},
        {"XXX", {}},
    };
    for (const auto& c : cases) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        Description->GUI_COMPLEX_BuildParameters(tree.get(), nullptr, QLatin1String(c.InvType), QString(), {});
        const QStringList lines = Lines(*tree);
        EXPECT_EQ(Upper(lines, 1), c.Upper) << c.InvType;
        // Of the three cases, only "fil" begins with this letter, so the checks of the node itself
        // run once.
        if (*c.InvType == 'f') {
            // The node of an investigation type carries the description as its data, not the
            // investigation type.
            EXPECT_EQ(tree->Items()->GetFirstNode()->Data(), Description);
            EXPECT_EQ(tree->Items()->GetFirstNode()->GetImageIndex(), 98);
            EXPECT_TRUE(lines.contains(QStringLiteral("    WCS sub   [WCS]"))) << lines.join(QLatin1Char('\n'));
        }
    }
}

TEST_F(MeasurementParameterTreesTest, TheSelectorShowsOneDataTypeOrEveryPickableOneWithTheSampleFields) {
    AddSub(Type("WCL"), QStringLiteral("WCS"));
    Description->InvTypes()->FindInvType(QStringLiteral("FIL"))->DataTypes()->AddString(QStringLiteral("WCS"));
    const auto build = [&](const char* ASelection) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        TQClass_QuarvoTreeNode* top = tree->AddNameNode(nullptr, QStringLiteral("top"), 0, nullptr);
        Description->GUI_BuildSelectorParameters(tree.get(), top, QLatin1String(ASelection));
        return Lines(*tree);
    };
    // A sub data type can be selected directly and then stands right below the given node, without
    // its parent WCL. The three sample fields are put into its group and sorted together with WCSV
    // by long name.
    EXPECT_EQ(build("WCS"), QStringList({"top", "  WCS sub   [WCS]", "    Sub values   [WCS]",
                                         "      Sample date   [SMPDATE]", "      Sample name   [SMPNAME]",
                                         "      Sample time   [SMPTIME]", "      WCSV   [WCSV]"}));
    // An unknown descriptor adds nothing, and the node passed in stays.
    EXPECT_EQ(build("XXX"), QStringList({"top"}));
    // With an empty selection, sub data types such as WCS and QGO stand on the same level as the
    // roots, sorted with them by name.
    EXPECT_EQ(Upper(build(""), 1), QStringList({"top", "  Field water quality   [WQF]",
                                                "  Groundwater analysis   [QGW]",
                                                "  Groundwater analysis: aromatic hydrocarbons   [QGO]",
                                                "  Groundwater levels   [GWL]", "  Laboratory water chemistry   [WCL]",
                                                "  Soil index tests   [SIX]", "  WCS sub   [WCS]"}));
}

TEST_F(MeasurementParameterTreesTest, APropertyPageTreeDependsOnTheEditedObject) {
    // WCS below WCL; only the sample investigation type lists it.
    TQClass_MeasurementDataType* sub = AddSub(Type("WCL"), QStringLiteral("WCS"));
    // This sets the sub data type apart from its root: WCL is listed by FIL and WCS by PRB, so the
    // expected list tells which of the two was used to find the investigation type.
    Description->InvTypes()->FindInvType(QStringLiteral("PRB"))->DataTypes()->AddString(QStringLiteral("WCS"));
    auto* formula = sub->CalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
    auto* check = sub->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    const QStringList wellScreen = {"Groundwater levels   [GWL]", "Groundwater analysis   [QGW]",
                                    "Laboratory water chemistry   [WCL]", "Field water quality   [WQF]"};
    const QStringList sample = {"Sieve and hydrometer analysis   [G78]", "Soil index tests   [SIX]"};
    // A formula in WCS is resolved through its root WCL, which leads to FIL and its four data
    // types. A plausibility check in WCS is resolved through WCS itself, which leads to PRB; WCS
    // is not among the expected nodes there, since it is no root. A data type offers just itself
    // and the description offers its roots. An investigation type offers no data type, yet the
    // call still returns true.
    const struct {
        const char* Name;
        TQ_Quarvo* Edited;
        QStringList DataTypes; // the data-type nodes at the top level, in order
    } cases[] = {
        {"formula of a sub data type: its root's", formula, wellScreen},
        {"check of a sub data type: its own", check, sample},
        {"data type", Type("SIX"), {"Soil index tests   [SIX]"}},
        {"description", Description,
         {"Groundwater levels   [GWL]", "Groundwater analysis   [QGW]", "Soil index tests   [SIX]",
          "Laboratory water chemistry   [WCL]",
          "Field water quality   [WQF]", "Sieve and hydrometer analysis   [G78]"}},
        {"investigation type", Description->InvTypes()->FindInvType(QStringLiteral("FIL")), {}},
    };
    for (const auto& c : cases) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint = QStringLiteral("old");
        EXPECT_TRUE(Description->BuildParameterTree(c.Edited, 0, tree.get(), hint)) << c.Name;
        EXPECT_TRUE(hint.isEmpty()) << c.Name;
        QStringList dataTypes;
        // Walks the top level without going down, so sub data types do not get into the list.
        // Other objects may have nodes there too, and the cast leaves them out.
        for (TQClass_QuarvoTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling())
            if (dynamic_cast<TQClass_MeasurementDataType*>(static_cast<TQ_Quarvo*>(node->Data())))
                dataTypes << node->Text();
        EXPECT_EQ(dataTypes, c.DataTypes) << c.Name;
    }
}

TEST_F(MeasurementParameterTreesTest, FormulaParametersNameEachDataTypeAndAddTheRegisterTables) {
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* registers = tree->AddNameNode(nullptr, QStringLiteral("registers"), 0, nullptr);
    // The edited data type WQF is listed by FIL, so the data types of that investigation type are
    // offered. They become top-level nodes of their own, while the register tables go below the
    // node passed in.
    Description->BuildFormulaParameters(Type("WQF"), tree.get(), registers);
    const QStringList lines = Lines(*tree);
    EXPECT_EQ(Upper(lines, 1), QStringList({"registers", "  Well: filters   [QVBSCRN]", "Groundwater levels   [GWL]",
                                            "  Water level   [LVL]", "Groundwater analysis   [QGW]",
                                            "  Anions   [ANI]", "  Field parameters   [FLD]", "  Metals   [MET]",
                                            "  Groundwater analysis: aromatic hydrocarbons   [QGO]",
                                            "Laboratory water chemistry   [WCL]",
                                            "  Major ions   [ION]", "Field water quality   [WQF]",
                                            "  Field measurements   [FLD]"}));
    // The two kinds of key differ in their separator: a register field is written as table and
    // field with a dot, a parameter as data type and field with a colon.
    for (const char* line : {"    Well ID   [QVBSCRN.INVID]", "    Depth to water   [GWL:DEPTHW]"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;

    // A data type that no investigation type lists offers nothing.
    auto empty = CreateRoot<TQClass_QuarvoTree>();
    // WCL is listed by an investigation type, but that does not help its new sub data type here,
    // as it does for a formula on the property page. No node for registers is given either, and
    // the tree stays empty.
    Description->BuildFormulaParameters(AddSub(Type("WCL"), QStringLiteral("WCS")), empty.get(), nullptr);
    EXPECT_EQ(empty->Items()->GetFirstNode(), nullptr);
}

TEST_F(MeasurementParameterTreesTest, ADatabaseDescriptionTakesOverTheSystemNamesOptionsAndViews) {
    // The system's levels scan codes into LEVELW and compare lists (option bit 0).
    TQClass_MeasurementDataType* systemLevels = Type("GWL");
    // These settings go into the system description before it is copied, so that there is
    // something to take over. The code field names the one parameter that is expected to be marked
    // EditOnce at the end.
    systemLevels->CodeScanConfig()->SetNewRecord(true);
    systemLevels->CodeScanConfig()->SetNewRecordCodeField(QStringLiteral("LEVELW"));
    systemLevels->SetOptions(systemLevels->Options() | 1u);

    // The database's copy has lost its names, options and views, and has a data type of its own.
    std::unique_ptr<TQ_Quarvo> copy = Description->CreateRootClassCopy();
    // Casting to a reference makes a wrong class end the test with an exception, where a pointer
    // cast would give null. The copy is still owned by the unique_ptr, so the references below are
    // valid as long as it is.
    auto& database = dynamic_cast<TQClass_MeasurementDescription&>(*copy);
    TQClass_MeasurementDataType& levels = *database.DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    levels.DisplayName_LocalizeStrings()->ClearContent();
    levels.SetDisplayName(QStringLiteral("old"));
    // The copy was made after bit 0 was set in the system, so the bit is cleared here; otherwise
    // the later check would pass without anything being taken over.
    levels.SetOptions(levels.Options() & ~1u);
    TQClass_FieldDef& depth = *levels.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW"));
    depth.Field_LongLocalizeStrings()->ClearContent();
    // The old texts are put in place of the localised ones, so the test shows that an existing
    // name is replaced, and not just that an empty one is filled.
    depth.SetField_Long(QStringLiteral("old depth"));
    depth.Field_ParameterViews()->Clear();
    TQClass_MeasurementInvType& screen = *database.InvTypes()->FindInvType(QStringLiteral("FIL"));
    screen.DisplayName_LocalizeStrings()->ClearContent();
    screen.SetLegacyDisplayName(QStringLiteral("old screen"));
    // OWN exists in the database alone, so there is no system counterpart its names could be taken
    // from.
    TQClass_MeasurementDataType* own = AddSub(&levels, QStringLiteral("OWN"));

    database.DESCRIPTION_AddSystemDataTypeParameters(QuarvoObjectTypeDefinitions);

    EXPECT_EQ(levels.DisplayNameCLDefault(), QStringLiteral("Groundwater levels"));
    EXPECT_TRUE(levels.Option_ListCompare());
    EXPECT_EQ(depth.Field_Long(), QStringLiteral("Depth to water"));
    EXPECT_EQ(depth.Field_ParameterViews()->Count(), 2);
    // LEVELW is the field the system's code scan settings name, so it is marked, and DEPTHW of the
    // same data type is not.
    EXPECT_TRUE(levels.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("LEVELW"))->EditOnce);
    EXPECT_FALSE(depth.EditOnce);
    EXPECT_EQ(screen.DisplayNameCLDefault(), QStringLiteral("Well screen"));
    // A data type without a counterpart in the system keeps its own display name and the long
    // names of its parameters.
    EXPECT_EQ(own->DisplayNameCLDefault(), QStringLiteral("OWN sub"));
    EXPECT_EQ(own->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("OWNV"))->Field_Long(), QStringLiteral("OWNV"));
}

} // namespace
