// Query layers over the map tests' site on each of the four systems: the borehole query of the object manager shown
// on a map in Gauss-Krüger zone 3, its export, the object type with a map geometry table joined to its location
// table, and a query node whose query cannot be shown.
#include "map/MapSiteTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/GisKernelFixture.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class MapSiteEndToEnd : public MapSiteTest {};

TEST_P(MapSiteEndToEnd, TheBoreholeQueryShowsTheBoreholesInTheMapsSystem) {
    auto map = SiteMap(31467);
    TQClass_VYRA_LayerQuery* layer = map->PrepareQuarvoQueryLayerFromQOMNode(&Query());
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->ShapeCount(), 3);
    EXPECT_EQ(shapes->EPSG(), 31467);
    EXPECT_FALSE(layer->ContainsWKTGeometry);
    const QString idField = layer->GetObjIDFieldname();
    ASSERT_FALSE(idField.isEmpty());
    // the shapes in the order of the object numbers, the third as it was stored
    const QPointF expected[] = {
        MapTestBoreholesIn31467[0], MapTestBoreholesIn31467[1], {MapTestBoreholes[2].X, MapTestBoreholes[2].Y}};
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        const auto shape = shapes->GetShape(i + 1);
        EXPECT_NEAR(shape->Centroid().x(), expected[i].x(), 0.001) << i;
        EXPECT_NEAR(shape->Centroid().y(), expected[i].y(), 0.001) << i;
        ids << shape->GetField(idField).toString();
        EXPECT_FALSE(ids.last().isEmpty()) << i;
    }
    // the other columns are the shapes' fields
    QString nameField;
    for (int i = 0; i < shapes->FieldCount(); ++i) {
        EXPECT_FALSE(shapes->FieldInfo(i).Name.contains(QStringLiteral("GEOWKT"), Qt::CaseInsensitive));
        if (shapes->FieldInfo(i).Name.toUpper().endsWith(QStringLiteral("LONGNAME")))
            nameField = shapes->FieldInfo(i).Name;
    }
    ASSERT_FALSE(nameField.isEmpty());
    EXPECT_EQ(shapes->GetShape(2)->GetField(nameField).toString(), QStringLiteral("BH 2"));

    View->SetVisibleExtent(shapes->Extent());
    map->MouseDownMapPoint = expected[0];
    layer->OnDoSelect();
    EXPECT_EQ(layer->SelectedObjectIDs().Text().trimmed(), ids.first());

    // the shape file holds every borehole with its id; the web export leaves the shown layer as it was
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("boreholes.shp"));
    ASSERT_TRUE(ExportMapLayer(*shapes, 1152, file, 0));
    const QString info =
        gisfixture::Output(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), file});
    EXPECT_EQ(info.count(QStringLiteral("OGRFeature(")), 3) << info.toStdString();
    for (const QString& id : ids) EXPECT_TRUE(info.contains(QStringLiteral(" = ") + id)) << id.toStdString();
    const int fields = shapes->FieldCount();
    layer->WEBMAP_LayerToJSON(folder.filePath(QStringLiteral("boreholes.json")));
    EXPECT_EQ(shapes->ShapeCount(), 3);
    EXPECT_EQ(shapes->FieldCount(), fields);
}

TEST_P(MapSiteEndToEnd, TheRendererDrawsAMarkerAndALabelAtEveryBorehole) {
    // the map of the shots, there over the demo project's boreholes
    const auto map = NodeQueryMap(Query(), Database(), 25832, View);
    ASSERT_EQ(map->LayerCount(), 1);
    const auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->ShapeCount(), 3);
    const QImage picture = View->Bitmap();
    const QImage unlabelled = [&] {
        shapes->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QString());
        return View->Bitmap();
    }();
    for (qint64 id = 1; id <= 3; ++id) {
        const QPoint at = View->MapToScreen(shapes->GetShape(id)->Centroid()).toPoint();
        ASSERT_TRUE(picture.rect().contains(at)) << id;
        EXPECT_EQ(picture.pixelColor(at), QColor(0x33, 0x66, 0xCC)) << id;
        // the name beside the marker
        const QRect beside = QRect(at, QSize(60, 30)).translated(-30, -30).intersected(picture.rect());
        EXPECT_NE(picture.copy(beside), unlabelled.copy(beside)) << id;
    }
}

