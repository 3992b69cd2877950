// A cross-section of a graphic document over the boreholes of the section fixture: objects taken from the borehole
// query's result, a line read from an ungenerate file, the TIN export of the line, the start through the real main
// window, and the document stored and read back.
#include "sections/SectionTestSupport.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/SampleWellColumnFixture.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_WellParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/SectionMessages.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawElements.h"
#include "sections/tools/TTool_CrossSection_Line.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "support/PdfTools.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/PaintFormFixture.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarvo::test {
namespace {

// Takes a section from the borehole query to the drawn page and checks each stage, on SQLite and
// PostgreSQL where the database matters. The first tests fill a section, lay the line, and store
// and reload it; the next ones start it through the main window and watch the tool windows. The
// remaining tests use a drawing fixture that prepares line, objects and scenes but leaves the
// start to the test, because settings made before SectionStart shape the frames it builds. Results
// are compared as positions, as element lists or as whole page images.
QByteArray ReadBytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SectionEndToEnd : public SectionServerTest {
protected:
    void SetUp() override {
        SectionServerTest::SetUp();
        // A skip or a fatal failure in the base class returns only from the base SetUp. Without
        // this check the code would go on without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr) << "the document holds the master section";
    }
    // Every object of the borehole query's result offered to the section; the objects it took.
    int AddAll() { return AddBoreholeResults(*Section); }
    QString WriteLine() const { return WriteBoreholeLine(); }
    TQClass_SectionObject* Object(const QString& AName) const { return FindSectionObject(*Section, AName); }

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
    // BH 2 lies at x 500050 and y 5700010, which is 10 m beside the line that the next steps load
    // from (500000, 5700000) to (500100, 5700000). The values checked after the projection follow
    // from this.
    EXPECT_DOUBLE_EQ(bh2->XCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(bh2->YCoord(), 5700010.0);
    EXPECT_DOUBLE_EQ(bh2->ZCoordB(), 51.75);
    EXPECT_EQ(bh2->EPSG(), quint32(SectionTestEPSG));
    EXPECT_EQ(bh2->ProjectID(), EditorProjectID);

    Section->LoadSectionLine(WriteLine());
    // The two points of the line meet BH 1 and BH 3, which thereby lie directly on it, and each
    // point takes over the identity of its borehole: point 1, the second one, carries BH 3's
    // LocationID. BH 2 stays off the line until it is projected.
    ASSERT_EQ(Section->GetSectionPoints()->Count(), 2);
    EXPECT_EQ(Object(QStringLiteral("BH 1"))->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Object(QStringLiteral("BH 3"))->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Section->GetSectionPoints()->Point(1)->LocationID(), Object(QStringLiteral("BH 3"))->LocationID());
    EXPECT_EQ(bh2->PositionType(), TSectionPositionType::spt_none);
    TQClass_SectionObject* projected = Object(QStringLiteral("BH 2"));
    // Drops the perpendicular from BH 2 to the line. Its foot is (500050, 5700000) and its length
    // 5700010 - 5700000 = 10. With that BH 2 counts as on the line too, so SchnittBrgC rises from
    // 2 to 3.
    ASSERT_TRUE(Section->CheckVerticalIntersection(*projected));
    EXPECT_DOUBLE_EQ(projected->XIntersectCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(projected->YIntersectCoord(), 5700000.0);
    EXPECT_DOUBLE_EQ(projected->ProjectionDistance(), 10.0);
    EXPECT_EQ(Section->SchnittBrgC(), 3);
    // The distances between the line's points come first, as the stations are measured along the
    // line from its first point: 500050 - 500000 = 50 for the foot of BH 2, and 100 for BH 3 at
    // the end.
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*projected), 50.0);
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*Object(QStringLiteral("BH 3"))), 100.0);

    const QString tin = FTempFolder.path() + QStringLiteral("/Line.tin");
    Section->SaveSectionLineAsUngenerateTin(tin);
    // Line ends are brought to one form before the comparison, so the text matches whichever kind
    // the export writes. The second point has the station 100 m, written as 100 * 100 = 10000.
    EXPECT_EQ(ReadBytes(tin).replace("\r\n", "\n"),
              QByteArray("1 500000.00000 5700000.00000 0.00000\n2 500100.00000 5700000.00000 10000.00000\nEND\n"))
        << "Z is the station in centimetres";
}

TEST_P(SectionEndToEnd, RefreshRereadsTheObjectsOffTheLine) {
    ASSERT_EQ(AddAll(), 3);
    TQClass_SectionObject* bh2 = Object(QStringLiteral("BH 2"));
    // Wrong values are written on purpose, so that the right ones seen afterwards can only come
    // from reading the database again. No line is loaded in this test, hence BH 2 is off the line.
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
    // Only the line is loaded and BH 2 is not projected, so two of the three objects are on the
    // line. Both the stored section and its LoadedUsedObjectCount must show 2 after reading.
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
    // Saving what was just loaded shows losses that the single checks above would miss: a value
    // dropped, added or reordered while reading changes the bytes of the second file.
    loaded->SaveQuarvoClassToFile(second);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << "a second save is byte-identical";

    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), second});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    const QStringList lines = dump.Output.split(QLatin1Char('\n'));
    // Searches the dump for the first line of the section's node, the point from which its
    // children are read. The search ends at the first hit and leaves -1 when there is none.
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].trimmed().startsWith(QLatin1String("node ident=8 class=223"))) at = i;
    ASSERT_GE(at, 0) << dump.Output.toStdString();
    // The column of the "n" of "node" is the depth of the section in the dump. Children stand two
    // columns deeper: with the section at column 2, lines at 4 are its children and lines at 6
    // belong to them.
    const int indent = int(lines[at].indexOf(QLatin1Char('n')));
    QStringList children;
    int sectionObjects = 0;
    for (int i = at + 1; i < lines.size(); ++i) {
        const int depth = int(lines[i].size() - lines[i].trimmed().size());
        // The section's part ends at an empty line or at the first line that is not deeper than
        // the section itself. Without this end the nodes of the rest of the document would be
        // counted as well.
        if (lines[i].trimmed().isEmpty() || depth <= indent) break;
        // Keeps the second and third word of a line, so "node ident=1 class=217 ..." becomes
        // "ident=1 class=217". The further words vary with the content and are left out of the
        // comparison.
        if (depth == indent + 2) children << lines[i].trimmed().section(QLatin1Char(' '), 1, 2);
        if (lines[i].trimmed().startsWith(QLatin1String("node")) && lines[i].contains(QLatin1String("class=216")))
            ++sectionObjects;
    }
    // The stored order and numbers of the children are part of the file format, so a change here
    // means that files already written may no longer be read. Entry 6 is a plain value and is
    // therefore dumped with a code and not with a class.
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
        // Looks the window up afresh on each call. The result is null as long as no graphics
        // window is open, so callers have to check it.
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // The cross-section command at the query: the master section of the graphics window's page; none (with a
    // failure) when the window or its section is missing.
    TQClass_Section* StartSection() {
        StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
        // The command leaves work in the event queue; the window and its section are looked at
        // only after that has run.
        QCoreApplication::processEvents();
        TGRF_MAIN* window = Graphic();
        auto* section =
            window ? dynamic_cast<TQClass_Section*>(window->GetActGRFPage()->Graphic()->SECTION_Master()) : nullptr;
        // ADD_FAILURE notes the failure but does not end the test, and a function with a result
        // cannot use ASSERT. Callers therefore have to test the returned pointer themselves before
        // going on.
        if (!section) ADD_FAILURE() << "no section: " << Shown.join(QLatin1Char('\n')).toStdString();
        return section;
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
    // Sends the document's messages to a local recorder in place of the window. Both ways of
    // starting again are then tried, the direct one and the window's command, and neither may send
    // code 16 once more.
    document->SetMsgWinHandle(&codes);
    section->SectionStart();
    window->DoGeoProfil(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(codes.Codes.contains(16)) << "nothing is rebuilt";
    // Gives the messages back to the window. The document lives on after this test's local
    // recorder is gone and must not keep pointing at it.
    document->SetMsgWinHandle(window);
}

TEST_F(SectionStartMainTest, TheToolsFollowTheSectionsNodesAndTheObjectsToolTakesTheStartedQuery) {
    TQClass_Section* section = StartSection();
    ASSERT_NE(section, nullptr);
    TGRF_MAIN* window = Graphic();
    auto* objects = dynamic_cast<TTool_CrossSection_Objects*>(window->CrossSectionObjectsTool());
    auto* line = dynamic_cast<TTool_CrossSection_Line*>(window->CrossSectionLineTool());
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), section);
    EXPECT_FALSE(line->isVisible());
    QStringList listed;
    for (int i = 0; i < objects->ST1LBLocs->ItemCount(); ++i) listed << objects->ST1LBLocs->Item(i)->Texts(0);
    // The order in the tool's list is not what is checked here, so the names are sorted before
    // they are compared.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")}));
    EXPECT_EQ(section->GetSectionObjects()->Count(), 3);

    // Selecting a node in the property tree is what shows and hides the tools. The events are
    // processed because the tools react to the selection and have to be settled before the next
    // check.
    const auto select = [&](TQ_Quarvo* ANode) {
        window->GraphicFrameHandler()->DoTVSelectNodeByObject(ANode);
        QCoreApplication::processEvents();
    };
    select(section->GetSectionPoints());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->CurrentSection(), section);
    EXPECT_FALSE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), nullptr) << "hiding lets go of the section";

    // any other node hides both; the objects node shows the objects tool again with the section's objects
    select(section->GetSectionParams());
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(objects->isVisible());
    // The tool let go of the section when it was hidden, so it must fetch the section and its
    // three objects again on being shown.
    select(section->GetSectionObjects());
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), section);
    EXPECT_EQ(objects->ST1LBLocs->ItemCount(), 3);
    EXPECT_FALSE(line->isVisible());
}

