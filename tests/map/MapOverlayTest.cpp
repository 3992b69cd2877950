// The overlays of a map on a layout: a test mini layout hands a picture for every object the helper asks for, the
// overlay manager turns them into picture elements of a layout document at their objects' positions. On the
// interactive map the pictures are drawn over the layers whenever the map's viewer is drawn.

#include "map/MapOverlaySupport.h"
#include "map/MapTestSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "graphics/TQuarvoDC.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/analysis/TQuarvoVYRAOverlayHelper.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QImage>
#include <QPainter>

namespace quarvo {

QUARVO_CLASS_IMPL(TTestMiniLayout)

namespace {

// Shared by the tests below: a layer of three points, a mini layout that makes 100 × 50 pictures,
// the helper joining the two, and a manager connected to that helper. Map units and element units
// are the same size here, so an expected position can be worked out by hand: x is kept and y
// becomes 500 - y, because map y runs up and layout y runs down.
class MapOverlayTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The palettes are globals that outlive a single test, so they are created only where none
        // exist yet.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Layer->AddField(QStringLiteral("INVID"), TGIS_FieldType::String, 20);
        AddPoint(QStringLiteral("B1"), 500, 200);
        AddPoint(QStringLiteral("B2"), 100, 400);
        AddPoint(QStringLiteral("O'Hara"), 900, 100);
        // The base name of this file becomes the overlay's name, the name of its graphic layer and
        // the prefix of the element names: "Labels" and "Labels: B1". Changing it breaks the
        // lookups in Entries() and Picture().
        Mini->SetFileName(QStringLiteral("/layouts/Labels.qgl"));
        Mini->SetPlacementCorner(TPlacementCorner::pc_CenterCenter);
        Mini->SetSize(100, 50);
        Helper.MapMode = TVYRAMapMode::vmm_Layout;
        // 1000 × 500 has the proportions of the rectangle that Process() passes, so one map unit
        // is one element unit. B2 at (100, 400) lands at (100, 100), for example.
        Helper.DisplayExtent = {0, 0, 1000, 500};
        Manager->ConnectCurrentOverlayManager(&Helper);
    }
    void AddPoint(const QString& AID, double AX, double AY) { AddOverlayPoint(*Layer, AID, AX, AY); }
    // The helper rebuilds for the layout's extent, then the manager draws into the 1000 × 500 element.
    void Process() {
        // The rebuild comes first because the manager works from the objects the helper has
        // collected. Without it a changed DisplayExtent would not reach the layout.
        Helper.RebuildOverlays();
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        Manager->HandleOverlays(Layout.get(), TRect{0, 0, 1000, 500}, nullptr, nullptr, nullptr, options);
    }
    std::vector<TQClass_DrawPicture*> Pictures() const {
        std::vector<TQClass_DrawPicture*> pictures;
        // The layout may hold elements of other kinds, so the cast keeps the pictures only. The
        // pointers stay owned by the layout and go stale once a picture is freed.
        for (TQ_Object* item : Layout->GraphicObjects()->Items())
            if (auto* picture = dynamic_cast<TQClass_DrawPicture*>(item)) pictures.push_back(picture);
        return pictures;
    }
    // Finds an element by its full name, prefix included, such as "Labels: B1". Gives null when
    // there is none, which some tests expect and others must rule out before they use the result.
    TQClass_DrawPicture* Picture(const QString& AName) const {
        for (TQClass_DrawPicture* picture : Pictures())
            if (picture->GetBasic()->ElementName() == AName) return picture;
        return nullptr;
    }
    // Null until the manager has an overlay called "Labels", which the first Process() creates.
    // Tests that use the result directly must therefore have run Process() before.
    TQClass_VYRA_OverlayObjects* Entries() const {
        TQClass_VYRA_Overlay* overlay = Manager->VYRA_Overlays()->OverlayByName(QStringLiteral("Labels"));
        return overlay ? overlay->VYRA_OverlayObjects() : nullptr;
    }

    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    std::unique_ptr<TQClass_VYRA_Map> Map = CreateRoot<TQClass_VYRA_Map>();
    std::unique_ptr<TGIS_LayerVector> Layer = std::make_unique<TGIS_LayerVector>();
    std::unique_ptr<TTestMiniLayout> Mini = CreateRoot<TTestMiniLayout>();
    std::unique_ptr<TQClass_VYRA_OverlayManager> Manager = CreateRoot<TQClass_VYRA_OverlayManager>();
    // Declared last because its initialiser takes raw pointers from Map, Layer and Mini. Members
    // are built in this order and destroyed in reverse, so the helper never outlives the three it
    // points to.
    TTestOverlayHelper Helper{Map.get(), Layer.get(), Mini.get()};
};

