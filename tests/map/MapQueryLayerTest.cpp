// Query layers: the class numbers of the map, the statement hash, and layers built from a caller's table on a map
// in another system (placement, attributes, selection by click, flashing, the web export).
#include "map/MapTestFixture.h"
#include "map/MapTestSupport.h"
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "map/RegisterClassIds_map.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks the map's registered class numbers against a fixed table, the statement hash against
// known values, and query layers built from an in-memory table. The registry cases look classes up
// by number and by name and compare their bases. The layer cases share a fixture that makes fresh
// borehole rows for each test; TableLayer then renders an empty map and lets it build a layer over
// those rows. Each call of TableLayer replaces the fixture's map and viewer, so a layer pointer
// from an earlier call must not be used after it. Tests that change the rows do so before the
// build that is to see them.
struct TClassRow {
    quint16 Number;
    const char* Name;
    const char* Base;
    // The class comes with a later map issue; that issue removes the mark.
    bool Waiting;
};

// The stored class numbers of the map model, with the base of each class.
const TClassRow ClassRows[] = {
    {659, "TQClass_CommandScript", "TQ_Quarvo", false},
    {660, "TQClass_CommandScripts", "TQ_Quarvo", false},
    {682, "TQClass_VYRA_LayerADC", "TQClass_VYRA_LayerElementarVector", false},
    {683, "TQClass_VYRA_Layers", "TQ_Quarvo", false},
    {684, "TQClass_VYRA_Map", "TQ_Quarvo", false},
    {685, "TQClass_VYRA_LayerElementar", "TQ_Quarvo", false},
    {686, "TQClass_VYRA_LayerQuery", "TQClass_VYRA_LayerElementarVector", false},
    {687, "TQClass_VYRA_LayerBasic", "TQ_Quarvo", false},
    {688, "TQClass_VYRA_ObjectMethod", "TQ_Quarvo", false},
    {689, "TQClass_VYRA_SingleObjectMethods", "TQ_Quarvo", false},
    {770, "TQClass_VYRA_LayerConfig", "TQ_Quarvo", false},
    {778, "TQClass_VYRA_MapSettings", "TQ_Quarvo", false},
    {782, "TQClass_VYRA_MapLayoutExtent", "TQ_Quarvo", false},
    {783, "TQClass_VYRA_MapLegend", "TQ_Quarvo", false},
    {814, "TQClass_VYRA_LayerCrossSection", "TQClass_VYRA_LayerElementarVector", false},
    {884, "TQClass_VYRA_MapLayout", "TQ_Quarvo", false},
    {954, "TQClass_VYRA_MapSearchQuery", "TQ_Quarvo", false},
    {955, "TQClass_VYRA_MapSearchRequiredLayer", "TQ_Quarvo", false},
    {956, "TQClass_VYRA_MapSearchRequiredLayers", "TQ_Quarvo", false},
    {957, "TQClass_VYRA_MapScaleBar", "TQ_Quarvo", false},
    {958, "TQClass_SurferScriptContainer", "TQ_Quarvo", false},
    {959, "TQClass_InterpolationExport", "TQ_Quarvo", false},
    {960, "TQClass_VYRA_Behavior", "TQ_Quarvo", false},
    {961, "TQClass_VYRA_BehaviorSelection", "TQ_Quarvo", false},
    {962, "TQClass_VYRA_BehaviorSearchMarker", "TQ_Quarvo", false},
    {967, "TQClass_VYRA_QuickSearchParams", "TQ_Quarvo", false},
    {968, "TQClass_VYRA_BehaviorQuickSearch", "TQ_Quarvo", false},
    {969, "TQClass_CrossSectionRef", "TQ_Quarvo", false},
    {970, "TQClass_CrossSectionRefs", "TQ_Quarvo", false},
    {1011, "TQClass_VYRA_Geometry", "TQ_Quarvo", false},
    {1013, "TQClass_VYRA_TSQLinkSource", "TQ_Quarvo", false},
    {1014, "TQClass_VYRA_TSQLayerSource", "TQ_Quarvo", false},
    {1015, "TQClass_VYRA_TSQSource", "TQ_Quarvo", false},
    {1016, "TQClass_VYRA_TSQSources", "TQ_Quarvo", false},
    {1017, "TQClass_VYRA_TopoOperation", "TQ_Quarvo", false},
    {1024, "TQClass_VYRA_BehaviorSenSubMap", "TQ_Quarvo", false},
    {1026, "TQClass_VYRA_TopoOperations", "TQ_Quarvo", false},
    {1027, "TQClass_VYRA_TopoProcess", "TQ_Quarvo", false},
    {1028, "TQClass_VYRA_TopoProcesses", "TQ_Quarvo", false},
    {1030, "TQClass_VYRA_TopoOperationParams", "TQ_Quarvo", false},
    {1031, "TQClass_VYRA_BufferedSectionPoints", "TQ_Quarvo", false},
    {1032, "TQClass_VYRA_BufferOptions", "TQ_Quarvo", false},
    {1033, "TQClass_VYRA_CompareOptions", "TQ_Quarvo", false},
    {1126, "TQClass_VYRA_SpecialParams", "TQ_Quarvo", false},
    {1140, "TQClass_VYRA_TMSConfig", "TQ_Quarvo", false},
    {1210, "TQClass_VYRA_LayerElementarVector", "TQClass_VYRA_LayerElementar", false},
    {1239, "TQClass_VYRA_MapObjectLink", "TQ_Quarvo", false},
    {1242, "TQClass_VYRA_MapObjectLinks", "TQ_Quarvo", false},
    {1247, "TQClass_VYRA_MapNorthArrow", "TQ_Quarvo", false},
    {1350, "TQClass_VYRA_WebMapSettings", "TQ_Quarvo", false},
    {1353, "TQClass_VYRA_MapAction", "TQ_Quarvo", false},
    {1354, "TQClass_VYRA_MapActions", "TQ_Quarvo", false},
    {1355, "TQClass_VYRA_MapAction_ListMaps", "TQClass_VYRA_MapAction", false},
    {1361, "TQClass_VYRA_MapLegend_LayerOptions", "TQ_Quarvo", false},
    {1362, "TQClass_VYRA_MapLegend_ItemOptions", "TQ_Quarvo", false},
    {1365, "TQClass_VYRA_MapStartView", "TQ_Quarvo", false},
    {1370, "TQClass_VYRA_OverlayManager", "TQ_Quarvo", false},
    {1371, "TQClass_VYRA_OverlayObject", "TQ_Quarvo", false},
    {1372, "TQClass_VYRA_OverlayObjects", "TQ_Quarvo", false},
    {1373, "TQClass_VYRA_Overlay", "TQ_Quarvo", false},
    {1374, "TQClass_VYRA_Overlays", "TQ_Quarvo", false},
    {1375, "TQClass_VYRA_LayerExportOptions", "TQ_Quarvo", false},
    {1376, "TQClass_VYRA_BehaviorScaleOptions", "TQ_Quarvo", false},
    {1377, "TQClass_VYRA_MapAction_NewMap", "TQClass_VYRA_MapAction", false},
    {1379, "TQClass_VYRA_ContourLine", "TQClass_VYRA_GeneratorAbstract", false},
    {1380, "TQClass_VYRA_InterpolKriging", "TQ_Quarvo", false},
    {1381, "TQClass_VYRA_InterpolIDW", "TQ_Quarvo", false},
    {1382, "TQClass_VYRA_InterpolSpline", "TQ_Quarvo", false},
    {1383, "TQClass_VYRA_InterpolHeatMap", "TQ_Quarvo", false},
    {1384, "TQClass_VYRA_GeneratorWorkExtent", "TQ_Quarvo", false},
    {1385, "TQClass_VYRA_Interpolation", "TQClass_VYRA_GeneratorAbstract", false},
    {1386, "TQClass_VYRA_Clipping", "TQClass_VYRA_GeneratorAbstract", false},
    {1387, "TQClass_VYRA_GeneratorAbstract", "TQ_Quarvo", false},
    {1389, "TQClass_VYRA_KeyDateMeasurement", "TQClass_VYRA_GeneratorAbstract", false},
    {1390, "TQClass_VYRA_Elevation", "TQClass_VYRA_GeneratorAbstract", false},
    {1481, "TQClass_InterpolSrfTheme", "TQ_Quarvo", false},
    {1482, "TQClass_InterpolSrfThemes", "TQ_Quarvo", false},
    {1483, "TQClass_InterpolSrfKriging", "TQ_Quarvo", false},
    {1484, "TQClass_InterpolSrfInterpolations", "TQ_Quarvo", false},
    {1485, "TQClass_InterpolSrfVariogram", "TQ_Quarvo", false},
    {1486, "TQClass_InterpolSrfVariograms", "TQ_Quarvo", false},
    {1487, "TQClass_InterpolSrfLabel", "TQ_Quarvo", false},
    {1488, "TQClass_InterpolSrfLabels", "TQ_Quarvo", false},
    {1489, "TQClass_InterpolSrfProcess", "TQ_Quarvo", false},
    {1490, "TQClass_InterpolSrfProcesses", "TQ_Quarvo", false},
    {1491, "TQClass_InterpolSrfMespoint", "TQ_Quarvo", false},
    {1492, "TQClass_InterpolSrfMespointList", "TQ_Quarvo", false},
    {1493, "TQClass_InterpolSrfDatasource", "TQ_Quarvo", false},
    {1494, "TQClass_InterpolSrfDatasourceList", "TQ_Quarvo", false},
    {1495, "TQClass_InterpolSrfMonitoring", "TQ_Quarvo", false},
    {1496, "TQClass_InterpolSrfSubProcDifference", "TQ_Quarvo", false},
    {1521, "TQClass_VYRA_OSMImage", "TQClass_VYRA_GeneratorAbstract", false},
    {1522, "TQClass_VYRA_Triangulation", "TQClass_VYRA_GeneratorAbstract", false},
    {1525, "TQClass_VYRA_MapAction_HandleCache", "TQClass_VYRA_MapAction", false},
    {1526, "TQClass_VYRA_MapThumb", "TQ_Quarvo", false},
    {1550, "TQClass_VYRA_AssistentStep_SelectObjectType", "TQClass_AssistentStepElementar", false},
    {1551, "TQClass_VYRA_AssistentStep_Geometrie", "TQClass_AssistentStepElementar", false},
    {1552, "TQClass_VYRA_AssistentStep_MainDataMask", "TQClass_AssistentStepElementar", false},
    {1553, "TQClass_VYRA_AssistentStep_FieldMapping", "TQClass_AssistentStepElementar", false},
    {1561, "TQClass_VYRA_WebServerConfig", "TQ_Quarvo", false},
    {1562, "TQClass_VYRA_WebServerConfigs", "TQ_Quarvo", false},
    {1563, "TQClass_VYRA_WebServerSettings", "TQ_Quarvo", false},
    {1678, "TQClass_VYRA_ExportCrossSection3d", "TQClass_VYRA_GeneratorAbstract", false},
    {1679, "TQClass_VYRA_ExportOption2D3D", "TQ_Quarvo", false},
    {1684, "TQClass_VYRA_Polygonizer", "TQClass_VYRA_GeneratorAbstract", false},
    {1722, "TQClass_VYRA_LayerQuarvoDatapool", "TQClass_VYRA_LayerElementarVector", false},
    {1723, "TQClass_InterpolSrfSubProcDifferences", "TQ_Quarvo", false},
};

