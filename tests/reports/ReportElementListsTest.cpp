// The selection lists of a report element's property pages over the fixture's borehole in a single-object frame:
// the data sources of a basic and of a calculated report, and the data types of the statistics settings.
#include "MesDataFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportDataSource.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_TextOut.h"
#include "platform/StringList.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_Selectors.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks which choices a report element offers for the object being edited: flat lists from
// TabList_AddListItems, parameter trees from BuildParameterTree, and in one test the layer line
// found under the mouse. SetUp builds a layout holding a frame with the report element inside and
// connects the frame to the fixture's borehole, so the lists have real data behind them. The tests
// bring the shared Report into the state they need, pass one of its parts as the edited object and
// compare the resulting texts. The order of the setter calls matters, since a list reflects the
// report's type and data source at the moment it is read.
class ReportElementListsTest : public MesDataFixture {
protected:
    // A return inside the base SetUp ends only that function, so this one asks SetUpStopped before
    // it touches Database, which may not be usable then. Layout stays null in that case, and
    // TearDown copes with it.
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        // the samples' investigation type is a measurement-point type of the database
        auto* samples = Database->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        samples->SetDescriptor(QStringLiteral("PRB"));
        // The data source lists are expected to show this name, as in "-}  Samples [->SMPREP]";
        // changing it breaks the exact texts the first test looks up.
        samples->SetLegacyDisplayName(QStringLiteral("Samples"));
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame->SetElementPosition(100, 100, 1800, 1000);
        Report = AddTestChild<TQClass_DrawReport>(Frame->GroupObjects());
        Report->SetBasicProperties(150, 150, 900, 900, 1);
        // The borehole is connected to the frame, not to the report. The report reaches it through
        // its place in the frame's group, which the first test asserts with GetDATA_FirstObject
        // before it reads a list.
        Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    }
    void TearDown() override {
        // The layout goes first because its frame is connected to the fixture's borehole. Frame
        // and Report point into the layout and are not valid after this line. Resetting a null
        // Layout, left by a stopped SetUp, does nothing.
        Layout.reset();
        MesDataFixture::TearDown();
    }
    // The texts of the list, and the image of each.
    QStringList Texts(TQ_Quarvo* AEdited, int APropID, std::vector<int>* AImages = nullptr) {
        // An entry is the image number, a tab and the shown text: "12\tDepth" yields the text
        // "Depth" and the image 12. Both come from the same pass, so AImages, if it was empty,
        // runs parallel to the returned texts and one index serves both.
        TStringList list;
        Report->TabList_AddListItems(AEdited, APropID, list);
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i) {
            const QString entry = list.Strings(i);
            // The section from field 1 onwards keeps further tabs within the text; an entry
            // without a tab gives an empty text.
            texts << entry.section(QLatin1Char('\t'), 1);
            if (AImages) AImages->push_back(entry.section(QLatin1Char('\t'), 0, 0).toInt());
        }
        return texts;
    }
    // Matches the end of the text because entries close with their key in brackets, so a test can
    // look for "[SAMPLES]" without knowing the display name before it. The first match wins, and
    // -1 means none.
    static int IndexOf(const QStringList& ATexts, const QString& AEnd) {
        for (int i = 0; i < ATexts.size(); ++i)
            if (ATexts[i].endsWith(AEnd)) return i;
        return -1;
    }

    // The tree the element builds for the edited object.
    std::unique_ptr<TQClass_QuarvoTree> Tree(TQ_Quarvo* AEdited, int APropID = 1) {
        // The caller owns the tree, and its nodes live only as long as it does. The checks inside
        // are EXPECT because the ASSERT macros cannot be used in a function that returns a value;
        // the tree is handed back even when one of them fails.
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Report->BuildParameterTree(AEdited, APropID, tree.get(), hint));
        EXPECT_EQ(hint, GetText(2715));
        return tree;
    }
    QStringList Leaves(TQ_Quarvo* AEdited, int APropID = 1) {
        QStringList texts;
        // Held in a local so that the tree outlives the loop over its nodes; the texts are copied
        // out before it is released.
        const auto tree = Tree(AEdited, APropID);
        for (TQClass_QuarvoTreeNode* node : tree->LeafNodes()) texts << node->Text();
        return texts;
    }
    // Direct children only, in sibling order. A null node gives an empty list, so a missing branch
    // shows up as a failed comparison in the test rather than as a crash.
    static QStringList Children(const TQClass_QuarvoTreeNode* ANode) {
        QStringList texts;
        for (const TQClass_QuarvoTreeNode* child = ANode ? ANode->GetFirstChild() : nullptr; child;
             child = child->GetNextSibling())
            texts << child->Text();
        return texts;
    }
    // The root node is the first of the top-level siblings, so walking on from it visits the whole
    // top level without going deeper. The full text must match, bracketed key included. The result
    // belongs to ATree.
    static const TQClass_QuarvoTreeNode* TopNode(const TQClass_QuarvoTree& ATree, const QString& AText) {
        for (const TQClass_QuarvoTreeNode* node = ATree.RootNode(); node; node = node->GetNextSibling())
            if (node->Text() == AText) return node;
        return nullptr;
    }
    // Gives a count rather than a position, so that a parameter offered twice is noticed as well
    // as one that is missing.
    static int CountEnding(const QStringList& ATexts, const QString& AEnd) {
        return int(std::count_if(ATexts.begin(), ATexts.end(), [&](const QString& t) { return t.endsWith(AEnd); }));
    }

    // Sole owner of the element tree; the two pointers below are borrowed from it.
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawReport* Report = nullptr;
};

