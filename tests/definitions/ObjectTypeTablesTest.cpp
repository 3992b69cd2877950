// Groundwater calculations, location-variable formulas, query table lists and object editors of object-type
// definitions.
#include "DefinitionsTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "core/TQClass_QuarvoTree.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_TreeNodeDatas.h"

#include <QScopeGuard>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds object types with tables, fields and variables in memory, lets B.Definitions derive
// formulas, groundwater calculations, name lists and parameter trees from them, and compares the
// results as plain text. Formulas and TreeTexts turn prepared formulas and trees into string
// lists, so that order and content are checked in one comparison. Preparing steps are run twice in
// several tests, because they must replace their earlier result and not add to it. The
// configuration and the ground-description hooks are global; a test that needs them sets them up
// itself.
class ObjectTypeTablesTest : public QuarvoTest {
protected:
    // Adds a variable to the object type's own collection, which keeps it. The name says where the
    // formula belongs, as table.field or as a field alone, and the kind decides its place in the
    // order. The name also becomes the display name, which the parameter tree shows.
    TQClass_ObjectTypeVar* Var(TQClass_ObjectType* AType, int AKind, const QString& AName, const QString& AValue) {
        auto* var = AType->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        var->SetDescriptor(AName);
        var->SetVarType(AKind);
        var->SetObjectTypeVarValue(AValue);
        var->DisplayName_LocalizeStrings()->SetupNew(AName);
        return var;
    }
    static QStringList Formulas(const TQClass_TableStructure* AStructure) {
        QStringList lines;
        // A table for which no formula was prepared may have no list at all, so the pointer is
        // tested before Count; the result is then empty.
        for (int i = 0; AStructure->LocVarFormulas && i < AStructure->LocVarFormulas->Count(); ++i) {
            const auto* f = dynamic_cast<const TQClass_CalcFormula*>(AStructure->LocVarFormulas->At(i));
            lines << f->Destination() + QLatin1Char('=') + f->Formula();
        }
        return lines;
    }

    DefinitionsBuilder B;
};

TEST_F(ObjectTypeTablesTest, GroundwaterCalculationsPerTableInKindOrder) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("WELL"));
    TQClass_TableStructure* levels = B.Table(type, QStringLiteral("GWLEV"), 16);
    // The three fields come in an order of their own; detection has to find them by name.
    for (const char* field : {"GWTIEFEA", "GW", "GWART"}) B.Field(levels, QLatin1String(field), "N", 8, 2);
    TQClass_TableStructure* partial = B.Table(type, QStringLiteral("GWTYPES"), 16);
    B.Field(partial, QStringLiteral("GWTYPE"), "C", 8, 0); // WDSTGW is missing
    B.Definitions->GWater_DetectCalculations();
    // The second run shows that detection starts over: with results added to the old ones, the
    // count below would be four and not two.
    B.Definitions->GWater_DetectCalculations();
    const TObjectTypeGWaterCalculations& calculations = *type->ObjectTypeGWaterCalculations();
    ASSERT_EQ(calculations.Count(), 2);
    EXPECT_EQ(calculations.At(0)->TableDesciptor, QStringLiteral("GWLEV"));
    EXPECT_EQ(calculations.At(0)->CalculationType, TGWaterCalculation::GWaterCalculation_GW);
    // The calculations are ordered by kind, GW before OENORM.
    EXPECT_EQ(calculations.At(1)->CalculationType, TGWaterCalculation::GWaterCalculation_OENORM);
}

