// The map preview of the object data editor on fixture objects, offscreen: the point text in full precision,
// loading point and geometry objects, the coordinate strip and its refresh button, points and polygons drawn on the
// map and written back in the object's system, the geometry-type menu and its question, input switched off, the
// delayed first zoom (also of a panel destroyed before it), and the display settings kept in the user registry.
#include "map/MapFrameTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/TShapeModeFactory.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/geometry/TQFRM_GeoEditor_DisplaySet.h"
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"
#include "platform/Messages.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The two codes in which the test objects keep their coordinates. The editor's system is 3785, so
// expected map points are converted from these first.
constexpr int GK3 = 31467;
constexpr int UTM32 = 25832;

// Tests the panel in a bare window, without the data editor or a database connection of its own.
// Object is the data, Host the parent window, and what the panel reports or asks is collected in
// Reported, ReportedCodes and Messages. The order of the members matters: Panel is destroyed
// before Host, its parent, and Object before Fixture, which created it.
class GeometryPanelTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Fixture = std::make_unique<SiteObjectFixture>();
        Object = Fixture->NewObject();
        // the tests change the object type's structures in the object's own definitions
        Object->TakeOwnObjectTypeDefinitions();
        // SetPosition and the panel keep the code in this field, so the structure must have it
        // before a test writes a position.
        DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(QStringLiteral("GENMAIN")), QStringLiteral("EPSG"),
                                  "N", 10, 0);
        // The clicks of the tests go up to pixel 200 in both directions, so the window must be
        // large enough to hold them.
        Host.resize(500, 400);
        Host.show();
        // Reads Answer when a dialog opens, not now, so a test can change the reply between two
        // questions by setting the member.
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return Answer;
        };
    }
    void TearDown() override {
        // The panel goes first, while the object it may still refer to exists. The handler
        // captures this and has to be removed before the fixture is gone.
        Panel.reset();
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }

    // The object type keeps no map-geometry table: its objects are point objects.
    void MakePointType() {
        // Turns the structure from type 34 into 35, so that a search for a map-geometry table
        // finds none. Call it before SetupEdits, which decides what kind of object the panel
        // shows.
        Object->TABLES_FindDataStructure(QStringLiteral("GEOMETRY"))->GetDescription()->SetTab_Type(35);
    }
    void SetSupported(bool ALine, bool APolygon) {
        TQClass_TableExtOption_Geometry* geometry = Object->TABLES_FindDataStructure(QStringLiteral("GEOMETRY"))
                                                        ->GetDescription()
                                                        ->GetTab_ExtOptions()
                                                        ->GetTableExtOption_Geometry();
        // Decides which entries of the geometry-type menu are offered; with both set these are
        // line and polygon, but not point.
        geometry->SetSupportsLine(ALine);
        geometry->SetSupportsPolygon(APolygon);
    }
    // A 0 stands for a missing value: with X or Y at 0 the panel shows no point, and with code 0
    // it falls back to 3785.
    void SetPosition(double AX, double AY, int AEPSG) {
        Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), AX, true);
        Object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), AY, true);
        Object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), AEPSG, true);
    }
    TQuarvoGeometrieEditorPanel& NewPanel() {
        // Replaces an earlier panel, so references returned by earlier calls are no longer valid.
        Panel = std::make_unique<TQuarvoGeometrieEditorPanel>(&Host);
        // A widget takes one layout, so it is made with the first panel and used again for the
        // next.
        if (!Host.layout()) new QVBoxLayout(&Host);
        Host.layout()->addWidget(Panel.get());
        Panel->SetupControls();
        // Both lists grow together: the code at an index belongs to the point at the same index.
        Panel->FOnCoordinateChanged = [this](double AX, double AY, int AEPSG) {
            Reported << QPointF(AX, AY);
            ReportedCodes << AEPSG;
        };
        // Lets the layout give the viewer its size before a test converts pixels to map points.
        QApplication::processEvents();
        return *Panel;
    }
    IGIS_Viewer& Viewer() const { return *Panel->Editor()->GIS()->Viewer(); }
    // Press and release at the same pixel, handed to the editor directly. In mode emNew this sets
    // a point or adds a vertex.
    void Click(const QPoint& P) {
        Panel->Editor()->GISMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
        Panel->Editor()->GISMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
    }
    // The position of a pixel in the editor's 3785 under the current view; after a change of
    // centre or zoom the same pixel gives another point.
    QPointF MapPoint(const QPoint& P) const { return Viewer().ScreenToMap(QPointF(P)); }
    // The offered items of the geometry-type menu (the others are disabled), "*" marking the checked one.
    QStringList ShapeItems() const {
        QStringList items;
        // With line and polygon supported and the line chosen, the result is "Line*", "Polygon
        // points".
        for (const QAction* item : Panel->FPopUpMenuShapePattern->actions())
            if (item->isEnabled()) items << item->text() + (item->isChecked() ? QStringLiteral("*") : QString());
        return items;
    }

    std::unique_ptr<SiteObjectFixture> Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    QWidget Host;
    std::unique_ptr<TQuarvoGeometrieEditorPanel> Panel;
    QList<QPointF> Reported;
    QList<int> ReportedCodes;
    QStringList Messages;
    // No is the default, so a test that wants a geometry thrown away has to say so.
    int Answer = mrNo;
    TVYRAFormatConverter Converter;
};

