// Loading a site object from a project database on each database system: the fixture object type's tables made by
// the object-type check, rows written by the test, and the object read whole, by table types, one table and record,
// with its data-sequence values from rows or from stored blobs, and the errors of a load.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "objects/graphics/SV_DrawWellElements.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WellText.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "primitives/TQClass_PolyPoints.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_ParameterViews.h"

#include "DatabaseObjectTestSupport.h"
#include "SiteObjectDatabaseTestSupport.h"
#include "document/DocumentTestClasses.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "objects/SiteObjectFixture.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "support/GlobalDefinitions.h"
#include "definitions/TQClass_UnitSystems.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database whose project list names the fixture's project.
class LoadingDatabase : public TQClass_Database {
    QUARVO_CLASS(LoadingDatabase, TQClass_Database)
public:
    // Only P00001 has a GUID. It is the same {G1} that the register rows of this project carry
    // where they fill ProjectGUID; for any other project the result is empty.
    QString GetProjectGUID(const QString& APrjID) const override {
        return APrjID == QLatin1String("P00001") ? QStringLiteral("{G1}") : QString();
    }
};

} // namespace

QUARVO_CLASS_IMPL(LoadingDatabase)

namespace {

const QString Project = QStringLiteral("P00001");
// Project and number together make the long object id used by the cache: P00001 and 7, filled up
// to four digits, give P000010007.
constexpr int ObjectID = 7;

// The types are narrowed to quint8, so a number above 255 would wrap round to another type. A load
// given an empty set reads everything, not nothing.
TLTO_TabSet Types(std::initializer_list<int> ATypes) {
    TLTO_TabSet set;
    for (int type : ATypes) set.Include(quint8(type));
    return set;
}

// Gives the values in record order, so a test that compares the list also checks the sorting.
// ATable is used without a check and must not be null.
QStringList Values(const TQClass_Table* ATable, const char* AField) {
    QStringList values;
    for (int i = 0; i < ATable->RecordCount(); ++i) values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
    return values;
}

// A database made by STRUCTURE_PrepareDatabase whose connection reaches the fixture's database, and a loader.
class LoadingDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    // The order counts: the link gives the database its connection, the connection is then opened
    // on the fixture's database, and only with it open can the system structures be made.
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        Database = CreateRoot<LoadingDatabase>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
    }
    // The database goes before the base class tears down its part. Left alone, the member would
    // live until the fixture object is destroyed, which is after TearDown.
    void TearDown() override {
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    std::unique_ptr<LoadingDatabase> Database;
    // The loader is made together with the fixture, before SetUp runs. It is given no database
    // here: each load call names the database and the object to fill.
    std::unique_ptr<TQClass_DBData_Object> Loader = CreateRoot<TQClass_DBData_Object>();
};

class LoadSiteObjectTest : public LoadingDatabaseTest {
protected:
    void SetUp() override {
        LoadingDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        // the system's definitions hold the fixture type; its data-sequence register keeps the values in SNDDATA
        SiteObjectFixture fixture;
        // SNDDATA has to be added before the definitions become the global ones and the tables are
        // made from them; otherwise LOC_SNDREG would lack the column that the insert below fills.
        DefinitionsBuilder::Field(fixture.Definitions().FindObjectTypeDataStructure(
                                      QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SNDREG")),
                                  QStringLiteral("SNDDATA"), "B", 0, 0);
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        // This makes the LOC_ tables of the type, so it comes before every insert. With nullptr as
        // source the type is taken from the global definitions set just before.
        Database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), nullptr, Project, {},
                                                  {}, {});
        // The register row is what makes object 7 exist for a load: it names the type, and its
        // PHYSFILE comes back as the object's creation date. Number 42, which has no such row,
        // fails as an object that could not be found.
        Insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID"),
               {Project, ObjectID, QStringLiteral("TESTBORE"), QStringLiteral("P000010007BRG000"), 0,
                QStringLiteral("20240131"), QStringLiteral("{G1}")});
        // The empty REMARK lets a test check that an empty column gives no value in the loaded
        // record.
        Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, XCOORD, REMARK"),
               {Project, ObjectID, 1, QStringLiteral("B7"), 12.5, QStringLiteral("")});
        // Record 7 is written before record 5, and the depth equals the record id. Rows returned
        // in the order of writing would give Clay 7 first, so the sorting by depth can be seen.
        for (int recid : {7, 5})
            Insert(QStringLiteral("LOC_LAYERS"), QStringLiteral("PRJ_ID, LOCID, RECID, LAYERID, LAYERCNTR, DEPTHTO, PETRO"),
                   {Project, ObjectID, recid, recid, 0, recid * 1.0, QStringLiteral("Clay %1").arg(recid)});
        // a row of another object is never read
        Insert(QStringLiteral("LOC_LAYERS"), QStringLiteral("PRJ_ID, LOCID, RECID, PETRO"),
               {Project, 8, 1, QStringLiteral("Sand")});
        // The blob holds one depth and value per line, parted by a tab, with the deeper line first
        // and one value outside ASCII. This covers both the sorting and the decoding of the text.
        Insert(QStringLiteral("LOC_SNDREG"), QStringLiteral("PRJ_ID, LOCID, RECID, SNDID, SNDNAME, SNDDATA"),
               {Project, ObjectID, 1, 1, QStringLiteral("Qc"),
                ZippedSeries(QStringLiteral("2.5\t7\r\n0.5\t\u00e4\r\n"))});
        // The rows hold other values than the blob, so a test can tell which of the two was read.
        // The depths run against the record ids: record 1 lies at 2, record 2 at 1.
        for (int recid : {1, 2})
            Insert(QStringLiteral("LOC_SNDVALS"), QStringLiteral("PRJ_ID, LOCID, RECID, SNDID, DEPTH, SNDVALUE"),
                   {Project, ObjectID, recid, 1, QString::number(3 - recid), QStringLiteral("row %1").arg(recid)});
    }
    // Each call fills a new object that the caller then owns. With both sets empty everything is
    // read. If the load throws, the half-filled object is freed with its unique_ptr.
    std::unique_ptr<TQClass_QuarvoObject> Load(const TLTO_TabSet& ALoadTabs = {}, const TLTO_TabSet& ASkipTabs = {},
                                               int AObjectID = ObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->OBJECT_LoadData(*Database, *object, Project, AObjectID, ALoadTabs, ASkipTabs);
        return object;
    }
    // The count covers all lines that LogLines gives, so statements from before the step under
    // test can be among them. Compare the numbers before and after a step to see what that step
    // read.
    static qsizetype SelectsOf(const char* ATable) {
        const QStringList lines = LogLines();
        return std::count_if(lines.begin(), lines.end(), [&](const QString& ALine) {
            return ALine.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive) &&
                   ALine.contains(QLatin1String(ATable), Qt::CaseInsensitive);
        });
    }

};

TEST_P(LoadSiteObjectTest, AFullLoadGivesEveryStoredTableWithItsRecordIdsAndValues) {
    auto object = Load();
    EXPECT_EQ(object->ObjectDescriptor(), "TESTBORE");
    EXPECT_EQ(object->CreateDate, "20240131");
    EXPECT_EQ(object->GENDATA_GetShortName(), "B7");
    EXPECT_DOUBLE_EQ(object->REM_CurrentXCoord, 12.5);
    const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    // sorted by depth, the record ids those of the rows, LOCID and RECID cleared
    EXPECT_EQ(Values(layers, "PETRO"), QStringList({"Clay 5", "Clay 7"}));
    EXPECT_EQ(layers->GetRecord(0)->RecordID, 5);
    EXPECT_EQ(layers->GetRecord(1)->RecordID, 7);
    EXPECT_TRUE(layers->GetRecord(0)->GetValue(QStringLiteral("LOCID")).isEmpty());
    EXPECT_TRUE(layers->GetRecord(0)->GetValue(QStringLiteral("RECID")).isEmpty());
    // a loaded record holds no value of an empty column (NULL or an empty text), as the record that was saved
    EXPECT_EQ(layers->GetRecord(0)->ValueCount(), 4);
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("GENMAIN"))->GetRecord(0)->ValueCount(), 2);
    // no table for a type without rows
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("PIPES")), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("GENEXTRA")), nullptr);
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    EXPECT_TRUE(object->DataSeqDataLoaded);
    EXPECT_TRUE(object->LoadedTableTypes.Contains(6));
    // the values come from the stored blob, sorted by depth, decoded in the ANSI code page
    const TQClass_Table* values = object->TABLES_FindTableByType(11);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(Values(values, "DEPTH"), QStringList({"0.5", "2.5"}));
    EXPECT_EQ(Values(values, "SNDVALUE"), QStringList({"\u00e4", "7"}));
    // The name is stored as Qc and found as qc, so the search ignores case.
    EXPECT_EQ(object->DATASEQ_FindTableByName(QStringLiteral("qc"))->RecordCount(), 2);
}