TEST_P(ReportElementListsTest, TheDataSourcesOfABasicAndOfACalculatedReport) {
    ASSERT_NE(Report->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(Report->TabList_GetInfoHint(1), GetText(2715));
    TQClass_ReportDataSource* source = Report->Report()->GetReportDataSource();
    std::vector<int> images;
    const QStringList basic = Texts(source, 1, &images);
    ASSERT_FALSE(basic.isEmpty());
    EXPECT_EQ(basic[0], QStringLiteral("(Automatic)"));
    EXPECT_EQ(images[0], int(CPR_PropertiesImages::PR_Borehole));
    // the object's tables, then its measurement-point types, then the object manager's query
    const int samples = IndexOf(basic, QStringLiteral("[SAMPLES]"));
    const int measured = basic.indexOf(QStringLiteral("-}  Samples [->SMPREP]"));
    const int automatic = basic.indexOf(QStringLiteral("-}  Automatic [->INVREP]"));
    const int query = basic.indexOf(QStringLiteral("Object manager query [->UTQREP]"));
    // Greater than 0 rules out both "not found", which is -1, and the first place, which belongs
    // to "(Automatic)". From here on each position must exceed the one before, so a missing entry
    // fails its comparison too.
    EXPECT_GT(samples, 0) << basic.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(measured, samples);
    EXPECT_GT(automatic, measured);
    EXPECT_GT(query, automatic);
    EXPECT_EQ(images[size_t(measured)], int(CPR_PropertiesImages::PR_SingleInv));
    EXPECT_EQ(IndexOf(basic, QStringLiteral("[->FILREP]")), -1) << "the filters' type is no measurement-point type";
    EXPECT_GT(IndexOf(basic, QStringLiteral("[%DSSUMTAB]")), samples);

    // The same data source object is asked again; only the report's type has changed. The first
    // entry therefore turns from "(Automatic)" to "(not chosen)", and the object's own tables drop
    // out while the measurement-point types stay.
    Report->Report()->SetReportType(TGrfReportType::grfrp_calculated);
    const QStringList calculated = Texts(source, 1);
    EXPECT_EQ(calculated.value(0), QStringLiteral("(not chosen)"));
    EXPECT_EQ(IndexOf(calculated, QStringLiteral("[SAMPLES]")), -1) << "no object tables but for statistics";
    EXPECT_TRUE(calculated.contains(QStringLiteral("-}  Samples [->SMPREP]")));
    Report->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    // The statistic kind brings the object's tables back into a calculated report, but not the
    // summary table that the basic report listed after them.
    EXPECT_GT(IndexOf(Texts(source, 1), QStringLiteral("[SAMPLES]")), 0);
    EXPECT_EQ(IndexOf(Texts(source, 1), QStringLiteral("[%DSSUMTAB]")), -1);

    // the statistics settings offer the data types of the database
    const QStringList types = Texts(Report->Report()->GetReportStat(), 1);
    EXPECT_EQ(types.value(0), QStringLiteral("(not chosen)"));
    EXPECT_GT(IndexOf(types, QStringLiteral("[LOC]")), 0) << types.join(QLatin1Char('|')).toStdString();
}

TEST_P(ReportElementListsTest, AColumnTextOffersTheTablesFieldsAndTheRowNumber) {
    TQClass_Report* report = Report->Report();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
    const auto leaves = [&](TQ_Quarvo* AEdited) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Report->BuildParameterTree(AEdited, 1, tree.get(), hint));
        EXPECT_EQ(hint, GetText(2715));
        QStringList texts;
        for (TQClass_QuarvoTreeNode* node : tree->LeafNodes()) texts << node->Text();
        return texts;
    };
    // Kept as the yardstick for the last check, which compares the complete list, order included,
    // after the data source has changed.
    const QStringList column = leaves(report->GetReportCols()->Column(0)->TextParams());
    EXPECT_TRUE(column.contains(QStringLiteral("Row number   [%ROWNUMBER]"))) << column.join('|').toStdString();
    EXPECT_GT(column.size(), 2) << "the sample table's fields";
    // a link of a cell offers the column parameters without the row number
    const QStringList design = leaves(
        report->GetReportCols()->Column(0)->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>());
    EXPECT_FALSE(design.contains(QStringLiteral("Row number   [%ROWNUMBER]")));
    EXPECT_GT(design.size(), 0);
    // a data source with a query part offers the fields of its table all the same
    report->GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES:Q"));
    EXPECT_EQ(leaves(report->GetReportCols()->Column(0)->TextParams()), column);
}

