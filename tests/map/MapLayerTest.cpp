// The layer base and the layer list: layer kinds, the stored parameter text, the web-map style text, field values,
// the selection rules and the typed views of the list.
#include "map/MapTestFixture.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoRootPath.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "platform/StringList.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks the map layers at two levels. Some tests need no viewer: they create layer basics, a bare
// layer list or configuration texts and compare values. The others call BuildMap, which writes the
// borehole package, renders a map of two layers and leaves Layer on the one that was found; they
// then query, select, search or zoom and read the effect from the kernel layer, the map's callback
// or the viewer. B1 lies at about (500250, 5540750) and B2 at (500750, 5540250), which the
// polygons and clicks rely on.
class MapLayerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Comes before a test puts a TTestFileLayer into a map or list.
        RegisterTestFileLayer();
    }

    // A built map of the borehole package ("Boreholes" at 0 and, not found, "Missing" at 1).
    void BuildMap() {
        ASSERT_TRUE(Folder.isValid());
        QString error;
        const QString package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(package.isEmpty()) << error;
        Map = TwoLayerMap(package);
        View = std::make_shared<IGIS_Viewer>();
        // The viewer gets its size before the map is rendered into it, and its extent afterwards,
        // so the tests start from the fixture's area.
        View->SetSize(QSize(400, 300));
        Map->RenderMap(View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        View->SetVisibleExtent(gisfixture::Area);
        Layer = dynamic_cast<TTestFileLayer*>(Map->GetLayer(0));
        ASSERT_NE(Layer, nullptr);
        ASSERT_NE(Layer->TatukVectorLayer(), nullptr);
    }

    // Turns the list into a QStringList, which compares in one step and keeps order and duplicates
    // visible.
    static QStringList Lines(const TStringList& AList) {
        QStringList lines;
        for (int i = 0; i < AList.Count(); ++i) lines << AList.Strings(i);
        return lines;
    }

    // The id of the shape whose ID field holds the text.
    qint64 ShapeOf(const QString& AID) const {
        // The first hit, or -1 when no shape has this ID.
        const QList<qint64> ids = Layer->TatukVectorLayer()->FindShapes(QStringLiteral("ID = '%1'").arg(AID));
        return ids.value(0, -1);
    }

    // Declared first and so removed last, after the map that has its files open.
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> View;
    // Points into Map and is valid only as long as the map keeps this layer.
    TTestFileLayer* Layer = nullptr;
};

TEST_F(MapLayerTest, DocumentTypesGiveTheirLayerKindAndKindsTheirShortText) {
    struct TTypeCase {
        const char* Type;
        TVYRALayerType Kind;
    };
    // The type text is matched without regard to case: "URL" and "url" both give lt_WMS, and "tif"
    // and "GeoJSON" are accepted as written.
    for (const TTypeCase& c :
         {TTypeCase{"URL", TVYRALayerType::lt_WMS}, TTypeCase{"url", TVYRALayerType::lt_WMS},
          TTypeCase{"DXF", TVYRALayerType::lt_SHP}, TTypeCase{"XYZ", TVYRALayerType::lt_SHP},
          TTypeCase{"tif", TVYRALayerType::lt_TIFF}, TTypeCase{"QGF", TVYRALayerType::lt_QuarvoQGF},
          TTypeCase{"GeoJSON", TVYRALayerType::lt_GEOJSON}, TTypeCase{"MDB", TVYRALayerType::lt_MDB}}) {
        auto basic = CreateRoot<TQClass_VYRA_LayerBasic>();
        basic->SetLayerTypeByADCType(QLatin1String(c.Type));
        EXPECT_EQ(basic->LayerType(), c.Kind) << c.Type;
    }

    struct TKindCase {
        TVYRALayerType Kind;
        const char* Short;
        bool Vector;
    };
    // The short text and the vector flag are independent: lt_CSV has no text but is a vector kind,
    // lt_TIFF has a text but is none. lt_KML and lt_MIF do not count as vector kinds here, while
    // lt_GML does.
    for (const TKindCase& c :
         {TKindCase{TVYRALayerType::lt_SHP, "(SHP)", true}, TKindCase{TVYRALayerType::lt_QuarvoQuery, "(Query)", true},
          TKindCase{TVYRALayerType::lt_QuarvoQGF, "(Cross Section)", true},
          TKindCase{TVYRALayerType::lt_TIFF, "(TIFF)", false}, TKindCase{TVYRALayerType::lt_MDB, "(MDB)", true},
          TKindCase{TVYRALayerType::lt_QuarvoDatapool, "(Database)", true},
          TKindCase{TVYRALayerType::lt_DNG, "", false}, TKindCase{TVYRALayerType::lt_CSV, "", true},
          TKindCase{TVYRALayerType::lt_MIF, "", false}, TKindCase{TVYRALayerType::lt_KML, "", false},
          TKindCase{TVYRALayerType::lt_GML, "", true}, TKindCase{TVYRALayerType::lt_WMTS, "", false},
          TKindCase{TVYRALayerType::lt_GEOJSON, "", true}, TKindCase{TVYRALayerType::lt_ALL, "", false}}) {
        EXPECT_EQ(LayerTypeShortDescription(c.Kind), QLatin1String(c.Short)) << int(c.Kind);
        EXPECT_EQ(IsVectorLayerType(c.Kind), c.Vector) << int(c.Kind);
    }
}