// Seven variables or fewer cover the ways a name can resolve: to a table and field, to a field of
// the head table, to a missing field or to an unknown table.
TEST_F(ObjectTypeTablesTest, VariableFormulasFindTheirTableAndField) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* head = B.Table(type, QStringLiteral("BHEAD"), 1, 1);
    B.Field(head, QStringLiteral("LONGNAME"), "C", 40, 0);
    B.Field(head, QStringLiteral("OLDNAME"), "C", 40, 0);
    TQClass_TableStructure* layers = B.Table(type, QStringLiteral("BLAY"), 2);
    B.Field(layers, QStringLiteral("SOIL"), "C", 20, 0);
    // The name is written in lower case and still finds field SOIL of table BLAY; the formula
    // carries the name as SOIL.
    Var(type, 15, QStringLiteral("blay.soil"), QStringLiteral("$X$"));
    // A name without a table belongs to the head table. The macro inside the value is rewritten
    // while the formulas are prepared, and the text around it, a and b, stays.
    Var(type, 30, QStringLiteral("LONGNAME"), QStringLiteral("a $%vyra_getpointvalue:Layer=1;Field=Z$ b"));
    // A clear on an existing field does not become a formula. It sets IsLocVarClearField on the
    // field, so OLDNAME is missing from the formula list below.
    Var(type, 18, QStringLiteral("OLDNAME"), QStringLiteral("$%CLEAR$"));
    Var(type, 24, QStringLiteral("GONE"), QStringLiteral("$%CLEAR$"));
    // No table has this name, so there is no place for the formula; the variable is skipped and
    // reported through OnLogMsg.
    Var(type, 15, QStringLiteral("NOPE.FIELD"), QStringLiteral("$Y$"));
    // A variable without a value gives neither a formula nor a message.
    Var(type, 15, QStringLiteral("EMPTY"), QString());
    QStringList log;
    B.Definitions->OnLogMsg = [&](const QString& AMessage) { log << AMessage; };
    // Preparing twice must not double the formulas. The message about NOPE.FIELD does come once
    // per run, which is why the log holds it twice.
    for (int run = 0; run < 2; ++run) B.Definitions->LocVar_PrepareFormulas();

    EXPECT_EQ(Formulas(layers), QStringList({"SOIL=$X$"}));
    // Kinds 15 and 24 first, then 18, then 30; a clear on a missing field stays a formula.
    EXPECT_EQ(Formulas(head),
              QStringList({"GONE=$%CLEAR$", "LONGNAME=a $VYRA(Method=GetPointValue Layer=1 Field=Z)$ b"}));
    EXPECT_TRUE(head->GetFieldDefs()->FindFieldDef(QStringLiteral("OLDNAME"))->IsLocVarClearField);
    EXPECT_EQ(log, QStringList({GetTextFmt(9362, {QStringLiteral("NOPE.FIELD"), QStringLiteral("BORE")}),
                                GetTextFmt(9362, {QStringLiteral("NOPE.FIELD"), QStringLiteral("BORE")})}));
}

// Only the point-value macro is rewritten, whatever its case; other text between dollar signs
// passes through unchanged.
TEST_F(ObjectTypeTablesTest, PointValueMacros) {
    struct Case {
        const char* In;
        const char* Out;
    };
    // In the first row the name gives way to the method call and the semicolon to a space, so A;B
    // becomes A B. In the second only the first pair of dollar signs encloses the macro, so y$Z$
    // stays. A single dollar sign encloses nothing, and the semicolon in $A;B$ belongs to no
    // macro.
    for (const Case& c : {Case{"$%VYRA_GETPOINTVALUE:A;B$", "$VYRA(Method=GetPointValue A B)$"},
                          Case{"x$%vyra_getpointvalue:A$y$Z$", "x$VYRA(Method=GetPointValue A)$y$Z$"},
                          Case{"only $ one", "only $ one"}, Case{"$A;B$", "$A;B$"}})
        EXPECT_EQ(ConvertPointValueMacros(QLatin1String(c.In)), QLatin1String(c.Out)) << c.In;
}