TEST(GeometryPanelPointTextTest, ThePointTextKeepsEveryDigitOfTheDoubles) {
    struct Case {
        double X, Y;
        const char* Text;
    };
    // The last two cases have one coordinate at 0, which counts as missing: the text is empty
    // instead of a point on an axis.
    const Case cases[] = {{3512345.67, 5403210.12, "POINT(3512345.67 5403210.12)"},
                          {-71.0589, 42.3601, "POINT(-71.0589 42.3601)"},
                          {0, 5403210.12, ""},
                          {3512345.67, 0, ""}};
    for (const Case& c : cases) EXPECT_EQ(PointTextFromDoubles(c.X, c.Y), QLatin1String(c.Text)) << c.Text;
    // the 32-bit text moves such an easting by 8 cm
    EXPECT_NE(PointToWKT(3512345.67f, 5403210.12f), PointTextFromDoubles(3512345.67, 5403210.12));

    double x = 0, y = 0;
    ASSERT_TRUE(PointFromGeometryText(QStringLiteral("POINT(3512345.67 5403210.12)"), x, y));
    // Compared exactly: parsing the text has to give the same doubles that were written.
    EXPECT_EQ(x, 3512345.67);
    EXPECT_EQ(y, 5403210.12);
    EXPECT_FALSE(PointFromGeometryText(QStringLiteral("POINT EMPTY"), x, y));
    EXPECT_FALSE(PointFromGeometryText(QStringLiteral("no geometry"), x, y));
}