TEST(MapClassNumbers, EveryRowOfTheTableResolvesBothWaysWithItsBase) {
    // The loop below cannot notice a row that was dropped from the table; the fixed count does.
    ASSERT_EQ(std::size(ClassRows), 107u);
    QSet<quint16> numbers;
    for (const TClassRow& row : ClassRows) {
        // A number used twice would make two stored classes indistinguishable, so each one is
        // remembered and checked.
        EXPECT_FALSE(numbers.contains(row.Number)) << row.Number;
        numbers.insert(row.Number);
        const TQ_QuarvoClass cls = GetQuarvoClass(row.Number);
        if (row.Waiting) {
            EXPECT_EQ(cls, nullptr) << row.Name << " is registered: remove its waiting mark";
            continue;
        }
        // ASSERT and not EXPECT, because the next lines read through the pointer.
        ASSERT_NE(cls, nullptr) << row.Number << " " << row.Name;
        EXPECT_EQ(cls->Name, QLatin1String(row.Name));
        ASSERT_NE(cls->Parent, nullptr);
        // Only the direct parent is compared. A class moved to a deeper place in the hierarchy
        // fails here even if it still descends from the same root.
        EXPECT_EQ(cls->Parent->Name, QLatin1String(row.Base)) << row.Name;
        // The way back, from name to number, is what a class needs to be written under the number
        // it is later read by.
        EXPECT_EQ(GetQuarvoClassGUID(QLatin1String(row.Name)), row.Number);
    }
    // The map's own table keeps the numbers of the classes still to come; the command scripts and the interpolation's
    // classes are rows of the program's main table.
    EXPECT_EQ(VYRAClassNumbers().size(), 86u);
    // The check runs one way: each of the map's 86 entries must be among the 107 rows. The other
    // 21 rows are the ones from the main table.
    for (const TVYRAClassNumber& entry : VYRAClassNumbers()) EXPECT_TRUE(numbers.contains(entry.Number));
}

