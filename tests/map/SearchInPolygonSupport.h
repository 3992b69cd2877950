// The map of the search in polygons, in UTM zone 32 (EPSG 25832): the polygon layer "Zones" with two overlapping
// squares (0…100 and 50…150) and a third apart (300…400), the line layer "Roads" with one line along y = 200, and the
// object layer "Objects" over four points: P1 (75, 75) inside both squares, P2 (20, 20) inside the first, P3
// (155, 100) 5 units outside the second and P4 (350, 50) inside the third. The first two zones are selected. A
// buffer of 10 around the selected zones therefore holds P1, P2 and P3 once each.
#pragma once

#include "map/MapTopologySupport.h"

#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/search/Dlg_VYRA_SearchInPolygon.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QPointF>

namespace quarvo::test {

inline const QPointF SearchObjectPoints[4] = {{75, 75}, {20, 20}, {155, 100}, {350, 50}};

struct TSearchInPolygonMap {
    std::shared_ptr<TGIS_ViewerBmp> Viewer = std::make_shared<TGIS_ViewerBmp>();
    std::unique_ptr<TQClass_Table> Rows;
    std::unique_ptr<TQClass_VYRA_Map> Map;

    TSearchInPolygonMap() {
        RegisterTestShapeLayer();
        Rows = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* defs = Rows->TableStructure()->GetFieldDefs();
        defs->AddTextFieldDef(QStringLiteral("INVID"), 20, QString());
        defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
        defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
        defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
        defs->AddTextFieldDef(QStringLiteral("NAME"), 40, QString());
        for (int i = 0; i < 4; ++i) {
            TQClass_Record* record = Rows->AppendRecord();
            record->SetValue(0, QStringLiteral("PRJ001:%1").arg(i + 1));
            record->SetValueReal(1, SearchObjectPoints[i].x());
            record->SetValueReal(2, SearchObjectPoints[i].y());
            record->SetValueInt(3, 25832);
            record->SetValue(4, QStringLiteral("P%1").arg(i + 1));
        }
        Map = CreateRoot<TQClass_VYRA_Map>();
        Map->MapSettings()->SetEPSGCode(25832);
        const auto addShapes = [&](const QString& AName, const QStringList& AShapes) {
            auto* layer = Map->VYRA_Layers()->AddClassToCollection<TTestShapeLayer>();
            layer->LayerBasic()->SetDisplayName(AName);
            layer->Shapes = AShapes;
        };
        addShapes(QStringLiteral("Zones"), {Square(0, 0, 100), Square(50, 50, 100), Square(300, 0, 100)});
        addShapes(QStringLiteral("Roads"), {QStringLiteral("LINESTRING (0 200, 400 200)")});
        auto* objects = Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
        objects->LayerBasic()->SetDisplayName(QStringLiteral("Objects"));
        objects->ForeignTable = Rows.get();
        Viewer->SetSize(QSize(400, 300));
        Map->RenderMap(Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        for (qint64 id : {1, 2}) Zones()->GetShape(id)->SetIsSelected(true);
    }
    TGIS_LayerVector* Zones() const { return Map->GetQuarvoLayerVector(QStringLiteral("Zones"))->TatukVectorLayer(); }
    TQClass_VYRA_LayerElementarVector* Objects() const { return Map->GetQuarvoLayerVector(QStringLiteral("Objects")); }
    // The NAME of every selected object.
    QStringList SelectedObjects() const {
        QStringList names;
        Objects()->TatukVectorLayer()->Loop(nullptr, QStringLiteral("GIS_Selected = True"), [&](TGIS_Shape& AShape) {
            names << AShape.GetField(QStringLiteral("NAME")).toString();
            return true;
        });
        return names;
    }
};

// The dialog on the map with automatic preview, the selected zones, a buffer of 10 and the objects chosen, shown
// at 494 × 409.
inline void SetupSearchOnZones(TDlgVYRASearchInPolygon& ADialog, TSearchInPolygonMap& AMap) {
    ADialog.SetupEdits(AMap.Map.get(), QPoint(20, 20));
    ADialog.Cbx_QuarvoLayer->setCurrentIndex(ADialog.Cbx_QuarvoLayer->findText(QStringLiteral("Objects")));
    ADialog.Cbx_BaseLayer->setCurrentIndex(ADialog.Cbx_BaseLayer->findText(QStringLiteral("Zones")));
    ADialog.Check_UseBuffer->setChecked(true);
    ADialog.SpinEdit_Buffer->SetIntValue(10);
    ADialog.Check_AutoRefresh->setChecked(true);
    ADialog.show();
    ADialog.resize(494, 409);
}

} // namespace quarvo::test