TEST_F(ObjectTypeTablesTest, BuiltInFormulasFollowTheNetworkSwitches) {
    // The configuration has to exist before the next line, which sets a switch in it.
    InitQuarvoConfig(QStringList());
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkPEKO = true;
    // This object type has built-in formulas: no variable is added in this test, and the
    // lower-case descriptor is enough to get them.
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("abdbsep3"));
    TQClass_TableStructure* head = B.Table(type, QStringLiteral("SEP3HEAD"), 1, 1);
    B.Definitions->LocVar_PrepareFormulas();
    EXPECT_EQ(Formulas(head),
              QStringList({"BID=$TK25@C$$ARFACH@C$$ARNUM@PadLeft(4,0)$", "SHORTNAME=$AKBEZ$",
                           "LONGNAME=$ANAME@Copy(1,41)$", "ERFNAME=$%USERNAME$", "ERFDATUM=$%NOW$"}));
    const auto* bid = dynamic_cast<const TQClass_CalcFormula*>(head->LocVarFormulas->At(0));
    // BID is computed only when an object is created, replaces a value that is already there and
    // supplies text.
    EXPECT_TRUE(bid->ObjectCreateOnly());
    EXPECT_TRUE(bid->Overwrite());
    EXPECT_TRUE(bid->ProvideText());
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkPEKO = false;
    // Preparing again after the switch replaces the list, so ARNUM now stands first. The pointer
    // bid belongs to the list of the first run and is not used from here on.
    B.Definitions->LocVar_PrepareFormulas();
    // value(0) gives an empty string for an empty list, so a missing formula ends the test here,
    // before At(0) is reached.
    ASSERT_EQ(Formulas(head).value(0), QStringLiteral("ARNUM=$%OBJECTID$ + 9000"));
    const auto* arnum = dynamic_cast<const TQClass_CalcFormula*>(head->LocVarFormulas->At(0));
    EXPECT_FALSE(arnum->ProvideText());
    EXPECT_FALSE(arnum->ObjectTranslateMacro());
    EXPECT_TRUE(arnum->ObjectCreateOnly());
}

TEST_F(ObjectTypeTablesTest, QueryTablesAndEditors) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    B.Table(type, QStringLiteral("BLAY"), 2);
    B.Table(type, QStringLiteral("BHEAD"), 1, 1);
    B.Table(type, QStringLiteral("BGRAPH"), 50);
    // The flag makes this sample table invisible. It is placed before the visible one on purpose
    // of order: the editor question below is decided by the first sample table.
    B.Table(type, QStringLiteral("HIDDENSMP"), 9, 1u << 5);
    B.Table(type, QStringLiteral("SAMPLES"), 9);
    B.Table(type, QStringLiteral("SNDDATA"), 11);
    TStringList list;
    // An entry from before, which the call has to remove: it does not appear in the expected text.
    list.Add(QStringLiteral("old"));
    TLTO_TabSet all;
    // The counter is an int because a quint8 could never reach 256, and the loop would not end.
    for (int t = 0; t < 256; ++t) all.Include(quint8(t));
    B.Definitions->AddQueryObjectTypeTables(QStringLiteral("bore"), list, all, QStringLiteral("Q1"));
    // The head table comes first although it was added second, and LOCREG follows it. The others
    // keep their order, the invisible one included. BGRAPH and SNDDATA are left out even though
    // the set allows their types 50 and 11. Each line is the query name, _LOC_ and the descriptor.
    EXPECT_EQ(list.Text(), QStringLiteral("Q1_LOC_BHEAD\r\nQ1_LOC_LOCREG\r\nQ1_LOC_BLAY\r\nQ1_LOC_HIDDENSMP\r\n"
                                          "Q1_LOC_SAMPLES\r\n"));

    using enum TObjectEditorType;
    struct Case {
        TObjectEditorType Kind;
        bool Allowed;
    };
    // The invisible sample table comes first: no sample editor; sounding data without register: no data sequences.
    for (const Case& c : {Case{Layer_Editor, true}, Case{Sample_Editor, false}, Case{DataSeq_Editor, false},
                          Case{Well_Editor, false}, Case{GenData_Editor, false}})
        EXPECT_EQ(B.Definitions->ObjectType_AllowEditor(QStringLiteral("BORE"), c.Kind), c.Allowed) << int(c.Kind);
    // Of the six tables only BHEAD counts as general data.
    EXPECT_EQ(B.Definitions->CountGeneralDataCoreTables(QStringLiteral("BORE")), 1);
}

