// A stored map refreshed in a variable picture: the map window's own map shown without being owned (and a freed one
// leaving the element without a map), an owned copy, a failing preparation, the user centre taken from the map or
// from the object's macros, the deferred drawing while a surface pans, and the single frame of a new map layout.
#include "map/MapLayoutSupport.h"
#include "support/QuarvoTest.h"

#include "database/object/TADC_VYRAMapInfo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "core/TQClass_QuarvoTree.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicPanState.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"

#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The id given to the document of the shown picture. VYRA_RefreshMap takes a map only for the
// document with this id, and the format layout writes it into its source macro.
constexpr int MapID = 1207;

// The borehole markers inside the picture's rectangle (200, 200, 1600 x 1200), away from its error frame.
int RedPixelsInsideThePicture(const QImage& AImage) {
    // Takes every second pixel in both directions, so the count is about a quarter of the red
    // pixels; the limit of 50 used below stands for roughly 200 of them. The inset of 30 keeps the
    // red of an error frame out.
    int count = 0;
    for (int y = 230; y < 1370; y += 2)
        for (int x = 230; x < 1770; x += 2) {
            const QRgb pixel = AImage.pixel(x, y);
            // The limits for green and blue lie well below that for red, which leaves out white,
            // grey and the paler tones of the map.
            if (qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 110) ++count;
        }
    return count;
}

// Starts each test with a layout page whose picture shows a stored map read from a package in a
// temporary folder. The document behind the picture carries MapID, so a test can hand a second
// map, standing for that of the map window, to VYRA_RefreshMap and see whether the document owns
// it, only refers to it or lets go of it.
class VarPictureMapTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        QString error;
        Package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(Package.isEmpty()) << error;
        Shown = MakeMapLayoutPage();
        ASSERT_NE(Shown.Layout, nullptr);
        Picture = Shown.Picture;
        // the layout shows the stored map as the archive prepared it
        Shown.ShowMap(BoreholeMap(Package));
        // The document is the data source's current object. It is fetched after ShowMap and given
        // its id last, so that a refresh with MapID finds it.
        Document = dynamic_cast<TQClass_DocumentItem*>(Picture->GetDataSource()->CurrentADCObject);
        ASSERT_NE(Document, nullptr);
        Document->SetADC_ID(MapID);
    }

    // Asked of the document at each call instead of being kept, because a refresh may change what
    // the document holds.
    TADC_VYRAMapInfo* Info() const { return Document->ADC_VYRAMapInfo.get(); }

    // Declared first and so destroyed last: the folder with the package is deleted only after the
    // page and its map are gone.
    QTemporaryDir Folder;
    QString Package;
    TMapLayoutPage Shown;
    // Picture and Document point into the page and are not owned. The macro test redirects both to
    // a picture inside a frame, and Info follows them.
    TQClass_DrawVarPicture* Picture = nullptr;
    TQClass_DocumentItem* Document = nullptr;
};

// With true as the last argument the picture shows the very instance passed in. ADC_PRDATA, which
// holds an owned map, then stays empty, and PreparedData and the map info refer to the window's
// map. Freeing that map must clear the reference in every document that shows it.
TEST_F(VarPictureMapTest, FreeingAShownMapInstanceLeavesTheElementWithoutAMap) {
    auto window = BoreholeMap(Package);
    // The id decides and not the map: a refresh for another document is refused with false and
    // leaves this picture to the next call.
    EXPECT_FALSE(Picture->VYRA_RefreshMap(window.get(), MapID + 1, true)) << "another map document";
    ASSERT_TRUE(Picture->VYRA_RefreshMap(window.get(), MapID, true));
    EXPECT_EQ(Document->ADC_PRDATA, nullptr) << "the stored map is released, the window's is not owned";
    EXPECT_EQ(Document->PreparedData(), window.get());
    EXPECT_EQ(Info()->Map(), window.get());
    EXPECT_GT(RedPixelsInsideThePicture(Shown.Render()), 50);

    // a second layout shows the same instance
    TMapLayoutPage second = MakeMapLayoutPage();
    second.ShowMap(BoreholeMap(Package));
    auto* secondDocument = dynamic_cast<TQClass_DocumentItem*>(second.Picture->GetDataSource()->CurrentADCObject);
    secondDocument->SetADC_ID(MapID);
    // Two documents refer to one map from here on, so clearing a single back reference would not
    // be enough.
    ASSERT_TRUE(second.Picture->VYRA_RefreshMap(window.get(), MapID, true));

    // the map window closes
    window.reset();
    for (TQClass_DocumentItem* document : {Document, secondDocument}) {
        EXPECT_EQ(document->PreparedData(), nullptr);
        ASSERT_NE(document->ADC_VYRAMapInfo, nullptr);
        EXPECT_EQ(document->ADC_VYRAMapInfo->Map(), nullptr);
        // Without a map the print code is 0 and is not kept from the map that was shown before.
        EXPECT_EQ(document->ADC_VYRAMapInfo->PRINT_MapEPSG(), 0);
    }
    EXPECT_TRUE(Picture->INFO_NeedPrintReCalc()) << "the document is still a stored map";
    // Calculating and drawing have to cope with a document that no longer has a map; the picture
    // then shows no markers.
    Picture->CalcDraw();
    EXPECT_EQ(RedPixelsInsideThePicture(Shown.Render()), 0);
    EXPECT_EQ(RedPixelsInsideThePicture(second.Render()), 0);
}