// The data sequence of a data-sequence XY diagram replaces the loaded object's sequence of the element's name: one
// design area doubles the x value of every point of the serie.
TEST_P(LoadSiteObjectTest, ADiagramRefillsTheLoadedObjectsDataSequenceOfItsName) {
    auto object = Load();
    ASSERT_EQ(object->DATASEQ_FindTableByName(QStringLiteral("Qc"))->RecordCount(), 2);
    auto chart = CreateRoot<TQClass_DrawQDChart>();
    // The element name decides which sequence is replaced. It matches the stored Qc, whose two
    // values from the blob must be gone afterwards.
    chart->GetBasic()->SetElementName(QStringLiteral("Qc"));
    chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtXY);
    TQClass_QDChartXY* xy = chart->QDChart()->XYChart();
    xy->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:CPT.QC$"));
    xy->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:CPT.FS$"));
    // The area is the square from 0 to 1 in both directions. Both points lie at 0.5, 0.5, inside
    // it, so its formula applies to each of them.
    auto* area = chart->QDChartParams()->ChartDesign()->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    area->SetFormula(QStringLiteral("=$XVALUE$*2"));
    // One decimal is the reason that the results read 3.0 and 8.0 and not 3 and 8.
    area->SetDecimals(1);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    auto* serie = chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    // The point with key 20 comes first, so the result also shows the sorting. Doubled, 1.5 gives
    // 3.0 for key 10 and 4 gives 8.0 for key 20.
    for (auto [key, xValue] : {std::pair{20, "4"}, {10, "1.5"}}) {
        TQClass_Record* point = serie->Pictures()->AppendRecord();
        point->SetValueReal(0, 0.5);
        point->SetValueReal(1, 0.5);
        // Field 3 of the point carries the key and field 4 the x value as text; the sequence table
        // read below has key and result at the same two places.
        point->SetValueInt(3, key);
        point->SetValue(4, QLatin1String(xValue));
        point->SetValue(5, QStringLiteral("1"));
    }
    ASSERT_TRUE(chart->CalculateDataSequence(*object));
    const TQClass_Table* sequence = object->DATASEQ_FindTableByName(QStringLiteral("Qc"));
    ASSERT_NE(sequence, nullptr);
    QStringList rows;
    for (int i = 0; i < sequence->RecordCount(); ++i)
        rows << sequence->GetRecord(i)->GetValue(3) + u'=' + sequence->GetRecord(i)->GetValue(4);
    EXPECT_EQ(rows, (QStringList{"10=3.0", "20=8.0"})) << "the stored values replaced, sorted by the key";
}

TEST_P(LoadSiteObjectTest, ALoadedObjectFillsTemplatesAndLayerDescriptions) {
    auto object = Load();
    TQClass_TableStructure* layers = object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    // For (~) the value comes from the last layer, at depth 7. The text in square brackets is put
    // behind it.
    EXPECT_EQ(object->TRANSLATE_GeneralData(QStringLiteral("$SHORTNAME$: $LAYERS(~).DEPTHTO[ m]$"), 2, QString(), {}),
              QStringLiteral("B7: 7.0000 m")); // the field's four decimals

    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    // The macro is an entry of the form name=template. @0.1 asks for one decimal, so the depth
    // reads 7.0 here and not 7.0000 as above.
    QuarvoConfig->TextMacros.Add(QStringLiteral("MainLayerDescription=$PETRO$ to $DEPTHTO@0.1[ m]$"));
    // With -1 the call gives the last layer, Clay 7. Its state must still be trst_read, or the
    // change to trst_update below would prove nothing.
    TQClass_Record* last = object->TABLES_GetRecord(QStringLiteral("LAYERS"), 1, -1);
    ASSERT_EQ(last->RecordState(), TRecordState::trst_read);
    const int petro = layers->GetFieldDefs()->FindFieldIndex(QStringLiteral("PETRO"));
    // The call does two things: it returns the text and writes it into the field petro of the
    // record, which turns the record's state to trst_update.
    EXPECT_EQ(object->TRANSLATE_GenerateDescription(last, layers, petro, -1), QStringLiteral("Clay 7 to 7.0 m"));
    EXPECT_EQ(last->GetValue(petro), QStringLiteral("Clay 7 to 7.0 m"));
    EXPECT_EQ(last->RecordState(), TRecordState::trst_update);
}

TEST_P(LoadSiteObjectTest, FormulasLoadAnObjectOnceThroughTheCache) {
    Loader->InitQuarvoObjectsCache();
    TQClass_QuarvoObjectsCache* cache = Loader->QuarvoObjectsCache();
    // The cache keeps the object and hands out a plain pointer, so a second request for the same
    // id must return the same address without any new log line.
    TQClass_QuarvoObject* object = cache->FormelQuarvoObjectNeeded(*Database, QStringLiteral("P000010007"), {});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GENDATA_GetShortName(), "B7");
    EXPECT_NE(object->ObjectTypeDefinitions(), nullptr); // its own definitions
    const qsizetype lines = LogLines().size();
    EXPECT_EQ(cache->FormelQuarvoObjectNeeded(*Database, QStringLiteral("P000010007"), {}), object);
    EXPECT_EQ(LogLines().size(), lines);
    // There are two kinds of failure: an id whose last part is no number gives nullptr without an
    // error, while a well-formed id of a missing object, such as 42, throws.
    EXPECT_EQ(cache->FormelQuarvoObjectNeeded(*Database, QStringLiteral("P00001000X"), {}), nullptr);
    try {
        cache->FormelQuarvoObjectNeeded(*Database, QStringLiteral("P000010042"), {});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // The lines run from the cause to the general message, and their order is part of what is
        // compared.
        EXPECT_EQ(E.Errors().ToQStringList(), QStringList({"The object with the ID: 42 could not be found.",
                                                           "The object could not be opened."}));
    }
    // Neither the bad id nor the failed load leaves an entry; object 7 is alone in the cache.
    EXPECT_EQ(cache->QuarvoObjects()->Count(), 1);

    // one layer text per layer, at its bottom
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    TSVO_LayerTexts texts;
    graphics->LAYERS_CalculateMacro(*object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 0, 0, true, {},
                                    QStringLiteral("$PETRO$"), 1, texts, nullptr);
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.At(0)->TheText, "Clay 5");
    EXPECT_DOUBLE_EQ(texts.At(0)->LG, 5);
    EXPECT_EQ(texts.At(1)->TheText, "Clay 7");
    EXPECT_DOUBLE_EQ(texts.At(1)->LG, 7);
    // and one layer picture per layer over its range
    TSVO_LayerPics pictures;
    // The rows store just the lower depth. The upper one comes from the layer before, and is 0 for
    // the first, so the ranges 0 to 5 and 5 to 7 join without a gap.
    EXPECT_TRUE(graphics->LAYERS_CalculateMergedTablePictures(*object, QStringLiteral("LAYERS"), pictures));
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_DOUBLE_EQ(pictures.At(0)->HG, 0);
    EXPECT_DOUBLE_EQ(pictures.At(0)->LG, 5);
    EXPECT_DOUBLE_EQ(pictures.At(1)->HG, 5);
    EXPECT_DOUBLE_EQ(pictures.At(1)->LG, 7);
}

TEST_P(LoadSiteObjectTest, AFailedLoadForAGraphicAddsNothing) {
    Loader->InitQuarvoObjectsCache();
    TQClass_QuarvoObjectsCache* cache = Loader->QuarvoObjectsCache();
    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(Project);
    try {
        // Object 42 has no register row, so the load throws. The count of 0 below shows that no
        // half-made entry stays behind in the cache.
        cache->LoadQuarvoObjectToGraphic(Database.get(), *Database, *params, 42, QString());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().ToQStringList(), QStringList({"The object with the ID: 42 could not be found.",
                                                           "The object could not be opened."}));
    }
    EXPECT_EQ(cache->QuarvoObjects()->Count(), 0);
}