TEST(MapClassNumbers, ObjectsAreMadeByNumberAndASecondRegistrationRaises) {
    // The factory returns the common base type, so the cast below proves which class was really
    // made.
    const std::unique_ptr<TQ_Quarvo> map = CreateQuarvoClassByGUID(684);
    ASSERT_NE(dynamic_cast<TQClass_VYRA_Map*>(map.get()), nullptr);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_VYRA_Map")), 684);
    try {
        // The classes are already registered when the test starts, as the lookups show, so this
        // call is the second one.
        RegisterVYRAClassIds();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        // 682 is the lowest of the map's own numbers, and its class is the one named: the error
        // comes at the first duplicate and is not a collected list.
        EXPECT_EQ(QString::fromUtf8(E.what()), QStringLiteral("Duplicate Class Registration: TQClass_VYRA_LayerADC"));
    }
}

TEST(MapQueryLayerHash, StatementsGiveTheirCacheHash) {
    // The value fits a 32-bit hash that is rotated left by five bits and XORed with each
    // character: for abc, (97 shifted by 10) XOR (98 shifted by 5) XOR 99 = 0x18823 = 100387.
    EXPECT_EQ(VYRA_StatementHashValue(QStringLiteral("abc")), 100387);
    // By the same steps this text gives 0x8220F160, which is negative as a signed number; its
    // absolute value is 2111770272. It covers both the rotation past bit 31 and the change of
    // sign.
    EXPECT_EQ(VYRA_StatementHashValue(QStringLiteral("Database=x")), 2111770272);
    // This text hashes to 0x80000000, whose absolute value as a signed number is itself.
    EXPECT_EQ(VYRA_StatementHash(QStringLiteral("A!!!! ")), 0x80000000u);
    // The one result that stays negative: 2147483648 does not fit into a signed 32-bit number, so
    // callers cannot count on a value of zero or more.
    EXPECT_EQ(VYRA_StatementHashValue(QStringLiteral("A!!!! ")), std::numeric_limits<qint32>::min());
}

class MapQueryLayerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // New rows for each test, so a test may change codes or add columns without affecting the
        // others.
        Table = BoreholeRows();
    }

    // A map in that system, rendered into a viewer, with a layer over the table.
    TQClass_VYRA_LayerQuery* TableLayer(quint32 AMapEPSG) {
        // Assigning the new map destroys the former one together with its layers.
        Map = CreateRoot<TQClass_VYRA_Map>();
        Map->MapSettings()->SetEPSGCode(AMapEPSG);
        View = std::make_shared<IGIS_Viewer>();
        View->SetSize(QSize(400, 300));
        // The map is rendered while still empty, so it has a viewer by the time the layer is added
        // and built.
        Map->RenderMap(View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        // The table is lent as a raw pointer and is read again on each refresh, so it has to stay
        // alive as long as the layer can be rebuilt.
        TQClass_VYRA_LayerQuery* layer = Map->PrepareQuarvoQueryLayerFromTable(Table.get());
        return layer;
    }

    // Declared before the map on purpose of lifetime: members are destroyed in reverse order, so
    // the layers go before the table they point to.
    std::unique_ptr<TQClass_Table> Table;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> View;
};

TEST_F(MapQueryLayerTest, RowsBecomePointsInTheMapsSystemWithTheirColumnsAsFields) {
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->DisplayName(), QStringLiteral("TableLayer_1"));
    // The layer's own code is not the map's. The shapes still land in the map's system because
    // each row brings its own EPSG code.
    EXPECT_EQ(layer->LayerEPSGCode(), 3785u);
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr) << layer->ErrorText().toStdString();
    EXPECT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    ASSERT_EQ(shapes->ShapeCount(), 3);
    EXPECT_EQ(shapes->Caption(), QStringLiteral("TableLayer_1"));
    // The shape layer carries the GUID as its name and the display name as its caption, so a
    // lookup by name needs the GUID.
    EXPECT_EQ(shapes->Name(), layer->GUID());
    const QPointF expected[] = {{3500074.9206, 5540407.2395}, {3426904.2774, 5429669.7726}, {3480000, 5500000}};
    for (int i = 0; i < 3; ++i) {
        const QPointF at = shapes->GetShape(i + 1)->Centroid();
        // The tolerance is one millimetre, enough for rounding in the projection but not for a
        // wrong datum shift.
        EXPECT_NEAR(at.x(), expected[i].x(), 0.001) << i;
        EXPECT_NEAR(at.y(), expected[i].y(), 0.001) << i;
    }
    const auto first = shapes->GetShape(1);
    EXPECT_EQ(first->GetField(QStringLiteral("INVID")).toString(), QStringLiteral("PRJ001:1"));
    EXPECT_EQ(first->GetField(QStringLiteral("NAME")).toString(), QStringLiteral("B 1"));
    // The column keeps its date type on the way into the shape's field; a plain text copy would
    // depend on a date format.
    EXPECT_EQ(first->GetField(QStringLiteral("DRILLED")).toDateTime().date(), QDate(2026, 3, 1));
    EXPECT_EQ(layer->GetObjIDFieldname(), QStringLiteral("INVID"));
    EXPECT_FALSE(layer->ContainsWKTGeometry);
}