TEST_F(VarPictureMapTest, WithoutTheInstanceTheDocumentOwnsACopyThatOutlivesTheWindowsMap) {
    auto window = BoreholeMap(Package);
    // Changed on the loaded map only, not in the package, so finding it in the copy shows that the
    // copy is made from the map as it stands and not read from the file again.
    window->MapSettings()->SetEPSGCode(31467);
    ASSERT_TRUE(Picture->VYRA_RefreshMap(window.get(), MapID, false));
    auto* copy = dynamic_cast<TQClass_VYRA_Map*>(Document->ADC_PRDATA.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, window.get());
    EXPECT_EQ(copy->MapSettings()->EPSGCode(), 31467u);
    // The pointers compared below are the document's own copy, which must neither move nor
    // disappear with the window's map.
    window.reset();
    EXPECT_EQ(Document->PreparedData(), copy);
    EXPECT_EQ(Info()->Map(), copy);
    EXPECT_GT(RedPixelsInsideThePicture(Shown.Render()), 50);
}

TEST_F(VarPictureMapTest, AFailingPreparationReleasesTheDocumentsMapAndPassesOn) {
    // The first round starts with the stored map from SetUp and the second with a document that
    // the first has already emptied, so both ways of refreshing and both starting states are
    // covered.
    for (const bool instance : {true, false}) {
        auto window = BoreholeMap(Package);
        auto* missing = window->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        // No file has this name, so the added layer cannot be loaded and preparing the whole map
        // fails.
        missing->SetFileName(Package + QStringLiteral(".missing"));
        try {
            Picture->VYRA_RefreshMap(window.get(), MapID, instance);
            // Reached only if the refresh returns; without it a missing exception would go
            // unnoticed, as the checks in the handler would not run.
            ADD_FAILURE() << "no error" << instance;
        } catch (const EQuarvoError& error) {
            EXPECT_EQ(error.QDError(), 4957) << instance;
        }
        // The error must not leave the former map behind, neither as owned data nor as a reference
        // to the window's map, which is freed at the end of this round.
        EXPECT_EQ(Document->PreparedData(), nullptr) << instance;
        EXPECT_EQ(Document->ADC_PRDATA, nullptr) << instance;
    }
}

TEST_F(VarPictureMapTest, WithTheUserCentreTheExtentCentresOnTheRefreshedMap) {
    TQClass_VYRA_MapLayoutExtent* extent = Shown.Layout->Extent();
    // Switched on before the refresh, since it is the refresh that places the user centre.
    extent->SetUseUserCenter(true);
    // The map is a temporary that dies at the end of this statement. That works with false, where
    // the document keeps a copy; with true the shown instance would be gone at once.
    ASSERT_TRUE(Picture->VYRA_RefreshMap(BoreholeMap(Package).get(), MapID, false));
    const TGIS_Extent print = Info()->PRINT_MapExtent();
    const TGIS_Extent centre = extent->UserCenterExtent();
    // An empty extent would make the comparison of the centres and the quotient of its sides
    // meaningless, so the test stops here.
    ASSERT_LT(centre.XMin, centre.XMax);
    EXPECT_NEAR((centre.XMin + centre.XMax) / 2, (print.XMin + print.XMax) / 2, 1e-6);
    EXPECT_NEAR((centre.YMin + centre.YMax) / 2, (print.YMin + print.YMax) / 2, 1e-6);
    // the extent takes the element's aspect (1600 x 1200)
    EXPECT_NEAR((centre.XMax - centre.XMin) / (centre.YMax - centre.YMin), 4.0 / 3.0, 1e-9);
}

