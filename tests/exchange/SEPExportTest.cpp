// The SEP 1 export over the editor fixture: single files numbered by the objects' positions, skipping an object
// whose type has no SEP 1 filter, the catalogue with its list of names, and an empty query.
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"

#include "exchange/AGSSiteFixture.h"
#include "editors/objectdata/TestBoreholeEditorTest.h"
#include "queries/objectqueries/TQClass_QQQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Builds the export method by hand, outside a method list. It keeps plain pointers to the database
// and the node, so both must outlive the returned method. InitMethod runs once both pointers are
// set. The destination is a folder with a closing slash for single files and a full file path for
// the catalogue.
std::unique_ptr<TQClass_PublicationMethodExportSEP> Method(TQClass_Database& ADatabase, TQOM_Elementar& ANode,
                                                           TExportSEPType AType, const QString& ADestination) {
    auto method = CreateRoot<TQClass_PublicationMethodExportSEP>();
    method->Database = &ADatabase;
    method->QOMClass = &ANode;
    method->InitMethod();
    method->SetExportType(AType);
    method->FOutputDestination = ADestination;
    return method;
}

class SEPExportTest : public EditorTest {
protected:
    QTemporaryDir Out;
};

// The boreholes BH 1 to BH 3 and TC 1 and the object TB 1 of "TESTBORE", a type without SEP 1 filter, on each
// database system.
class SEPExportServerTest : public TestBoreholeEditorTest {
protected:
    QTemporaryDir Out;
};

TEST_P(SEPExportServerTest, FilesAreNumberedByPositionAndTheCatalogueListsTheirNames) {
    // by name, TB 1 is the fourth object
    AddBorehole(QStringLiteral("TC 1"));
    // Executed after TC 1 was added, so the result holds it: three BH boreholes, TB 1 and TC 1
    // make 5.
    TQOMDB_ObjectQuery& all = Query(QString());
    all.ExecutedObjectQuery(*all.ObjectQueryNeeded());
    ASSERT_EQ(all.ObjectQueryNeeded()->ObjectCount(), 5);

    const QString folder = Out.filePath(QStringLiteral("single")) + QLatin1Char('/');
    // QTemporaryDir creates just its own folder; the subfolder has to exist before the export
    // writes into it.
    QDir().mkpath(folder);
    auto single = Method(Database(), all, TExportSEPType::texpst_SingleFiles, folder);
    QStringList progress;
    int maximum = -1;
    single->FExportProgressBegin = [&](int AMax) { maximum = AMax; };
    single->FExportProgressEvent = [&](int AIndex, int, const QString& AText) {
        progress << QString::number(AIndex) + QLatin1Char(' ') + AText;
    };
    single->Execute();
    EXPECT_EQ(maximum, 5);
    // TB 1 takes progress step 4 although it gives no file, so TC 1 keeps position 5 and becomes
    // 00005.HY, with no 00004.HY and no renumbering.
    EXPECT_EQ(progress, (QStringList{"1 BH 1", "2 BH 2", "3 BH 3", "4 TB 1", "5 TC 1"}));
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"00001.HY", "00002.HY", "00003.HY", "00005.HY"}));
    QByteArray joined;
    for (const QString& name : files) {
        const QByteArray bytes = FileBytes(folder + name);
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        // The two counts agree only when no line feed stands without a carriage return before it.
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << name.toStdString();
        // The zero-padded numbers make the name order the position order, so the joined bytes can
        // be compared with the catalogue.
        joined += bytes;
    }

    const QString catalogue = Out.filePath(QStringLiteral("export.KHY"));
    // The temporary method lives until the end of the statement, long enough for Execute.
    Method(Database(), all, TExportSEPType::texpst_Catalog, catalogue)->Execute();
    EXPECT_EQ(FileBytes(catalogue), joined) << "the objects' lines one after the other";
    EXPECT_EQ(FileBytes(Out.filePath(QStringLiteral("export.NHY"))), "00001.HY\r\n00002.HY\r\n00003.HY\r\n00005.HY\r\n");
}

TEST_F(SEPExportTest, ACancelledCatalogueKeepsWhatItHasAndAnEmptyQueryWritesEmptyFiles) {
    TQOMDB_ObjectQuery& boreholes = Query();
    const QString file = Out.filePath(QStringLiteral("two.KHY"));
    auto method = Method(Database(), boreholes, TExportSEPType::texpst_Catalog, file);
    // The event comes before its object is written: cancelling at 2 still gives 00002.HY, and BH 3
    // is left out.
    method->FExportProgressEvent = [&](int AIndex, int, const QString&) {
        if (AIndex == 2) method->FCancel = true;
    };
    method->Execute();
    EXPECT_EQ(FileBytes(Out.filePath(QStringLiteral("two.NHY"))), "00001.HY\r\n00002.HY\r\n")
        << "the object whose step set the flag is still written; no further one starts";

    // Empties the result but keeps the query. The export takes the result as it stands, so nothing
    // is left to write.
    boreholes.ObjectQueryNeeded()->ClearResult();
    // The lower-case extension is deliberate input: the name list beside it still ends in
    // upper-case NHY.
    const QString catalogue = Out.filePath(QStringLiteral("empty.khy"));
    Method(Database(), boreholes, TExportSEPType::texpst_Catalog, catalogue)->Execute();
    EXPECT_TRUE(QFile::exists(catalogue));
    EXPECT_TRUE(QFile::exists(Out.filePath(QStringLiteral("empty.NHY"))));
    EXPECT_TRUE(FileBytes(catalogue).isEmpty());
}

// Runs the server suite once per database system; the parameter itself becomes the test-name
// suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, SEPExportServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
} // namespace quarvo::test