TEST_F(GeometryPanelTest, APointObjectShowsItsPointInTheEditorsSystemAndTheStripHoldsItsValues) {
    MakePointType();
    SetPosition(3512345.67, 5403210.12, GK3);
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());

    // SetupEdits has to leave its setup state when it returns.
    EXPECT_FALSE(panel.InSetup());
    EXPECT_TRUE(panel.IsPointObject());
    // Without a map-geometry table the point is the one type offered, and it is chosen at once.
    EXPECT_EQ(panel.GeometryTypes(), TSupportedGeometries{TGeometryMode::gmPoint});
    EXPECT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmPoint);
    EXPECT_EQ(ShapeItems(), QStringList{QStringLiteral("Point*")});
    EXPECT_EQ(panel.FEditXCoord->Value(), 3512345.67);
    EXPECT_EQ(panel.FEditYCoord->Value(), 5403210.12);
    EXPECT_EQ(panel.FBtnEdit_EPSG->text(), QStringLiteral("31467"));
    double ex = 0, ey = 0, x = 0, y = 0;
    // The expected position is computed here with the converter and compared with the text the
    // editor holds.
    ASSERT_TRUE(Converter.CoordConvert2D(GK3, 3785, 3512345.67, 5403210.12, ex, ey));
    ASSERT_TRUE(PointFromGeometryText(panel.Editor()->GetWKTString(), x, y));
    EXPECT_NEAR(x, ex, 1e-6);
    EXPECT_NEAR(y, ey, 1e-6);

    // the refresh button follows the edits; Enter writes them into the object
    EXPECT_FALSE(panel.FBtnRefreshMap->isEnabled());
    panel.FEditXCoord->SetValue(3512400.5);
    EXPECT_TRUE(panel.FBtnRefreshMap->isEnabled());
    // Enter writes the whole strip: the new X, and Y and the code as they were. Strip and object
    // then agree, so the refresh button goes off again.
    QTest::keyClick(panel.FEditXCoord, Qt::Key_Return);
    EXPECT_EQ(Object->GENDATA_GetX(), 3512400.5);
    EXPECT_EQ(Object->GENDATA_GetEPSG(), GK3);
    EXPECT_FALSE(panel.FBtnRefreshMap->isEnabled());
    // A single entry: neither SetupEdits nor SetValue called the handler, just the Enter key.
    EXPECT_EQ(Reported, QList<QPointF>{QPointF(3512400.5, 5403210.12)});
    EXPECT_EQ(ReportedCodes, QList<int>{GK3});

    // a change of the object in the editor's grid moves the point, not the edits
    Object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), 5403300.25, true);
    panel.UpdateCoordinatesByQuarvoObject(Object.get());
    ASSERT_TRUE(Converter.CoordConvert2D(GK3, 3785, 3512400.5, 5403300.25, ex, ey));
    ASSERT_TRUE(PointFromGeometryText(panel.Editor()->GetWKTString(), x, y));
    EXPECT_NEAR(y, ey, 1e-6);
    // The strip still has Y 5403210.12 while the object has 5403300.25. The button is enabled
    // because of this difference.
    EXPECT_TRUE(panel.FBtnRefreshMap->isEnabled());
}

// The code chosen with the EPSG button goes to the editor's handler at once; the object takes it only with the
// refresh button.
TEST_F(GeometryPanelTest, TheEPSGButtonReportsTheChosenCodeAndTheRefreshWritesIt) {
    MakePointType();
    SetPosition(3512345.67, 5403210.12, GK3);
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    panel.SetInputEnabled(true);
    int opened = 0;
    // Chooses 25832 in the dialog and puts the code it was opened with into opened, so both the
    // start value and the result can be checked.
    ExecModalHandler = ChooseCRSCode(UTM32, opened);
    QTest::mouseClick(panel.FBtnEdit_EPSG->Button(), Qt::LeftButton);
    EXPECT_EQ(opened, GK3);
    EXPECT_EQ(panel.FBtnEdit_EPSG->text(), QStringLiteral("25832"));
    // The coordinates go out unconverted: 3512345.67 stays as it is although the code changes from
    // 31467 to 25832.
    EXPECT_EQ(Reported, QList<QPointF>{QPointF(3512345.67, 5403210.12)});
    EXPECT_EQ(ReportedCodes, QList<int>{UTM32});
    EXPECT_EQ(Object->GENDATA_GetEPSG(), GK3);
    // The strip says 25832 and the object still 31467, so there is something to write.
    ASSERT_TRUE(panel.FBtnRefreshMap->isEnabled());

    QTest::mouseClick(panel.FBtnRefreshMap, Qt::LeftButton);
    EXPECT_EQ(Object->GENDATA_GetEPSG(), UTM32);
    // The refresh reports as well, so the same code comes a second time.
    EXPECT_EQ(ReportedCodes, (QList<int>{UTM32, UTM32}));
    EXPECT_FALSE(panel.FBtnRefreshMap->isEnabled());
}

