// The end of the main road through the real main window: a borehole with layers selected, the graphics window
// started, a log layout list opened, File → Print: the preview holds the log's two pages, and "Print all" gives a
// PDF file whose pages carry the layer texts as the log computes them.
#include "editors/EditorTestSupport.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQuarvoPrinter.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PdfTools.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The layers of B1: depth to and description.
const std::vector<std::pair<double, QString>>& B1Layers() {
    // The depths run downwards without a gap and end at 9.00, past the 5 m break set in WriteList,
    // so the log needs two pages: 0 to 5 and 5 to 9. A last depth of 5 or less would take away the
    // reason for the second page. The list is static because callers get a reference to it.
    static const std::vector<std::pair<double, QString>> layers{{1.20, QStringLiteral("Topsoil with roots")},
                                                                {3.50, QStringLiteral("Fine sand")},
                                                                {6.00, QStringLiteral("Boulder clay")},
                                                                {9.00, QStringLiteral("Weathered marl")}};
    return layers;
}

class PrintMainRoadTest : public EditorTest {
protected:
    TGRF_MAIN* Graphic() const {
        // The cast gives null when no such window is open or the form has another type, so the
        // test asserts on the result before using it.
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // B1 with its layers, saved in the project; its object number.
    int AddB1() {
        return WriteNewObject(
            Database(), EditorProjectID, QStringLiteral("QVBORE"),
            [](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"), true);
                const QString table = QStringLiteral("QVBLAYER");
                // An ASSERT inside this lambda leaves only the lambda, not the test. The second
                // argument is the last index, 3 for four layers, so that records 0 to 3 are there
                // before the loop fetches them.
                ASSERT_TRUE(AObject.LAYERS_RecordNeeded(table, int(B1Layers().size()) - 1, -1, false));
                for (int i = 0; i < int(B1Layers().size()); ++i) {
                    TQClass_Record* record = AObject.TABLES_GetRecord(table, i, -1);
                    // QString::number writes a decimal point whatever the locale is, here "1.2"
                    // for 1.20.
                    record->SetValue(QStringLiteral("DEPTH"), QString::number(B1Layers()[size_t(i)].first));
                    record->SetValue(QStringLiteral("SOILDESC"), B1Layers()[size_t(i)].second);
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // A list of one A4 log layout: a frame at 1:25 broken every 5 m, holding a log column with the descriptions.
    QString WriteList() const {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QStringLiteral("Borehole log"));
        Layout->SetLListID(1);
        auto* Frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 1800, 2700);
        Frame->GetBasic()->SetLayer(1);
        TQClass_ScaleParams* Scale = Frame->INFO_GetScaleParams();
        // At 1:25 a piece of 5 m takes 200 mm of paper, which fits the 297 mm height of an A4
        // page.
        Scale->SetScale(25);
        Scale->SetAutoScale(false);
        Scale->SetUserBreak(true);
        Scale->SetUserBreakBy(5);
        auto* Log = Frame->GroupObjects()->AddClassToCollection<TQClass_DrawLog>();
        Log->SetElementPosition(200, 200, 1400, 2200);
        Log->GetBasic()->SetLayer(1);
        TQClass_LogTextMacro* Macro = Log->LogParams()->LogText()->LogTextMacro();
        Macro->SetTextType(TWB_WhatText::UserDef);
        // The macro names the same field that AddB1 fills in each layer record. Both spellings
        // have to agree for the descriptions to reach the printed log.
        Macro->SetTextMacro(QStringLiteral("$SOILDESC$"));
        auto List = CreateRoot<TQClass_LayoutList>();
        // The layout is handed over here, so all settings on it and on the elements inside it come
        // before this call.
        List->AtInsertLayout(0, std::move(Layout));
        const QString Path = FTempFolder.path() + QStringLiteral("/Logs.QLL");
        List->SaveQuarvoClassToFile(Path);
        return Path;
    }
};

TEST_F(PrintMainRoadTest, TheLogOfTheSelectedBoreholePrintsAsATwoPageA4PdfWithItsLayerTexts) {
    const int B1 = AddB1();
    StartAt(Borehole(B1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Graphics = Graphic();
    ASSERT_NE(Graphics, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Window->QOM_CheckDragDropFromExplorer({WriteList()});
    // Events still queued after the drop are handled before the page is asked what it shows.
    QCoreApplication::processEvents();
    ASSERT_TRUE(Graphics->GetActGRFPage()->GRFWin->IsLayoutListPage());

    const QString Output = FTempFolder.path() + QStringLiteral("/printed.pdf");
    std::vector<TPageItemTexts> Items;
    std::vector<QPoint> Sizes;
    QStringList Objects;
    // The handler runs in place of the modal dialog and copies what the test needs, because the
    // preview is at hand only during the command. Another dialog, such as an error message, leaves
    // its text in Shown, which the later assertion prints.
    ExecModalHandler = [&](QDialog& Dialog) {
        auto* Preview = qobject_cast<TDlgPrintPreview*>(&Dialog);
        if (!Preview) {
            Shown << DialogText(Dialog);
            return int(mrOk);
        }
        Preview->ApplicationEvents1Idle();
        for (int i = 0; i < Preview->PageManager().Count(); ++i) {
            Items.push_back(Preview->ItemTexts(i));
            Sizes.push_back(Preview->PageManager().Page(i).PageSize);
            Objects << Preview->PageManager().Page(i).ConnectedTo;
        }
        // "Print all", the printer set up to write a PDF file
        PrinterSetupDialogHook = [&Output](QPrinter&) {
            QuarvoPrinter().SetOutputFileName(Output);
            return true;
        };
        // The print run asks for its setup within this call. The hook is cleared right after it
        // because it holds a reference to the local Output.
        Preview->ToolbarButtonClick(2);
        PrinterSetupDialogHook = nullptr;
        return int(mrCancel);
    };
    // The handler must be in place before this command, and the collected lists are complete when
    // it returns.
    Graphics->ExecuteCommand(1008);
    ExecModalHandler = nullptr;

    // The loop below indexes the lists, so a wrong count has to end the test here. A count of 0
    // means that no preview with pages came up.
    ASSERT_EQ(Items.size(), 2u) << Shown.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < 2; ++i) {
        // Sizes are in hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm.
        EXPECT_EQ(Sizes[size_t(i)], QPoint(21000, 29700));
        EXPECT_EQ(Items[size_t(i)].PageOfLayout, QStringLiteral("%1/2").arg(i + 1));
        EXPECT_EQ(Objects[i], QStringLiteral("B1"));
    }
    // qpdf gives exit code 0 only when it finds neither errors nor warnings.
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Output}).ExitCode, 0);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), Output}).Output.trimmed(),
              QStringLiteral("2"));
    // Without a page range pdfinfo reports the size of the first page.
    const QString Info = RunPdfTool(QStringLiteral("pdfinfo"), {Output}).Output;
    EXPECT_TRUE(Info.contains(QStringLiteral("(A4)"))) << Info.toStdString();
    // Runs of white space become single blanks, so a description that the log column wraps, say
    // after "Topsoil with", is still found as one string.
    const QString Text = PdfText(Output).simplified();
    for (const auto& [Depth, Description] : B1Layers())
        EXPECT_TRUE(Text.contains(Description)) << Description.toStdString() << " in " << Text.toStdString();
}

} // namespace
} // namespace quarvo::test
