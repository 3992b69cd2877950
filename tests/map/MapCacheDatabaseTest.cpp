// The map cache file: its name from the connection string, the validity of its rows, and a query layer put into it
// and taken back by a map with its cache switched on, without reading the project database again; removal, and a
// removal that fails half way.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapTestSupport.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOLogger.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TMapCacheDatabase.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <climits>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Covers the cache file from its name to a damaged copy. A first group needs no project database:
// it checks names, the age of rows, and missing or empty files. The second builds a map over four
// stored points, writes its layer into the cache with Layer_ToCache and lets another map with the
// same query find it again. What ties the two maps together is the statement hash, which names the
// cached tables, and the connection string, which names the file.
class MapCacheNamesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoConfig) InitQuarvoConfig();
    }
};

// The hash is written in decimal, so INT_MIN is the awkward case: it has no positive counterpart
// in 32 bits, and its minus sign stays in both the file name and the layer name.
TEST_F(MapCacheNamesTest, FileAndLayerNamesKeepTheHashAndItsOneNegativeValue) {
    const struct {
        const char* Connection;
        const char* File;
    } cases[] = {{"abc", "MapCache_100387.db"},
                 {"Database=x", "MapCache_2111770272.db"},
                 {"AbCbBBP", "MapCache_-2147483648.db"}};
    for (const auto& c : cases) {
        const QString name = GetMapCacheFileName(QString::fromLatin1(c.Connection));
        EXPECT_TRUE(name.endsWith(QLatin1Char('/') + QString::fromLatin1(c.File))) << name.toStdString();
        // Asking twice must give the same name, otherwise a later map would not find the file an
        // earlier one wrote.
        EXPECT_EQ(name, GetMapCacheFileName(QString::fromLatin1(c.Connection)));
    }
    EXPECT_EQ(GetLayerTechname(100387), QStringLiteral("L_100387"));
    EXPECT_EQ(GetLayerTechname(INT_MIN), QStringLiteral("L_-2147483648"));
}

// The limit is the creation time plus the days plus 60 seconds. With 2 days that is 172800 + 60 =
// 172860 seconds, so 172859 is still valid and 172861 is expired. With 0 days a row lives for the
// one minute.
TEST_F(MapCacheNamesTest, ARowIsValidForItsDaysAndAMinute) {
    const QDateTime created(QDate(2026, 12, 30), QTime(12, 0, 0), Qt::UTC);
    // A creation time that cannot be read, such as month 13 or a word, counts as expired at once.
    // The empty text is different: it stands for 30 December 1899, and 60000 days from there reach
    // into 2064.
    const struct {
        const char* Created;
        qint32 Days;
        qint64 SecondsLater;
        bool Expired;
    } cases[] = {
        {"2026-12-30 12:00:00", 0, 59, false},
        {"2026-12-30 12:00:00", 0, 61, true},
        {"2026-12-30 12:00:00", 2, 2 * 86400 + 59, false},
        {"2026-12-30 12:00:00", 2, 2 * 86400 + 61, true},
        {"2026-13-30 12:00:00", 0, 0, true},
        {"yesterday", 0, 0, true},
        {"", 60000, 0, false}, // measured from 30 December 1899, reaching past today
    };
    for (const auto& c : cases) {
        mapcache::TLayerStatistic row;
        row.Created = QString::fromLatin1(c.Created);
        row.Expiration = c.Days;
        EXPECT_EQ(row.IsExpired(created.addSecs(c.SecondsLater)), c.Expired) << c.Created << " +" << c.SecondsLater;
    }
}