TEST_F(VarPictureMapTest, WhileASurfacePansTheMapWaitsInTheDeferredRectangle) {
    {
        // Both globals get their former values back at the end of the block, also when a check
        // fails, so the second drawing below runs without panning.
        const ScopedValue panning(PanInProgress, true);
        const ScopedValue deferred(DeferredMapRect, TRect{100, 150, 300, 250});
        EXPECT_EQ(RedPixelsInsideThePicture(Shown.Render()), 0);
        // The map is not drawn but its place is remembered. Joining (100, 150, 300, 250) with the
        // element's (200, 200, 1800, 1400) takes the smaller left and top and the larger right and
        // bottom.
        EXPECT_EQ(DeferredMapRect, (TRect{100, 150, 1800, 1400})) << "joined with the element's rectangle";
    }
    EXPECT_GT(RedPixelsInsideThePicture(Shown.Render()), 50);
}

TEST_F(VarPictureMapTest, TheObjectsMacrosMoveTheUserCentreOnlyWhenAllThreeAreNumbers) {
    // a picture in a frame that shows an object
    auto frameHolder = CreateRuntime<TQClass_SObjectFrame>(Shown.Page.get());
    // The plain pointer is taken before the holder is moved into the page, which owns the frame
    // from then on.
    TQClass_SObjectFrame* frame = frameHolder.get();
    Shown.Page->GraphicObjects()->Insert(std::move(frameHolder));
    frame->SetElementPosition(100, 100, 2000, 2000);
    TMapLayoutPage inFrame;
    inFrame.Picture = dynamic_cast<TQClass_DrawVarPicture*>(
        TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    ASSERT_NE(inFrame.Picture, nullptr);
    // The same rectangle as that of the picture on the page.
    inFrame.Picture->SetElementPosition(200, 200, 1600, 1200);
    inFrame.Layout = dynamic_cast<TQClass_VYRA_MapLayout*>(inFrame.Picture->GetVYRAMapLayout());
    ASSERT_NE(inFrame.Layout, nullptr);
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Empty_Create();
    // The macros are evaluated for the object that the surrounding frame shows, so the picture has
    // to reach one through its parent; the assertion on GetDATA_FirstObject below makes sure of
    // it.
    frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), object.get());
    inFrame.ShowMap(BoreholeMap(Package));
    // From here on Info reads the map of the picture inside the frame.
    Picture = inFrame.Picture;
    Document = dynamic_cast<TQClass_DocumentItem*>(Picture->GetDataSource()->CurrentADCObject);
    Document->SetADC_ID(MapID);
    ASSERT_NE(Picture->GetDATA_FirstObject(), nullptr);

    TQClass_VYRA_MapLayoutExtent* extent = inFrame.Layout->Extent();
    extent->SetUseUserCenter(true);
    ASSERT_TRUE(Picture->VYRA_RefreshMap(BoreholeMap(Package).get(), MapID, false));
    // The centre that the refresh set by itself. Each of the incomplete macro sets has to leave it
    // untouched.
    const double x = Info()->GetCenterX();
    const double y = Info()->GetCenterY();
    struct Case {
        const char* X;
        const char* Y;
        const char* EPSG;
    };
    // Each case spoils one value and keeps the other two valid: a word for X, nothing for Y, and a
    // name instead of a number for the EPSG code.
    for (const Case& c :
         {Case{"east", "5540250", "25832"}, Case{"500250", "", "25832"}, Case{"500250", "5540250", "UTM"}}) {
        extent->SetPVString(TQClass_DrawVarPicture::ExtentXCoordMacro, QString::fromLatin1(c.X));
        extent->SetPVString(TQClass_DrawVarPicture::ExtentYCoordMacro, QString::fromLatin1(c.Y));
        extent->SetPVString(TQClass_DrawVarPicture::ExtentEPSGMacro, QString::fromLatin1(c.EPSG));
        Picture->VYRA_CheckUserCenterCoordinates();
        // The names of the values go into the message, because the three cases share this line.
        EXPECT_DOUBLE_EQ(Info()->GetCenterX(), x) << c.X << " " << c.Y << " " << c.EPSG;
        EXPECT_DOUBLE_EQ(Info()->GetCenterY(), y) << c.X << " " << c.Y << " " << c.EPSG;
    }
    // The comma is read as the decimal sign, so the centre becomes 500250.5.
    extent->SetPVString(TQClass_DrawVarPicture::ExtentXCoordMacro, QStringLiteral("500250,5"));
    extent->SetPVString(TQClass_DrawVarPicture::ExtentYCoordMacro, QStringLiteral("5540260"));
    extent->SetPVString(TQClass_DrawVarPicture::ExtentEPSGMacro, QStringLiteral("25832"));
    Picture->VYRA_CheckUserCenterCoordinates();
    EXPECT_NEAR(Info()->GetCenterX(), 500250.5, 1e-6);
    EXPECT_NEAR(Info()->GetCenterY(), 5540260, 1e-6);
    // switched off, the macros are not read
    extent->SetUseUserCenter(false);
    extent->SetPVString(TQClass_DrawVarPicture::ExtentXCoordMacro, QStringLiteral("500000"));
    Picture->VYRA_CheckUserCenterCoordinates();
    // Switched on again before the centre is read. Turning it on does not evaluate the macros
    // either, so 500000 has no effect until the next check of the coordinates.
    extent->SetUseUserCenter(true);
    EXPECT_NEAR(Info()->GetCenterX(), 500250.5, 1e-6);
    // The frame lives on in the page of the fixture, while the object ends with this test, so the
    // connection is cut before the object is destroyed.
    frame->DATA_Clear(true);
}

