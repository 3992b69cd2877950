// A cross-section of a graphic document over the boreholes of the section fixture: objects taken from the borehole
// query's result, a line read from an ungenerate file, the TIN export of the line, the start through the real main
// window, and the document stored and read back.
#include "sections/SectionTestSupport.h"

#include "document/TQClass_Graphic.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "sections/SectionMessages.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "support/PdfTools.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

QByteArray ReadBytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SectionEndToEnd : public SectionServerTest {
protected:
    void SetUp() override {
        SectionServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr) << "the document holds the master section";
    }
    // Every object of the borehole query's result offered to the section; the objects it took.
    int AddAll() {
        TQClass_QQQuery& query = BoreholeQuery();
        int added = 0;
        for (int i = 0; i < query.QueryResult()->Objects()->Count(); ++i)
            if (Section->AddQueryResult(query, *query.QueryResult()->Objects()->ResultObject(i))) ++added;
        return added;
    }
    // The line through BH 1 and BH 3 as an ungenerate line file written by hand.
    QString WriteLine() const {
        const QString path = FTempFolder.path() + QStringLiteral("/Line.lin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\r\n500000.00000 5700000.00000\r\n500100.00000 5700000.00000\r\nEND\r\nEND\r\n");
        return path;
    }
    TQClass_SectionObject* Object(const QString& AName) const {
        TQClass_SectionObjects* objects = Section->GetSectionObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == AName) return objects->Object(i);
        return nullptr;
    }

    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

TEST_P(SectionEndToEnd, QueryObjectsLineProjectionAndTinExport) {
    EXPECT_EQ(AddAll(), 3) << "BH 0 without coordinates is refused";
    EXPECT_EQ(AddAll(), 0) << "objects already in the section are not added again";
    ASSERT_EQ(Section->GetSectionObjects()->Count(), 3);
    EXPECT_EQ(Section->GetProjectList()->Count(), 1);
    const TQClass_SectionObject* bh2 = Object(QStringLiteral("BH 2"));
    ASSERT_NE(bh2, nullptr);
    EXPECT_DOUBLE_EQ(bh2->XCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(bh2->YCoord(), 5700010.0);
    EXPECT_DOUBLE_EQ(bh2->ZCoordB(), 51.75);
    EXPECT_EQ(bh2->EPSG(), quint32(SectionTestEPSG));
    EXPECT_EQ(bh2->ProjectID(), EditorProjectID);

    Section->LoadSectionLine(WriteLine());
    ASSERT_EQ(Section->GetSectionPoints()->Count(), 2);
    EXPECT_EQ(Object(QStringLiteral("BH 1"))->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Object(QStringLiteral("BH 3"))->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Section->GetSectionPoints()->Point(1)->LocationID(), Object(QStringLiteral("BH 3"))->LocationID());
    EXPECT_EQ(bh2->PositionType(), TSectionPositionType::spt_none);
    TQClass_SectionObject* projected = Object(QStringLiteral("BH 2"));
    ASSERT_TRUE(Section->CheckVerticalIntersection(*projected));
    EXPECT_DOUBLE_EQ(projected->XIntersectCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(projected->YIntersectCoord(), 5700000.0);
    EXPECT_DOUBLE_EQ(projected->ProjectionDistance(), 10.0);
    EXPECT_EQ(Section->SchnittBrgC(), 3);
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*projected), 50.0);
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*Object(QStringLiteral("BH 3"))), 100.0);

    const QString tin = FTempFolder.path() + QStringLiteral("/Line.tin");
    Section->SaveSectionLineAsUngenerateTin(tin);
    EXPECT_EQ(ReadBytes(tin).replace("\r\n", "\n"),
              QByteArray("1 500000.00000 5700000.00000 0.00000\n2 500100.00000 5700000.00000 10000.00000\nEND\n"))
        << "Z is the station in centimetres";
}