// Each tool window comes up inside the screen, frame and close button included: the objects tool when the section
// starts, where the property panel at the screen's right would have centred it half off the screen, the line tool on
// the points node, and the objects tool again at a stored place that lies beyond the screen.
TEST_F(SectionStartMainTest, TheToolWindowsOpenInsideTheScreen) {
    TQClass_Section* section = StartSection();
    ASSERT_NE(section, nullptr);
    TGRF_MAIN* window = Graphic();
    QWidget* objects = window->CrossSectionObjectsTool();
    QWidget* line = window->CrossSectionLineTool();
    ASSERT_TRUE(objects && line);
    // The available part of the screen leaves out task bars and the like, so a tool behind one of
    // them counts as outside.
    const QRect area = window->screen()->availableGeometry();
    // The outcome of both waits is dropped on purpose. Where no window manager adds a frame, the
    // first wait simply runs out after ten seconds, and the check after it decides in either case.
    // The result carries the tool's name and rectangle, so that a failure tells where the window
    // stood.
    const auto inside = [&](QWidget* ATool) {
        // a window manager frames a window some time after it is shown (the xcb platform), and the tool is fitted
        // again then
        if (QTest::qWaitFor([&] { return ATool->frameGeometry() != ATool->geometry(); }, 10000))
            (void)QTest::qWaitFor([&] { return area.contains(ATool->frameGeometry()); }, 10000);
        const QRect frame = ATool->frameGeometry();
        return ATool->isVisible() && area.contains(frame)
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << ATool->objectName().toStdString() << " at " << frame.x() << ","
                                                 << frame.y() << " " << frame.width() << "x" << frame.height();
    };
    const auto select = [&](TQ_Quarvo* ANode) {
        window->GraphicFrameHandler()->DoTVSelectNodeByObject(ANode);
        QCoreApplication::processEvents();
    };
    EXPECT_TRUE(inside(objects));
    select(section->GetSectionPoints());
    EXPECT_TRUE(inside(line));
    select(section->GetSectionParams());
    // Stores a place of 800 x 600 of which only a corner of 100 x 50 lies on the screen. On an
    // area ending at 1919 it would reach from 1819 to 2619. It is set while the tool is hidden,
    // since the place is used when the tool is shown again.
    section->ToolScreenRect = TRect{area.right() - 100, area.bottom() - 50, area.right() + 700, area.bottom() + 550};
    select(section->GetSectionObjects());
    EXPECT_TRUE(inside(objects));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// The section drawn: the line through BH 1 and BH 3 with BH 2 projected, the four default scenes and a ground-level,
// a distance-ruler and a horizontal-scale scene.
template <class TBase> class SectionDrawingFixture : public TBase {
protected:
    // Prepares everything but does not start the section, so that a test can still add scenes or
    // set cuts. Members of the base need "this->" because the base is a template parameter and its
    // names are not found otherwise. The early return keeps a skipped or failed base SetUp from
    // going on.
    void SetUp() override {
        TBase::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        ASSERT_EQ(this->AddBoreholeResults(*Section), 3);
        Section->LoadSectionLine(this->WriteBoreholeLine());
        // Projects BH 2 onto the line. Without it the section would have two objects in place of
        // three, and no object in the middle.
        ASSERT_TRUE(Section->CheckVerticalIntersection(*Object("BH 2")));
        TQClass_SectionScenes* scenes = Section->GetSectionScenes();
        using T = TSectionSceneObjectsType;
        scenes->AddScene(GetText(4692), TQL_OType::QLOT_DrawPolyLine, T::ssot_user);
        scenes->AddScene(GetText(8837), TQL_OType::QLOT_DrawSectionObjectInfo, T::ssot_user);
        // the scale bar below the ruler
        scenes->AddScene(GetText(3239), TQL_OType::QLOT_DrawSectionHorScale, T::ssot_user)->SetOffsetY(100);
    }
    TQClass_SectionObject* Object(const char* AName) const {
        return FindSectionObject(*Section, QString::fromLatin1(AName));
    }
    // The page at a quarter pixel a page unit, as the window draws it.
    static TWO_SystemEx PageWorld() { return TWO_SystemEx(0, 2970, 2100, 0, 0, 742, 525, 0); }
    // The page drawn after a calculation of the whole document (ACalculate), or as the elements stand.
    QImage DrawPage(bool ACalculate = true) {
        // The page of 2100 x 2970 units divided by four: 525 pixels across and 742.5 down, rounded
        // up to 743 so that the last row is not cut off.
        QImage image(525, 743, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Without the calculation the elements are drawn as the previous steps left them. Tests
        // use this to see the state that a start or a change produces by itself.
        if (ACalculate) Document->CalcAllDraw();
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        // Covers the whole page, so that no element is left out of the drawing for lying outside
        // the clipped part.
        options.ClipRect = {0, 0, 2100, 2970};
        TWO_SystemEx pass = PageWorld();
        Document->DrawAllElements(dc, pass, options);
        return image;
    }
    // A text scene of the template 150 above each object's top, taken by every object; none without text settings.
    TQClass_SectionScene* AddTextScene(const QString& ATemplate) {
        TQClass_SectionScene* scene = Section->GetSectionScenes()->AddScene(
            GetText(1360), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user);
        scene->SetOffsetY(-150);
        auto* settings = dynamic_cast<TQClass_TextOut*>(scene->SceneObject());
        if (!settings) return nullptr;
        settings->TextParams()->SetText(ATemplate);
        Section->CheckObjectSceneIDs();
        return scene;
    }
    // Counts pixels darker than middle grey. Tests that compare two pages ask for a minimum count
    // as well, because two empty pages would also be equal.
    static int DarkPixels(const QImage& AImage) {
        int dark = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x) dark += qGray(AImage.pixel(x, y)) < 128;
        return dark;
    }
    // Adds one for each element of the frame that is a T. Elements of classes derived from T count
    // too, as dynamic_cast accepts them.
    template <class T> int Count(const TQClass_SObjectFrame& AFrame) const {
        int n = 0;
        for (TQ_Object* item : *AFrame.GroupObjects()) n += dynamic_cast<T*>(item) != nullptr;
        return n;
    }

    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

class SectionDrawingTest : public SectionDrawingFixture<SectionTest> {};
// The same on each database system of the section tests.
class SectionDrawingOnSystems : public SectionDrawingFixture<SectionServerTest> {};

TEST_F(SectionDrawingTest, TheStartedSectionPlacesAFramePerObjectAndDrawsItOnThePage) {
    // The data type has to be in the database's description before the start, because the frames
    // get their measurement data while they are being built. It is looked for in each frame below.
    Database().MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
        QStringLiteral("GW1"));
    Section->SectionStart();
    const std::vector<const char*> names{"BH 1", "BH 2", "BH 3"};
    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    // The start puts the objects in the order of their stations 0, 50 and 100. The index loops
    // that follow depend on this: 0 is the left end, 2 the right end.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(objects->Object(i)->LongName(), QLatin1String(names[i])) << "by station";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const TQClass_SectionObject* object = objects->Object(i);
        ASSERT_NE(object->ObjectFrame, nullptr);
        EXPECT_EQ(Document->LAYER_GetName(object->GraphicLayerID()),
                  GetText(2382) + QStringLiteral(": ") + QLatin1String(names[i]));
        ASSERT_NE(object->ObjectFrame->GetDATA_FirstObject(), nullptr) << "the frame holds the loaded borehole";
        // the frame's measurement data know the data types of the borehole's database
        const TQClass_MesdataInvidList* mesData = object->ObjectFrame->GetDATA_MesData();
        ASSERT_NE(mesData, nullptr);
        EXPECT_NE(mesData->MesDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GW1")), nullptr);
        EXPECT_EQ(Count<TQClass_DrawLog>(*object->ObjectFrame), 1);
        EXPECT_EQ(Count<TQClass_DrawVarText>(*object->ObjectFrame), 1);
        EXPECT_EQ(Count<TQClass_DrawDepthScale>(*object->ObjectFrame), i == 1 ? 0 : 1)
            << "the left scale only in the leftmost frame, the right one only in the rightmost";
        // Compares only the bits of StyleFixed and ignores any other style bits that the frame may
        // carry.
        EXPECT_EQ(object->ObjectFrame->GetBasic()->Style() & TQClass_GraphicBasic::StyleFixed,
                  TQClass_GraphicBasic::StyleFixed);
    }
    EXPECT_EQ(objects->Object(0)->ObjectHorPosition, TSectionObjectHorPosition::sohp_left);
    EXPECT_EQ(objects->Object(1)->ObjectHorPosition, TSectionObjectHorPosition::sohp_middle);
    EXPECT_EQ(objects->Object(2)->ObjectHorPosition, TSectionObjectHorPosition::sohp_right);

    // 1:1000 across, 1:100 down, from (500, 500); BH 1 is the highest top
    const std::vector<int> papX{500, 1000, 1500};
    // One page unit is a tenth of a millimetre. Down at 1:100 a metre takes 100 units: BH 2's top
    // is 52.40 - 51.75 = 0.65 m below BH 1's, so 500 + 65 = 565, and BH 3's is 1.5 m below, so
    // 650. Across at 1:1000, 50 m take 500 units.
    const std::vector<int> papY{500, 565, 650};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(objects->Object(i)->PapX, papX[i]);
        EXPECT_EQ(objects->Object(i)->PapY, papY[i]);
    }
    EXPECT_DOUBLE_EQ(Section->MaxElevation, 52.40);
    // The lowest point is the foot of BH 2, 12 m below its top: 51.75 - 12 = 39.75. The comparison
    // allows for rounding, as the value comes from a subtraction.
    EXPECT_NEAR(Section->MinElevation, 51.75 - 12.0, 1e-9);
    EXPECT_EQ(objects->Object(1)->PapYWide, 1250) << "12 m at 1:100 and 50";

    // the shared elements: one ground line through the three tops, one ruler with a text per object
    const TQClass_SObjectFrame* right = objects->Object(2)->ObjectFrame;
    // Elements that belong to the section as a whole and not to one borehole are kept in the
    // rightmost frame, which is why ground line, ruler and scale bar are looked for there.
    ASSERT_EQ(Count<TQClass_DrawPolyLine>(*right), 1);
    TQClass_DrawPolyLine* ground = nullptr;
    TQClass_DrawSectionObjectInfo* ruler = nullptr;
    TQClass_DrawSectionHorScale* bar = nullptr;
    for (TQ_Object* item : *right->GroupObjects()) {
        if (auto* p = dynamic_cast<TQClass_DrawPolyLine*>(item)) ground = p;
        if (auto* r = dynamic_cast<TQClass_DrawSectionObjectInfo*>(item)) ruler = r;
        if (auto* b = dynamic_cast<TQClass_DrawSectionHorScale*>(item)) bar = b;
    }
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->PolyPoints()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ground->PolyPoints()->PointAt(i)->X(), papX[i]);
        EXPECT_EQ(ground->PolyPoints()->PointAt(i)->Y(), papY[i]);
    }
    ASSERT_NE(ruler, nullptr);
    const TQClass_SectionObjectTexts* texts = ruler->GetSectionObjectInfo()->SectionObjectTexts();
    ASSERT_EQ(texts->Count(), 3);
    EXPECT_EQ(texts->Text(0)->ObjectPosition(), 500);
    // The text of an object is the distance to the next one, here from station 0 to 50. The last
    // object keeps its entry with an empty text, so the number of texts still equals the number of
    // objects.
    EXPECT_EQ(texts->Text(0)->ObjectText(), QStringLiteral("50.00"));
    EXPECT_EQ(texts->Text(2)->ObjectText(), QString()) << "the last object has no next one";
    // The ruler reaches 200 units beyond the outer objects on both sides, so it spans 300 to 1700.
    EXPECT_EQ(ruler->GetBasic()->XPos(), 500 - 200);
    EXPECT_EQ(ruler->GetBasic()->XRight(), 1500 + 200);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetBasic()->YWide(), 10 + 20 + 45);
    EXPECT_DOUBLE_EQ(bar->GetSectionHorScale()->SectionHorScalePosition()->SectionHorScale(), 1000);

    // drawn into an image at a quarter pixel a page unit
    const TWO_SystemEx world = PageWorld();
    // DrawPage uses the same PageWorld as the look-up below, so page coordinates can be turned
    // into pixels of this image directly.
    const QImage image = DrawPage();
    // Takes any pixel that is not almost white as drawn, since a thin line at this small scale can
    // come out as a light grey.
    const auto dark = [&](int AX, int AY) { return qGray(image.pixel(world.ConWX(AX), world.ConWY(AY))) < 250; };
    // Searches a square of AR page units to each side. Four units are one pixel, so a radius of 4
    // allows a line to be one pixel off through rounding.
    const auto darkAround = [&](int AX, int AY, int AR) {
        for (int dy = -AR; dy <= AR; ++dy)
            for (int dx = -AR; dx <= AR; ++dx)
                if (dark(AX + dx, AY + dy)) return true;
        return false;
    };
    // each log column (100 wide; the fixture's layers have no signs, so it is not filled) centred on PapX with its
    // top at PapY
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(darkAround(papX[i] - 50, papY[i] + 300, 4)) << "the column's left edge";
        EXPECT_TRUE(darkAround(papX[i] + 50, papY[i] + 300, 4)) << "the column's right edge";
        EXPECT_TRUE(darkAround(papX[i] - 25, papY[i], 4)) << "the column's top at the object's top";
        // The radius of 12 stays well within the column, whose edges are 50 units from its centre.
        // The search therefore finds nothing unless something is drawn inside.
        EXPECT_FALSE(darkAround(papX[i], papY[i] + 300, 12)) << "the column's inside";
    }
    // Halfway between the tops of BH 1 and BH 2, at (750, 532). No column stands there, so a dark
    // pixel must come from the ground line.
    EXPECT_TRUE(darkAround((papX[0] + papX[1]) / 2, (papY[0] + papY[1]) / 2, 8)) << "the ground line";
    EXPECT_FALSE(darkAround(1900, 300, 8)) << "white outside the frames";
    EXPECT_FALSE(darkAround(250, 1200, 8));
}