TEST_F(MapLayerTest, NewBasicsHaveTheirDefaultsAndAStoredLayerKeepsItsGuid) {
    auto basic = CreateRoot<TQClass_VYRA_LayerBasic>();
    // 36 characters of the GUID and the two braces.
    EXPECT_EQ(basic->GUID().size(), 38);
    EXPECT_TRUE(basic->GUID().startsWith(QLatin1Char('{')) && basic->GUID().endsWith(QLatin1Char('}')));
    EXPECT_NE(basic->GUID(), CreateRoot<TQClass_VYRA_LayerBasic>()->GUID());
    EXPECT_TRUE(basic->Active());
    EXPECT_TRUE(basic->LegendExpanded());
    EXPECT_EQ(basic->Transparency(), 100);
    EXPECT_TRUE(basic->ObjectsSelectable());
    EXPECT_FALSE(basic->UseForMiniMap());
    EXPECT_TRUE(basic->LabelsOnTop());
    EXPECT_EQ(basic->CodePage(), 0u);
    EXPECT_EQ(basic->LayerType(), TVYRALayerType::lt_SHP);
    // For this new basic of kind lt_SHP the setter has no visible effect; the value reads false
    // afterwards.
    basic->SetRequestVisibleDataOnly(true);
    EXPECT_FALSE(basic->RequestVisibleDataOnly());
    EXPECT_EQ(basic->QuickSearchParams()->SearchField(), QStringLiteral("SHORTNAME"));
    EXPECT_FALSE(basic->QuickSearchParams()->UseQuickSearch());

    TQuarvoStream stream;
    basic->SaveQuarvoClassToStream(stream);
    // A new basic has a GUID of its own already, so equal GUIDs after loading show that the stored
    // one replaced it.
    auto stored = CreateRoot<TQClass_VYRA_LayerBasic>();
    // Writing leaves the position at the end of the stream, and loading reads from the position.
    stream.seek(0);
    stored->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(stored->GUID(), basic->GUID());
}

