// The datapool layer over the map tests' site on SQLite and PostgreSQL: the boreholes with coordinates and EPSG code
// as points at their single-precision position, objects without code or with X = 0 and objects of a type with a map
// geometry table left out; and the data helpers' JSON text and record update.
#include "map/MapSiteTestSupport.h"

#include "database/QDO_DataHelperStatements.h"
#include "database/QDO_LocalSQL.h"
#include "database/QDO_SQLClause.h"
#include "database/QuarvoMemTable.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TDataHelperBase.h"
#include "map/layers/TDataHelperMaps.h"
#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"
#include "runtime/TQClass_QuarvoDataContainer.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlField>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class MapDatapoolTest : public MapSiteTest {
protected:
    void SetUp() override {
        MapSiteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SetPosition(1, {"BH 1", 3512345.67, 5678901.23, 31467});
        SetPosition(2, {"BH 2", 0, 5500000, 31467});
        // TB 1 has a position of its own, but its type keeps its geometry in a map geometry table
        SetPosition(TestBore, {"TB 1", 3480050, 5500050, 31467});
        // BH 4: coordinates without an EPSG code
        const int number = AddBorehole(QStringLiteral("BH 4"));
        BH4 = number;
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto object = TQClass_QuarvoObject::Database_Create(&Database());
        writer->OBJECT_LoadData(Database(), *object, EditorProjectID, number);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 3490000, true);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), 5510000, true);
        writer->OBJECT_SaveData(Database(), *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    int BH4 = -1;
    // A map of the site in EPSG 31467 without layers, drawn into a viewer of its own of 400 × 300 pixels.
    struct TFreshMap {
        std::shared_ptr<TGIS_ViewerBmp> View = std::make_shared<TGIS_ViewerBmp>();
        std::unique_ptr<TQClass_VYRA_Map> Map;
    };
    TFreshMap FreshMap() {
        TFreshMap fresh;
        fresh.View->SetSize(QSize(400, 300));
        fresh.Map = CreateRoot<TQClass_VYRA_Map>();
        fresh.Map->CurrentDB = &Database();
        fresh.Map->MapSettings()->SetEPSGCode(31467);
        fresh.Map->RenderMap(fresh.View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        return fresh;
    }
    static QImage Picture(TGIS_ViewerBmp& AView, const TGIS_Extent& AExtent) {
        AView.SetVisibleExtent(AExtent);
        return AView.Bitmap();
    }
    // The long names of the layer's shapes, by the centroid's text.
    static QMap<QString, QPointF> Points(const TGIS_LayerVector& ALayer) {
        QMap<QString, QPointF> points;
        for (qint64 id = 1; id <= ALayer.ShapeCount(); ++id) {
            const auto shape = ALayer.GetShape(id);
            points.insert(shape->GetField(QStringLiteral("LONGNAME")).toString(), shape->Centroid());
        }
        return points;
    }
};

TEST_P(MapDatapoolTest, TheBoreholesWithPositionAndCodeAreThePointsOfTheLayer) {
    auto map = SiteMap(31467);
    TQClass_VYRA_LayerQuarvoDatapool* layer = map->PrepareDatapoolLayer(Database());
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->LayerType(), TVYRALayerType::lt_QuarvoDatapool);
    EXPECT_EQ(layer->DisplayName(), Database().DatabaseName());
    // added to the built map as every added layer is
    EXPECT_EQ(map->ActiveLayer(), layer->TatukLayer());
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->EPSG(), 31467);
    EXPECT_EQ(shapes->Caption(), Database().DatabaseName());
    EXPECT_EQ(shapes->Params().Value(QLatin1String(TGIS_ParamsList::LabelField)), QStringLiteral("{SHORTNAME}"));

    const QMap<QString, QPointF> points = Points(*shapes);
    EXPECT_EQ(points.keys(), (QStringList{"BH 1", "BH 3"}))
        << "BH 2 at X 0, BH 4 without code, TB 1 of a geometry type";
    EXPECT_EQ(points["BH 1"], QPointF(double(3512345.67f), double(5678901.23f)));
    EXPECT_EQ(points["BH 1"], QPointF(3512345.75, 5678901.0));
    EXPECT_EQ(points["BH 3"], QPointF(3480000, 5500000));
    QStringList fields;
    for (int i = 0; i < shapes->FieldCount(); ++i) fields << shapes->FieldInfo(i).Name;
    EXPECT_EQ(fields, (QStringList{"INVID", "SHORTNAME", "LONGNAME", "OBJECTTYPE", "ProjectGUID"}));

    // selecting a shape lists its object id
    const auto first = shapes->GetShape(1);
    const QString id = first->GetField(QStringLiteral("INVID")).toString();
    ASSERT_EQ(id.size(), 16);
    first->SetIsSelected(true);
    layer->ShapeSelectionChanged(first.get());
    layer->ShapeSelectionChanged(first.get());
    EXPECT_EQ(layer->SelectedObjectIDs().Count(), 1);
    first->SetIsSelected(false);
    layer->ShapeSelectionChanged(first.get());
    EXPECT_EQ(layer->SelectedObjectIDs().Count(), 0);

    layer->GetLayerParamsFromGIS();
    EXPECT_EQ(layer->LayerEPSGCode(), 31467u);
}