TEST_F(MapOverlayTest, EveryObjectInViewGetsAPictureElementAtItsCorner) {
    Process();
    ASSERT_EQ(Pictures().size(), 3u);
    const int layer = Layout->LAYER_GetNumber(QStringLiteral("Labels"));
    ASSERT_GE(layer, 0);
    EXPECT_EQ(Manager->VYRA_Overlays()->OverlayByName(QStringLiteral("Labels"))->GraphicLayerID(), layer);
    EXPECT_EQ(Manager->VYRA_Overlays()->OverlayByName(QStringLiteral("Labels"))->PlacementCorner(),
              TPlacementCorner::pc_CenterCenter);
    // (500, 200) lies at device (500, 300): the centre of 100 × 50 sits there
    TQClass_DrawPicture* b1 = Picture(QStringLiteral("Labels: B1"));
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->ElementRectangle(), (TRect{450, 275, 100, 50}));
    EXPECT_EQ(b1->GetBasic()->Layer(), layer);
    EXPECT_EQ(b1->GetBasic()->Style(), 31);
    EXPECT_TRUE(b1->GetPicture()->PictureDrawOptions()->TransparentByColor());
    EXPECT_EQ(b1->GetPicture()->PictureDrawOptions()->TransparentColor(), TColor(0));
    ASSERT_NE(Picture(QStringLiteral("Labels: B2")), nullptr);
    // B2 lies at (100, 100) in the layout. Half of 100 × 50 taken off gives the corner (50, 75).
    EXPECT_EQ(Picture(QStringLiteral("Labels: B2"))->ElementRectangle(), (TRect{50, 75, 100, 50}));
    EXPECT_NE(Picture(QStringLiteral("Labels: O'Hara")), nullptr);
    // Three pictures were made, yet the view is invalidated once: the request belongs to the
    // rebuild, not to the single object.
    EXPECT_EQ(Helper.Invalidated, 1);
    // drawn: the picture's red around its object's point (an A4 page at a fifth of a pixel per unit), white beside it
    QImage page(420, 594, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the page needs its white before a white pixel can
    // prove anything.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TQuarvoDC dc(&painter);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        Layout->StretchDraw(dc, options, TRect{0, 0, 420, 594}, false);
    }
    // Five units make a pixel, so the element at (450, 275) with 100 × 50 covers about x 90 to 110
    // and y 55 to 65. The point (100, 60) is its centre, and (100, 75) lies ten pixels below its
    // lower edge.
    EXPECT_EQ(page.pixelColor(100, 60), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(100, 75), QColor(Qt::white));

    // a second processing adds nothing
    Process();
    EXPECT_EQ(Pictures().size(), 3u);
    EXPECT_EQ(Entries()->Count(), 3);
}