TEST_P(SectionEndToEnd, RefreshRereadsTheObjectsOffTheLine) {
    ASSERT_EQ(AddAll(), 3);
    TQClass_SectionObject* bh2 = Object(QStringLiteral("BH 2"));
    bh2->SetXCoord(1);
    bh2->SetZCoordB(0);
    // an object of a project that is no longer there is skipped, the others are read
    TQClass_SectionObject* lost = Section->GetSectionObjects()->AddObject();
    lost->SetProjectID(QStringLiteral("NONE01"));
    lost->SetXCoord(7);
    Section->RefreshSectionObjects();
    EXPECT_DOUBLE_EQ(bh2->XCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(bh2->ZCoordB(), 51.75);
    EXPECT_DOUBLE_EQ(lost->XCoord(), 7.0);
}

TEST_P(SectionEndToEnd, StoredAndReadBackWithItsObjects) {
    ASSERT_EQ(AddAll(), 3);
    Section->LoadSectionLine(WriteLine());
    Section->SetSectionName(QStringLiteral("A-A"));
    const QString first = FTempFolder.path() + QStringLiteral("/Section.QLO");
    Document->SaveQuarvoClassToFile(first);

    auto loaded = CreateRoot<TQClass_Graphic>();
    loaded->LoadQuarvoClassFromFile(first, true);
    auto* section = dynamic_cast<TQClass_Section*>(loaded->SECTION_Master());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->SectionName(), QStringLiteral("A-A"));
    EXPECT_EQ(section->GetSectionObjects()->Count(), 3);
    EXPECT_EQ(section->SchnittBrgC(), 2);
    EXPECT_EQ(section->GetSectionObjects()->LoadedUsedObjectCount, 2);
    EXPECT_EQ(section->GetSectionPoints()->Count(), 2);
    EXPECT_EQ(section->GetProjectList()->Count(), 1);
    const QString second = FTempFolder.path() + QStringLiteral("/Again.QLO");
    loaded->SaveQuarvoClassToFile(second);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << "a second save is byte-identical";

    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), second});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    const QStringList lines = dump.Output.split(QLatin1Char('\n'));
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].trimmed().startsWith(QLatin1String("node ident=8 class=223"))) at = i;
    ASSERT_GE(at, 0) << dump.Output.toStdString();
    const int indent = int(lines[at].indexOf(QLatin1Char('n')));
    QStringList children;
    int sectionObjects = 0;
    for (int i = at + 1; i < lines.size(); ++i) {
        const int depth = int(lines[i].size() - lines[i].trimmed().size());
        if (lines[i].trimmed().isEmpty() || depth <= indent) break;
        if (depth == indent + 2) children << lines[i].trimmed().section(QLatin1Char(' '), 1, 2);
        if (lines[i].trimmed().startsWith(QLatin1String("node")) && lines[i].contains(QLatin1String("class=216")))
            ++sectionObjects;
    }
    EXPECT_EQ(children, QStringList({QStringLiteral("ident=1 class=217"), QStringLiteral("ident=2 class=215"),
                                     QStringLiteral("ident=3 class=218"), QStringLiteral("ident=4 class=220"),
                                     QStringLiteral("ident=5 class=222"), QStringLiteral("ident=6 code=2"),
                                     QStringLiteral("ident=7 class=475")}))
        << dump.Output.toStdString();
    EXPECT_EQ(sectionObjects, 3);
}

INSTANTIATE_TEST_SUITE_P(Systems, SectionEndToEnd, ::testing::Values("SQLite", "PG"));

// The cross-section started from the database tree through the real main window.
class SectionStartMainTest : public SectionTest {
protected:
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
};

TEST_F(SectionStartMainTest, TheTreeStartsTheDocumentsSectionOnceAndShowsItsObjects) {
    StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    TGRF_MAIN* window = Graphic();
    ASSERT_NE(window, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQClass_Graphic* document = window->GetActGRFPage()->Graphic();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_EQ(window->GraphicFrameHandler()->FrameSelectedClass(), section->GetSectionObjects())
        << "the property tree shows the section's objects";

    // a second start only selects the running section: no second notification
    MQGCodes codes;
    document->SetMsgWinHandle(&codes);
    section->SectionStart();
    window->DoGeoProfil(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(codes.Codes.contains(16)) << "nothing is rebuilt";
    document->SetMsgWinHandle(window);
}

} // namespace
} // namespace quarvo::test