TEST_P(ReportElementListsTest, TheGrainSettingsOfferTheFiveGroupsOfGrainMacros) {
    // Two levels are expected: five groups at the top, in the order of the table below, each with
    // its macros as children.
    const auto tree = Tree(Report->Report()->GetReportGrainConfigMain());
    struct TGroup {
        QString Text;
        int Image;
        int Count;
        QString First;
        QString Last;
    };
    // For the second row the group must read "Presieve   [CALCPARS]", show image 288 and have 7
    // children, the first ending in "   [%GRAINWetMassF]". The second and third rows differ in
    // nothing but their text, so only the text and the position tell these groups apart.
    const std::vector<TGroup> expected = {
        {"Calculated parameters", 307, 21, "%GRAININDICATORS", "%GRAINd90"},
        {"Presieve", 288, 7, "%GRAINWetMassF", "%GRAINLargestGrainFPre"},
        {"Sieve parameter", 288, 7, "%GRAINWetMassF", "%GRAINLargestGrainFPre"},
        {"Hydrometer parameter", 290, 11, "%GRAINAreometerName", "%GRAINDensity"},
        {"Additional information", 379, 5, "%GRAINDg", "%GRAINDIN18196"},
    };
    const TQClass_QuarvoTreeNode* node = tree->RootNode();
    for (const TGroup& group : expected) {
        SCOPED_TRACE(group.Text.toStdString());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Text(), group.Text + "   [CALCPARS]");
        EXPECT_EQ(node->NodeImage(), group.Image);
        const QStringList children = Children(node);
        // This has to stop the test on a mismatch: the expected counts are above zero, so front,
        // back and GetFirstChild below have a child to work on.
        ASSERT_EQ(children.size(), group.Count);
        EXPECT_TRUE(children.front().endsWith("   [" + group.First + "]")) << children.front().toStdString();
        EXPECT_TRUE(children.back().endsWith("   [" + group.Last + "]")) << children.back().toStdString();
        EXPECT_EQ(node->GetFirstChild()->NodeImage(), 274);
        node = node->GetNextSibling();
    }
    // The node has moved on once per expected group, so anything but null here would be a sixth
    // group.
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(tree->RootNode()->GetFirstChild()->Text(), GetText(5404) + "   [%GRAININDICATORS]");
}