TEST_F(MapOverlayTest, ARebuildHoldsTheBusyWindowsOwnerTokenUntilItEnds) {
    // The busy window stays out of the way while the mini layouts make their pictures.
    QStringList tokens;
    // The helper already has a handler of its own here. It is kept and called from the
    // replacement, since dropping it would cut off the work it does for each picture.
    const TVYRAOverlayEvent created = Helper.OnOverlayImageCreate;
    ASSERT_TRUE(created);
    // Reads the token while a picture is being made, the only time it can be seen from outside.
    // The lambda holds the locals by reference, so it may be called only while this test body
    // runs.
    Helper.OnOverlayImageCreate = [&](const QString& AName, TVYRAOverlayObject* AOverlay) {
        tokens << ProgressOwnerToken;
        created(AName, AOverlay);
    };
    Process();
    // Without this check the loop below would pass on an empty list, that is, if the handler had
    // never run.
    ASSERT_FALSE(tokens.isEmpty());
    for (const QString& token : tokens) EXPECT_FALSE(token.isEmpty());
    // Both globals must be back at rest after the rebuild, or later work would find the busy
    // window still claimed.
    EXPECT_TRUE(ProgressOwnerToken.isEmpty());
    EXPECT_FALSE(ProgressOwnerLocked);
    EXPECT_EQ(Pictures().size(), 3u);
}

TEST_F(MapOverlayTest, ADeletedPictureLosesItsEntryAndComesBackWhileItsObjectIsInView) {
    Process();
    TQClass_DrawPicture* b2 = Picture(QStringLiteral("Labels: B2"));
    ASSERT_NE(b2, nullptr);
    // The same two steps in the same order as a deletion by the user: the element is asked first,
    // then frees itself. After the second step b2 is dangling, so the checks go by id and name.
    EXPECT_TRUE(b2->BeforeUserDelete());
    b2->FreeMySelf();
    EXPECT_EQ(Entries()->EntryByID(QStringLiteral("B2")), nullptr);
    EXPECT_EQ(Pictures().size(), 2u);

    Process();
    // The lower-case id is deliberate: the entry was made for "B2", and ids are found whatever
    // their case.
    EXPECT_NE(Entries()->EntryByID(QStringLiteral("b2")), nullptr);
    EXPECT_EQ(Pictures().size(), 3u);
    EXPECT_NE(Picture(QStringLiteral("Labels: B2")), nullptr);
}

TEST_F(MapOverlayTest, AnObjectOutOfViewLosesItsEntryAndPicture) {
    Process();
    // The right edge moves from 1000 to 600. O'Hara at x 900 falls outside, while B1 at 500 and B2
    // at 100 stay in view.
    Helper.DisplayExtent = {0, 0, 600, 500};
    Process();
    EXPECT_EQ(Entries()->EntryByID(QStringLiteral("O'Hara")), nullptr);
    EXPECT_EQ(Picture(QStringLiteral("Labels: O'Hara")), nullptr);
    EXPECT_EQ(Pictures().size(), 2u);
}

TEST_F(MapOverlayTest, AMovedPictureStaysUntilPositionsAreRefreshed) {
    Process();
    TQClass_DrawPicture* b1 = Picture(QStringLiteral("Labels: B1"));
    ASSERT_NE(b1, nullptr);
    // Position and size both differ from what the manager would choose, so each of the three calls
    // below shows which of the two it resets.
    b1->SetElementPosition(10, 20, 60, 30);
    // The first argument asks for positions to be calculated again, the second for the size of the
    // made picture as well. With both false an existing element is left as it is.
    Manager->DoProcessOverlays(false, false);
    EXPECT_EQ(b1->ElementRectangle(), (TRect{10, 20, 60, 30}));
    // the own size is kept: the centre of 60 × 30 goes onto the object
    Manager->DoProcessOverlays(true, false);
    // B1 lies at (500, 300), so half of 60 × 30 taken off gives (470, 285). With the size reset as
    // well, half of 100 × 50 gives (450, 275).
    EXPECT_EQ(b1->ElementRectangle(), (TRect{470, 285, 60, 30}));
    Manager->DoProcessOverlays(true, true);
    EXPECT_EQ(b1->ElementRectangle(), (TRect{450, 275, 100, 50}));
}

