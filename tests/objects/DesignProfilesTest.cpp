// Data sequences combined: design profiles and their edit table, summary tables with one column per sequence,
// formulas that compute a sequence from others, and the name lists.
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;
using enum quarvo::TLTO_BuildFieldListOption;

namespace {

// Checks the operations that work on several data sequences of one site object together. A design
// profile is three sequences whose names share an ending after the prefixes _DPBE:, _DPLE: and
// _DPHE:, and the edit table lines them up by depth. Summary tables do the same for a list of
// sequences, formulas write a new sequence from others, and the name lists and parameter trees
// offer sequences for selection. The helpers write points as "depth=value" texts and read tables
// back as text, so number formats and the order of rows are tested along with the values.
class DesignProfilesTest : public QuarvoTest {
protected:
    DesignProfilesTest() : Object(Fixture.NewObject()) {}

    // A sequence with "depth=value" points ("depth=" for a point without value).
    TQClass_Table* Sequence(const QString& AName, const QStringList& APoints) {
        // The table is created when the name is new. For a known name the existing table comes
        // back, and the points are added to those it has.
        TQClass_Table* table = Object->DATASEQ_TableNeeded(AName);
        for (const QString& point : APoints) {
            TQClass_Record* record = table->AppendObjectRecord();
            // Splits at the equals sign: "0=10" gives depth 0 and value 10, "2=" gives depth 2 and
            // an empty value. The texts are stored as written, so "1.0" and "1" remain
            // distinguishable.
            record->SetValue(QStringLiteral("DEPTH"), point.section(QLatin1Char('='), 0, 0));
            record->SetValue(QStringLiteral("SNDVALUE"), point.section(QLatin1Char('='), 1));
        }
        return table;
    }
    // "depth=value" per record.
    static QStringList Points(const TQClass_Table* ATable) {
        QStringList points;
        // The null test lets a lookup that found no sequence go straight into this helper; the
        // comparison then fails on an empty list instead of crashing.
        for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
            points << ATable->GetRecord(i)->GetValue(QStringLiteral("DEPTH")) + QLatin1Char('=') +
                          ATable->GetRecord(i)->GetValue(QStringLiteral("SNDVALUE"));
        return points;
    }
    // The rows of a table from field 3 on, values joined by "|".
    static QStringList Rows(const TQClass_Table* ATable) {
        QStringList rows;
        const int fields = ATable->TableStructure()->GetFieldDefs()->Count();
        for (int i = 0; i < ATable->RecordCount(); ++i) {
            QStringList values;
            // The fields 0 to 2 come before the data columns, so the values start at 3. Empty
            // values are kept, which makes "1||5|" show the gaps by column.
            for (int f = 3; f < fields; ++f) values << ATable->GetRecord(i)->GetValue(f);
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    static TStringList List(std::initializer_list<const char*> ALines) {
        TStringList list;
        for (const char* line : ALines) list.Add(QLatin1String(line));
        return list;
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(DesignProfilesTest, ADoubleLayerProfileHasPointsAroundEveryInnerLayerBoundary) {
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    for (const char* depth : {"1.5", "4.0"}) {
        TQClass_Record* layer = layers->AppendObjectRecord();
        // The count already includes the record just appended, so the ids are 1 and 2.
        layer->SetValue(QStringLiteral("LAYERID"), QString::number(layers->RecordCount()));
        layer->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
        layer->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
    }
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("Cu"), TSVO_DesignProfilType::dpt_doubleLayer);
    for (const char* name : {"_DPBE:Cu", "_DPLE:Cu", "_DPHE:Cu"}) {
        const TQClass_Table* sequence = Object->DATASEQ_FindTableByName(QLatin1String(name));
        ASSERT_NE(sequence, nullptr) << name;
        std::vector<double> depths;
        for (int i = 0; i < sequence->RecordCount(); ++i) {
            depths.push_back(sequence->GetRecord(i)->GetValueReal(QStringLiteral("DEPTH")));
            EXPECT_TRUE(sequence->GetRecord(i)->GetValueEmpty(QStringLiteral("SNDVALUE")));
        }
        // The inner boundary at 1.5 gets three points, 0.001 above, on and below it, so that a
        // value can jump there. The top 0 and the last bottom 4 get one each. The doubles are
        // compared exactly, so stored depths must not carry rounding noise.
        EXPECT_EQ(depths, std::vector<double>({0, 1.499, 1.5, 1.501, 4})) << name;
    }
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("Single"), TSVO_DesignProfilType::dpt_singleLayer);
    // A single-layer profile leaves out the extra points beside the boundary: three depths instead
    // of five.
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("_DPLE:Single"))->RecordCount(), 3);
    Object->DATASEQ_CreateDesignProfile(QStringLiteral("User"), TSVO_DesignProfilType::dpt_user);
    // A user profile has its sequences registered but starts without points.
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("_DPHE:User"))->RecordCount(), 0);

    // each profile once in the list of reduced names, whatever the separator
    TStringList names;
    // The list is not cleared between the rounds. The count stays 3 because the method replaces
    // the contents instead of adding to them.
    for (bool namesOnly : {true, false}) {
        Object->DATASEQ_AddNames(names, true, namesOnly, true, TSVO_SndListType::sndlt_dp);
        ASSERT_EQ(names.Count(), 3) << namesOnly;
        EXPECT_TRUE(names[0].startsWith(QLatin1String("Cu"))) << namesOnly;
    }
    // This is the result of the second round, with descriptors. The fourth argument chooses a tab
    // before the bracket; with false a blank stands there, as in "Qc [SOND0010]" below.
    EXPECT_EQ(names[0], "Cu\t[SOND0001]");
    Object->DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_dp);
    // Without reduction the three profiles show up as their nine sequences.
    EXPECT_EQ(names.Count(), 9);
    // The tenth sequence, hence SOND0010. It belongs to no profile, so the next list, asked for
    // another type, holds just this name.
    Sequence(QStringLiteral("Qc"), {});
    Object->DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_pcpt);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Qc"}));
    Object->DATASEQ_AddNames(names, false, false, false, TSVO_SndListType::sndlt_all);
    EXPECT_EQ(names.Count(), 10);
    EXPECT_EQ(names[9], "Qc [SOND0010]");
    TStringList lines;
    Object->DATASEQ_AddTableNamesLV(lines);
    EXPECT_EQ(lines[lines.Count() - 1], "9\tQc [>DS:Qc]");
}

