/*
 * Writes a demo map into the documents of a database and a layout list file that displays it.
 * AddDemoMap runs both steps; map and layout are joined only by DemoMapName, so both sides must
 * use the same name. Each writer returns false and leaves the existing map or file as it is when
 * its target is already there. The extent of the layout is computed from the coordinates of the
 * project's objects, so these must be in the database first.
 */
#include "map/MapDemoLayouts.h"

#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "logs/LogDemoLayouts.h"
#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The map system of the demo's coordinates, the margin around the objects and the step of extent and grid (m).
constexpr quint32 DemoMapEPSG = 25832;
constexpr double DemoMapMargin = 50;
constexpr double DemoMapStep = 50;

} // namespace

bool WriteDemoMap(TQClass_Database& ADatabase) {
    // The document tables are checked or created first, because the name search below reads from
    // the documents.
    ADatabase.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    if (ADatabase.DOCUMENTS_MapNameExists(QLatin1String(DemoMapName))) return false;
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapsManager_PrepareDefaultsNonVisual(false, DemoMapEPSG);
    auto* objects = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
    objects->LayerBasic()->SetDisplayName(QStringLiteral("Demo objects"));
    // stored unbuilt: the layer keeps the style and label it is given here; the label is the object's name, as the
    // map view and the object tree show it (the demo objects have no short names)
    objects->LayerBasic()->SetLayerConfigString(QStringLiteral(
        "Marker.Style=Circle\r\nMarker.Size=160\r\nMarker.Color=0xFFC81428\r\nLabel.Field={LONGNAME}\r\n"
        "Label.OutlineWidth=2\r\n"));
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_TYPE(QStringLiteral("QGM"));
    item->SetADC_FILE(QString());
    item->SetADC_NAME(QLatin1String(DemoMapName));
    item->SetADC_DATETIME(Now());
    item->SetADC_DESC(QStringLiteral("DOC_MAP"));
    item->SetADCLink_DatabaseName(ADatabase.DatabaseName());
    item->SetADCLink_PRJID(QStringLiteral("DBDEF"));
    item->SetADCLink_INVID(QStringLiteral("DATABASE"));
    auto content = std::make_unique<TQuarvoStream>();
    map->SaveQuarvoClassToStream(*content);
    // The size has to be read before the next line moves the stream into the item and leaves
    // content null.
    item->SetADC_SIZE(int(content->Size()));
    item->ADC_DATA = std::move(content);
    auto documents = CreateRoot<TQClass_DocumentsOfObject>();
    // The same pair of identifiers as in the item's link above, so the item and the folder it goes
    // into name the same owner.
    documents->PRJID = QStringLiteral("DBDEF");
    documents->INVID = QStringLiteral("DATABASE");
    documents->LinkType = TADC_TreeEntryType::AdcTet_Database;
    ADatabase.DOCUMENTS_AddDocumentToFolder(*item, *documents, QStringLiteral("Maps"));
    return true;
}