TEST_F(MapLayerTest, PathsOfTheProgramDataFolderAreStoredUnderTheRootMacro) {
    // The closing slash belongs to the folder: folding replaces "/data/Quarvo/" as a whole by the
    // macro and one backslash.
    const QString folder = QStringLiteral("/data/Quarvo/");
    struct TCase {
        // Mind the C++ escapes: the local text has four backslashes after CGMLIB and the stored
        // one has a single one. Slashes further down the path, as in PICTURES/site.png, stay as
        // they are.
        const char* Local;  // as the kernel layer holds it
        const char* Stored; // as the map stores it
    };
    for (const TCase& c : {
             TCase{"Symbol=/data/Quarvo/CGMLIB\\\\\\\\pile.sym", "Symbol=$%QUARVOROOT$\\CGMLIB\\pile.sym"},
             TCase{"Bitmap=/data/Quarvo/PICTURES/site.png", "Bitmap=$%QUARVOROOT$\\PICTURES/site.png"},
             TCase{"Other=/elsewhere/x.png", "Other=/elsewhere/x.png"},
         }) {
        // Both directions run on the same row, so folding and unfolding must undo each other; a
        // path outside the folder passes unchanged.
        EXPECT_EQ(FoldLayerConfigPaths(QLatin1String(c.Local), folder), QLatin1String(c.Stored));
        EXPECT_EQ(UnfoldLayerConfigPaths(QLatin1String(c.Stored), folder), QLatin1String(c.Local));
    }
    // A map written on Windows names the folder with backslashes and the macro in any case.
    EXPECT_EQ(FoldLayerConfigPaths(QStringLiteral("S=\\data\\quarvo\\cgmlib\\\\\\\\a.sym"), folder),
              QStringLiteral("S=$%QUARVOROOT$\\CGMLIB\\a.sym"));
    EXPECT_EQ(UnfoldLayerConfigPaths(QStringLiteral("S=$%quarvoroot$\\cgmlib\\a.sym"), folder),
              QStringLiteral("S=/data/Quarvo/CGMLIB\\\\\\\\a.sym"));

    // The basics fold with the program-data folder of the configuration.
    if (QuarvoProgramDataFolder().isEmpty()) CurrentProgramDataFolder = QStringLiteral("/srv/Quarvo Data/");
    // Read back after the fallback, so the test holds with a configured folder as well as with the
    // one set here.
    const QString programData = QuarvoProgramDataFolder();
    auto basic = CreateRoot<TQClass_VYRA_LayerBasic>();
    // The basics take and return the local form; only the stored string carries the macro.
    basic->SetLayerConfigString(QStringLiteral("Bitmap=") + programData + QStringLiteral("site.png"));
    EXPECT_EQ(basic->StoredLayerConfigString(), QStringLiteral("Bitmap=$%QUARVOROOT$\\site.png"));
    EXPECT_EQ(basic->LayerConfigString(), QStringLiteral("Bitmap=") + programData + QStringLiteral("site.png"));
}

TEST_F(MapLayerTest, ColourValuesOfTheStyleTextTakeTheWebForm) {
    struct TCase {
        const char* Line;
        const char* Styled;
    };
    // A value with $ is read as blue, green, red and written as red, green, blue: $0000FF is red
    // and becomes $FF0000, and $FF is the same number without its zeros. Triples are decimal and
    // already in red, green, blue order: 0:128:255 gives 00, 80, FF. The key must end in Color, in
    // any case, and keeps its spelling; other keys, 0x values and section lines pass through.
    for (const TCase& c :
         {TCase{"Area.Color=red", "Area.Color=$FF0000"}, TCase{"Area.Color=255:0:0", "Area.Color=$FF0000"},
          TCase{"Area.Color=$0000FF", "Area.Color=$FF0000"}, TCase{"Area.Color=$FF", "Area.Color=$FF0000"},
          TCase{"Line.COLOR=Blue", "Line.COLOR=$0000FF"}, TCase{"Area.Color=0:128:255", "Area.Color=$0080FF"},
          TCase{"Area.Colour=red", "Area.Colour=red"}, TCase{"Area.Width=red", "Area.Width=red"},
          TCase{"Label.Color=0xFF000000", "Label.Color=0xFF000000"}, TCase{"[Color]", "[Color]"}}) {
        EXPECT_EQ(StyleLayerConfigText(QLatin1String(c.Line)), QLatin1String(c.Styled)) << c.Line;
    }
    // Line ends survive, the last one included. $00FF00 looks untouched because green is the
    // middle byte in both orders.
    EXPECT_EQ(StyleLayerConfigText(QStringLiteral("A.Color=red\r\nB=1\r\nC.Color=$00FF00\r\n")),
              QStringLiteral("A.Color=$FF0000\r\nB=1\r\nC.Color=$00FF00\r\n"));
}