TEST_F(GeometryPanelTest, APointObjectWithoutXOrYShowsNoPoint) {
    MakePointType();
    // One missing coordinate is enough to leave the map empty, while the strip goes on showing
    // both values. Each round gets a new panel, so nothing is left over from the round before.
    for (const auto& [x, y] : {std::pair{0.0, 5403210.12}, std::pair{3512345.67, 0.0}}) {
        SetPosition(x, y, GK3);
        TQuarvoGeometrieEditorPanel& panel = NewPanel();
        panel.SetupEdits(Object.get());
        EXPECT_TRUE(panel.Editor()->GetWKTString().isEmpty());
        EXPECT_EQ(panel.FEditXCoord->Value(), x);
        EXPECT_EQ(panel.FEditYCoord->Value(), y);
    }
}

// The point comes back from the editor's system into the object's to full precision (a 32-bit step would move
// the easting by 8 cm); an object without code takes the editor's 3785.
TEST_F(GeometryPanelTest, APointMovedOnTheMapIsWrittenInTheObjectsSystem) {
    MakePointType();
    SetPosition(3512345.67, 5403210.12, GK3);
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    // Spoils X in the object without telling the panel. Otherwise the object would already have
    // the expected value and the test would pass even if nothing were written.
    Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 1, true);
    // The map still has the point loaded before, so reporting it again must bring back the old X,
    // converted from 3785 to 31467.
    panel.Editor()->OnChangeGeometryEvent(panel.Editor()->GetWKTString());
    EXPECT_NEAR(Object->GENDATA_GetX(), 3512345.67, 1e-6);
    EXPECT_NEAR(Object->GENDATA_GetY(), 5403210.12, 1e-6);
    EXPECT_EQ(Object->GENDATA_GetEPSG(), GK3);
    EXPECT_NEAR(panel.FEditXCoord->Value(), 3512345.67, 1e-6);
    // SetupEdits reported nothing here either; the one entry comes from the map.
    ASSERT_EQ(Reported.size(), 1);
    EXPECT_EQ(ReportedCodes, QList<int>{GK3});

    // without code: the point drawn stays in 3785, and so does the object
    SetPosition(0, 0, 0);
    // The same panel now shows an object with no point and no code, so nothing from the first
    // object may stay behind.
    panel.SetupEdits(Object.get());
    panel.SetInputEnabled(true);
    panel.Editor()->SetEditMode(TEditMode::emNew);
    const QPoint at(120, 90);
    Click(at);
    // The pixel that was clicked, in the editor's system. With no code in the object this needs no
    // conversion and can be compared directly.
    const QPointF drawn = MapPoint(at);
    // XCOORD and YCOORD keep 4 decimals
    EXPECT_EQ(Object->GENDATA_GetEPSG(), 3785);
    // Rounding to four decimals moves a value by at most 0.00005, which stays below this
    // tolerance.
    EXPECT_NEAR(Object->GENDATA_GetX(), drawn.x(), 1e-4);
    EXPECT_NEAR(Object->GENDATA_GetY(), drawn.y(), 1e-4);
    // Clears the code again to show that PostDataEdit also writes it, and not just the click
    // above.
    Object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 0, true);
    panel.PostDataEdit();
    EXPECT_EQ(Object->GENDATA_GetEPSG(), 3785);
    EXPECT_NEAR(Object->GENDATA_GetX(), drawn.x(), 1e-4);
}

