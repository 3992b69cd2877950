// Query layers over a project database on each of the four systems: a user template of boreholes read through the
// map's query builder, placed in the map's system, selected by click, taken from the layer cache when its statement
// was seen, and a stored layer whose template lacks its object-id field.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/MapTestSupport.h"

#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_QQWhere.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs query layers against real tables, once for each database system the suite is instantiated
// with. SetUp fills a small borehole table; a case then makes a map with NewMap, adds a layer over
// that table with AddLayer, and Render triggers the first build. Later builds go through
// RefreshLayer, so a case can change the query, the rows or a hook in between and compare the
// results. Outcomes are read from the shape layer and from the layer's error stack. The map
// borrows the fixture's database and shares its viewer.
const QString Points = QStringLiteral("QUARVO_LOC_MAPPTS");

class MapQueryLayerDatabaseTest : public DatabaseObjectTestBase {
protected:
    // Two boreholes in WGS 84 and one in Gauss-Krüger zone 3.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // A return inside the base SetUp does not leave this one, so without the check the table
        // would be created although the base had stopped.
        if (SetUpStopped()) return;
        TQDO_DF_TabDef def;
        AddEntry(def, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(def, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(def, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(def, "XC", TQuarvoFieldType::quarft_Double);
        AddEntry(def, "YC", TQuarvoFieldType::quarft_Double);
        AddEntry(def, "EP", TQuarvoFieldType::quarft_Int);
        CreateTable(Points, def);
        // Columns are x, y and EPSG code. The code is held as a double only to share the array and
        // is cast back to int when bound. The third row is already in the map's system.
        const double rows[][3] = {{9, 50, 4326}, {8, 49, 4326}, {3480000, 5500000, 31467}};
        for (int i = 0; i < 3; ++i)
            Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(Points) +
                                                 QStringLiteral(" (PRJ_ID, LOCID, INVID, XC, YC, EP) VALUES "
                                                                "(:W0, :W1, :W2, :W3, :W4, :W5)"),
                                             {QStringLiteral("P00001"), i + 1,
                                              QStringLiteral("P00001%1???000").arg(i + 1, 4, 10, QLatin1Char('0')),
                                              rows[i][0], rows[i][1], int(rows[i][2])}));
    }

    // A map in Gauss-Krüger zone 3 on the database, rendered into a viewer.
    std::unique_ptr<TQClass_VYRA_Map> NewMap() {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        // A borrowed pointer: the fixture keeps the database, and a map local to a test is gone
        // before the fixture is torn down.
        map->CurrentDB = Database.get();
        map->MapSettings()->SetEPSGCode(31467);
        return map;
    }
    void Render(TQClass_VYRA_Map& AMap) {
        // Each render gets a new viewer, kept in the fixture so that a test can set its extent
        // afterwards. The size is set before the map draws into it.
        View = std::make_shared<IGIS_Viewer>();
        View->SetSize(QSize(400, 300));
        AMap.RenderMap(View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    }
    TQClass_VYRA_LayerQuery* AddLayer(TQClass_VYRA_Map& AMap, bool AWithOID) {
        auto* layer = AMap.VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
        // With AWithOID false the template is written without its object-id field, which is the
        // fault the stored-layer case needs.
        FillBoreholeQuery(*layer->QQQuery(), Points, AWithOID);
        return layer;
    }

    std::shared_ptr<IGIS_Viewer> View;
};

TEST_P(MapQueryLayerDatabaseTest, BoreholesArePlacedInTheMapsSystemAndAClickGivesTheirId) {
    auto map = NewMap();
    TQClass_VYRA_LayerQuery* layer = AddLayer(*map, true);
    Render(*map);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->ShapeCount(), 3);
    EXPECT_EQ(shapes->EPSG(), 31467);
    // Zone 3 has its central meridian at 9 degrees east with a false easting of 3500000, so the
    // first point lands close to that value; the remaining 75 m come from the change of datum. The
    // third point must come out unchanged.
    const QPointF expected[] = {{3500074.9206, 5540407.2395}, {3426904.2774, 5429669.7726}, {3480000, 5500000}};
    for (int i = 0; i < 3; ++i) {
        // Shape numbers start at 1, the expected array at 0.
        const QPointF at = shapes->GetShape(i + 1)->Centroid();
        EXPECT_NEAR(at.x(), expected[i].x(), 0.001) << i;
        EXPECT_NEAR(at.y(), expected[i].y(), 0.001) << i;
    }
    EXPECT_NE(layer->StatementHash, -1);
    // Both sides are upper-cased because the database systems differ in the letter case they give
    // column names.
    EXPECT_EQ(layer->GetObjIDFieldname().toUpper(), (Points + QStringLiteral(".INVID")).toUpper());

