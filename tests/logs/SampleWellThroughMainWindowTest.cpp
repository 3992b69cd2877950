// B1 of the test borehole type stored through the site object in an SQLite project database with two samples and a well
// (a borehole of 300 mm to 3 m, a casing of 100 mm to 2 m and a screen below it), and the layout of the log fixture
// with the log, the sample column and the well column opened in the graphics window of the real main window: the
// columns calculate from the stored tables and the page at zoom to page matches its reference picture.
#include "logs/TestBoreholeColumnsFixture.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_WellParams.h"
#include "support/ImagesMatch.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class SampleWellThroughMainWindowTest : public TestBoreholeEditorTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
    QString SystemLibrarySources() override { return TestBoreholeWithColumnTables(FSources.path(), SyslibFolder); }
    static TQClass_Record* Append(TQClass_Table* ATable) {
        return ATable->TableData()->AppendRecord(ATable->TableData()->RecordIDs_GetFreeRecordID(), true);
    }
    // B1 with the six layers of the log fixture, the samples 1.00-1.50 and 4.00-4.20 and a well of one version: a
    // borehole of 300 mm to 3 m, a casing of 100 mm to 2 m and a screen of 100 mm below it to 3 m.
    int AddB1() {
        return WriteNewObject(
            Database(), EditorProjectID, TestBoreholeType,
            [](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"), true);
                TQClass_Table* layers = AObject.TABLES_TableNeeded(QStringLiteral("IBBOFLD"));
                for (const TB1Layer& layer : B1Layers())
                    Values(Append(layers), {{"DEPTH", QString::number(layer.To, 'f', 2)}});
                TQClass_Table* samples = AObject.TABLES_TableNeeded(QStringLiteral("TBSMPL"));
                Values(Append(samples), {{"INVID", QStringLiteral("S1")},
                                         {"INVZBEG", QStringLiteral("1.00")},
                                         {"INVZEND", QStringLiteral("1.50")},
                                         {"INVNAME", QStringLiteral("S1")}});
                Values(Append(samples), {{"INVID", QStringLiteral("S2")},
                                         {"INVZBEG", QStringLiteral("4.00")},
                                         {"INVZEND", QStringLiteral("4.20")},
                                         {"INVNAME", QStringLiteral("S2")}});
                Values(AObject.TABLES_TableNeeded(26)->AppendRecord(), {{"INTV", QStringLiteral("1")},
                                                                        {"INTVNAME", QStringLiteral("V1")},
                                                                        {"INTCNT", QStringLiteral("0")}});
                Values(AObject.TABLES_TableNeeded(27)->AppendRecord(), {{"INTV", QStringLiteral("1")},
                                                                        {"BLBEG", QStringLiteral("0")},
                                                                        {"BLEND", QStringLiteral("3")},
                                                                        {"BLWIDE", QStringLiteral("300")}});
                for (const auto& [top, bottom] : {std::pair{"0", "2"}, std::pair{"2", "3"}})
                    Values(AObject.TABLES_TableNeeded(29)->AppendRecord(), {{"INTV", QStringLiteral("1")},
                                                                            {"TOURID", QStringLiteral("1")},
                                                                            {"ELBEG", QLatin1String(top)},
                                                                            {"ELEND", QLatin1String(bottom)},
                                                                            {"ELWIDE", QStringLiteral("100")}});
                // versioned well tables are written only when marked as changed
                for (const int type : {26, 27, 29}) {
                    TQClass_Table* versions = AObject.TABLES_TableNeeded(type);
                    for (int i = 0; i < versions->RecordCount(); ++i)
                        versions->GetRecord(i)->SetRecordState(TRecordState::trst_update);
                    versions->TableData()->WasUpdateC = true;
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    // The fixture's layout as a list of one layout: the frame at 1:25, 5 m a page, a narrower log, the sample column
    // and the well column beside it.
    QString WriteList() const {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(QStringLiteral("B1 log with samples and well"));
        layout->SetLListID(1);
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        frame->SetElementPosition(TB1Fixture::FrameBounds);
        frame->GetBasic()->SetLayer(1);
        TQClass_ScaleParams* scale = frame->INFO_GetScaleParams();
        scale->SetScale(25);
        scale->SetAutoScale(false);
        scale->SetUserBreak(true);
        scale->SetUserBreakBy(5);
        auto column = [&](auto* AColumn, int AX, int AWide) {
            AColumn->SetElementPosition(AX, TB1Fixture::LogYPos, AWide, TB1Fixture::LogYWide);
            AColumn->GetBasic()->SetLayer(1);
        };
        column(frame->GroupObjects()->AddClassToCollection<TQClass_DrawLog>(), TB1Fixture::LogXPos, 700);
        column(frame->GroupObjects()->AddClassToCollection<TQClass_DrawSamples>(), 920, 220);
        auto* well = frame->GroupObjects()->AddClassToCollection<TQClass_DrawWell>();
        column(well, 1160, 720);
        well->WellParams()->WellSourceOptions()->SetWellSource_Intv(1);
        auto list = CreateRoot<TQClass_LayoutList>();
        list->AtInsertLayout(0, std::move(layout));
        const QString path = FTempFolder.path() + QStringLiteral("/B1 samples and well.QLL");
        list->SaveQuarvoClassToFile(path);
        return path;
    }
    template <class T> static T* Find(TQClass_Graphic& AGraphic) {
        TAllElementsEnumerator all(AGraphic.GraphicObjects());
        while (all.MoveNext())
            if (auto* found = dynamic_cast<T*>(all.GetCurrent())) return found;
        return nullptr;
    }
    static std::string Problem(TQClass_GraphicElementar& AElement) {
        TQL_ProblemInfo problem;
        AElement.GetProblemInfo(problem);
        return QStringLiteral("error %1 problem %2").arg(int(AElement.CalcError)).arg(problem.TheProblem).toStdString();
    }
};

TEST_F(SampleWellThroughMainWindowTest, TheColumnsOfTheSelectedBoreholeMatchTheirReference) {
    const int b1 = AddB1();
    Query(QString()).TreeViewUI_ExpandNode(true);
    TQOMDB_Object* node = Query(QString()).GetLocationNode(EditorProjectID, b1);
    ASSERT_NE(node, nullptr);
    Window->resize(1400, 1200);
    StartAt(*node, TMethodIdent::CWT_GrfMain);
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    graphic->QuickView_Off(true);
    graphic->LoadFile(WriteList(), false, true, true);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    TQGPaintForm* surface = page->GRFWin;
    ASSERT_TRUE(surface->IsLayoutListPage());

    auto* log = Find<TQClass_DrawLog>(*page->Graphic());
    auto* samples = Find<TQClass_DrawSamples>(*page->Graphic());
    auto* well = Find<TQClass_DrawWell>(*page->Graphic());
    ASSERT_TRUE(log && samples && well);
    ASSERT_TRUE(log->CalcOK) << Problem(*log);
    ASSERT_TRUE(samples->CalcOK) << Problem(*samples);
    ASSERT_TRUE(well->CalcOK) << Problem(*well);
    EXPECT_EQ(samples->PictCount(), 2);
    EXPECT_EQ(log->CALC_GetPageCount(), 2) << "5 m a page";

    surface->ZoomToPage();
    surface->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ImagesMatch(surface->BackBuffer(), QStringLiteral("b1_sample_well_window.png"), 8, 0.2));
}

} // namespace
} // namespace quarvo::test