// The frames' boreholes, loaded for all frames at once, are those that a load of each borehole for a graphic gives:
// every table with its fields, records and values, and the definitions prepared for the graphic, which all three
// share in the document's store.
TEST_F(SectionDrawingTest, TheFramesHoldTheBoreholesAsTheirOwnLoadsGiveThem) {
    Section->SectionStart();
    // Turns a borehole into plain lines, one for the structure of each table and one for each
    // record with its RecordID and values. Two boreholes can then be compared as lists, and a
    // failure shows the line that differs. Null entries among the tables are passed over.
    const auto tables = [](const TQClass_QuarvoObject& AObject) {
        QStringList lines;
        for (const TQClass_Table* table : AObject.ObjectDataTables()) {
            QStringList fields;
            for (int f = 0; table && f < table->TableStructure()->GetFieldDefs()->Count(); ++f) {
                const TQClass_FieldDef* field = table->TableStructure()->GetFieldDefs()->FieldDef(f);
                fields << field->Field_Name() + QLatin1Char(' ') + field->Field_Type() +
                              QString::number(field->Field_Len()) + QLatin1Char('.') +
                              QString::number(field->Field_Dec()) + QLatin1Char(' ') + field->Field_Unit();
            }
            if (table) lines << table->TableDescriptor() + QStringLiteral(": ") + fields.join(QLatin1Char('|'));
            for (int r = 0; table && r < table->RecordCount(); ++r) {
                QStringList values;
                for (int f = 0; f < table->TableStructure()->GetFieldDefs()->Count(); ++f)
                    values << table->GetRecord(r)->GetValue(f);
                lines << table->TableDescriptor() + QStringLiteral(" %1: ").arg(table->GetRecord(r)->RecordID) +
                             values.join(QLatin1Char('|'));
            }
        }
        return lines;
    };
    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    ASSERT_EQ(objects->Count(), 3);
    for (int i = 0; i < objects->Count(); ++i) {
        const TQClass_SectionObject* object = objects->Object(i);
        SCOPED_TRACE(object->LongName().toStdString());
        ASSERT_NE(object->ObjectFrame->GetDATA_FirstObject(), nullptr);
        // Loads the borehole a second time on its own, for the same document and with the same
        // unit system as the frames. Other settings would give differences that have nothing to do
        // with the joint loading.
        auto own = TQClass_QuarvoObject::Graphic_Create(Document.get());
        auto loader = CreateRoot<TQClass_DBData_Object>();
        loader->OBJECT_LoadData(Database(), *own, object->ProjectID(), object->LocationID(), {}, {},
                                {TObjectLoadOption::oblopt_RemoveParameterViews}, Document->GetUnitSystemName());
        // prepared for the graphic as a frame's cache prepares it
        auto cache = CreateRuntime<TQClass_QuarvoObjectsCache>(Document.get());
        // The cache takes ownership of the borehole here, and own is empty afterwards. From now on
        // the borehole is reached through entry.
        TQClass_LoadedQuarvoObject* entry =
            cache->AddLoadedGraphicQuarvoObject(Database(), std::move(own), Document->GetUnitSystemName());
        const QStringList expected = tables(*entry->LoadedObject);
        // Without this check two boreholes that failed to load any table would count as equal. The
        // identifier of the definitions is checked for being empty for the same reason.
        EXPECT_FALSE(expected.isEmpty());
        const TQClass_QuarvoObject& framed = *object->ObjectFrame->GetDATA_FirstObject()->LoadedObject;
        EXPECT_EQ(tables(framed), expected);
        // the store found the own load's definitions identical with those the frame's borehole shares
        EXPECT_FALSE(framed.Params()->ObjectTypeDefinitionsCacheGUID().isEmpty());
        EXPECT_EQ(framed.Params()->ObjectTypeDefinitionsCacheGUID(),
                  entry->LoadedObject->Params()->ObjectTypeDefinitionsCacheGUID());
    }
}

