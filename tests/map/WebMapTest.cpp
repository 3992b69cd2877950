// The web map command opened from the real main window over the editor fixture's boreholes, with the tiles of a
// loopback server: the objects shown (none at 0/0 or without EPSG code) over the tiles, their places in Web
// Mercator, a new borehole shown at once, the label flag kept in the registry, the clipboard, the wheel, and a picked
// object opening the data editor. The register rows of many objects read in
// blocks give the rows of one read per object.
#include "editors/EditorTestSupport.h"
#include "map/MapTileServer.h"

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/QuarvoRegisterRows.h"
#include "definitions/TQClass_Mask.h"
#include "editors/management/Meth_LocationCreate.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_Assistent.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "map/ui/wizard/Dlg_VYRA_Assistent.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace quarvo::test {
namespace {

class WebMapTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // BH 1 and BH 4 in Gauss-Krüger zone 3; BH 2 at 0/0; BH 3 without system
        AddBorehole(QStringLiteral("BH 4"));
        Place(1, 3500000, 5500000, 31467);
        Place(2, 0, 0, 31467);
        Place(3, 3510000, 5510000, 0);
        Place(4, 3520000, 5520000, 31467);
        const quint16 port = Tiles.Start();
        ASSERT_NE(port, 0);
        SetTileServer(QStringLiteral("http://127.0.0.1:%1/tiles").arg(port));
    }
    // The installation's tile-service address.
    static void SetTileServer(const QString& AAddress) {
        TIniFile(QuarvoConfig->QuarvoIniFileName())
            .WriteString(QStringLiteral("MapSettings"), QStringLiteral("TileServerURL"), AAddress);
    }
    void Place(int AObject, double AX, double AY, int AEPSG) {
        TQDOBASDatabase& connection = Database().Connection();
        connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("UPDATE ") + connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" SET XCOORD = :W0, YCOORD = :W1, EPSG = :W2 WHERE PRJ_ID = :W3 AND LOCID = :W4"),
            {AX, AY, AEPSG, EditorProjectID, AObject}));
    }
    TMethWebMap& OpenAt(TQOM_Elementar& ANode) {
        StartAt(ANode, TMethodIdent::CWT_WebMap);
        auto* form = qobject_cast<TMethWebMap*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_WebMap));
        if (!form) throw Exception(QStringLiteral("no web map"));
        form->resize(824, 633);
        QCoreApplication::processEvents();
        return *form;
    }
    static TGIS_LayerVector* Shapes(const TMethWebMap& AMap) {
        return AMap.ObjectLayer() ? AMap.ObjectLayer()->TatukVectorLayer() : nullptr;
    }
    // The places of BH 1 and BH 4 in EPSG 3785, as PROJ's command-line conversion from EPSG 31467 gives them.
    static inline const QColor TileColor{230, 220, 180};
    TileServer Tiles{TileColor};
    static inline const QPointF Expected[2] = {{1001759.53003087, 6383596.21385308},
                                               {1032695.01134054, 6414504.67371821}};
};

