// The import and export filters of the system library: IMEXFLTR.SYS written by the generator from its source, read
// at step 16 of the loader through the older-generation reader, and replaced by a refresh.
#include "../core/StreamTestClasses.h"

#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "support/OlderStreamBuilder.h"
#include "support/SystemLibraryFixture.h"

#include <QFile>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ImportExportFiltersTest : public SystemLibraryTest {
protected:
    QString FiltersFile() const { return SyslibFolder + QStringLiteral("IMEXFLTR.SYS"); }
    void WriteFilters(const QByteArray& Bytes) {
        QFile file(FiltersFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }
};

// IMEXFLTR.SYS with the filters "QVBORE" (two entries) and "DPSH" (one).
QByteArray TwoFilters() {
    const auto entry = [](quint8 a, quint8 b, quint8 c, quint8 d, quint8 e) {
        return OlderBytes().Obj(2004, OlderBytes().U8(a).U8(b).U8(c).U8(d).U8(e)).Bytes();
    };
    return OlderBytes().Obj(
        2006, OlderBytes()
                  .RootHeader("Quarvo20-IXFLTS", 0, 1, 0)
                  .Raw(OlderBytes::CollBody(
                      {OlderBytes().Obj(
                           2005, OlderBytes().Desc9("QVBORE").Coll({entry(1, 1, 10, 0, 1), entry(2, 11, 8, 2, 2)})),
                       OlderBytes().Obj(2005, OlderBytes().Desc9("DPSH").Coll({entry(3, 5, 6, 1, 0)}))})));
}

} // namespace

TEST_F(ImportExportFiltersTest, DefaultLibraryLoadsTheFilterOfItsBorehole) {
    LoadSystemLibrary(false);
    EXPECT_TRUE(SystemLibraryLoaded);
    ASSERT_NE(QuarvoImportExportFilters, nullptr);
    EXPECT_EQ(QuarvoImportExportFilters->ClassType(), TSVO_SEPFltrs::Class());
    // the borehole's and the SEP 1 borehole's
    ASSERT_EQ(QuarvoImportExportFilters->Count(), 2);
    ASSERT_NE(QuarvoImportExportFilters->GetFltr(QStringLiteral("QVSEP")), nullptr);
    const TSVO_SEPFltr* bore = QuarvoImportExportFilters->GetFltr(QStringLiteral("qvbore"));
    ASSERT_NE(bore, nullptr);
    // the writer skips the first four entries: the filter has more
    ASSERT_EQ(bore->Entrys->Count(), 12);
    EXPECT_EQ(StreamStringMode, 3);
    // the generator writes the same bytes as the layout
    const auto entry = [](quint8 a, quint8 b, quint8 c, quint8 d, quint8 e) {
        return OlderBytes().Obj(2004, OlderBytes().U8(a).U8(b).U8(c).U8(d).U8(e)).Bytes();
    };
    // the SEP 1 borehole's: the comment, key, names, coordinates and date of drilling, then one entry without
    // field for each further header line, so that the reader moves past line 18
    std::vector<QByteArray> sep = {entry(1, 1, 0, 0, 25),  entry(2, 1, 4, 0, 22),   entry(2, 5, 2, 0, 23),
                                   entry(2, 7, 4, 0, 24),  entry(2, 14, 10, 0, 4),  entry(2, 32, 30, 0, 3),
                                   entry(3, 14, 10, 2, 5), entry(3, 25, 10, 2, 6), entry(3, 36, 7, 2, 7),
                                   entry(4, 14, 8, 0, 11)};
    for (quint8 line = 5; line <= 19; ++line) sep.push_back(entry(line, 14, 1, 0, 0));
    const QByteArray expected = OlderBytes().Obj(
        2006, OlderBytes()
                  .RootHeader("Quarvo20-IXFLTS", 0, 1, 0)
                  .Raw(OlderBytes::CollBody(
                      {OlderBytes().Obj(
                           2005, OlderBytes().Desc9("QVBORE").Coll(
                                     {entry(1, 1, 0, 0, 0), entry(2, 1, 10, 0, 0), entry(2, 11, 3, 0, 0),
                                      entry(2, 14, 1, 0, 0), entry(2, 14, 16, 0, 3), entry(2, 32, 12, 2, 5),
                                      entry(2, 45, 12, 2, 6), entry(2, 58, 8, 2, 7), entry(3, 14, 8, 2, 8),
                                      entry(3, 23, 8, 0, 10), entry(3, 32, 8, 0, 11), entry(3, 41, 40, 0, 15)})),
                       OlderBytes().Obj(2005, OlderBytes().Desc9("QVSEP").Coll(sep))})));
    EXPECT_EQ(ImportExportFiltersFromSources(SystemLibrarySourceFolder()), expected);
}