TEST_F(DesignProfilesTest, TheEditTableHasOneRowPerDepthOfTheThreeEstimates) {
    // The edit table has to exist before a profile is prepared, because preparing fills this one
    // table.
    Object->DATASEQ_CreateEditDesignProfileTable();
    Sequence(QStringLiteral("_DPBE:Cu"), {"0=10", "2=20"});
    // The depths are given out of order, and 1 occurs in this sequence alone, to check that the
    // rows are sorted and cover the depths of the three sequences together.
    Sequence(QStringLiteral("_DPLE:Cu"), {"2=15", "1=5"});
    Sequence(QStringLiteral("_DPHE:Cu"), {"0=12"});
    Object->DATASEQ_PrepareDesignProfileTable(QStringLiteral("Cu"));
    const TQClass_Table* edit = Object->EditDesignProfileTable();
    EXPECT_EQ(edit->DisplayName(), "Cu");
    // The columns are depth, _DPBE, _DPLE and _DPHE. Depth 2 has 20 and 15 but no third value,
    // which gives "2|20|15|".
    EXPECT_EQ(Rows(edit), QStringList({"0|10||12", "1||5|", "2|20|15|"}));

    // Only the new name is passed: the old one is that of the profile prepared last, which the
    // edit table shows as its display name.
    Object->DATASEQ_RenameDesignProfile(QStringLiteral("Su"));
    EXPECT_NE(Object->DATASEQ_FindTableByName(QStringLiteral("_DPLE:Su")), nullptr);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("_DPLE:Cu")), nullptr);
    EXPECT_EQ(edit->DisplayName(), "Su");
    Object->DATASEQ_DeleteDesignProfile(QStringLiteral("Su"));
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("_DPBE:Su")), nullptr);
    // Deleting the profile also empties the edit table, while the table itself and the pointer to
    // it remain usable.
    EXPECT_EQ(edit->RecordCount(), 0);
}