TEST_F(WebMapTest, AQueryShowsItsObjectsWithPlaceAndSystemInWebMercator) {
    TMethWebMap& map = OpenAt(Query());
    EXPECT_EQ(map.windowTitle(), QStringLiteral("Web portal"));
    // BH 1 and BH 4; BH 3 without system is left out
    ASSERT_EQ(map.FWorkTable->RecordCount(), 2);
    TGIS_LayerVector* shapes = Shapes(map);
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->ShapeCount(), 2);
    const IGIS_Viewer& viewer = *map.FGISView->Viewer();
    EXPECT_EQ(viewer.EPSG(), 3785);
    const QImage picture = map.MapImage();
    for (const QPointF& place : Expected) {
        const QPoint pixel = viewer.MapToScreen(place).toPoint();
        ASSERT_TRUE(picture.rect().contains(pixel)) << pixel.x() << "," << pixel.y();
        // the marker covers its place over the tiles (one pixel either way)
        bool marked = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) marked |= picture.pixelColor(pixel + QPoint(dx, dy)) != TileColor;
        EXPECT_TRUE(marked) << pixel.x() << "," << pixel.y();
    }
    // the status bar shows longitude and latitude, then the layer's own coordinates, never in exponent form
    const QPoint first = viewer.MapToScreen(Expected[0]).toPoint();
    map.Panel_MapViewMouseMove(first);
    EXPECT_TRUE(map.StatusPanels[0]->text().startsWith(QStringLiteral("8.99")))
        << map.StatusPanels[0]->text().toStdString();
    EXPECT_TRUE(map.StatusPanels[1]->text().startsWith(QStringLiteral("49.6")));
    EXPECT_FALSE(map.StatusPanels[2]->text().contains(QLatin1Char('E')));
    EXPECT_TRUE(map.StatusPanels[4]->text().isEmpty());

    // a single object: a view 2000 map units around its point, zoomed out by 0.95
    map.TreeViewChange(&Borehole(1));
    ASSERT_EQ(map.FWorkTable->RecordCount(), 1);
    ASSERT_NE(Shapes(map), nullptr);
    EXPECT_EQ(Shapes(map)->ShapeCount(), 1);
    const double fitted = qMin(viewer.Size().width() / 2000.0, viewer.Size().height() / 2000.0);
    EXPECT_NEAR(viewer.Zoom(), fitted * 0.95, fitted * 1e-6);
    EXPECT_EQ(map.FQuarvoMap->LayerCount(), 2);
}

TEST_F(WebMapTest, TheTilesOfTheSettingLieUnderTheObjectsAndStayForTheNextNode) {
    TMethWebMap& map = OpenAt(Query());
    ASSERT_EQ(map.FQuarvoMap->LayerCount(), 2);
    const TQClass_VYRA_LayerElementar* tiles = map.FQuarvoMap->GetLayer(0);
    EXPECT_EQ(tiles->LayerType(), TVYRALayerType::lt_TMS);
    ASSERT_NE(tiles->TatukLayer(), nullptr) << tiles->ErrorText().toStdString();
    ASSERT_NE(map.ObjectLayer(), nullptr);
    const QImage picture = map.MapImage();
    const QPoint away = map.FGISView->Viewer()->MapToScreen(Expected[0]).toPoint() + QPoint(40, -40);
    ASSERT_TRUE(picture.rect().contains(away));
    EXPECT_EQ(picture.pixelColor(away), TileColor);
    // only tiles of the address were asked for
    const QStringList requests = Tiles.Requests();
    EXPECT_FALSE(requests.isEmpty());
    for (const QString& path : requests)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^/tiles/\\d+/\\d+/\\d+\\.png$")).match(path).hasMatch())
            << path.toStdString();
    // the next node replaces the objects only
    map.TreeViewChange(&Borehole(1));
    ASSERT_EQ(map.FQuarvoMap->LayerCount(), 2);
    EXPECT_EQ(map.FQuarvoMap->GetLayer(0), tiles);
    ASSERT_NE(map.ObjectLayer(), nullptr);
    EXPECT_EQ(map.ObjectLayer()->TatukVectorLayer()->ShapeCount(), 1);
}

TEST_F(WebMapTest, ATileAddressThatIsNoWebAddressIsReportedAndTheObjectsShowAlone) {
    // a refused address is the layer's error; no address at all is no error: the status bar says why
    const struct {
        QString Address;
        bool Shown;
        QString Status;
    } cases[] = {{QStringLiteral("file:///etc/passwd"), true, QString()},
                 {QString(), false, QStringLiteral("The layer OpenStreetMaps Tiles could not be created. Server URL:")},
                 {QStringLiteral("  "), false,
                  QStringLiteral("The layer OpenStreetMaps Tiles could not be created. Server URL:")}};
    for (const auto& c : cases) {
        const QString& address = c.Address;
        SetTileServer(address);
        Shown.clear();
        TMethWebMap& map = OpenAt(Query());
        EXPECT_EQ(map.FQuarvoMap->LayerCount(), 1) << address.toStdString();
        ASSERT_NE(map.ObjectLayer(), nullptr);
        EXPECT_EQ(map.ObjectLayer()->TatukVectorLayer()->ShapeCount(), 2);
        EXPECT_EQ(!Shown.isEmpty(), c.Shown) << address.toStdString() << ": " << Shown.join('|').toStdString();
        EXPECT_EQ(map.StatusPanels[4]->text(), c.Status) << address.toStdString();
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
        FreeReleasedForms();
    }
    EXPECT_TRUE(Tiles.Requests().isEmpty());
}

