// The geothermal portal evaluation on each database system: five boreholes (general data and layer version 1)
// written by the test around the point (0, 0), searched, ranked, loaded and summed into depth intervals; the
// refusals of names and conditions that a layout supplies; the layout's special function that shows the point in
// its frame.
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"

#include "DatabaseObjectTestSupport.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_ObjectType.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "map/GisKernelFixture.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_WESKGeothermic.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Stands in for the real database class in one answer only: the GUID of project P00001.
// WriteBorehole stores the same "{G1}" in the register column ProjectGUID, so the two literals
// must change together. Another project gets an empty string.
class GeothermicDatabase : public TQClass_Database {
    QUARVO_CLASS(GeothermicDatabase, TQClass_Database)
public:
    QString GetProjectGUID(const QString& APrjID) const override {
        return APrjID == QLatin1String("P00001") ? QStringLiteral("{G1}") : QString();
    }
};

} // namespace

QUARVO_CLASS_IMPL(GeothermicDatabase)

namespace {

const QString Project = QStringLiteral("P00001");
const QString ObjectType = QStringLiteral("GEOBORE");

// One row of LAYVERS. Depth is the lower edge; the upper edge is not stored and follows from the
// layers above, so the order within a borehole matters. Of B1's layers, the one with Conductivity
// 0 and the one with Counter 1 are both expected to be left out of the calculation.
struct TLayer {
    double Depth;
    double Conductivity;
    int Counter = 0;
};

// EndDepth is written to the general data, independently of the layers. The list below keeps it
// equal to the depth of the last layer (B1: 8 and 8, B2: 40 and 40), and a new borehole should do
// the same, because the expected ranges are derived from it.
struct TBorehole {
    const char* Name;
    double X, Y, Z, EndDepth;
    int GeolPos;
    std::vector<TLayer> Layers;
};

// B1 and B2 fill the intervals 0-10 and 10-30 (B2 lies 2 higher than the point, which takes B1's elevation 100);
// B3 would add nothing; B4 lies outside the search radius; B5 alone has the geological position -1.
const std::vector<TBorehole> Boreholes = {
    {"B1", 30, 40, 100, 8, 3, {{4, 2}, {5, 0}, {5.5, 9, 1}, {8, 3}}},
    {"B2", 0, 120, 102, 40, 3, {{40, 1.5}}},
    {"B3", 0, 150, 100, 50, 3, {{50, 7}}},
    {"B4", 500, 0, 100, 50, 3, {{50, 7}}},
    {"B5", -190, 0, 90, 30, -1, {{30, 2}}},
};

// Collects one column in row order, so the comparisons also check the ranking of the rows. A null
// table gives an empty list instead of a crash; where a missing table must be told apart from one
// without rows, assert the pointer first.
QStringList Values(const TQClass_Table* ATable, const char* AField) {
    QStringList values;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
    return values;
}

// Each test gets a freshly built fixture, so changed settings do not reach the next test. SetUp
// defines the object type, prepares the database and writes the boreholes; a test then changes
// Settings and calls Evaluate. Tests that loop over cases replace Settings themselves before each
// case.
class GeothermicCalculationTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the code below would go on without a usable database. TearDown still runs in
        // that case and finds Database empty, which reset accepts.
        if (SetUpStopped()) return;
        DefinitionsBuilder builder;
        TQClass_ObjectType* type = builder.ObjectType(ObjectType);
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Geothermal borehole"));
        TQClass_TableStructure* general = builder.Table(type, QStringLiteral("GENGEO"), 1, 1);
        general->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        // SHORTNAME and LONGNAME both receive the borehole's name. WriteBorehole leaves GISGW
        // unset; it serves as the column for the write test at the end of
        // SearchRadiusPositionAndCondition.
        for (const char* name : {"SHORTNAME", "LONGNAME", "GISGW"})
            DefinitionsBuilder::Field(general, QLatin1String(name), "C", 40, 0);
        for (const char* name : {"XCOORD", "YCOORD", "ZCOORDB", "S1MAXDEPTH"})
            DefinitionsBuilder::Field(general, QLatin1String(name), "N", 20, 4);
        DefinitionsBuilder::Field(general, QStringLiteral("GEOLPOS"), "N", 10, 0);
        // layer versions: their titles and layers; the loaded object shows version 1 as SV_V0001
        builder.Table(type, QStringLiteral("LAYTITLE"), 18)
            ->GetFieldDefs()
            ->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCSVZN"))->GetFieldDefs());
        TQClass_TableStructure* layers = builder.Table(type, QStringLiteral("LAYVERS"), 19, OptComponents);
        layers->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPNV"))->GetFieldDefs());
        // The conductivity column, filled from TLayer::Conductivity. SetUpSettings names the depth
        // column but no conductivity column, so this name has to stay as it is for the layers to
        // yield values.
        DefinitionsBuilder::Field(layers, QStringLiteral("QLQWLF"), "N", 10, 2);
        builder.Definitions->AddRuntimeObjectTypeVars();
        SetGlobalObjectTypeDefinitions(*builder.Definitions);