TEST_F(GeometryPanelTest, APolygonDrawnOnTheMapIsWrittenToTheGeometryTableAndReadBack) {
    SetPosition(470000, 5800000, UTM32);
    SetSupported(true, true);
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    EXPECT_FALSE(panel.IsPointObject());
    // The line is checked as the first type supported, since the object has no geometry yet that
    // would decide it.
    EXPECT_EQ(ShapeItems(), (QStringList{QStringLiteral("Line*"), QStringLiteral("Polygon points")}));
    // The table is missing before the first write-back; PostDataEdit has to create it.
    ASSERT_EQ(Object->TABLES_FindTableByType(34), nullptr);

    // Accepts a question about the change of type, should the panel ask one.
    Answer = mrYes;
    panel.ShapePatternItemClick(panel.FPopUpMenuShapePattern->actions().at(3));
    ASSERT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmPolygon);
    // drawn around the object's position, a metre a pixel
    double cx = 0, cy = 0;
    // The view is set in the editor's system, so the object's position is converted before it
    // becomes the centre.
    ASSERT_TRUE(Converter.CoordConvert2D(UTM32, 3785, 470000, 5800000, cx, cy));
    Viewer().SetCenter(QPointF(cx, cy));
    Viewer().SetZoom(1);
    panel.Editor()->SetEditMode(TEditMode::emNew);
    for (const QPoint& p : {QPoint(100, 100), QPoint(200, 110), QPoint(150, 200)}) Click(p);
    const QString drawn = panel.Editor()->GetWKTString();
    ASSERT_TRUE(drawn.startsWith(QLatin1String("POLYGON")));
    // a polygon is no point: the object's coordinates stay
    EXPECT_EQ(Object->GENDATA_GetX(), 470000);

    panel.PostDataEdit();
    TQClass_Table* table = Object->TABLES_FindTableByType(34);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->TableData()->RecordCount(), 1);
    // The record has not been in a database, so it is marked as new, to be inserted.
    EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_new);
    EXPECT_TRUE(table->TableData()->WasUpdateC);
    const QString stored = table->GetRecordFieldData(0, table->FindFieldIndex(QStringLiteral("GEOWKT")));
    // Compared as text: the table has to hold exactly what the converter makes of the drawn
    // polygon, with nothing rounded on the way.
    EXPECT_EQ(stored, Converter.CoordConvertGeometry(drawn, 3785, UTM32));
    double x = 0, y = 0;
    // For a polygon this reads the first pair of coordinates, here the first click at pixel 100,
    // 100.
    ASSERT_TRUE(PointFromGeometryText(stored, x, y));
    // metres of zone 32 near the object, not of the editor's system
    EXPECT_NEAR(x, 470000, 500);
    EXPECT_NEAR(y, 5800000, 500);

    // shown again: the same polygon, which a second write-back puts into the same record
    panel.SetupEdits(Object.get());
    EXPECT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmPolygon);
    // The polygon went from 25832 to 3785 for display and is converted back here. The text must
    // come out the same, or showing an object would slowly shift its geometry.
    EXPECT_EQ(Converter.CoordConvertGeometry(panel.Editor()->GetWKTString(), 3785, UTM32), stored);
    panel.PostDataEdit();
    // The write-back found the existing record instead of adding another, and marks it as changed
    // rather than new.
    ASSERT_EQ(table->TableData()->RecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_update);
}

