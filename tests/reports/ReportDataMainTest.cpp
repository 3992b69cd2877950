// Report elements built from real data through the real main window: after the first start with the demo project,
// the graphics window opened on the first demo borehole shows its layout, whose single-object frame holds that
// borehole; report elements placed in that frame list the borehole's samples and a statistic of their depths with
// a mean footer, and the printed page is a valid PDF whose text holds the values in line order.
#include "reports/DemoReportKinds.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/DocumentTestClasses.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "tables/TQClass_CompLists.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "editors/EditorTestSupport.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "tables/TQClass_Plausibilities.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethodHandler.h"
#include "reports/PrintedLayout.h"
#include "support/QuarvoTest.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

class ReportDataMainTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        CreateFirstStartInstallation(Folder.path() + QLatin1Char('/'), SyslibSources, DemoSource);
        DoneQuarvoConfig();
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        Window->resize(1400, 1200);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    }
    // The graphics window on the demo object ALocation with the demo's layout ALayout, whose single-object frame
    // then holds only the reports of the test.
    void Open(int ALocation, int ALayout, const QString& AName) {
        TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        ASSERT_NE(demo, nullptr);
        demo->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery& objects =
            ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        TQOMDB_Object* object = objects.GetLocationNode(QStringLiteral("DEMO01"), ALocation);
        ASSERT_NE(object, nullptr);
        object->TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        // the demo's layout list, from the top of the graphic history
        Graphic->LoadFileFromHistory(1);
        QCoreApplication::processEvents();
        TGRF_Page* page = Graphic->GetActGRFPage();
        ASSERT_NE(page, nullptr);
        if (ALayout != 1) {
            ASSERT_TRUE(Graphic->SetNewLayoutListLayout(*page, ALayout, true));
        }
        QCoreApplication::processEvents();
        Document = page->Graphic();
        ASSERT_NE(Document, nullptr);
        for (int i = 0; i < Document->GraphicObjects()->Count() && !Frame; ++i)
            Frame = dynamic_cast<TQClass_SObjectFrame*>(Document->GraphicObjects()->ElementAt(i));
        ASSERT_NE(Frame, nullptr);
        ASSERT_NE(Frame->GetDATA_FirstObject(), nullptr);
        ASSERT_EQ(Frame->GetDATA_FirstObject()->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
                  AName);
        Frame->GetGroupObjects()->FreeAll();
    }
    // The first page printed to a PDF file, checked by qpdf; its text.
    QString PrintedText() { return PrintedFirstPageText(*Document, Output.filePath(QStringLiteral("report.pdf"))); }
    // The texts found in this order in AText.
    static void ExpectInOrder(const QString& AText, std::initializer_list<const char*> AValues) {
        qsizetype previous = -1;
        for (const char* value : AValues) {
            const qsizetype at = AText.indexOf(QLatin1String(value), previous + 1);
            EXPECT_GT(at, previous) << value << " in " << AText.toStdString();
            if (at > previous) previous = at;
        }
    }
    void TearDown() override {
        if (Graphic) Graphic->close();
        QCoreApplication::processEvents();
        Window.reset();
        QuarvoTest::TearDown();
    }
    TQClass_DrawReport& AddReport(int AY, const QString& ASource, const QStringList& ATitles, const QStringList& ATexts) {
        return AddDemoReport(*Frame, AY, ASource, ATitles, ATexts);
    }
    static void Calculate(TQClass_DrawReport& AElement) { CalculateDemoReport(AElement); }
    int Top() const { return Frame->GetBasic()->YPos() + 50; }
    static QStringList Lines(const TQClass_DrawReport& AElement) {
        QStringList lines;
        const TQClass_GraphicDrawReport* layout = AElement.GraphicDrawReport();
        for (int i = 0; layout && i < layout->GetLines()->Count(); ++i) {
            const TQClass_QReportCells* cells = layout->GetLines()->Line(i)->Cells();
            QStringList texts;
            for (int j = 0; j < cells->Count(); ++j) texts << cells->Cell(j)->CellText();
            lines << texts.join(u'|');
        }
        return lines;
    }

    QTemporaryDir Folder;
    QTemporaryDir Output;
    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
    QPointer<TGRF_MAIN> Graphic;
    TQClass_Graphic* Document = nullptr;
    TQClass_SObjectFrame* Frame = nullptr;
};

TEST_F(ReportDataMainTest, TheFramesBoreholeGivesItsSamplesAndTheirStatisticOnThePrintedPage) {
    Open(1, 1, QStringLiteral("BH 1"));
    if (HasFatalFailure()) return;
    const int top = Top();
    TQClass_DrawReport& samples =
        AddReport(top, QStringLiteral("QVBSMPL"), {"Sample", "Depth"}, {"$INVNAME$", "$INVZBEG$ - $INVZEND$"});
    Calculate(samples);
    ASSERT_TRUE(samples.CalcOK) << Shown.join(u'\n').toStdString();
    EXPECT_EQ(Lines(samples), (QStringList{"BH1/1|1.00 - 1.30", "BH1/2|3.00 - 3.40", "BH1/3|8.20 - 8.60"}));

    // the statistic of the sample tops with a mean footer
    TQClass_DrawReport& statistic = AddSampleTopStatistic(*Frame, top + 800);
    Calculate(statistic);
    ASSERT_TRUE(statistic.CalcOK) << Shown.join(u'\n').toStdString();
    const QStringList lines = Lines(statistic);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("3|8.2"))) << lines.join(u'/').toStdString();

    ExpectInOrder(PrintedText(), {"Sample", "Depth", "BH1/1", "1.00 - 1.30", "BH1/2", "3.00 - 3.40", "BH1/3",
                                  "8.20 - 8.60", "Count", "Maximum", "Mean"});
}