        // The order matters from here: the definitions are already set globally, then the database
        // is linked under the name MYDB, connected and given its structures, and only then are the
        // boreholes inserted, since those inserts need the tables. The layout test finds the
        // database again by the name MYDB.
        Database = CreateRoot<GeothermicDatabase>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
        Database->OBJECT_PrepareLinkedObjectTypes(ObjectType, nullptr, Project, {}, {}, {});
        // Object numbers start at 1 and follow the list, so B1 is 1 and B5 is 5. Number 0 stays
        // free for the point object that Evaluate creates, which has no rows of its own.
        for (size_t i = 0; i < Boreholes.size(); ++i) WriteBorehole(int(i) + 1, Boreholes[i]);
        SetUpSettings();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the database goes before the base class takes down what it was
        // built on. After the layout test the pointer is already empty, because that test hands
        // the database to the application.
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // Search in GENGEO around (0, 0) within 100 and 200, the intervals 0-10 and 10-30.
    void SetUpSettings() {
        Settings->SetSearchTable(QStringLiteral("GENGEO"));
        Settings->SetSearchXField(QStringLiteral("XCOORD"));
        Settings->SetSearchYField(QStringLiteral("YCOORD"));
        // The 5 is smaller than the 10 before it and yields no interval of its own: the expected
        // rows are 0-10 and 10-30, not three intervals.
        Settings->SetDepthIntervals(QStringLiteral("10,5,30"));
        // The distances serve two purposes. The largest, 200, is the search radius, which is why
        // B4 at 500 is out of reach; together they form the distance classes, so B1 at 50 is in
        // class 1 and B2 at 120 in class 2.
        Settings->GetCalculationDistances()->AddIDs({100, 200});
        Settings->SetDepthField(QStringLiteral("DEPTHTO"));
    }

