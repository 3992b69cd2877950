// A layout page that shows a stored map through a variable picture, for the layout tests, their pictures and the
// benchmark: the boreholes of the map fixture (red markers) over one site area (green), the picture at (200, 200)
// with 1600 by 1200 page units on layer 1 of an A4 layout.
#pragma once

#include "map/MapTestFixture.h"

#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "graphics/TQuarvoDC.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "primitives/QuarvoPalettes.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace quarvo::test {

// One site area south-west of the boreholes (EPSG 25832).
inline constexpr const char* SiteAreaGeoJSON =
    R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::25832"}},)"
    R"("features":[{"type":"Feature","properties":{"ID":"A1"},"geometry":)"
    R"({"type":"Polygon","coordinates":[[[500100,5540100],[500400,5540100],[500400,5540400],[500100,5540400],)"
    R"([500100,5540100]]]}}]})";

// Writes areas.geojson into the folder; its path, empty when it cannot be written.
inline QString WriteSiteAreas(const QString& AFolder) {
    const QString path = AFolder + QStringLiteral("/areas.geojson");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(SiteAreaGeoJSON);
    return path;
}

// "Boreholes" (red markers of 240 twips) over "Site areas" when an areas file is given.
inline std::unique_ptr<TQClass_VYRA_Map> BoreholeMap(const QString& APackage, const QString& AAreas = {}) {
    RegisterTestFileLayer();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    if (!AAreas.isEmpty()) {
        auto* areas = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        areas->SetFileName(AAreas);
        areas->LayerBasic()->SetDisplayName(QStringLiteral("Site areas"));
        areas->LayerBasic()->SetLayerConfigString(QStringLiteral("Area.Color=0xFF40A040\r\n"));
    }
    auto* boreholes = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    boreholes->SetFileName(APackage);
    boreholes->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    boreholes->LayerBasic()->SetLayerConfigString(
        QStringLiteral("Marker.Style=Circle\r\nMarker.Size=240\r\nMarker.Color=0xFFC81428\r\n"));
    return map;
}

struct TMapLayoutPage {
    std::unique_ptr<TQClass_Graphic> Page;
    TQClass_DrawVarPicture* Picture = nullptr;
    TQClass_VYRA_MapLayout* Layout = nullptr;

    // The map shown as the picture's stored map, prepared for the layout as the document archive prepares it.
    TQClass_VYRA_Map* ShowMap(std::unique_ptr<TQClass_VYRA_Map> AMap) const {
        TQClass_PictureDataSource* source = Picture->GetDataSource();
        source->SetPictureType(TGraphPictureType::gpt_adc);
        source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
        auto documents = CreateRoot<TQClass_DocumentItems>();
        TQClass_DocumentItem* document = documents->AddItem();
        document->SetADC_TYPE(QStringLiteral("QGM"));
        document->SetADC_NAME(QStringLiteral("Site map"));
        Picture->GraphicADCs->ADCList = std::move(documents);
        source->CurrentADCObject = document;
        Picture->BeforeADCPrepare();
        AMap->PrepareDrawQuarvoClass(document);
        TQClass_VYRA_Map* map = AMap.get();
        document->ADC_PRDATA = std::move(AMap);
        return map;
    }

    TADC_VYRAMapInfo* Info() const { return dynamic_cast<TADC_VYRAMapInfo*>(Picture->VYRA_GetMapInfo()); }

    // The whole page at one pixel per page unit.
    QImage Render() const {
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        Page->StretchDraw(dc, TQL_DrawOptions{}, TRect{0, 0, 2100, 2970}, false);
        return image;
    }
};

inline TMapLayoutPage MakeMapLayoutPage() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TMapLayoutPage page;
    page.Page = CreateRoot<TQClass_Graphic>();
    page.Page->SetIsLayout(true);
    page.Page->GraphicLayers()->Layers()->CreateVisTab();
    page.Picture = dynamic_cast<TQClass_DrawVarPicture*>(
        page.Page->GraphicObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    if (!page.Picture) return page;
    page.Picture->SetElementPosition(200, 200, 1600, 1200);
    page.Picture->GetBasic()->SetLayer(1);
    page.Layout = dynamic_cast<TQClass_VYRA_MapLayout*>(page.Picture->GetVYRAMapLayout());
    return page;
}

// The decorations of the pictures and the end-to-end test: a scale bar below the map, the legend right of it and
// the north arrow in the element's corner.
inline void ShowAllDecorations(TQClass_VYRA_MapLayout& ALayout) {
    ALayout.ScaleBar()->SetDrawScaleBar(true);
    ALayout.ScaleBar()->SetX1(0);
    ALayout.ScaleBar()->SetY1(1290);
    ALayout.Legend()->SetDrawLegend(true);
    ALayout.Legend()->SetXOffset(1380);
    ALayout.Legend()->SetXWide(300);
    ALayout.NorthArrow()->SetDrawNorthArrow(true);
}

} // namespace quarvo::test