TEST_P(ReportElementListsTest, LinksSelectorsAndComparisonParametersOfferTheirMacros) {
    TQClass_Report* report = Report->Report();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
    // The leaves of a cell design are the report's columns without the row number, and they serve
    // as the reference for the links below. They are read while SAMPLES is the data source, which
    // must stay set until those comparisons are done.
    const QStringList columns = Leaves(report->GetReportCols()->Column(0)->CellDesigns()->AddClassToCollection<
                                       TQClass_QReportCellDesign>());
    // Needed before front() is taken. The first column then stands for "the columns are offered"
    // in the checks on single entries.
    ASSERT_GT(columns.size(), 1);
    const QString field = columns.front();
    auto condition = CreateRuntime<TQClass_QLConditionLink>(Report);
    auto objectID = CreateRuntime<TQClass_QLObjectID>(Report);
    auto queryParam = CreateRuntime<TQClass_QLQueryParam>(Report);
    auto settingParam = CreateRuntime<TQClass_QLQLSettingParam>(Report);
    auto selector = CreateRuntime<TQClass_Selector>(Report);

    // a record condition and the portal's settings offer the report's columns
    condition->SetConditionLinkType(Tcltype::tcl_recordcondition);
    EXPECT_EQ(Leaves(condition.get()), columns);
    const QStringList object = Leaves(objectID.get());
    EXPECT_TRUE(object.contains(field));
    EXPECT_GT(object.size(), columns.size()) << "the object type's location variables";
    // the query and quick-view parameters put the object type's parameters first
    for (TQ_Quarvo* param : {static_cast<TQ_Quarvo*>(queryParam.get()), static_cast<TQ_Quarvo*>(settingParam.get())}) {
        const QStringList leaves = Leaves(param);
        EXPECT_EQ(leaves.size(), object.size());
        // Takes the tail of the list: with 12 leaves and 5 columns, mid(7) returns the last 5.
        // Together with the size check this pins the columns to the end, unchanged and in order,
        // with as many entries before them as the object link has.
        EXPECT_EQ(leaves.mid(leaves.size() - columns.size()), columns);
    }
    // a result condition offers its own cell texts, not the columns
    condition->SetConditionLinkType(Tcltype::tcl_resultcondition);
    EXPECT_FALSE(Leaves(condition.get()).contains(field));
    // a selector of a table that is no measurement data offers that table's fields
    EXPECT_TRUE(selector->IsDataTypeSelection());
    EXPECT_EQ(Leaves(selector.get()), Leaves(report->GetReportDataSource()->TableSelection()));

    // a list comparison's parameter: the numeric parameters of the base's data type
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    // The list comparison follows the data type of its base, so this is set before the leaves are
    // read. READING must then appear exactly once under the SMP prefix, while DEPTH and REMARK
    // must not appear.
    report->GetListComparison()->GetBase()->SetDataType(QStringLiteral("SMP"));
    auto* param = report->GetListComparison()->ManualParams()->AddClassToCollection<TQClass_ListComparisonParam>();
    const QStringList params = Leaves(param);
    EXPECT_EQ(CountEnding(params, QStringLiteral("[SMP:READING]")), 1) << params.join('|').toStdString();
    EXPECT_EQ(CountEnding(params, QStringLiteral("[SMP:DEPTH]")), 0) << "no text parameter";
    EXPECT_EQ(CountEnding(params, QStringLiteral("[SMP:REMARK]")), 0);
    report->GetListComparison()->GetBase()->SetDataType(QStringLiteral("NONE"));
    // An empty result is still a success: Leaves goes through Tree, which also expects
    // BuildParameterTree to return true and to set the usual hint.
    EXPECT_TRUE(Leaves(param).isEmpty());
}