TEST_F(GeometryPanelTest, ChangingTheGeometryTypeAsksAndKeepsTheGeometryOnNo) {
    SetPosition(470000, 5800000, UTM32);
    SetSupported(true, true);
    // The record has to exist before SetupEdits, which takes the geometry mode from the stored
    // text: LINESTRING gives gmLine.
    TQClass_Table* table = Object->TABLES_CreateObjectTable(Object->TABLES_FindDataStructure(34));
    SiteObjectFixture::AddRecord(table, {{"GEOWKT", QStringLiteral("LINESTRING(470000 5800000,470100 5800050)")}});
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    ASSERT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmLine);
    const auto* lineLayer = dynamic_cast<const TGIS_LayerVector*>(Viewer().Get(QLatin1String(GeoEditorLineLayerName)));
    ASSERT_NE(lineLayer, nullptr);
    // Black is the fallback for a parameter that is not set, so the blue proves that the display
    // settings reached the layer.
    EXPECT_EQ(lineLayer->Params().ColorValue(QLatin1String(TGIS_ParamsList::LineColor), Qt::black), QColor(0, 0, 0xEE));
    const QString line = panel.Editor()->GetWKTString();
    ASSERT_FALSE(line.isEmpty());
    // the menu always holds point, line, multipoint and polygon
    QAction* lineItem = panel.FPopUpMenuShapePattern->actions().at(1);
    QAction* polygonItem = panel.FPopUpMenuShapePattern->actions().at(3);

    lineItem->trigger(); // the checked type again: no question
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(panel.Editor()->GetWKTString(), line);

    // After No the type, the geometry and the check mark all have to be as before. The mark
    // matters because the polygon entry was the one clicked, so the panel must leave it on the
    // line.
    Answer = mrNo;
    polygonItem->trigger();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QLatin1String("Delete element(s)|Changing the geometry type")));
    EXPECT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmLine);
    EXPECT_EQ(panel.Editor()->GetWKTString(), line);
    EXPECT_EQ(ShapeItems(), (QStringList{QStringLiteral("Line*"), QStringLiteral("Polygon points")}));

    // Yes throws the line away, since its vertices are not taken over into the polygon, and moves
    // the mark.
    Answer = mrYes;
    polygonItem->trigger();
    EXPECT_EQ(panel.Editor()->GeometryMode(), TGeometryMode::gmPolygon);
    EXPECT_TRUE(panel.Editor()->GetWKTString().isEmpty());
    EXPECT_EQ(ShapeItems(), (QStringList{QStringLiteral("Line"), QStringLiteral("Polygon points*")}));
    // A change of language sets the menu texts anew, but neither the offered types nor the checked
    // one may change with it.
    panel.LanguageChanged();
    EXPECT_EQ(ShapeItems(), (QStringList{QStringLiteral("Line"), QStringLiteral("Polygon points*")}));
    // the display settings style the outline of the new mode
    const auto* outline = dynamic_cast<const TGIS_LayerVector*>(Viewer().Get(QLatin1String(GeoEditorLineLayerName)));
    ASSERT_NE(outline, nullptr);
    // The same layer as for the line, asked for another parameter: in polygon mode it draws the
    // outline of an area.
    EXPECT_EQ(outline->Params().ColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), Qt::black),
              QColor(0, 0, 0xEE));
}

TEST_F(GeometryPanelTest, WithoutInputOnlyTheViewButtonsWork) {
    MakePointType();
    SetPosition(3512345.67, 5403210.12, GK3);
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    // Starts drawing first, because switching the input off must also end an edit that is under
    // way.
    panel.FBtnDraw->click();
    ASSERT_EQ(panel.Editor()->EditMode(), TEditMode::emNew);
    panel.SetInputEnabled(false);
    EXPECT_EQ(panel.Editor()->EditMode(), TEditMode::emEmpty);
    for (QWidget* off : std::initializer_list<QWidget*>{panel.FBtnDraw, panel.FBtnModify, panel.FBtnDelete,
                                                        panel.FcbGeometryMode, panel.FEditXCoord, panel.FBtnEdit_EPSG})
        EXPECT_FALSE(off->isEnabled()) << off->objectName();
    // The button was checked by the click above. Left checked, it would show a drawing mode the
    // editor is no longer in.
    EXPECT_FALSE(panel.FBtnDraw->isChecked());
    // Zoom and move change the view and not the object, so they keep working without input.
    panel.FBtnZoom->click();
    EXPECT_EQ(panel.Editor()->GIS()->Mode(), TGIS_ViewerMode::Zoom);
    panel.FBtnMove->click();
    EXPECT_EQ(panel.Editor()->GIS()->Mode(), TGIS_ViewerMode::Drag);
}