TEST_P(MapSiteEndToEnd, AnObjectTypeWithMapGeometryJoinsItsLocationTable) {
    auto map = SiteMap(31467);
    TQOMDB_ObjectQuery& node = Query(QLatin1String(SiteObjectFixture::ObjectType));
    TQClass_VYRA_LayerQuery* layer = map->PrepareQuarvoQueryLayerFromQOMNode(&node);
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    EXPECT_TRUE(layer->ContainsWKTGeometry);
    ASSERT_EQ(shapes->ShapeCount(), 1);
    EXPECT_EQ(shapes->GetShape(1)->ShapeType(), TGIS_ShapeType::Polygon);
    EXPECT_NEAR(shapes->Extent().XMax, 3480100, 0.001);

    // the join as the build adds it, on a copy of the query; the stored query stays without it
    auto query = CreateRoot<TQClass_QQQuery>();
    query->AssignClass(layer->QQQuery());
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    const QString T = single.Tables()->Table(0)->TableName();
    // named as the builder's own tables are, without the schema, which the builder puts before every table
    const QString L = QStringLiteral("QUARVO_LOC_GEOMETRY");
    ASSERT_TRUE(layer->AddGeometryJoin(*query, single));
    EXPECT_EQ(single.TemplateDef()->TemplateJoin()->From(), T + " INNER JOIN " + L + " ON (" + T + ".LOCID = " + L +
                                                                ".LOCID) AND (" + T + ".PRJ_ID = " + L + ".PRJ_ID)");
    EXPECT_EQ(single.Tables()->Count(), 2);
    EXPECT_EQ(layer->QQQuery()->FirstSingleQuery()->Tables()->Count(), 1);
    // the boreholes' object type has no map geometry
    auto boreholes = CreateRoot<TQClass_QQQuery>();
    boreholes->AssignClass(Query().ObjectQueryNeeded());
    EXPECT_FALSE(layer->AddGeometryJoin(*boreholes, *boreholes->FirstSingleQuery()));
}

TEST_P(MapSiteEndToEnd, AQueryNodeWithSeveralSubQueriesIsRefused) {
    auto map = SiteMap(31467);
    TQClass_QQQuery* query = Query().ObjectQueryNeeded();
    ASSERT_NE(query, nullptr);
    query->Queries()->SingleQueries()->AddSingleQuery()->AssignClass(query->FirstSingleQuery());
    try {
        map->PrepareQuarvoQueryLayerFromQOMNode(&Query());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 4858);
        EXPECT_TRUE(E.Message.contains(query->QueryName())) << E.Message.toStdString();
    }
    EXPECT_EQ(map->LayerCount(), 0);
    // run as a sequence, the same query is not refused: its layer is built, and as this sequence's parameters are
    // not defined (2511), the layer is shown in the protocol and dropped
    query->Queries()->SetExecuteSequence(true);
    QString shown;
    const ScopedValue<TUIOnShowProtokoll> protocol(
        QuarvoUIBridge().UIOnShowProtokoll,
        [&](const TStringList& ALines, const QString&, const QString&) { shown += ALines.Text(); });
    TQClass_VYRA_LayerQuery* layer = nullptr;
    EXPECT_NO_THROW(layer = map->PrepareQuarvoQueryLayerFromQOMNode(&Query()));
    EXPECT_EQ(layer, nullptr);
    EXPECT_EQ(map->LayerCount(), 0);
    EXPECT_TRUE(shown.contains(GetText(2511))) << shown.toStdString();
}

TEST_P(MapSiteEndToEnd, ANewLayerWhoseTemplateLacksTheObjectIdIsReportedAndNotKept) {
    auto map = SiteMap(31467);
    TQClass_QQSingleQuery& single = *Query().ObjectQueryNeeded()->FirstSingleQuery();
    single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single.TemplateDef()->TemplateDestFields()->SetDestOIDField(QString());
    // the protocol the map shows
    QString shown;
    const ScopedValue<TUIOnShowProtokoll> protocol(
        QuarvoUIBridge().UIOnShowProtokoll,
        [&](const TStringList& ALines, const QString&, const QString&) { shown += ALines.Text(); });
    // the layer is gone, and so is the answer
    EXPECT_EQ(map->PrepareQuarvoQueryLayerFromQOMNode(&Query()), nullptr);
    EXPECT_EQ(map->LayerCount(), 0);
    EXPECT_TRUE(shown.contains(QStringLiteral("The layer ") + Query().GetUserClassName() +
                               QStringLiteral(" could not be created.")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("The data field OID of the system query is not defined.")))
        << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Databases, MapSiteEndToEnd, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
} // namespace quarvo::test