// The page of the frames whose boreholes came with the load of all frames is the page of frames that each load
// their borehole on their own: the logs with their layers and layer texts, the names, the scales, the ground line
// and a text of less common fields (the project's name, which the preparation for the graphic adds to the general
// data, and the coordinates).
TEST_P(SectionDrawingOnSystems, TheFramesOfOneLoadDrawThePageOfFramesThatLoadTheirOwnBoreholes) {
    // The scene must exist before the start, so that the first page already shows the text in
    // every frame.
    TQClass_SectionScene* scene = AddTextScene(QStringLiteral("$%Project_PRJ_NAME$ $XCOORD$"));
    ASSERT_NE(scene, nullptr);
    Section->SectionStart();
    const QImage together = DrawPage();

    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    ASSERT_EQ(objects->Count(), 3);
    const QString project = Section->GetProjectList()->FindProjectParams(EditorProjectID)->PrjName();
    ASSERT_FALSE(project.isEmpty());
    for (int i = 0; i < objects->Count(); ++i) {
        const TQClass_SectionObject* object = objects->Object(i);
        SCOPED_TRACE(object->LongName().toStdString());
        const TQClass_DrawVarText* text = nullptr;
        // The default scenes put a text with the object's name into each frame as well. The wanted
        // one is recognised by the element name that the scene gives to its elements.
        for (TQ_Object* item : *object->ObjectFrame->GroupObjects())
            if (auto* found = dynamic_cast<TQClass_DrawVarText*>(item);
                found && found->GetBasic()->ElementName() == scene->SceneElementNameIdent())
                text = found;
        ASSERT_NE(text, nullptr);
        // The coordinate is compared without decimals and only as the beginning of the text. For
        // BH 2 the text must start with the project's name, a space and 500050, whatever decimals
        // follow.
        EXPECT_TRUE(text->OutPutText.startsWith(project + QLatin1Char(' ') + QString::number(object->XCoord(), 'f', 0)))
            << text->OutPutText.toStdString();
    }

    // every frame loads its borehole again on its own, and the section is arranged anew
    for (int i = 0; i < objects->Count(); ++i)
        Section->BuildObjectFrame(*objects->Object(i), TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    // Arranging comes after all frames are rebuilt, because the positions and the shared elements
    // depend on all objects together and not on a single frame.
    Section->ArrangeSection(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    const QImage alone = DrawPage();
    // Makes sure that the equal pages are not two empty ones.
    EXPECT_GT(DarkPixels(together), 1000) << "the page shows the section";
    EXPECT_TRUE(together == alone) << "the two pages differ";
}

INSTANTIATE_TEST_SUITE_P(Systems, SectionDrawingOnSystems, ::testing::Values("SQLite", "PG"));

TEST_F(SectionDrawingTest, ACutAndAMissingElevation) {
    TQClass_SectionParams* params = Section->GetSectionParams();
    // Sets two cuts at once: 5 for the first, and the height 52.40 - 3 = 49.40 for the second. For
    // BH 1 the second lies 3 m below the top, and the expected range ends at 3 and not at 5.
    params->SetCutGOK(true);
    params->SetCutGOKValue(5);
    params->SetCutAbsolute(true);
    params->SetCutAbsoluteValue(52.40 - 3);
    Section->SectionStart();
    TQClass_SObjectFrame* first = Section->GetSectionObjects()->Object(0)->ObjectFrame;
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->INFO_GetScaleParams()->RangeTo(), 3, 1e-9) << "the absolute cut 3 m below BH 1's top";
    EXPECT_FALSE(first->INFO_GetScaleParams()->AutoRange());
    // 60 is higher than every top, so nothing of the boreholes would be left and the range would
    // turn negative. It is kept at a tiny length of 0.01 instead, and the section's lowest
    // elevation is held 0.1 below the highest: 52.40 - 0.1 = 52.30.
    params->SetCutAbsoluteValue(60);
    Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    EXPECT_NEAR(first->INFO_GetScaleParams()->RangeTo(), first->INFO_GetScaleParams()->RangeFrom() + 0.01, 1e-9);
    EXPECT_DOUBLE_EQ(Section->MinElevation, Section->MaxElevation - 0.1) << "a cut above the tops";

    // a horizontal scale of 0 places nothing and raises nothing
    const int papX = Object("BH 3")->PapX;
    params->SetHorizontalScale(0);
    EXPECT_NO_THROW(Section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged));
    // The position of the last valid scale has to remain. The scale is set back right afterwards
    // because the checks that follow need a section that can be placed.
    EXPECT_EQ(Object("BH 3")->PapX, papX);
    params->SetHorizontalScale(1000);

    // an object without elevation stands at the mean of the others
    params->SetCutGOK(false);
    params->SetCutAbsolute(false);
    TQClass_SectionObject* bh2 = Object("BH 2");
    // Changes only the borehole held by the frame. The mean of the other two is (52.40 + 50.90) /
    // 2 = 51.65, close to but not the same as BH 2's own 51.75, so the check can tell the two
    // apart.
    bh2->ObjectFrame->GetDATA_FirstObject()->LoadedObject->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"),
                                                                                   QStringLiteral("9999"), true);
    Section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    EXPECT_DOUBLE_EQ(bh2->Elevation, (52.40 + 50.90) / 2);
    // so does an empty one, which reads as no number
    bh2->ObjectFrame->GetDATA_FirstObject()->LoadedObject->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QString(),
                                                                                   true);
    Section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    EXPECT_DOUBLE_EQ(bh2->Elevation, (52.40 + 50.90) / 2);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SectionDrawingTest, SceneChangesReachEveryFrameAndABreakOffLeavesPlainGraphics) {
    Section->SectionStart();
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    TQClass_SectionScene* name = scenes->Scene(1);
    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    // Counts the name texts over all frames together, so 3 means one for each object and 0 that
    // every frame has dropped its text.
    const auto texts = [&] {
        int n = 0;
        for (int i = 0; i < objects->Count(); ++i)
            for (TQ_Object* item : *objects->Object(i)->ObjectFrame->GroupObjects())
                n += dynamic_cast<TQClass_DrawVarText*>(item) != nullptr;
        return n;
    };
    // a changed font reaches the name text of every frame; an action outside the listed ones is ignored
    auto* settings = static_cast<TQClass_TextOut*>(name->SceneObject());
    // Changes the settings of the scene only. The elements in the frames have their own fonts and
    // follow when the section is told through SectionPropChange: 200 leaves them at 6, 201 brings
    // the 0 to them.
    settings->Font()->SetTextAlign(0);
    Section->SectionPropChange(settings->Font(), 200);
    // The lambda is called at once and gives the first text of the first frame, or null if there
    // is none. The pointer is used across both changes, so it also shows that the text is updated
    // in place.
    const auto* firstText = [&]() -> TQClass_DrawVarText* {
        for (TQ_Object* item : *objects->Object(0)->ObjectFrame->GroupObjects())
            if (auto* t = dynamic_cast<TQClass_DrawVarText*>(item)) return t;
        return nullptr;
    }();
    ASSERT_NE(firstText, nullptr);
    EXPECT_EQ(firstText->GetFont()->TextAlign(), 6) << "action 200 is not a scene change";
    Section->SectionPropChange(settings->Font(), 201);
    EXPECT_EQ(firstText->GetFont()->TextAlign(), 0);

    // an invisible scene leaves every frame at the next rebuild and comes back fresh
    name->SetSceneVisible(false);
    // Hiding a scene sets no more than its flag in this test; the frames drop or rebuild its
    // elements when the section is told that the scenes have changed.
    Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    EXPECT_EQ(texts(), 0);
    name->SetSceneVisible(true);
    Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    EXPECT_EQ(texts(), 3);

    // broken off: the ruler, the scale bar and the ground line become plain elements of the document, the columns
    // stay in their frames named after their scenes
    DrawPage();
    const int before = Document->GraphicObjects()->Count();
    // The section is stopped before it is broken off. The scenes here need no link to the
    // database, so an empty function is enough for the dialog.
    Section->SectionStop({});
    Section->CheckSectionObjects(TSectionObjectsChangeFlag::socfl_BreakOff);
    const TQClass_SObjectFrame* right = objects->Object(2)->ObjectFrame;
    QStringList names;
    for (TQ_Object* item : *right->GroupObjects())
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item)) names << element->GetBasic()->ElementName();
    // Scene 2 is missing because its scale belongs to the leftmost frame only. In the right frame
    // the log, the name and the right scale remain, in the order of their scenes.
    EXPECT_EQ(names, QStringList({scenes->Scene(0)->SceneName(), scenes->Scene(1)->SceneName(),
                                  scenes->Scene(3)->SceneName()}));
    EXPECT_GT(Document->GraphicObjects()->Count(), before + 3) << "the plain rectangles, lines and texts";
    for (TQ_Object* item : *right->GroupObjects()) {
        if (auto* scale = dynamic_cast<TQClass_DrawDepthScale*>(item)) {
            EXPECT_FALSE(scale->DrawParam()->Axis()->CrossSectionHeight());
        }
    }
    EXPECT_EQ(right->GetBasic()->ElementName(), Document->LAYER_GetName(objects->Object(2)->GraphicLayerID()));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// A frame calculates the elements that follow its log once, after the log and the others: the page of the
