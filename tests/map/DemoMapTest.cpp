// The demo map and its layout: the first start stores "Demo map" in the archive of the demo database and writes the
// layout list "DemoMap.QLL" at the end of the graphic history; opened from there in the graphics window of the real
// main window on BH 1, the layout's picture shows the stored map on the extent of the demo objects, with the marker
// of every demo object at its coordinates and its name beside it.
#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "graphics/TWO_System.h"
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "map/MapDemoLayouts.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>

#include <algorithm>

namespace quarvo::test {
namespace {

using DemoMapTest = DemoFirstStartTest;

// The dark grey to black pixels of the rectangle that lie on no grid line (a row or column dark across the whole
// rectangle is a line of the map's grid, not a letter); the red markers are not dark in every channel.
int LabelInk(const QImage& AImage, const QRect& ARect) {
    const auto dark = [&](int AX, int AY) {
        const QRgb pixel = AImage.pixel(AX, AY);
        return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
    };
    const QRect box = ARect.intersected(AImage.rect());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!dark(x, y)) continue;
            bool row = true, column = true;
            for (int i = box.left(); i <= box.right() && row; ++i) row = dark(i, y);
            for (int i = box.top(); i <= box.bottom() && column; ++i) column = dark(x, i);
            if (!row && !column) ++ink;
        }
    return ink;
}

TEST_F(DemoMapTest, TheSiteMapShowsTheStoredMapWithEveryDemoObjectAtItsCoordinates) {
    FirstStart();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::exists(DataFolder + QLatin1String(DemoMapListFileName)));
    StartWindow();
    if (HasFatalFailure()) return;
    SelectDemoBorehole(1);
    if (HasFatalFailure()) return;
    TGRF_Page* page = nullptr;
    OpenFromHistory(DemoMapListFileName, page);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(page->GRFWin->IsLayoutListPage());
    TQClass_DrawVarPicture* picture = FindElement<TQClass_DrawVarPicture>(*page);
    ASSERT_NE(picture, nullptr);
    const auto* info = dynamic_cast<TADC_VYRAMapInfo*>(picture->VYRA_GetMapInfo());
    ASSERT_NE(info, nullptr) << "the picture shows a stored map";
    ASSERT_NE(dynamic_cast<TQClass_VYRA_Map*>(info->Map()), nullptr);

    // every object's marker where its coordinates lie in the displayed extent of the map's rectangle
    TQClass_Database* database =
        Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"))->GetDatabase();
    ASSERT_NE(database, nullptr);
    auto objects = CreateRoot<TQClass_Table>();
    database->PROJECT_GetLocationList(QStringLiteral("DEMO01"), *objects);
    // the six boreholes, the borehole described after SEP 1 and the borehole log
    ASSERT_EQ(objects->RecordCount(), 8);
    const TGIS_Extent extent = info->DisplayExtent();
    const TRect rect = info->MapLayoutRect;
    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const QColor marker(200, 20, 40);
    for (int i = 0; i < objects->RecordCount(); ++i) {
        TObjectLOCRegistry row;
        database->OBJECT_ReadLOCREG(QStringLiteral("DEMO01"),
                                    objects->GetRecord(i)->GetValue(QStringLiteral("LOCID")).toInt(), row, QString());
        SCOPED_TRACE(objects->GetRecord(i)->GetValue(QStringLiteral("LONGNAME")).toStdString());
        ASSERT_TRUE(row.XCOORD > extent.XMin && row.XCOORD < extent.XMax);
        ASSERT_TRUE(row.YCOORD > extent.YMin && row.YCOORD < extent.YMax);
        const double x = rect.Left + (row.XCOORD - extent.XMin) / extent.Width() * (rect.Right - rect.Left);
        const double y = rect.Top + (extent.YMax - row.YCOORD) / extent.Height() * (rect.Bottom - rect.Top);
        const QPoint at(world->ConWX(x), world->ConWY(y));
        ASSERT_TRUE(shown.rect().contains(at));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) found = Near(shown.pixelColor(at + QPoint(dx, dy)), marker, 30);
        EXPECT_TRUE(found) << "the marker at pixel " << at.x() << ", " << at.y();
        // the object's name right of its marker, as the map view labels it: dark text pixels off the grid lines
        EXPECT_GE(LabelInk(shown, QRect(at.x() + 6, at.y() - 9, 28, 16)), 12)
            << "no label right of pixel " << at.x() << ", " << at.y();
    }
}

} // namespace
} // namespace quarvo::test