TEST_F(DesignProfilesTest, ASummaryHasOneRowPerDistinctDepth) {
    // The depth "1.0" here and "1" in the next sequence are the same number and must end up in one
    // row.
    Sequence(QStringLiteral("A"), {"2=1", "1.0=2"});
    Sequence(QStringLiteral("b"), {"1=-3", "3=4"});
    std::unique_ptr<TQClass_Table> summary = Object->DATASEQ_CreateSummaryTable(List({"A", "b", "none"}), QString());
    const TQClass_FieldDefs* fields = summary->TableStructure()->GetFieldDefs();
    // Three leading fields, the depth and three sequences make seven. The unknown name "none" gets
    // a column too, which simply stays empty.
    ASSERT_EQ(fields->Count(), 7);
    EXPECT_EQ(fields->FieldDef(3)->Field_Name(), ">DS:DEPTH");
    EXPECT_EQ(fields->FieldDef(5)->Field_Name(), ">DS:B");
    EXPECT_TRUE(fields->FieldDef(5)->MesParamNegativeAllowed());
    // Creating from a list of names builds the structure alone; the rows come with the separate
    // fill call, which gets the same list so that names and columns match.
    EXPECT_EQ(summary->RecordCount(), 0);
    Object->DATASEQ_FillSummaryTable(List({"A", "b", "none"}), *summary);
    // The merged row shows the depth as "1.0", the spelling of the first sequence in the list.
    // Rows are ordered by depth although the first sequence starts with 2.
    EXPECT_EQ(Rows(summary.get()), QStringList({"1.0|2|-3|", "2|1||", "3||4|"}));

    // Called with a flag instead of a list, the method returns the table already filled, with the
    // depths 1, 2 and 3.
    EXPECT_EQ(Object->DATASEQ_CreateSummaryTable(true, QString())->RecordCount(), 3);
    // An empty list gives a structure with no fields at all, not even the depth, so a caller must
    // not read columns by index then.
    EXPECT_EQ(Object->DATASEQ_CreateSummaryTable(TStringList(), QString())->TableStructure()->GetFieldDefs()->Count(),
              0);
}

TEST_F(DesignProfilesTest, TypedSequencesTakeTheUnitsOfTheirTypes) {
    // the register keeps each sequence's type; the object type knows one sounding type with the sequence "Qc"
    TQClass_DataSequenceType* type = SiteObjectFixture::AddSequenceType(*Object, QStringLiteral("{G-CPT}"),
                                                                        QStringLiteral("Qc"), QStringLiteral("MPa"));
    ASSERT_NE(type, nullptr);
    // The type is set to text on purpose: the summary column is expected to take the unit and
    // format from it but to stay numeric ("N").
    type->FieldDef()->SetField_Type(QStringLiteral("C"));
    type->FieldDef()->SetField_Fmt(QStringLiteral("10.3"));
    Sequence(QStringLiteral("Qc"), {"1=2"});
    Sequence(QStringLiteral("Other"), {"1=3"});

    std::unique_ptr<TQClass_Table> summary = Object->DATASEQ_CreateSummaryTable(List({"Qc", "Other"}), QString());
    const TQClass_FieldDefs* fields = summary->TableStructure()->GetFieldDefs();
    ASSERT_EQ(fields->Count(), 6);
    EXPECT_EQ(fields->FieldDef(4)->Field_Unit(), "MPa");
    EXPECT_EQ(fields->FieldDef(4)->Field_Fmt(), "10.3");
    EXPECT_EQ(fields->FieldDef(4)->Field_Type(), "N");
    EXPECT_EQ(fields->FieldDef(5)->Field_Unit(), "") << "a sequence of no type";
    EXPECT_EQ(fields->FieldDef(5)->Field_Type(), "N");

    QString qc;
    QString other;
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("Qc"), qc));
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("Other"), other));
    // Units are asked for by descriptor and not by name, which is why both descriptors are looked
    // up first.
    EXPECT_EQ(Object->DATASEQ_GetSystemValueFieldUnit(qc, QString()), "MPa");
    EXPECT_EQ(Object->DATASEQ_GetSystemValueFieldUnit(other, QString()), "");
    EXPECT_EQ(Object->DATASEQ_FindSystemValueFieldDef(QStringLiteral("{g-cpt}")), type->FieldDef());
}

TEST_F(DesignProfilesTest, AFormulaWritesItsSequenceInTheTargetFormat) {
    Sequence(QStringLiteral("A"), {"1=1.5", "2=2", "3=4"});
    // There is no value at depth 2, so each formula that uses both sequences has a gap there.
    Sequence(QStringLiteral("B"), {"1=-0.25", "3=1"});
    struct Case {
        const char* Formula;
        const char* Target;
        QStringList Expected;
    };
    // The brackets after the target name set the output format. "[,3]" means a decimal comma and
    // three places: 1.5 + -0.25 gives "1,250". "[1]" rounds to one place, so 1.5 / 2 = 0.75 gives
    // "0.8". Where an operand is missing, as at depth 2, the depth is kept with an empty value.
    const Case cases[] = {
        {"$Sum[,3]$=$>DS:A$+$>DS:B$", "Sum", {"1=1,250", "2=", "3=5,000"}},
        {"$Sum$=$>DS:A$+$>DS:B$", "Sum", {"1=1.25", "2=", "3=5.00"}},
        {"$Diff[.x]$ = $>DS:A$-$>DS:B$", "Diff", {"1=1.75", "2=", "3=3.00"}},
        {"$Half[1]$=$>DS:A$/2", "Half", {"1=0.8", "2=1.0", "3=2.0"}},
    };
    for (const Case& c : cases) {
        // "Sum" is calculated twice. The second run must replace the points of the first,
        // otherwise six would be found instead of three.
        Object->DATASEQ_CalculateFormula(QLatin1String(c.Formula));
        EXPECT_EQ(Points(Object->DATASEQ_FindTableByName(QLatin1String(c.Target))), c.Expected) << c.Formula;
    }
    // no target or no expression: nothing
    for (const char* formula : {"$$=$>DS:A$", "$None$=", "no formula"}) Object->DATASEQ_CalculateFormula(formula);
    // The target is not created when the expression is empty, so a faulty formula leaves no empty
    // sequence behind.
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("None")), nullptr);
}