// started section, and after a calculation of the whole document, is the page of elements calculated again one by
// one, the log first (whose calculation recalculates its followers).
TEST_F(SectionDrawingTest, TheFramesElementsCalculatedOnceDrawThePageOfRepeatedCalculations) {
    // Adds a text that depends on the borehole's data, so that the frames have more elements to
    // calculate after the log than the default ones.
    ASSERT_NE(AddTextScene(QStringLiteral("$XCOORD$ $YCOORD$")), nullptr);
    Section->SectionStart();
    // Must be drawn first and without a calculation: the call after it calculates the whole
    // document and would overwrite the state that the start left behind.
    const QImage started = DrawPage(false);
    const QImage calculated = DrawPage(true);

    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    ASSERT_EQ(objects->Count(), 3);
    // Goes over all frames twice, so that the comparison is made with a state in which a further
    // calculation no longer changes the page.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < objects->Count(); ++i) {
            TQClass_SObjectFrame* frame = objects->Object(i)->ObjectFrame;
            ASSERT_NE(frame, nullptr);
            std::vector<TQClass_GraphicElementar*> children;
            for (TQ_Object* item : *frame->GroupObjects())
                if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item)) children.push_back(element);
            // Moves the log, marked by IsMaster, to the front and keeps the others in their order.
            // Only the local list is sorted; the frame's own order, and with it the drawing order,
            // stays.
            std::stable_partition(children.begin(), children.end(),
                                  [](const TQClass_GraphicElementar* AElement) { return AElement->IsMaster; });
            ASSERT_TRUE(!children.empty() && children.front()->IsMaster) << "the log leads the frame";
            for (TQClass_GraphicElementar* element : children) element->CalcDrawCanvas();
        }
    const QImage repeated = DrawPage(false);
    EXPECT_GT(DarkPixels(repeated), 1000) << "the page shows the section";
    EXPECT_TRUE(started == repeated) << "the started page differs";
    EXPECT_TRUE(calculated == repeated) << "the calculated page differs";
}

TEST_F(SectionDrawingTest, ThePageFollowsTheSection) {
    // the log elements are 800 wide (their texts beside the column): 2200 x 1850 takes A4 in landscape
    Section->SectionStart();
    EXPECT_EQ(Section->SchnittLCMM, 1500 - 100 + 800);
    // The section is 1500 - 100 + 800 = 2200 wide, more than the 2100 of an upright A4 page, but
    // it fits into 2970 x 2100 turned sideways.
    EXPECT_EQ(Document->GetPageSizeX(), 2970);
    EXPECT_EQ(Document->GetPageSizeY(), 2100);
    EXPECT_GE(Document->GetPageSizeY(), Section->SchnittHCMM);

    // twice as wide: the next larger paper that holds the section
    Section->GetSectionParams()->SetHorizontalScale(500);
    Section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    // Half the scale number doubles the distances: BH 3 moves to 500 + 2000 = 2500, and the width
    // becomes 2500 - 100 + 800 = 3200. That is more than the 2970 of A4, so the next size is
    // taken.
    EXPECT_GT(Section->SchnittLCMM, 2970);
    EXPECT_EQ(Document->GetPageSizeX(), 4200) << "A3 in landscape";
    EXPECT_EQ(Document->GetPageSizeY(), 2970);

    // a section that does not configure its page leaves it
    Section->GetSectionParams()->SetKonfigurePage(false);
    Section->GetSectionParams()->SetHorizontalScale(1000);
    Section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    // Back at 1:1000 the section would fit on A4 again. The width of 4200 therefore shows that the
    // page was left alone.
    EXPECT_EQ(Document->GetPageSizeX(), 4200);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SectionDrawingTest, ALegendSceneBreaksOffIntoPlainGraphics) {
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    TQClass_SectionScene* legend =
        scenes->AddScene(GetText(1335), TQL_OType::QLOT_DrawGraphicLegend, TSectionSceneObjectsType::ssot_user);
    Section->SectionStart();
    TQClass_SObjectFrame* right = Section->GetSectionObjects()->Object(2)->ObjectFrame;
    const auto legends = [&] {
        int n = 0;
        for (TQ_Object* item : *right->GroupObjects()) n += dynamic_cast<TQClass_DrawGraphicLegend*>(item) != nullptr;
        return n;
    };
    ASSERT_EQ(legends(), 1) << "the legend belongs to the right side";
    for (TQ_Object* item : *right->GroupObjects()) {
        if (auto* element = dynamic_cast<TQClass_DrawGraphicLegend*>(item)) {
            EXPECT_EQ(element->FindLegendItems(), Section->LEGEND_GetItems()) << "it shows the section's entries";
        }
    }
    const int count = scenes->Count();
    const int elements = Document->GraphicObjects()->Count();
    // Scene 0 is the log. Asking to break off a scene that is not a legend must do nothing,
    // neither to the scenes nor to the drawing.
    Section->BreakOffLegendScene(*scenes->Scene(0));
    EXPECT_EQ(scenes->Count(), count) << "a scene of another kind stays";
    // the document breaks the scene off when asked for the legend settings inside the section
    ASSERT_NE(legend->GetSceneObject(), nullptr);
    // The result is false although the scene is broken off, so it must not be read as "nothing
    // happened". The checks after it look at the scenes and elements instead.
    EXPECT_FALSE(Document->LEGEND_BreakOff(legend->GetSceneObject()));
    EXPECT_EQ(scenes->Count(), count - 1);
    EXPECT_EQ(legends(), 0);
    EXPECT_GT(Document->GraphicObjects()->Count(), elements) << "its frame as a plain rectangle";
}