TEST_F(VarPictureMapTest, TheSingleFrameHasNoGridsAndNoGridTexts) {
    // The picture only passes on the parts of its layout. The same objects must come back, not
    // copies, or changes made through the picture would be lost.
    ASSERT_EQ(Picture->VYRA_SitePlanFrames(), Shown.Layout->Frames());
    EXPECT_EQ(Picture->VYRA_MapLayoutExtent(), Shown.Layout->Extent());
    EXPECT_EQ(Picture->VYRA_NorthArrow(), Shown.Layout->NorthArrow());
    EXPECT_EQ(Picture->VYRA_MapLegend(), Shown.Layout->Legend());
    // The new frame is appended, so the old count is also its index.
    const int before = Shown.Layout->Frames()->Count();
    Picture->VYRA_AddSingleFrame();
    ASSERT_EQ(Shown.Layout->Frames()->Count(), before + 1);
    const TQClass_SitePlanFrame* frame = Shown.Layout->Frames()->Frame(before);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->Grid()->DrawHorizontalGrid());
    EXPECT_FALSE(frame->Grid()->DrawVerticalGrid());
    const TQClass_SitePlanGridText* texts = frame->GridText();
    // One text switched on is enough to make the expression true, so all four have to be off.
    EXPECT_FALSE(texts->TopGridText() || texts->BottomGridText() || texts->LeftGridText() || texts->RightGridText());
}