TEST_P(LoadSiteObjectTest, AnObjectLoadsIntoAGraphic) {
    // the layer depth of the type carries a display view, which a graphic's structures do without
    auto viewCount = [](const TQClass_TableStructure* AStructure) {
        return AStructure->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTHTO"))->Field_ParameterViews()->Count();
    };
    // typeLayers points into the definitions held by the database. The view is added there, before
    // the load, and the last check on it shows whether the load for the graphic changed what other
    // objects share.
    TQClass_TableStructure* typeLayers = Database->ObjectTypeDefinitions()->FindObjectTypeDataStructure(
        QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYERS"));
    auto* view = typeLayers->GetFieldDefs()
                     ->FindFieldDef(QStringLiteral("DEPTHTO"))
                     ->Field_ParameterViews()
                     ->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("ft"));
    view->UnitSystems()->AddString(QStringLiteral("{US}"));
    ASSERT_EQ(viewCount(typeLayers), 1);

    // the graphic: an owner of a definitions store under the database
    auto graphic = CreateRuntime<TQClass_DBData_Object>(Database.get());
    graphic->InitQuarvoObjectsCache();
    TQClass_QuarvoObjectsCache* cache = graphic->QuarvoObjectsCache();
    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(Project);
    // a project that no one opened yet: the load opens it, and the object gets its project fields all the same
    Database->PROJECT_Close(Project);
    // The project must really be closed here; otherwise the next step would not show that the load
    // opens it by itself.
    ASSERT_EQ(Database->DatabaseProjectsCache()->FindProject(Project), nullptr);
    // The first argument is the graphic whose store takes the definitions. The entry and its
    // object belong to the cache, so the pointer and the reference taken from it last no longer
    // than the cache holds them.
    TQClass_LoadedQuarvoObject* entry =
        cache->LoadQuarvoObjectToGraphic(graphic.get(), *Database, *params, ObjectID, QString());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_ID")), Project);
    EXPECT_EQ(cache->QuarvoObjects()->Count(), 1);
    EXPECT_EQ(cache->QuarvoObjects()->FindLQuarvoObject(QStringLiteral("P000010007")), entry);
    TQClass_QuarvoObject& object = *entry->LoadedObject;
    EXPECT_EQ(object.GENDATA_GetShortName(), "B7");
    EXPECT_FALSE(object.DataSeqDataLoaded); // the values are left for later
    // its definitions, prepared for the graphic, went into the graphic's store
    EXPECT_FALSE(object.Params()->ObjectTypeDefinitionsCacheGUID().isEmpty());
    // The object holds no definitions of its own here. The GUID checked above is its link to the
    // set in the graphic's store, from which the structures below come.
    EXPECT_EQ(object.ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(viewCount(object.TABLES_FindDataStructure(QStringLiteral("LAYERS"))), 0);
    const TQClass_Table* layers = object.TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(viewCount(layers->TableStructure()), 0);
    EXPECT_EQ(viewCount(typeLayers), 1) << "the database's definitions keep their views";

    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    TSVO_LayerTexts texts;
    graphics->LAYERS_CalculateMacro(object, nullptr, QStringLiteral("LAYERS"), 2, QString(), 0, 0, true, {},
                                    QStringLiteral("$PETRO$"), 1, texts, nullptr);
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.At(1)->TheText, "Clay 7");
    EXPECT_DOUBLE_EQ(texts.At(1)->LG, 7);
}

TEST_P(LoadSiteObjectTest, ProjectFieldsOfTheOpenProject) {
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    auto object = Load();
    // an object of a project the database does not hold gets nothing
    auto stranger = Load();
    // The object is loaded under P00001 and given another project id only afterwards, since the
    // register has no row for it under P99999.
    stranger->Params()->SetProjectID(QStringLiteral("P99999"));
    graphics->GENDATA_AddProjectInfo(*stranger, *Database);
    EXPECT_FALSE(stranger->GENDATA_HasField(QStringLiteral("%Project_PRJ_ID")));

    TQClass_DatabaseProject* project = Database->DatabaseProjectsCache()->FindProject(Project);
    if (!project) project = Database->PROJECT_Add(Project);
    project->ProjectParams()->SetPrjName(QStringLiteral("Harbour"));
    project->ProjectParams()->SetPrjCreateDate(EncodeDate(2024, 1, 31));
    graphics->GENDATA_AddProjectInfo(*object, *Database);
    project->ProjectParams()->SetPrjName(QStringLiteral("Harbour II"));
    // The second call, after a change of the name, must update the fields that the first one added
    // and not add them again.
    graphics->GENDATA_AddProjectInfo(*object, *Database);
    const TQClass_TableStructure* general = object->TABLES_FindGenDataStructure();
    // The names are counted one by one, because a search by name finds a field whether it is there
    // once or twice.
    int count = 0;
    for (int i = 0; i < general->GetFieldDefs()->Count(); ++i)
        if (general->GetFieldDefs()->FieldDef(i)->Field_Name() == QLatin1String("%Project_PRJ_NAME")) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(object->GENDATA_HasField(QStringLiteral("%Project_PRJ_ID")));
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_ID")), Project);
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_NAME")), "Harbour II");
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_DATE")), "31.01.2024");
    EXPECT_EQ(object->GENDATA_FindField(QStringLiteral("%Project_PRJ_NAME"))->Field_Long(), "Project Name");
    EXPECT_EQ(object->TRANSLATE_GeneralData(QStringLiteral("$%Project_PRJ_NAME$"), 2, QString(), {}), "Harbour II");

    // the project-details table with its one record
    graphics->CLASSDATA_PrepareForGraphic(*object, *Database, QString());
    const TQClass_Table* details = object->TABLES_FindTable(QStringLiteral("PRJMGR"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->TableStructure()->GetDescription()->Tab_Type(), 16);
    ASSERT_EQ(details->RecordCount(), 1);
    EXPECT_EQ(details->GetRecord(0)->GetValue(QStringLiteral("PRJ_NAME")), "Harbour II");
}

// With the geotechnical project manager the graphic's project record takes the seven further values under the
// schema's columns, the data-sequence client, contractor and LTP standard among them.
TEST_P(LoadSiteObjectTest, TheGeotechnicalProjectRecordOfAGraphicHoldsEveryFurtherValue) {
    // The config is a global pointer that may be set already. It is made only when missing, so an
    // existing one is not lost.
    if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog = true;
    if (!QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("Q1GEOZON"), QStringLiteral("Zones"), QString(),
                                                      0, 1, QString());
    ASSERT_TRUE(Database->HasKOVRAEProjectManager());
    TQClass_DatabaseProject* project = Database->DatabaseProjectsCache()->FindProject(Project);
    if (!project) project = Database->PROJECT_Add(Project);
    // The further values have no names, just places. Their order here must be the order of the
    // columns read below: client is the third value and so belongs to PRJ_CLIENT.
    for (const char* value : {"report", "title", "client", "north", "city", "builder", "ltp"})
        project->ProjectParams()->EnhancedProjectParams()->AddString(QLatin1String(value));
    auto object = Load();
    CreateRoot<TQClass_QuarvoObjectGraphics>()->CLASSDATA_PrepareForGraphic(*object, *Database, QString());
    const TQClass_Table* details = object->TABLES_FindTable(QStringLiteral("PRJMGR_KovraE"));
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->RecordCount(), 1);
    // This local list hides the function Values of the file until the end of the test.
    QStringList Values;
    for (const char* field : {"PRJ_REPORT", "PRJ_TITLE", "PRJ_CLIENT", "PRJ_GEOPOS", "PRJ_KXCLNT", "PRJ_KXCONT",
                              "PRJ_KXLTP"})
        Values << details->GetRecord(0)->GetValue(QLatin1String(field));
    EXPECT_EQ(Values, QStringList({"report", "title", "client", "north", "city", "builder", "ltp"}));
}

TEST_P(LoadSiteObjectTest, AProjectManagerWithoutPathGivesEveryFieldFromTheFirstParameter) {
    TQClass_DatabaseProject* project = Database->DatabaseProjectsCache()->FindProject(Project);
    if (!project) project = Database->PROJECT_Add(Project);
    project->ProjectParams()->SetPrjName(QStringLiteral("Harbour"));
    for (const char* value : {"p0", "p1", "p2", "p3"})
        project->ProjectParams()->EnhancedProjectParams()->AddString(QLatin1String(value));
    TQClass_TableStructure* manager =
        Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("PRJMGR"));
    ASSERT_NE(manager, nullptr);
    TQClass_FieldDefs* fields = manager->GetFieldDefs();
    // The field is removed from the structure that the database itself holds, so this must happen
    // before GENDATA_AddProjectInfo uses it.
    fields->AtFree(fields->FindFieldIndex(QStringLiteral("PRJ_PATH")));
    auto object = Load();
    CreateRoot<TQClass_QuarvoObjectGraphics>()->GENDATA_AddProjectInfo(*object, *Database);
    auto content = [&](const char* AField) {
        return object->GENDATA_GetFieldContent(QStringLiteral("%Project_") + QLatin1String(AField));
    };
    // the manager's fields from the first on take the parameters from 0 on, over the fixed project fields
    EXPECT_EQ(content("PRJ_ID"), "p0");
    // The parameters are handed out by place, so p1 covers the name Harbour set above. p2 goes to
    // a field that is not checked here, which is why PRJ_TYPE has p3.
    EXPECT_EQ(content("PRJ_NAME"), "p1");
    EXPECT_EQ(content("PRJ_TYPE"), "p3");
    EXPECT_TRUE(object->GENDATA_HasField(QStringLiteral("%Project_PRJ_OPT")));
    EXPECT_EQ(content("PRJ_OPT"), ""); // no fifth parameter
    EXPECT_FALSE(object->GENDATA_HasField(QStringLiteral("%Project_PRJ_REPORT")));
}