TEST_F(MapQueryLayerTest, ANewLayerWithoutAQueryConfigurationGetsThePointStyleWhateverItsOwnSettingsHold) {
    // Called only for the rendered map it leaves behind; the layer under test is the second one,
    // added by hand.
    TableLayer(31467);
    auto* layer = Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Styled"));
    layer->LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoQuery);
    // An area colour that the result must not depend on: the checks below expect the marker and
    // label settings of the point style.
    layer->LayerBasic()->SetLayerConfigString(QStringLiteral("Area.Color=0xFF0000FF"));
    // The build takes its rows from here, so the table has to be set before BuildLayer is called.
    layer->ForeignTable = Table.get();
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr) << layer->ErrorText().toStdString();
    const TGIS_ParamsList& params = layer->TatukVectorLayer()->Params();
    EXPECT_EQ(params.Value(QLatin1String(TGIS_ParamsList::MarkerStyle)), QStringLiteral("Circle"))
        << params.Text().toStdString();
    EXPECT_EQ(params.IntValue(QLatin1String(TGIS_ParamsList::LabelOutlineWidth), 0), 2);
}

TEST_F(MapQueryLayerTest, PlacementFollowsTheRowsCodeOnlyWhenAsked) {
    struct TCase {
        bool UseRecordValues;
        double X, Y;
    };
    // Unconverted the first row keeps its degrees; the layer's own code stays 3785 either way.
    for (const TCase& c : {TCase{true, 3500074.9206, 5540407.2395}, TCase{false, 9, 50}}) {
        // A new map for each case, so the second does not start from the shapes the first one
        // placed.
        TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
        layer->UseEPSGRecordValues = c.UseRecordValues;
        // TableLayer has already built the shapes with the former setting; the changed flag shows
        // only after another build.
        Map->RefreshLayer(layer, false);
        ASSERT_NE(layer->TatukVectorLayer(), nullptr);
        const QPointF at = layer->TatukVectorLayer()->GetShape(1)->Centroid();
        EXPECT_NEAR(at.x(), c.X, 0.001) << c.UseRecordValues;
        EXPECT_NEAR(at.y(), c.Y, 0.001) << c.UseRecordValues;
    }
    // EPSG 0 or 1 in a row: placed as it stands.
    Table->GetRecord(0)->SetValueInt(3, 0);
    // Column 3 holds the EPSG code. Row 1 now has 0 and row 2 has 1, and neither stands for a
    // system to convert from.
    Table->GetRecord(1)->SetValueInt(3, 1);
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    // The narrow tolerance is possible because no projection is involved: the x values 9 and 8
    // must pass through as they are.
    EXPECT_NEAR(layer->TatukVectorLayer()->GetShape(1)->Centroid().x(), 9, 1e-9);
    EXPECT_NEAR(layer->TatukVectorLayer()->GetShape(2)->Centroid().x(), 8, 1e-9);
}

