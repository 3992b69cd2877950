// The graphic page and its paper: the projection to world coordinates and back with its rounding, the coordinate
// texts of the status bar, the view history, paper sizes with their identifiers, orientation and validation, the
// merged choice list of the page parameters and the page size in tenths of a millimetre.
#include "core/TTQ_ValidInfo.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_PageParams.h"
#include "support/QuarvoTest.h"

#include <limits>

namespace quarvo::test {
namespace {

using GraphicPageTest = QuarvoTest;

TEST_F(GraphicPageTest, TheProjectionMapsPageToWorldAndBack) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    EXPECT_DOUBLE_EQ(page->GetWX(2100), 21.0);
    EXPECT_EQ(page->GetPX(21.0), 2100);
    EXPECT_DOUBLE_EQ(page->GetWY(-50), -0.5);
    // a mirrored x axis around page x 1000
    TQClass_ProjectionParams* p = page->ProjectionParams();
    p->SetXDirectionRight(false);
    p->SetPaperPosX(1000);
    EXPECT_DOUBLE_EQ(page->GetWX(1200), -2.0);
    EXPECT_EQ(page->GetPX(-2.0), 1200);
    // quotients of exactly .5 go to the even neighbour
    p->SetXDirectionRight(true);
    p->SetScaleX(1);
    EXPECT_EQ(page->GetPX(12.5), 1012);
    EXPECT_EQ(page->GetPX(13.5), 1014);
    // a stored scale of 0 answers the reference point, huge world values saturate
    p->SetScaleY(0);
    EXPECT_EQ(page->GetPY(5.0), 0);
    EXPECT_EQ(page->GetPX(1e300), std::numeric_limits<qint32>::max());
    EXPECT_EQ(page->GetPX(-1e300), std::numeric_limits<qint32>::min());
    TTQ_ValidInfo info;
    EXPECT_FALSE(p->ClassIsValid(p, info));
    EXPECT_EQ(info.ErrorNumber, 5109);
}

TEST_F(GraphicPageTest, CoordinateTextsChooseTheirUnit) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    // projection off: the page value in the default unit
    EXPECT_EQ(page->GetKoordTxt(2970, 0, page->SizeUnits()), ": 29.70 cm");
    EXPECT_EQ(page->GetPagePosXTxt(2100), " Pos X: 21.00 cm");
    page->ProjectionParams()->SetUseProjection(true);
    struct Case {
        double World;
        const char* Text;
    };
    for (const Case& c : {Case{250, ": 2.50 m"}, Case{100, ": 100.00 cm"}, Case{0.5, ": 0.50 cm"},
                          Case{-250000, ": -2.50 km"}})
        EXPECT_EQ(page->GetKoordTxt(0, c.World, page->SizeUnits()), QString::fromUtf8(c.Text)) << c.World;
    // the position unit divides by 100 and has no name
    EXPECT_EQ(page->GetKoordTxt(0, 2100, page->PositionUnits()), ": 21.00 ");
    // the readout: a cursor has no size texts, a circle a radius but no height
    page->ObjPosPoint.ObjPointType = TQL_ObjPType::PPT_Curs;
    page->ObjPosPoint.ObjPointWX1 = 300;
    EXPECT_EQ(page->GetPosXTxt(), " Cur X: 3.00 ");
    EXPECT_EQ(page->GetWideXTxt(), QString());
    page->ObjPosPoint.ObjPointType = TQL_ObjPType::PPT_Circ;
    page->ObjPosPoint.ObjPointWX2 = 250;
    EXPECT_EQ(page->GetPosXTxt(), " Pos X: 3.00 ");
    EXPECT_EQ(page->GetWideXTxt(), " Radius: 2.50 m");
    EXPECT_EQ(page->GetWideYTxt(), QString());
    page->ObjPosPoint.ObjPointType = TQL_ObjPType::PPT_Line;
    EXPECT_EQ(page->GetWideYTxt(), " End Y: 0.00 cm");
}