namespace {

// The texts of the node's children.
QStringList ChildTexts(const TQClass_QuarvoTreeNode* ANode) {
    QStringList texts;
    for (const TQClass_QuarvoTreeNode* child = ANode->GetFirstChild(); child; child = child->GetNextSibling())
        texts << child->Text();
    return texts;
}

} // namespace

TEST_F(DesignProfilesTest, ParameterTreesOfSequencesSamplesAndLayers) {
    // Created before Alpha, so Qc is SOND0001. The trees list Alpha first, which shows that they
    // sort by name and not by descriptor.
    Sequence(QStringLiteral("Qc"), {});
    Sequence(QStringLiteral("Alpha"), {});
    // The depth entry shows the field's long name, read from the structure here so that the
    // expected text follows the definitions.
    const QString depth = Object->TABLES_FindDataStructure(11)->GetDepthToFld()->Field_Long();
    struct Case {
        TLTO_BuildFieldListOptions Options;
        QStringList Expected;
    };
    // The first set of options adds the leading entries and puts descriptors in the brackets; the
    // automatic entry names Qc although Alpha sorts first. The second puts the ">DS:" form there,
    // the same one that formulas use for a sequence.
    const Case cases[] = {
        {{lbtvo_AddAuto, lbtvo_AddKein, lbtvo_SndAddDepth},
         {"(Automatic) Qc", "none", depth + "   [>DS:DEPTH]", "Alpha   [SOND0002]", "Qc   [SOND0001]"}},
        {{lbtvo_SndForXY}, {"Alpha   [>DS:Alpha]", "Qc   [>DS:Qc]"}},
    };
    for (const Case& c : cases) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        TQClass_QuarvoTreeNode* root = tree->AddNameNode(nullptr, QStringLiteral("Parameters"), 0, nullptr);
        Object->DATASEQ_BuildParameters(tree.get(), root, c.Options, QString());
        // Stops the test here if no group was added, since the following lines use the node
        // without a check.
        ASSERT_NE(root->GetFirstChild(), nullptr);
        EXPECT_TRUE(root->GetFirstChild()->Text().endsWith(QLatin1String("[SNDVALS]")));
        EXPECT_EQ(ChildTexts(root->GetFirstChild()), c.Expected);
        for (const TQClass_QuarvoTreeNode* child = root->GetFirstChild()->GetFirstChild(); child;
             child = child->GetNextSibling())
            EXPECT_EQ(child->NodeImage(), 110);
    }

    auto tree = CreateRoot<TQClass_QuarvoTree>();
    TQClass_QuarvoTreeNode* root = tree->AddNameNode(nullptr, QStringLiteral("Parameters"), 0, nullptr);
    // Passed in empty, the text comes back filled with "PRB", so the method also tells the caller
    // which kind it chose.
    QString invType;
    Object->DATASEQ_BuildSampleParameters(tree.get(), root, invType);
    EXPECT_EQ(invType, "PRB");
    // The bracket holds the form that the sample series is drawn from, an arrow and the field
    // name, so a chosen entry can be used as a column name directly.
    EXPECT_TRUE(ChildTexts(root->GetFirstChild()).contains(QStringLiteral("SMPKIND   [-> SMPKIND]")));

    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", "Clay"}});
    Object->DATASEQ_BuildLayerParameters(tree.get(), root);
    // The layer group is added to the same root behind the sample group, so it is the last child
    // and not the first.
    const TQClass_QuarvoTreeNode* layers = root->GetLastChild();
    EXPECT_TRUE(layers->Text().endsWith(QLatin1String("[LAYERS]")));
    EXPECT_TRUE(ChildTexts(layers).contains(QStringLiteral("PETRO   [-|  LAYERS:PETRO]")));
}
