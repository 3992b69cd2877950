// Every demo layout printed from the real main window: File → Print on the layout opened from the graphic history
// (the section and the site plan started by their commands), "Print all" into a PDF file. Each file passes the
// structure check of qpdf, and pdftotext finds the names of its objects and a depth or axis text on each page.
#include "charts/ChartDemoLayouts.h"
#include "document/TQuarvoPrinter.h"
#include "logs/DemoFirstStart.h"
#include "logs/LogDemoLayouts.h"
#include "map/MapDemoLayouts.h"
#include "sections/SectionDemoDocument.h"
#include "support/PdfTools.h"
#include "window/Dlg_PrintPreview.h"

namespace quarvo::test {
namespace {

class DemoPrintTest : public DemoFirstStartTest {
protected:
    // File → Print of the active page, "Print all" into AFile; the number of pages of the preview.
    int PrintActivePage(const QString& AFile) {
        int pages = -1;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* preview = qobject_cast<TDlgPrintPreview*>(&ADialog);
            if (!preview) return int(mrOk);
            preview->ApplicationEvents1Idle();
            pages = preview->PageManager().Count();
            PrinterSetupDialogHook = [&AFile](QPrinter&) {
                QuarvoPrinter().SetOutputFileName(AFile);
                return true;
            };
            preview->ToolbarButtonClick(2);
            PrinterSetupDialogHook = nullptr;
            return int(mrCancel);
        };
        Graphic->ExecuteCommand(1008);
        ExecModalHandler = [](QDialog&) { return mrOk; };
        return pages;
    }
};

// How each layout is reached: the object selected first (a borehole by its number, or the well screen of GWM 1),
// the file, the layout of a list, the command that starts a section or site plan; and the texts of its page.
struct TDemoPrint {
    const char* Name;
    int Borehole; // 0: the well screen
    const char* File;
    int Layout;
    int Start; // 1 section, 2 site plan
    std::vector<const char*> Texts;
};

TEST_F(DemoPrintTest, EachDemoLayoutPrintsAsAPdfWithItsNamesAndDepths) {
    FirstStart();
    if (HasFatalFailure()) return;
    StartWindow();
    if (HasFatalFailure()) return;
    const std::vector<TDemoPrint> prints{
        {"borehole log", 1, DemoLayoutListFileName, 1, 0, {"BH 1", "4.60", "topsoil"}},
        {"well log", 6, DemoLayoutListFileName, 2, 0, {"GWM 1", "10.00"}},
        {"cross-section", 1, DemoSectionFileName, 0, 1, {"BH 1", "BH 2", "BH 3"}},
        {"site plan", 1, DemoSitePlanFileName, 0, 2, {"BH 1", "BH 5", "GWM 1", "533450"}},
        {"time line", 0, DemoChartListFileName, 1, 0, {"GWM 1", "4.40"}},
        {"Piper diagram", 0, DemoChartListFileName, 2, 0, {"GWM 1", "HCO3", "SO4+NO3"}},
        {"grain-size curves", 1, DemoGrainSizeFileName, 0, 0, {"BH1/2 SW", "BH2/2 GI", "BH3/2 SE", "0.001"}},
        {"site map", 1, DemoMapListFileName, 1, 0, {"BH 1", "533450", "5686250", "50 m"}},
    };
    for (const TDemoPrint& print : prints) {
        SCOPED_TRACE(print.Name);
        if (print.Borehole > 0)
            SelectDemoBorehole(print.Borehole);
        else
            SelectWellScreen();
        if (HasFatalFailure()) return;
        TGRF_Page* page = nullptr;
        OpenFromHistory(print.File, page);
        if (HasFatalFailure()) return;
        if (print.Layout > 1) {
            Graphic->SetNewLayoutListLayout(*page, print.Layout, true);
            QCoreApplication::processEvents();
        }
        if (print.Start == 1) Graphic->DoGeoProfil(false);
        if (print.Start == 2) Graphic->DoLageplan(false);
        QCoreApplication::processEvents();
        const QString file = DataFolder + QLatin1String(print.Name) + QStringLiteral(".pdf");
        const int pages = PrintActivePage(file);
        ASSERT_GT(pages, 0) << Shown.join(QLatin1Char('\n')).toStdString();
        const TToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
        EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString();
        for (int p = 1; p <= pages; ++p) {
            const QString text = PdfText(file, p).simplified();
            for (const char* wanted : print.Texts)
                EXPECT_TRUE(text.contains(QLatin1String(wanted)))
                    << wanted << " on page " << p << ": " << text.toStdString();
        }
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace quarvo::test
