// The pages of a report table on B1's layout: each opened through the frame registry for the object it edits, showing
// the stored value and writing a change with its code; the kinds the list offers inside and outside a multi-object
// frame, the rules of the data source, the width and alignment codes of the column definition, the three text
// controls of a column, the parameters of a picture column, the choice of another column's lines in the dialog and
// in the field, and the footer lines' entries, levels and name dialog.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_MObjectFrame.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/reports/TDlg_SelectReportCol.h"
#include "pages/reports/TQFRM_ReportColParams.h"
#include "pages/reports/TQFRM_ReportColsDef.h"
#include "pages/reports/TQFRM_ReportFooter.h"
#include "pages/reports/TQFRM_ReportType.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Page cases hand their callbacks a plain QWidget*, so controls are looked up by object name
// instead of through the members of the page class. The name has to match the control's name in
// the frame exactly.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
QComboBox* List(QWidget* APage, const char* AName) {
    return Control<QComboBox>(APage, AName);
}
// Returns the item texts in list order, so a comparison checks the number, wording and sequence of
// the entries at once. An empty list gives an empty QStringList.
QStringList Entries(const QComboBox* AList) {
    QStringList entries;
    for (int item = 0; item < AList->count(); ++item) entries << AList->itemText(item);
    return entries;
}

// Holds one report table in the single-object frame of B1's layout, plus accessors that walk from
// the element to its parts. The accessors return live references into the document, so a value set
// through them is what a page opened afterwards shows, and what a page writes can be read back the
// same way.
class ReportPagesTest : public ::testing::Test {
protected:
    // The order of these four members matters: the layout is built from the fixture and the
    // element is added to the layout's frame. Destruction runs in reverse, so the page host goes
    // first, while the objects its pages edit still exist.
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TQClass_DrawReport* Element = AddReport(*Layout.Frame->GroupObjects());
    TPageHost Host;

    // Static and given its group, so that the same report can be put into another frame as well;
    // the kind list test uses it for a multi-object frame.
    static TQClass_DrawReport* AddReport(TQ_Quarvo& AGroup) {
        auto* element = AGroup.AddClassToCollection<TQClass_DrawReport>();
        element->SetElementPosition(200, 200, 1400, 800);
        element->GetBasic()->SetLayer(1);
        return element;
    }
    TQClass_Report& Report() const { return *Element->Report(); }
    TQClass_ReportDataSource& Source() const { return *Report().GetReportDataSource(); }
    TQClass_ReportCols& Cols() const { return *Report().GetReportCols(); }
    // Creates columns on demand: the index is zero-based and the collection is filled up to it. On
    // a report without columns Col(0) adds one and Col(3) adds four; a later call for an existing
    // index adds nothing. Although const, it changes the document, so merely asking for a column
    // can alter the column count.
    TQClass_ReportCol& Col(int AIndex) const {
        while (Cols().ColumnCount() <= AIndex) Cols().AddClassToCollection<TQClass_ReportCol>();
        return *Cols().Column(AIndex);
    }
    // Goes through Col, so it too creates the column if needed. The default index makes Params()
    // the first column throughout the tests.
    TQClass_ReportColParams& Params(int AIndex = 0) const { return *Col(AIndex).ColParams(); }
    // Adds a further line to the bottom footer on each call, so tests keep the returned reference
    // instead of calling it again. A footer line also changes behaviour elsewhere: with one
    // present, width changes post 203 instead of 202.
    TQClass_ReportFooterLine& NewFooterLine() const {
        return *Report().GetReportBottomFooter()->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    }
};