TEST_P(ReportElementListsTest, ALaboratoryReportOffersOnlyTheComparisonListsOfItsProgramsDataTypes) {
    // the comparison lists of the description the element reads
    TQClass_MeasurementDescription* description = Report->DATA_GetMeasurementDescription();
    ASSERT_NE(description, nullptr);
    TQClass_MeasurementDataType* chm = description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("CHM"));
    TQClass_MeasurementDataType* gas = description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("GAS"));
    ASSERT_TRUE(chm && gas);
    // Both types get a group of the same name, each with a list named after its own type, such as
    // "CHM limits" and "GAS limits". If the lists of GAS were offered by mistake, they would
    // therefore be visible.
    for (TQClass_MeasurementDataType* type : {chm, gas}) {
        auto* group = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Drinking water"));
        group->CompLists()->AddClassToCollection<TQClass_CompList>()->SetListName(type->Descriptor() + " limits");
    }
    TQClass_Report* report = Report->Report();
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    report->GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    auto* line = report->GetReportLabor()->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
    line->SetLineType(TQReportLaborLine::rplb_MesProg);
    // The data type is written in lower case here but was looked up as "CHM" above, so the test
    // also requires the program's type to be found regardless of case.
    report->GetReportLabor()->SetMesProgram(QStringLiteral("chm"), QStringLiteral("P1"));

    auto tree = Tree(report->GetReportCols()->Column(0)->TextParams());
    const TQClass_QuarvoTreeNode* lists = TopNode(*tree, GetText(4070));
    ASSERT_NE(lists, nullptr);
    // A list of exactly one name: it proves that CHM is offered and GAS is not, and it guarantees
    // the first child used below.
    ASSERT_EQ(Children(lists), QStringList{chm->DisplayNameCLDefault()});
    // the nodes point at the description's own data type and lists, which outlive the tree
    const TQClass_QuarvoTreeNode* typeNode = lists->GetFirstChild();
    EXPECT_EQ(typeNode->Data(), chm);
    // The lists hang one level below the type's first child. A leaf is made of the list's name and
    // a key of group and list, joined by "#".
    const QStringList leaves = Children(typeNode->GetFirstChild());
    EXPECT_TRUE(leaves.contains(QStringLiteral("CHM limits   [%LCVALUE:Drinking water#CHM limits]")))
        << leaves.join('|').toStdString();
    // The tree is released before the data types are read again, which would show if it had taken
    // them or their lists along. Both types were given one group above, so their counts must still
    // agree.
    tree.reset();
    EXPECT_EQ(chm->CompareLists()->Count(), gas->CompareLists()->Count()) << "the data types are left whole";

    // without a program line no data type's lists are offered
    report->GetReportLabor()->LaborLines()->FreeAll();
    tree = Tree(report->GetReportCols()->Column(0)->TextParams());
    // The earlier pointer went with the released tree, so the node is looked up anew. The heading
    // itself must remain; only its children are gone.
    lists = TopNode(*tree, GetText(4070));
    ASSERT_NE(lists, nullptr);
    EXPECT_TRUE(Children(lists).isEmpty());
}