    // Builds one marker per value, for example ":W0, :W1, :W2" for three, and binds the values, so
    // numbers and texts need no formatting for the particular database system. AColumns must name
    // as many columns as AValues holds, in the same order; nothing here compares the two.
    void Insert(const QString& ATable, const QString& AColumns, const QVariantList& AValues) {
        QStringList markers;
        for (int i = 0; i < AValues.size(); ++i) markers << QStringLiteral(":W%1").arg(i);
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_") + ATable) +
                                             QStringLiteral(" (") + AColumns + QStringLiteral(") VALUES (") +
                                             markers.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                         AValues));
    }
    // Writes one object across four tables that belong together through PRJ_ID and LOCID:
    // register, general data, version title and layers. The INVID is the project followed by the
    // number padded to four digits, so object 1 becomes P000010001BRG000.
    void WriteBorehole(int AObjectID, const TBorehole& ABorehole) {
        // the register keeps the position too, as a site plan reads it
        Insert(QStringLiteral("LOC_LOCREG"),
               QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID, XCOORD, YCOORD"),
               {Project, AObjectID, ObjectType,
                Project + QStringLiteral("%1BRG000").arg(AObjectID, 4, 10, QLatin1Char('0')), 0,
                QStringLiteral("20240131"), QStringLiteral("{G1}"), ABorehole.X, ABorehole.Y});
        Insert(
            QStringLiteral("LOC_GENGEO"),
            QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME, XCOORD, YCOORD, ZCOORDB, S1MAXDEPTH, GEOLPOS"),
            {Project, AObjectID, 1, QLatin1String(ABorehole.Name), QLatin1String(ABorehole.Name), ABorehole.X,
             ABorehole.Y, ABorehole.Z, ABorehole.EndDepth, ABorehole.GeolPos});
        // The title row declares version 1; the INTV of 1 in each layer row below ties the layers
        // to it.
        Insert(QStringLiteral("LOC_LAYTITLE"), QStringLiteral("PRJ_ID, LOCID, RECID, INTV"),
               {Project, AObjectID, 1, 1});
        // Counts up from 1 within each borehole and serves as both RECID and LAYERID, so the
        // stored numbers follow the layers from top to bottom.
        int recid = 0;
        for (const TLayer& layer : ABorehole.Layers) {
            ++recid;
            Insert(QStringLiteral("LOC_LAYVERS"),
                   QStringLiteral("PRJ_ID, LOCID, RECID, INTV, LAYERID, LAYERCNTR, DEPTHTO, QLQWLF"),
                   {Project, AObjectID, recid, 1, recid, layer.Counter, layer.Depth, layer.Conductivity});
        }
    }

    // The point object, evaluated.
    std::unique_ptr<TQClass_QuarvoObject> Evaluate() {
        // Runs the whole evaluation on a new object that exists only in memory and is filled by
        // the call. Tables fetched from the result live no longer than the returned point. An
        // exception passes through to the caller, which the test of refused names relies on, and
        // the half-built point is then released.
        auto point = TQClass_QuarvoObject::Database_Create(Database.get());
        point->RUNTIME_Initialisation(Project, 0, Database->ObjectTypeDefinitions(), ObjectType);
        auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
        graphics->WESK_CalculateGeothermic_PrepareForGraphic(*point, *Database, *Settings);
        return point;
    }

    // The number of log lines that read the searched table.
    static qsizetype SearchReads() {
        // The log also holds reads from earlier evaluations, so a single count says little;
        // compare the counts before and after a call.
        const QStringList lines = LogLines();
        return std::count_if(lines.begin(), lines.end(), [](const QString& ALine) {
            return ALine.contains(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
                   ALine.contains(QLatin1String("LOC_GENGEO"), Qt::CaseInsensitive);
        });
    }

    std::unique_ptr<GeothermicDatabase> Database;
    std::unique_ptr<TQClass_WESKGeothermic> Settings = CreateRoot<TQClass_WESKGeothermic>();
};

} // namespace

TEST_P(GeothermicCalculationTest, NearestBoreholesFillTheIntervalsFirst) {
    auto point = Evaluate();
    EXPECT_EQ(point->GENDATA_GetLongName(), "WESK Geothermieportal");
    EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("XCOORD")), "0");
    EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("ZCOORDB")), "100"); // that of the nearest borehole
    EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("GEOTHCALC")), "1");

    // B3 added nothing and B4 was not read
    const TQClass_Table* found = point->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Values(found, "LONGNAME"), QStringList({"B1", "B2"}));
    // The distances follow from the coordinates: B1 at (30, 40) is sqrt(900 + 1600) = 50 away, B2
    // at (0, 120) is 120 away.
    EXPECT_EQ(Values(found, "Abstand"), QStringList({"50", "120"}));
    // B2 lies 2 above the point: its range starts at 0 and ends 2 above its end depth
    EXPECT_EQ(Values(found, "Bereich von"), QStringList({"0", "0"}));
    // Depths are converted to the point's elevation of 100. B1 has the same elevation and keeps 8.
    // B2 starts at 102, so its depth 40 lies at elevation 62, which is 38 below the point; its
    // start would be -2 and is cut to 0.
    EXPECT_EQ(Values(found, "Bereich bis"), QStringList({"8", "38"}));
    EXPECT_EQ(Values(found, "Verwendet"), QStringList({"1", "1"}));

    // 0-10: B1 0-4 (2) and, past the uncounted layers, 4-8 (3); B2 only the uncovered 8-10 (1.5)
    // 10-30: B2 alone
    const TQClass_Table* log = point->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->TableStructure()->GetDescription()->Tab_Type(), 2);
    EXPECT_EQ(Values(log, "MINDEPTH"), QStringList({"0", "10"}));
    EXPECT_EQ(Values(log, "MAXDEPTH"), QStringList({"10", "30"}));
    EXPECT_EQ(Values(log, "DEPTH"), QStringList({"10", "30"}));
    // Average weighted by thickness: (4 * 2 + 4 * 3 + 2 * 1.5) / 10 = 23 / 10 = 2.3 for the first
    // interval. In the second, B2 covers all 20 with 1.5.
    EXPECT_EQ(Values(log, "WLF"), QStringList({"2.3", "1.5"}));
    EXPECT_EQ(Values(log, "OBJCOUNT"), QStringList({"2", "1"}));
    // For 0-10 this is the class of the farther borehole: B2 contributes only 8-10, yet its class
    // 2 is expected rather than B1's class 1.
    EXPECT_EQ(Values(log, "DISTANCE"), QStringList({"2", "2"}));
    // No legend file and no legend numbers are set in this test, so the intervals are not
    // classified.
    EXPECT_EQ(Values(log, "WLFLEGEND"), QStringList({"", ""}));
}

