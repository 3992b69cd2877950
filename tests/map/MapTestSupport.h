// Boreholes for query layers: a table of three boreholes as an object query delivers them (INVID, XCOORD, YCOORD,
// EPSG, NAME, DRILLED), two in WGS 84 at (9, 50) and (8, 49) and one in Gauss-Krüger zone 3 at (3480000, 5500000),
// a map whose query layer shows them, and the user template of a borehole table in a database.
//
// The site of the map tests, a project database with the same boreholes, is in MapSiteTestSupport.h: it stands on
// the test framework, which the shots and the benchmarks that include this header do not have.
#pragma once

#include "database/object/TQClass_Database.h"
#include "shell/TQOM_Elementar.h"

#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_QQWhere.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDateTime>

#include <memory>

namespace quarvo::test {

// The third borehole's id holds an apostrophe.
inline std::unique_ptr<TQClass_Table> BoreholeRows() {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("INVID"), 20, QString());
    defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
    defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    defs->AddTextFieldDef(QStringLiteral("NAME"), 40, QString());
    defs->AddDateFieldDef(QStringLiteral("DRILLED"), QString());
    struct TRow {
        const char* ID;
        double X, Y;
        int EPSG;
        const char* Name;
    };
    const TRow rows[] = {{"PRJ001:1", 9, 50, 4326, "B 1"},
                         {"PRJ001:2", 8, 49, 4326, "B 2"},
                         {"PRJ001:O'3", 3480000, 5500000, 31467, "B 3"}};
    int day = 1;
    for (const TRow& row : rows) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::fromUtf8(row.ID));
        record->SetValueReal(1, row.X);
        record->SetValueReal(2, row.Y);
        record->SetValueInt(3, row.EPSG);
        record->SetValue(4, QString::fromUtf8(row.Name));
        record->SetValueDate(5, FromQDateTime(QDateTime(QDate(2026, 3, day++), QTime(0, 0))));
    }
    return table;
}

// Labels the query layer's shapes with the field and shows them in the viewer over the layer's extent widened by a
// tenth on each side.
inline void ShowQueryLayer(TQClass_VYRA_LayerQuery& ALayer, IGIS_Viewer& AViewer, const QString& ALabelField) {
    TGIS_LayerVector* shapes = ALayer.TatukVectorLayer();
    if (!shapes) return;
    shapes->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), ALabelField);
    TGIS_Extent extent = shapes->Extent();
    const double dx = (extent.XMax - extent.XMin) / 10;
    const double dy = (extent.YMax - extent.YMin) / 10;
    AViewer.SetVisibleExtent({extent.XMin - dx, extent.YMin - dy, extent.XMax + dx, extent.YMax + dy});
}

// A map in that system whose one query layer "Boreholes" shows the table in the map's system, labelled with NAME,
// drawn into the viewer (400 × 300).
inline std::unique_ptr<TQClass_VYRA_Map> BoreholeQueryMap(TQClass_Table& ARows, quint32 AEPSG,
                                                          const std::shared_ptr<IGIS_Viewer>& AViewer) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->MapSettings()->SetEPSGCode(AEPSG);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    layer->ForeignTable = &ARows;
    AViewer->SetSize(QSize(400, 300));
    map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    ShowQueryLayer(*layer, *AViewer, QStringLiteral("NAME"));
    return map;
}

// A map of the database in that system with the query of the object-manager node as its layer, labelled with the
// objects' long names, drawn into the viewer (400 × 300). The layer is the map's first; a layer the map refused
// leaves the map without one.
inline std::unique_ptr<TQClass_VYRA_Map> NodeQueryMap(TQOM_Elementar& ANode, TQClass_Database& ADatabase, quint32 AEPSG,
                                                      const std::shared_ptr<IGIS_Viewer>& AViewer) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->CurrentDB = &ADatabase;
    map->MapSettings()->SetEPSGCode(AEPSG);
    AViewer->SetSize(QSize(400, 300));
    map->RenderMap(AViewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    TQClass_VYRA_LayerQuery* layer = map->PrepareQuarvoQueryLayerFromQOMNode(&ANode);
    if (TGIS_LayerVector* shapes = layer ? layer->TatukVectorLayer() : nullptr)
        for (int i = 0; i < shapes->FieldCount(); ++i)
            if (shapes->FieldInfo(i).Name.toUpper().endsWith(QStringLiteral("LONGNAME"))) {
                ShowQueryLayer(*layer, *AViewer, shapes->FieldInfo(i).Name);
                break;
            }
    return map;
}

// A user template over the table of boreholes with the columns PRJ_ID, LOCID, INVID, XC, YC and EP (all rows with
// LOCID 1 or above): object id and INVID from INVID, X, Y and EPSG from XC, YC and EP; without the object-id field
// when AWithOID is false.
inline void FillBoreholeQuery(TQClass_QQQuery& AQuery, const QString& ATable, bool AWithOID = true) {
    AQuery.InitSimpleLocQuery(ATable, ATable + QStringLiteral(".LOCID"), QStringLiteral(">= 1"), true);
    TQClass_QQSingleQuery* single = AQuery.FirstSingleQuery();
    single->Tables()->Table(0)->SetTableName(ATable);
    single->Where()->Or(0)->Ands()->And(0)->SetFieldName(ATable + QStringLiteral(".LOCID"));
    single->TemplateDef()->TemplateJoin()->SetFrom(ATable);
    TQClass_QQTemplateDestFields& dest = *single->TemplateDef()->TemplateDestFields();
    dest.SetDestOIDField(AWithOID ? ATable + QStringLiteral(".INVID") : QString());
    dest.SetDestINVIDField(ATable + QStringLiteral(".INVID"));
    dest.SetDestXCOORDField(ATable + QStringLiteral(".XC AS X"));
    dest.SetDestYCOORDField(ATable + QStringLiteral(".YC AS Y"));
    dest.SetDestEPSGField(ATable + QStringLiteral(".EP AS EPSG"));
}

} // namespace quarvo::test