TEST_P(ReportElementListsTest, ADataSequenceSummaryReportOffersItsSummaryTable) {
    TQClass_Report* report = Report->Report();
    // Setting this data source is enough to make it a summary report; the test does not touch the
    // report type.
    report->GetReportDataSource()->SetDataSource(QStringLiteral("%DSSUMTAB"));
    ASSERT_TRUE(report->IsDataSequenceSummaryReport());
    const auto tree = Tree(report->GetReportCols()->Column(0)->TextParams());
    const TQClass_QuarvoTreeNode* summary = TopNode(*tree, QStringLiteral("Data sequence summary table   [%DSSUMTAB]"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->NodeImage(), 9);
    // the column texts also offer master data, the cell designs only the summary
    EXPECT_NE(tree->RootNode()->GetNextSibling(), nullptr);
    const auto design = Tree(report->GetReportCols()->Column(0)->CellDesigns()->AddClassToCollection<
                             TQClass_QReportCellDesign>());
    ASSERT_NE(design->RootNode(), nullptr);
    // Compares against a node of the first tree, which is still alive here. Together with the
    // missing sibling it shows that a cell design gets this one top node and nothing else.
    EXPECT_EQ(design->RootNode()->Text(), summary->Text());
    EXPECT_EQ(design->RootNode()->GetNextSibling(), nullptr);
}

TEST_P(ReportElementListsTest, TheMouseOverInformationNamesTheLayerLineUnderTheMouse) {
    TQClass_Report* report = Report->Report();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("LAYVERS"));
    // A precondition rather than the subject of the test: the borehole must know the table under
    // this type, or the line numbers checked below would mean nothing.
    ASSERT_EQ(Object->TABLES_FindDataStructureType(QStringLiteral("LAYVERS")), 19);
    report->GetReportHeader()->SetDrawHeader(false);
    // One column with three cells gives three lines, so the second line has a neighbour on both
    // sides and its lower edge can be tested against the third.
    auto grid = CreateRoot<TQClass_QReport>();
    grid->Columns()->AddColumn();
    for (const char* text : {"S1", "S2", "S3"}) grid->Columns()->Column(0)->Cells()->AddCell()->SetCellText(text);
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    layout->GenerateFromQReport(grid.get(), *report->GetReportCols(), report->GetReportHeader());
    // The element takes ownership of the prepared layout, so the local pointer must not be used
    // after the move.
    Report->SetGraphicDrawReport(std::move(layout));
    // Nothing looks at the pixels; CalcDraw only needs a device to measure with. The painter is
    // declared after the image so that it is destroyed first.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    Report->CalcDraw(&dc);
    // Line heights, header height and position are read only once the calculation has succeeded.
    ASSERT_TRUE(Report->CalcOK);
    const TQClass_QReportLines* lines = Report->GraphicDrawReport()->GetLines();
    // The upper edge of the first line: the element's position plus the header height held by the
    // layout.
    const int top = Report->GetBasic()->YPos() + Report->GraphicDrawReport()->HeaderHeight1;
    const int height0 = lines->Line(0)->GraphicLineHeight;
    const int height1 = lines->Line(1)->GraphicLineHeight;
    // The first case points one unit below the top of the second line. With a height of 1 that
    // point would already lie in the third line.
    ASSERT_GT(height1, 1);
    const int left = Report->GetBasic()->XPos();
    const int right = left + Report->GetBasic()->XWide();
    struct TCase {
        const char* Name;
        TPoint Mouse;
        int Line;
    };
    for (const TCase& c : {TCase{"the second line", {left + 1, top + height0 + 1}, 2},
                           TCase{"the first line's top", {left, top}, 1},
                           TCase{"the second line's bottom edge", {left, top + height0 + height1}, 3},
                           TCase{"right of the element", {right, top + 1}, -1},
                           TCase{"above the lines", {left, top - 1}, -1}}) {
        SCOPED_TRACE(c.Name);
        TQL_RightInfo info;
        Report->GetRightInfo(nullptr, c.Mouse, info);
        // The table's name is expected in every case, even where no line is hit and the number is
        // -1.
        EXPECT_EQ(info.RightDParam, QStringLiteral("LAYVERS"));
        EXPECT_EQ(info.RightIParam, c.Line);
        if (c.Line == 2) {
            // The rectangle covers the line over the element's full width: from top + height0 down
            // to top + height0 + height1.
            EXPECT_EQ(info.RightRect, (TRect{left, top + height0, right, top + height0 + height1}));
        }
    }
    // only a basic report over a layer table names a line
    report->GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
    TQL_RightInfo info;
    Report->GetRightInfo(nullptr, {left + 1, top + 1}, info);
    EXPECT_EQ(info.RightIParam, -1);
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->GetReportDataSource()->SetDataSource(QStringLiteral("LAYVERS"));
    // A fresh record, so that nothing from the previous call can pass for a result. For a
    // calculated report even the table's name stays empty, although the source is the layer table
    // again.
    TQL_RightInfo calculated;
    Report->GetRightInfo(nullptr, {left + 1, top + 1}, calculated);
    EXPECT_TRUE(calculated.RightDParam.isEmpty());
}

} // namespace

// Tests written with TEST_P run only for an instantiated suite. The macro is given the fixture
// class, so a further TEST_P on it needs no change here.
QUARVO_INSTANTIATE_DATABASES(ReportElementListsTest);
