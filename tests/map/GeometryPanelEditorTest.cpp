// The geometry panel inside the object data editor opened from the real main window, on each database system: the
// map user interface fills the editor's factory, the map button shows the panel with the borehole's point, and a
// point moved on the map reaches the borehole's XCOORD, YCOORD and EPSG, the code chosen with the EPSG button its
// EPSG, and both are saved and read back to full precision;
// a polygon drawn on an object whose type has a map-geometry table is saved in the object's EPSG 25832 as cs2cs
// converts it; the display settings survive closing and opening the editor again.
#include "definitions/MaskTestSupport.h"
#include "editors/ServerEditorTestSupport.h"
#include "map/MapFrameTestSupport.h"
#include "map/MapSiteTestSupport.h"
#include "shell/MethodTestSupport.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Adds nothing to ServerEditorTest. It has its own name because a parameterised suite is
// instantiated by name, so the list of databases further down applies to this suite alone.
class GeometryPanelEditorTest : public ServerEditorTest {};

TEST_P(GeometryPanelEditorTest, APointMovedInTheMapPreviewIsSavedAndReadBack) {
    // The factory is a global that RegisterGeometrieEditorPanel fills. It starts empty here and
    // gets its earlier value back when the test scope ends, also when an ASSERT returns early, so
    // later tests do not inherit the map panel.
    const ScopedValue Factory(GeometrieEditorPanelFactory, decltype(GeometrieEditorPanelFactory){});
    // A modal dialog would wait for a user without end, so each one is answered with OK until the
    // handler is exchanged below.
    const ScopedValue<TExecModalHandler> Answers(ExecModalHandler, [](QDialog&) { return int(mrOk); });
    RegisterGeometrieEditorPanel();
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // Brings the tool buttons up to date before the state of the map button is read.
    Form->SetControlStatus();
    ASSERT_TRUE(Form->ToolButton(189)->isEnabled()) << "the map user interface makes the map preview";
    Form->ToolButton(189)->click();
    // The preview is filled some time after the click, so the event loop has to run before the
    // panel is looked up.
    QTest::qWait(1300);
    auto* Panel = Form->PNMapPreview()->findChild<TQuarvoGeometrieEditorPanel*>();
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Panel->Editor(), nullptr);
    EXPECT_TRUE(Panel->IsPointObject()) << "the borehole type keeps no map-geometry table";

    Form->ToolButton(102)->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form->IsInEditMode());
    TQClass_QuarvoEditObject* Object = Form->QuarvoObject();
    // Written into the object behind the panel's back. The call on the next line tells the panel,
    // which otherwise would not know in which system to return the point.
    Object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31467"), true);
    Panel->UpdateCoordinatesByQuarvoObject(Object);
    // the user puts the point on the map: the editor reports it in its own system
    TVYRAFormatConverter Converter;
    double X = 0, Y = 0;
    // The editor works in 3785, so the wanted position is first converted from 31467. The panel
    // has to undo exactly this step when the point is reported.
    ASSERT_TRUE(Converter.CoordConvert2D(31467, 3785, 3512345.67, 5403210.12, X, Y));
    // 17 significant digits bring a double back unchanged from its text. With fewer digits the
    // text itself could spoil the comparison to 1e-6 below.
    Panel->Editor()->Setup(QStringLiteral("POINT(%1 %2)").arg(QString::number(X, 'g', 17), QString::number(Y, 'g', 17)),
                           true);
    // Calls the handler directly, as a finished edit on the map would. The panel converts the text
    // from 3785 to the object's 31467 and writes XCOORD, YCOORD and EPSG. The tolerance of 1e-6
    // allows for the rounding of two conversions but not for a 32-bit step, which would turn
    // 3512345.67 into 3512345.75.
    Panel->Editor()->OnChangeGeometryEvent(Panel->Editor()->GetWKTString());
    EXPECT_NEAR(Object->GENDATA_GetX(), 3512345.67, 1e-6);
    EXPECT_EQ(Object->GENDATA_GetEPSG(), 31467);
    // the code chosen with the EPSG button reaches the general-data mask, which gives it to the borehole
    int Opened = 0;
    // For this one click the handler picks 25832 in the code dialog and notes in Opened the code
    // the dialog started with, which has to be the object's 31467.
    ExecModalHandler = ChooseCRSCode(25832, Opened);
    QTest::mouseClick(Panel->FBtnEdit_EPSG->Button(), Qt::LeftButton);
    // Back to the plain answer, so that a dialog during saving is not taken for the code dialog.
    ExecModalHandler = [](QDialog&) { return int(mrOk); };
    EXPECT_EQ(Opened, 31467);
    // Choosing a code changes the label of the coordinates, not their values: the stored X read
    // back below is still 3512345.67, now under 25832.
    EXPECT_EQ(Object->GENDATA_GetEPSG(), 25832);

    Form->ToolButton(103)->click();
    QCoreApplication::processEvents();
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    // A second object filled from the database. Reading the editor's own object would show the
    // values in memory and prove nothing about saving.
    auto Stored = TQClass_QuarvoObject::Database_Create(&Database());
    Loader->OBJECT_LoadData(Database(), *Stored, EditorProjectID, 1);
    EXPECT_NEAR(Stored->GENDATA_GetX(), 3512345.67, 1e-6);
    EXPECT_NEAR(Stored->GENDATA_GetY(), 5403210.12, 1e-6);
    EXPECT_EQ(Stored->GENDATA_GetEPSG(), 25832);
}