TEST_F(MapOverlayTest, CornersPlaceThePictureWithHalvesToEven) {
    Process();
    TQClass_VYRA_OverlayObject* entry = Entries()->EntryByID(QStringLiteral("B1"));
    ASSERT_NE(entry, nullptr);
    // All rows place B1, at (500, 300) in the layout. The corner names the part of the picture
    // that sits on the object: a left corner takes nothing off x, a centre half the width, a right
    // corner the whole width, and likewise for y with the height. The two odd-sized rows tell the
    // rounding apart: cutting off 3 / 2 would give y 299 instead of 298, and rounding 5 / 2 up
    // would give x 497 instead of 498.
    const struct {
        TPlacementCorner Corner;
        int Width, Height, X, Y;
    } cases[] = {
        {TPlacementCorner::pc_TopLeft, 100, 50, 500, 300},
        {TPlacementCorner::pc_TopCenter, 100, 50, 450, 300},
        {TPlacementCorner::pc_TopRight, 100, 50, 400, 300},
        {TPlacementCorner::pc_CenterLeft, 100, 50, 500, 275},
        {TPlacementCorner::pc_CenterCenter, 100, 50, 450, 275},
        {TPlacementCorner::pc_CenterRight, 100, 50, 400, 275},
        {TPlacementCorner::pc_BottomLeft, 100, 50, 500, 250},
        {TPlacementCorner::pc_BottomCenter, 100, 50, 450, 250},
        {TPlacementCorner::pc_BottomRight, 100, 50, 400, 250},
        // 5 / 2 and 3 / 2 round to 2; 7 / 2 to 4
        {TPlacementCorner::pc_CenterCenter, 5, 3, 498, 298},
        {TPlacementCorner::pc_CenterCenter, 7, 7, 496, 296},
    };
    for (const auto& c : cases) {
        // The result is written into the entry, so one entry serves all rows: each call overwrites
        // the position left by the one before.
        Manager->CalcPositionFromMap(*entry, c.Corner, c.Width, c.Height);
        EXPECT_EQ(entry->LayoutX(), c.X) << int(c.Corner) << " " << c.Width;
        EXPECT_EQ(entry->LayoutY(), c.Y) << int(c.Corner) << " " << c.Height;
    }
    // an unknown map point changes nothing
    entry->MapX = std::numeric_limits<double>::quiet_NaN();
    Manager->CalcPositionFromMap(*entry, TPlacementCorner::pc_TopLeft, 10, 10);
    // 496 is left over from the 7 × 7 row. A calculated top-left corner would have given 500.
    EXPECT_EQ(entry->LayoutX(), 496);
}

TEST_F(MapOverlayTest, StoredIdsAreRequestedOnceAndFoundWithTheirApostrophes) {
    // An apostrophe inside a quoted value is doubled, otherwise it would end the literal early and
    // break the condition.
    EXPECT_EQ(OverlayIDCondition(QStringLiteral("INVID"), QStringLiteral("O'Hara")),
              QStringLiteral("INVID = 'O''Hara'"));

    // Despite its name this overlay is added first, so its spelling "o'hara" comes first in the
    // collection. The other overlay holds the same id as "O'Hara".
    auto* second = Manager->VYRA_Overlays()->AddClassToCollection<TQClass_VYRA_Overlay>();
    second->SetDisplayName(QStringLiteral("Other"));
    second->VYRA_OverlayObjects()->AddClassToCollection<TQClass_VYRA_OverlayObject>()->SetObjectID(
        QStringLiteral("o'hara"));
    auto* first = Manager->VYRA_Overlays()->AddClassToCollection<TQClass_VYRA_Overlay>();
    first->SetDisplayName(QStringLiteral("Labels"));
    first->VYRA_OverlayObjects()->AddClassToCollection<TQClass_VYRA_OverlayObject>()->SetObjectID(
        QStringLiteral("O'Hara"));
    EXPECT_EQ(first->VYRA_OverlayObjects()->Entry(0)->NameID(), QStringLiteral("Labels: O'Hara"));
    TStringList ids;
    Manager->GetRequestedINVIDs(ids);
    // Two overlays ask for ids that differ only in case, which counts as one request. The spelling
    // met first is kept.
    ASSERT_EQ(ids.Count(), 1);
    EXPECT_EQ(ids.Strings(0), QStringLiteral("o'hara"));

    // the id query of a loaded layout finds the object whose id holds an apostrophe, and only it
    Helper.RebuildOverlays(&ids);
    ASSERT_EQ(Mini->OverlayCount(), 1);
    // The object carries the id as it was requested, although the layer's field holds "O'Hara".
    // The centroid below shows that it is still the right point.
    EXPECT_EQ(Mini->OverlayObject(0)->INVID, QStringLiteral("o'hara"));
    const QPointF centre = TQuarvoVYRAOverlayHelper::ShapeCentroid(*Mini->OverlayObject(0));
    EXPECT_EQ(centre, QPointF(900, 100));
}