TEST_F(GraphicPageTest, TheViewHistoryGoesBackAndForward) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    // one view at half the page
    ASSERT_EQ(page->PageViews()->Count(), 1);
    EXPECT_EQ(page->PageViews()->ViewAt(0)->CenterX(), 1050);
    EXPECT_EQ(page->PageViews()->ViewAt(0)->CenterY(), 1485);
    qint32 x = -1, y = -1;
    double zoom = -1;
    EXPECT_FALSE(page->GetViewPrev(x, y, zoom));
    EXPECT_FALSE(page->GetViewNext(x, y, zoom));
    EXPECT_EQ(x, -1);
    page->AddView(10, 10, 2);
    page->AddView(10, 10, 2);   // the same view again is not added
    page->AddView(20, 20, 2);
    page->AddView(30, 30, 2);
    EXPECT_EQ(page->PageViews()->Count(), 4);
    EXPECT_TRUE(page->GetViewPrev(x, y, zoom));
    EXPECT_TRUE(page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(x, 10);
    EXPECT_TRUE(page->GetViewNext(x, y, zoom));
    EXPECT_EQ(x, 20);
    EXPECT_TRUE(page->GetViewPrev(x, y, zoom));
    // a new view after going back drops the two later ones
    page->AddView(40, 40, 1);
    EXPECT_EQ(page->PageViews()->Count(), 3);
    EXPECT_EQ(page->ActivePageView(), 2);
    EXPECT_FALSE(page->GetViewNext(x, y, zoom));
    // at most 16 views: the oldest goes
    for (int i = 0; i < 20; ++i) page->AddView(100 + i, 0, 1);
    EXPECT_EQ(page->PageViews()->Count(), 16);
    EXPECT_EQ(page->PageViews()->ViewAt(0)->CenterX(), 104);
    EXPECT_EQ(page->ActivePageView(), 15);
}

TEST_F(GraphicPageTest, AStoredActiveViewBeyondTheListIsLowered) {
    auto page = CreateRoot<TQClass_GraphicPage>();
    page->AddView(10, 10, 2);
    page->SetPVByte(8, 9);
    auto loaded = CreateRoot<TQClass_GraphicPage>();
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    page->SaveQuarvoClassToStream(stream);
    stream.seek(0);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->PageViews()->Count(), 2);
    EXPECT_EQ(loaded->ActivePageView(), 1);
}

TEST_F(GraphicPageTest, PaperSizesIdentifyTurnAndValidate) {
    auto sizes = CreateRoot<TQClass_PaperSizes>();
    TQClass_PaperSize* a4 = sizes->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    EXPECT_EQ(a4->Ident(), "21000+29700");
    EXPECT_TRUE(a4->SetPageAlign(true));
    EXPECT_DOUBLE_EQ(a4->Width(), 29.7);
    EXPECT_EQ(a4->Ident(), "21000+29700");
    EXPECT_FALSE(a4->SetPageAlign(true));
    EXPECT_TRUE(a4->SetPageAlign(false));
    EXPECT_EQ(sizes->Find(29.7, 21), nullptr);
    EXPECT_EQ(sizes->Find(21, 29.7), a4);
    EXPECT_EQ(sizes->GetIndexByIdent(QStringLiteral("21+29")), -1);
    EXPECT_EQ(sizes->GetIndexByIdent(QStringLiteral("21000+29700")), 0);
    for (double width : {0.0, -5.0}) {
        a4->SetWidth(width);
        TTQ_ValidInfo info;
        EXPECT_FALSE(a4->CheckClassValid(info, false)) << width;
        EXPECT_EQ(info.ErrorMessage, "The height and width values must be greater than zero.");
    }
    EXPECT_EQ(sizes->GetUserClassName(), "Paper formats");
    a4->SetName(QString());
    EXPECT_EQ(a4->GetUserClassName(), "Format");
}