TEST_F(MapLayerTest, FieldValuesLeaveOutEmptyTextsAndKeepToTheirMaximum) {
    BuildMap();
    TStringList values;
    Layer->GetFieldValues(QStringLiteral("KIND"), values);
    // Both boreholes have the same kind, and without the distinct flag the value comes twice.
    EXPECT_EQ(Lines(values), QStringList({QStringLiteral("core"), QStringLiteral("core")}));
    // The flag after the list asks for distinct values, the number is the maximum, and -1 sets no
    // limit. Each call replaces what the list held.
    Layer->GetFieldValues(QStringLiteral("KIND"), {}, values, true, -1);
    EXPECT_EQ(Lines(values), QStringList{QStringLiteral("core")});
    Layer->GetFieldValues(QStringLiteral("ID"), {}, values, false, 1);
    EXPECT_EQ(values.Count(), 1);
    // B1 has an empty note, so one value is left of two shapes.
    Layer->GetFieldValues(QStringLiteral("NOTE"), values);
    EXPECT_EQ(Lines(values), QStringList{QStringLiteral("cased")});
    Layer->GetFieldValues(QStringLiteral("ID"), QStringLiteral("NOTE = 'cased'"), values, false, -1);
    EXPECT_EQ(Lines(values), QStringList{QStringLiteral("B2")});

    EXPECT_EQ(Lines(Layer->FieldNames()), QStringList({QStringLiteral("ID"), QStringLiteral("NAME"),
                                                       QStringLiteral("KIND"), QStringLiteral("NOTE")}));
    EXPECT_TRUE(Layer->HasField(QStringLiteral("note")));
    // About 3 m beside B1 still hits it, while the middle of the area, some 350 m from both
    // boreholes, gives an empty text.
    EXPECT_EQ(Layer->GetFieldValuesAtPoint(QPointF(500252, 5540748), QStringLiteral("NAME")), QStringLiteral("BH 1"));
    EXPECT_EQ(Layer->GetFieldValuesAtPoint(QPointF(500500, 5540500), QStringLiteral("NAME")), QString());

    // the layer without a kernel layer answers nothing
    auto* missing = dynamic_cast<TQClass_VYRA_LayerElementarVector*>(Map->GetLayer(1));
    // The list still holds "B2" from above, so a count of 0 shows that it is emptied even without
    // a kernel layer.
    missing->GetFieldValues(QStringLiteral("ID"), values);
    EXPECT_EQ(values.Count(), 0);
    EXPECT_FALSE(missing->HasField(QStringLiteral("ID")));
}

// A value list can carry each value's shape (the quick search's list always does), so that a chosen line leads to
// its shape: the list owns the shapes, each editable, and they stay usable after the kernel's loop.
TEST_F(MapLayerTest, FieldValuesWithObjectsCarryTheirShapes) {
    BuildMap();
    TStringList values;
    // The last argument asks for the shapes.
    Layer->GetFieldValues(QStringLiteral("ID"), {}, values, false, -1, true);
    ASSERT_EQ(Lines(values), QStringList({QStringLiteral("B1"), QStringLiteral("B2")}));
    EXPECT_TRUE(values.OwnsObjects());
    // Null when the line has no object or one of another type. The returned pointer belongs to the
    // list and ends with it.
    const auto shapeOf = [](const TStringList& AList, int AIndex) {
        const auto* listed = dynamic_cast<const TVYRAListedShape*>(AList.Objects(AIndex));
        return listed ? listed->Shape.get() : nullptr;
    };
    for (int i = 0; i < values.Count(); ++i) {
        const TGIS_Shape* shape = shapeOf(values, i);
        ASSERT_NE(shape, nullptr) << i;
        // Compared by uid with a fresh search, so a line must lead to the shape its text came
        // from.
        EXPECT_EQ(shape->Uid(), ShapeOf(values[i])) << i;
        EXPECT_EQ(shape->GetField(QStringLiteral("ID")).toString(), values[i]) << i;
        EXPECT_TRUE(shape->IsEditable()) << i;
    }
    // without objects wanted the lines stay bare
    TStringList bare;
    Layer->GetFieldValues(QStringLiteral("ID"), {}, bare, false, -1);
    EXPECT_EQ(bare.Objects(0), nullptr);

    TQClass_VYRA_QuickSearchParams* search = Layer->LayerBasic()->QuickSearchParams();
    // Two equal texts on purpose: the lines can be told apart by their shapes alone.
    search->SetSearchField(QStringLiteral("KIND"));
    TStringList prefetched;
    search->UpdatePrefetchedFieldValues(prefetched);
    ASSERT_EQ(Lines(prefetched), QStringList({QStringLiteral("core"), QStringLiteral("core")}));
    EXPECT_EQ(shapeOf(prefetched, 0)->Uid(), ShapeOf(QStringLiteral("B1")));
    EXPECT_EQ(shapeOf(prefetched, 1)->Uid(), ShapeOf(QStringLiteral("B2")));
}