TEST_F(VarPictureMapTest, TheRefreshRectangleReachesALegendOutsideTheMapAndAHundredBeyond) {
    // Brings the map info up to date first, because the legend's offsets below are worked out from
    // its rectangle.
    Picture->VYRA_RefreshMapInfo();
    const TRect map = Info()->MapLayoutRect;
    TQClass_VYRA_MapLegend* legend = Shown.Layout->Legend();
    // The width decides how far a legend reaches to the right: one that starts at 1800 ends at
    // 2100.
    legend->SetXWide(300);
    struct Case {
        bool Draw;
        qint16 X;
        qint16 Y;
        // The area expected before the margin of 100 is added on all sides.
        TRect Expected;
    };
    const TRect element{200, 200, 1800, 1400};
    // A legend that is not drawn is ignored, however far out it lies, and one inside the element
    // changes nothing. The offsets count from the map's corner: 100 - map.Left puts the legend's
    // left edge at 100 on the page. The last case reaches beyond the top and the right, and with
    // the margin it gives (100, -50, 2200, 1500).
    for (const Case& c : {Case{false, -500, -500, element}, Case{true, 100, 100, element},
                          Case{true, qint16(100 - map.Left), 100, TRect{100, 200, 1800, 1400}},
                          Case{true, qint16(1800 - map.Left), qint16(50 - map.Top), TRect{200, 50, 2100, 1400}}}) {
        legend->SetDrawLegend(c.Draw);
        legend->SetXOffset(c.X);
        legend->SetYOffset(c.Y);
        const TRect expected{c.Expected.Left - 100, c.Expected.Top - 100, c.Expected.Right + 100,
                             c.Expected.Bottom + 100};
        EXPECT_EQ(Picture->CalculateScreenRefreshRectangle(), expected) << c.Draw << " " << c.X << " " << c.Y;
        // The result is also kept in the picture, so the returned value and the stored one must
        // agree.
        EXPECT_EQ(Picture->ScreenRefreshRectangle, expected);
    }
}

TEST_F(VarPictureMapTest, ThePropertyTreeShowsTheMapLayoutUnderThePictureWhileAMapIsShown) {
    TQClass_Picture* picture = Picture->GetPicture();
    TQClass_PictureDataSource* source = Picture->GetDataSource();
    EXPECT_EQ(Picture->TreeViewUI_PictureOptions(*picture, *source), Shown.Layout);
    // Without a document there is no map, and the tree goes back to the drawing options of an
    // ordinary picture.
    source->CurrentADCObject = nullptr;
    EXPECT_EQ(Picture->TreeViewUI_PictureOptions(*picture, *source), picture->PictureDrawOptions());
    // The kind of source decides next: a bar code has an options object of its own.
    source->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
    EXPECT_EQ(Picture->TreeViewUI_PictureOptions(*picture, *source), picture->PictureBarCodeOptions());
}

// The object ids and conditions of a map's portal link offer the fields of its layer's shapes, taken when the map is
// prepared and when another layer is chosen.
TEST_F(VarPictureMapTest, APortalLinkOfTheMapOffersItsLayersFieldsAsMacros) {
    auto* link = dynamic_cast<TQClass_VYRA_MapObjectLink*>(
        Shown.Layout->MapObjectLinks()->AddClassToCollection(TQClass_VYRA_MapObjectLink::ClassNumber));
    ASSERT_NE(link, nullptr);
    // as a stored layout reads it: the layer is named, its fields are not known yet
    link->SetPVString(1, QStringLiteral("Boreholes"));
    // Edited here are both a condition and, below it, an object id on its portal page; the two
    // have to offer the same fields.
    TQClass_QLConditionLink* condition =
        link->QLConditionLinks()->AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$KIND$ = 'BH'"));
    TQClass_QLObjectID* objectID =
        condition->QLLink()->LinkGetPortalPage()->ObjectIDs()->AddObjectID(QStringLiteral("$ID$"));
    ASSERT_NE(objectID, nullptr);
    // Builds the parameter tree for the edited object and joins the texts of its nodes, so that an
    // empty tree gives an empty string. The loop ends at the first index without a node.
    auto offered = [&](TQ_Quarvo* AEdited) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Picture->BuildParameterTree(AEdited, 1, tree.get(), hint));
        QStringList texts;
        for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i)
            texts << node->Text();
        return texts.join(u'|');
    };
    const QString fields = QStringLiteral("Data fields|ID   [$ID$]|NAME   [$NAME$]|KIND   [$KIND$]|NOTE   [$NOTE$]");

    // The window's map has the site areas as a second layer. Preparing it is what fills in the
    // fields of the layer that the link names.
    ASSERT_TRUE(Picture->VYRA_RefreshMap(BoreholeMap(Package, WriteSiteAreas(Folder.path())).get(), MapID, false));
    EXPECT_EQ(offered(objectID), fields);
    EXPECT_EQ(offered(condition), fields);
    TStringList layers;
    // The names come in the order of the map's layers, one per line and each with a line end.
    link->GetMapLayerNames(layers);
    EXPECT_EQ(layers.Text(), QStringLiteral("Site areas\r\nBoreholes\r\n"));

    // another layer chosen on the link's page
    link->SetConnectionLayer(QStringLiteral("Site areas"));
    // Choosing a layer replaces the former fields at once, without another refresh of the map.
    EXPECT_EQ(offered(objectID), QStringLiteral("Data fields|ID   [$ID$]"));
    link->SetConnectionLayer(QStringLiteral("No such layer"));
    // For an unknown layer the heading is missing too, so nothing remains of the fields offered
    // before.
    EXPECT_EQ(offered(objectID), QString());
    // The layer is found although the case of its name differs.
    link->SetConnectionLayer(QStringLiteral("boreholes"));
    EXPECT_EQ(offered(objectID), fields);
}