    View->SetVisibleExtent(shapes->Extent());
    // OnDoSelect takes no position, so the clicked point has to be stored on the map first, in map
    // coordinates.
    map->MouseDownMapPoint = expected[0];
    layer->OnDoSelect();
    ASSERT_EQ(layer->SelectedObjectIDs().Count(), 1);
    EXPECT_EQ(layer->SelectedObjectIDs().Strings(0), QStringLiteral("P000010001???000"));
}

TEST_P(MapQueryLayerDatabaseTest, ASeenStatementTakesTheCachedLayerWithoutReadingRows) {
    auto map = NewMap();
    TQClass_VYRA_LayerQuery* layer = AddLayer(*map, true);
    // This first build runs before the hook is set, so the list of asked hashes starts empty.
    Render(*map);
    // The map's cache stands in for a hook that remembers the first build's layer.
    std::unique_ptr<TGIS_Layer> cached;
    QStringList asked;
    // While nothing is cached the cast gives null, and the build has to read the rows itself. The
    // pointer handed out stays owned by the unique_ptr above.
    layer->OnRequestCacheLayer = [&](const QString& AHash) -> TGIS_LayerVector* {
        asked << AHash;
        return dynamic_cast<TGIS_LayerVector*>(cached.get());
    };
    map->RefreshLayer(layer, false);
    ASSERT_EQ(asked.size(), 1);
    // The cache key is the statement hash written as decimal text.
    EXPECT_EQ(asked.first(), QString::number(layer->StatementHash));
    // Taking the shape layer moves its ownership to the test, so the next build cannot destroy it.
    cached = layer->TakeTatukLayer();
    ASSERT_NE(cached, nullptr);

    // The rows are gone: the second build shows the cached shapes.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DELETE FROM ") + Table(Points)));
    map->RefreshLayer(layer, false);
    ASSERT_EQ(asked.size(), 2);
    // Deleting rows does not change the statement, so the key is the same. Reading the table now
    // would give 0 shapes, so the 3 below can only come from the cached layer.
    EXPECT_EQ(asked.at(1), asked.at(0));
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 3);
}

TEST_P(MapQueryLayerDatabaseTest, AStoredLayerWithoutObjectIdFieldKeepsAPlaceholderAndItsErrors) {
    QByteArray stored;
    {
        // This map is only saved and never rendered. It ends with the block, so nothing but the
        // bytes reaches the second map.
        auto map = NewMap();
        AddLayer(*map, false);
        TQuarvoStream stream;
        map->SaveQuarvoClassToStream(stream);
        stored = stream.Bytes();
    }
    auto map = NewMap();
    TQuarvoStream stream(stored);
    map->LoadQuarvoClassFromStream(stream);
    // Set again after loading, so the render has its database whatever the load did to the map's
    // members.
    map->CurrentDB = Database.get();
    ASSERT_EQ(map->LayerCount(), 1);
    auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_NE(layer, nullptr);
    Render(*map);
    // The order counts: the general message comes first, then the cause.
    EXPECT_EQ(layer->ErrorStack(),
              QStringList({QStringLiteral("The layer Boreholes could not be created."),
                           QStringLiteral("The data field OID of the system query is not defined. Please fill in this "
                                          "information on the system tab.")}));
    // The placeholder is a real vector layer with no shapes, so code that uses a stored layer's
    // shapes does not meet a null pointer.
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 0);
}