// The only test that waits the two seconds of the first zoom.
TEST_F(GeometryPanelTest, TheFirstZoomComesAfterTwoSecondsAndNeverToAPanelDestroyedBefore) {
    MakePointType();
    SetPosition(3512345.67, 5403210.12, GK3);
    {
        // This panel dies with its first zoom still pending. The wait further down passes the
        // moment the zoom was due, so a call into the destroyed panel would show up in this test.
        QWidget other;
        other.resize(300, 200);
        other.show();
        auto early = std::make_unique<TQuarvoGeometrieEditorPanel>(&other);
        early->SetupControls();
        early->SetupEdits(Object.get());
        early.reset();
    }
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    panel.SetupEdits(Object.get());
    // Until the first zoom the editor stays hidden, and NaN says that there is no zoom yet that
    // the next object could take over.
    EXPECT_FALSE(panel.Editor()->Visible());
    EXPECT_TRUE(std::isnan(panel.LastZoom()));

    QElapsedTimer waited;
    // The loop looks every 50 ms and gives up after 4 seconds, so a zoom that never comes fails
    // the test instead of hanging it.
    waited.start();
    while (!panel.Editor()->Visible() && waited.elapsed() < 4000) QTest::qWait(50);
    // The delay began in SetupEdits, a little before this clock, so the time measured may be
    // somewhat short; 100 ms are allowed for that.
    EXPECT_GE(waited.elapsed(), TQuarvoGeometrieEditorPanel::FirstZoomDelay - 100);
    ASSERT_TRUE(panel.Editor()->Visible());
    // A single point has no extent to fit into the window, so the first view has a set scale,
    // centred on the point.
    EXPECT_EQ(Viewer().ScaleAsText(), QStringLiteral("1:25000"));
    double ex = 0, ey = 0;
    ASSERT_TRUE(Converter.CoordConvert2D(GK3, 3785, 3512345.67, 5403210.12, ex, ey));
    EXPECT_NEAR(Viewer().Center().x(), ex, 1e-3);
    EXPECT_NEAR(Viewer().Center().y(), ey, 1e-3);

    // the next object at the last zoom, at once
    const double zoom = Viewer().Zoom() * 2;
    // Doubled so that it differs from the first view. If the panel went back to 1:25000 for the
    // next object, the last comparison would fail.
    Viewer().SetZoom(zoom);
    SetPosition(3512445.67, 5403210.12, GK3);
    panel.SetupEdits(Object.get());
    // No waiting this time: the delay belongs to the first zoom of a panel, and later objects
    // appear at once.
    QApplication::processEvents();
    EXPECT_TRUE(panel.Editor()->Visible());
    EXPECT_DOUBLE_EQ(Viewer().Zoom(), zoom);
}

TEST_F(GeometryPanelTest, DisplaySettingsSurviveThePanelAndReachTheEditorOnAChangeMessage) {
    MakePointType();
    {
        TQuarvoGeometrieEditorPanel& panel = NewPanel();
        TQClass_GeoEditor_DisplaySet* marker = panel.EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet();
        marker->SetSize(11);
        // the display-options dialog reports its changes to the panel
        PostMessage(&panel, QClassPropertyChangeMessage(), 100, 360);
        // The message is posted, not sent, so the panel gets it when the events are processed.
        QApplication::processEvents();
        const auto* knots = dynamic_cast<const TGIS_LayerVector*>(Viewer().Get(QLatin1String(GeoEditorKnotLayerName)));
        ASSERT_NE(knots, nullptr);
        // The layer takes the size with a minus sign: 11 in the settings becomes -11 here.
        EXPECT_EQ(knots->Params().IntValue(QLatin1String(TGIS_ParamsList::MarkerSize), 0), -11);
        // Ends the first panel, so the next one cannot share its settings in memory and has to
        // read the stored ones.
        Panel.reset();
    }
    TQuarvoGeometrieEditorPanel& again = NewPanel();
    EXPECT_EQ(again.EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->Size(), 11);
    const auto* knots = dynamic_cast<const TGIS_LayerVector*>(Viewer().Get(QLatin1String(GeoEditorKnotLayerName)));
    // No message was posted to this panel: it styles its layers with the stored settings by
    // itself.
    EXPECT_EQ(knots->Params().IntValue(QLatin1String(TGIS_ParamsList::MarkerSize), 0), -11);
}