TEST_F(WebMapTest, ObjectsAllAtZeroOrWithoutSystemGiveAnEmptyObjectLayer) {
    Place(1, 0, 0, 31467);
    Place(4, 3520000, 5520000, 0);
    TMethWebMap& map = OpenAt(Query());
    EXPECT_EQ(map.FWorkTable->RecordCount(), 0);
    ASSERT_NE(Shapes(map), nullptr);
    EXPECT_EQ(Shapes(map)->ShapeCount(), 0);
    // picking finds nothing and pans
    map.GISViewMouseDown(Qt::LeftButton, QPoint(100, 100));
    EXPECT_TRUE(map.FINVID.isEmpty());
    EXPECT_FALSE(map.Popup->isVisible());
    map.GISViewMouseUp();
    // one of X or Y at 0 is shown
    Place(1, 3500000, 0, 31467);
    map.TreeViewChange(&Query());
    EXPECT_EQ(map.FWorkTable->RecordCount(), 1);
}

// Boreholes made with "New object" and given coordinates in their general-data mask take the project's defaults of
// the type, which hold EPSG 25832 as the object data editor stores a user's defaults (neither new-object form asks for
// a system): "All objects", run before, lists each at once, each is saved with the code, and the map of the borehole
// query draws them where their UTM coordinates lie in Web Mercator. The command of the borehole query makes its
// type's object at once; the window of the objects node's command is answered with OK.
TEST_F(WebMapTest, NewBoreholesAreListedInAllObjectsAndDrawnInTheMapOfTheirQuery) {
    {
        auto writer = CreateRoot<TQClass_DBData_Object>();
        auto defaults = TQClass_QuarvoObject::Database_Create(&Database());
        writer->LOCDEF_LoadDefaults(Database(), EditorProjectID, QStringLiteral("QVBORE"), *defaults);
        defaults->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("25832"), true);
        writer->LOCDEF_SetDefaults(Database(), EditorProjectID, *defaults, true);
    }
    TQOMDB_ObjectQuery& all = Query(QString());
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* form = dynamic_cast<TMethLocationCreate*>(&ADialog);
        if (!form) return int(mrOk);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        return form->result();
    });
    // the places in EPSG 3785 as PROJ's command-line conversion from EPSG 25832 gives them
    const struct {
        TMethodIdent Command;
        QPointF Place;
        QPointF Mercator;
    } cases[] = {{TMethodIdent::CWT_CreateLocFunc, {505000, 5505000}, {1009593.52965503, 6394051.18711499}},
                 {TMethodIdent::CWT_CreateLoc, {515000, 5515000}, {1025072.52674377, 6409516.43934936}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Command));
        StartAt(c.Command == TMethodIdent::CWT_CreateLoc ? static_cast<TQOM_Elementar&>(Objects())
                                                          : static_cast<TQOM_Elementar&>(Query()),
                c.Command);
        QCoreApplication::processEvents();
        TBAS_EDITOR* editor = Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->MaskEditor(), nullptr);
        const int number = int(editor->QuarvoObject()->Params()->LocationID());
        EXPECT_NE(all.GetLocationNode(EditorProjectID, number), nullptr) << "All objects lists the new object";
        for (const auto& [field, value] : {std::pair{"XCOORD", c.Place.x()}, std::pair{"YCOORD", c.Place.y()}}) {
            const TQClass_MaskItem_Edit* item = editor->MaskEditor()->InputMask()->FindItem_Edit(QLatin1String(field));
            auto* edit = item ? qobject_cast<QLineEdit*>(item->EditComponent) : nullptr;
            ASSERT_NE(edit, nullptr) << field;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(value, 'f', 0));
        }
        QTest::mouseClick(editor->ToolButton(103), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_NE(Query().GetLocationNode(EditorProjectID, number), nullptr);
        EXPECT_EQ(SiteShell(QStringLiteral("SELECT XCOORD || ' ' || YCOORD || ' ' || EPSG FROM QUARVO_LOC_LOCREG "
                                           "WHERE PRJ_ID = 'TST001' AND LOCID = %1")
                                .arg(number)),
                  QStringLiteral("%1.0 %2.0 25832").arg(c.Place.x(), 0, 'f', 0).arg(c.Place.y(), 0, 'f', 0));
    }

    TMethWebMap& map = OpenAt(Query());
    ASSERT_EQ(map.FWorkTable->RecordCount(), 4) << "BH 1, BH 4 and the two new boreholes";
    const QImage picture = map.MapImage();
    for (const auto& c : cases) {
        const QPoint pixel = map.FGISView->Viewer()->MapToScreen(c.Mercator).toPoint();
        ASSERT_TRUE(picture.rect().contains(pixel)) << pixel.x() << "," << pixel.y();
        bool marked = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) marked |= picture.pixelColor(pixel + QPoint(dx, dy)) != TileColor;
        EXPECT_TRUE(marked) << pixel.x() << "," << pixel.y();
    }
}

