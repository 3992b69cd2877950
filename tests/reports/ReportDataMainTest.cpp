// Report elements built from real data through the real main window: after the first start with the demo project,
// the graphics window opened on the first demo borehole shows its layout, whose single-object frame holds that
// borehole; report elements placed in that frame list the borehole's samples and a statistic of their depths with
// a mean footer, and the printed page is a valid PDF whose text holds the values in line order.
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQuarvoPrinter.h"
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
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethodHandler.h"
#include "support/PdfTools.h"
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
        TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        ASSERT_NE(demo, nullptr);
        demo->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery& boreholes =
            ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        TQOMDB_Object* borehole = boreholes.GetLocationNode(QStringLiteral("DEMO01"), 1);
        ASSERT_NE(borehole, nullptr);
        borehole->TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        // the demo's borehole layout, from the top of the graphic history
        Graphic->LoadFileFromHistory(1);
        QCoreApplication::processEvents();
        ASSERT_NE(Graphic->GetActGRFPage(), nullptr);
        Document = Graphic->GetActGRFPage()->Graphic();
        ASSERT_NE(Document, nullptr);
        for (int i = 0; i < Document->GraphicObjects()->Count() && !Frame; ++i)
            Frame = dynamic_cast<TQClass_SObjectFrame*>(Document->GraphicObjects()->ElementAt(i));
        ASSERT_NE(Frame, nullptr);
        ASSERT_NE(Frame->GetDATA_FirstObject(), nullptr);
        ASSERT_EQ(Frame->GetDATA_FirstObject()->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
                  QStringLiteral("BH 1"));
        // the frame shows only the reports of the test
        Frame->GetGroupObjects()->FreeAll();
    }
    void TearDown() override {
        if (Graphic) Graphic->close();
        QCoreApplication::processEvents();
        Window.reset();
        QuarvoTest::TearDown();
    }
    // A report element in the frame at the height AY with columns of these titles and texts.
    TQClass_DrawReport& AddReport(int AY, const QString& ASource, const QStringList& ATitles, const QStringList& ATexts) {
        auto* element = AddTestChild<TQClass_DrawReport>(Frame->GetGroupObjects());
        element->SetBasicProperties(Frame->GetBasic()->XPos() + 50, AY, 0, 1200, 1);
        TQClass_Report& report = *element->Report();
        report.GetReportDataSource()->SetDataSource(ASource);
        TQClass_ReportCols* cols = report.GetReportCols();
        cols->FreeAll();
        for (int i = 0; i < ATexts.size(); ++i) {
            TQClass_ReportCol* column = cols->AddClassToCollection<TQClass_ReportCol>();
            column->ColParams()->SetColumnWidth(300);
            column->ColParams()->SetColumnTitle(ATitles.value(i));
            column->TextParams()->SetText(ATexts[i]);
        }
        return *element;
    }
    static void Calculate(TQClass_DrawReport& AElement) {
        AElement.CreateElementPictures();
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        AElement.CalcDraw(&dc);
    }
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
    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
    QPointer<TGRF_MAIN> Graphic;
    TQClass_Graphic* Document = nullptr;
    TQClass_SObjectFrame* Frame = nullptr;
};

TEST_F(ReportDataMainTest, TheFramesBoreholeGivesItsSamplesAndTheirStatisticOnThePrintedPage) {
    const int top = Frame->GetBasic()->YPos() + 50;
    TQClass_DrawReport& samples =
        AddReport(top, QStringLiteral("QVBSMPL"), {"Sample", "Depth"}, {"$INVNAME$", "$INVZBEG$ - $INVZEND$"});
    Calculate(samples);
    ASSERT_TRUE(samples.CalcOK) << Shown.join(u'\n').toStdString();
    EXPECT_EQ(Lines(samples), (QStringList{"BH1/1|1.00 - 1.30", "BH1/2|3.00 - 3.40", "BH1/3|8.20 - 8.60"}));

    // the statistic of the sample tops with a mean footer
    TQClass_DrawReport& statistic = AddReport(top + 800, QStringLiteral("QVBSMPL"), {"Count", "Maximum"},
                                              {"$%MESPARAMCOUNT$", "$%MESPARAMMAX$"});
    TQClass_Report& report = *statistic.Report();
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    report.GetReportStat()->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(
        QStringLiteral("INVZBEG"));
    report.GetReportCols()->Column(1)->ColParams()->SetUseInFooter(true);
    auto* footer = report.GetReportBottomFooter()->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    footer->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    footer->SetFooterLineName(QStringLiteral("Mean"));
    footer->SetDecimals(1);
    Calculate(statistic);
    ASSERT_TRUE(statistic.CalcOK) << Shown.join(u'\n').toStdString();
    const QStringList lines = Lines(statistic);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("3|8.2"))) << lines.join(u'/').toStdString();

    QTemporaryDir output;
    const QString pdf = output.filePath(QStringLiteral("report.pdf"));
    {
        TQuarvoPrinter printer;
        printer.SetOutputFileName(pdf);
        printer.SetPageParams(2100, 2970);
        printer.GetPrinterDialogParams(1, 1);
        printer.BeginDoc();
        Document->PrintGraph(printer);
        printer.EndDoc();
    }
    const TToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString();
    const QString text = PdfText(pdf, 1);
    int previous = -1;
    for (const char* value : {"Sample", "Depth", "BH1/1", "1.00 - 1.30", "BH1/2", "3.00 - 3.40", "BH1/3",
                              "8.20 - 8.60", "Count", "Maximum", "Mean"}) {
        const int at = text.indexOf(QLatin1String(value), previous + 1);
        EXPECT_GT(at, previous) << value << " in " << text.toStdString();
        if (at > previous) previous = at;
    }
}

} // namespace
} // namespace quarvo::test