TEST_P(MapDatapoolTest, PointsOfAnotherSystemMoveAsTheirTextAndNonGuessableIdsReplaceTheObjectId) {
    TGIS_LayerVector layer;
    layer.SetEPSG(25832);
    TQuarvoMemTable result;
    TDataHelperMaps::GetObjectForMapsModule(Database(), 25832, layer, true, 4711, &result);
    EXPECT_EQ(result.RecordCount(), 3) << "BH 1, BH 2 (no point) and BH 3";
    ASSERT_EQ(layer.ShapeCount(), 2);
    // BH 3 where its point text converted by the format converter lies
    const QString moved = ConvertGeometryWKT(QStringLiteral("POINT(3480000 5500000)"), 31467, 25832);
    ASSERT_FALSE(moved.isEmpty());
    int bh3 = -1;
    for (int r = 0; r < result.RecordCount(); ++r)
        if (result.Record(r).value(2).toString() == QStringLiteral("BH 3")) bh3 = r;
    ASSERT_GE(bh3, 0);
    EXPECT_EQ(result.Record(bh3).value(6).toString(), moved);
    const QPointF expected = WKTPointToPointF(moved);
    const QPointF at = Points(layer).value(QStringLiteral("BH 3"));
    EXPECT_NEAR(at.x(), expected.x(), 0.5);
    EXPECT_NEAR(at.y(), expected.y(), 0.5);

    EXPECT_EQ(layer.FindField(QStringLiteral("INVID")), -1);
    const QString masked = layer.GetShape(1)->GetField(QStringLiteral("ObjectID")).toString();
    EXPECT_FALSE(masked.isEmpty());
    EXPECT_NE(masked, result.Record(0).value(0).toString());
}

// The points a loop of the layer's kernel layer visits over the extent: "long name x y" each, sorted.
QStringList DrawnPoints(const TGIS_LayerVector& ALayer, const TGIS_Extent& AExtent) {
    QStringList points;
    ALayer.Loop(&AExtent, {}, [&](TGIS_Shape& AShape) {
        const QPointF at = AShape.Centroid();
        points << QStringLiteral("%1 %2 %3").arg(AShape.GetField(QStringLiteral("LONGNAME")).toString()).arg(at.x(), 0, 'f', 2).arg(at.y(), 0, 'f', 2);
        return true;
    });
    points.sort();
    return points;
}

