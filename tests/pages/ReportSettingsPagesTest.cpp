// The pages of a report's settings objects on B1's layout: each opened through the frame registry for the object it
// edits, showing the stored value and writing a change with its code; the laboratory line's kinds and the
// programmes of a data type, the parameter button without a data source, the statistic's parameter source, merge
// rule and interval rule, the detection-limit controls, the cell design's conditions and condition editor, margins
// and heading codes, the grain tables' header rows and widths, and the annual statistics with the date range pop-up.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"
#include "support/SystemLibraryFixture.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_MObjectFrame.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "pages/reports/TFRMDLG_DateRange.h"
#include "pages/reports/TQFRM_ReportGrainConfig.h"
#include "pages/reports/TQFRM_ReportLabor.h"
#include "pages/reports/TQFRM_ReportLayout.h"
#include "pages/reports/TQFRM_ReportStat.h"
#include "pages/reports/TQFRM_ReportYearStat.h"
#include "platform/DateTime.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The table lambdas below receive a plain QWidget, so line edits are reached by their control name
// rather than through a member of the concrete page class.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
// Returns the item texts in list order, so comparing the result with an expected list also checks
// the order and the number of entries. A combo box without entries gives an empty list.
QStringList Entries(const QComboBox* AList) {
    QStringList entries;
    for (int item = 0; item < AList->count(); ++item) entries << AList->itemText(item);
    return entries;
}

// One report element on B1's layout, shared by the pages a test opens. The members depend on their
// declaration order: Layout is built from Fixture, and Element is added to the frame that Layout
// holds. Host is declared last and so is destroyed first, before the layout whose objects its
// pages edit. The tests delete the pages they open themselves.
class ReportSettingsPagesTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    // This is a plain pointer into the frame's group. It is initialised through a static function,
    // so no member declared further down is touched before it exists.
    TQClass_DrawReport* Element = AddReport(*Layout.Frame->GroupObjects());
    TPageHost Host;

    // It is static and takes the group as a parameter, so the merge test can place a second report
    // in a multi-object frame with the same position and layer.
    static TQClass_DrawReport* AddReport(TQ_Quarvo& AGroup) {
        auto* element = AGroup.AddClassToCollection<TQClass_DrawReport>();
        element->SetElementPosition(200, 200, 1400, 800);
        element->GetBasic()->SetLayer(1);
        return element;
    }
    TQClass_Report& Report() const { return *Element->Report(); }
    // This accessor and its neighbours return references into the same report, so what a test sets
    // through them is what a page opened on the object reads.
    TQClass_ReportStat& Stat() const { return *Report().GetReportStat(); }
    TQClass_ReportStatBlankDataOption& Blank() const { return *Stat().BlankDataOption(); }
    // Each call appends another line to the report. A test calls it once and keeps the reference,
    // otherwise it would check a different line from the one its page edits.
    TQClass_ReportLaborLine& NewLine() const {
        return *Report().GetReportLabor()->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
    }
    // A design hangs below a column, so a column is added first. As with NewLine, a second call
    // would give another column with another design.
    TQClass_QReportCellDesign& NewDesign() const {
        TQClass_ReportCols& cols = *Report().GetReportCols();
        auto* column = cols.AddClassToCollection<TQClass_ReportCol>();
        return *column->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
    }
};