// The range legends of the legend file classify each interval's conductivity and distance class; their ranges become
// the in-memory dictionaries of the two legend fields.
TEST_P(GeothermicCalculationTest, RangeLegendsOfTheLegendFileClassifyTheIntervals) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto legends = CreateRoot<TQClass_SVQ_LayerQuery>();
    // Adds one legend whose ranges join without gaps, starting at 0: each limit closes one range
    // and opens the next, so ALimits must be ascending. The limits {2, 10} give 0 to 2 and 2 to
    // 10.
    auto addLegend = [&](quint16 AnID, std::initializer_list<double> ALimits) {
        auto* geothermic = legends->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
        geothermic->SetGeothermicID(AnID);
        double from = 0;
        // Starting at 21 keeps the sign numbers distinct from the positions 1 and 2 that the
        // legend columns are expected to show.
        quint16 sign = 21;
        for (const double limit : ALimits) {
            auto* item = geothermic->Legend()->AddClassToCollection<TQClass_RangeLegendItem>();
            // The lower limit belongs to the range and the upper one does not, so a value on a
            // shared limit fits exactly one range: 2 falls into the second range of legend 7.
            item->SetMinState(TRangeLegendItemComp::trltc_Equal);
            item->SetMinValue(from);
            item->SetMaxState(TRangeLegendItemComp::trltc_notEqual);
            item->SetMaxValue(limit);
            item->Sign()->SetVectorSign(QStringLiteral("T"), sign++, 0x0000FF, 0x00FF00, 0);
            from = limit;
        }
    };
    addLegend(7, {2, 10});  // conductivity: below 2, 2 to 10
    addLegend(8, {1.5, 5}); // distance class: below 1.5, 1.5 to 5
    const QString file = folder.path() + QStringLiteral("/LEGENDS.QLQ");
    legends->SaveQuarvoClassToFile(file);
    QuarvoLayerQueries = new TSVQ_LayerQueries;
    Settings->SetLegendFile(file);
    Settings->SetWLFLegendID(7);
    Settings->SetDISLegendID(8);

    auto point = Evaluate();
    const TQClass_Table* log = point->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Values(log, "WLF"), QStringList({"2.3", "1.5"}));
    // The columns hold the position of the matching range, counted from 1. The conductivity 2.3
    // lies in 2 to 10 and gives 2, while 1.5 lies below 2 and gives 1. The distance class 2 lies
    // in 1.5 to 5 and gives 2 for both intervals.
    EXPECT_EQ(Values(log, "WLFLEGEND"), QStringList({"2", "1"}));
    EXPECT_EQ(Values(log, "DISTLEGEND"), QStringList({"2", "2"}));

    // an operation the file does not hold leaves its legend column empty
    Settings->SetDISLegendID(9);
    // The assignment destroys the previous point together with its tables, so log must be fetched
    // again before it is used.
    point = Evaluate();
    log = point->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Values(log, "WLFLEGEND"), QStringList({"2", "1"}));
    EXPECT_EQ(Values(log, "DISTLEGEND"), QStringList({"", ""}));
}