TEST_F(ReportDataMainTest, TheFramesWellGivesTheYearStatisticOfItsWaterLevels) {
    Open(6, 2, QStringLiteral("GWM 1"));
    if (HasFatalFailure()) return;
    TQClass_DrawReport& element = AddWaterLevelYearStatistic(*Frame, Top());
    Calculate(element);
    ASSERT_TRUE(element.CalcOK) << Shown.join(u'\n').toStdString();
    const QStringList lines = Lines(element);
    // the weekly levels from April 2025: four lines for each of the years and for all years
    ASSERT_GE(lines.size(), 8) << lines.join(u'/').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Year|"))) << lines[0].toStdString();
    const QStringList year = lines[1].split(u'|');
    ASSERT_EQ(year.size(), 13) << lines[1].toStdString();
    EXPECT_EQ(year[0], QStringLiteral("2025"));
    // no readings before April; April's five readings 2.52, 2.59, 2.54, 2.53 and 2.65 have the mean 2.566
    EXPECT_TRUE(year[1].isEmpty() && year[2].isEmpty() && year[3].isEmpty()) << lines[1].toStdString();
    EXPECT_EQ(year[4], QStringLiteral("2.57"));
    ExpectInOrder(PrintedText(), {"Year", "2025", "2.57"});
}

TEST_F(ReportDataMainTest, TheFramesWellGivesTheWaterLevelsAboveTheirLimit) {
    Open(6, 2, QStringLiteral("GWM 1"));
    if (HasFatalFailure()) return;
    // a comparison list with the limit 3.40 m of the depth to water
    TQClass_Database* database = Frame->GetDATA_Database();
    ASSERT_NE(database, nullptr);
    TQClass_DrawReport& element = AddWaterLevelListComparison(*Frame, Top(), *database);
    Calculate(element);
    ASSERT_TRUE(element.CalcOK) << Shown.join(u'\n').toStdString();
    // of the 56 weekly levels two are deeper than 3.40 m: 3.46 m on 9 September and 3.42 m on 7 October 2025
    const QStringList lines = Lines(element);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'/').toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|3.46|101.76"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("|3.42|100.59"))) << lines[1].toStdString();
    ExpectInOrder(PrintedText(), {"Date", "Depth", "3.46", "101.76", "3.42", "100.59"});
}

TEST_F(ReportDataMainTest, TheFramesWellGivesItsImplausibleWaterLevelsWithTheRulesMessage) {
    Open(6, 2, QStringLiteral("GWM 1"));
    if (HasFatalFailure()) return;
    TQClass_DrawReport& element = AddWaterLevelPlausibility(*Frame, Top());
    Calculate(element);
    ASSERT_TRUE(element.CalcOK) << Shown.join(u'\n').toStdString();
    // the two levels deeper than the rule allows, each with the rule's message
    EXPECT_EQ(Lines(element), (QStringList{"3.46|deeper than 3.4 m", "3.42|deeper than 3.4 m"}));
    ExpectInOrder(PrintedText(), {"3.46", "deeper than 3.4 m", "3.42", "deeper than 3.4 m"});
}

TEST_F(ReportDataMainTest, TheFramesWellGivesALaboratoryReportLinePerReading) {
    Open(6, 2, QStringLiteral("GWM 1"));
    if (HasFatalFailure()) return;
    TQClass_DrawReport& element = AddWaterLevelLaboratory(*Frame, Top());
    Calculate(element);
    ASSERT_TRUE(element.CalcOK) << Shown.join(u'\n').toStdString();
    // one analysis per weekly reading, in date order: 2.52 m on 1 April, 2.59 m on 8 April 2025, ...
    const QStringList lines = Lines(element);
    ASSERT_EQ(lines.size(), 56) << lines.join(u'/').toStdString();
    EXPECT_EQ(lines[0].section(u'|', 0, 0), QStringLiteral("DEPTHW"));
    EXPECT_EQ(lines[0].section(u'|', 1).toDouble(), 2.52);
    EXPECT_EQ(lines[1].section(u'|', 1).toDouble(), 2.59);
    ExpectInOrder(PrintedText(), {"Parameter", "Value", "DEPTHW", "2.52", "DEPTHW", "2.59"});
}

TEST_F(ReportDataMainTest, TheFramesBoreholeGivesTheSieveAnalysisOfItsSample) {
    Open(1, 1, QStringLiteral("BH 1"));
    if (HasFatalFailure()) return;
    TQClass_DrawReport& element = AddDemoReport(*Frame, Top(), QStringLiteral("QVBSMPL"), {}, {});
    MakeCalculated(*element.Report(), TGrfCalcReportType::grfcrp_GrainF);
    Calculate(element);
    ASSERT_TRUE(element.CalcOK) << Shown.join(u'\n').toStdString();
    // the sieve masses of BH1/2 in the demo (1,000 g in all): 240 g are retained down to 2 mm, so 76 % pass
    const QStringList lines = Lines(element);
    // a title line, twelve sieves down to the pan, and the closing empty line
    ASSERT_EQ(lines.size(), 14) << lines.join(u'/').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Particle sizes (mm)|Residue (g)"))) << lines[0].toStdString();
    EXPECT_EQ(lines[6], QStringLiteral("2|90|24.00|76.00|76.00"));
    EXPECT_EQ(lines[12], QStringLiteral("< 0.063|30|100.00|0.00|0.00"));
    ExpectInOrder(PrintedText(), {"Particle", "16", "20", "2.00", "98.00", "2", "90", "24.00", "76.00",
                                  "0.063", "40", "97.00", "3.00"});
}

} // namespace
} // namespace quarvo::test