// The legend of a scene selected, and in a multiple selection with the left frame: breaking the scene off or deleting
// it frees the legend, and the selection lets go of it first.
TEST_F(SectionDrawingTest, ALegendSceneThatGoesTakesItsLegendOutOfTheSelection) {
    // Both ways of losing the scene are tried on the same section. Each round adds its own legend
    // scene, and the one of the first round is gone when the second begins.
    for (const bool breakOff : {true, false}) {
        SCOPED_TRACE(breakOff ? "broken off" : "deleted");
        TQClass_SectionScenes* scenes = Section->GetSectionScenes();
        TQClass_SectionScene* scene =
            scenes->AddScene(GetText(1335), TQL_OType::QLOT_DrawGraphicLegend, TSectionSceneObjectsType::ssot_user);
        Section->SectionStart();
        // In the second round the section is already running and SectionStart does nothing. This
        // call is what brings the new legend into the right frame then.
        Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
        TQClass_SObjectFrame* left = Section->GetSectionObjects()->Object(0)->ObjectFrame;
        TQClass_SObjectFrame* right = Section->GetSectionObjects()->Object(2)->ObjectFrame;
        TQClass_GraphicElementar* legend = nullptr;
        for (TQ_Object* item : *right->GroupObjects())
            if (auto* element = dynamic_cast<TQClass_DrawGraphicLegend*>(item)) legend = element;
        ASSERT_NE(legend, nullptr);
        Document->GraphicLayers()->SetUseAllLayers(true);
        legend->SetSelectionFlag(true);
        left->SetSelectionFlag(true);
        // The flags are set on the elements directly, and the document then collects them into its
        // multiple selection. The single selected element is a separate pointer and is set by hand
        // below, so that both places refer to the legend.
        Document->Q4_SelectionChangedSelectUnknown();
        ASSERT_EQ(Document->Q4_MultiSelected->Count(), 2);
        Document->Q4_SelectedElement = legend;

        if (breakOff)
            EXPECT_FALSE(Document->LEGEND_BreakOff(scene->GetSceneObject())) << "the scene's settings ask";
        else
            Section->DeleteScene(scene);
        // The scene no longer exists at this point; the pointer serves only as an address to show
        // that the collection has dropped it.
        EXPECT_EQ(scenes->IndexOf(scene), -1);
        EXPECT_EQ(Document->Q4_SelectedElement, nullptr);
        ASSERT_EQ(Document->Q4_MultiSelected->Count(), 1);
        EXPECT_EQ(Document->Q4_MultiSelected->Element(0), static_cast<TQClass_GraphicElementar*>(left));
        TRect extent;
        // Uses the multiple selection once more after the legend is freed. It has to work with the
        // left frame alone.
        EXPECT_TRUE(Document->Q4_MultiSelected->GetExtRSumme(extent));
        // Clears the selection so that the second round starts from none and again counts exactly
        // two elements.
        Document->UI_UnselectAll();
    }
}

TEST_F(SectionDrawingTest, AChartSceneGivesEveryFrameAChartOfItsSettings) {
    TQClass_SectionScene* scene = Section->GetSectionScenes()->AddScene(
        GetText(1513), TQL_OType::QLOT_DrawQDChart, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(scene, nullptr);
    auto* settings = dynamic_cast<TQClass_QDChartParams*>(scene->SceneObject());
    ASSERT_NE(settings, nullptr);
    // The type is set before the start, since the frames take the settings of the scene when their
    // charts are built.
    settings->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtPiper);
    Section->SectionStart();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TQClass_SObjectFrame* frame = Section->GetSectionObjects()->Object(i)->ObjectFrame;
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(Count<TQClass_DrawQDChart>(*frame), 1);
        for (TQ_Object* item : *frame->GroupObjects())
            if (auto* chart = dynamic_cast<TQClass_DrawQDChart*>(item)) {
                EXPECT_EQ(chart->QDChart()->GetChartType(), TCTO_DiagrammTyp::gdtPiper) << "the scene's settings";
                EXPECT_EQ(chart->GetBasic()->ElementName(), scene->SceneElementNameIdent());
            }
    }
}

// A change of a chart's or data sequence's values (202) leaves each frame's own series and takes only the values of
// the settings (for a chart the design as a whole); a new setting of the whole parameters (203) takes the series too.
TEST_F(SectionDrawingTest, AValueChangeOfAChartOrDataSequenceKeepsTheFramesSeries) {
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    TQClass_SectionScene* chartScene =
        scenes->AddScene(GetText(1513), TQL_OType::QLOT_DrawQDChart, TSectionSceneObjectsType::ssot_user);
    auto* chartSettings = dynamic_cast<TQClass_QDChartParams*>(chartScene->SceneObject());
    ASSERT_NE(chartSettings, nullptr);
    chartSettings->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtPiper);
    TQClass_SectionScene* sequenceScene = scenes->AddScene(QStringLiteral("Sequence"), TQL_OType::QLOT_DrawDataSequence,
                                                           TSectionSceneObjectsType::ssot_user);
    auto* sequenceSettings = dynamic_cast<TQClass_DataSeq*>(sequenceScene->SceneObject());
    ASSERT_NE(sequenceSettings, nullptr);
    Section->SectionStart();
    TQClass_SObjectFrame* frame = Section->GetSectionObjects()->Object(0)->ObjectFrame;
    ASSERT_NE(frame, nullptr);
    TQClass_DrawQDChart* chart = nullptr;
    TQClass_DrawDataSequence* sequence = nullptr;
    for (TQ_Object* item : *frame->GroupObjects()) {
        if (auto* c = dynamic_cast<TQClass_DrawQDChart*>(item)) chart = c;
        if (auto* d = dynamic_cast<TQClass_DrawDataSequence*>(item)) sequence = d;
    }
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(sequence, nullptr);
    // Both counts are read anew on each call, through the elements found above. They therefore
    // show the frame's present series after every change.
    const auto chartSeries = [&] { return chart->QDChartParams()->DrawSeries()->Series()->SerieCount(); };
    const auto sequenceSeries = [&] { return sequence->SOParams()->Serien()->SerieCount(); };
    const int chartBefore = chartSeries();
    const int sequenceBefore = sequenceSeries();

    // Adds one series to each of the settings and one text to the chart's design. After 202 only
    // the design may have reached the frame; after 203 each count must have grown by exactly one.
    chartSettings->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    chartSettings->ChartDesign()->UserTexts()->AddClassToCollection<TQClass_UserText>();
    sequenceSettings->Serien()->AddClassToCollection<TQClass_DataSeqSerie>();
    Section->SectionPropChange(chartScene, 202);
    Section->SectionPropChange(sequenceScene, 202);
    EXPECT_EQ(chartSeries(), chartBefore) << "the frame's chart keeps its series";
    EXPECT_EQ(chart->QDChartParams()->ChartDesign()->UserTexts()->Count(), 1) << "the design is copied";
    EXPECT_EQ(sequenceSeries(), sequenceBefore);

    Section->SectionPropChange(chartScene, 203);
    Section->SectionPropChange(sequenceScene, 203);
    EXPECT_EQ(chartSeries(), chartBefore + 1);
    EXPECT_EQ(sequenceSeries(), sequenceBefore + 1);
}