// Runs the suite's test once for each database name. The lambda puts the name into the test name,
// which then ends in "/PG" instead of an index.
INSTANTIATE_TEST_SUITE_P(Databases, GeometryPanelEditorTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

// ---- an object of a type with a map-geometry table

// The coordinates of a geometry text, in order.
QList<QPointF> Vertices(const QString& AText) {
    // Matches two numbers with one blank between them, so "POLYGON((1 2,3 4,1 2))" gives (1,2),
    // (3,4) and (1,2). The closing vertex counts as a vertex of its own. A text without such a
    // pair gives an empty list.
    static const QRegularExpression pair(QStringLiteral("(-?[0-9.eE+-]+) (-?[0-9.eE+-]+)"));
    QList<QPointF> points;
    for (auto it = pair.globalMatch(AText); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        points << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return points;
}

// The points converted by cs2cs (proj-bin) from one EPSG system to another; empty when it does not run.
QList<QPointF> Cs2cs(const QList<QPointF>& APoints, int AFrom, int ATo) {
    QProcess cs2cs;
    // Fixed notation with nine decimals keeps the reference values finer than the 1e-6 they are
    // compared with.
    cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.9f"),
                                          QStringLiteral("EPSG:%1").arg(AFrom), QStringLiteral("EPSG:%1").arg(ATo)});
    // A program that is not installed gives an empty list, which the caller's size check turns
    // into a failure with a hint.
    if (!cs2cs.waitForStarted(10000)) return {};
    for (const QPointF& p : APoints)
        cs2cs.write(QStringLiteral("%1 %2\n").arg(p.x(), 0, 'f', 9).arg(p.y(), 0, 'f', 9).toUtf8());
    // cs2cs reads until its input ends. With the channel left open it would go on waiting and the
    // call below would run into its 30 seconds.
    cs2cs.closeWriteChannel();
    if (!cs2cs.waitForFinished(30000)) return {};
    QList<QPointF> points;
    for (const QString& line :
         QString::fromUtf8(cs2cs.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // cs2cs writes a tab between the first two values and adds the height after a blank.
        // simplified() makes one blank of each gap, so parts 0 and 1 are x and y and the height is
        // dropped.
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() >= 2) points << QPointF(parts[0].toDouble(), parts[1].toDouble());
    }
    return points;
}