TEST_P(MapQueryLayerDatabaseTest, AQueryThatFailsWhileRunningRaisesForANewLayerAndIsCollectedForAStoredOne) {
    // a template over a table the database does not have
    const QString missing = QStringLiteral("QUARVO_LOC_MAPNONE");
    auto map = NewMap();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    FillBoreholeQuery(*layer->QQQuery(), missing);
    // Only the base exception type is checked, since the error comes from a different driver on
    // each system.
    EXPECT_THROW(Render(*map), std::exception);

    TQuarvoStream stream;
    map->SaveQuarvoClassToStream(stream);
    auto stored = NewMap();
    // Saving leaves the stream at its end; reading has to start from the beginning again.
    stream.seek(0);
    stored->LoadQuarvoClassFromStream(stream);
    stored->CurrentDB = Database.get();
    Render(*stored);
    ASSERT_EQ(stored->LayerCount(), 1);
    const QStringList errors = stored->GetLayer(0)->ErrorStack();
    ASSERT_EQ(errors.size(), 1);
    // General message and database error share one entry, parted by a blank line. Only the start
    // is compared because the rest is worded by the database.
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("The layer Boreholes could not be created.\r\n\r\n")))
        << errors.first().toStdString();
    ASSERT_NE(stored->GetLayer(0)->TatukLayer(), nullptr);
}

TEST_P(MapQueryLayerDatabaseTest, AGroupShowsTheRegisterRowsOfItsObjectsInOrder) {
    TQDO_DF_TabDef def;
    AddEntry(def, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(def, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(def, "INVID", TQuarvoFieldType::quarft_Text, 16);
    AddEntry(def, "XCOORD", TQuarvoFieldType::quarft_Double);
    AddEntry(def, "YCOORD", TQuarvoFieldType::quarft_Double);
    AddEntry(def, "EPSG", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), def);
    // The coordinates carry the row number, so x tells which object a shape came from: LOCID 3
    // lies at 3480003.
    for (int i = 1; i <= 3; ++i)
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                            QStringLiteral(" (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, EPSG) VALUES "
                                           "(:W0, :W1, :W2, :W3, :W4, :W5)"),
                        {QStringLiteral("P00001"), i, QStringLiteral("P00001%1???000").arg(i, 4, 10, QLatin1Char('0')),
                         3480000.0 + i, 5500000.0 + i, 31467}));
    auto map = NewMap();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Group"));
    TQClass_QQQuery& query = *layer->QQQuery();
    query.SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    // Object 3 is added before object 1, and object 2 not at all. That separates the group's order
    // from the table's order and shows that rows outside the group are left out.
    query.QueryResult()->Objects()->AddLocationObject(QStringLiteral("P00001"), 3, QStringLiteral("third"));
    query.QueryResult()->Objects()->AddLocationObject(QStringLiteral("P00001"), 1, QStringLiteral("first"));
    // Holds before the first render, so it follows from the query's execute type and not from a
    // build.
    EXPECT_TRUE(layer->IsQOMGroupLayer());
    Render(*map);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->ShapeCount(), 2);
    // In table order the first shape would be at 3480001; 3480003 shows that the group's order was
    // kept.
    EXPECT_NEAR(shapes->GetShape(1)->Centroid().x(), 3480003, 0.001);
    EXPECT_NEAR(shapes->GetShape(2)->Centroid().x(), 3480001, 0.001);
    // A group names the field without a table prefix, unlike the template layer of the first case.
    EXPECT_EQ(layer->GetObjIDFieldname().toUpper(), QStringLiteral("INVID"));
}