// Each case starts from fresh default settings and changes one aspect. Besides the boreholes
// found, it checks the elevation taken over from the nearest one, or -1 if there is none, and that
// GEOTHCALC is 1 only if something was found.
TEST_P(GeothermicCalculationTest, SearchRadiusPositionAndCondition) {
    const struct {
        const char* Name;
        std::function<void(TQClass_WESKGeothermic&)> Set;
        QStringList Found;
        const char* Elevation;
    } cases[] = {
        {"no distances: radius 0", [](TQClass_WESKGeothermic& S) { S.GetCalculationDistances()->FreeAll(); }, {}, "-1"},
        {"failed position look-up",
         [](TQClass_WESKGeothermic& S) {
             // This test writes no such file, so the look-up fails and the position counts as -1.
             // Only B5 carries that value, and at a distance of 190 it is still within the radius.
             // Without shape and field, as in the other cases, boreholes of position 3 are found.
             S.SetGeolPosShape(QStringLiteral("positions.shp"));
             S.SetGeolPosField(QStringLiteral("POS"));
         },
         {"B5"},
         "90"},
        {"condition",
         [](TQClass_WESKGeothermic& S) { S.SetSearchCondition(QStringLiteral("LONGNAME <> 'B1'")); },
         {"B2"},
         "102"},
    };
    for (const auto& c : cases) {
        Settings = CreateRoot<TQClass_WESKGeothermic>();
        SetUpSettings();
        c.Set(*Settings);
        auto point = Evaluate();
        EXPECT_EQ(Values(point->TABLES_FindTable(QStringLiteral("%SEARCHRESULT")), "LONGNAME"), c.Found) << c.Name;
        EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("ZCOORDB")), QLatin1String(c.Elevation)) << c.Name;
        EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("GEOTHCALC")), c.Found.isEmpty() ? "0" : "1") << c.Name;
        if (c.Found.isEmpty()) {
            EXPECT_EQ(point->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"))->RecordCount(), 0) << c.Name;
        }
    }
    // the read-only read leaves the connection writable
    Database->Connection().QDO_ExecDirect(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_GENGEO")) +
                                          QStringLiteral(" SET GISGW = 'x'"));
}