TEST_F(MapQueryLayerTest, AClickSelectsTheObjectsIdUnlessTheRowForbidsIt) {
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    View->SetVisibleExtent(layer->TatukVectorLayer()->Extent());
    // The point is the first borehole in the map's system, not the 9 and 50 degrees of its row.
    Map->MouseDownMapPoint = QPointF(3500074.9206, 5540407.2395);
    layer->OnDoSelect();
    EXPECT_EQ(layer->SelectedObjectIDs().Count(), 1);
    EXPECT_EQ(layer->SelectedObjectIDs().Strings(0), QStringLiteral("PRJ001:1"));

    // A row marked "0" in %VYRA_SELECTION cannot be selected; "1" can.
    for (const char* mark : {"0", "1"}) {
        TGIS_LayerVector* shapes = layer->TatukVectorLayer();
        // The field is added straight to the shape layer, and only on the first pass; the second
        // pass finds it and just changes the mark.
        if (shapes->FindField(QStringLiteral("%VYRA_SELECTION")) < 0)
            shapes->AddField(QStringLiteral("%VYRA_SELECTION"), TGIS_FieldType::String, 1);
        shapes->GetShape(2)->SetField(QStringLiteral("%VYRA_SELECTION"), QString::fromLatin1(mark));
        // Clears the selection first, so that the result for this mark does not rest on the
        // earlier click or the earlier pass.
        layer->DeselectAll();
        Map->MouseDownMapPoint = QPointF(3426904.2774, 5429669.7726);
        layer->OnDoSelect();
        const bool selectable = QLatin1String(mark) == QLatin1String("1");
        // The state is checked in both places that hold it, on the shape and in the layer's list
        // of ids, so that the two cannot drift apart.
        EXPECT_EQ(shapes->GetShape(2)->IsSelected(), selectable) << mark;
        EXPECT_EQ(layer->SelectedObjectIDs().IndexOf(QStringLiteral("PRJ001:2")) >= 0, selectable) << mark;
    }
}

TEST_F(MapQueryLayerTest, FlashingFindsAnIdWithAnApostropheAndNothingElse) {
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    // The apostrophe would end a quoted text early if it went into the search condition unchanged,
    // so the id has to be quoted properly to be found.
    EXPECT_TRUE(layer->FlashObject(QStringLiteral("PRJ001:O'3")));
    EXPECT_EQ(layer->FlashedShapeID, 3);
    // An id that tries to widen the condition matches no shape.
    EXPECT_FALSE(layer->FlashObject(QStringLiteral("x' OR '1'='1")));
    // A well-formed id that no row has must give false as well, so the result tells the caller
    // whether a shape was found.
    EXPECT_FALSE(layer->FlashObject(QStringLiteral("PRJ001:9")));
}

TEST_F(MapQueryLayerTest, AFlashDrawsTheFoundShapeInTheFlashColourUntilItEnds) {
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    const auto map = BoreholeQueryMap(*Table, 31467, viewer);
    auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    // Reads the pixel at the shape's centre from the bitmap as it is at the time of the call, so
    // the same helper serves before, during and after the flash.
    const auto colourAt = [&](qint64 AUid) {
        const QPoint at = viewer->MapToScreen(layer->TatukVectorLayer()->GetShape(AUid)->Centroid()).toPoint();
        return viewer->Bitmap().pixelColor(at);
    };
    const QColor marker(0x33, 0x66, 0xCC);
    int updates = 0;
    // Bound after the first rendering, so only the redraws caused by the flash are counted.
    viewer->OnUpdateEnded = [&](IGIS_Viewer&) { ++updates; };
    ASSERT_TRUE(layer->FlashObject(QStringLiteral("PRJ001:O'3")));
    EXPECT_TRUE(viewer->IsFlashing());
    // The flash colour is there at once, before a step has run; the other borehole keeps its
    // marker colour, so only the found shape is affected.
    EXPECT_EQ(colourAt(3), IGIS_Viewer::FlashColor);
    EXPECT_EQ(colourAt(1), marker);
    // shown and hidden three times, every step redrawn; then the layer looks as before
    for (int step = 1; step <= 6; ++step) {
        // Steps are made by hand while no event loop runs, so a timer cannot slip in an extra one.
        viewer->FlashStep();
        // The start is the first showing. Step 1 hides, 2 shows, 3 hides, 4 shows, 5 hides, and
        // step 6 ends the flash with the marker in place.
        EXPECT_EQ(colourAt(3), step % 2 == 0 && step < 6 ? IGIS_Viewer::FlashColor : marker) << step;
    }
    EXPECT_FALSE(viewer->IsFlashing());
    // One redraw for the start and one for each of the six steps.
    EXPECT_EQ(updates, 7);
    // The flash must not leave a helper shape behind in the layer.
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 3);

    // with an event loop the steps run by themselves; an id that is not there starts no flash
    ASSERT_TRUE(layer->FlashObject(QStringLiteral("PRJ001:1")));
    EXPECT_EQ(colourAt(1), IGIS_Viewer::FlashColor);
    // Waiting this way runs the event loop, which the flash timer needs; it returns as soon as the
    // flash ends and gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer->IsFlashing(); }, 5000));
    EXPECT_EQ(colourAt(1), marker);
    EXPECT_FALSE(layer->FlashObject(QStringLiteral("PRJ001:9")));
    EXPECT_FALSE(viewer->IsFlashing());
    // the timers of ended flashes go with the next turn of the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MapQueryLayerTest, TheTreeNodeShowsTheQuickSearchTheLayerConfigurationAndTheFavouredLayouts) {
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    TQuarvoTreeView tree;
    layer->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    std::vector<TObject*> children;
    const TQuarvoTreeNode* node = tree.SearchNodeByData(layer, false);
    // If the layer has no node, the loop does not run and the comparison below fails on an empty
    // list instead of reading a null pointer.
    for (int i = 0; node && i < node->Count(); ++i) children.push_back(node->Items(i)->Data());
    TQClass_QQQuery& query = *layer->QQQuery();
    std::vector<TObject*> expected{layer->LayerBasic()->QuickSearchParams()};
    // The layer configuration is optional in a query, so it is expected only if there is one. Its
    // place between the other two still matters, since the vectors are compared in order.
    if (query.VYRA_LayerConfig()) expected.push_back(query.VYRA_LayerConfig());
    expected.push_back(query.FavouredQueryLayouts());
    EXPECT_EQ(children, expected);
    // The layer belongs to the fixture's map and outlives the local tree, so it leaves the tree
    // before the tree is destroyed.
    layer->TreeViewUI_RemoveClass();
}

