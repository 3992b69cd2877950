// B1 stored through the site object in an SQLite project database and its log opened in the graphics window of the
// real main window: the layout list of the log fixture (one single-object frame at 1:25 with a user break of 5 m)
// takes the borehole selected in the tree, and the page at zoom to page shows the layer boundary at 1.20 m.
#include "editors/EditorTestSupport.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TWO_System.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawLog.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvo::test {
namespace {

class B1LogThroughMainWindowTest : public EditorTest {
protected:
    // B1 of "QVBORE" with the six layers of the log fixture (the layer table holds the depth of each bottom).
    int AddB1() {
        return WriteNewObject(Database(), EditorProjectID, QStringLiteral("QVBORE"),
                              [](TQClass_QuarvoObject& AObject) {
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"),
                                                                  true);
                                  TQClass_Table* layers = AObject.TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
                                  const int depth = layers->FindFieldIndex(QStringLiteral("DEPTH"));
                                  for (const TB1Layer& layer : B1Layers())
                                      layers->TableData()
                                          ->AppendRecord(layers->TableData()->RecordIDs_GetFreeRecordID(), true)
                                          ->SetValue(depth, QString::number(layer.To, 'f', 2));
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    // The fixture's layout as a list of one layout: the frame at 1:25, 5 m a page, the log column.
    QString WriteList() const {
        const QString path = FTempFolder.path() + QStringLiteral("/B1 log.QLL");
        WriteB1LayoutList(path, QStringLiteral("B1 log"), TB1Fixture::LogXWide);
        return path;
    }
};

TEST_F(B1LogThroughMainWindowTest, TheLogOfTheSelectedBoreholeShowsItsBoundaryAtItsDepth) {
    const int b1 = AddB1();
    Query().TreeViewUI_ExpandNode(true);
    TQOMDB_Object* node = Query().GetLocationNode(EditorProjectID, b1);
    ASSERT_NE(node, nullptr);
    Window->resize(1400, 1200);
    StartGraphicsAt(*node);
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    graphic->LoadFile(WriteList(), false, true, true);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    TQGPaintForm* surface = page->GRFWin;
    ASSERT_TRUE(surface->IsLayoutListPage());

    TQClass_DrawLog* log = nullptr;
    TAllElementsEnumerator all(page->Graphic()->GraphicObjects());
    while (all.MoveNext() && !log) log = dynamic_cast<TQClass_DrawLog*>(all.GetCurrent());
    ASSERT_NE(log, nullptr);
    TQL_ProblemInfo problem;
    log->GetProblemInfo(problem);
    ASSERT_TRUE(log->CalcOK) << int(log->CalcError) << " pictures " << log->PictCount() << " problem "
                             << problem.TheProblem << " object " << (log->DATA_GetObject(0) != nullptr);
    EXPECT_EQ(log->PictCount(), 6);
    EXPECT_EQ(log->CALC_GetPageCount(), 2) << "5 m a page";

    surface->ZoomToPage();
    surface->viewport()->repaint();
    QCoreApplication::processEvents();
    const auto world = surface->CreateScreenWorld();
    const int x = (log->GetBasic()->BeginPX() + log->GetBasic()->XPos() + log->InnerRight) / 2;
    const int y = log->GetBasic()->BeginPY() + int(std::lround(1.20 / 0.0025));
    const QPoint at(world->ConWX(x), world->ConWY(y));
    const QImage shown = surface->BackBuffer();
    ASSERT_TRUE(shown.rect().contains(at)) << shown.width() << " x " << shown.height();
    bool boundary = false;
    for (int dy = -1; dy <= 1 && !boundary; ++dy) boundary = shown.pixelColor(at + QPoint(0, dy)) == QColor(Qt::black);
    EXPECT_TRUE(boundary) << "the boundary at 1.20 m at " << at.x() << ", " << at.y();
    bool above = false;
    const QPoint between(at.x(), world->ConWY(y - 200));
    above = shown.pixelColor(between) == QColor(Qt::black);
    EXPECT_FALSE(above) << "no boundary half a metre higher";
}

} // namespace
} // namespace quarvo::test