// The layer follows the register of its database while it lives: an object added, moved (a point and a shape of
// the layer), deleted and moved in a transaction that is rolled back. After each change the map shows over the
// whole site and over a square around BH 3 what a layer built anew from the register shows: the same points, the
// same picture.
TEST_P(MapDatapoolTest, TheLayerFollowsObjectsAddedMovedAndDeleted) {
    auto map = SiteMap(31467);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    const TGIS_Extent whole{3400000, 5400000, 3600000, 5700000};
    const TGIS_Extent nearBH3{3479000, 5499000, 3483000, 5503000};
    // the whole site makes every point of the layer a shape: drawn after the points were moved
    const auto same = [&](const char* AStep, bool AWhole) {
        SCOPED_TRACE(AStep);
        TFreshMap fresh = FreshMap();
        TGIS_ViewerBmp& view = *fresh.View;
        auto* built = fresh.Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
        built->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
        ASSERT_FALSE(built->HasLoadErrors());
        // the layer's style as the other's
        built->TatukLayer()->Params().SetText(layer->TatukLayer()->Params().Text());
        for (const TGIS_Extent& extent : AWhole ? std::vector<TGIS_Extent>{nearBH3, whole} : std::vector<TGIS_Extent>{nearBH3}) {
            EXPECT_EQ(DrawnPoints(*layer->TatukVectorLayer(), extent), DrawnPoints(*built->TatukVectorLayer(), extent));
            EXPECT_TRUE(Picture(*View, extent) == Picture(view, extent));
        }
        EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), built->TatukVectorLayer()->ShapeCount());
    };
    TGIS_LayerVector& points = *layer->TatukVectorLayer();
    // the count reads every point of the register
    const qint64 count = points.ShapeCount();
    EXPECT_EQ(points.PendingPointCount(), count) << "no point drawn yet";
    same("as built", false);
    EXPECT_EQ(points.PendingPointCount(), points.ShapeCount() - 1) << "BH 3 drawn, BH 1 waits";

    auto writer = CreateRoot<TQClass_DBData_Object>();
    const int added = AddBorehole(QStringLiteral("BH 5"));
    SetPosition(added, {"BH 5", 3481000, 5501000, 31467});
    ASSERT_EQ(DrawnPoints(points, nearBH3).filter(QStringLiteral("BH 5")),
              QStringList{QStringLiteral("BH 5 3481000.00 5501000.00")});
    same("added", false);
    // BH 5 is a shape since it was drawn, BH 1 still a waiting point
    ASSERT_EQ(points.PendingPointCount(), 1) << "BH 1 waits";
    SetPosition(added, {"BH 5", 3482000, 5502500, 31467});
    SetPosition(1, {"BH 1", 3480500, 5500500, 31467});
    same("moved", true);
    EXPECT_EQ(points.PendingPointCount(), 0);
    writer->OBJECT_Delete(Database(), EditorProjectID, added, {});
    same("deleted", true);

    TQDOBASDatabase& connection = Database().Connection();
    connection.QDO_BeginTransaction();
    SetPosition(3, {"BH 3", 3482500, 5502500, 31467});
    EXPECT_EQ(DrawnPoints(points, nearBH3).filter(QStringLiteral("BH 3")),
              QStringList{QStringLiteral("BH 3 3482500.00 5502500.00")});
    connection.QDO_RollbackTransaction();
    same("rolled back", true);
    EXPECT_EQ(DrawnPoints(points, nearBH3).filter(QStringLiteral("BH 3")),
              QStringList{QStringLiteral("BH 3 3480000.00 5500000.00")});
}