TEST_F(MapOverlayTest, AStoredLayoutKeepsItsEntriesAndIsMarkedLoaded) {
    Process();
    Entries()->EntryByID(QStringLiteral("B1"))->SetPositionMode(TOVLPostitionMode::ovlpm_UserPosition);
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    layout->MapLayout_OverlayManager()->VYRA_Overlays()->AddCollectionClassItems(Manager->VYRA_Overlays());
    // Filling the collection in code does not count as loading; only reading from a stream sets
    // the flag.
    EXPECT_FALSE(layout->MapLayout_OverlayManager()->WasLoaded);
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    layout->SaveQuarvoClassToStream(stream);
    auto loaded = CreateRoot<TQClass_VYRA_MapLayout>();
    // Saving leaves the position behind the last byte written, so the same stream has to be
    // rewound before it is read.
    stream.seek(0);
    loaded->LoadQuarvoClassFromStream(stream);
    TQClass_VYRA_OverlayManager* manager = loaded->MapLayout_OverlayManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->WasLoaded);
    const TQClass_VYRA_Overlay* overlay = manager->VYRA_Overlays()->OverlayByName(QStringLiteral("Labels"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GraphicLayerID(), Layout->LAYER_GetNumber(QStringLiteral("Labels")));
    EXPECT_EQ(overlay->PlacementCorner(), TPlacementCorner::pc_CenterCenter);
    const TQClass_VYRA_OverlayObject* b1 = overlay->VYRA_OverlayObjects()->EntryByID(QStringLiteral("B1"));
    ASSERT_NE(b1, nullptr);
    // The stored position is the one calculated for B1 before saving, (450, 275). It comes back
    // without any helper being connected.
    EXPECT_EQ(b1->LayoutX(), 450);
    EXPECT_EQ(b1->LayoutY(), 275);
    EXPECT_EQ(b1->PositionMode(), TOVLPostitionMode::ovlpm_UserPosition);
    // The map point and the link to the picture element belong to the running session and are not
    // stored. A loaded entry starts with NaN, the mark of an unknown point, and with no element.
    EXPECT_TRUE(std::isnan(b1->MapX));
    EXPECT_EQ(b1->DrawPicture, nullptr);
}