// A ground-description table is followed by the description types of its configuration, each line with the
// table as its object and the table's image in front; other tables and the lists without the option are plain.
TEST_F(ObjectTypeTablesTest, TableNamesListTheDescriptionTypesOfAGroundDescriptionTable) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    // This flag makes a type 2 table a ground-description table; PLAIN has the same type without
    // it and gets no description types.
    TQClass_TableStructure* ground = B.Table(type, QStringLiteral("GROUND"), 2, 1u << 10);
    ground->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Layers"));
    TQClass_TableStructure* plain = B.Table(type, QStringLiteral("PLAIN"), 2);
    plain->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Plain"));
    // A copy, not a reference, since the hooks themselves are changed below.
    const TGroundDescriptionHooks saved = GroundDescriptionHooks();
    // The hooks are global. The guard puts the saved ones back on any way out, also when the
    // ASSERT below ends the test early, so later tests do not meet this test's function.
    const auto restore = qScopeGuard([&] { GroundDescriptionHooks() = saved; });
    GroundDescriptionHooks().AddDescriptionTypesNames = [](const QString& ADescriptor, TStringList& AList) {
        AList.Add(QStringLiteral("Soil [") + ADescriptor + QStringLiteral(":S]"));
        AList.Add(QStringLiteral("Colour [") + ADescriptor + QStringLiteral(":C]"));
    };
    using enum TLTO_BuildTableListOption;
    const QString image = QString::number(ground->GetImageIndex()) + QLatin1Char('\t');
    TStringList list;
    // With an empty object-type descriptor the tables of BORE are still found; the set limits the
    // list to type 2.
    B.Definitions->AddTableNames(QString(), list, TLTO_TabSet{2}, {lbtlo_UGL_AddDescriptionTypes, lbtlo_AddImageIndex});
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.ToQStringList(),
              QStringList({image + "Layers [GROUND]", image + "Soil [GROUND:S]", image + "Colour [GROUND:C]",
                           QString::number(plain->GetImageIndex()) + "\tPlain [PLAIN]"}));
    // The description types have no object of their own. Their lines point to the table they
    // belong to, so a selected line leads back to GROUND.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Objects(i), ground) << i;
    // Counting gives 2, not 4: without the option the description types are not counted as tables.
    EXPECT_EQ(B.Definitions->CountTables(QString(), TLTO_TabSet{2}, {}), 2);
}

TEST_F(ObjectTypeTablesTest, FieldNamesOfTheTablesOfSomeTypesSortedOnce) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* head = B.Table(type, QStringLiteral("BHEAD"), 1, 1);
    B.Field(head, QStringLiteral("NAME"), "C", 20, 0);
    B.Field(head, QStringLiteral("DEPTH"), "N", 8, 2);
    TQClass_TableStructure* layers = B.Table(type, QStringLiteral("BLAY"), 2);
    B.Field(layers, QStringLiteral("DEPTH"), "N", 8, 2);
    B.Field(layers, QStringLiteral("SOIL"), "C", 20, 0);
    B.Table(type, QStringLiteral("BSMP"), 9);
    TStringList list;
    // Unlike the query table list, this call adds to what is there: the entry stays in front and
    // is not sorted in with the field names.
    list.Add(QStringLiteral("kept"));
    const TLTO_BuildFieldListOptions names{TLTO_BuildFieldListOption::lbtvo_FieldNames};
    // DEPTH occurs in both tables and is listed once. The names are sorted over both tables
    // together, which puts DEPTH before NAME although NAME was added first.
    B.Definitions->GetFieldNamesExt(QStringLiteral("BORE"), TLTO_TabSet{1, 2}, list, names, 0);
    EXPECT_EQ(list.Text(), QStringLiteral("kept\r\nDEPTH\r\nNAME\r\nSOIL\r\n"));
    list.Clear();
    // No table has type 5, and the next call names an object type that does not exist. Both leave
    // the list empty instead of failing.
    B.Definitions->GetFieldNamesExt(QStringLiteral("BORE"), TLTO_TabSet{5}, list, names, 0);
    B.Definitions->GetFieldNamesExt(QStringLiteral("NOSUCH"), list, names);
    EXPECT_EQ(list.Count(), 0);
}