// A new horizontal scale of a well scene (212) reaches each frame's calculated well: its width follows the scale and
// the width is kept as the last one.
TEST_F(SectionDrawingTest, ANewHorizontalScaleOfAWellSceneReachesTheFramesWell) {
    TQClass_SectionScene* scene = Section->GetSectionScenes()->AddScene(
        QStringLiteral("Well"), TQL_OType::QLOT_DrawWell, TSectionSceneObjectsType::ssot_user);
    auto* settings = dynamic_cast<TQClass_Well*>(scene->SceneObject());
    ASSERT_NE(settings, nullptr);
    Section->SectionStart();
    // the first frame's well drawn from fixed pictures in place of its own
    TQClass_SObjectFrame* frame = Section->GetSectionObjects()->Object(0)->ObjectFrame;
    ASSERT_NE(frame, nullptr);
    // The frame's own well makes room for the prepared one. The loop ends right after the removal,
    // as the list it runs over has just been changed.
    for (TQ_Object* item : *frame->GroupObjects())
        if (auto* own = dynamic_cast<TQClass_DrawWell*>(item)) {
            frame->GroupObjects()->FreeElement(own);
            break;
        }
    auto created = CreateRuntime<TFixedWell>(frame->GroupObjects());
    // The plain pointer is taken before the ownership moves into the frame's list; created is
    // empty after the insertion.
    TFixedWell* well = created.get();
    frame->GroupObjects()->Insert(std::move(created));
    well->WellParams()->AssignClass(settings);
    // The well is added by hand, so it needs the element name and the handler entry that tie it to
    // its scene. A change of the scene could not be matched to this well without them.
    well->GetBasic()->SetElementName(scene->SceneElementNameIdent());
    scene->FrameInfoHandler = well;
    well->SetElementPosition(1000, 500, 400, 1000);
    well->CreateElementPictures();
    // The width that the change is compared with exists only after the well has been calculated,
    // so position and pictures come first and the calculation last.
    frame->CalcDrawCanvas();
    ASSERT_TRUE(well->CalcOK) << int(well->CalcError);
    const int before = well->WellParams()->WellHorScale()->LastGraphicWidth();

    // Halves the scale in the scene's settings only. A smaller scale number means a wider drawing,
    // so the well's last width has to change once 212 reaches it.
    settings->WellHorScale()->SetScale(quint16(settings->WellHorScale()->Scale() / 2));
    Section->SectionPropChange(scene, 212);
    EXPECT_NE(well->WellParams()->WellHorScale()->LastGraphicWidth(), before);
    EXPECT_FALSE(well->WellParams()->WellHorScale()->ParamsChanged()) << "the new scale is the last one";
}

// A report stays at a break-off as long as its picture: the section's height ends where the report's lines end.
TEST_F(SectionDrawingTest, AReportEndsTheBreakOffHeightWhereItsPictureEnds) {
    TQClass_SectionScene* scene = Section->GetSectionScenes()->AddScene(
        QStringLiteral("Layers"), TQL_OType::QLOT_DrawReport, TSectionSceneObjectsType::ssot_user);
    auto* params = dynamic_cast<TQClass_ReportParams*>(scene->SceneObject());
    ASSERT_NE(params, nullptr);
    TQClass_Report* report = params->GetReport();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("QVBLAYER"));
    // Makes sure that there is a column to hold the text, whether or not a new report already
    // comes with one.
    if (report->GetReportCols()->Count() == 0) report->GetReportCols()->AddClassToCollection<TQClass_ReportCol>();
    report->GetReportCols()->Column(0)->TextParams()->SetText(QStringLiteral("$DEPTH$"));
    scene->SetOffsetY(3000); // below every column
    Section->SectionStart();
    // Frames can have reports of different lengths, since each borehole has its own layers. The
    // section ends with the longest, so the maximum over all frames is kept.
    int end = 0;
    int drawn = 0;
    for (int i = 0; i < Section->GetSectionObjects()->Count(); ++i) {
        TQClass_SObjectFrame* frame = Section->GetSectionObjects()->Object(i)->ObjectFrame;
        ASSERT_NE(frame, nullptr);
        for (TQ_Object* item : *frame->GroupObjects())
            if (auto* drawnReport = dynamic_cast<TQClass_DrawReport*>(item); drawnReport && drawnReport->CalcOK) {
                ++drawn;
                end = std::max(end, drawnReport->GetPagePictEnd(1));
            }
    }
    ASSERT_GT(drawn, 0) << "a report with lines";
    EXPECT_EQ(Section->SchnittHCMM, end);
}

TEST_F(SectionDrawingTest, BreakingOffKeepsEveryElementOnOrdinaryLayersAndEndsTheSection) {
    Section->SectionStart();
    auto numbers = CreateRoot<TQClass_IDList>();
    Section->GetLayerNumbers(*numbers);
    ASSERT_EQ(numbers->Count(), 3);
    TQClass_GraphicObjects* elements = Document->GraphicObjects();
    // The frames are noted before the break-off, because the section has no objects afterwards and
    // no longer leads to them. The name of the first frame's layer is read now for the same
    // reason.
    std::vector<TQClass_SObjectFrame*> frames;
    for (int i = 0; i < elements->Count(); ++i)
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(elements->At(i))) frames.push_back(frame);
    ASSERT_EQ(frames.size(), 3u);
    const int count = elements->Count();
    const QString name = Document->LAYER_GetName(frames[0]->GetBasic()->Layer());

    Document->SECTION_BreakOff(*Section);
    EXPECT_GT(elements->Count(), count) << "the frames stay; drawn scene objects became plain graphics";
    for (TQClass_SObjectFrame* frame : frames) {
        // The frame must still be in the document, and its layer must no longer count as one of a
        // section. The two together make it an ordinary element.
        EXPECT_GE(elements->IndexOf(frame), 0);
        EXPECT_FALSE(Document->LAYER_IsSectionObjectLayer(frame->GetBasic()->Layer()));
        EXPECT_FALSE(frame->ElementInSectionObjectLayer()) << "the frame can be edited";
    }
    EXPECT_EQ(frames[0]->GetBasic()->ElementName(), name) << "a broken-off frame is named after its layer";
    EXPECT_EQ(Section->GetSectionObjects()->Count(), 0);
    EXPECT_EQ(Section->GetProjectList()->Count(), 0);
    EXPECT_FALSE(Section->HasSectionPoints());
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_EQ(Document->SECTION_ByLayer(frames[0]->GetBasic()->Layer()), nullptr);

    // the section can be saved and read back without its objects; the elements come along as plain ones
    auto copy = CreateRoot<TQClass_Graphic>();
    // Copies the whole document after the break-off. An equal number of elements shows that none
    // of them still depends on the section's objects.
    copy->AssignClass(Document.get());
    EXPECT_EQ(copy->GraphicObjects()->Count(), elements->Count());
}