// Works on an object of its own, which SetUp writes to the database and whose number stays in
// Object. OpenPreview shows it in the editor and Reread loads it again, both by that number.
class GeometryPanelSiteEditorTest : public MapSiteTest {
protected:
    // The type keeps the object's EPSG code, and its map-geometry table takes lines and polygons.
    void AdjustTestBore(SiteObjectFixture& AFixture) override {
        const QString type = QLatin1String(SiteObjectFixture::ObjectType);
        DefinitionsBuilder::Field(AFixture.Definitions().FindObjectTypeDataStructure(type, 1, false, -1),
                                  QStringLiteral("EPSG"), "N", 10, 0)
            ->SetPhysicalDataType(TQDO_FieldDataType::qdoft_Integer);
        // Type 34 is the table type that StoredGeometry looks up as well. The panel offers
        // polygons for drawing according to these options, so the polygon test depends on them.
        auto* options = AFixture.Definitions()
                            .FindObjectTypeDataStructure(type, 34, false, -1)
                            ->GetDescription()
                            ->GetTab_ExtOptions()
                            ->GetTableExtOption_Geometry();
        options->SetSupportsLine(true);
        options->SetSupportsPolygon(true);
    }
    void SetUp() override {
        MapSiteTest::SetUp();
        // A skip or fatal failure in the base class returns from the base method but not from this
        // one. Without this test the code below would go on with a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterGeneralDataMask();
        // The object gets a name and EPSG 25832 but no coordinates, so its system is known while
        // its place on the map is not. That is why the polygon test sets the view itself.
        Object = WriteNewObject(Database(), EditorProjectID, QLatin1String(SiteObjectFixture::ObjectType),
                                [](TQClass_QuarvoObject& AObject) {
                                    AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("TB 2"),
                                                                    true);
                                    AObject.GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 25832, true);
                                },
                                {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        // Yes also accepts a question about changing the geometry type. The texts are collected in
        // Shown, which OpenPreview adds to its failure messages.
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return int(mrYes);
        };
        RegisterGeometrieEditorPanel();
    }
    void TearDown() override {
        // The factory is global and no ScopedValue guards it here, so it is emptied by hand.
        // Otherwise the editors of later tests would get the map preview too.
        GeometrieEditorPanelFactory = {};
        MapSiteTest::TearDown();
    }
    // The type's general-data mask "TBGEN" with its name, easting, northing and EPSG code, registered and written
    // into the system library.
    void RegisterGeneralDataMask() {
        // An ASSERT leaves just this method. SetUp goes on after it, although the test is already
        // marked as failed.
        ASSERT_NE(QuarvoInputMaskRegistration, nullptr);
        auto* item =
            QuarvoInputMaskRegistration->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QStringLiteral("TBGEN"));
        item->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Test borehole"));
        item->SetMaskType(TQuarvoMaskType::qmaskt_GeneralData);
        item->SetIsPrimaryMask(true);
        QuarvoInputMaskRegistration->AddToMaskLists(QLatin1String(SiteObjectFixture::ObjectType),
                                                    QStringLiteral("TBGEN"));
        auto mask = SimpleMask(QStringLiteral("TBGEN"), {});
        // One row for each field, 30 apart: the four edits stand at top 10, 40, 70 and 100.
        int top = 10;
        for (const char* field : {"LONGNAME", "XCOORD", "YCOORD", "EPSG"}) {
            AddMaskEdit(*mask->MaskPages()->Page(0), QLatin1String(field))->Position()->SetBounds(110, top, 200, 21);
            top += 30;
        }
        // The file has the same name as the descriptor registered above, "TBGEN". Change both
        // together.
        mask->SaveQuarvoClassToFile(SystemLibraryFolder() + QStringLiteral("TBGEN.QBM"));
        QuarvoInputMaskRegistration->SaveRegistration();
        // chosen before, so that the editor asks for no mask
        QuarvoInputMaskRegistration->PutIniMask(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("TBGEN"),
                                                TQuarvoMaskType::qmaskt_GeneralData);
    }
    // The editor on the object with its map preview shown.
    TQuarvoGeometrieEditorPanel* OpenPreview() {
        // Looked up on each call, because the settings test opens the editor twice. Failures are
        // recorded with ADD_FAILURE, since an ASSERT cannot stand in a method that returns a
        // value; callers have to test the result for null.
        TQOMDB_Object* node =
            Query(QLatin1String(SiteObjectFixture::ObjectType)).GetLocationNode(EditorProjectID, Object);
        if (!node) {
            ADD_FAILURE() << "no node of the object";
            return nullptr;
        }
        StartAt(*node, TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* form = Editor();
        if (!form) {
            ADD_FAILURE() << "no editor: " << Shown.join(QLatin1Char('\n')).toStdString();
            return nullptr;
        }
        form->SetControlStatus();
        if (!form->ToolButton(189)->isEnabled())
            ADD_FAILURE() << "no map button: " << Shown.join(QLatin1Char('\n')).toStdString();
        form->ToolButton(189)->click();
        // the editor shows the object in its preview once the window has settled
        QTest::qWait(1300);
        // The panel belongs to the editor window, so the pointer is good until that window is
        // freed.
        return form->PNMapPreview()->findChild<TQuarvoGeometrieEditorPanel*>();
    }
    // Loads the object into a new instance that belongs to the caller and shares nothing with the
    // one in the editor.
    std::unique_ptr<TQClass_QuarvoObject> Reread() {
        auto stored = TQClass_QuarvoObject::Database_Create(&Database());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Database(), *stored, EditorProjectID, Object);
        return stored;
    }
    // Gives GEOWKT of the first record, or an empty text when the object has no table of type 34
    // or the table has no records. It serves both the editor's object and the one read back.
    static QString StoredGeometry(const TQClass_QuarvoObject& AObject) {
        const TQClass_Table* table = AObject.TABLES_FindTableByType(34);
        if (!table || table->RecordCount() == 0) return {};
        return table->GetRecordFieldData(0, table->FindFieldIndex(QStringLiteral("GEOWKT")));
    }

    int Object = 0;
};