TEST_F(MapQueryLayerTest, WebExportLeavesTheShownLayerAsItWas) {
    // Empties the EPSG code of the second row, which makes it the row the export has to skip.
    Table->GetRecord(1)->SetValue(3, QString());
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    // Taken before the export, which drops columns from its output; the shown layer must still
    // have the same number afterwards.
    const int fields = shapes->FieldCount();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("layer.json"));
    layer->WEBMAP_LayerToJSON(file);
    // All three shapes remain here although the file gets only two, so the export must not filter
    // the shown layer itself.
    EXPECT_EQ(shapes->ShapeCount(), 3);
    EXPECT_EQ(shapes->FieldCount(), fields);

    QFile json(file);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    // A file that is not valid JSON ends as an empty array in this chain, so the size check below
    // catches it too.
    const QJsonArray features =
        QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("features")).toArray();
    // The row without a code is left out, and so are the coordinate and code columns.
    ASSERT_EQ(features.size(), 2);
    const QJsonObject properties = features.at(0).toObject().value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("INVID")).toString(), QStringLiteral("PRJ001:1"));
    EXPECT_FALSE(properties.contains(QStringLiteral("XCOORD")));
    EXPECT_FALSE(properties.contains(QStringLiteral("EPSG")));
}

TEST_F(MapQueryLayerTest, AShapeFileExportHoldsEveryBoreholeWithItsId) {
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("boreholes.shp"));
    ASSERT_TRUE(ExportMapLayer(*layer->TatukLayer(), 1152, file, 0));
    // The file is read back with GDAL's command line tool, so the check does not depend on the
    // program's own reader. The tool has to be installed where the tests run.
    const QString info =
        gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
    // The tool prints this text once for each feature.
    EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 3) << info.toStdString();
    // The id with the apostrophe is among them, so it must reach the attribute table unchanged.
    for (const char* id : {"PRJ001:1", "PRJ001:2", "PRJ001:O'3"})
        EXPECT_TRUE(info.contains(QStringLiteral("INVID (String) = ") + QLatin1String(id))) << id;
}