TEST_P(LoadSiteObjectTest, TableSetsChooseWhatIsRead) {
    // general data only
    const qsizetype layerReads = SelectsOf("LOC_LAYERS");
    auto general = Load(Types({1}));
    EXPECT_EQ(SelectsOf("LOC_LAYERS"), layerReads);
    EXPECT_GT(SelectsOf("LOC_GENMAIN"), 0);
    EXPECT_EQ(general->TABLES_FindTable(QStringLiteral("LAYERS")), nullptr);
    EXPECT_EQ(general->GENDATA_GetShortName(), "B7");
    // The flag is true although no values were read: this load did not ask for data sequences at
    // all. It is false below, where type 11 is skipped from an otherwise full load.
    EXPECT_TRUE(general->DataSeqDataLoaded);
    EXPECT_TRUE(general->LoadedTableTypes == Types({1}));

    // the values skipped, then read once on demand
    auto skipped = Load({}, Types({11}));
    EXPECT_FALSE(skipped->DataSeqDataLoaded);
    EXPECT_EQ(skipped->TABLES_FindTableByType(11), nullptr);
    ASSERT_NE(skipped->TABLES_FindTableByType(10), nullptr);
    Loader->OBJECT_CheckLoadDataSeqData(*Database, *skipped);
    EXPECT_TRUE(skipped->DataSeqDataLoaded);
    EXPECT_EQ(Values(skipped->TABLES_FindTableByType(11), "DEPTH"), QStringList({"0.5", "2.5"}));
    EXPECT_EQ(skipped->DATASEQ_GetTable(1)->RecordCount(), 2);
    EXPECT_FALSE(skipped->TABLES_CalculateUpdated());
    const qsizetype lines = LogLines().size();
    Loader->OBJECT_CheckLoadDataSeqData(*Database, *skipped);
    EXPECT_EQ(LogLines().size(), lines);

    // register and values both read as rows, although the type keeps blobs
    auto rows = Load(Types({10, 11}), Types({10}));
    EXPECT_EQ(Values(rows->TABLES_FindTableByType(11), "SNDVALUE"), QStringList({"row 2", "row 1"}));
    EXPECT_EQ(rows->TABLES_FindTableByType(10)->RecordCount(), 1);
}

TEST_P(LoadSiteObjectTest, ALoadForGraphicsDropsTheParameterViewsOfTheObjectOnly) {
    // the database's definitions show XCOORD of the general data in a second unit
    const auto views = [](const TQClass_ObjectTypeDefinitions* ADefinitions) {
        // The helper takes any set of definitions, so the same field can be checked in the
        // database's set and in the set of a loaded object.
        return ADefinitions
            ->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("GENMAIN"))
            ->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("XCOORD"))
            ->Field_ParameterViews();
    };
    // The view is added before any load, so each object loaded afterwards starts from definitions
    // that have it.
    views(Database->ObjectTypeDefinitions())->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(
        QStringLiteral("ft"));
    const auto load = [&](TObjectLoadOptions AOptions) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->OBJECT_LoadData(*Database, *object, Project, ObjectID, {}, {}, AOptions, QString());
        return object;
    };
    const auto tableViews = [](const TQClass_QuarvoObject& AObject) {
        return AObject.TABLES_FindTable(QStringLiteral("GENMAIN"))
            ->TableStructure()
            ->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("XCOORD"))
            ->Field_ParameterViews()
            ->Count();
    };
    auto plain = load({});
    EXPECT_EQ(views(plain->ObjectTypeDefinitions())->Count(), 1);
    EXPECT_EQ(tableViews(*plain), 1);

    auto drawn = load({TObjectLoadOption::oblopt_RemoveParameterViews});
    EXPECT_EQ(views(drawn->ObjectTypeDefinitions())->Count(), 0);
    EXPECT_EQ(tableViews(*drawn), 0);
    EXPECT_EQ(drawn->GENDATA_GetShortName(), "B7");
    EXPECT_FALSE(drawn->TABLES_CalculateUpdated());
    // the database's definitions and the other object keep theirs
    EXPECT_EQ(views(Database->ObjectTypeDefinitions())->Count(), 1);
    EXPECT_EQ(tableViews(*plain), 1);
}

TEST_P(LoadSiteObjectTest, OneTableAndOneRecord) {
    auto object = TQClass_QuarvoObject::Database_Create(Database.get());
    // The descriptor is given in lower case while the table is LAYERS, so the comparison ignores
    // case. Descriptor and record id must be set before the load, which reads them from the
    // object.
    object->LoadSingleTableDescriptor = QStringLiteral("layers");
    object->LoadSingleTableRecordID = 7;
    Loader->OBJECT_LoadData(*Database, *object, Project, ObjectID);
    // the general data were not read: the record that reading them after the load makes holds no stored value
    EXPECT_TRUE(object->GENDATA_GetShortName().isEmpty());
    EXPECT_TRUE(object->LoadedTableTypes == Types({2}));
    const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_EQ(layers->RecordCount(), 1);
    EXPECT_EQ(layers->GetRecord(0)->RecordID, 7);

    // a record id alone restricts the rows of every table that is read
    auto anyTable = TQClass_QuarvoObject::Database_Create(Database.get());
    anyTable->LoadSingleTableRecordID = 7;
    Loader->OBJECT_LoadData(*Database, *anyTable, Project, ObjectID);
    const TQClass_Table* allLayers = anyTable->TABLES_FindTable(QStringLiteral("LAYERS"));
    // Of the two stored layers, 7 and 5, only the first passes the filter, although no table was
    // named.
    ASSERT_EQ(allLayers->RecordCount(), 1);
    EXPECT_EQ(allLayers->GetRecord(0)->RecordID, 7);
}

TEST_P(LoadSiteObjectTest, GeneralDataAreReadAnew) {
    auto object = Load();
    // Two edits are made in memory: the one in the general data must be overwritten by the
    // refresh, the one in the layers must survive it.
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("edited"), true);
    object->TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->SetValue(QStringLiteral("PETRO"),
                                                                              QStringLiteral("kept"));
    // The stored name is changed past the object, so the new text can reach it only through the
    // refresh. The statement has no WHERE, as the table holds a single row here.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_GENMAIN")) +
                                         QStringLiteral(" SET SHORTNAME = :W0"),
                                     {QStringLiteral("stored")}));
    Loader->OBJECT_RefreshGeneralDataFromDatabase(*Database, *object);
    EXPECT_EQ(object->GENDATA_GetShortName(), "stored");
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 12.5);
    EXPECT_TRUE(object->TABLES_FindTable(QStringLiteral("GENMAIN"))->GetRecord(0)->GetValue(0).isEmpty());
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->GetValue(QStringLiteral("PETRO")),
              "kept");
}

TEST_P(LoadSiteObjectTest, ErrorsOfALoad) {
    const auto lines = [](const EQuarvoError& E) { return E.Errors().ToQStringList(); };
    try {
        Load({}, {}, 42);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(lines(E), QStringList({"The object with the ID: 42 could not be found.",
                                         "The object could not be opened."}));
    }
    try {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->OBJECT_LoadData(*Database, *object, Project, ObjectID, {}, {}, {}, QStringLiteral("NOPE"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(lines(E), QStringList({"Unknown unit system NOPE. Please check your template configuration.",
                                         "The object could not be opened."}));
    }
    // a blob that is an archive without entries
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_SNDREG")) +
                                         QStringLiteral(" SET SNDDATA = :W0"),
                                     {QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')}));
    // The blob stays broken for the rest of the test. The last load below asks for type 2 alone
    // and so does not meet it.
    try {
        Load();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2916);
        // Only the error number and the last line are compared here, so the lines before it may
        // differ.
        EXPECT_EQ(LastLine(E), "The object could not be opened.");
    }
    // a table dropped behind the program's back: the structures keep their fields
    Database->Connection().DoNotUse_DropTableInDB(QStringLiteral("QUARVO_LOC_LAYERS"));
    // The object is made outside the try block, so its structures can still be looked at after the
    // load has failed.
    auto object = TQClass_QuarvoObject::Database_Create(Database.get());
    try {
        Loader->OBJECT_LoadData(*Database, *object, Project, ObjectID, Types({2}), {});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), "The object could not be opened.");
    }
    const TQClass_TableStructure* structure = object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    ASSERT_NE(structure, nullptr);
    // The physical table has a PRJ_ID column, the structure in memory has none. A load that stops
    // half-way must not leave it behind, so LOCID has to be field 0.
    EXPECT_EQ(structure->GetFieldDefs()->FieldDef(0)->Field_Name(), "LOCID");
    EXPECT_EQ(structure->GetFieldDefs()->FindFieldDef(QStringLiteral("PRJ_ID")), nullptr);
}