// The new-object wizard of the map view's tools, its steps done (the object made in the project with its position):
// "All objects", run before, lists the object, and the map view of the borehole query shows it at once.
TEST_F(WebMapTest, AnObjectTheWizardCreatedIsListedAndShownAtOnce) {
    TQOMDB_ObjectQuery& all = Query(QString());
    TMethWebMap& map = OpenAt(Query());
    ASSERT_EQ(map.FWorkTable->RecordCount(), 2);
    TStringList values;
    for (const char* line : {"LONGNAME=BH w", "XCOORD=3505000", "YCOORD=5505000", "EPSG=31467"})
        values.Add(QLatin1String(line));
    // the wizard opens beside the map; its steps are the wizard's own tests', here it ends with a new object
    map.ToolAction(TMethWebMap::TMapTool::NewObject)->trigger();
    QCoreApplication::processEvents();
    TDlgVYRAAssistent* wizard = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TDlgVYRAAssistent*>(widget); dialog && dialog->isVisible()) wizard = dialog;
    ASSERT_NE(wizard, nullptr);
    TQuarvoObjectSerialize& serialize = wizard->Assistent()->EditorSession()->QuarvoObjectSerialize();
    serialize.OTDescriptor = QStringLiteral("QVBORE");
    serialize.AssignedPRJID = EditorProjectID;
    serialize.ValueReplaceList = &values;
    serialize.PrepareGeneralData();
    const int created = serialize.ObjectID;
    wizard->accept();
    QCoreApplication::processEvents();
    ASSERT_GT(created, 0);
    EXPECT_NE(all.GetLocationNode(EditorProjectID, created), nullptr) << "All objects lists the new object";
    EXPECT_EQ(map.FWorkTable->RecordCount(), 3) << "the map view shows it";
}

TEST_F(WebMapTest, TheLabelFlagIsStoredOnClosingAndRestoredOnReopening) {
    {
        TMethWebMap& map = OpenAt(Query());
        EXPECT_TRUE(map.FShowLabels);
        EXPECT_TRUE(map.TBtn_Labels->isChecked());
        map.TBtn_Labels->click();
        EXPECT_FALSE(map.TBtn_Labels->isChecked());
        EXPECT_TRUE(Shapes(map)->Params().Value(QStringLiteral("Label.Field")).isEmpty());
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
        FreeReleasedForms();
    }
    EXPECT_EQ(UserRegReadString(QStringLiteral("ChildWindows"), QStringLiteral("MapView"), QStringLiteral("ShowLabels"),
                                QString()),
              QStringLiteral("0"));
    TMethWebMap& map = OpenAt(Query());
    EXPECT_FALSE(map.FShowLabels);
    map.Btn_LabelsClick();
    EXPECT_FALSE(Shapes(map)->Params().Value(QStringLiteral("Label.Field")).isEmpty());
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    FreeReleasedForms();
    EXPECT_EQ(
        UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("MapView"), QStringLiteral("ShowLabels"), -1),
        1);
}