TEST_F(MapCacheNamesTest, AMissingFileIsNotReadyAndStaysMissing) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/MapCache_1.db");
    // SQLite normally creates a missing file when it opens one. Neither constructing the object
    // nor asking for its state may do that, which the last check confirms; a size of -1 tells a
    // missing file from an empty one.
    TMapCacheDatabase cache(file);
    EXPECT_FALSE(cache.StorageFileOK());
    EXPECT_EQ(cache.StorageSize(), -1);
    EXPECT_FALSE(cache.Ready());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(MapCacheNamesTest, AFileWithoutBookkeepingHasNoStatisticsAndNoLayers) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/MapCache_2.db");
    // SQLite accepts a file of zero bytes as an empty database, so Ready is true while there are
    // no tables to read.
    QFile(file).open(QIODevice::WriteOnly);
    TMapCacheDatabase cache(file);
    ASSERT_TRUE(cache.Ready());
    EXPECT_TRUE(cache.LayerStatistics().empty());
    // A layer that is not there gives null, not an exception, even when the bookkeeping table
    // itself is missing.
    EXPECT_EQ(cache.Layer_Get(5), nullptr);
    TCacheState state;
    cache.GetCacheTableInfos(state, 5);
    EXPECT_FALSE(state.InfoRegistryRecordOK);
    EXPECT_FALSE(state.CacheItemOK());
    // The table names are filled in from the hash whether or not the tables exist.
    EXPECT_EQ(state.Tables[0].TableName, QStringLiteral("L_5_GEO"));
}

const QString Points = QStringLiteral("QUARVO_LOC_CACHEPTS");

// Starts each test with four points in the project database and no cache file. The path comes from
// the same function and connection string as the map's own, so what the tests write directly is
// what a map with its cache on will open.
class MapCacheDatabaseTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        if (!QuarvoConfig) InitQuarvoConfig();
        TQDO_DF_TabDef def;
        AddEntry(def, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(def, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(def, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(def, "XC", TQuarvoFieldType::quarft_Double);
        AddEntry(def, "YC", TQuarvoFieldType::quarft_Double);
        AddEntry(def, "EP", TQuarvoFieldType::quarft_Int);
        CreateTable(Points, def);
        // Point 1 lies at 3480100 / 5500050 and each further one 100 and 50 on. All rows carry
        // 31467, the code Build also gives the map.
        for (int i = 1; i <= 4; ++i)
            Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(Points) +
                                                 QStringLiteral(" (PRJ_ID, LOCID, INVID, XC, YC, EP) VALUES "
                                                                "(:W0, :W1, :W2, :W3, :W4, :W5)"),
                                             {QStringLiteral("P00001"), i, QStringLiteral("P00001%1").arg(i),
                                              3480000.0 + 100 * i, 5500000.0 + 50 * i, 31467}));
        CacheFile = GetMapCacheFileName(Database->Connection().DatabaseConnectionString());
        // SQLite can create a file but not its folder, so the folder is made first.
        QDir().mkpath(QFileInfo(CacheFile).path());
        // The name depends only on the connection string, so a file left by an interrupted run
        // would otherwise be picked up here.
        QFile::remove(CacheFile);
    }
    void TearDown() override {
        // The path is still empty when SetUp returned early, and then there is nothing to delete.
        if (!CacheFile.isEmpty()) QFile::remove(CacheFile);
        DatabaseObjectTestBase::TearDown();
    }

    // Layer points into the collection of Map and is usable only as long as Map lives.
    struct TBuilt {
        std::unique_ptr<TQClass_VYRA_Map> Map;
        TQClass_VYRA_LayerQuery* Layer = nullptr;
    };
    // Builds the same map each time apart from the cache switch. The query must stay identical
    // between calls, because its hash is how the second map finds the layer the first one left.
    TBuilt Build(bool AUseCache) {
        TBuilt built;
        built.Map = CreateRoot<TQClass_VYRA_Map>();
        built.Map->CurrentDB = Database.get();
        built.Map->MapSettings()->SetEPSGCode(31467);
        built.Map->MapSettings()->SetUseLayerCache(AUseCache);
        built.Layer = built.Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
        built.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
        FillBoreholeQuery(*built.Layer->QQQuery(), Points, true);
        auto view = std::make_shared<IGIS_Viewer>();
        view->SetSize(QSize(200, 200));
        // The layers are loaded during this call, so the database, the coordinate system and the
        // cache switch all have to be set before it.
        built.Map->RenderMap(view, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        return built;
    }
    // The SELECTs that read rows from the project database since the log was started: a read of a structure
    // ("WHERE 1=0" or "WHERE 1=2"), which asks for no row, does not count.
    static int Selects() {
        // The log is cut at the start of each read command, so every piece holds one command and
        // is counted at most once.
        int count = 0;
        for (const QString& command : QDOLogger->LogFile().Text().split(QStringLiteral("Begin: READCMDSET")))
            if (command.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive) &&
                !command.contains(QStringLiteral("WHERE 1=0")) && !command.contains(QStringLiteral("WHERE 1=2")))
                ++count;
        return count;
    }
    // Changes the file behind the back of TMapCacheDatabase, over a connection of its own. The
    // inner block is needed: the database handle and the query must be gone before removeDatabase,
    // since Qt expects no user of a connection that is being removed.
    void ExecOnCache(const QString& AStatement) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cachetest"));
            db.setDatabaseName(CacheFile);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(AStatement)) << AStatement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cachetest"));
    }

    QString CacheFile;
};