// Builds the layout from the outside in: a frame, in its group the object name and the picture,
// and in the picture the map layout with extent, grid and scale bar. The raw pointers refer to
// parts held by the layout, so an exception on the way frees them along with it.
std::unique_ptr<TQClass_Graphic> CreateDemoMapLayout(double AXMin, double AYMin, double AXMax, double AYMax) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetLListID(1);
    layout->SetDescription(QStringLiteral("Site map"));
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1900, 1900);
    frame->GetBasic()->SetLayer(1);
    AddDemoObjectName(*frame->GroupObjects(), 200, 120);
    auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(
        frame->GroupObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    if (!picture) throw Exception(QStringLiteral("the demo map layout has no variable picture"));
    picture->SetElementPosition(200, 200, 1650, 1100);
    picture->GetBasic()->SetLayer(1);
    TQClass_PictureDataSource* source = picture->GetDataSource();
    source->SetPictureType(TGraphPictureType::gpt_adc);
    source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
    source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_database);
    // The picture finds its map by the document name under which WriteDemoMap stores it.
    source->SetPictureSourceMacro(QLatin1String(DemoMapName));
    auto* mapLayout = dynamic_cast<TQClass_VYRA_MapLayout*>(picture->GetVYRAMapLayout());
    if (!mapLayout) throw Exception(QStringLiteral("the demo map layout has no map layout"));
    TQClass_VYRA_MapLayoutExtent* extent = mapLayout->Extent();
    extent->SetUserExtent({AXMin, AYMin, AXMax, AYMax});
    extent->SetUseUserExtent(true);
    extent->SetRoundMapLimits(true);
    extent->SetRoundStep(DemoMapStep);
    // The grid is optional: if the collection yields no such frame, the layout goes without it,
    // whereas a missing picture or map layout raises.
    if (auto* grid = dynamic_cast<TQClass_SitePlanFrame*>(
            mapLayout->Frames()->AddClassToCollection(TQClass_SitePlanFrame::Class())))
        grid->Grid()->SetGridStep(DemoMapStep);
    mapLayout->ScaleBar()->SetDrawScaleBar(true);
    mapLayout->ScaleBar()->SetX1(0);
    mapLayout->ScaleBar()->SetY1(1150);
    return layout;
}

bool WriteDemoMapList(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder) {
    const QString fileName = QDir(AFolder).filePath(QLatin1String(DemoMapListFileName));
    if (QFileInfo::exists(fileName)) return false;
    auto objects = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectID, *objects);
    // The limits start inverted, so the first object with coordinates sets both ends, and they
    // stay inverted if there is none.
    double xMin = HUGE_VAL, yMin = HUGE_VAL, xMax = -HUGE_VAL, yMax = -HUGE_VAL;
    for (int i = 0; i < objects->RecordCount(); ++i) {
        // A new row for each object, so that no coordinates carry over from the one before.
        TObjectLOCRegistry row;
        ADatabase.OBJECT_ReadLOCREG(AProjectID, objects->GetRecord(i)->GetValue(QStringLiteral("LOCID")).toInt(), row,
                                    QString());
        if (!row.HasCoordinates()) continue;
        xMin = std::min(xMin, row.XCOORD);
        xMax = std::max(xMax, row.XCOORD);
        yMin = std::min(yMin, row.YCOORD);
        yMax = std::max(yMax, row.YCOORD);
    }
    // A single object gives equal limits and passes; only a list without any coordinates raises,
    // before a file is written.
    if (xMin > xMax) throw Exception(QStringLiteral("the demo map has no object with coordinates"));
    // The margin is applied before rounding outwards to the step. For a single object at 1020 the
    // lower limit is floor(970 / 50) * 50 = 950 and the upper one ceil(1070 / 50) * 50 = 1100, so
    // even one point gets an extent of at least 100 m.
    const auto down = [](double AValue) { return std::floor((AValue - DemoMapMargin) / DemoMapStep) * DemoMapStep; };
    const auto up = [](double AValue) { return std::ceil((AValue + DemoMapMargin) / DemoMapStep) * DemoMapStep; };
    auto list = CreateRoot<TQClass_LayoutList>();
    list->AtInsertLayout(0, CreateDemoMapLayout(down(xMin), down(yMin), up(xMax), up(yMax)));
    list->SaveQuarvoClassToFile(fileName);
    // Comes after saving, so an exception while saving leaves no history entry for the file.
    AddDemoFileToGraphicHistory(fileName, false);
    return true;
}

void AddDemoMap(TQClass_Database& ADatabase, const QString& AProjectID) {
    const QString folder = DemoDatabaseFolder(ADatabase);
    // Without a folder neither part is written, not even the map in the database.
    if (folder.isEmpty()) return;
    // The result is not used: a map that already exists does not keep the list file from being
    // written. An exception, however, ends both steps.
    WriteDemoMap(ADatabase);
    WriteDemoMapList(ADatabase, AProjectID, folder);
}

} // namespace quarvo