// A layer whose register holds the map's code alone reads the points of the extents it draws, nothing before: over
// a square around BH 3 and over an extent whose left border runs through BH 3 it draws the points and pixels that the
// whole register read at once draws, also after an object was added there, moved into it from outside every extent
// read so far, moved within it and deleted; over the whole site at the end too. BH 4, without code at first, is left
// out of the square around it, as the whole register leaves it out.
TEST_P(MapDatapoolTest, AZoomedLayerReadsItsExtentAndDrawsThePointsAndPixelsOfTheWholeRegister) {
    // every code of the register is the map's own; BH 4 has none
    auto map = SiteMap(31467);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    TGIS_LayerVector& points = *layer->TatukVectorLayer();
    EXPECT_TRUE(points.HasPointSource());
    EXPECT_EQ(points.PendingPointCount(), 0) << "no point read before the layer is drawn";
    const TGIS_Extent nearBH3{3479000, 5499000, 3483000, 5503000};
    const TGIS_Extent edge{3480000, 5499500, 3481000, 5500500};
    const TGIS_Extent whole{3400000, 5400000, 3600000, 5700000};
    const TGIS_Extent nearBH4{3489000, 5509000, 3491000, 5511000};
    const auto same = [&](const char* AStep, const std::vector<TGIS_Extent>& AExtents) {
        SCOPED_TRACE(AStep);
        // the whole register read at once into a kernel layer of the layer's style, in a map's viewer of its own
        TFreshMap fresh = FreshMap();
        TGIS_ViewerBmp& view = *fresh.View;
        auto reference = std::make_unique<TGIS_LayerVector>();
        reference->SetEPSG(31467);
        TDataHelperMaps::GetObjectForMapsModule(Database(), 31467, *reference, false, 0);
        reference->Params().SetText(points.Params().Text());
        TGIS_LayerVector& read = *reference;
        view.Add(std::move(reference));
        for (const TGIS_Extent& extent : AExtents) {
            EXPECT_EQ(DrawnPoints(points, extent), DrawnPoints(read, extent));
            EXPECT_TRUE(Picture(*View, extent) == Picture(view, extent));
        }
        return DrawnPoints(read, AExtents.front());
    };
    EXPECT_EQ(same("as built", {edge, nearBH3}), QStringList{QStringLiteral("BH 3 3480000.00 5500000.00")});
    EXPECT_FALSE(points.IsPendingPoint(1)) << "BH 3, drawn, is a shape";
    EXPECT_EQ(points.PendingPointCount(), 0) << "BH 1 and BH 4 outside the extents are not read";
    EXPECT_EQ(same("without code", {nearBH4}), QStringList()) << "BH 4 has coordinates but no EPSG code";

    const int added = AddBorehole(QStringLiteral("BH 5"));
    SetPosition(added, {"BH 5", 3481000, 5500000, 31467});
    EXPECT_EQ(same("added on the border", {edge, nearBH3}).size(), 2);
    SetPosition(BH4, {"BH 4", 3482000, 5502000, 31467});
    same("moved in from outside", {nearBH3, edge});
    SetPosition(added, {"BH 5", 3482500, 5502500, 31467});
    same("moved within", {nearBH3, edge});
    auto writer = CreateRoot<TQClass_DBData_Object>();
    writer->OBJECT_Delete(Database(), EditorProjectID, added, {});
    same("deleted", {nearBH3, edge, whole});
    EXPECT_EQ(points.ShapeCount(), 3) << "BH 1, BH 3 and BH 4";
    EXPECT_FALSE(points.HasPointSource()) << "the count read every point";
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
}

// A register with a code other than the map's is read whole while the layer builds.
TEST_P(MapDatapoolTest, ARegisterOfAnotherCodeIsReadWhole) {
    SetPosition(2, {"BH 2", 9, 50, 4326});
    auto map = SiteMap(31467);
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuarvoDatapool>();
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_FALSE(layer->TatukVectorLayer()->HasPointSource());
    EXPECT_EQ(layer->TatukVectorLayer()->PendingPointCount(), 3) << "BH 1, BH 2 and BH 3";
}