TEST_F(MapQueryLayerTest, AGeometryColumnPlacesTheShapesAndIsNoAttribute) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("INVID"), 20, QString());
    defs->AddIntFieldDef(QStringLiteral("EPSG"), QString());
    // The column name carries a table prefix, so the geometry column must be recognised by more
    // than a comparison with the bare name. The table has no coordinate columns at all.
    defs->AddTextFieldDef(QStringLiteral("LOC_TESTBORE.GEOWKT"), 200, QString());
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("PRJ001:7"));
    record->SetValueInt(1, 31467);
    // The ring closes on its first point, as WKT asks of a polygon. Its code 31467 equals the
    // map's, so no conversion comes into play.
    record->SetValue(2, QStringLiteral("POLYGON ((3480000 5500000,3480100 5500000,3480100 5500100,3480000 5500000))"));
    // Replaces the fixture's rows before TableLayer reads them; the old table has no layer over it
    // yet.
    Table = std::move(table);
    TQClass_VYRA_LayerQuery* layer = TableLayer(31467);
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr) << layer->ErrorText().toStdString();
    EXPECT_TRUE(layer->ContainsWKTGeometry);
    ASSERT_EQ(shapes->ShapeCount(), 1);
    EXPECT_EQ(shapes->GetShape(1)->ShapeType(), TGIS_ShapeType::Polygon);
    EXPECT_EQ(shapes->GetShape(1)->GetField(QStringLiteral("INVID")).toString(), QStringLiteral("PRJ001:7"));
    // Looks for the name inside each field name and without regard to case, so neither the
    // prefixed nor the bare form gets through.
    for (int i = 0; i < shapes->FieldCount(); ++i)
        EXPECT_FALSE(shapes->FieldInfo(i).Name.contains(QStringLiteral("GEOWKT"), Qt::CaseInsensitive));

    // a polygon layer for the searches in polygons; one without geometry texts (its polygons from the cache) is none
    TStringList names;
    Map->LAYERS_GetPolygonLayerNames(names);
    // The list's text ends each entry with a line break, so a single name has one too.
    EXPECT_EQ(names.Text(), layer->DisplayName() + QStringLiteral("\r\n"));
    layer->ContainsWKTGeometry = false;
    // The same list is passed again without being emptied, so the call has to clear it before
    // filling it.
    Map->LAYERS_GetPolygonLayerNames(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(MapQueryLayerTest, AQueryWithoutSingleQueryEndsTheBuildWithItsErrors) {
    // A map without a viewer is enough here, since BuildLayer is called directly and ends before
    // there is anything to draw.
    Map = CreateRoot<TQClass_VYRA_Map>();
    auto* layer = Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    // A query without a single query is reported in the same words as one with an open parameter,
    // so the text alone does not tell the two apart.
    EXPECT_EQ(layer->ErrorStack(), QStringList({QStringLiteral("The layer Boreholes could not be created."),
                                                QStringLiteral("Not all parameters for the query were defined.")}));
    // This layer was not loaded from a stream and gets no placeholder, so its shape layer can be
    // null after a failed build.
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    EXPECT_EQ(layer->LayerType(), TVYRALayerType::lt_QuarvoQuery);
}

TEST_F(MapQueryLayerTest, AValueWithoutItsFieldIsReportedWithTheObjectsIdAndTheShapeStays) {
    // Memo columns have no field in the layer.
    Table->TableStructure()->GetFieldDefs()->AddMemoFieldDef(QStringLiteral("NOTE"), QString());
    // The six existing columns take 0 to 5, so the added one is 6. Only the second row gets a
    // value, and the single error below shows that empty values in such a column are not reported.
    Table->GetRecord(1)->SetValue(6, QStringLiteral("cored"));
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    const auto map = BoreholeQueryMap(*Table, 31467, viewer);
    const auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 3);
    // Everything about the object is one entry: the id, the field and the value that was lost. A
    // second unmatched value in the rows would change this list.
    EXPECT_EQ(layer->ErrorStack(),
              QStringList({QStringLiteral("\r\nThe attributes for object INVID=PRJ001:2 could not be created.\r\n"
                                          "The attribute field NOTE could not be assigned.\r\nNOTE=cored")}));
    // The other attributes of the same row must still arrive; one value without a field does not
    // end the row.
    EXPECT_EQ(layer->TatukVectorLayer()->GetShape(2)->GetField(QStringLiteral("NAME")).toString(),
              QStringLiteral("B 2"));
}

TEST_F(MapQueryLayerTest, TheRendererDrawsAMarkerAtEveryBorehole) {
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    // The map is in UTM zone 32, a system that none of the rows uses, so each marker depends on a
    // conversion.
    const auto map = BoreholeQueryMap(*Table, 25832, viewer);
    const auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr) << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->TatukVectorLayer()->EPSG(), 25832);
    const QImage picture = viewer->Bitmap();
    ASSERT_EQ(layer->TatukVectorLayer()->ShapeCount(), 3);
    for (qint64 id = 1; id <= 3; ++id) {
        const QPoint at = viewer->MapToScreen(layer->TatukVectorLayer()->GetShape(id)->Centroid()).toPoint();
        // ASSERT, because a pixel outside the picture has no valid colour to compare.
        ASSERT_TRUE(picture.rect().contains(at)) << id;
        // The default marker fill of the point style.
        EXPECT_EQ(picture.pixelColor(at), QColor(0x33, 0x66, 0xCC)) << id;
    }
}

} // namespace