// With the map registered, the position and the terrain height come from GIS files: a polygon shape file with the
// field POS 3 and a terrain grid of height 101 over -100 ... 100 (written by ogr2ogr and gdal_translate) or, for a
// point outside both, moved 1000 to the east; files that are missing or broken are failed look-ups too.
TEST_P(GeothermicCalculationTest, WithTheMapRegisteredPositionAndTerrainComeFromGISFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    // Writes a polygon and a grid over the same square, 200 wide and centred on AEast: x from -100
    // to 100 for 0, from 900 to 1100 for 1000. The ring repeats its first corner at the end, as
    // GeoJSON requires. The ASSERT macros return from the lambda, not from the test, so it must
    // return void.
    const auto writeFiles = [&](const QString& AName, int AEast) {
        const QByteArray x0 = QByteArray::number(AEast - 100), x1 = QByteArray::number(AEast + 100);
        const QString geojson = dir.filePath(AName + QStringLiteral(".geojson"));
        ASSERT_TRUE(gisfixture::WriteText(
            geojson, "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{\"POS\":3},"
                     "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[" +
                         x0 + ",-100],[" + x1 + ",-100],[" + x1 + ",100],[" + x0 + ",100],[" + x0 + ",-100]]]}}]}"));
        ASSERT_EQ(gisfixture::Run(QStringLiteral("ogr2ogr"), {dir.filePath(AName + QStringLiteral(".shp")), geojson}),
                  QString());
        // Ten cells of 20 from the lower left corner cover exactly the 200 of the polygon, so a
        // point inside one is inside the other.
        QByteArray grid = "ncols 10\nnrows 10\nxllcorner " + x0 + "\nyllcorner -100\ncellsize 20\n";
        for (int row = 0; row < 10; ++row) grid += "101 101 101 101 101 101 101 101 101 101\n";
        const QString ascii = dir.filePath(AName + QStringLiteral(".asc"));
        ASSERT_TRUE(gisfixture::WriteText(ascii, grid));
        ASSERT_EQ(gisfixture::Run(QStringLiteral("gdal_translate"),
                                  {QStringLiteral("-q"), QStringLiteral("-of"), QStringLiteral("GTiff"), ascii,
                                   dir.filePath(AName + QStringLiteral(".tif"))}),
                  QString());
    };
    writeFiles(QStringLiteral("here"), 0);
    writeFiles(QStringLiteral("east"), 1000);
    for (const char* name : {"broken.shp", "broken.tif"})
        ASSERT_TRUE(gisfixture::WriteText(dir.filePath(QLatin1String(name)), "no GIS file"));
    // Has to precede the evaluations below, since the look-ups in shape and terrain files depend
    // on these hooks.
    RegisterMapConvertHooks();

    const struct {
        const char* Files;
        QStringList Found;
        const char* Elevation;
    } cases[] = {
        // B1 lies 1 below the point: its range is shifted by 1; B5 of another position is left out
        {"here", {"B1", "B2"}, "101"},
        // no position (-1: B5 alone) and no terrain height (that of the nearest borehole)
        {"east", {"B5"}, "90"},
        {"missing", {"B5"}, "90"},
        {"broken", {"B5"}, "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Files);
        Settings = CreateRoot<TQClass_WESKGeothermic>();
        SetUpSettings();
        Settings->SetGeolPosShape(dir.filePath(QLatin1String(c.Files) + QStringLiteral(".shp")));
        Settings->SetGeolPosField(QStringLiteral("POS"));
        Settings->SetDGMFile(dir.filePath(QLatin1String(c.Files) + QStringLiteral(".tif")));
        auto point = Evaluate();
        const TQClass_Table* found = point->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
        EXPECT_EQ(Values(found, "LONGNAME"), c.Found);
        EXPECT_EQ(point->GENDATA_GetFieldContent(QStringLiteral("ZCOORDB")), QLatin1String(c.Elevation));
        if (c.Found.first() == QLatin1String("B1")) {
            // With the terrain at 101, B1 at 100 shifts down by 1, from 0-8 to 1-9. B2 at 102
            // shifts up by 1: its start of -1 is cut to 0 and its end goes from 40 to 39.
            EXPECT_EQ(Values(found, "Bereich von"), QStringList({"1", "0"}));
            EXPECT_EQ(Values(found, "Bereich bis"), QStringList({"9", "39"}));
        }
    }
}

// LOCREG and PHYSFILE exist in the database, as WriteBorehole shows, but do not belong to the
// object type's own structures, so existing is not enough to be accepted. The other cases put a
// statement separator or a comment mark into the condition, which could end the statement early or
// hide what follows it.
TEST_P(GeothermicCalculationTest, NamesAndConditionsOfTheLayoutAreChecked) {
    const struct {
        const char* Name;
        std::function<void(TQClass_WESKGeothermic&)> Set;
    } cases[] = {
        {"foreign table", [](TQClass_WESKGeothermic& S) { S.SetSearchTable(QStringLiteral("LOCREG")); }},
        {"field of no structure", [](TQClass_WESKGeothermic& S) { S.SetSearchXField(QStringLiteral("PHYSFILE")); }},
        {"second statement",
         [](TQClass_WESKGeothermic& S) { S.SetSearchCondition(QStringLiteral("1=1; DELETE FROM X")); }},
        {"comment", [](TQClass_WESKGeothermic& S) { S.SetSearchCondition(QStringLiteral("1=1 -- ")); }},
        {"block comment", [](TQClass_WESKGeothermic& S) { S.SetSearchCondition(QStringLiteral("1=1 /* x */")); }},
    };
    for (const auto& c : cases) {
        Settings = CreateRoot<TQClass_WESKGeothermic>();
        SetUpSettings();
        c.Set(*Settings);
        const qsizetype before = SearchReads();
        EXPECT_THROW(Evaluate(), std::exception) << c.Name;
        // The refusal has to come before the search: the number of reads of LOC_GENGEO stays the
        // same, so the error is not merely one that the database reported for a statement already
        // sent.
        EXPECT_EQ(SearchReads(), before) << c.Name;
    }
}

// The layout's special function: its extended parameters name the search, and the first single-object frame,
// connected to the database, shows the evaluated point.
TEST_P(GeothermicCalculationTest, LayoutFunctionShowsTheEvaluatedPointInItsFrame) {
    auto application = CreateRoot<TQClass_QuarvoApplication>();
    QuarvoApplication = application.get();
    // Runs on each way out of the test, including a failed ASSERT. The global pointer is cleared
    // before the application goes, so it never points to a destroyed object. The layout is
    // declared later and is therefore destroyed first, while the application still exists.
    const auto release = qScopeGuard([&] {
        QuarvoApplication = nullptr;
        application.reset();
    });
    // From here on the application owns the database and the fixture's pointer is empty, so
    // Evaluate cannot be used in this test. The frame reaches the database through the name MYDB
    // set below.
    application->GetDatabases()->Insert(std::move(Database));
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    // The parameters repeat the values of SetUpSettings as text and add the point's coordinates;
    // the fixture's Settings play no part in this test.
    TQClass_StringList& parameters = *layout->GraphicExtConfig()->GraphicExtParameters();
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"SpecialFunction", "WESKGeothermie"},
                                                                    {"ObjectTypeDescriptor", "GEOBORE"},
                                                                    {"SearchTable", "GENGEO"},
                                                                    {"SearchXField", "XCOORD"},
                                                                    {"SearchYField", "YCOORD"},
                                                                    {"SearchX", "0"},
                                                                    {"SearchY", "0"},
                                                                    {"DepthIntervals", "10,5,30"},
                                                                    {"CalculationDistances", "100,200"},
                                                                    {"DepthField", "DEPTHTO"}})
        parameters.SetValue(QLatin1String(name), QLatin1String(value));
    ASSERT_TRUE(layout->AdHocSpecialFunctionWESKGeothermic());
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1000, 1000);
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Database);
    frame->FrameParams()->ProjectParams()->SetPrjDatabaseName(QStringLiteral("MYDB"));

    layout->CALC_SpecialGeothermic();
    const TQClass_LoadedQuarvoObject* shown = frame->GetDATA_FirstObject();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->LoadedObject, nullptr);
    EXPECT_EQ(shown->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("ZCOORDB")), "100");
    const TQClass_Table* found = shown->LoadedObject->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Values(found, "LONGNAME"), QStringList({"B1", "B2"}));
    // Showing the calculated point must not change how the frame is connected.
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Database);

    // asked for, the document's site plan shows the boreholes found, over the largest distance around the point
    auto* plan = dynamic_cast<TQClass_SitePlan*>(layout->GetObject(9));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetSitePlanObjects()->Count(), 0) << "not without CreateSitePlan";
    parameters.SetValue(QStringLiteral("CreateSitePlan"), QStringLiteral("1"));
    layout->CALC_SpecialGeothermic();
    // The two objects are B1 and B2, the same boreholes as in the search result; those that
    // contributed nothing are not drawn.
    EXPECT_EQ(plan->GetSitePlanObjects()->Count(), 2);
    const TQClass_SitePlanParams* planParams = plan->GetSitePlanParams();
    EXPECT_EQ(planParams->XCoordFieldName(), QStringLiteral("XCOORD"));
    EXPECT_EQ(planParams->YCoordFieldName(), QStringLiteral("YCOORD"));
    // The extent is the point's coordinate minus and plus the largest distance: 0 - 200 and 0 +
    // 200 in both directions.
    EXPECT_DOUBLE_EQ(planParams->MinRP(), -200);
    EXPECT_DOUBLE_EQ(planParams->MaxRP(), 200);
    EXPECT_DOUBLE_EQ(planParams->MinHP(), -200);
    EXPECT_DOUBLE_EQ(planParams->MaxHP(), 200);

    // a search the layout names wrongly passes its error on and leaves the frame without the point
    parameters.SetValue(QStringLiteral("SearchTable"), QStringLiteral("LOCREG"));
    EXPECT_THROW(layout->CALC_SpecialGeothermic(), std::exception);
    // The point shown by the previous run is gone as well, so the frame does not keep an outdated
    // result. The pointers shown and found must not be used after this call.
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
}

// The TEST_P bodies above only run through this instantiation, once for each database system it
// supplies.
QUARVO_INSTANTIATE_DATABASES(GeothermicCalculationTest);