TEST_F(VarPictureMapTest, TheQuickViewsMapRotationIsTheNorthArrowsAngle) {
    auto rotation = CreateRuntime<TQClass_QVC_MapRotation>();
    // The picture answers for this class itself, so it is the one that fills it and takes its
    // changes.
    EXPECT_EQ(Picture->QView_IAmQVClassHandler(rotation.get()), Picture);
    Shown.Layout->NorthArrow()->SetAngle(45);
    // Copies the arrow's angle into the quick view's object. The way back is a separate step:
    // setting the angle there changes the arrow only once QView_DoPropChange is called.
    ASSERT_TRUE(Picture->QView_PrepareConfigClass(rotation.get()));
    EXPECT_EQ(rotation->Angle(), 45);
    rotation->SetAngle(120);
    Picture->QView_DoPropChange(rotation.get(), 0);
    EXPECT_EQ(Shown.Layout->NorthArrow()->Angle(), 120);
}

TEST_F(VarPictureMapTest, AFormatLayoutShowsTheStoredMapInAPictureWithAMarginAndOneFrame) {
    // The flag ends up as the layout's use of the user centre; everything else has to be the same
    // in both rounds.
    for (const bool currentView : {true, false}) {
        auto document = CreateRoot<TQClass_Graphic>();
        document->SetIsLayout(true);
        // The sizes are in tenths of a millimetre, so 2970 x 2100 is A4 lying on its side.
        document->VYRA_PrepareFormatLayout(2970, 2100, true, QStringLiteral("A4 landscape"), currentView);
        EXPECT_EQ(document->GetPageSizeX(), 2970);
        EXPECT_EQ(document->GetPageSizeY(), 2100);
        EXPECT_EQ(document->Description(), QStringLiteral("A4 landscape"));
        ASSERT_EQ(document->GraphicObjects()->Count(), 1);
        // The page holds only a frame as wide as itself, and the picture is a child of that frame
        // and not of the page.
        auto* frame = dynamic_cast<TQClass_SObjectFrame*>(document->GraphicObjects()->ElementAt(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetBasic()->XWide(), 2970);
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(frame);
        ASSERT_EQ(children->Count(), 1);
        auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(children->ElementAt(0));
        ASSERT_NE(picture, nullptr);
        // A margin of 200 on each side: 2970 - 200 = 2770 and 2100 - 200 = 1900.
        EXPECT_EQ(picture->ExtR, (TRect{200, 200, 2770, 1900}));
        const TQClass_PictureDataSource* source = picture->GetDataSource();
        EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_adc);
        EXPECT_EQ(source->VarPictureSource(), TGraphVarPictureSource::gvps_adc);
        // A placeholder until a map is assigned; VYRA_AssignMap replaces it below.
        EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("Map"));
        auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(picture->GetVYRAMapLayout());
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->Extent()->UseUserCenter(), currentView);
        // Exactly one site plan frame, with its grid switched off like the one that
        // VYRA_AddSingleFrame adds.
        ASSERT_EQ(layout->Frames()->Count(), 1);
        EXPECT_FALSE(layout->Frames()->Frame(0)->Grid()->DrawHorizontalGrid());
        // the layout takes the map of the quick view
        auto owner = CreateRuntime<TQClass_DocumentItem>();
        auto map = CreateRuntime<TQClass_DocumentItem>();
        map->SetADC_ID(MapID);
        // The map is passed on by its id: the macro of the source then names the document with
        // 1207, and the same data source object as before shows the change.
        EXPECT_TRUE(document->VYRA_AssignMap(owner.get(), map.get(), 5));
        EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("%ADC_ID=1207"));
    }
}

} // namespace
} // namespace quarvo::test