// The texts of a tree in depth-first order, children indented.
void TreeTexts(const TQClass_QuarvoTreeNodes* ANodes, const QString& AIndent, QStringList& ALines) {
    // A node without children may have no list, so null ends the recursion just as an empty list
    // does.
    for (int i = 0; ANodes && i < ANodes->Count(); ++i) {
        ALines << AIndent + ANodes->Node(i)->Text();
        TreeTexts(ANodes->Node(i)->Items(), AIndent + QStringLiteral("  "), ALines);
    }
}

// Starts the recursion at the root without indent; each level below adds two spaces, so a line's
// indent shows its depth in the tree.
QStringList TreeTexts(const TQClass_QuarvoTree& ATree) {
    QStringList lines;
    TreeTexts(ATree.Items(), QString(), lines);
    return lines;
}

TEST_F(ObjectTypeTablesTest, ParameterTreesOfTablesSummaryAndVariables) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* head = B.Table(type, QStringLiteral("BHEAD"), 1, 1);
    head->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Head"));
    // LOCID and RECID are there to be left out: the trees below show only the remaining fields.
    for (const char* field : {"LOCID", "RECID", "NAME"}) B.Field(head, QLatin1String(field), "C", 20, 0);
    Var(type, 4, QStringLiteral("DEPTHVAR"), QStringLiteral("$X$"));
    using enum TLTO_BuildFieldListOption;
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    // The prefix X: is put in front of the table and field in the brackets, giving X:BHEAD.NAME.
    // The node for the variables appears, but without DEPTHVAR below it.
    B.Definitions->BuildObjectTypeParameters(tree.get(), nullptr, QStringLiteral("BORE"), QStringLiteral("BHEAD"), -1,
                                             -1, {lbtvo_addsingletable, lbtvo_AppendTabDesc, lbtvo_locvars},
                                             QStringLiteral("X:"));
    EXPECT_EQ(TreeTexts(*tree), QStringList({"Head   [BHEAD]", "  NAME   [X:BHEAD.NAME]",
                                             GetText(3308) + QStringLiteral("   [CALCPARS]")}));
    // A sample table gets the summary depth; without lbtvo_AddInvTables only its investigation type is told.
    TQClass_TableStructure* samples = B.Table(type, QStringLiteral("BSMP"), 9);
    samples->GetDescription()->SetTab_InvestigationType(QStringLiteral("PRB"));
    samples->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Samples"));
    for (const char* field : {"LOCID", "RECID", "DEPTH"}) B.Field(samples, QLatin1String(field), "N", 8, 2);
    auto inv = CreateRoot<TQClass_QuarvoTree>();
    // Without the option the call only returns the investigation type and leaves the tree empty,
    // so the same tree can be used for the next call.
    EXPECT_EQ(B.Definitions->BuildInvTypeParameters(inv.get(), QStringLiteral("BORE"), 9, {}), QStringLiteral("PRB"));
    EXPECT_EQ(inv->Items()->Count(), 0);
    EXPECT_EQ(B.Definitions->BuildInvTypeParameters(inv.get(), QStringLiteral("BORE"), 9, {lbtvo_AddInvTables}),
              QStringLiteral("PRB"));
    // The summary depth is an entry of its own in front of the fields. DEPTH has no table name in
    // its brackets, as that option is not given here.
    EXPECT_EQ(TreeTexts(*inv), QStringList({"Samples   [BSMP]", "  -}   " + GetText(5986) + "   [___:%BEG+OFF]",
                                            "  DEPTH   [DEPTH]"}));
    // There is no table of type 22, so the investigation type comes back empty.
    EXPECT_EQ(B.Definitions->BuildInvTypeParameters(inv.get(), QStringLiteral("BORE"), 22, {lbtvo_AddInvTables}),
              QString());

    auto variables = CreateRoot<TQClass_QuarvoTree>();
    // The call passes 4, the kind DEPTHVAR was created with, and the variable now appears below
    // its node, marked with a percent sign in the brackets.
    B.Definitions->BuildObjectTypeParameters(variables.get(), nullptr, QStringLiteral("BORE"), QString(), 4, -1,
                                             {lbtvo_locvars, lbtvo_addsummaryheadtable}, QString());
    EXPECT_EQ(TreeTexts(*variables),
              QStringList({GetText(3318) + QStringLiteral("   [LOCREGHD]"), "  NAME   [NAME]",
                           GetText(3308) + QStringLiteral("   [CALCPARS]"), "  DEPTHVAR   [%DEPTHVAR]"}));
}