TEST_P(LoadSiteObjectTest, AWellIsDrawnAndItsSequencesReadOneByOneAfterALoadWithoutValues) {
    // The second sequence, Fs with SNDID 2, has a single pair: depth 1 and value 3. It lets the
    // test tell a load of one sequence from a load of the rest.
    Insert(QStringLiteral("LOC_SNDREG"), QStringLiteral("PRJ_ID, LOCID, RECID, SNDID, SNDNAME, SNDDATA"),
           {Project, ObjectID, 2, 2, QStringLiteral("Fs"), ZippedSeries(QStringLiteral("1\t3\r\n"))});
    // The well is one borehole section from 0 to 10 with width 300, a gravel filling from 0 to 5,
    // a pipe from 0 to 8 and a filter from 6 to 8.
    Insert(QStringLiteral("LOC_WV27"), QStringLiteral("PRJ_ID, LOCID, RECID, INTV, BLBEG, BLEND, BLWIDE"),
           {Project, ObjectID, 1, 1, 0.0, 10.0, 300});
    Insert(QStringLiteral("LOC_WV28"), QStringLiteral("PRJ_ID, LOCID, RECID, INTV, VFCODE, VFBEG, VFEND"),
           {Project, ObjectID, 1, 1, QStringLiteral("gravel"), 0.0, 5.0});
    // This id ties the filter row of LOC_WV29 to its row in LOC_WV31; the pipe has no such id.
    const QString filterID = QStringLiteral("P000010007FIL001");
    Insert(QStringLiteral("LOC_WV29"),
           QStringLiteral("PRJ_ID, LOCID, RECID, INTV, INVID, TOURID, ELCODE, ELBEG, ELEND, ELWIDE"),
           {Project, ObjectID, 1, 1, QString(), 1, QStringLiteral("pip"), 0.0, 8.0, 50});
    Insert(QStringLiteral("LOC_WV29"),
           QStringLiteral("PRJ_ID, LOCID, RECID, INTV, INVID, TOURID, ELCODE, ELBEG, ELEND, ELWIDE"),
           {Project, ObjectID, 2, 1, filterID, 2, QStringLiteral("fir"), 6.0, 8.0, 50});
    Insert(QStringLiteral("LOC_WV31"), QStringLiteral("PRJ_ID, LOCID, RECID, INTV, INVID, INVZBEG, INVZEND"),
           {Project, ObjectID, 1, 1, filterID, 6.0, 8.0});
    // With type 11 skipped, the well tables and the register of the sequences are there, but the
    // values are not read yet.
    auto object = Load({}, Types({11}));
    ASSERT_FALSE(object->DataSeqDataLoaded);

    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    auto text = CreateRoot<TQClass_WellText>();
    text->TextBorehole()->SetTextMacro(QStringLiteral("$BLWIDE$"));
    TSVO_DrawWellElements elements;
    graphics->WELL_CalcPictures(*object, 1, elements, nullptr, *text, 1, QString());
    ASSERT_EQ(elements.BoreholeElements.Count(), 1);
    EXPECT_DOUBLE_EQ(elements.BoreholeElements.At(0)->DepthTo, 10);
    EXPECT_DOUBLE_EQ(elements.BoreholeElements.At(0)->Diameter, 300);
    ASSERT_EQ(elements.BackFillElements.Count(), 1);
    EXPECT_DOUBLE_EQ(elements.BackFillElements.At(0)->DepthTo, 5);
    // The filling has no width in its own row; 300 is that of the borehole section around it.
    EXPECT_DOUBLE_EQ(elements.BackFillElements.At(0)->Diameter, 300);
    ASSERT_EQ(elements.CasingElements.Count(), 2);
    EXPECT_EQ(elements.CasingElements.At(0)->Folge, 1);
    EXPECT_EQ(elements.CasingElements.At(1)->Folge, 2);
    EXPECT_DOUBLE_EQ(elements.CasingElements.At(1)->HG, 6);
    QList<double> depths;
    for (int i = 0; i < elements.DepthTexts.Count(); ++i) depths << elements.DepthTexts.At(i);
    // The list holds start and end of each part, sorted and with repeats: borehole 0 and 10,
    // filling 0 and 5, pipe 0 and 8, filter 6 and 8.
    EXPECT_EQ(depths, QList<double>({0, 0, 0, 5, 6, 8, 8, 10}));
    EXPECT_DOUBLE_EQ(elements.MaxWellDiameter, 300);

    // the filter's picture from its measuring-point code
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList codes;
    codes.Add(QStringLiteral("pip\tPipe"));
    codes.Add(QStringLiteral("fir\tFilter"));
    // Of the two codes only fir is marked as a measuring point. This is why one picture comes back
    // below although LOC_WV29 has two rows.
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("ASBEL"), QStringLiteral("ASBEL"), 5, codes)
        ->Codes()
        ->FindCode(QStringLiteral("fir"), false)
        ->SetSyntaxOptionMeasurementPoint(true);
    // the object's own copy of the definitions takes the dictionary; the type's shared ones stay as they are
    object->TakeOwnObjectTypeDefinitions();
    // The field is tied to the dictionary by its name, ASBEL. The own copy must have been taken
    // first, or the change would reach the definitions that other objects of the type share.
    object->TABLES_FindTableByType(29)->OwnTableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))
        ->SetField_Dic(QStringLiteral("ASBEL"));
    TSVO_WellPics filters;
    ASSERT_TRUE(graphics->WELL_CalcFILPics(*object, 1, 0, filters));
    ASSERT_EQ(filters.Count(), 1);
    EXPECT_DOUBLE_EQ(filters.At(0)->HG, 6);

    // one sequence read by its name, once; then the rest
    graphics->DATASEQ_CheckLoadData(*object, *Database, false, QString(), QStringLiteral("qc"));
    ASSERT_NE(object->DATASEQ_GetTable(1), nullptr);
    // Read by name, the values keep the order of the blob, 2.5 before 0.5. A full load sorts them
    // by depth.
    EXPECT_EQ(Values(object->DATASEQ_GetTable(1), "DEPTH"), QStringList({"2.5", "0.5"}));
    const TQClass_Table* fs = object->DATASEQ_GetTable(2);
    EXPECT_TRUE(!fs || fs->RecordCount() == 0);
    const qsizetype lines = LogLines().size();
    graphics->DATASEQ_CheckLoadData(*object, *Database, false, QString(), QStringLiteral("Qc"));
    EXPECT_EQ(LogLines().size(), lines) << "a loaded sequence is not read again";
    graphics->DATASEQ_CheckLoadData(*object, *Database, true, QString(), QString());
    ASSERT_NE(object->DATASEQ_GetTable(2), nullptr);
    EXPECT_EQ(Values(object->DATASEQ_GetTable(2), "SNDVALUE"), QStringList({"3"}));
    // The table of type 11 holds just what this last call read; the values of sequence 1 stay in a
    // table of their own, unsorted as before.
    EXPECT_EQ(Values(object->TABLES_FindTableByType(11), "SNDVALUE"), QStringList({"3"})) << "added to the values";
    EXPECT_EQ(Values(object->DATASEQ_GetTable(1), "SNDVALUE"), QStringList({"7", "\u00e4"}));
}

// An object frame that loads its objects into the graphic's cache once and shows the last one as its object 0.
class CachingObjectFrame : public TTestObjectFrame {
    QUARVO_CLASS(CachingObjectFrame, TTestObjectFrame)
public:
    // The test sets these plain pointers after the frame is made. DATA_TryLoadLocation uses
    // FrameDatabase and Graphic without a check, so both must be set before the first call.
    TQClass_Database* FrameDatabase = nullptr;
    TQClass_DBData_Object* Graphic = nullptr;
    TQClass_LoadedQuarvoObject* Shown = nullptr;

    TQClass_Database* GetDATA_Database() override { return FrameDatabase; }
    // The element asks its frame for the object by index, so Shown is what the element's short
    // name and description come from. Any index other than 0 gives nullptr.
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override { return ObjectIndex == 0 ? Shown : nullptr; }
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override {
        TQClass_QuarvoObjectsCache* cache = Graphic->QuarvoObjectsCache();
        // The cache is asked first and the object loaded only when it is not there; this keeps the
        // second call free of database reads. toInt gives 0 for a text that is no number.
        Shown = cache->QuarvoObjects()->FindLQuarvoObject(PRJID, LOCID.toInt());
        if (!Shown) {
            auto params = CreateRoot<TQClass_ProjectParams>();
            params->SetPrjID(PRJID);
            // The graphic is passed as the owner whose store takes the definitions. The cache
            // keeps the entry, and Shown merely points to it.
            Shown = cache->LoadQuarvoObjectToGraphic(Graphic, *FrameDatabase, *params, LOCID.toInt(), QString());
        }
        return Shown;
    }
};

QUARVO_CLASS_IMPL(CachingObjectFrame)