TEST_F(MapOverlayTest, MissingPartsEndQuietlyAndTheClassesAreKnown) {
    // no document interface, no helper: nothing happens
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    // Gives the helper its objects first, so that the empty result below comes from the wrong kind
    // of document and not from a lack of overlays.
    Helper.RebuildOverlays();
    Manager->HandleOverlays(Map.get(), TRect{0, 0, 1000, 500}, nullptr, nullptr, nullptr, options);
    EXPECT_TRUE(Pictures().empty());
    // This manager is never connected to a helper, so it has neither objects to place nor a map to
    // name.
    auto lone = CreateRoot<TQClass_VYRA_OverlayManager>();
    lone->HandleOverlays(Layout.get(), TRect{0, 0, 1000, 500}, nullptr, nullptr, nullptr, options);
    EXPECT_EQ(lone->MapWorld(), nullptr);
    EXPECT_EQ(TQuarvoVYRAOverlayHelper::CreateFromMap(Layout.get()), nullptr);
    EXPECT_NE(TQuarvoVYRAOverlayHelper::CreateFromMap(Map.get()), nullptr);
    EXPECT_EQ(Manager->GetUserClassName(), GetText(10212));

    // Looks for the overlay manager among the registrations whose class names could not be
    // resolved; its name must not be listed there.
    for (const TUnresolvedFrameRegistration& row : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(row.MissingNames.contains(QStringLiteral("TQClass_VYRA_OverlayManager")));
}

TEST_F(MapOverlayTest, TheHelperFollowsItsMapsViewerWhileActive) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto viewer = std::make_shared<IGIS_Viewer>();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    {
        // The inner block ends the helper's life while the map and the viewer go on, which the
        // last zoom relies on.
        TTestOverlayHelper helper(map.get(), Layer.get(), Mini.get());
        helper.DisplayExtent = {0, 0, 1000, 500};
        helper.SetActive(true);
        EXPECT_EQ(helper.Invalidated, 1) << "activating rebuilds at once";
        viewer->SetZoom(2);
        EXPECT_EQ(helper.Invalidated, 2) << "every complete update of the interactive map rebuilds";
        helper.SetActive(true);
        viewer->SetZoom(3);
        // The second activation rebuilds and raises the count to 3, the zoom raises it to 4. A
        // double subscription would have given 5.
        EXPECT_EQ(helper.Invalidated, 4) << "subscribed once: one rebuild for the activation, one for the change";
        helper.MapMode = TVYRAMapMode::vmm_Layout;
        viewer->SetZoom(4);
        EXPECT_EQ(helper.Invalidated, 4) << "a layout's map follows its layout, not the viewer";
        helper.MapMode = TVYRAMapMode::vmm_Interactive;
        helper.SetActive(false);
        viewer->SetZoom(5);
        EXPECT_EQ(helper.Invalidated, 4);
        helper.SetActive(true);
        EXPECT_EQ(helper.Invalidated, 5);
    }
    // the helper left the viewer when it went
    viewer->SetZoom(6);
    SUCCEED();
}

TEST_F(MapOverlayTest, ALayerOfAnotherSystemIsSearchedInItsOwnAndPlacedInTheMaps) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto viewer = std::make_shared<IGIS_Viewer>();
    map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    // The map counts in metres and the layer in degrees, so extent and points can be compared only
    // after conversion.
    viewer->SetEPSG(3857);
    TGIS_LayerVector layer;
    layer.SetEPSG(4326);
    layer.AddField(QStringLiteral("INVID"), TGIS_FieldType::String, 20);
    AddOverlayPoint(layer, QStringLiteral("G1"), 10, 50);
    AddOverlayPoint(layer, QStringLiteral("G2"), 20, 50);
    TTestOverlayHelper helper(map.get(), &layer, Mini.get());
    helper.MapMode = TVYRAMapMode::vmm_Layout;
    // In the layer's degrees this runs from about 8.98 to 10.78 east. G1 at 10 is inside; G2 at 20
    // lies near x 2226390 on the map, well beyond 1.2e6.
    helper.DisplayExtent = {1.0e6, 6.4e6, 1.2e6, 6.5e6};
    helper.RebuildOverlays();
    EXPECT_EQ(Mini->GetOverlayObjectByID(QStringLiteral("G2")), nullptr) << "outside the map's extent";
    const TVYRAOverlayObject* g1 = Mini->GetOverlayObjectByID(QStringLiteral("G1"));
    ASSERT_NE(g1, nullptr);
    // 10 degrees east, 50 north on the spherical Mercator map
    const QPointF centre = TQuarvoVYRAOverlayHelper::ShapeCentroid(*g1);
    // The centroid is in the map's system, not the layer's: 10 degrees times about 111319.49
    // metres per degree gives 1113194.9.
    EXPECT_NEAR(centre.x(), 1113194.908, 0.01);
    EXPECT_NEAR(centre.y(), 6446275.841, 0.01);
}