TEST_F(GraphicPageTest, TheChoiceListMergesSystemAndGraphicSizes) {
    auto graphicList = CreateRoot<TQClass_PaperSizes>();
    graphicList->AddPaperSize(QStringLiteral("My A4"), 29.7, 21);   // a system size, turned
    graphicList->AddPaperSize(QStringLiteral("Poster"), 50, 70);
    auto graphicPaper = CreateRoot<TQClass_PaperSize>();
    graphicPaper->SetName(QString());
    graphicPaper->SetWidth(70);
    graphicPaper->SetHeight(50);   // the poster again, from the page itself
    auto choice = CreateRoot<TQClass_PaperSizes>();
    choice->PrepareForQVC(graphicList.get(), graphicPaper.get());
    EXPECT_EQ(choice->Count(), 23);
    int posters = 0;
    for (int i = 0; i < choice->Count(); ++i) {
        const TQClass_PaperSize* size = choice->PaperSizeAt(i);
        if (size->Name() == "A4") {
            EXPECT_TRUE(size->IsInGraphic());
        }
        if (size->Ident() == "50000+70000") {
            ++posters;
            EXPECT_TRUE(size->IsGraphicOnly);
            EXPECT_TRUE(size->IsInGraphic());
        }
    }
    EXPECT_EQ(posters, 1);
    EXPECT_TRUE(choice->HasGraphicOnlyPaperSize());
    EXPECT_FALSE(graphicPaper->IsUserDefined());   // it matched the poster, which is not "User-defined"
    // sorted by upper-case name
    EXPECT_EQ(choice->PaperSizeAt(0)->Name(), "4 x 6 Card");
    // a size of the page that no list has comes in as "Custom", user-defined
    auto odd = CreateRoot<TQClass_PaperSize>();
    odd->SetName(QString());
    odd->SetWidth(11);
    odd->SetHeight(13);
    choice->AddGraphicPaperSize(odd.get());
    EXPECT_EQ(choice->PaperSizeAt(choice->Count() - 1)->Name(), "Custom");
    EXPECT_TRUE(choice->PaperSizeAt(choice->Count() - 1)->IsUserDefined());
    EXPECT_TRUE(choice->PaperSizeAt(choice->Count() - 1)->IsGraphicOnly);
}

TEST_F(GraphicPageTest, ThePageSizeIsThePaperInTenthsOfAMillimetre) {
    auto params = CreateRoot<TQClass_PageParams>();
    EXPECT_EQ(params->PageSizeX(), 2100);
    EXPECT_EQ(params->PageSizeY(), 2970);
    EXPECT_EQ(params->DefaultPageFormat(), 9);
    struct Case {
        double Width;
        qint32 PageSizeX;
    };
    for (const Case& c : {Case{20.125, 2012}, Case{20.375, 2038}, Case{21, 2100}, Case{1e12, 2147483647}}) {
        params->PaperSize()->SetWidth(c.Width);
        EXPECT_EQ(params->PageSizeX(), c.PageSizeX) << c.Width;
    }
    params->SetDefaultPageSizes(1, true);
    EXPECT_EQ(params->PageSizeX(), 2970);
    EXPECT_EQ(params->PageSizeY(), 2100);
    for (int index : {6, 7, -1}) {
        params->SetDefaultPageSizes(index, false);
        EXPECT_EQ(params->PageSizeX(), 2970) << index;
    }
    params->SetDefaultPageSizes(0, false);
    EXPECT_EQ(params->PageSizeX(), 1480);
    // the older fields are written before every store: code and orientation, 255 without a match
    params->SetPageSize(2970, 2100);
    params->BeforeTQStore();
    EXPECT_EQ(params->OldPageFormat(), 9);
    EXPECT_TRUE(params->OldPageLandscape());
    params->SetPageSize(5940, 8410);
    params->BeforeTQStore();
    EXPECT_EQ(params->OldPageFormat(), quint8(-11 & 0xFF));
    params->SetPageSize(1234, 5678);
    params->BeforeTQStore();
    EXPECT_EQ(params->OldPageFormat(), 255);
    EXPECT_EQ(params->GetPVInt32(3), 1234);
}

TEST_F(GraphicPageTest, AnOlderLayoutGetsItsPaperFromTheStoredPageSize) {
    // only the older fields 1 to 4, as an older program stored them
    auto older = CreateRoot<TQClass_PageParams>();
    older->SetPVInt32(3, 4200);
    older->SetPVInt32(4, 2970);
    older->FreeObject(5);
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    older->SaveQuarvoClassToStream(stream);
    stream.seek(0);
    auto loaded = CreateRoot<TQClass_PageParams>();
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->PageSizeX(), 4200);
    EXPECT_EQ(loaded->PageSizeY(), 2970);
}

TEST_F(GraphicPageTest, PixelsAndPageUnits) {
    EXPECT_EQ(PixelsToPage(96, 96), 254);
    EXPECT_EQ(PageToPixels(96, 254), 96);
    EXPECT_EQ(PageToPixels(300, 2100), 2480);
}

} // namespace
} // namespace quarvo::test