INSTANTIATE_TEST_SUITE_P(Databases, MapDatapoolTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

TEST(DataHelperPointText, SinglePrecisionTwelveDigitsAndNoPointAtZero) {
    EXPECT_EQ(TDataHelperMaps::PointText(3512345.67, 5678901.23), QStringLiteral("POINT(3512345.75 5678901)"));
    EXPECT_EQ(TDataHelperMaps::PointText(9.123456789, 50.5), QStringLiteral("POINT(9.12345695496 50.5)"));
    EXPECT_TRUE(TDataHelperMaps::PointText(0, 5).isEmpty());
    EXPECT_TRUE(TDataHelperMaps::PointText(5, 0).isEmpty());
}

TEST(DataHelperJSON, TheLeftOutFieldsAreMissingFromTheText) {
    TQuarvoMemTable plain;
    QSqlRecord fields;
    fields.append(QSqlField(QStringLiteral("NAME"), QMetaType(QMetaType::QString)));
    fields.append(QSqlField(QStringLiteral("DEPTH"), QMetaType(QMetaType::Double)));
    plain.SetFields(fields);
    plain.AppendRecord();
    plain.SetFieldValue(0, QStringLiteral("BH 1"));
    plain.SetFieldValue(1, 12.5);
    EXPECT_EQ(TDataHelperBase::BuildJSON(plain), plain.SaveToJSONString());

    TQuarvoMemTable withID;
    fields.insert(0, QSqlField(QStringLiteral("invid"), QMetaType(QMetaType::QString)));
    withID.SetFields(fields);
    withID.AppendRecord();
    withID.SetFieldValue(0, QStringLiteral("ABC1230001BOH000"));
    withID.SetFieldValue(1, QStringLiteral("BH 1"));
    withID.SetFieldValue(2, 12.5);
    const QString text = TDataHelperBase::BuildJSON(withID);
    EXPECT_FALSE(text.contains(QStringLiteral("ABC1230001BOH000")));
    EXPECT_FALSE(text.contains(QStringLiteral("invid"), Qt::CaseInsensitive));
    EXPECT_EQ(text, plain.SaveToJSONString());
}

class DataHelperUpdateTest : public MapSiteTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

TEST_F(DataHelperUpdateTest, TheSkippedFieldKeepsItsValue) {
    TQDOBASDatabase& connection = Database().Connection();
    connection.ExecuteSQL(QStringLiteral("CREATE TABLE HELPER_T (K INTEGER, A VARCHAR(10), B VARCHAR(10), C INTEGER)"));
    connection.ExecuteSQL(QStringLiteral("INSERT INTO HELPER_T VALUES (1, 'a', 'b', 3)"));
    connection.ExecuteSQL(QStringLiteral("INSERT INTO HELPER_T VALUES (2, 'a', 'b', 3)"));
    TQuarvoMemTable source;
    QSqlRecord fields;
    fields.append(QSqlField(QStringLiteral("A"), QMetaType(QMetaType::QString)));
    fields.append(QSqlField(QStringLiteral("B"), QMetaType(QMetaType::QString)));
    fields.append(QSqlField(QStringLiteral("C"), QMetaType(QMetaType::Int)));
    source.SetFields(fields);
    source.AppendRecord();
    source.SetFieldValue(0, QStringLiteral("new"));
    source.SetFieldValue(1, QStringLiteral("lost"));
    source.SetFieldValue(2, 42);
    const TQDO_SQLClause condition = QDO_ClauseWithValue({}, QStringLiteral("WHERE K = %1"), 1);
    EXPECT_EQ(QDO_UpdateByRecordStatement(QStringLiteral("HELPER_T"), fields, {QStringLiteral("b")}, condition).Text(),
              QStringLiteral("UPDATE HELPER_T SET A = :A, C = :C WHERE K = :W0"));
    TDataHelperBase::SQL_Action_UpdateRecordByMemTableRecord(connection, QStringLiteral("HELPER_T"), fields, source,
                                                             condition, {QStringLiteral("b")});
    TStringList rows;
    connection.ReadFieldValues(QStringLiteral("SELECT A || ',' || B || ',' || C FROM HELPER_T ORDER BY K"), rows);
    EXPECT_EQ(rows.Text(), QStringLiteral("new,b,42\r\na,b,3\r\n"));
}

TEST_F(DataHelperUpdateTest, TheJoinOfATableReachesTheEventUnderItsObjectTypeName) {
    TQDOBASDatabase& connection = Database().Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_HELPBORE"));
    connection.ExecuteSQL(QStringLiteral("CREATE TABLE ") + table +
                          QStringLiteral(" (PRJ_ID VARCHAR(6), LOCID INTEGER, DEPTH INTEGER)"));
    connection.ExecuteSQL(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ('TST001', 1, 12)"));
    connection.ExecuteSQL(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ('TST001', 2, 30)"));
    // the selection: BH 1 and BH 3
    TQuarvoMemTable selection;
    QSqlRecord fields;
    fields.append(QSqlField(QStringLiteral("INVID"), QMetaType(QMetaType::QString)));
    selection.SetFields(fields);
    for (int number : {1, 3}) {
        selection.AppendRecord();
        selection.SetFieldValue(0, Database().OBJECT_LOCRegistryItemNeeded(EditorProjectID, number)->INVID());
    }
    TQDOLocalSQL local;
    local.AttachTable(QStringLiteral("SELECTION"), selection);
    TDataHelperBase::SQL_Action_LOCREG(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), connection,
                                       local);
    TQuarvoMemTable types;
    TDataHelperBase::SQL_Action_LOCTYPES(QStringLiteral("SELECTION"), local, types);
    ASSERT_EQ(types.RecordCount(), 1);
    EXPECT_EQ(types.Record(0).value(0).toString().trimmed(), QStringLiteral("QVBORE"));

    QStringList seen;
    QList<int> depths;
    const TDataHelperQueryOpened opened = [&](const QString& AType, const TQuarvoMemTable& AJoin, TObject*) {
        seen << AType;
        for (int r = 0; r < AJoin.RecordCount(); ++r) depths << AJoin.Record(r).value(QStringLiteral("DEPTH")).toInt();
        EXPECT_GE(AJoin.FieldIndex(QStringLiteral("ProjectGUID")), 0);
    };
    TDataHelperBase::SQL_Action_JoinTables(QStringLiteral("SELECTION"), connection, {table}, opened, nullptr, local,
                                           true, {});
    EXPECT_EQ(seen, QStringList{QStringLiteral("HELPBORE")});
    EXPECT_EQ(depths, QList<int>{12}) << "BH 2 is not selected, BH 3 has no row";
    depths.clear();
    TDataHelperBase::SQL_Action_JoinTables(
        QStringLiteral("SELECTION"), connection, {table}, opened, nullptr, local, true,
        QDO_ClauseWithValue({}, QStringLiteral("WHERE ") + table + QStringLiteral(".DEPTH > %1"), 100));
    EXPECT_TRUE(depths.isEmpty());

    // the handler for the event fills a data container with one JSON dataset per joined table
    auto container = CreateRoot<TQClass_QuarvoDataContainer>();
    TDataHelperBase::SQL_Action_JoinTables(QStringLiteral("SELECTION"), connection, {table, table},
                                           &TDataHelperBase::OnQueryOpenAndAddToContainer, container.get(), local,
                                           false, {});
    TQClass_QuarvoDatasets* datasets = container->GetQuarvoDatasets();
    ASSERT_EQ(datasets->Count(), 2);
    const TQClass_QuarvoDataset* dataset = datasets->Dataset(0);
    EXPECT_EQ(dataset->Descriptor(), QStringLiteral("HELPBORE"));
    EXPECT_EQ(dataset->GetDataFormat(), TDatasetStorageFormat::sfJSON);
    const QString text = dataset->Table();
    EXPECT_TRUE(text.contains(QStringLiteral("DEPTH"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("LOCID"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(text.toUtf8()).isObject() || QJsonDocument::fromJson(text.toUtf8()).isArray())
        << text.toStdString();
    EXPECT_EQ(dataset->Table(), datasets->Dataset(1)->Table());
    // the container's export nests that text
    const QJsonObject exported = QJsonDocument::fromJson(container->SaveToJSONExportString().toUtf8()).object();
    const QJsonArray items = exported.value(QStringLiteral("TQClass_QuarvoDataContainer"))
                                 .toObject()
                                 .value(QStringLiteral("QuarvoDatasets"))
                                 .toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0].toObject().value(QStringLiteral("Dataset")).isNull());
    // no container, or another class, takes nothing
    TDataHelperBase::OnQueryOpenAndAddToContainer(QStringLiteral("X"), TQuarvoMemTable(), nullptr);
}

} // namespace
} // namespace quarvo::test