TEST_P(MapCacheDatabaseTest, ACachedLayerIsTakenWithoutReadingTheProjectDatabase) {
    // Built with the cache off, so these rows surely come from the project database and can serve
    // as the source for the cache.
    TBuilt first = Build(false);
    ASSERT_NE(first.Layer->TatukVectorLayer(), nullptr);
    ASSERT_EQ(first.Layer->TatukVectorLayer()->ShapeCount(), 4);
    const qint32 hash = first.Layer->StatementHash;
    const QString name = GetLayerTechname(hash);

    TMapCacheDatabase writer(CacheFile);
    // A validity of 0 days leaves the layer usable for one minute, which the end of this test
    // relies on.
    writer.Layer_ToCache(*first.Layer, 0);
    // The sqlite3 command line tool looks at the file from another process, so the tables must
    // really be on disk. The tool has to be installed for the test to pass.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {CacheFile, QStringLiteral(".tables")});
    ASSERT_TRUE(sqlite.waitForFinished());
    const QStringList tables =
        QString::fromUtf8(sqlite.readAllStandardOutput()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const QString& table :
         {QStringLiteral("INFO_QuarvoLayers"), name + QStringLiteral("_FEA"), name + QStringLiteral("_GEO"),
          name + QStringLiteral("_IDX"), QStringLiteral("ttkGISLayerSQL")})
        EXPECT_TRUE(tables.contains(table)) << table.toStdString() << " in " << tables.join(' ').toStdString();

    TCacheState state;
    writer.GetCacheTableInfos(state, hash);
    EXPECT_TRUE(state.CacheItemOK()) << state.GeometryOK() << state.AttributesOK() << state.IndexOK()
                                     << state.TatukRegistryRecordOK << state.InfoRegistryRecordOK;
    EXPECT_EQ(state.Expiration, 0);
    writer.ReloadLayerStatistics();
    ASSERT_EQ(writer.LayerStatistics().size(), 1u);
    const mapcache::TLayerStatistic& row = *writer.LayerStatistics().front();
    EXPECT_EQ(row.Name, name);
    EXPECT_EQ(row.CreatorMap, QString());
    // Writing a layer is not a use. The time is filled in only when a map takes the layer, as
    // checked further down.
    EXPECT_TRUE(row.LastUse.isEmpty());
    // 19 characters is the length of a time like 2026-12-30 12:00:00.
    EXPECT_EQ(row.Created.size(), 19);

    // The name stored in other letters is found all the same.
    ExecOnCache(QStringLiteral("UPDATE INFO_QuarvoLayers SET NAME = lower(NAME)"));
    QDO_StartLog();
    const int before = Selects();
    // Remembers where the log ends now, so that a failure prints only what the second map added.
    const qsizetype logged = QDOLogger->LogFile().Text().size();
    TBuilt second = Build(true);
    // An unchanged count means that the four shapes checked next came out of the cache file.
    EXPECT_EQ(Selects(), before) << QDOLogger->LogFile().Text().mid(logged).toStdString();
    ASSERT_NE(second.Layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(second.Layer->TatukVectorLayer()->ShapeCount(), 4);
    EXPECT_EQ(second.Layer->TatukVectorLayer()->EPSG(), 31467);
    second.Map->CacheDatabase()->ReloadLayerStatistics();
    // Taking the layer has written a time of use. The list has to be reloaded first, because it is
    // not read afresh on each access.
    EXPECT_EQ(second.Map->CacheDatabase()->LayerStatistics().front()->LastUse.size(), 19);

    // A minute after the validity the map reads its rows again and leaves the last use alone.
    TMapCacheDatabase later(CacheFile);
    // The clock is replaced instead of waiting. The row is a few moments old already, so 61
    // seconds is surely past the minute, while 50 leaves nearly 10 seconds for the steps since it
    // was written.
    later.NowUtc = [] { return QDateTime::currentDateTimeUtc().addSecs(61); };
    EXPECT_EQ(later.Layer_Get(hash), nullptr);
    later.NowUtc = [] { return QDateTime::currentDateTimeUtc().addSecs(50); };
    EXPECT_NE(later.Layer_Get(hash), nullptr);
}

TEST_P(MapCacheDatabaseTest, RemovingTakesTablesAndRowsAndAHalfRemovedLayerKeepsItsRow) {
    TBuilt built = Build(false);
    const qint32 hash = built.Layer->StatementHash;
    TMapCacheDatabase cache(CacheFile);
    cache.Layer_ToCache(*built.Layer, 7);
    std::vector<std::pair<qint64, qint64>> steps;
    // The end value is 5, one step for each of the three tables and the two bookkeeping rows.
    // Progress is reported once at 0 and then after each step, which makes six calls.
    cache.Layer_Remove(*built.Layer,
                       [&](TObject*, qint64 APos, qint64 AEnd, bool&) { steps.emplace_back(APos, AEnd); });
    EXPECT_EQ(steps, (std::vector<std::pair<qint64, qint64>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    TCacheState gone;
    cache.GetCacheTableInfos(gone, hash);
    EXPECT_FALSE(gone.GeometryOK() || gone.AttributesOK() || gone.IndexOK() || gone.TatukRegistryRecordOK ||
                 gone.InfoRegistryRecordOK);
    // Removing a layer that is no longer there is an error, not a silent success.
    EXPECT_THROW(cache.Layer_Remove(*built.Layer), std::exception);

    cache.Layer_ToCache(*built.Layer, 7);
    // Taking the geometry table away beforehand makes the next removal fail on a table it expects
    // to find.
    ExecOnCache(QStringLiteral("DROP TABLE ") + GetLayerTechname(hash) + QStringLiteral("_GEO"));
    EXPECT_THROW(cache.Layer_Remove(*built.Layer), std::exception);
    TCacheState half;
    cache.GetCacheTableInfos(half, hash);
    // The row and the attribute table are still there after the failure, with the 7 days intact,
    // so the layer stays listed and does not leave tables nobody knows of.
    EXPECT_TRUE(half.InfoRegistryRecordOK);
    EXPECT_TRUE(half.AttributesOK());
    EXPECT_EQ(half.Expiration, 7);
    // The connection was closed by the failure: the next statement opens it again.
    EXPECT_TRUE(cache.Ready());
}

// The file is 4096 bytes of the letter x and lacks the header SQLite looks for. The map is built
// with its cache on, so it meets this file, yet it must show all four points from the project
// database and not fail.
TEST_P(MapCacheDatabaseTest, ADamagedCacheFileLeavesTheLayersToTheirDatabase) {
    QFile file(CacheFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    TBuilt built = Build(true);
    ASSERT_NE(built.Layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(built.Layer->TatukVectorLayer()->ShapeCount(), 4);
}

QUARVO_INSTANTIATE_DATABASES(MapCacheDatabaseTest);

} // namespace