TEST_F(ReportSettingsPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // The objects are fetched once, before the table is built. Its lambdas capture these local
    // references by reference, so the objects must exist until ExpectPageCases has returned.
    TQClass_ReportLabor& labor = *Report().GetReportLabor();
    TQClass_ReportLaborLine& line = NewLine();
    TQClass_ReportStatParam& param = *Stat().ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>();
    TQClass_ReportLayout& layout = *Report().GetReportLayout();
    TQClass_QReportHeader& header = *Report().GetReportHeader();
    TQClass_QReportCellDesign& design = NewDesign();
    TQClass_ReportGrainConfigA& hydrometer = *Report().GetReportGrainConfigA();
    TQClass_ReportGrainConfigF& presieve = *Report().GetReportGrainConfigFPre();
    TQClass_ReportGrainConfigMain& grainMain = *Report().GetReportGrainConfigMain();
    TQClass_ReportYearStat& year = *Report().GetReportYearStat();
    // A row holds the page class, the object to edit, the preparation of a stored value, the check
    // of what the page shows, the edit, the check of what was stored, and the expected change
    // code. The objects come from lambdas, so a child such as line.LineMesProg() is fetched when
    // the row runs and not when the table is built.
    const TPageCase cases[] = {
        {"TQFRM_ReportLabor", [&] { return &labor; }, [&] { labor.SetMultiAnalysesCount(5); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDCount")->text(), QStringLiteral("5")); },
         [](QWidget* P) { Edit(P, "EDCount")->setText(QStringLiteral("1200")); },
         [&] { EXPECT_EQ(labor.MultiAnalysesCount(), 1000); }, 203},
        // a kind outside 0, 1, 3 and 4 shows the page break; the name posts 293
        {"TQFRM_ReportLaborLine", [&] { return &line; }, [&] { line.SetPVByte(2, 7); },
         [](QWidget* P) {
             // The stored 7 is none of the known kinds, and the switches follow the page break
             // that is shown instead: the box for empty headers is enabled and the repeat box is
             // not, as in the page break row of the line kind test. The name typed next ends in
             // two blanks, which are not stored.
             EXPECT_TRUE(Button(P, "RBNewPage")->isChecked());
             EXPECT_TRUE(Button(P, "CBEmptyHeaders")->isEnabled());
             EXPECT_FALSE(Button(P, "CBRDyn")->isEnabled());
         },
         [](QWidget* P) { Edit(P, "EDName")->setText(QStringLiteral("Metals  ")); },
         [&] { EXPECT_EQ(line.LineName(), QStringLiteral("Metals")); }, 293},
        {"TQFRM_ReportLaborLineMesProg", [&] { return line.LineMesProg(); },
         [&] {
             // The switch has to be on for this row, because the edit for the number of figures is
             // disabled while it is off.
             line.LineMesProg()->SetUseSignifikant(true);
             line.LineMesProg()->SetSignifikantAnzahl(5);
         },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "tbx_SignifikantAnzahl")->text(), QStringLiteral("5"));
             EXPECT_TRUE(Edit(P, "tbx_SignifikantAnzahl")->isEnabled());
         },
         // the figures are truncated, not rounded
         [](QWidget* P) { Edit(P, "tbx_SignifikantAnzahl")->setText(QStringLiteral("7.9")); },
         [&] { EXPECT_EQ(line.LineMesProg()->SignifikantAnzahl(), 7); }, 203},
        {"TQFRM_ReportLaborLineParam", [&] { return line.LineParam(); },
         [&] { line.LineParam()->SetParameterName(QStringLiteral("WAS:ARS")); },
         [&](QWidget* P) { EXPECT_EQ(Edit(P, "EDParam")->text(), line.LineParam()->GetUIMesParamName()); },
         [](QWidget* P) { Edit(P, "EDParam")->setText(QStringLiteral("Lead   [ WAS:PB ]")); },
         [&] { EXPECT_EQ(line.LineParam()->ParameterName(), QStringLiteral("WAS:PB")); }, 203},
        // the buttons on screen are without, yearly, monthly across years, monthly: 0, 2, 3, 1
        {"TQFRM_ReportStat", [&] { return &Stat(); }, [&] { Stat().SetTimePeriod(TMESTimePeriod::repStat_MonthYear); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "rbt_MonthYear")->isChecked()); },
         [](QWidget* P) { Button(P, "RB2")->click(); },
         [&] { EXPECT_EQ(Stat().TimePeriod(), TMESTimePeriod::repStat_monthly); }, 203},
        {"TQFRM_ReportStatParam", [&] { return &param; }, [&] { param.SetDetectionLimitFactor(0.75); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "Edit_DetectionLimitFactor")->text(), QStringLiteral("0.75")); },
         [](QWidget* P) { Button(P, "Check_UseDetectionLimitFactor")->click(); },
         [&] { EXPECT_TRUE(param.UseDetectionLimitFactor()); }, 203},
        {"TQFRM_ReportStatBlankDataOption", [&] { return &Blank(); },
         [&] { Blank().SetShowZeroCounter(TNoDataDisplayType::repStat_ShowZero); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB1")->isChecked()); },
         [](QWidget* P) { Button(P, "RB2")->click(); },
         [&] { EXPECT_EQ(Blank().ShowZeroCounter(), TNoDataDisplayType::repStat_ShowEmpty); }, 203},
        // 122.5 tenths: the half goes to the even neighbour
        {"TQFRM_ReportLayout", [&] { return &layout; }, [&] { layout.SetMargins(20, 35, 20, 20); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDTop")->text(), QStringLiteral("3.5")); },
         [](QWidget* P) { Edit(P, "EDLeft")->setText(QStringLiteral("12.25")); },
         [&] {
             // 12.25 mm is 122.5 tenths and is stored as 122. The top margin is checked too, to
             // show that an edit of the left margin leaves the prepared 35 alone.
             EXPECT_EQ(layout.LeftMargin(), 122);
             EXPECT_EQ(layout.TopMargin(), 35);
         },
         202},
        {"TQFRM_QReportHeader", [&] { return &header; }, [&] { header.SetHeaderWithoutData(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBWithoutData")->isChecked()); },
         [](QWidget* P) { Button(P, "CBRepeat")->click(); }, [&] { EXPECT_FALSE(header.RepeatHeader()); }, 202},
        // a stored condition type above 2 shows the confidence condition with the memo disabled
        {"TQFRM_QReportCellDesign", [&] { return &design; }, [&] { design.SetPVByte(2, 3); },
         [](QWidget* P) {
             // The prepared 3 is shown as the confidence condition, which uses no condition text,
             // so the memo is disabled. The cell format group is disabled as well, since it
             // belongs to the result condition, which the next step selects.
             EXPECT_TRUE(Button(P, "RBCondConf")->isChecked());
             EXPECT_FALSE(Control<QPlainTextEdit>(P, "TextMemo")->isEnabled());
             EXPECT_FALSE(Control<QWidget>(P, "GBCellFormat")->isEnabled());
         },
         [](QWidget* P) { Button(P, "RBCondResult")->click(); },
         [&] { EXPECT_EQ(design.CellConditionType(), Tcdtype::tcd_resultcondition); }, 203},
        {"TQFRM_ReportGrainConfigA", [&] { return &hydrometer; }, [&] { hydrometer.SetBasicCellWide(155); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDBasicWide")->text(), QStringLiteral("15.5")); },
         [](QWidget* P) { Edit(P, "EDDecimals")->setText(QStringLiteral("9")); },
         [&] { EXPECT_EQ(hydrometer.Decimals(), 8); }, 203},
        // captions are stored as typed, their blanks kept
        {"TQFRM_ReportGrainConfigF", [&] { return &presieve; }, [&] { presieve.SetRow(1, QStringLiteral(" d ")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDRow1")->text(), QStringLiteral(" d ")); },
         [](QWidget* P) { Edit(P, "EDRow5")->setText(QStringLiteral("  total ")); },
         [&] { EXPECT_EQ(presieve.Row(5), QStringLiteral("  total ")); }, 203},
        {"TQFRM_ReportGrainConfigMain", [&] { return &grainMain; }, [&] { grainMain.SetWide(420); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_Wide")->text(), QStringLiteral("420")); },
         [](QWidget* P) { Edit(P, "tbx_Wide")->setText(QStringLiteral("12.7")); },
         [&] { EXPECT_EQ(grainMain.Wide(), 12u); }, 203},
        {"TQFRM_ReportYearStat", [&] { return &year; }, [&] { year.SetStartMonth(1); },
         [](QWidget* P) {
             // With January as the start month, the choice of a January start and the year caption
             // have nothing left to decide and are disabled.
             EXPECT_EQ(Edit(P, "EDStart")->text(), QStringLiteral("1"));
             EXPECT_FALSE(Button(P, "RBStartJan")->isEnabled());
             EXPECT_FALSE(Control<QWidget>(P, "LBYearCaption")->isEnabled());
         },
         [](QWidget* P) {
             // The button has to react to the typed month while the page is open. The check
             // therefore stands in the edit step, as the last step looks at the object and not at
             // the page.
             Edit(P, "EDStart")->setText(QStringLiteral("4"));
             EXPECT_TRUE(Button(P, "RBStartJan")->isEnabled());
         },
         [&] { EXPECT_EQ(year.StartMonth(), 4); }, 203},
        {"TQFRM_ReportYearStatConfig", [&] { return year.Config(); }, [&] { year.Config()->SetSwitchMinMax(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBMaxMin")->isChecked()); },
         [](QWidget* P) { Button(P, "RBMinMax")->click(); }, [&] { EXPECT_FALSE(year.Config()->SwitchMinMax()); },
         203},
    };
    // Several rows type a value that cannot be stored as it stands, and the stored result is what
    // counts: 1200 analyses become 1000, 9 decimals become 8, and a width of 12.7 becomes 12.
    ExpectPageCases(Host, cases);
}

TEST_F(ReportSettingsPagesTest, NoPairOfTheSettingsPagesIsLeftUnresolved) {
    const QStringList pages = {"TQFRM_ReportLabor",          "TQFRM_ReportLaborLine",
                               "TQFRM_ReportLaborLineMesProg", "TQFRM_ReportLaborLineParam",
                               "TQFRM_ReportStat",           "TQFRM_ReportStatParam",
                               "TQFRM_ReportStatBlankDataOption", "TQFRM_ReportLayout",
                               "TQFRM_QReportHeader",        "TQFRM_QReportCellDesign",
                               "TQFRM_ReportGrainConfigA",   "TQFRM_ReportGrainConfigF",
                               "TQFRM_ReportGrainConfigMain", "TQFRM_ReportYearStat",
                               "TQFRM_ReportYearStatConfig"};
    // No page is opened in this test, so the registration is called explicitly before the registry
    // is asked.
    RegisterProgramPropertyFrames();
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    // The lookup above asks for a page class by name, while this loop goes through the pairs that
    // could not be resolved. It fails for a pair naming one of the listed pages; unresolved pairs
    // of other pages are not this test's concern.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(ReportSettingsPagesTest, TheLineKindStoresItsNumberAndEnablesItsSwitches) {
    TQClass_ReportLaborLine& line = NewLine();
    auto* page = Host.Open<TQFRM_ReportLaborLine>(&line);
    ASSERT_TRUE(page);
    // A new line starts as a parameter line, which decides the order of the cases below.
    EXPECT_TRUE(page->RBMesParam->isChecked());
    struct Case {
        QAbstractButton* Button;
        TQReportLaborLine Kind;
        bool RemoveHeaders, Repeat;
    };
    // The parameter kind stands last because the new line already has it. In this order each click
    // changes the kind, and the final row also checks the way back to the initial state with both
    // switches disabled.
    const Case cases[] = {
        {page->RBMesProg, TQReportLaborLine::rplb_MesProg, false, false},
        {page->RBText, TQReportLaborLine::rplb_Text, true, false},
        {page->RBDynCaptions, TQReportLaborLine::rplb_DynamicCaptions, true, true},
        {page->RBNewPage, TQReportLaborLine::rplb_NewPage, true, false},
        {page->RBMesParam, TQReportLaborLine::rplb_MesParam, false, false},
    };
    for (const Case& c : cases) {
        c.Button->click();
        EXPECT_EQ(line.LineType(), c.Kind) << c.Button->text().toStdString();
        EXPECT_EQ(page->CBEmptyHeaders->isEnabled(), c.RemoveHeaders);
        EXPECT_EQ(page->LBRH->isEnabled(), c.RemoveHeaders);
        EXPECT_EQ(page->CBRDyn->isEnabled(), c.Repeat);
        // Posted() hands over the messages gathered since its previous call and starts again from
        // empty. It is read in each round, so exactly one 203 is expected per click; without
        // reading it here, the second round would find two.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    delete page;
}

TEST_F(ReportSettingsPagesTest, TheParameterButtonsShowOnlyTheMessageWhileTheReportHasNoDataSource) {
    TQClass_ReportLaborLine& line = NewLine();
    line.LineParam()->SetParameterName(QStringLiteral("WAS:ARS"));
    TQClass_ReportStatParam& param = *Stat().ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>();
    param.SetParameterName(QStringLiteral("WAS:PB"));
    // Both pages name their edit EDParam, so one loop covers the laboratory line and the statistic
    // parameter. The casts give the list a common element type.
    for (TQ_Quarvo* object : {static_cast<TQ_Quarvo*>(line.LineParam()), static_cast<TQ_Quarvo*>(&param)}) {
        SCOPED_TRACE(object->ClassName().toStdString());
        TQ3PropertyFrame* page = Host.Open(object);
        ASSERT_TRUE(page);
        auto* edit = Control<TQuarvoButtonEdit>(page, "EDParam");
        const QString shown = edit->text();
        QString message;
        // The answer has to be queued before the button signal is emitted, because the dialog is
        // modal and the emit returns only after it has closed.
        Host.AnswerNextDialog([&](QDialog& D) {
            // the message dialog wraps its text
            message = D.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(D);
            message.remove(QLatin1Char('\n'));
            return 1;
        });
        emit edit->ButtonClick();
        // No answer left over proves that a dialog really opened. The checks after it make sure
        // the message was all that happened: the edit keeps its text and nothing is posted.
        EXPECT_EQ(Host.PendingAnswers(), 0);
        EXPECT_TRUE(message.startsWith(GetText(3730))) << message.toStdString();
        EXPECT_TRUE(message.contains(GetText(3729))) << message.toStdString();
        EXPECT_EQ(edit->text(), shown);
        EXPECT_TRUE(Host.Posted().isEmpty());
        // with a data source the bracket macro editor opens instead; cancelled, it changes nothing
        Report().GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
        // It stays false if no dialog opens or if one of another class does, so the check after
        // the signal covers both cases.
        bool editor = false;
        Host.AnswerNextDialog([&](QDialog& D) {
            editor = dynamic_cast<TQFRM_DLG_EditMakro*>(&D) != nullptr;
            EXPECT_EQ(D.windowTitle(), GetText(3050));
            return 2;
        });
        emit edit->ButtonClick();
        EXPECT_TRUE(editor);
        EXPECT_EQ(edit->text(), shown);
        EXPECT_TRUE(Host.Posted().isEmpty());
        // Both objects belong to the same report. If the data source stayed set, the second round
        // would open the macro editor where the message is expected.
        Report().GetReportDataSource()->SetDataSource(QString());
        delete page;
    }
}

TEST_F(ReportSettingsPagesTest, ManualParametersDisableTypeAndProgrammeAndAutomaticEnablesThem) {
    // The source type is stored before the page is opened, since the page takes its initial button
    // and the enabled state of its controls from the object.
    Stat().SetParameterSourceType(TParameterSourceType::pms_Manuell);
    auto* page = Host.Open<TQFRM_ReportStat>(&Stat());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RB6->isChecked());
    EXPECT_FALSE(page->Edit_DatType->isEnabled());
    EXPECT_FALSE(page->Cbx_Messprogramm->isEnabled());
    page->RB7_Auto->click();
    EXPECT_EQ(Stat().ParameterSourceType(), TParameterSourceType::pms_Auto);
    EXPECT_TRUE(page->Edit_DatType->isEnabled());
    EXPECT_TRUE(page->Cbx_Messprogramm->isEnabled());
    // The click changes one stored value and the state of two controls, yet a single message is
    // expected: enabling the data type and the programme list posts nothing of its own.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->RB6->click();
    EXPECT_EQ(Stat().ParameterSourceType(), TParameterSourceType::pms_Manuell);
    EXPECT_FALSE(page->Edit_DatType->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // the data type's entry stores the descriptor in its last brackets
    page->RB7_Auto->click();
    page->Edit_DatType->setText(QStringLiteral("Groundwater [QGW]"));
    EXPECT_EQ(Stat().DatType(), QStringLiteral("QGW"));
    // The messages were last read before the click on RB7_Auto, so one 203 stands for the change
    // to automatic and one for the data type.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(ReportSettingsPagesTest, MergingAllPointsOfAFrameIsClearedOutsideAMultiObjectFrameAndWithoutMerging) {
    // The second report lives in this frame's group, so the frame has to exist as long as inFrame
    // or its statistic is used, which here is until the end of the test.
    auto multiFrame = CreateRuntime<TQClass_MObjectFrame>(Layout.Layout->GraphicObjects());
    TQClass_DrawReport* inFrame = AddReport(*multiFrame->GroupObjects());
    struct Case {
        const char* Name;
        TQClass_ReportStat* Stat;
        TMESMergeMethod Merge;
        bool Enabled;
    };
    // The box needs two things at once, a multi-object frame and a merge method that merges. The
    // first two rows each lack one of them, and the third has both.
    const Case cases[] = {
        {"single-object frame", &Stat(), TMESMergeMethod::repStat_MergeINVsOfLocation, false},
        {"multi-object frame without merging", inFrame->Report()->GetReportStat(), TMESMergeMethod::repStat_NoMerge,
         false},
        {"multi-object frame merging per object", inFrame->Report()->GetReportStat(),
         TMESMergeMethod::repStat_MergeINVsOfLocation, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Stat->SetMergeMethod(c.Merge);
        // The flag is stored as true in each row, even where it is not allowed. A false found
        // after opening was therefore written by the page while loading, unlike on the page for
        // missing intervals, where loading changes nothing.
        c.Stat->SetMergeAllMFrameObjects(true);
        auto* page = Host.Open<TQFRM_ReportStat>(c.Stat);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->CB1->isEnabled(), c.Enabled);
        EXPECT_EQ(page->CB1->isChecked(), c.Enabled);
        EXPECT_EQ(c.Stat->MergeAllMFrameObjects(), c.Enabled);
        delete page;
    }
    // choosing "No summary" inside the frame clears it as well
    TQClass_ReportStat& framed = *inFrame->Report()->GetReportStat();
    // The last row of the table left this statistic merging per object with the flag set, which is
    // the starting point needed here.
    auto* page = Host.Open<TQFRM_ReportStat>(&framed);
    page->RB4->click();
    EXPECT_EQ(framed.MergeMethod(), TMESMergeMethod::repStat_NoMerge);
    EXPECT_FALSE(framed.MergeAllMFrameObjects());
    EXPECT_FALSE(page->CB1->isEnabled());
    // The click changes both the merge method and the flag, but the clearing of the flag is
    // covered by the message for the merge method.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ReportSettingsPagesTest, MissingIntervalsNeedATimedMeasurementStatisticAndAreDroppedWithDoNotDisplay) {
    // These two values are kept through all the cases below, so differences in the box come from
    // the time period and the data source alone.
    Blank().SetBlankStatistikData(TBlankDataType::repStat_InsertBlankData);
    Blank().SetShowZeroCounter(TNoDataDisplayType::repStat_ShowEmpty);
    struct Case {
        const char* Name;
        TMESTimePeriod Period;
        const char* Source;
        bool Shown;
    };
    // The box needs a time period and a measurement source together. The second row keeps the
    // source and drops the period; the third has a period but reads from a query.
    const Case cases[] = {
        {"monthly samples", TMESTimePeriod::repStat_monthly, "->SMPREP", true},
        {"without time classification", TMESTimePeriod::repStat_none, "->SMPREP", false},
        {"query source", TMESTimePeriod::repStat_annually, "-> Q1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Stat().SetTimePeriod(c.Period);
        Report().GetReportDataSource()->SetDataSource(QLatin1String(c.Source));
        auto* page = Host.Open<TQFRM_ReportStatBlankDataOption>(&Blank());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->CB1->isEnabled(), c.Shown);
        // In the second and third rows the box is unchecked although the object still holds
        // repStat_InsertBlankData. The page shows what can take effect, not the raw stored value.
        EXPECT_EQ(page->CB1->isChecked(), c.Shown);
        // loading stores nothing
        EXPECT_EQ(Blank().BlankStatistikData(), TBlankDataType::repStat_InsertBlankData);
        delete page;
    }
    // The loop ended with the query source, so period and source are set back to a combination
    // that enables the box before its reaction to the buttons is checked.
    Stat().SetTimePeriod(TMESTimePeriod::repStat_monthly);
    Report().GetReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    auto* page = Host.Open<TQFRM_ReportStatBlankDataOption>(&Blank());
    ASSERT_TRUE(page);
    page->RB3->click();
    EXPECT_EQ(Blank().ShowZeroCounter(), TNoDataDisplayType::repStat_DontShow);
    EXPECT_EQ(Blank().BlankStatistikData(), TBlankDataType::repStat_NoBlankData);
    EXPECT_FALSE(page->CB1->isEnabled());
    EXPECT_FALSE(page->CB1->isChecked());
    // One click changes two stored values, the display choice and the handling of missing
    // intervals, and here two messages are expected.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    // another choice afterwards leaves the box unchecked
    page->RB1->click();
    EXPECT_TRUE(page->CB1->isEnabled());
    EXPECT_FALSE(page->CB1->isChecked());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Choosing another display only enables the box again. The user has to check it anew before
    // blank intervals are stored once more.
    page->CB1->click();
    EXPECT_EQ(Blank().BlankStatistikData(), TBlankDataType::repStat_InsertBlankData);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ReportSettingsPagesTest, AFieldAllowingNegativeValuesDisablesTheDetectionLimit) {
    TQClass_ReportStatParam& param = *Stat().ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>();
    for (const bool negative : {false, true}) {
        // The flag is set before the page is opened, and a new page is opened for each value, as
        // the state of the controls is checked right after loading.
        param.FldAllowNegative = negative;
        auto* page = Host.Open<TQFRM_ReportStatParam>(&param);
        ASSERT_TRUE(page);
        // The list names QWidget* as its element type because a check box, a label and an edit
        // have no common type that could be deduced from the pointers.
        for (QWidget* control : std::initializer_list<QWidget*>{page->Check_UseDetectionLimitFactor, page->LB_Factor,
                                                                page->Edit_DetectionLimitFactor})
            EXPECT_EQ(control->isEnabled(), !negative) << negative;
        delete page;
    }
}

TEST_F(ReportSettingsPagesTest, TheCellDesignsConditionsStoreTheirNumbersAndTheEditorsTrimmedResult) {
    TQClass_QReportCellDesign& design = NewDesign();
    design.SetCondition(QStringLiteral("$DEPTH$>1"));
    // The 3 matches none of the content types the page offers. It is there for the check of the
    // fallback to numeric below.
    design.SetCellTextFormat(3);
    auto* page = Host.Open<TQFRM_QReportCellDesign>(&design);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RBConditionRecord->isChecked());
    EXPECT_TRUE(page->RBNum->isChecked()) << "a content type other than 0, 4, 8 shows numeric";
    // The design still has the record condition, and the content types can be chosen only with the
    // result condition.
    EXPECT_FALSE(page->RBAlpha->isEnabled());
    // The record condition is already selected, so it comes last and each click is a change. The
    // memo is enabled for both conditions that have a text, the cell format for the result
    // condition alone.
    for (const auto& [button, stored] : {std::pair{page->RBCondConf, Tcdtype::tcd_ConfidenceCondition},
                                         std::pair{page->RBCondResult, Tcdtype::tcd_resultcondition},
                                         std::pair{page->RBConditionRecord, Tcdtype::tcd_recordcondition}}) {
        button->click();
        EXPECT_EQ(design.CellConditionType(), stored);
        EXPECT_EQ(page->TextMemo->isEnabled(), stored != Tcdtype::tcd_ConfidenceCondition);
        EXPECT_EQ(page->GBCellFormat->isEnabled(), stored == Tcdtype::tcd_resultcondition);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    // The loop ended on the record condition, which disables the cell format. Without this click
    // the type buttons below would stay disabled, and click() on a disabled button does nothing.
    page->RBCondResult->click();
    // The message of the preceding click is discarded here, otherwise the first round of the next
    // loop would count two.
    Host.Posted();
    // Numeric comes last because it is the type shown at the start. Its button stores 2, so the
    // odd 3 does not come back once a type has been chosen.
    for (const auto& [button, stored] : {std::pair{page->RBAlpha, 0}, std::pair{page->RBDate, 4},
                                         std::pair{page->RBTimeStamp, 8}, std::pair{page->RBNum, 2}}) {
        button->click();
        EXPECT_EQ(design.CellTextFormat(), stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    // the editor's caption names the design; Cancel keeps the condition and posts nothing
    QString caption;
    // The answer is queued first because the editor runs modally inside Enter. Returning 2 cancels
    // it.
    Host.AnswerNextDialog([&](QDialog& D) {
        caption = D.windowTitle();
        return 2;
    });
    Enter(page->TextMemo);
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(caption, GetText(1948) + QStringLiteral(": ") + design.GetUserClassName());
    EXPECT_EQ(design.Condition(), QStringLiteral("$DEPTH$>1"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    Host.AnswerNextDialog([&](QDialog& D) {
        auto* editor = dynamic_cast<TQFRM_DLG_EditMakro*>(&D);
        EXPECT_TRUE(editor);
        // A gtest ASSERT needs a function returning void, and this lambda returns the dialog's
        // result. The pointer is therefore tested by hand after the EXPECT, and a wrong dialog is
        // cancelled.
        if (!editor) return 2;
        editor->Makro->setPlainText(QStringLiteral("  $ZCOORDE$>100  "));
        // The editor's own OK handler is run and its result is passed on, so the page sees the
        // same outcome as after a press of OK. The text carries two blanks at each end to show
        // that they are cut before it is stored and shown.
        editor->ButtonOKClick();
        return editor->result();
    });
    Enter(page->TextMemo);
    EXPECT_EQ(design.Condition(), QStringLiteral("$ZCOORDE$>100"));
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("$ZCOORDE$>100"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ReportSettingsPagesTest, TheLayoutsContinuationPosts201AndTheMarginsAreHeldTo50Millimetres) {
    TQClass_ReportLayout& layout = *Report().GetReportLayout();
    auto* page = Host.Open<TQFRM_ReportLayout>(&layout);
    ASSERT_TRUE(page);
    // Margins are stored in tenths of a millimetre and shown in millimetres with one decimal, so
    // the initial 20 appears as 2.0.
    EXPECT_EQ(page->EDRight->text(), QStringLiteral("2.0"));
    page->CBSPageCont->click();
    EXPECT_TRUE(layout.SinglePageContinue());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    // 75 mm would be 750 tenths. The edit holds it to 50 mm, so 500 is stored.
    page->EDBottom->setText(QStringLiteral("75"));
    EXPECT_EQ(layout.BottomMargin(), 500);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;
    // a margin edit writes its own margin only: a stored margin above the edits' range stays as it was
    layout.SetMargins(20, 600, 20, 20);
    page = Host.Open<TQFRM_ReportLayout>(&layout);
    ASSERT_TRUE(page);
    // The old text is selected so that the typed keys replace it. Real key presses are used
    // instead of setText, so the edit passes through the intermediate texts "3" and "3." before it
    // reaches "3.0".
    page->EDLeft->selectAll();
    QTest::keyClicks(page->EDLeft, QStringLiteral("3.0"));
    EXPECT_EQ(layout.LeftMargin(), 30);
    // 600 is above the 500 an edit allows. Were all four margins written back from their edits,
    // this one would be changed by typing in another.
    EXPECT_EQ(layout.TopMargin(), 600);
    EXPECT_EQ(layout.BottomMargin(), 20);
    // The text was typed key by key, so the number of messages is not checked; they are dropped to
    // keep them out of the count for the heading page.
    Host.Posted();
    delete page;
    // the heading switches each post 202
    auto* header = Host.Open<TQFRM_QReportHeader>(Report().GetReportHeader());
    ASSERT_TRUE(header);
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(header->CBDraw),
                                 static_cast<QAbstractButton*>(header->CBWithoutData)})
        box->click();
    // The heading is drawn by default, so the click switches it off, while the heading without
    // data is off at first and is switched on.
    EXPECT_FALSE(Report().GetReportHeader()->DrawHeader());
    EXPECT_TRUE(Report().GetReportHeader()->HeaderWithoutData());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete header;
}

TEST_F(ReportSettingsPagesTest, TheGrainTablesRowsFollowDrawHeaderAndKeepTheirTexts) {
    // The labels are listed in row order, because the page's row labels are compared with them as
    // a whole list, including their number.
    const QStringList hydrometerLabels = {"Elapsed time:", "R':", "R=R'+Cm:", "Grain diameter: (mm)",
                                          "Temperature:",  "Ct:", "R+Ct:",    "Passing (%):"};
    const QStringList sieveLabels = {"Particle sizes: (mm):", "Residue (g):", "Residue (%):", "Passing (%):",
                                     "Share of total sample:"};
    struct Case {
        TQ_Quarvo* Table;
        QStringList Labels;
    };
    const Case cases[] = {{Report().GetReportGrainConfigA(), hydrometerLabels},
                          {Report().GetReportGrainConfigF(), sieveLabels}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table->ClassName().toStdString());
        // Both tables open pages that share this base class, whose row labels and row edits can be
        // walked without knowing how many rows the table has: eight labels for the first, five for
        // the second.
        auto* page = dynamic_cast<TQFRM_ReportGrainConfigTable*>(Host.Open(c.Table));
        ASSERT_TRUE(page);
        QStringList labels;
        for (const TQuarvoLabel* label : page->RowLabels) labels << label->text();
        EXPECT_EQ(labels, c.Labels);
        EXPECT_TRUE(page->cbx_DrawHeader->isChecked());
        page->RowEdits[1]->setText(QStringLiteral(" kept "));
        // The change of the row text has been posted by now. It is dropped so that the click on
        // the switch can be checked for exactly one message.
        Host.Posted();
        page->cbx_DrawHeader->click();
        // The switch is read by its property number, which differs between the two classes: 4 in
        // TQClass_ReportGrainConfigA and 3 in the other table.
        EXPECT_EQ(c.Table->GetPVByte(c.Table->ClassType() == TQClass_ReportGrainConfigA::Class() ? 4 : 3), 0);
        for (size_t row = 0; row < page->RowEdits.size(); ++row) {
            EXPECT_FALSE(page->RowEdits[row]->isEnabled()) << row;
            EXPECT_FALSE(page->RowLabels[row]->isEnabled()) << row;
        }
        // Switching the header off disables the rows but does not clear them, so a text typed
        // earlier, blanks included, is there when it is switched on again.
        EXPECT_EQ(page->RowEdits[1]->text(), QStringLiteral(" kept "));
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
        // the basis cell width: 15.5 stored as 155, held to 2.0 .. 50.0
        page->EDBasicWide->setText(QStringLiteral("15.5"));
        // SetupEdits fills the edits again from the object, so the 15.5 read afterwards has made
        // the way through the stored 155 and back.
        page->SetupEdits();
        EXPECT_EQ(page->EDBasicWide->text(), QStringLiteral("15.5"));
        page->EDBasicWide->setText(QStringLiteral("1"));
        // The two messages belong to the two typed widths. Refilling the edits in between must not
        // post one.
        EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
        delete page;
    }
    // The last width typed for each table was 1, which is 10 tenths and below the minimum, so both
    // hold 2.0 mm, stored as 20.
    EXPECT_EQ(Report().GetReportGrainConfigA()->BasicCellWide(), 20);
    EXPECT_EQ(Report().GetReportGrainConfigF()->BasicCellWide(), 20);
}

TEST_F(ReportSettingsPagesTest, TheMainGrainTableStoresTheMemoAndTheWholeWidth) {
    TQClass_ReportGrainConfigMain& config = *Report().GetReportGrainConfigMain();
    // The object separates lines with a carriage return and a line feed, the memo with a line feed
    // alone. The page converts in both directions: the text is shown with \n, and the edited text
    // is stored with \r\n again.
    config.SetParams(QStringLiteral("$D10$\r\n$D60$"));
    auto* page = Host.Open<TQFRM_ReportGrainConfigMain>(&config);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mem_Params->toPlainText(), QStringLiteral("$D10$\n$D60$"));
    EXPECT_TRUE(Host.Posted().isEmpty()) << "loading posts nothing";
    page->mem_Params->setPlainText(QStringLiteral("$D10$\n$U$"));
    EXPECT_EQ(config.Params(), QStringLiteral("$D10$\r\n$U$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Text that is no number and a negative number both store 0. A message is expected for each
    // entry, even for -4, where the stored width was already 0 after "abc".
    for (const auto& [typed, stored] : {std::pair{"351", 351u}, std::pair{"abc", 0u}, std::pair{"-4", 0u}}) {
        page->tbx_Wide->setText(QLatin1String(typed));
        EXPECT_EQ(config.Wide(), stored) << typed;
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)}) << typed;
    }
    // "Build..." opens the text macro editor on the memo's text
    QString title;
    Host.AnswerNextDialog([&](QDialog& D) {
        title = D.windowTitle();
        return 2;
    });
    // The editor is cancelled, so the parameters keep the text from the memo edit above and no
    // message is posted.
    page->btn_Create->click();
    EXPECT_EQ(title, GetText(1941));
    EXPECT_EQ(config.Params(), QStringLiteral("$D10$\r\n$U$"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

class DateRangeDialogTest : public ReportSettingsPagesTest {
protected:
    TQClass_ReportYearStat& Year() const { return *Report().GetReportYearStat(); }
    // Answers the next date range dialog: AFrom and ATo typed, then OK; the warnings it shows are recorded, and a
    // dialog still open after them is cancelled.
    void AnswerDates(const QString& AFrom, const QString& ATo, QStringList& AWarnings, int* AFocusField = nullptr) {
        // The lambda runs only when the dialog opens, after AnswerDates has returned, so the texts
        // and the focus pointer are captured by value. AWarnings is captured by reference and has
        // to live until the dialog has been answered.
        Host.AnswerNextDialog([=, this, &AWarnings](QDialog& D) {
            auto* dialog = dynamic_cast<TFRMDLG_DateRange*>(&D);
            EXPECT_TRUE(dialog);
            if (!dialog) return 2;
            // The field is read before the texts are set, so it is the one the dialog was opened
            // for.
            if (AFocusField) *AFocusField = dialog->DefField;
            dialog->EDVon->setText(AFrom);
            dialog->EDBis->setText(ATo);
            // The warning is itself a modal dialog that opens during the OK click. The handler is
            // replaced for that time to record and confirm it, then put back, so that the warning
            // does not take an answer meant for another dialog.
            const auto previous = ExecModalHandler;
            ExecModalHandler = [&AWarnings](QDialog& M) {
                AWarnings << M.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(M);
                return 1;
            };
            dialog->BtOKClick();
            ExecModalHandler = previous;
            // After a refusal the result is still 0 because the dialog has not closed. In that
            // case 2 is returned to cancel it, which lets the modal call end.
            return dialog->result() ? dialog->result() : 2;
        });
    }
};

TEST_F(DateRangeDialogTest, TheDialogRefusesEqualOrMissingDatesAndOkStoresBothDates) {
    Year().SetUserRange(true);
    // These dates differ from all the dates typed below, so a refused entry that was stored anyway
    // would be noticed.
    Year().SetUserRangeStart(EncodeDate(2020, 1, 1));
    Year().SetUserRangeEnd(EncodeDate(2021, 1, 1));
    auto* page = Host.Open<TQFRM_ReportYearStat>(&Year());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->EDVon->text(), QStringLiteral("01.01.2020"));
    EXPECT_TRUE(page->EDVon->isEnabled());
    struct Case {
        const char* From;
        const char* To;
        bool Warned;
    };
    // Equal and reversed dates bring the warning. A day that does not exist, such as 31.02., and
    // an empty field are refused without one.
    const Case refused[] = {{"05.03.2022", "05.03.2022", true},
                            {"05.03.2022", "01.03.2022", true},
                            {"31.02.2022", "05.03.2022", false},
                            {"", "05.03.2022", false}};
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.From) + " - " + c.To);
        QStringList warnings;
        AnswerDates(QLatin1String(c.From), QLatin1String(c.To), warnings);
        Enter(page->EDVon);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        // This has to be an ASSERT, because the checks after it read warnings[0], which does not
        // exist in an empty list.
        ASSERT_EQ(warnings.size(), c.Warned ? 1 : 0);
        if (c.Warned) {
            EXPECT_TRUE(warnings[0].startsWith(GetText(1635) + QLatin1Char('|'))) << warnings[0].toStdString();
            EXPECT_TRUE(warnings[0].contains(GetText(3375))) << warnings[0].toStdString();
        }
        EXPECT_EQ(Year().UserRangeStart(), EncodeDate(2020, 1, 1));
        EXPECT_EQ(Year().UserRangeEnd(), EncodeDate(2021, 1, 1));
        EXPECT_TRUE(Host.Posted().isEmpty());
    }
    QStringList warnings;
    // -1 is no field number the test expects, so it shows whether the dialog was reached. Opening
    // from the end date has to give field 1.
    int focus = -1;
    AnswerDates(QStringLiteral("05.03.2022"), QStringLiteral("06.03.2022"), warnings, &focus);
    Enter(page->EDBis);
    EXPECT_EQ(focus, 1);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(Year().UserRangeStart(), EncodeDate(2022, 3, 5));
    // An end one day after the start is accepted. Both dates are written together, and a single
    // message covers them.
    EXPECT_EQ(Year().UserRangeEnd(), EncodeDate(2022, 3, 6));
    EXPECT_EQ(page->EDBis->text(), QStringLiteral("06.03.2022"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // automatic: the dates disabled
    page->RBRangeAuto->click();
    EXPECT_FALSE(Year().UserRange());
    EXPECT_FALSE(page->EDVon->isEnabled());
    EXPECT_FALSE(page->LBBis->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(DateRangeDialogTest, TheLayoutSettingsKeepTheirOrderAndWidthAcrossAReload) {
    TQClass_ReportYearStatConfig& config = *Year().Config();
    EXPECT_EQ(config.Half1Caption(), QStringLiteral("1. ") + GetText(3498));
    auto* page = Host.Open<TQFRM_ReportYearStatConfig>(&config);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->EDBasicWide->text(), QStringLiteral("13.0"));
    EXPECT_EQ(page->RBMaxMin->text(), GetText(3502) + QStringLiteral(" ----- ") + GetText(3501));
    page->RBMaxMin->click();
    page->EDBasicWide->setText(QStringLiteral("13.5"));
    page->EDMinCaption->setText(QStringLiteral(" Lowest  "));
    EXPECT_TRUE(config.SwitchMinMax());
    EXPECT_EQ(config.BasicCellWide(), 135);
    // Blanks at the end of a caption are cut and a leading one is kept: " Lowest  " becomes "
    // Lowest". The grain tables' row texts, by contrast, keep both.
    EXPECT_EQ(config.MinCaption(), QStringLiteral(" Lowest"));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
    // A new page has nothing but the object to read from, so this shows that the order and the
    // width were really stored and not merely left in the controls.
    page = Host.Open<TQFRM_ReportYearStatConfig>(&config);
    EXPECT_TRUE(page->RBMaxMin->isChecked());
    EXPECT_EQ(page->EDBasicWide->text(), QStringLiteral("13.5"));
    delete page;
}

// The programme lists over QGW of the program's system library with the programmes "Metals" and "Anions".
class ReportProgrammePagesTest : public SystemLibraryTest {
protected:
    // The base class is set up first and the library loaded next, since the data types are looked
    // up in the description that is available only after that.
    void SetUp() override {
        SystemLibraryTest::SetUp();
        LoadSystemLibrary(false);
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        TQClass_MeasurementDataType* type =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
        ASSERT_NE(type, nullptr);
        for (const char* name : {"Metals", "Anions"})
            type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>()->SetName(QLatin1String(name));
        // The expected names are read back from the data type instead of being written down as
        // "Metals" and "Anions". The tests thus follow whatever order the type gives and include
        // programmes it may already have.
        TStringList names;
        type->MESPROGRAMS_GetList(names);
        for (int i = 0; i < names.Count(); ++i) Programmes << names.Strings(i);
    }
    TPageHost Host;
    QStringList Programmes;
};

TEST_F(ReportProgrammePagesTest, AllParametersStoresAnEmptyNameAndAMissingNameSelectsNothing) {
    // The object is created on its own, without a report around it. The data type and the
    // programme are set before the page opens, as the list is filled from them.
    auto prog = CreateRoot<TQClass_ReportLaborLineMesProg>();
    prog->SetDatType(QStringLiteral("QGW"));
    prog->SetMesProgName(QStringLiteral("Metals"));
    auto* page = Host.Open<TQFRM_ReportLaborLineMesProg>(prog.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->AllParamsPlaceHolder, QStringLiteral("<") + GetText(6367) + QStringLiteral(">"));
    // The placeholder comes first, so index 0 means all parameters and the programmes start at
    // index 1.
    EXPECT_EQ(Entries(page->Cbx_Messprogramm), QStringList{page->AllParamsPlaceHolder} + Programmes);
    EXPECT_EQ(page->Cbx_Messprogramm->currentText(), QStringLiteral("Metals"));
    page->Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_EQ(prog->MesProgName(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
    // an empty name selects the first entry, a name the type no longer has nothing
    for (const auto& [stored, index] : {std::pair{"", 0}, std::pair{"Gone", -1}}) {
        prog->SetMesProgName(QLatin1String(stored));
        page = Host.Open<TQFRM_ReportLaborLineMesProg>(prog.get());
        EXPECT_EQ(page->Cbx_Messprogramm->currentIndex(), index) << stored;
        // Opening the page must not overwrite the name. A programme that has gone, such as "Gone",
        // selects nothing (-1) but stays stored until the user picks another.
        EXPECT_EQ(prog->MesProgName(), QLatin1String(stored));
        delete page;
    }
    // a data type the description does not know leaves the list empty
    page = Host.Open<TQFRM_ReportLaborLineMesProg>(prog.get());
    // The descriptor in the brackets is stored even though the type is unknown. The list then
    // lacks the placeholder too, so its count is 0 and not 1.
    page->Edit_DatType->setText(QStringLiteral("Unknown [XYZ]"));
    EXPECT_EQ(prog->DatType(), QStringLiteral("XYZ"));
    EXPECT_EQ(page->Cbx_Messprogramm->count(), 0);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // significant figures: the spin edit follows the switch
    EXPECT_FALSE(page->tbx_SignifikantAnzahl->isEnabled());
    // The number of figures means something only while the switch is on, so its edit is enabled by
    // the click. The switch alone posts one message.
    page->cbx_UseSignifikant->click();
    EXPECT_TRUE(prog->UseSignifikant());
    EXPECT_TRUE(page->tbx_SignifikantAnzahl->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(ReportProgrammePagesTest, TheStatisticsProgrammeListFollowsItsDataType) {
    // As with the laboratory programme, a statistic without a report is enough for this page. Its
    // programme name is held as the parameter source.
    auto stat = CreateRoot<TQClass_ReportStat>();
    stat->SetDatType(QStringLiteral("QGW"));
    stat->SetParameterSource(QStringLiteral("Anions"));
    auto* page = Host.Open<TQFRM_ReportStat>(stat.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(Entries(page->Cbx_Messprogramm), QStringList{page->AllParamsPlaceHolder} + Programmes);
    EXPECT_EQ(page->Cbx_Messprogramm->currentText(), QStringLiteral("Anions"));
    // The first entry is the placeholder for all parameters. It is stored as an empty name and not
    // as its visible text, so the stored value does not depend on the wording of the list.
    page->Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_EQ(stat->ParameterSource(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

} // namespace
} // namespace quarvo::test