// Runs the map's own helper instead of TTestOverlayHelper: the mini layout is added to the
// configuration of the query layer, and the result is read from the viewer's bitmap.
TEST_F(MapOverlayTest, TheInteractiveMapDrawsItsOverlaysOverItsLayersWheneverItsViewerIsDrawn) {
    const std::unique_ptr<TQClass_Table> rows = test::BoreholeRows();
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    std::unique_ptr<TQClass_VYRA_Map> map = test::BoreholeQueryMap(*rows, 25832, viewer);
    auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(map->GetLayer(0));
    ASSERT_TRUE(layer && layer->TatukVectorLayer());
    auto* settings = dynamic_cast<TQClass_VYRA_LayerConfig*>(layer->QQQuery()->VYRA_LayerConfig());
    ASSERT_NE(settings, nullptr);
    auto* red = settings->MiniLayouts()->AddClassToCollection<TTestMiniLayout>();
    red->SetSize(20, 10);
    red->SetPlacementCorner(TPlacementCorner::pc_BottomRight);
    // Taken before any overlay exists, as proof that the red found later does not come from the
    // layers themselves.
    const QImage without = viewer->Bitmap();
    map->OVERLAY_RefreshAll();
    ASSERT_EQ(red->OverlayCount(), 3);
    // the objects' places on the viewer, and how many of them have their picture up and left of them, its
    // bottom-right corner on the object
    QList<QPoint> places;
    // Has to run again after each change of view, because screen positions depend on it. It uses
    // the layer, so it must not be called once the map is freed.
    const auto locate = [&] {
        places.clear();
        for (qint64 uid = 1; uid <= 3; ++uid)
            places << viewer->MapToScreen(layer->TatukVectorLayer()->GetShape(uid)->Centroid()).toPoint();
    };
    const auto placed = [&](const QImage& APicture) {
        int count = 0;
        for (const QPoint& at : places) {
            // A 20 × 10 picture with its bottom-right corner on the object covers about 20 pixels
            // to the left and 10 up. Two probes near opposite corners must be red, and three just
            // beyond the left edge, the top edge and the object must not be. Together they fix
            // both place and size; a neighbour's picture over an outer probe would lower the
            // count.
            const auto isRed = [&](int dx, int dy) { return APicture.pixelColor(at + QPoint(dx, dy)) == Qt::red; };
            count += isRed(-2, -2) && isRed(-19, -9) && !isRed(-22, -2) && !isRed(-2, -12) && !isRed(2, 2) ? 1 : 0;
        }
        return count;
    };
    locate();
    EXPECT_EQ(placed(without), 0);
    EXPECT_EQ(placed(viewer->Bitmap()), 3);
    // a view moved: the pictures follow at once, the helper having rebuilt them for the new view
    viewer->SetZoom(viewer->Zoom() * 0.8);
    locate();
    EXPECT_EQ(placed(viewer->Bitmap()), 3);
    // an inactive mini layout draws nothing
    red->SetActive(false);
    EXPECT_EQ(placed(viewer->Bitmap()), 0);
    red->SetActive(true);

    // a map drawn into a layout shows its overlays as picture elements of the layout, not in its picture
    map->MapMode = TVYRAMapMode::vmm_Layout;
    // The places are still those of the current view, since only the mode has changed, so a count
    // of 0 means that the pictures are gone and not merely moved.
    EXPECT_EQ(placed(viewer->Bitmap()), 0);
    map->MapMode = TVYRAMapMode::vmm_Interactive;

    // the map's markers follow its overlays through the same hook
    const QImage overlays = viewer->Bitmap();
    ASSERT_EQ(map->MarkerManager()->AddNextFree(QPoint(50, 250)), 0);
    const QImage marked = viewer->Bitmap();
    EXPECT_NE(marked.copy(map->MarkerManager()->MarkerRect(0)), overlays.copy(map->MarkerManager()->MarkerRect(0)));

    // a freed map leaves the viewer's drawing: the viewer draws on without it
    map.reset();
    EXPECT_EQ(placed(viewer->Bitmap()), 0);
}

} // namespace
} // namespace quarvo