TEST_F(SectionDrawingTest, TheDrawingSurfacePassesTheSectionsPageChangesOn) {
    // The palettes are global and may already exist from an earlier test, so they are created only
    // when missing.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    Section->SectionStart();
    TGraphicMessageRecorder window;
    window.resize(800, 1000);
    auto* surface = new TQGPaintForm(&window);
    surface->setGeometry(0, 0, 800, 1000);
    surface->NewPageInit(&window);
    // The document changes its owner here, and the fixture's Document is empty from now on. The
    // section stays valid because it belongs to the document, which is reached through the surface
    // in the rest of the test.
    surface->AssignGraphicInstance(std::move(Document), FTempFolder.path() + QStringLiteral("/Section.QGR"));
    surface->EnableBackSteps();
    QCoreApplication::processEvents();
    // Drops the messages that the set-up caused, so that those checked below come from the
    // property changes alone.
    window.Received.clear();
    TQClass_Graphic& doc = *surface->Graphic();
    TQ_Quarvo* params = Section->GetSectionParams();

    // a scene's change reaches the section; the page asks for its refresh with reason 8
    doc.IsChangedGraph = false;
    surface->DoPropChange(params, params, 201, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(doc.IsChangedGraph);
    EXPECT_TRUE(window.Has(26, 8));
    EXPECT_FALSE(window.Has(26, 9));

    // breaking up: the section lets go of its frames, with an undo step
    ASSERT_FALSE(surface->CanDoBackStep());
    // No step back exists before this call, which is why the step found afterwards must come from
    // the breaking up.
    surface->DoPropChange(params, params, 229, 0);
    EXPECT_EQ(Section->GetSectionObjects()->Count(), 0);
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_TRUE(surface->CanDoBackStep());
    for (int i = 0; i < doc.GraphicObjects()->Count(); ++i)
        EXPECT_FALSE(doc.GraphicObjects()->ElementAt(i)->ElementInSectionObjectLayer());

    // an element outside the section follows the general table: no section refresh
    QCoreApplication::processEvents();
    window.Received.clear();
    surface->DoPropChange(doc.GraphicObjects()->ElementAt(0), doc.GraphicObjects()->ElementAt(0), 291, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.Has(26, 8));
}

TEST_F(SectionDrawingTest, TheProjectionCheckPlacesTheLeftmostObjectAtItsLog) {
    auto owned = CreateRoot<TQClass_ProjectionParams>();
    TQClass_ProjectionParams& projection = *owned;
    // The result tells why no projection is possible: 1 here, 0 for success, and 4 and 2 in the
    // cases at the end.
    EXPECT_EQ(Section->SectionProjectionOK(projection), 1) << "no object frame yet";
    Section->SectionStart();
    ASSERT_EQ(Section->SectionProjectionOK(projection), 0);
    // the object of the leftmost frame gives the paper start and the elevation
    auto* left = dynamic_cast<TQClass_SObjectFrame*>(
        Document->GraphicObjects()->ELEMENTS_FindMostLeft({TQL_OType::QLOT_SObjectFrame}, false));
    ASSERT_NE(left, nullptr);
    const TQClass_SectionObject* shown = nullptr;
    // Goes from the frame back to its object by comparing pointers, so the test does not assume
    // which borehole is the leftmost.
    for (const char* name : {"BH 1", "BH 2", "BH 3"})
        if (Object(name)->ObjectFrame == left) shown = Object(name);
    ASSERT_NE(shown, nullptr);
    // The expected values are worked out from the fixture's own figures and not from the section's
    // objects, which could contain the same mistake as the result.
    const auto& boreholes = SectionTestBoreholes();
    const auto fixture = std::find_if(boreholes.begin(), boreholes.end(),
                                      [&](const auto& b) { return shown->LongName() == QLatin1String(b.Name); });
    ASSERT_NE(fixture, boreholes.end());
    const double scale = Section->GetSectionParams()->HorizontalScale();
    const TQL_ObjPKoord& point = Document->GraphicPage()->ObjPosPoint;
    // At 1:1000 one page unit stands for 1000 / 10000 = 0.1 m. A borehole at x 500000 gives 0 and
    // one at 500100 gives 1000, each moved by the page's start point.
    EXPECT_EQ(projection.PaperPosX(), qRound((fixture->X - 500000.0) / (scale / 10000)) + point.ObjPointX1);
    EXPECT_EQ(projection.PaperPosY(), point.ObjPointY1);
    // Elevations are given in centimetres, so a top of 52.40 becomes 5240. The scale is divided by
    // 100 in turn: 1000 gives 10.
    EXPECT_DOUBLE_EQ(projection.WorldPosY(), fixture->Top * 100);
    EXPECT_DOUBLE_EQ(projection.ScaleX(), scale / 100);
    EXPECT_TRUE(projection.UseProjection());

    const qint16 location = left->FrameParams()->LocationID();
    left->FrameParams()->SetLocationID(qint16(location + 100));
    EXPECT_EQ(Section->SectionProjectionOK(projection), 4) << "the frame shows no object of the section";
    // Puts the right number back, so that the next result is caused by the missing log alone.
    left->FrameParams()->SetLocationID(location);
    // Runs backwards because AtFree shortens the list; the positions still to be visited do not
    // move.
    for (int i = left->GroupObjects()->Count() - 1; i >= 0; --i)
        if (dynamic_cast<TQClass_DrawLog*>(left->GroupObjects()->At(i))) left->GroupObjects()->AtFree(i);
    EXPECT_EQ(Section->SectionProjectionOK(projection), 2) << "the log was the frame's master: no elevation";
}

TEST_F(SectionDrawingTest, ARulerOfAnObjectOffersTheCalculatedDistances) {
    Section->SectionStart();
    const auto nodes = [](TQClass_DrawSectionObjectInfo& ARuler) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(ARuler.BuildParameterTree(nullptr, 0, tree.get(), hint));
        QStringList texts;
        // GetIndexNode gives null after the last node, which ends the loop. The texts are stripped
        // of extra spaces, so the comparison does not depend on how the tree spaces them.
        for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i)
            texts << node->Text().simplified();
        return texts;
    };
    auto* alone = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawSectionObjectInfo>();
    EXPECT_TRUE(nodes(*alone).isEmpty()) << "no object: nothing";
    // Placed in the frame of BH 1, the ruler finds an object and with it the parameters to offer.
    // The one above lies directly in the document and has none.
    auto* ruler = Object("BH 1")->ObjectFrame->GroupObjects()->AddClassToCollection<TQClass_DrawSectionObjectInfo>();
    const QStringList texts = nodes(*ruler);
    const qsizetype calc = texts.indexOf(QStringLiteral("Calculated parameters [CALCPARS]"));
    // Stops the test when the heading is missing: indexOf would give -1, and the three entries
    // after it would then be read from the start of the list.
    ASSERT_GE(calc, 0) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.mid(calc + 1, 3), (QStringList{"Distance [%Distance]", "Object distance [%ObjectDistance]",
                                                   "Projection distance [%ProjectionDistance]"}));
    const qsizetype name = texts.indexOf(QStringLiteral("Borehole name [LONGNAME]"));
    EXPECT_GE(name, 0);
    EXPECT_LT(name, calc) << "the object type's parameters first";
    EXPECT_EQ(texts.filter(QStringLiteral("CALCPARS")).size(), 1);
}

TEST_F(SectionDrawingTest, TheDocumentFindsShowsHidesAndArrangesTheLayersOfASection) {
    Section->SectionStart();
    const int layer = Section->GetSectionObjects()->Object(1)->ObjectFrame->GetBasic()->Layer();
    // Each object of the section has a layer of its own, and any of them must lead to the section.
    // Here the middle one is used, and 250 stands for a layer of no section.
    EXPECT_EQ(Document->SECTION_ByLayer(layer), Section);
    EXPECT_EQ(Document->SECTION_ByLayer(250), nullptr);

    auto numbers = CreateRoot<TQClass_IDList>();
    Section->GetLayerNumbers(*numbers);
    ASSERT_GT(numbers->Count(), 1);
    TQClass_Layers* layers = Document->GraphicLayers()->Layers();
    // True only if every layer of the section has the given visibility. Asking for false therefore
    // means that all are hidden, not just that one is.
    const auto allVisible = [&](bool AVisible) {
        for (int i = 0; i < numbers->Count(); ++i)
            if (layers->ByNumber(int(numbers->GetID(i)))->Visible() != AVisible) return false;
        return true;
    };
    Document->IsBadGraph = false;
    Document->SECTION_SetVisibility(*Section, false);
    EXPECT_TRUE(allVisible(false));
    EXPECT_TRUE(Document->IsBadGraph);
    Document->SECTION_SetVisibility(*Section, true);
    EXPECT_TRUE(allVisible(true));
    Document->IsBadGraph = false;
    Document->SECTION_SetVisibility(*Section, true); // nothing changes
    EXPECT_FALSE(Document->IsBadGraph);

    // backwards: the section's elements first, in the order of its layers; forwards: last
    TQClass_GraphicObjects* elements = Document->GraphicObjects();
    // Only the outermost element is checked, as the elements of a section lie on several layers.
    // Its layer must be one of the section's, whichever that is.
    Document->SECTION_Arange(*Section, TArangeDirection::ardir_Backward);
    EXPECT_TRUE(numbers->HasID(elements->ElementAt(0)->GetBasic()->Layer()));
    Document->SECTION_Arange(*Section, TArangeDirection::ardir_Forward);
    EXPECT_TRUE(numbers->HasID(elements->ElementAt(elements->Count() - 1)->GetBasic()->Layer()));
    // The flag was cleared before the call that changed nothing and was still false after it, so
    // it can only have been set by the arranging.
    EXPECT_TRUE(Document->IsBadGraph);
}

} // namespace
} // namespace quarvo::test