TEST_P(LoadSiteObjectTest, AnElementLoadsItsFramesObjectOnceThroughTheCache) {
    // the graphic: an owner of a definitions store under the database, with the frame inside it
    auto graphic = CreateRuntime<TQClass_DBData_Object>(Database.get());
    graphic->InitQuarvoObjectsCache();
    // The frame is a child of the graphic and the element a child of the frame. The element is not
    // handed the object itself: it gets it as object 0 of its frame.
    auto* frame = AddTestChild<CachingObjectFrame>(graphic.get());
    frame->FrameDatabase = Database.get();
    frame->Graphic = graphic.get();
    auto* element = AddTestChild<TTestLogElement>(frame);
    EXPECT_EQ(element->GetLocationShortName(), QLatin1String("???"));

    const qsizetype before = LogLines().size();
    TQClass_LoadedQuarvoObject* loaded = element->DATA_TryLoadLocation(Project, QString::number(ObjectID));
    ASSERT_NE(loaded, nullptr);
    EXPECT_GT(LogLines().size(), before) << "the first call reads the object";
    EXPECT_EQ(element->GetLocationShortName(), QLatin1String("B7"));
    EXPECT_EQ(element->INFO_GetLTPDesc(), QLatin1String("TESTBORE"));
    EXPECT_EQ(element->DATA_NeedObject(0), loaded);

    const qsizetype lines = LogLines().size();
    // The second call must give the same pointer, which shows that no second object was made.
    EXPECT_EQ(element->DATA_TryLoadLocation(Project, QString::number(ObjectID)), loaded);
    EXPECT_EQ(LogLines().size(), lines) << "a cached object is not read again";
    EXPECT_EQ(element->GetLocationShortName(), QLatin1String("B7"));
}

// Objects loaded at once get what each one's own load gives it, with one statement per table for all of them; a
// missing object is left out, the others are loaded.
TEST_P(LoadSiteObjectTest, ABatchLoadGivesEachObjectWhatItsOwnLoadGives) {
    // Object 8 already has a layer row from SetUp; with the register row it becomes an object that
    // can be loaded. Its name, XCOORD and REMARK differ from those of object 7, so mixed-up rows
    // would be seen.
    Insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID"),
           {Project, 8, QStringLiteral("TESTBORE"), QStringLiteral("P000010008BRG000"), 0, QStringLiteral("20240201"),
            QStringLiteral("{G1}")});
    Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, XCOORD, REMARK"),
           {Project, 8, 1, QStringLiteral("B8"), 14.25, QStringLiteral("second")});
    for (const auto& [load, skip] : std::vector<std::pair<TLTO_TabSet, TLTO_TabSet>>{{{}, {}}, {Types({1, 2}), {}}, {{}, Types({11})}}) {
        QStringList own;
        // The single loads run first, object 7 before object 8. The texts of the batch are
        // collected in the order of its result, so both lists must run by object number.
        for (int objectID : {ObjectID, 8}) own << DescribeObject(*Load(load, skip, objectID));
        std::map<int, std::unique_ptr<TQClass_QuarvoObject>> objects;
        // Object 12 has no register row. The map is handed over with std::move, so its objects are
        // reached through the result after the call.
        for (int objectID : {ObjectID, 8, 12}) objects.emplace(objectID, TQClass_QuarvoObject::Database_Create(Database.get()));
        const qsizetype layerReads = SelectsOf("LOC_LAYERS");
        const auto loaded = Loader->OBJECT_LoadDataOfObjects(*Database, Project, std::move(objects), load, skip, {}, QString());
        // An empty set stands for all types, so LAYERS is read in each of the three rounds. One
        // more SELECT for three objects shows that the batch does not read object by object.
        if (load.IsEmpty() || load.Contains(2)) {
            EXPECT_EQ(SelectsOf("LOC_LAYERS"), layerReads + 1);
        }
        ASSERT_EQ(loaded.size(), 2u) << "object 12 does not exist";
        QStringList together;
        for (const auto& [objectID, object] : loaded) together << DescribeObject(*object);
        EXPECT_EQ(together, own);
    }
}

// The objects a graphic's cache loads one by one take the definitions that the first of their type, project and
// unit system left in the graphic's store, and show what their own loads into a graphic of their own show; another
// unit system, and a change of the type's definitions after the first load, give definitions prepared anew.
TEST_P(LoadSiteObjectTest, ObjectsLoadedOneByOneIntoAGraphicShareThePreparedDefinitionsWhileTheyStayTheSame) {
    // The depths are 3.048 m times the object number. As 3.048 m are 10 feet, object 9 has a layer
    // at 27.432 m, which is 90 feet in the other unit system.
    for (int objectID : {8, 9, 10}) {
        Insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID"),
               {Project, objectID, QStringLiteral("TESTBORE"), QStringLiteral("P00001%1BRG000").arg(objectID, 4, 10, QLatin1Char('0')),
                0, QStringLiteral("20240201"), QStringLiteral("{G1}")});
        Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, XCOORD, REMARK"),
               {Project, objectID, 1, QStringLiteral("B%1").arg(objectID), 10.0 + objectID, QStringLiteral("")});
        Insert(QStringLiteral("LOC_LAYERS"), QStringLiteral("PRJ_ID, LOCID, RECID, LAYERID, LAYERCNTR, DEPTHTO, PETRO"),
               {Project, objectID, 1, 1, 0, 3.048 * objectID, QStringLiteral("Sand %1").arg(objectID)});
    }
    // the layer depth is shown in feet in the other unit system
    InstallUnitCatalogue();
    QuarvoUnitSystemsHolder = CreateRoot<TQClass_UnitSystemsHolder>().release();
    // The unit system must be registered under {US} before an object is loaded with it; a load
    // with an unknown name throws.
    QuarvoUnitSystemsHolder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>()->SetGUID(QStringLiteral("{US}"));
    TQClass_TableStructure* typeLayers = Database->ObjectTypeDefinitions()->FindObjectTypeDataStructure(
        QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYERS"));
    TQClass_FieldDef* depth = typeLayers->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTHTO"));
    depth->SetField_Unit(QStringLiteral("m"));
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("ft"));
    view->UnitSystems()->AddString(QStringLiteral("{US}"));

    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(Project);
    const auto graphicOf = [&] {
        // Each graphic made here has a store of its own, so an object loaded into a new one cannot
        // take definitions that another graphic has prepared.
        auto graphic = CreateRuntime<TQClass_DBData_Object>(Database.get());
        graphic->InitQuarvoObjectsCache();
        return graphic;
    };
    const auto guidOf = [](const TQClass_LoadedQuarvoObject* AEntry) {
        return AEntry->LoadedObject->Params()->ObjectTypeDefinitionsCacheGUID();
    };
    // the object as the graphic's cache has it, against its own load into a graphic of its own
    const auto expectAsAlone = [&](TQClass_LoadedQuarvoObject* AEntry, int AObjectID, const QString& AUnitSystem) {
        SCOPED_TRACE("object " + std::to_string(AObjectID) + " in " + AUnitSystem.toStdString());
        // The graphic and all that its cache holds are freed at the end of the helper, so the
        // pointer alone must not be kept beyond it.
        auto own = graphicOf();
        TQClass_LoadedQuarvoObject* alone = own->QuarvoObjectsCache()->LoadQuarvoObjectToGraphic(
            own.get(), *Database, *params, AObjectID, AUnitSystem);
        EXPECT_EQ(DescribeObject(*AEntry->LoadedObject), DescribeObject(*alone->LoadedObject));
        EXPECT_TRUE(AEntry->LoadedObject->QuarvoObjectDefinitions()->Compare_ClassIdenticalWith(
            alone->LoadedObject->QuarvoObjectDefinitions()));
        const TQClass_FieldDef* field = AEntry->LoadedObject->TABLES_FindTable(QStringLiteral("LAYERS"))
                                            ->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        const TQClass_FieldDef* aloneField = alone->LoadedObject->TABLES_FindTable(QStringLiteral("LAYERS"))
                                                 ->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        // The comment of the PETRO field is compared by itself, as it is what the test changes
        // later: stale definitions would show here.
        EXPECT_EQ(field->Field_Com(), aloneField->Field_Com());
    };

    auto graphic = graphicOf();
    TQClass_QuarvoObjectsCache& cache = *graphic->QuarvoObjectsCache();
    const auto load = [&](int AObjectID, const QString& AUnitSystem) {
        return cache.LoadQuarvoObjectToGraphic(graphic.get(), *Database, *params, AObjectID, AUnitSystem);
    };
    TQClass_LoadedQuarvoObject* first = load(ObjectID, QString());
    TQClass_LoadedQuarvoObject* second = load(8, QString());
    // The GUID names the set of definitions in the store, so equal GUIDs mean that both objects
    // use the same set.
    EXPECT_EQ(guidOf(second), guidOf(first));
    expectAsAlone(second, 8, QString());

    TQClass_LoadedQuarvoObject* feet = load(9, QStringLiteral("{US}"));
    // The view of DEPTHTO belongs to {US}, so the set prepared without a unit system cannot serve
    // here.
    EXPECT_NE(guidOf(feet), guidOf(first));
    expectAsAlone(feet, 9, QStringLiteral("{US}"));

    // the type's definitions changed (as a save of the object type through the program changes them)
    typeLayers->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->SetField_Com(QStringLiteral("changed"));
    TQClass_LoadedQuarvoObject* changed = load(10, QString());
    // A set prepared before the change would still hold the old comment. It must not be taken for
    // object 10, though type, project and unit system are those of the first object.
    EXPECT_NE(guidOf(changed), guidOf(first));
    expectAsAlone(changed, 10, QString());
    EXPECT_EQ(changed->LoadedObject->TABLES_FindTable(QStringLiteral("LAYERS"))
                  ->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->Field_Com(),
              QStringLiteral("changed"));
    // Objects 7, 8, 9 and 10 all stay in the cache; a new set of definitions does not push out the
    // objects that use an older one.
    EXPECT_EQ(cache.QuarvoObjects()->Count(), 4);
}