TEST_F(MapLayerTest, ShapesTouchingAGivenShapeGiveTheirValuesJoined) {
    BuildMap();
    // A scratch layer that turns the polygon texts into shapes; it is not added to the map or the
    // viewer.
    TGIS_LayerVector areas;
    struct TCase {
        const char* Polygon;
        const char* Values;
    };
    // The last polygon is a triangle whose long side runs where the offsets from (500000, 5540000)
    // add up to 900. For B1 they are 250 + 750 = 1000, for B2 750 + 250 = 1000, so both lie beyond
    // it, though inside its bounding box. Several hits are joined by a semicolon, none gives an
    // empty text.
    for (const TCase& c :
         {TCase{"POLYGON((500200 5540700,500300 5540700,500300 5540800,500200 5540800,500200 5540700))", "B1"},
          TCase{"POLYGON((500000 5540000,501000 5540000,501000 5541000,500000 5541000,500000 5540000))", "B1;B2"},
          TCase{"POLYGON((500400 5540400,500600 5540400,500600 5540600,500400 5540600,500400 5540400))", ""},
          // the box around both points without holding them: disjoint although the extents meet
          TCase{"POLYGON((500000 5540000,500900 5540000,500000 5540900,500000 5540000))", ""}}) {
        const auto shape = areas.AddShapeFromText(QLatin1String(c.Polygon));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(Layer->GetFieldValuesByMatchingShape(*shape, QStringLiteral("ID")), QLatin1String(c.Values))
            << c.Polygon;
    }
}