// The display options are edited in place: the dialog has only "Close", and what was changed stays.
TEST_F(GeometryPanelTest, TheDisplayOptionsDialogOffersOnlyCloseAndKeepsTheChanges) {
    MakePointType();
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    TQClass_GeoEditor_DisplaySet* marker = panel.EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet();
    bool shown = false;
    // The lambda runs while the properties dialog is open. Another dialog would be recorded in
    // Messages, which has to stay empty.
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& AForm) {
            shown = true;
            EXPECT_TRUE(AForm.ButtonOK->isHidden());
            EXPECT_FALSE(AForm.ButtonCancel->isHidden());
            EXPECT_EQ(AForm.ButtonCancel->text(), GetText(2730));
            // Changed while the dialog is open and then closed with the cancel button. The size
            // must still be 13 afterwards, so cancelling takes nothing back.
            marker->SetSize(13);
            QTest::mouseClick(AForm.ButtonCancel, Qt::LeftButton);
        },
        Messages, Answer);
    // The dialog is modal, so the click returns after the lambda has closed it; shown proves that
    // it opened at all.
    QTest::mouseClick(panel.FButtonShapeProperties, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(marker->Size(), 13);
    // The button must not stay pressed once the dialog is closed.
    EXPECT_FALSE(panel.FButtonShapeProperties->isChecked());
}

// The frame of one display setting writes each change into the setting and reports it with type 360 to the panel,
// which applies the settings to its editor.
TEST_F(GeometryPanelTest, TheDisplaySetFrameWritesItsSettingAndThePanelAppliesIt) {
    RegisterProgramPropertyFrames();
    // Property frames are found by the name of their class. The loop below checks that no
    // registration is still waiting for this name.
    ASSERT_EQ(FindPropertyFrameClass(QStringLiteral("TQFRM_GeoEditor_DisplaySet")),
              TQFRM_GeoEditor_DisplaySet::Class());
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.MissingNames.contains(QLatin1String("TQFRM_GeoEditor_DisplaySet")));
    MakePointType();
    TQuarvoGeometrieEditorPanel& panel = NewPanel();
    TQClass_GeoEditor_DisplaySet* marker = panel.EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet();
    // Connects the frame with the panel: changes go to the panel under the message it listens to.
    // Declared before the frame, it also outlives it.
    TQuarvoFrameHandler handler;
    handler.SetMsgHandler(&panel);
    handler.SetMsgIdent(QClassPropertyChangeMessage());
    TQFRM_GeoEditor_DisplaySet frame(nullptr);
    // The setting has to be attached first, because SetupEdits fills the controls from it.
    frame.SetPropertyClassObject(marker, &handler);
    frame.SetupEdits();
    // 8 is the size of a marker nobody has changed, which is why other tests use sizes such as 11
    // and 13.
    EXPECT_EQ(frame.Spin_Size->IntValue(), 8);
    EXPECT_TRUE(frame.Cbx_Visible->isChecked());
    EXPECT_EQ(frame.ColorBox->GDIColor(), marker->Color());

    frame.Spin_Size->SetIntValue(14);
    frame.Cbx_Visible->setChecked(false);
    // The setting changes at once, before any event is processed. The layers follow after
    // processEvents, when the panel receives the message.
    EXPECT_EQ(marker->Size(), 14);
    EXPECT_FALSE(marker->Visible());
    QApplication::processEvents();
    const auto* knots = dynamic_cast<const TGIS_LayerVector*>(Viewer().Get(QLatin1String(GeoEditorKnotLayerName)));
    ASSERT_NE(knots, nullptr);
    EXPECT_EQ(knots->Params().IntValue(QLatin1String(TGIS_ParamsList::MarkerSize), 0), -14);
    // A setting that is not visible switches its layer off as a whole, while the size is still
    // passed on.
    EXPECT_FALSE(knots->Active());
}

} // namespace