// A document's frame that shows one object after another takes the definitions prepared for the object before,
// which the document's store keeps aside (out of what the document saves) once no object uses them; after a save of
// the type's definitions or of the project's defaults, in another project and from another database the object
// gets definitions prepared anew, and each object shows what its own load into a graphic of its own shows.
TEST_P(LoadSiteObjectTest, AFramesNextObjectTakesTheKeptPreparedDefinitionsWhileTheyStayTheSame) {
    const QString otherProject = QStringLiteral("P00002");
    // the second project is open, as the tree opens a project before its objects are shown
    Database->PROJECT_Needed(otherProject);
    for (const auto& [project, objectID] : std::vector<std::pair<QString, int>>{{Project, 8}, {Project, 9}, {otherProject, 8}}) {
        Insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE"),
               {project, objectID, QStringLiteral("TESTBORE"),
                project + QStringLiteral("%1BRG000").arg(objectID, 4, 10, QLatin1Char('0')), 0, QStringLiteral("20240201")});
        Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, XCOORD, REMARK"),
               {project, objectID, 1, QStringLiteral("B%1").arg(objectID), 10.0 + objectID, QStringLiteral("")});
    }
    auto document = CreateRoot<TQClass_Graphic>();
    auto* frame = document->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    // The cache belongs to the frame and the store to the document, so clearing the cache leaves
    // the store alive.
    TQClass_QuarvoObjectsCache& cache = *frame->QuarvoObjectsCache();
    TQClass_ObjectTypeDefinitionsCache& store = *document->ObjectTypeDefinitionsCache();
    // the frame lets its object go and takes the next, as at a change of the tree's node
    const auto show = [&](TQClass_Database& ADatabase, const QString& AProject, int AObjectID) -> TQClass_QuarvoObject& {
        // Clearing the cache lets go of the object shown before, so a reference returned by an
        // earlier call must not be used after the next one. Texts copied from it, such as the
        // GUID, stay valid.
        cache.ClearCache();
        auto params = CreateRoot<TQClass_ProjectParams>();
        params->SetPrjID(AProject);
        TQClass_LoadedQuarvoObject* entry = cache.LoadQuarvoObjectToGraphic(frame, ADatabase, *params, AObjectID, QString());
        EXPECT_NE(entry, nullptr);
        return *entry->LoadedObject;
    };
    // the object against its own load into a document of its own
    const auto expectAsAlone = [&](TQClass_QuarvoObject& AObject, TQClass_Database& ADatabase) {
        SCOPED_TRACE("object " + std::to_string(AObject.ObjectID()) + " of " + AObject.ProjectID().toStdString());
        auto own = CreateRoot<TQClass_Graphic>();
        // The new document starts with a store of its own, so its object gets definitions prepared
        // from the database as it is now. Any difference means that the reused set is out of date.
        auto* ownFrame = own->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        auto params = CreateRoot<TQClass_ProjectParams>();
        params->SetPrjID(AObject.ProjectID());
        TQClass_LoadedQuarvoObject* alone = ownFrame->QuarvoObjectsCache()->LoadQuarvoObjectToGraphic(
            ownFrame, ADatabase, *params, int(AObject.ObjectID()), QString());
        EXPECT_EQ(DescribeObject(AObject), DescribeObject(*alone->LoadedObject));
        EXPECT_TRUE(AObject.QuarvoObjectDefinitions()->Compare_ClassIdenticalWith(alone->LoadedObject->QuarvoObjectDefinitions()));
    };
    const auto guidOf = [](const TQClass_QuarvoObject& AObject) { return AObject.Params()->ObjectTypeDefinitionsCacheGUID(); };
    const auto general = [](const TQClass_QuarvoObject& AObject, const char* AField) {
        return AObject.TABLES_FindGenDataStructure()->GetFieldDefs()->FindFieldDef(QLatin1String(AField));
    };
    const auto soilComment = [](const TQClass_QuarvoObject& AObject) {
        return AObject.TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("PETRO"))->Field_Com();
    };
    const auto saveDefaults = [&](const QString& AProject, const QString& ARemark) {
        // The defaults already stored are loaded first and only REMARK is changed, so the other
        // defaults go back as they were loaded.
        auto defaults = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->LOCDEF_LoadDefaults(*Database, AProject, QLatin1String(SiteObjectFixture::ObjectType), *defaults);
        defaults->GENDATA_SetFieldContent(QStringLiteral("REMARK"), ARemark, true);
        Loader->LOCDEF_SetDefaults(*Database, AProject, *defaults, true);
    };

    // The GUID is copied as text, since the next line lets go of the object it came from.
    const QString first = guidOf(show(*Database, Project, ObjectID));
    cache.ClearCache();
    EXPECT_EQ(store.Count(), 0) << "the document holds no definitions that no object uses";
    EXPECT_EQ(store.KeptCount(), 1);
    TQClass_QuarvoObject& next = show(*Database, Project, 8);
    EXPECT_EQ(guidOf(next), first) << "the kept definitions are taken back";
    // Taking the set back moves it from the kept ones to those in use; it is counted in one place
    // at a time.
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.KeptCount(), 0);
    expectAsAlone(next, *Database);

    // the type's definitions changed, as a save of the object type through the program changes them
    Database->ObjectTypeDefinitions()
        ->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYERS"))
        ->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->SetField_Com(QStringLiteral("changed"));
    // The set used for object 8 was prepared with the old comment. It no longer fits the type's
    // definitions, so a new one has to be made.
    TQClass_QuarvoObject& changed = show(*Database, Project, 9);
    EXPECT_NE(guidOf(changed), first);
    EXPECT_EQ(soilComment(changed), QStringLiteral("changed"));
    expectAsAlone(changed, *Database);
    cache.ClearCache();
    EXPECT_EQ(store.KeptCount(), 1) << "the definitions of before are not kept beside the new ones";

    // the project's defaults saved; then another project with defaults of its own, and back
    saveDefaults(Project, QStringLiteral("first project"));
    TQClass_QuarvoObject& defaults = show(*Database, Project, ObjectID);
    // The project's default reaches the object as the default value of the field REMARK, so
    // definitions prepared before the save would be out of date.
    EXPECT_EQ(general(defaults, "REMARK")->Field_Def(), QStringLiteral("first project"));
    expectAsAlone(defaults, *Database);
    saveDefaults(otherProject, QStringLiteral("second project"));
    TQClass_QuarvoObject& other = show(*Database, otherProject, 8);
    EXPECT_EQ(general(other, "REMARK")->Field_Def(), QStringLiteral("second project"));
    expectAsAlone(other, *Database);
    // Back in the first project the text must be its own again; a set taken over from the second
    // project would show the wrong default.
    TQClass_QuarvoObject& back = show(*Database, Project, 8);
    EXPECT_EQ(general(back, "REMARK")->Field_Def(), QStringLiteral("first project"));
    expectAsAlone(back, *Database);

    // another database of the same site: its own definitions, prepared for it
    auto second = CreateRoot<LoadingDatabase>();
    // The link name is another one, but the connection string is the same: two database objects
    // work on the same stored data, each with definitions of its own in memory.
    second->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("SECOND"));
    OpenSecondConnection(second->Connection(), SecondConnectionString());
    second->STRUCTURE_PrepareDatabase();
    const QString before = guidOf(show(*Database, Project, 9));
    TQClass_QuarvoObject& fromSecond = show(*second, Project, 9);
    EXPECT_NE(guidOf(fromSecond), before);
    // The changed comment was set just in the memory of the first database object and not stored,
    // so the second one does not have it.
    EXPECT_NE(soilComment(fromSecond), QStringLiteral("changed"));
    expectAsAlone(fromSecond, *second);
    // The object shown last came from second, which is declared after document and so is destroyed
    // before it. Clearing the cache here keeps the object from outliving the database it was
    // loaded from.
    cache.ClearCache();
}

QUARVO_INSTANTIATE_DATABASES(LoadSiteObjectTest);