TEST_F(ImportExportFiltersTest, MissingFileEndsTheStart) {
    ASSERT_TRUE(QFile::remove(FiltersFile()));
    EXPECT_EQ(ErrorLines([] { LoadSystemLibrary(false); }),
              (QStringList{QStringLiteral("The file does not exist."),
                           QStringLiteral("Unable to open file %1.").arg(FiltersFile())}));
    EXPECT_FALSE(SystemLibraryLoaded);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(ImportExportFiltersTest, FiltersAreFoundByHeaderIgnoringCase) {
    WriteFilters(TwoFilters());
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoImportExportFilters, nullptr);
    ASSERT_EQ(QuarvoImportExportFilters->Count(), 2);
    TSVO_SEPFltr* bore = QuarvoImportExportFilters->GetFltr(QStringLiteral("qvbore"));
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore, QuarvoImportExportFilters->At(0));
    EXPECT_EQ(QuarvoImportExportFilters->GetFltr(QStringLiteral("Dpsh")), QuarvoImportExportFilters->At(1));
    const auto bytes = [](const TSVO_SEPFltr* Filter, int Index) {
        const auto* e = Filter->Entrys->AtAs<TSVO_SEPEntry>(Index);
        return e ? QList<int>{e->LineNr, e->FBeg, e->FLen, e->FDec, e->FPos} : QList<int>{};
    };
    ASSERT_EQ(bore->Entrys->Count(), 2);
    EXPECT_EQ(bytes(bore, 0), (QList<int>{1, 1, 10, 0, 1}));
    EXPECT_EQ(bytes(bore, 1), (QList<int>{2, 11, 8, 2, 2}));
    EXPECT_EQ(bytes(QuarvoImportExportFilters->GetFltr(QStringLiteral("DPSH")), 0), (QList<int>{3, 5, 6, 1, 0}));
}

TEST_F(ImportExportFiltersTest, DamagedFilesEndInTheLoadersLines) {
    const QString badBlock = QStringLiteral(
        "The file has an internal error (bad block). Please replace it with a copy of the original file from the CD.");
    // an unknown class in the filter list
    WriteFilters(OlderBytes().Obj(2006, OlderBytes().RootHeader("Quarvo20-IXFLTS", 0, 1, 0).U32(1).Obj(9999, {})));
    EXPECT_EQ(ErrorLines([] { LoadImportExportFilters(); }),
              (QStringList{QStringLiteral("Class 9999 not found."),
                           QStringLiteral("The file has an internal error (bad block)."), badBlock,
                           QStringLiteral("Unable to open file %1.").arg(FiltersFile())}));
    EXPECT_EQ(StreamStringMode, 3);
    // the right header over a root of another class
    WriteFilters(OlderBytes().Obj(71, OlderBytes().RootHeader("Quarvo20-IXFLTS", 0, 1, 0)));
    EXPECT_EQ(ErrorLines([] { LoadImportExportFilters(); }),
              (QStringList{badBlock, QStringLiteral("Unable to open file %1.").arg(FiltersFile())}));
}

TEST_F(ImportExportFiltersTest, RefreshWithReloadReplacesTheLoadedFilters) {
    LoadSystemLibrary(false);
    TSVO_SEPFltrs* loaded = QuarvoImportExportFilters;
    ASSERT_NE(loaded, nullptr);
    const QString source = FTempFolder.path() + QStringLiteral("/SOURCE/");
    ASSERT_TRUE(QDir().mkpath(source));
    {
        QFile file(source + QStringLiteral("IMEXFLTR.SYS"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TwoFilters());
    }
    ASSERT_TRUE(QFile::remove(FiltersFile())); // the destination is missing: the source is copied
    RefreshImportExportFilters(source, SyslibFolder, true);
    ASSERT_NE(QuarvoImportExportFilters, nullptr);
    EXPECT_EQ(QuarvoImportExportFilters->Count(), 2);
}