// Runs a table of cases, each giving the page class, the edited object, a preparation, a check of
// what the page shows, one change, a check of what was stored, and the expected change code. The
// cases share one report, so a change made by an earlier case is still in place for the later
// ones.
TEST_F(ReportPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_ReportColsDef& def = *Report().GetReportColsDef();
    TQClass_ReportColsAutoDef& autoDef = *def.GetReportColsAutoDef();
    // Created before the table because the last case refers to it. The bottom footer therefore has
    // a line during the whole run, and the minimum row height still posts 202 under that
    // condition, unlike the widths.
    TQClass_ReportFooterLine& line = NewFooterLine();
    // Lengths are stored in tenths of a millimetre and shown in millimetres: 1205 appears as 120.5
    // and 255 as 25.5. The callbacks capture local references, so they may only run while this
    // function is active.
    const TPageCase cases[] = {
        {"TQFRM_ReportType", [&] { return &Report(); }, [] {},
         [](QWidget* P) {
             // A new report is an original-data report, and the list of calculation kinds is
             // disabled for it. The click in the next callback switches to a calculated report.
             EXPECT_TRUE(Button(P, "RBDBLocation")->isChecked());
             EXPECT_EQ(Button(P, "RBDBLocation")->text(), QStringLiteral("Original data report"));
             EXPECT_FALSE(List(P, "CBCalcReport")->isEnabled());
         },
         [](QWidget* P) { Button(P, "RBDBMesswerte")->click(); },
         [&] { EXPECT_EQ(Report().GetReportType(), TGrfReportType::grfrp_calculated); }, 203},
        {"TQFRM_ReportDataSource", [&] { return &Source(); },
         [&] { Source().SetAdditionalSortField(QStringLiteral("DEPTH")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_AdditionalSortField")->text(), QStringLiteral("DEPTH")); },
         [](QWidget* P) { Button(P, "rbt_Descending")->click(); },
         [&] { EXPECT_FALSE(Source().AdditionalSortFieldSortUp()); }, 203},
        {"TQFRM_ReportColsDef", [&] { return &def; }, [&] { def.SetReportWidthFixed(1205); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_ReportWidthFixed")->text(), QStringLiteral("120.5")); },
         [](QWidget* P) { Button(P, "RB_Data")->click(); },
         [&] { EXPECT_EQ(def.GetColumDefinitionType(), TReportColumDefinitionType::rcdft_DataSource); }, 203},
        {"TQFRM_ReportColsAutoDef", [&] { return &autoDef; }, [&] { autoDef.SetPVString(3, QStringLiteral("0.00")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDZahl")->text(), QStringLiteral("0.00")); },
         [](QWidget* P) { Edit(P, "EDDate")->setText(QStringLiteral("dd.mm.yyyy")); },
         [&] { EXPECT_EQ(autoDef.GetPVString(4), QStringLiteral("dd.mm.yyyy")); }, 203},
        {"TQFRM_ReportCol", [&] { return &Col(0); }, [&] { Col(0).TextParams()->SetIgnoreDBBackSlash(true); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBUseBS")->isChecked()); },
         [](QWidget* P) { Button(P, "CBUseBS")->click(); },
         [&] { EXPECT_FALSE(Col(0).TextParams()->IgnoreDBBackSlash()); }, 203},
        {"TQFRM_ReportColLegendText", [&] { return Col(0).ReportColLegendText(); },
         [&] { Col(0).ReportColLegendText()->SetLegendText(QStringLiteral("Depth")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_LegendText")->text(), QStringLiteral("Depth")); },
         [](QWidget* P) { Button(P, "cbx_ShowAlways")->click(); },
         [&] { EXPECT_TRUE(Col(0).ReportColLegendText()->ShowAlways()); }, 203},
        {"TQFRM_ReportColParams", [&] { return &Params(); }, [&] { Params().SetColumnWidth(255); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDWidth")->text(), QStringLiteral("25.5")); },
         [](QWidget* P) { Edit(P, "EDMinHeight")->setText(QStringLiteral("12.25")); },
         // 122.5 tenths: the half goes to the even neighbour
         [&] { EXPECT_EQ(Params().MinRowHeight(), 122); }, 202},
        {"TQFRM_ReportColContentOptions", [&] { return Params().ReportColContentOptions(); },
         [&] { Params().SetRemoveEmptyColumnString(QStringLiteral("-")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_RemoveEmptyString")->text(), QStringLiteral("-")); },
         [](QWidget* P) { Button(P, "CBUseInFooter")->click(); }, [&] { EXPECT_FALSE(Params().UseInFooter()); }, 203},
        {"TQFRM_ReportFooter", [&] { return Report().GetReportBottomFooter(); },
         [&] {
             Report().GetReportBottomFooter()->SetGroupRecords(true);
             // Stored 2 is shown as 3, and typing 1 stores 0: the document counts the grouping
             // column from zero, the field from one.
             Report().GetReportBottomFooter()->SetGroupColumn(2);
         },
         // the grouping column is shown one higher than stored
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDGroupCol")->text(), QStringLiteral("3")); },
         [](QWidget* P) { Edit(P, "EDGroupCol")->setText(QStringLiteral("1")); },
         [&] { EXPECT_EQ(Report().GetReportBottomFooter()->GroupColumn(), 0); }, 203},
        {"TQFRM_ReportFooterLine", [&] { return &line; }, [&] { line.SetCellJoin(4); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDJoinCell")->text(), QStringLiteral("4")); },
         [](QWidget* P) { Edit(P, "EdDec")->setText(QStringLiteral("5")); }, [&] { EXPECT_EQ(line.Decimals(), 5); },
         203},
    };
    ExpectPageCases(Host, cases);
}

// Checks the names in two ways: each page name must resolve to a frame class, and none may be
// listed among the pairs left unresolved. The second check alone would not show that a name
// resolves, since a page that was not registered need not appear in that list.
TEST_F(ReportPagesTest, NoPairOfTheReportPagesIsLeftUnresolved) {
    const QStringList pages = {
        "TQFRM_ReportType",   "TQFRM_ReportDataSource",    "TQFRM_ReportColsDef",   "TQFRM_ReportColsAutoDef",
        "TQFRM_ReportCol",    "TQFRM_ReportColLegendText", "TQFRM_ReportColParams", "TQFRM_ReportColContentOptions",
        "TQFRM_ReportFooter", "TQFRM_ReportFooterLine"};
    // Has to come before both lookups, which read the result of the registration.
    RegisterProgramPropertyFrames();
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(ReportPagesTest, TheKindListOffersTheGrainKindsOnlyOutsideAMultiObjectFrame) {
    // The shorter list is the beginning of the longer one, so an entry has the same index in both
    // frames. That is what allows the index to serve as the stored kind.
    const QStringList six = {GetText(3343), GetText(6186), GetText(6687), GetText(3495), GetText(3681), GetText(5767)};
    const QStringList all = six + QStringList{GetText(5794), GetText(5795), GetText(5389), GetText(5695)};
    auto multiFrame = CreateRuntime<TQClass_MObjectFrame>(Layout.Layout->GraphicObjects());
    // A second report in a multi-object frame of the same layout. Only its surrounding frame sets
    // it apart from Report(), so a difference in the offered entries comes from the frame.
    TQClass_DrawReport* inFrame = AddReport(*multiFrame->GroupObjects());
    struct Case {
        const char* Name;
        TQClass_Report* Definition;
        TGrfCalcReportType Stored;
        QStringList Entries;
        int Selected;
    };
    // The hydrometer kind is entry 7 of the ten; plausibility is entry 5, the last of the six. The
    // sieve kind lies beyond the six, which gives index -1 in the multi-object frame.
    const Case cases[] = {
        {"single-object frame, hydrometer", &Report(), TGrfCalcReportType::grfcrp_GrainA, all, 7},
        {"multi-object frame, plausibility", inFrame->Report(), TGrfCalcReportType::grfcrp_Plausi, six, 5},
        // a kind the frame does not offer selects nothing and stays stored
        {"multi-object frame, sieve analysis", inFrame->Report(), TGrfCalcReportType::grfcrp_GrainF, six, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the page is opened, because the kind list is enabled only for a calculated
        // report.
        c.Definition->SetReportType(TGrfReportType::grfrp_calculated);
        c.Definition->SetCalcReportType(c.Stored);
        auto* page = Host.Open<TQFRM_ReportType>(c.Definition);
        ASSERT_TRUE(page);
        EXPECT_EQ(Entries(page->CBCalcReport), c.Entries);
        EXPECT_EQ(page->CBCalcReport->currentIndex(), c.Selected);
        EXPECT_TRUE(page->CBCalcReport->isEnabled());
        // Opening the page must not write. Filling a combo box moves its current index, and a
        // handler reacting to that would replace a stored kind that the list does not contain.
        EXPECT_EQ(c.Definition->GetCalcReportType(), c.Stored);
        delete page;
    }
    // choosing an entry stores its index; "not chosen" stores 0
    auto* page = Host.Open<TQFRM_ReportType>(&Report());
    // The first case left kind 7 stored, so the steps 7 to 2, 2 to 9 and 9 to 0 are each a real
    // change of index. QComboBox does not signal when the current index is set again, so repeating
    // an entry here would post nothing.
    for (const auto& [entry, stored] :
         {std::pair{2, TGrfCalcReportType::grfcrp_Statistic}, std::pair{9, TGrfCalcReportType::grfcrp_GrainFPre},
          std::pair{0, TGrfCalcReportType::grfcrp_unknown}}) {
        page->CBCalcReport->setCurrentIndex(entry);
        EXPECT_EQ(Report().GetCalcReportType(), stored) << entry;
        // Posted() hands over the messages gathered since its last call and empties the list, so
        // each pass expects exactly one message.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)}) << entry;
    }
    delete page;
}

// Each case types a table entry and a frame query into an open page, then compares which parts are
// enabled or hidden. The table type is 1 for the borehole, 9 for samples and 0 for both kinds of
// query, for which the selection gives way to the query options.
TEST_F(ReportPagesTest, TheDataSourceFillsItsFieldsAndEnablesItsPartsByTableTypeQueryAndKind) {
    struct Case {
        const char* Entry;
        const char* FrameQuery;
        bool Calculated;
        int TableType;
        bool Selection, Query, FrameQueryEnabled;
    };
    const Case cases[] = {
        {"Borehole [->LOCREP]", "", false, 1, true, false, true},
        {"Samples [->SMPREP]", "", false, 9, true, false, true},
        // a frame query disables the selection whatever the table type
        {"Samples [->SMPREP]", "QRYIDS", false, 9, false, false, true},
        {"Object query [->UTQREP]", "", false, 0, false, true, false},
        {"Query [-> Q1]", "", false, 0, false, true, false},
        // the frame query is for original-data reports only
        {"Borehole [->LOCREP]", "", true, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Entry) + " " + c.FrameQuery + (c.Calculated ? " calculated" : ""));
        // The report kind is set before opening, as the page takes it from the report: the first
        // and last case name the same table and differ only in this, and the frame query is
        // enabled in the first alone.
        Report().SetReportType(c.Calculated ? TGrfReportType::grfrp_calculated : TGrfReportType::grfrp_basic);
        // Both values are cleared so that nothing carries over from the case before. Two
        // neighbouring cases name the same samples table, and only from an empty source is typing
        // it a change that posts again.
        Source().SetObjectIDQuery(QString());
        Source().SetDataSource(QString());
        auto* page = Host.Open<TQFRM_ReportDataSource>(&Source());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GraphicElementar, Element);
        page->EDTable->setText(QLatin1String(c.Entry));
        // For the cases without a frame query this sets an empty text on an empty field. QLineEdit
        // does not signal an unchanged text, which is why only one message is expected there.
        page->EDIdQuery->setText(QLatin1String(c.FrameQuery));
        // Only the content of the last square brackets is stored; the words before them are for
        // display. "Borehole [->LOCREP]" gives "->LOCREP".
        EXPECT_EQ(Source().DataSource(),
                  LastBracketContent(QLatin1String(c.Entry), QLatin1Char('['), QLatin1Char(']')));
        EXPECT_EQ(Source().ObjectIDQuery(), QLatin1String(c.FrameQuery));
        EXPECT_EQ(page->ActTabType, c.TableType);
        EXPECT_EQ(page->CBFields->isEnabled(), c.Selection);
        EXPECT_EQ(page->EDArten->isEnabled(), c.Selection);
        EXPECT_EQ(page->RBEx->isEnabled(), c.Selection);
        // The two panels replace each other. isHidden() reads the widget's own state, whereas
        // isVisible() would also be false whenever a parent window is not shown.
        EXPECT_EQ(page->PNInvSel->isHidden(), c.Query);
        EXPECT_EQ(page->PNQueryOptions->isHidden(), !c.Query);
        EXPECT_EQ(page->EDIdQuery->isEnabled(), c.FrameQueryEnabled);
        // the frame query posts only when it is set
        const TPageMessages posted = *c.FrameQuery ? TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}
                                                   : TPageMessages{TPageHost::Change(203)};
        EXPECT_EQ(Host.Posted(), posted);
        delete page;
    }
    // the borehole's general-data fields, the table's default field none
    Source().SetDataSource(QStringLiteral("->LOCREP"));
    auto* page = Host.Open<TQFRM_ReportDataSource>(&Source());
    ASSERT_TRUE(page);
    // SHORTNAME is one of the borehole's fields, so finding it shows that the list was filled from
    // the table of the stored data source when the page opened.
    EXPECT_TRUE(Entries(page->CBFields).contains(QStringLiteral("SHORTNAME")))
        << Entries(page->CBFields).join(' ').toStdString();
    // This table has no default field and none is stored, so the box stays empty. With a default
    // field, as for the samples in the next test, the same stored value shows that field's name.
    EXPECT_EQ(page->CBFields->currentText(), QString());
    page->CBFields->setCurrentText(QStringLiteral("LONGNAME"));
    EXPECT_EQ(Source().INVArtenField(), QStringLiteral("LONGNAME"));
    delete page;
    // a text without "]" stores an empty data source
    page = Host.Open<TQFRM_ReportDataSource>(&Source());
    // The text carries no brackets, so there is no content to take and the source stored above is
    // replaced by an empty one, although the text alone looks like a valid source.
    page->EDTable->setText(QStringLiteral("->LOCREP"));
    EXPECT_EQ(Source().FullDataSource(), QString());
    delete page;
}

// An empty stored field stands for the table's default field. Choosing the default by name must
// therefore store the empty text, and the comparison ignores letter case: "SAMPLE KIND" matches
// "Sample kind".
TEST_F(ReportPagesTest, TheDefaultFieldInAnyLetterCaseStoresNone) {
    // the sample kind is the samples' sign field, whose long name is the default field
    TQClass_QuarvoObject& b1 = *Layout.Frame->DATA_GetObject(0)->LoadedObject;
    b1.TakeOwnObjectTypeDefinitions();
    TQClass_FieldDef* kind = b1.TABLES_FindDataStructure(9)->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPKIND"));
    ASSERT_TRUE(kind);
    // The option bit and the long name are both set before the page opens, because the page
    // already holds the default field's name, checked below in DefSignField, once it is open.
    kind->SetOptionBit(2, true);
    kind->SetField_Long(QStringLiteral("Sample kind"));
    Source().SetDataSource(QStringLiteral("->SMPREP"));
    // A field other than the default is stored first, so that choosing the default is a change and
    // the empty result cannot simply be the starting value.
    Source().SetINVArtenField(QStringLiteral("INVNAME"));
    auto* page = Host.Open<TQFRM_ReportDataSource>(&Source());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ActTabType, 9);
    EXPECT_EQ(page->CBFields->currentText(), QStringLiteral("INVNAME"));
    EXPECT_EQ(page->DefSignField, QStringLiteral("Sample kind"));
    page->CBFields->setCurrentText(QStringLiteral("SAMPLE KIND"));
    EXPECT_EQ(Source().INVArtenField(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
    // the field box then shows the default field of the table
    page = Host.Open<TQFRM_ReportDataSource>(&Source());
    // The stored text is empty now, yet the box shows "Sample kind", the name as defined and not
    // the capitals typed before.
    EXPECT_EQ(page->CBFields->currentText(), page->DefSignField);
    delete page;
}

// Two rules decide the messages: a click on an alignment button that is already down posts
// nothing, and the width posts 202 or 203 depending on whether the report has footer lines.
TEST_F(ReportPagesTest, TheWidthPostsByFootersAndAPressedAlignmentButtonPostsNothing) {
    TQClass_ReportColsDef& def = *Report().GetReportColsDef();
    def.SetUseReportWidthFixed(true);
    def.SetReportHorizontalAlign(TReportHorizontalAlign::rha_Center);
    // Written through the raw value slot, which takes a number the alignment type has no name for;
    // 7 lies outside the three vertical alignments.
    def.SetPVByte(4, 7);
    auto* page = Host.Open<TQFRM_ReportColsDef>(&def);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->tbx_ReportWidthFixed->isEnabled());
    EXPECT_TRUE(page->btn_AlignCenterHorizontal->isChecked());
    // a vertical alignment outside 0 to 2 presses no button
    for (TQuarvoSpeedButton* button : {page->btn_AlignTop, page->btn_AlignCenterVertical, page->btn_AlignBottom})
        EXPECT_FALSE(button->isChecked());
    // This button is already checked from the stored value, so the click changes nothing. The next
    // one moves to another button and does post.
    page->btn_AlignCenterHorizontal->click();
    EXPECT_TRUE(Host.Posted().isEmpty());
    page->btn_AlignRight->click();
    EXPECT_EQ(def.GetReportHorizontalAlign(), TReportHorizontalAlign::rha_Right);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    page->btn_AlignTop->click();
    EXPECT_EQ(def.GetReportVerticalAlign(), TReportVerticalAlign::rva_Top);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // without footer lines 202, with one 203; the width limited to 500 mm
    page->tbx_ReportWidthFixed->setText(QStringLiteral("88.25"));
    // 88.25 mm are 882.5 tenths, and the half goes to the even neighbour 882; rounding halves up
    // would give 883.
    EXPECT_EQ(def.ReportWidthFixed(), 882);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // Added while the page is open. The very next width change posts 203, so the page has to look
    // at the footer when the change is made and not keep an answer from the time it was opened.
    NewFooterLine();
    page->tbx_ReportWidthFixed->setText(QStringLiteral("900"));
    // 900 mm would be 9000 tenths; the limit of 500 mm makes it 5000.
    EXPECT_EQ(def.ReportWidthFixed(), 5000);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->cbx_UseReportWidthFixed->click();
    EXPECT_FALSE(page->tbx_ReportWidthFixed->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
    // the column width follows the same rule
    auto* params = Host.Open<TQFRM_ReportColParams>(&Params());
    params->EDWidth->setText(QStringLiteral("30"));
    // The footer line added above still exists, so this width posts 203 as well. 30 mm are stored
    // as 300 tenths.
    EXPECT_EQ(Params().ColumnWidth(), 300);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete params;
}

// Disabling the box must not clear it: the setting comes back unchanged when a heading type that
// uses it is chosen again.
TEST_F(ReportPagesTest, TheHeadingTypeEnablesRemovingTableNamesAndKeepsItsValue) {
    TQClass_ReportColsAutoDef& autoDef = *Report().GetReportColsDef()->GetReportColsAutoDef();
    // Slot 5 is the setting behind the check box for removing table names, read back from the same
    // slot below. It starts as true, so a reset caused by disabling the box would be noticed.
    autoDef.SetPVBoolean(5, true);
    auto* page = Host.Open<TQFRM_ReportColsAutoDef>(&autoDef);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBRemobeTableNames->isEnabled());
    page->RBLong->click();
    EXPECT_EQ(autoDef.GetAutoDefHeaderType(), TReportColsAutoDefHeaderType::rpcadh_Long);
    EXPECT_FALSE(page->CBRemobeTableNames->isEnabled());
    EXPECT_TRUE(page->CBRemobeTableNames->isChecked());
    EXPECT_TRUE(autoDef.GetPVBoolean(5));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// The memo, the link field and the bar-code field edit the same text of the column. A change in
// one has to reach the other two without being written or posted again by them.
TEST_F(ReportPagesTest, TheColumnsThreeTextControlsWriteOneTextAndFollowEachOther) {
    TQClass_ReportCol& column = Col(0);
    column.TextParams()->SetUIEditText(QStringLiteral("$DEPTH$"));
    auto* page = Host.Open<TQFRM_ReportCol>(&column);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("$DEPTH$"));
    EXPECT_FALSE(page->GBMacro->isHidden());
    EXPECT_TRUE(page->GBPicture->isHidden());
    page->TextMemo->setPlainText(QStringLiteral("$DEPTH$\n$PETRO$"));
    // The memo separates lines with a line feed, while the column stores a carriage return and a
    // line feed. The two single-line fields take over the stored form.
    EXPECT_EQ(column.TextParams()->UIEditText(), QStringLiteral("$DEPTH$\r\n$PETRO$"));
    EXPECT_EQ(page->EDLink->text(), QStringLiteral("$DEPTH$\r\n$PETRO$"));
    EXPECT_EQ(page->EDBarMacro->text(), QStringLiteral("$DEPTH$\r\n$PETRO$"));
    // One message although three controls changed: bringing the other two up to date must not
    // count as further edits.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // a picture column: a link typed into one field reaches the memo and the bar-code field
    page->RBPicture->click();
    // The click shows the picture group in place of the macro group. The picture kind is the
    // document by default, so the link field is enabled and the bar-code field is not.
    EXPECT_EQ(column.ColParams()->ReportColumnType(), TReportColumnType::rpcolt_Picture);
    EXPECT_FALSE(page->GBPicture->isHidden());
    EXPECT_TRUE(page->GBMacro->isHidden());
    EXPECT_TRUE(page->RBDoc->isChecked());
    EXPECT_TRUE(page->EDLink->isEnabled());
    EXPECT_FALSE(page->EDBarMacro->isEnabled());
    // Drops the messages of the switch to a picture column, so that the check further down counts
    // only the typed link and the change to the bar code.
    Host.Posted();
    page->EDLink->setText(QStringLiteral("$DOC$"));
    EXPECT_EQ(column.TextParams()->UIEditText(), QStringLiteral("$DOC$"));
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("$DOC$"));
    EXPECT_EQ(page->EDBarMacro->text(), QStringLiteral("$DOC$"));
    page->RBBar->click();
    EXPECT_EQ(column.ColParams()->PictureType(), TGraphPictureType::gpt_BarCode);
    EXPECT_FALSE(page->EDLink->isEnabled());
    EXPECT_TRUE(page->EDBarMacro->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
    // a stored picture kind other than 6 and 8 shows the bar code with all three fields disabled
    column.ColParams()->SetPictureType(TGraphPictureType::gpt_bmp);
    page = Host.Open<TQFRM_ReportCol>(&column);
    EXPECT_TRUE(page->RBBar->isChecked());
    // The casts give the list one common element type; without them the braces would hold pointers
    // to different control classes and the loop would not compile.
    for (QWidget* field : {static_cast<QWidget*>(page->EDLink), static_cast<QWidget*>(page->EDDocName),
                           static_cast<QWidget*>(page->EDBarMacro)})
        EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(column.ColParams()->PictureType(), TGraphPictureType::gpt_bmp);
    delete page;
}

// All three picture fields open the same kind of editor on entry, told apart by the window title.
// Each editor is cancelled, so neither the document name nor the message list may change.
TEST_F(ReportPagesTest, EnteringAPictureFieldOpensTheMacroEditorWithItsCaption) {
    TQClass_ReportCol& column = Col(0);
    column.ColParams()->SetReportColumnType(TReportColumnType::rpcolt_Picture);
    column.ColParams()->SetDocumentName(QStringLiteral("Plan"));
    auto* page = Host.Open<TQFRM_ReportCol>(&column);
    ASSERT_TRUE(page);
    for (const auto& [field, caption] :
         {std::pair{page->EDLink, 2911}, std::pair{page->EDDocName, 3823}, std::pair{page->EDBarMacro, 5935}}) {
        QString title;
        // The answer is queued before the field is entered, because the dialog opens during that
        // call and has to be closed from within it. Returning 2 ends it as cancelled.
        Host.AnswerNextDialog([&](QDialog& D) {
            title = D.windowTitle();
            return 2;
        });
        // the fields of the other picture kind are enabled for this check only
        field->setEnabled(true);
        Enter(field);
        // No answer left over means that a dialog really opened. Without this check a field that
        // opens nothing would show up only through an empty title.
        EXPECT_EQ(Host.PendingAnswers(), 0) << caption;
        EXPECT_EQ(title, GetText(quint16(caption)));
    }
    EXPECT_EQ(column.ColParams()->DocumentName(), QStringLiteral("Plan"));
    EXPECT_TRUE(Host.Posted().isEmpty()) << "a cancelled editor changes nothing";
    delete page;
}

TEST_F(ReportPagesTest, APictureColumnsParametersShowOnlyTheVerticalAlignment) {
    Params().SetReportColumnType(TReportColumnType::rpcolt_Picture);
    auto* picture = Host.Open<TQFRM_ReportColParams>(&Params());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GBFormat->isHidden());
    EXPECT_TRUE(picture->PNH->isHidden());
    EXPECT_EQ(picture->GBAlign->title(), QStringLiteral("Vertical Alignment"));
    // The type is changed while the first page stays open. That page keeps the look it was opened
    // with, so both forms exist side by side and their heights can be compared.
    Params().SetReportColumnType(TReportColumnType::rpcolt_Text);
    auto* text = Host.Open<TQFRM_ReportColParams>(&Params());
    EXPECT_FALSE(text->GBFormat->isHidden());
    EXPECT_EQ(text->GBAlign->title(), GetText(1818));
    EXPECT_LT(picture->height(), text->height());
    delete picture;
    delete text;
}

TEST_F(ReportPagesTest, TheContentTypeShowsNumericForOtherValuesAndStoresOneOfFour) {
    // 1 and 3 are not among the four values the buttons write, which are 0, 2, 4 and 8. Both are
    // shown as numeric.
    for (const quint8 stored : {quint8(1), quint8(3)}) {
        Params().SetCellTextFormat(stored);
        auto* page = Host.Open<TQFRM_ReportColParams>(&Params());
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->RBNum->isChecked()) << int(stored);
        delete page;
    }
    auto* page = Host.Open<TQFRM_ReportColParams>(&Params());
    // The numeric button comes last on purpose: the stored 3 already has it checked at the start,
    // and a click on a checked radio button changes nothing. After the time stamp has been chosen,
    // the click is a real change and stores 2.
    for (const auto& [button, stored] : {std::pair{page->RBAlpha, 0}, std::pair{page->RBDate, 4},
                                         std::pair{page->RBTimeStamp, 8}, std::pair{page->RBNum, 2}}) {
        button->click();
        EXPECT_EQ(Params().CellTextFormat(), stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    }
    // the name posts 293, not 203
    page->EDName->setText(QStringLiteral("Depth  "));
    // Trailing blanks are cut before storing, so "Depth  " becomes "Depth".
    EXPECT_EQ(Params().ColumnName(), QStringLiteral("Depth"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(293)});
    delete page;
}

TEST_F(ReportPagesTest, RemovingRepeatedContentAndTakingAnotherColumnsLinesExcludeEachOther) {
    auto* page = Host.Open<TQFRM_ReportColContentOptions>(Params().ReportColContentOptions());
    ASSERT_TRUE(page);
    // The page is opened for the content options but works on the parameters of the column they
    // belong to, which is why the checks read Params().
    EXPECT_EQ(page->ReportColParams, &Params());
    EXPECT_FALSE(page->tbx_LineFromOtherColumn->isEnabled());
    page->CBRemove->click();
    EXPECT_TRUE(Params().RemoveDuplicateEntrys());
    EXPECT_FALSE(page->cbx_UseLineFromOtherColumn->isEnabled());
    EXPECT_TRUE(page->CBRemLine->isEnabled());
    // Clicked a second time to switch the removal off again; while it is on, the box for another
    // column's lines is disabled and the next click would have no effect.
    page->CBRemove->click();
    page->cbx_UseLineFromOtherColumn->click();
    EXPECT_TRUE(Params().UseLineFromOtherColumn());
    EXPECT_FALSE(page->CBRemove->isEnabled());
    EXPECT_TRUE(page->tbx_LineFromOtherColumn->isEnabled());
    EXPECT_TRUE(page->cbx_RemBetweenLines->isEnabled());
    // Three clicks changed a value, so three messages are expected; the enabling and disabling of
    // the other controls adds none.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

// Four columns: the first is edited and takes the lines of the fourth; the second takes the lines of the first.
class ReportColumnChoiceTest : public ReportPagesTest {
protected:
    // References are stored as zero-based indices: 3 is the fourth column and 0 the first. The
    // edited column starts with a valid reference to the fourth, and the second column refers back
    // to it, so choosing the second would close a circle. The loop also creates the columns
    // through Params.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) Params(i).SetColumnName(QStringLiteral("C%1").arg(i + 1));
        Params(0).SetUseLineFromOtherColumn(true);
        Params(0).SetLineFromOtherColumn(3);
        Params(1).SetUseLineFromOtherColumn(true);
        Params(1).SetLineFromOtherColumn(0);
    }
    // Typed is the number as the user counts, from one; Index is the same column counted from
    // zero. Image is the number of the notification image, -1 for none, and Hint the text number
    // of its tool tip, 0 for an empty one.
    struct TChoice {
        const char* Typed;
        int Index;
        int Image;
        quint16 Hint;
    };
    // Used by both tests of this class, so the field and the dialog are held to the same rules.
    // Each of the three refusals has its own hint; the last entry is the only one that may be
    // used.
    static constexpr TChoice Choices[] = {
        {"1", 0, 420, 10488}, // itself
        {"5", 4, 420, 1339},  // outside the list
        {"2", 1, 420, 10489}, // the second leads back to the first
        {"3", 2, -1, 0},      // valid
    };
};

// Typing in the field only checks the number. Even the valid "3" leaves the stored index at 3, the
// fourth column, and posts nothing; the column is stored through the dialog instead.
TEST_F(ReportColumnChoiceTest, TheFieldsImageNamesWhyAColumnCannotBeUsedAndStoresNothingTyped) {
    auto* page = Host.Open<TQFRM_ReportColContentOptions>(Params().ReportColContentOptions());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tbx_LineFromOtherColumn->text(), QStringLiteral("4"));
    TQuarvoEditNotify* notify = page->tbx_LineFromOtherColumn->Notify();
    EXPECT_EQ(notify->ImageIndex(), -1);
    // Copied into a vector because the shared table is constant and the dialog test has no use for
    // the additional text case.
    std::vector<TChoice> choices(std::begin(Choices), std::end(Choices));
    // a text that is no whole number names no column of the list
    choices.push_back({" x ", -1, 420, 1339});
    for (const TChoice& c : choices) {
        SCOPED_TRACE(c.Typed);
        page->tbx_LineFromOtherColumn->setText(QLatin1String(c.Typed));
        EXPECT_EQ(notify->ImageIndex(), c.Image);
        EXPECT_EQ(notify->ValidationImage()->toolTip(), c.Hint ? GetText(c.Hint) : QString());
        EXPECT_EQ(Params().LineFromOtherColumn(), 3);
    }
    EXPECT_TRUE(Host.Posted().isEmpty());
    // a stored self-reference shows its error at once
    Params().SetLineFromOtherColumn(0);
    // The page is opened again because the check of a stored value has to run while the page is
    // being filled, without any typing.
    delete page;
    page = Host.Open<TQFRM_ReportColContentOptions>(Params().ReportColContentOptions());
    EXPECT_EQ(page->tbx_LineFromOtherColumn->Notify()->ImageIndex(), 420);
    EXPECT_EQ(page->tbx_LineFromOtherColumn->Notify()->ValidationImage()->toolTip(), GetText(10488));
    delete page;
}

// Opens the dialog once for each column of the choices, selects it, and tries both the double
// click and the OK button. A refused column must get through by neither way.
TEST_F(ReportColumnChoiceTest, TheDialogEnablesOkOnlyForAColumnThatMayBeUsed) {
    auto* page = Host.Open<TQFRM_ReportColContentOptions>(Params().ReportColContentOptions());
    ASSERT_TRUE(page);
    for (const TChoice& c : Choices) {
        // "5" names no column, so the dialog has no row that could be selected for it.
        if (c.Index >= 4) continue;
        SCOPED_TRACE(c.Typed);
        QStringList shown;
        Host.AnswerNextDialog([&](QDialog& D) {
            auto* dialog = dynamic_cast<TDlg_SelectReportCol*>(&D);
            EXPECT_TRUE(dialog);
            // Without the expected dialog the answer still returns a result, so that the dialog is
            // closed and the test goes on to report its failure.
            if (!dialog) return 2;
            EXPECT_EQ(D.windowTitle(), GetText(10486));
            // OK starts out disabled and becomes available only once a usable column is selected.
            EXPECT_FALSE(dialog->ButtonOk->isEnabled());
            for (int i = 0; i < dialog->ListView->ItemCount(); ++i) shown << dialog->ListView->Item(i)->Texts(0);
            dialog->ListView->SetCurrentNode(dialog->ListView->Item(c.Index));
            EXPECT_EQ(dialog->ButtonOk->isEnabled(), c.Image < 0);
            // a double click on a refused column does nothing
            dialog->ListViewDblClick();
            // If the double click has not ended the dialog, OK is tried. For a refused column the
            // button is disabled, click() does nothing, the result stays 0 and the answer falls
            // back to cancel.
            if (dialog->result() == 0) dialog->ButtonOk->click();
            return dialog->result() ? dialog->result() : 2;
        });
        Enter(page->tbx_LineFromOtherColumn);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        EXPECT_EQ(shown, (QStringList{"1: C1", "2: C2", "3: C3", "4: C4"}));
        // Only the usable choice is stored: row 2 gives the index 2, shown as 3 in the field. For
        // the refused ones the index stays 3, shown as 4, and no message is posted.
        EXPECT_EQ(Params().LineFromOtherColumn(), c.Image < 0 ? c.Index : 3);
        EXPECT_EQ(page->tbx_LineFromOtherColumn->text(), QString::number(Params().LineFromOtherColumn() + 1));
        EXPECT_EQ(Host.Posted(), c.Image < 0 ? TPageMessages{TPageHost::Change(203)} : TPageMessages{});
        // Puts the reference back to the fourth column, so that each choice starts from the same
        // state whatever the order of the table.
        Params().SetLineFromOtherColumn(3);
    }
    delete page;
}

TEST_F(ReportPagesTest, ANewFooterLineShowsItsDefaultsAndTheLevelListOnlyItsSixEntries) {
    TQClass_ReportFooterLine& line = NewFooterLine();
    auto* page = Host.Open<TQFRM_ReportFooterLine>(&line);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CBType->currentText(), QStringLiteral("Number of meas."));
    EXPECT_EQ(page->EdDec->text(), QStringLiteral("2"));
    EXPECT_EQ(page->EDJoinCell->text(), QStringLiteral("1"));
    EXPECT_EQ(page->CBAlpha->currentText(), QStringLiteral("0.95"));
    // The list compares by value and not by wording: the stored 0.9 below selects the entry
    // "0.90".
    EXPECT_EQ(Entries(page->CBAlpha), (QStringList{"0.85", "0.90", "0.95", "0.975", "0.98", "0.99"}));
    EXPECT_EQ(page->CBType->count(), 13);
    EXPECT_EQ(page->CBType->itemText(10), QStringLiteral("P-alpha GOST 20522-96 (6)"));
    delete page;
    struct Case {
        double Stored;
        int Selected;
    };
    // 0.8 is not one of the six levels, so nothing is selected, and the stored number must still
    // be the same after the page has opened.
    for (const Case c : {Case{0.9, 1}, Case{0.975, 3}, Case{0.8, -1}}) {
        line.SetProbability_Alpha(c.Stored);
        page = Host.Open<TQFRM_ReportFooterLine>(&line);
        EXPECT_EQ(page->CBAlpha->currentIndex(), c.Selected) << c.Stored;
        EXPECT_EQ(line.Probability_Alpha(), c.Stored);
        delete page;
    }
    page = Host.Open<TQFRM_ReportFooterLine>(&line);
    // Starts from the stored 0.8 with nothing selected; the last entry then replaces it with 0.99.
    page->CBAlpha->setCurrentIndex(5);
    EXPECT_EQ(line.Probability_Alpha(), 0.99);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ReportPagesTest, TheFooterLineTypeStoresItsEntryAndShowsItsNote) {
    TQClass_ReportFooterLine& line = NewFooterLine();
    // a stored type above 12 leaves the list as it was filled and stays stored
    line.SetPVByte(2, 20);
    auto* page = Host.Open<TQFRM_ReportFooterLine>(&line);
    ASSERT_TRUE(page);
    // The list has 13 entries, 0 to 12, so 20 has none. Opening the page must leave the number as
    // it is.
    EXPECT_EQ(int(line.GetFooterLineType()), 20);
    struct Case {
        int Entry;
        TRepFooterLineType Stored;
        int Image;
        QString Note;
    };
    // The entry index is the stored type. The image is 21 for a text line and 46 for the three
    // computed types here. The median has an empty note, while the text line shows a dash.
    const Case cases[] = {
        {5, TRepFooterLineType::trfoolt_mean, 46, QStringLiteral("Xn = (1 / n) * SUM (Xi)")},
        {0, TRepFooterLineType::trfoolt_text, 21, QStringLiteral("-")},
        {6, TRepFooterLineType::trfoolt_median, 46, QString()},
        {12, TRepFooterLineType::trfoolt_NumberX, 46, QStringLiteral("X = Xn / Yg\r\n[GOST 20522-96 (8)]")},
    };
    // Neighbouring cases use different entries, so each selection is a change of its own with
    // exactly one message.
    for (const Case& c : cases) {
        page->CBType->setCurrentIndex(c.Entry);
        EXPECT_EQ(line.GetFooterLineType(), c.Stored) << c.Entry;
        EXPECT_EQ(line.GetImageIndex(), c.Image) << c.Entry;
        EXPECT_EQ(page->LBH->text(), c.Note) << c.Entry;
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)}) << c.Entry;
    }
    delete page;
}

// Entering the name field opens a text dialog, and only a confirmed, non-empty text reaches the
// line. The first half tries an empty name and then cancels, the second confirms a new one.
TEST_F(ReportPagesTest, TheFooterLineNameComesFromTheTextDialogWhichRefusesAnEmptyName) {
    TQClass_ReportFooterLine& line = NewFooterLine();
    line.SetFooterLineName(QStringLiteral("Sum"));
    auto* page = Host.Open<TQFRM_ReportFooterLine>(&line);
    ASSERT_TRUE(page);
    QString refusal;
    // an empty name is refused, then the dialog is cancelled
    Host.AnswerNextDialog([&](QDialog& D) {
        auto* form = dynamic_cast<TFRM_Dlg_String*>(&D);
        EXPECT_TRUE(form);
        if (!form) return 2;
        EXPECT_EQ(form->EDString->text(), QStringLiteral("Sum"));
        form->EDString->setText(QString());
        // Queued from inside the outer answer, since the message box appears during the click on
        // OK that follows. Queued any earlier, it would not be tied to that click.
        Host.AnswerNextDialog([&](QDialog& M) {
            // Title and text are kept in one string, joined by a bar, so the checks below can test
            // the beginning for the title and the rest for the message. The string stays empty if
            // no message appears, and both checks then fail.
            refusal = M.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(M);
            return 1;
        });
        QTest::mouseClick(form->OkCancelPanel->OkButton(), Qt::LeftButton);
        // A result of 0 means the dialog is still open: the refusal returns the user to the input
        // instead of closing it.
        EXPECT_EQ(form->result(), 0);
        return 2;
    });
    Enter(page->EDName);
    EXPECT_TRUE(refusal.contains(GetText(5908))) << refusal.toStdString();
    EXPECT_TRUE(refusal.startsWith(GetText(1635))) << refusal.toStdString();
    EXPECT_EQ(line.GetFooterLineName(), QStringLiteral("Sum"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    // a new name is stored without trailing blanks
    Host.AnswerNextDialog([](QDialog& D) {
        auto* form = dynamic_cast<TFRM_Dlg_String*>(&D);
        // No expectation is needed here: with another dialog the name would stay "Sum" and the
        // check after the entry fails.
        if (!form) return 2;
        form->EDString->setText(QStringLiteral("Mean  "));
        QTest::mouseClick(form->OkCancelPanel->OkButton(), Qt::LeftButton);
        // Passes on the result the OK click produced instead of a fixed number, so a refused name
        // would not be taken for a confirmed one.
        return form->result();
    });
    Enter(page->EDName);
    EXPECT_EQ(line.GetFooterLineName(), QStringLiteral("Mean"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

} // namespace
} // namespace quarvo::test