TEST_F(MapLayerTest, TheSelectionRulesFollowTheToolTheModeAndShift) {
    BuildMap();
    const qint64 first = ShapeOf(QStringLiteral("B1"));
    const qint64 second = ShapeOf(QStringLiteral("B2"));
    // Fetches the shape anew at each call, so it reads the layer's present state.
    auto selected = [&](qint64 AId) { return Layer->TatukVectorLayer()->GetShape(AId)->IsSelected(); };
    // Plays a click: the selection takes its place from the map's mouse-down point, which has to
    // be set first.
    auto clickOn = [&](const QPointF& APoint) {
        Map->MouseDownMapPoint = APoint;
        Layer->OnDoSelect();
    };
    struct TCase {
        TVYRA_CurrentMethod Method;
        TVYRA_SelectionMode Mode;
        bool Shift;
        bool KeepsFirst;
    };
    // B1 is selected and the click hits B2. With the select tool B1 survives under Shift or in add
    // mode; the hotlink row has both and still loses it, so that tool replaces the selection
    // whatever mode and Shift say.
    for (const TCase& c : {TCase{TVYRA_CurrentMethod::methSelect, TVYRA_SelectionMode::selModeNew, false, false},
                           TCase{TVYRA_CurrentMethod::methSelect, TVYRA_SelectionMode::selModeNew, true, true},
                           TCase{TVYRA_CurrentMethod::methSelect, TVYRA_SelectionMode::selModeAdd, false, true},
                           TCase{TVYRA_CurrentMethod::methHotlink, TVYRA_SelectionMode::selModeAdd, true, false}}) {
        // Every row starts from B1 alone, free of what the row before selected.
        Layer->DeselectAll();
        Layer->SelectShapeByID(first, true);
        Map->CurrentMethod = c.Method;
        Map->SelectionMode = c.Mode;
        Map->ShiftHeld = c.Shift;
        clickOn(QPointF(500750, 5540250));
        EXPECT_EQ(selected(first), c.KeepsFirst) << int(c.Method) << int(c.Mode) << c.Shift;
        EXPECT_TRUE(selected(second)) << int(c.Method) << int(c.Mode) << c.Shift;
        EXPECT_EQ(Lines(Layer->SelectedObjectIDs()).contains(QStringLiteral("B2")), true);
    }
    // "new" with Shift toggles the hit shape; "remove" takes it out
    Map->CurrentMethod = TVYRA_CurrentMethod::methSelect;
    // The loop ended with B2 selected, so this click under Shift toggles it off.
    Map->SelectionMode = TVYRA_SelectionMode::selModeNew;
    Map->ShiftHeld = true;
    clickOn(QPointF(500750, 5540250));
    EXPECT_FALSE(selected(second));
    Map->SelectionMode = TVYRA_SelectionMode::selModeRem;
    // B1 is selected first, so that remove mode has something to take away.
    Layer->SelectShapeByID(first, true);
    clickOn(QPointF(500250, 5540750));
    EXPECT_FALSE(selected(first));

    Layer->DeselectAll();
    EXPECT_EQ(Layer->SelectedObjectIDs().Count(), 0);
    // Started from an empty selection, inverting gives both.
    Layer->InvertSelection();
    EXPECT_EQ(Lines(Layer->SelectedObjectIDs()), QStringList({QStringLiteral("B1"), QStringLiteral("B2")}));
    int changed = 0;
    // Set only now, so the clicks above are not counted.
    Map->OnMapSelectionChanged = [&] { ++changed; };
    // Both shapes are selected at this point. The condition replaces that selection, drops B1 and
    // reports the change once.
    Layer->SetSelectCondition(QStringLiteral("ID = 'B2'"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Lines(Layer->SelectedObjectIDs()), QStringList{QStringLiteral("B2")});
    EXPECT_FALSE(selected(first));
    // A viewer left locked would mean that a lock taken during the selection was not given back.
    EXPECT_FALSE(View->IsLocked());
}

TEST_F(MapLayerTest, AQuickSearchSelectsCentresAndFlashesAsTheUsersSettingsSay) {
    BuildMap();
    // The caller owns this shape, so it stays usable while the search changes the layer.
    const std::unique_ptr<TGIS_Shape> found = Layer->TatukVectorLayer()->GetShape(ShapeOf(QStringLiteral("B2")));
    ASSERT_NE(found, nullptr);
    TQClass_VYRA_QuickSearchParams* search = Layer->LayerBasic()->QuickSearchParams();
    int changed = 0;
    Map->OnMapSelectionChanged = [&] { ++changed; };
    const TGIS_Extent before = View->VisibleExtent();
    // without the user's settings nothing happens
    search->DoQuickSearch(found.get());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(View->VisibleExtent().XMin, before.XMin);

    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    TQClass_VYRA_BehaviorQuickSearch* quick = behavior->VYRA_BehaviorQuickSearch();
    quick->SetUseSelect(true);
    quick->SetUseZoom(true);
    quick->SetUseFlash(true);
    quick->SetZoomPercent(75);
    Map->InitUserSettings(behavior.get());
    // Selected beforehand to show that the search replaces the selection instead of adding to it.
    Layer->SelectShapeByID(ShapeOf(QStringLiteral("B1")), true);
    search->DoQuickSearch(found.get());
    // One report, although B1 is deselected and B2 selected.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Lines(Layer->SelectedObjectIDs()), QStringList{QStringLiteral("B2")});
    EXPECT_FALSE(Layer->TatukVectorLayer()->GetShape(ShapeOf(QStringLiteral("B1")))->IsSelected());
    EXPECT_EQ(View->Center(), found->Centroid());
    // The zoom is the percentage as a fraction: 75 gives 0.75.
    EXPECT_DOUBLE_EQ(View->Zoom(), 0.75);
    EXPECT_TRUE(View->IsFlashing());
    // Ends the flash before the fixture is torn down.
    View->StopFlash();
}

TEST_F(MapLayerTest, ZoomingToAShapeCentresOnItInTheViewersSystem) {
    BuildMap();
    // The viewer now works in degrees while the layer keeps its metres, so an untransformed centre
    // would be far off.
    View->SetEPSG(4326);
    const qint64 id = ShapeOf(QStringLiteral("B1"));
    const QPointF centroid = Layer->TatukVectorLayer()->GetShape(id)->Centroid();
    const QPointF expected =
        GisTransformPoint(centroid, Layer->TatukVectorLayer()->SpatialReference(), View->SpatialReference());
    // Guards the expectation itself: an easting in metres, about 500250, would fail here.
    ASSERT_LT(expected.x(), 180) << "in degrees";
    Layer->ZoomToShape(id);
    // 1e-9 degrees is about a tenth of a millimetre on the ground.
    EXPECT_NEAR(View->Center().x(), expected.x(), 1e-9);
    EXPECT_NEAR(View->Center().y(), expected.y(), 1e-9);
}

TEST_F(MapLayerTest, TheTypedViewsOfTheListYieldTheirLayersInOrder) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    TQClass_VYRA_Layers& list = *map->VYRA_Layers();
    // A generic lambda, because the typed views are of different types.
    auto names = [](auto AView) {
        QStringList result;
        for (auto* layer : AView) result << layer->DisplayName();
        return result;
    };
    EXPECT_TRUE(names(list.VectorLayers()).isEmpty());
    EXPECT_TRUE(names(list.Loop(TVYRALayerType::lt_ALL)).isEmpty());
    EXPECT_EQ(list.TopVectorLayer(), nullptr);

    // The kinds are mixed on purpose: the two tile layers stand apart, so a view has to skip over
    // others and still keep the list's order.
    const std::pair<const char*, TVYRALayerType> layers[] = {
        {"Shapes", TVYRALayerType::lt_SHP},        {"Query", TVYRALayerType::lt_QuarvoQuery},
        {"Picture", TVYRALayerType::lt_JPG},       {"Tiles 1", TVYRALayerType::lt_TMS},
        {"Section", TVYRALayerType::lt_QuarvoQGF}, {"Tiles 2", TVYRALayerType::lt_TMS}};
    for (const auto& [name, kind] : layers) {
        auto* layer = list.AddClassToCollection<TTestFileLayer>();
        layer->LayerBasic()->SetDisplayName(QLatin1String(name));
        // The kind is set by hand and nothing is rendered; the views go by this value and need no
        // file.
        layer->LayerBasic()->SetLayerType(kind);
    }
    EXPECT_EQ(names(list.VectorLayers()),
              QStringList({QStringLiteral("Shapes"), QStringLiteral("Query"), QStringLiteral("Section")}));
    EXPECT_EQ(names(list.QuarvoQueryLayers()), QStringList{QStringLiteral("Query")});
    EXPECT_EQ(names(list.CrossSectionLayers()), QStringList{QStringLiteral("Section")});
    EXPECT_EQ(names(list.Loop(TVYRALayerType::lt_TMS)),
              QStringList({QStringLiteral("Tiles 1"), QStringLiteral("Tiles 2")}));
    EXPECT_EQ(names(list.Loop(TVYRALayerType::lt_ALL)).size(), 6);
    // The top vector layer is the last one of the list that is a vector layer: "Tiles 2" comes
    // later but is passed over.
    EXPECT_EQ(list.TopVectorLayer()->DisplayName(), QStringLiteral("Section"));

    auto enumerator = list.VectorLayers().GetEnumerator();
    // An enumerator stands before the first layer and gives null until MoveNext has been called.
    EXPECT_EQ(enumerator.Current(), nullptr);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current()->DisplayName(), QStringLiteral("Shapes"));
}

TEST_F(MapLayerTest, AnInactiveLayerOfAMapInALayoutIsNotBuilt) {
    ASSERT_TRUE(Folder.isValid());
    QString error;
    const QString package = WriteBoreholePackage(Folder.path(), error);
    ASSERT_FALSE(package.isEmpty()) << error;
    auto map = TwoLayerMap(package);
    // Inactive and in layout mode together: under these two conditions the layer is left out of
    // the build.
    map->GetLayer(0)->SetActive(false);
    map->MapMode = TVYRAMapMode::vmm_Layout;
    auto viewer = std::make_shared<IGIS_Viewer>();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(map->GetLayer(0)->TatukLayer(), nullptr);
    EXPECT_EQ(viewer->Items(), 0);

    map->GetLayer(0)->SetActive(true);
    // Rendering again into the same viewer picks the layer up once it is active. The second
    // layer's file is not found, so one item is the full count.
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_NE(map->GetLayer(0)->TatukLayer(), nullptr);
    EXPECT_EQ(viewer->Items(), 1);
}

} // namespace