TEST_P(GeometryPanelSiteEditorTest, APolygonDrawnInTheMapPreviewIsSavedInTheObjectsSystem) {
    TQuarvoGeometrieEditorPanel* panel = OpenPreview();
    ASSERT_NE(panel, nullptr) << "the map user interface makes the map preview";
    ASSERT_NE(panel->Editor(), nullptr);
    EXPECT_FALSE(panel->IsPointObject()) << "the type keeps a map-geometry table";
    EXPECT_TRUE(panel->GeometryTypes().Contains(TGeometryMode::gmPolygon));
    TBAS_EDITOR* form = Editor();
    form->ToolButton(102)->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->IsInEditMode());

    // The menu counts from 0 in the order point, line, multipoint, polygon, so 3 is the polygon,
    // whichever types are offered.
    panel->ShapePatternItemClick(panel->FPopUpMenuShapePattern->actions().at(3));
    ASSERT_EQ(panel->Editor()->GeometryMode(), TGeometryMode::gmPolygon);
    // drawn near 470000 / 5800000 of zone 32, a metre a pixel
    IGIS_Viewer& viewer = *panel->Editor()->GIS()->Viewer();
    TVYRAFormatConverter converter;
    double cx = 0, cy = 0;
    ASSERT_TRUE(converter.CoordConvert2D(25832, 3785, 470000, 5800000, cx, cy));
    viewer.SetCenter(QPointF(cx, cy));
    viewer.SetZoom(1);
    // In this mode each press and release below adds a vertex. The view has to be set before,
    // because the pixels are converted with it.
    panel->Editor()->SetEditMode(TEditMode::emNew);
    for (const QPoint& p : {QPoint(60, 40), QPoint(160, 50), QPoint(110, 140)}) {
        panel->Editor()->GISMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
        panel->Editor()->GISMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    }
    // Taken before saving and still in 3785: this text is the input for cs2cs below.
    const QString drawn = panel->Editor()->GetWKTString();
    ASSERT_TRUE(drawn.startsWith(QLatin1String("POLYGON"))) << drawn.toStdString();

    form->ToolButton(103)->click();
    QCoreApplication::processEvents();
    // The editor's own object after saving. Comparing it with the reread one separates an error in
    // storing from an error in converting.
    const QString written = StoredGeometry(*form->QuarvoObject());
    ASSERT_FALSE(written.isEmpty()) << "the polygon reaches GEOWKT";
    const std::unique_ptr<TQClass_QuarvoObject> stored = Reread();
    const QString reread = StoredGeometry(*stored);
    EXPECT_EQ(reread, written);
    EXPECT_EQ(stored->GENDATA_GetEPSG(), 25832);

    // The reference comes from an independent program. With the project's own converter on both
    // sides, an error in it would cancel out.
    const QList<QPointF> expected = Cs2cs(Vertices(drawn), 3785, 25832);
    const QList<QPointF> got = Vertices(reread);
    // When cs2cs did not run, expected is empty, and the test stops here with the reason.
    ASSERT_EQ(expected.size(), Vertices(drawn).size()) << "cs2cs (proj-bin) is needed";
    ASSERT_EQ(got.size(), expected.size()) << reread.toStdString();
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-6) << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-6) << i;
    }
    // Shows that the values were converted at all: the same place has an easting near 950000 in
    // 3785, far outside the 500 metres allowed.
    EXPECT_NEAR(got[0].x(), 470000, 500) << "metres of zone 32";
}

TEST_P(GeometryPanelSiteEditorTest, DisplaySettingsSurviveClosingAndOpeningTheEditor) {
    TQuarvoGeometrieEditorPanel* panel = OpenPreview();
    ASSERT_NE(panel, nullptr);
    // If 13 were already the size, the test would pass without anything being kept.
    ASSERT_NE(panel->EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->Size(), 13);
    panel->EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->SetSize(13);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    // Closing alone does not prove that the form is gone. After this call Editor() has to be null,
    // so the second OpenPreview surely builds a new panel; the pointer from the first one must not
    // be used any more.
    FreeReleasedForms();
    ASSERT_EQ(Editor(), nullptr);
    TQuarvoGeometrieEditorPanel* again = OpenPreview();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->EditorBehavior()->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->Size(), 13);
}

// Needed besides the list above, because a TEST_P suite runs just with the parameters given under
// its own name.
INSTANTIATE_TEST_SUITE_P(Databases, GeometryPanelSiteEditorTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