TEST_P(MapQueryLayerDatabaseTest, ParametersComeFromTheCallerOrEndTheBuild) {
    auto map = NewMap();
    TQClass_VYRA_LayerQuery* layer = AddLayer(*map, true);
    Render(*map);
    TQClass_QQSingleQuery& single = *layer->QQQuery()->FirstSingleQuery();
    // The placeholder in the operator makes this an open condition: LOCID >= a value still to be
    // given.
    single.Where()->Or(0)->AddAnd(Points + QStringLiteral(".LOCID"), QStringLiteral(">=:?"), true);
    // nobody answers the question for the value
    map->RefreshLayer(layer, false);
    EXPECT_EQ(layer->ErrorStack(), QStringList({QStringLiteral("The layer Boreholes could not be created."),
                                                QStringLiteral("Not all parameters for the query were defined.")}));
    // With true the user is to be asked before the refresh. No handler is bound yet, so there is
    // no answer and the call reports failure.
    EXPECT_FALSE(map->RefreshLayer(layer, true));

    TStringList values;
    // The value is keyed by the bare column name although the condition uses the table-qualified
    // one. LOCID >= 2 keeps rows 2 and 3, hence two shapes.
    values.Add(QStringLiteral("LOCID=2"));
    // The layer gets the address of a local list, so the pointer must be cleared or unused before
    // the list ends.
    layer->ExternalQueryParams = &values;
    map->RefreshLayer(layer, false);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 2);

    const TQClass_QueryParameterInfos* infos = layer->GetQueryParameterInfos();
    ASSERT_NE(infos, nullptr);
    ASSERT_EQ(infos->Count(), 1);
    EXPECT_EQ(infos->GetObjectAs<TQClass_QueryParameterInfo>(0)->Name().toUpper(),
              (Points + QStringLiteral(".LOCID")).toUpper());

    // the export names the parameters and the favoured layouts the query has
    layer->SingleObjectLayouts()->AddClassToCollection<TQClass_FavouredLayout>()->SetFavLayoutFile(
        QStringLiteral("Boreholes.qll"));
    TStringList names;
    layer->GetJSONExportPropertyNames(names);
    EXPECT_GE(names.IndexOf(QStringLiteral("SingleObjectLayouts")), 0);
    // No multi-object layout was added, so the name is left out instead of being exported empty.
    EXPECT_LT(names.IndexOf(QStringLiteral("MultiObjectLayouts")), 0);
    EXPECT_GE(names.IndexOf(QStringLiteral("QueryParameterInfos")), 0);
    const QString exported = layer->SaveToJSONExportString();
    for (const char* name : {"\"SingleObjectLayouts\"", "\"QueryParameterInfos\"", "\"DisplayName\""})
        EXPECT_TRUE(exported.contains(QLatin1String(name))) << name << exported.toStdString();
    EXPECT_FALSE(exported.contains(QLatin1String("MultiObjectLayouts")));

    // before a refresh the user is asked also when the value is there
    layer->ExternalQueryParams = nullptr;
    // Index 1 is the condition added above; index 0 was put there by the borehole query itself.
    // The value 3 leaves one row.
    single.Where()->Or(0)->Ands()->And(1)->SetLastParamValue(QStringLiteral("3"));
    int asked = 0;
    // The handler counts its calls and answers yes without changing a value, so the stored 3 is
    // what the query uses.
    QuarvoUIBridge().UIOnInputQueryParams = [&](TQ_Quarvo*, TQ_Quarvo*) { return ++asked > 0; };
    // The bridge outlives this test while the handler refers to the local counter, so it must be
    // unbound even when an ASSERT returns early.
    const auto unbind = qScopeGuard([] { QuarvoUIBridge().UIOnInputQueryParams = nullptr; });
    EXPECT_TRUE(map->RefreshLayer(layer, true));
    EXPECT_EQ(asked, 1);
    // The request for new values must not outlast the refresh that carried it out.
    EXPECT_FALSE(layer->QQQuery()->GetNewParams);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1);

    // without its map the layer has no parameter list
    auto alone = CreateRoot<TQClass_VYRA_LayerQuery>();
    // The copied query brings its open condition along, so the null result comes from the absent
    // map and not from a query without parameters.
    alone->QQQuery()->AssignClass(layer->QQQuery());
    EXPECT_EQ(alone->GetQueryParameterInfos(), nullptr);
}

TEST_P(MapQueryLayerDatabaseTest, ASequenceChecksTheParametersOfItsQueries) {
    auto map = NewMap();
    TQClass_VYRA_LayerQuery* layer = AddLayer(*map, true);
    Render(*map);
    TQClass_QQQueries& queries = *layer->QQQuery()->Queries();
    queries.SetExecuteSequence(true);
    TQClass_QQSingleQuery& step = *queries.SequenceQueries()->AddSingleQuery();
    // The step starts as a copy of the first single query, so the condition added next is the only
    // difference between them.
    step.AssignClass(queries.SingleQueries()->SingleQuery(0));
    TQClass_QQAnd* open = step.Where()->Or(0)->AddAnd(Points + QStringLiteral(".LOCID"), QStringLiteral("=:?"), true);
    // the first single query alone would pass, the sequence's open parameter does not
    map->RefreshLayer(layer, false);
    EXPECT_EQ(layer->ErrorStack(), QStringList({QStringLiteral("The layer Boreholes could not be created."),
                                                QStringLiteral("Not all parameters for the query were defined.")}));
    // with the value in place the sequence passes
    open->SetLastParamValue(QStringLiteral("1"));
    map->RefreshLayer(layer, false);
    EXPECT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
}

// Parameterised cases run only for instantiated values, so this line is what makes the cases above
// run on each system.
QUARVO_INSTANTIATE_DATABASES(MapQueryLayerDatabaseTest);

} // namespace