TEST_F(WebMapTest, CtrlCCopiesTheMapAndAWheelOutsideTheViewerDoesNotZoom) {
    TMethWebMap& map = OpenAt(Query());
    QGuiApplication::clipboard()->clear();
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    EXPECT_FALSE(map.FormKeyDown(&plain));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(map.FormKeyDown(&copy));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), map.FGISView->size());

    const double zoom = map.FGISView->Viewer()->Zoom();
    const QRect client = map.FGISView->GetGISClientRect();
    bool handled = false;
    map.HandleMouseWheelUp({}, client.bottomRight() + QPoint(5, 5), handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(map.FGISView->Viewer()->Zoom(), zoom);
    map.HandleMouseWheelUp({}, client.center(), handled);
    EXPECT_TRUE(handled);
    EXPECT_GT(map.FGISView->Viewer()->Zoom(), zoom);
}

TEST_F(WebMapTest, AClickNearAPointOffersTheEditorsAndDataManagementOpensTheObject) {
    TMethWebMap& map = OpenAt(Query());
    const QPoint point = map.FGISView->Viewer()->MapToScreen(Expected[1]).toPoint();
    // away from both points the view pans
    map.GISViewMouseDown(Qt::LeftButton, point + QPoint(60, 60));
    EXPECT_TRUE(map.FINVID.isEmpty());
    EXPECT_EQ(map.FGISView->Mode(), TGIS_ViewerMode::Drag);
    map.GISViewMouseUp();
    EXPECT_EQ(map.FGISView->Mode(), TGIS_ViewerMode::Select);

    map.GISViewMouseDown(Qt::LeftButton, point + QPoint(4, 0));
    EXPECT_TRUE(map.FINVID.startsWith(EditorProjectID + QStringLiteral("0004"))) << map.FINVID.toStdString();
    EXPECT_TRUE(map.Popup->isVisible());
    map.Popup->hide();
    map.PopupBaseEdit->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->QOMClass(), &Borehole(4));
}

TEST_F(WebMapTest, RegisterRowsInBlocksAreTheRowsOfOneReadPerObject) {
    QList<QPair<QString, int>> objects;
    for (int i = 0; i < 450; ++i) objects.append({EditorProjectID, 1 + i % 5});
    auto blocks = CreateRoot<TQClass_Table>();
    QList<int> counts;
    OBJECT_ReadREGTableRows(Database(), QStringLiteral("LOC_LOCREG"), *blocks, objects, &counts);
    auto single = CreateRoot<TQClass_Table>();
    QList<int> expectedCounts;
    for (const auto& [project, object] : objects) {
        auto rows = CreateRoot<TQClass_Table>();
        Database().OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *rows, project, object,
                                       {TReadTableContentOption::rtcoo_ExpandStructure}, QString());
        if (single->TableStructure()->GetFieldDefs()->Count() == 0)
            single->TableStructure()->AssignClass(rows->TableStructure());
        for (int r = 0; r < rows->RecordCount(); ++r) single->AddRecord(rows->GetRecord(r));
        expectedCounts << rows->RecordCount();
    }
    // object 5 does not exist
    EXPECT_EQ(counts, expectedCounts);
    EXPECT_EQ(counts[4], 0);
    ASSERT_EQ(blocks->RecordCount(), single->RecordCount());
    const int fields = single->TableStructure()->GetFieldDefs()->Count();
    for (int r = 0; r < single->RecordCount(); ++r)
        for (int f = 0; f < fields; ++f)
            ASSERT_EQ(blocks->GetRecord(r)->GetValue(f), single->GetRecord(r)->GetValue(f));
}

} // namespace
} // namespace quarvo::test