// The customer's load procedure: layer descriptions from the three tables of the customer's borehole information
// system, for an object type "VARNOBAY" with its header (18) and layer (19) tables.
class CustomerLoadProcedureTest : public LoadingDatabaseTest {
protected:
    void SetUp() override {
        LoadingDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        // This setting makes the load take the layers from the customer's tables. It has to be set
        // before the first load; the rows with the text stored in the object's own layer table
        // show which source was used.
        Database->Connection().DatabaseSettings().LocLoadProc = QStringLiteral("kesbay");

        DefinitionsBuilder builder;
        TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("VARNOBAY"));
        const auto table = [&](const char* ADescriptor, int ATableType, const char* ASystem, quint32 AOptions,
                               std::initializer_list<FixtureField> AFields) {
            TQClass_TableStructure* structure =
                builder.Table(type, QLatin1String(ADescriptor), ATableType, AOptions);
            // The system fields come first and the type's own fields after them. The test reads
            // some values by index and relies on this order.
            structure->GetFieldDefs()->AddCollectionClassItems(
                GetSystemStructure(QLatin1String(ASystem))->GetFieldDefs());
            for (const FixtureField& field : AFields)
                DefinitionsBuilder::Field(structure, QLatin1String(field.Name), field.Type, field.Length,
                                          field.Decimals);
        };
        table("VARNOGEN", 1, "LOCHEAD", OptMain, {{"PKEY", "C", 20, 0}, {"SHORTNAME", "C", 20, 0}});
        table("VARNOTYP", 18, "LOCSVZN", 0, {{"TYPKEY", "C", 20, 0}, {"NAME", "C", 40, 0}, {"KIND", "C", 10, 0}});
        table("VARNOSCH", 19, "LOCDEPNV", OptComponents,
              {{"SBESTFOLGE", "N", 4, 0}, {"PETRO", "C", 40, 0}, {"COLOR", "C", 10, 0}});
        builder.Definitions->AddRuntimeObjectTypeVars();
        // The global pointer takes over the definitions, and the next call, with nullptr as
        // source, finds the type there.
        QuarvoObjectTypeDefinitions = builder.Definitions.release();
        Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("VARNOBAY"), nullptr, Project, {}, {}, {});

        TQDO_DF_TabDef types;
        AddEntry(types, "TYPKEY", TQuarvoFieldType::quarft_Text, 20);
        AddEntry(types, "MASTERKEY", TQuarvoFieldType::quarft_Text, 20);
        AddEntry(types, "NAME", TQuarvoFieldType::quarft_Text, 40);
        AddEntry(types, "KIND", TQuarvoFieldType::quarft_Text, 10);
        CreateTable(QStringLiteral("QUARVO_KES_TYP"), types);
        TQDO_DF_TabDef layers;
        for (const char* name : {"SKEY", "FKEY", "X2", "X3"}) AddEntry(layers, name, TQuarvoFieldType::quarft_Text, 20);
        AddEntry(layers, "TEUFE_VON", TQuarvoFieldType::quarft_Double);
        AddEntry(layers, "TEUFE_BIS", TQuarvoFieldType::quarft_Double);
        AddEntry(layers, "MAINKEY", TQuarvoFieldType::quarft_Text, 20);
        AddEntry(layers, "SBESTFOLGE", TQuarvoFieldType::quarft_Int);
        AddEntry(layers, "PETRO", TQuarvoFieldType::quarft_Text, 40);
        AddEntry(layers, "COLOR", TQuarvoFieldType::quarft_Text, 10);
        CreateTable(QStringLiteral("QUARVO_KES_BOSCH"), layers);

        for (int id : {1, 2}) {
            Insert(QStringLiteral("LOC_LOCREG"),
                   QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID"),
                   {Project, id, QStringLiteral("VARNOBAY"), QStringLiteral("P00001000%1BRG000").arg(id), 0,
                    QStringLiteral("20240131"), QStringLiteral("{G1}")});
            // object 2 has no key
            Insert(QStringLiteral("LOC_VARNOGEN"), QStringLiteral("PRJ_ID, LOCID, RECID, PKEY, SHORTNAME"),
                   {Project, id, 1, id == 1 ? QVariant(QStringLiteral("K1")) : QVariant(), QStringLiteral("V")});
            // rows of the object's own layer tables are never read
            Insert(QStringLiteral("LOC_VARNOSCH"), QStringLiteral("PRJ_ID, LOCID, RECID, INTV, PETRO"),
                   {Project, id, 1, 1, QStringLiteral("stored")});
        }
        Insert(QStringLiteral("KES_TYP"), QStringLiteral("TYPKEY, MASTERKEY, NAME, KIND"),
               {QStringLiteral("T1"), QStringLiteral("K1"), QStringLiteral("First"), QStringLiteral("A")});
        Insert(QStringLiteral("KES_TYP"), QStringLiteral("TYPKEY, MASTERKEY, NAME, KIND"),
               {QStringLiteral("T2"), QStringLiteral("K1"), QStringLiteral("Second"), QStringLiteral("B")});
        // T9 belongs to another key, K2, and must not turn up in object 1.
        Insert(QStringLiteral("KES_TYP"), QStringLiteral("TYPKEY, MASTERKEY, NAME, KIND"),
               {QStringLiteral("T9"), QStringLiteral("K2"), QStringLiteral("Other"), QStringLiteral("C")});
        // SBESTFOLGE is 9 in each row written here, so the numbers 1, 2 and 3 in the result can
        // come only from the load's own numbering.
        const auto layer = [&](const char* AKey, const char* AVersion, double AFrom, double ATo, const char* AMain,
                               const char* APetro) {
            Insert(QStringLiteral("KES_BOSCH"),
                   QStringLiteral("SKEY, FKEY, TEUFE_VON, TEUFE_BIS, MAINKEY, SBESTFOLGE, PETRO, COLOR"),
                   {QLatin1String(AKey), QLatin1String(AVersion), AFrom, ATo, QLatin1String(AMain), 9,
                    QLatin1String(APetro), QStringLiteral("red")});
        };
        // A MAINKEY of 0 marks a main layer; any other text is the SKEY of the layer it is part
        // of. S2 is part of S1, while S3 names S9, which does not exist. S4 is written before S1,
        // against the depth order.
        layer("S4", "T1", 1.5, 3.25, "0", "Sand");
        layer("S2", "T1", 0.0, 1.0, "S1", "Clay part");
        layer("S1", "T1", 0.0, 1.5, "0", "Clay");
        layer("S3", "T1", 0.0, 1.0, "S9", "lost");
        layer("S5", "T2", 0.0, 2.0, "0", "Gravel");
    }
};

TEST_P(CustomerLoadProcedureTest, LayerVersionsComeFromTheCustomerTables) {
    auto object = TQClass_QuarvoObject::Database_Create(Database.get());
    Loader->OBJECT_LoadData(*Database, *object, Project, 1);
    const TQClass_Table* header = object->TABLES_FindTable(QStringLiteral("VARNOTYP"));
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->RecordCount(), 2);
    const TQClass_Record* first = header->GetRecord(0);
    // Field 2 is the number of the version, counted from 1; the three after it come from TYPKEY,
    // NAME and KIND of the customer's table.
    EXPECT_EQ(QStringList({first->GetValue(2), first->GetValue(3), first->GetValue(4), first->GetValue(5)}),
              QStringList({"1", "T1", "First", "A"}));
    EXPECT_EQ(header->GetRecord(1)->GetValue(QStringLiteral("TYPKEY")), "T2");

    const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("VARNOSCH"));
    ASSERT_NE(layers, nullptr);
    // main layers first in depth order, then the part of a found main layer; the part of a missing one is dropped
    EXPECT_EQ(Values(layers, "PETRO"), QStringList({"Clay", "Sand", "Clay part", "Gravel"}));
    EXPECT_EQ(Values(layers, "INTV"), QStringList({"1", "1", "1", "2"}));
    // The numbering starts again at 1 for each version, so Gravel has 1 and not 4.
    EXPECT_EQ(Values(layers, "SBESTFOLGE"), QStringList({"1", "2", "3", "1"}));
    EXPECT_EQ(Values(layers, "DEPTHTO"), QStringList({"1.50", "3.25", "1.00", "2.00"}));
    EXPECT_EQ(Values(layers, "COLOR"), QStringList({"red", "red", "red", "red"}));
    // The part takes the LAYERID of its main layer, Clay; this is the link between the two
    // records.
    EXPECT_EQ(layers->GetRecord(2)->GetValue(QStringLiteral("LAYERID")),
              layers->GetRecord(0)->GetValue(QStringLiteral("LAYERID")));
    // The record ids, unlike SBESTFOLGE, run on through all versions.
    EXPECT_EQ(layers->GetRecord(3)->RecordID, 4);
    // the versions are there as temporary tables
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("SV_V0002"))->RecordCount(), 1);

    // without a key there is no layer description, and the stored rows are not read either
    auto keyless = TQClass_QuarvoObject::Database_Create(Database.get());
    // The PKEY of object 2 is NULL, so there is nothing to compare with MASTERKEY. The load
    // succeeds all the same and leaves both tables out.
    Loader->OBJECT_LoadData(*Database, *keyless, Project, 2);
    EXPECT_EQ(keyless->TABLES_FindTable(QStringLiteral("VARNOSCH")), nullptr);
    EXPECT_EQ(keyless->TABLES_FindTable(QStringLiteral("VARNOTYP")), nullptr);
}

QUARVO_INSTANTIATE_DATABASES(CustomerLoadProcedureTest);

} // namespace