// The parameter tree of a data sequence: the structure's fields below its node, sorted, the values in the unit of
// the sequence's type; nothing for an object type without data-sequence types.
TEST_F(ObjectTypeTablesTest, DataSequenceParametersShowTheFieldsInTheUnitOfTheSequence) {
    TQClass_ObjectType* type = B.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* values = B.Table(type, QStringLiteral("BSEQ"), 11);
    values->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Sequences"));
    // The unit of the structure differs from that of the sequence type on purpose of the check:
    // the tree must show MPa while the field keeps kPa.
    B.Field(values, QStringLiteral("SNDVALUE"), "N", 10, 2)->SetField_Unit(QStringLiteral("kPa"));
    B.Field(values, QStringLiteral("DEPTH"), "N", 10, 2)->SetField_Unit(QStringLiteral("m"));
    B.Field(values, QStringLiteral("LOCID"), "N", 10, 0);

    auto empty = CreateRoot<TQClass_QuarvoTree>();
    // The object type has no sequence types yet, so the tree stays empty although the structure
    // and its fields are passed in.
    B.Definitions->BuildDataSequenceParameters(empty.get(), QStringLiteral("qc"), QStringLiteral("BORE"), QString(),
                                               values);
    EXPECT_EQ(empty->Items()->Count(), 0);

    auto* sequenceType =
        type->DataSequenceTypesHolder()->DataSequenceTypesCPT()->AddClassToCollection<TQClass_DataSequenceType>();
    // The sequence is found by this name, the same qc that is passed to the call.
    sequenceType->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>()->SetSNDName(
        QStringLiteral("qc"));
    sequenceType->FieldDef()->SetField_Unit(QStringLiteral("MPa"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    B.Definitions->BuildDataSequenceParameters(tree.get(), QStringLiteral("qc"), QStringLiteral("BORE"), QString(),
                                               values);
    // The structure has SNDVALUE first, but the nodes are sorted by name. LOCID is listed here,
    // while the trees of the object-type parameters leave it out.
    EXPECT_EQ(TreeTexts(*tree),
              QStringList({"Sequences   [BSEQ]", "  DEPTH   [DEPTH]", "  LOCID   [LOCID]", "  SNDVALUE   [SNDVALUE]"}));
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNodes* fields = tree->Items()->Node(0)->Items();
    ASSERT_EQ(fields->Count(), 3);
    QStringList units;
    for (int i = 0; i < fields->Count(); ++i)
        units << dynamic_cast<const TQClass_TreeNodeData*>(fields->Node(i)->ExtData())->MesUnit();
    // Only SNDVALUE takes the unit of the sequence. DEPTH keeps its m, and LOCID, which has none,
    // stays without.
    EXPECT_EQ(units, QStringList({QStringLiteral("m"), QString(), QStringLiteral("MPa")}));
    // The sequence's unit goes into the node's data only; the structure is shared and must not
    // change when a tree is built.
    EXPECT_EQ(values->GetFieldDefs()->FieldDef(0)->Field_Unit(), QStringLiteral("kPa"));
    // the nodes name the structure's own fields, which outlive the tree
    EXPECT_EQ(fields->Node(2)->Data(), values->GetFieldDefs()->FieldDef(0));
    // Sorting separates the two indexes: DEPTH is node 0 but field 1, and SNDVALUE is node 2 but
    // field 0.
    EXPECT_EQ(fields->Node(0)->Data(), values->GetFieldDefs()->FieldDef(1));
}

} // namespace
