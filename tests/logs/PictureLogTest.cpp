// The picture log's composition of a page from archived borehole pictures: the depth order of the pictures, the
// overlap with a page, the usable columns, the horizontal placement, the size of the page image, the copy of one
// picture onto its rows of the page and the header strip.
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "support/QuarvoTest.h"

#include <QPainter>

#include <climits>
#include <memory>
#include <vector>

namespace quarvo::test {
namespace {

// A document item with a picture of AWidth x AHeight pixels, its upper half AUpper and its lower half ALower, for
// the depths ATop to ABottom.
std::unique_ptr<TQClass_DocumentItem> Picture(double ATop, double ABottom, int AWidth = 100, int AHeight = 100,
                                              QColor AUpper = Qt::red, QColor ALower = Qt::blue) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(ALower);
    QPainter(&image).fillRect(0, 0, AWidth, AHeight / 2, AUpper);
    auto picture = std::make_unique<TSJPGImage>();
    picture->BitmapToImage(image);
    item->ADC_PRDATA = std::move(picture);
    item->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    item->ADC_PicLogInfo->DepthTop = ATop;
    item->ADC_PicLogInfo->DepthBottom = ABottom;
    return item;
}

class PictureLogTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_LogBoreholeDocuments> Settings = CreateRoot<TQClass_LogBoreholeDocuments>();
};

TEST_F(PictureLogTest, OverlapOrderColumnsAndPlacement) {
    // a picture 2-3 and a page 3-4 do not overlap; pictures of equal depths never do
    double from = 0;
    double to = 0;
    EXPECT_FALSE(TADCSortedPictureLog::Overlap(3, 4, 2, 3, from, to));
    EXPECT_FALSE(TADCSortedPictureLog::Overlap(0, 4, 2, 2, from, to));
    // a picture whose bottom lies above its top has no range (the walk down the page would turn back)
    EXPECT_FALSE(TADCSortedPictureLog::Overlap(0.5, 2, 3, 1, from, to));
    ASSERT_TRUE(TADCSortedPictureLog::Overlap(2.5, 4, 2, 3, from, to));
    EXPECT_DOUBLE_EQ(from, 2.5);
    EXPECT_DOUBLE_EQ(to, 3);

    // usable columns
    struct Case {
        int PixLeft;
        int PixRight;
        bool Static;
        int PosLeft;
        int PosRight;
        int Left;
        int Right;
    };
    const Case cases[] = {
        {10, 0, false, 0, 0, 10, 100}, // PixRight 0: the image width
        {150, 0, false, 0, 0, 0, 100}, // PixLeft beyond the picture: all of it
        {0, 0, true, 60, 60, 0, 100},  // cuts that leave nothing are not made
        {0, 0, true, 10, 20, 10, 80},  // cuts that leave some
        {30, 20, false, 0, 0, 0, 100}, // an empty range: all of it
        // stored bounds and cuts at the ends of the 32-bit range: a range or a cut that no int can count is not used
        {-10, INT_MAX, false, 0, 0, 0, 100},
        {INT_MIN, 50, false, 0, 0, 0, 100},
        {0, 0, true, INT_MAX, 0, 0, 100},
        {0, 0, true, INT_MIN, INT_MIN, 0, 100},
        {0, 0, true, -200, INT_MIN + 200, 0, 100},
        {-1000, 50, true, -5, -5, -1005, 55},
    };
    for (const Case& c : cases) {
        auto item = Picture(0, 1);
        item->ADC_PicLogInfo->PixLeft = c.PixLeft;
        item->ADC_PicLogInfo->PixRight = c.PixRight;
        Settings->SetDisplayStatic(c.Static);
        Settings->SetPosLeft(c.PosLeft);
        Settings->SetPosRight(c.PosRight);
        int left = -1;
        int right = -1;
        Settings->GetLeftRight(*item, left, right, 100);
        EXPECT_EQ(left, c.Left) << c.PixLeft << " " << c.PosLeft;
        EXPECT_EQ(right, c.Right) << c.PixLeft << " " << c.PosLeft;
        if (c.PixRight == 0) {
            EXPECT_EQ(item->ADC_PicLogInfo->PixRight, 100);
        }
    }

    // horizontal placement of a part 100 rows high in a page image 100 wide
    struct Place {
        FitType Align;
        double Ratio;
        int Left;
        int Right;
    };
    const Place places[] = {
        {FitType::LeftLower, 2, 0, 50},    {FitType::UnFit, 2, 0, 50},         {FitType::RightUpper, 2, 50, 100},
        {FitType::Center, 2, 25, 75},      {FitType::Center, 0.5, 0, 100}, // wider than the image: clamped
        {FitType::LeftLower, 0.5, 0, 100}, {FitType::RightUpper, 0.5, 0, 100},
    };
    for (const Place& p : places) {
        Settings->SetAlign(p.Align);
        const TRect r = Settings->FitHorizontal({0, 0, 0, 100}, 100, 50, p.Ratio);
        EXPECT_EQ(r.Left, p.Left) << int(p.Align) << " " << p.Ratio;
        EXPECT_EQ(r.Right, p.Right) << int(p.Align) << " " << p.Ratio;
    }
    // a part wider than the page image, or MaxWidthScale: the full width
    Settings->SetAlign(FitType::LeftLower);
    EXPECT_EQ(Settings->FitHorizontal({0, 0, 0, 100}, 100, 150, 2).Right, 100);
    Settings->SetMaxWidthScale(true);
    EXPECT_EQ(Settings->FitHorizontal({0, 0, 0, 100}, 100, 50, 2).Right, 100);
}

TEST_F(PictureLogTest, PicturesInDepthOrderAndWalkingDownThePage) {
    auto a = Picture(1, 3);
    auto b = Picture(1, 2);
    auto c = Picture(1, 2);
    auto flat = Picture(0.5, 0.5, 500);
    auto d = Picture(0, 1);
    TADCSortedPictureLog log;
    for (TQClass_DocumentItem* item : {a.get(), b.get(), c.get(), flat.get(), d.get()}) log.Insert(item);
    // equal tops by bottom, equal tops and bottoms in insertion order
    const std::vector<TQClass_DocumentItem*> expected{d.get(), flat.get(), b.get(), c.get(), a.get()};
    ASSERT_EQ(log.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(log.At(i), expected[size_t(i)]) << i;
    // a picture of equal depths is skipped by the search and by the sizing, though it is the widest
    EXPECT_EQ(log.GetMaxWidthImage(*Settings), d.get());
    double start = 0;
    EXPECT_EQ(log.FindPicture(start, 2.5), d.get());
    EXPECT_DOUBLE_EQ(start, 1);
    EXPECT_EQ(log.FindPicture(start, 2.5), b.get());
    EXPECT_DOUBLE_EQ(b->ADC_PicLogInfo->OverFrom, 1);
    EXPECT_DOUBLE_EQ(b->ADC_PicLogInfo->OverTo, 2);
    EXPECT_EQ(log.FindPicture(start, 2.5), a.get());
    EXPECT_DOUBLE_EQ(a->ADC_PicLogInfo->OverFrom, 2);
    EXPECT_DOUBLE_EQ(a->ADC_PicLogInfo->OverTo, 2.5);
    EXPECT_EQ(log.FindPicture(start, 2.5), nullptr);
    // GetFirstPicture leaves the page start
    double first = 0;
    EXPECT_EQ(log.GetFirstPicture(first, 2.5), d.get());
    EXPECT_DOUBLE_EQ(first, 0);
    // items without a picture are not taken
    auto empty = CreateRoot<TQClass_DocumentItem>();
    log.Insert(empty.get());
    EXPECT_EQ(log.Count(), 5);
    log.DeleteAll();
    EXPECT_EQ(log.GetMaxWidthImage(*Settings), nullptr);
}

TEST_F(PictureLogTest, ThePageImageKeepsTheRowsPerDepthUnitUpToItsLimit) {
    // 200 columns and 300 rows per depth unit
    auto item = Picture(0, 1, 200, 300);
    TADCSortedPictureLog log;
    log.Insert(item.get());
    QImage page;
    log.PreparePageImage(page, *Settings, 0, 10);
    EXPECT_EQ(page.size(), QSize(200, 3000));
    // a limit of 300,000 pixels keeps the ratio of the page over the picture's width
    log.PreparePageImage(page, *Settings, 0, 10, 300000);
    EXPECT_EQ(page.height(), 2121); // rnd(sqrt(15 * 300000))
    EXPECT_EQ(page.width(), 141);   // rnd(2121 / 15)
    EXPECT_LE(double(page.width()) * page.height(), 300000);
    // the format of the picture
    EXPECT_EQ(page.format(), QImage::Format_RGB32);
    // no usable picture: the image stays
    TADCSortedPictureLog none;
    none.PreparePageImage(page, *Settings, 0, 10);
    EXPECT_EQ(page.width(), 141);
    // 2.6 rows of 200 columns (520 pixels) round to 3 rows, 600 pixels: within a limit of 599 the page keeps 2
    log.PreparePageImage(page, *Settings, 0, 2.6 / 300, 599);
    EXPECT_EQ(page.size(), QSize(200, 2));
    log.PreparePageImage(page, *Settings, 0, 2.6 / 300, 600);
    EXPECT_EQ(page.size(), QSize(200, 3));
}

TEST_F(PictureLogTest, APictureLandsOnTheRowsOfItsDepths) {
    // 0-2 m over 100 rows: red to 1 m, blue below; the page 0-4 m at 50 rows a metre
    auto item = Picture(0, 2, 100, 100);
    TADCSortedPictureLog log;
    log.Insert(item.get());
    QImage page;
    log.PreparePageImage(page, *Settings, 0, 4);
    ASSERT_EQ(page.size(), QSize(100, 200));
    double start = 0;
    TQClass_DocumentItem* found = log.FindPicture(start, 4);
    ASSERT_EQ(found, item.get());
    Settings->FillImage(*found, page, 0, 4);
    EXPECT_EQ(page.pixelColor(50, 25), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(50, 75), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(50, 150), QColor(Qt::white)) << "below the picture";
    // degenerate: no rows in the range, or a picture of equal depths, draw nothing
    QImage blank(100, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    item->ADC_PicLogInfo->OverTo = item->ADC_PicLogInfo->OverFrom;
    Settings->FillImage(*item, blank, 0, 4);
    auto flat = Picture(1, 1);
    flat->ADC_PicLogInfo->OverFrom = 1;
    flat->ADC_PicLogInfo->OverTo = 2;
    Settings->FillImage(*flat, blank, 0, 4);
    EXPECT_EQ(blank.pixelColor(50, 60), QColor(Qt::white));
}

TEST_F(PictureLogTest, TheHeaderStripAtThePicturesScale) {
    auto item = Picture(0, 2, 100, 100, Qt::green, Qt::blue);
    TADCPicLogInfo& info = *item->ADC_PicLogInfo;
    info.OverFrom = 0;
    info.OverTo = 2;
    TADCPictureLogPages pages;
    // no strip: no header
    Settings->AddHeader(item.get(), pages, 100, 200, 0, 4, TADCSortedPictureLog::MaxPageImagePixels);
    EXPECT_EQ(pages.Header, nullptr);
    // rows 0-10 of the picture; the picture shows 100 rows over 100 page rows, so the header is 10 rows high
    info.PixHeaderTop = 0;
    info.PixHeaderBottom = 10;
    Settings->AddHeader(item.get(), pages, 100, 200, 0, 4, TADCSortedPictureLog::MaxPageImagePixels);
    ASSERT_NE(pages.Header, nullptr);
    ASSERT_NE(pages.Header->HeaderImage, nullptr);
    EXPECT_EQ(pages.Header->HeaderImage->Height(), 10);
    EXPECT_EQ(pages.Header->HeaderImage->Width(), 100);
    EXPECT_EQ(Settings->LogBoreholeDocumentsHeader()->Pixel, 10);
    EXPECT_EQ(pages.Header->HeaderImage->Image().pixelColor(5, 5), QColor(Qt::green));
    // a header above the limit of pixels is left out: the strip of 10 rows needs 1,000
    TADCPictureLogPages limited;
    Settings->AddHeader(item.get(), limited, 100, 200, 0, 4, 999);
    EXPECT_EQ(limited.Header, nullptr);
    Settings->AddHeader(item.get(), limited, 100, 200, 0, 4, 1000);
    EXPECT_NE(limited.Header, nullptr);
    // on a page of 192 rows the strip is 9.6 rows, allocated as 10: 1,000 pixels, not 960
    TADCPictureLogPages rounded;
    Settings->AddHeader(item.get(), rounded, 100, 192, 0, 4, 999);
    EXPECT_EQ(rounded.Header, nullptr);
    Settings->AddHeader(item.get(), rounded, 100, 192, 0, 4, 1000);
    ASSERT_NE(rounded.Header, nullptr);
    EXPECT_EQ(rounded.Header->HeaderImage->Height(), 10);
    // strip rows at the ends of the 32-bit range: no header, and no wrapped number of rows
    TADCPictureLogPages extreme;
    info.PixHeaderTop = INT_MIN;
    info.PixHeaderBottom = INT_MAX;
    Settings->AddHeader(item.get(), extreme, 100, 200, 0, 4, TADCSortedPictureLog::MaxPageImagePixels);
    EXPECT_EQ(extreme.Header, nullptr);
    EXPECT_EQ(Settings->LogBoreholeDocumentsHeader()->Pixel, INT_MAX);
    info.PixHeaderTop = 0;
    info.PixHeaderBottom = 10;
    // log information that gives the picture one row for 10 km stretches the strip to 5 million rows on a page of
    // 50 rows a metre (500 million pixels)
    TADCPictureLogPages stretched;
    info.PixBottom = 1;
    info.DepthBottom = 10000;
    Settings->AddHeader(item.get(), stretched, 100, 200, 0, 4, TADCSortedPictureLog::MaxPageImagePixels);
    EXPECT_EQ(stretched.Header, nullptr);
    info.PixBottom = 0;
    info.DepthBottom = 2;
    // a selection that leaves nothing: no new header
    TADCPictureLogPages other;
    Settings->LogBoreholeDocumentsHeader()->SetUserSelection(true);
    Settings->LogBoreholeDocumentsHeader()->SetPosTop(5);
    Settings->LogBoreholeDocumentsHeader()->SetPosBottom(5);
    Settings->AddHeader(item.get(), other, 100, 200, 0, 4, TADCSortedPictureLog::MaxPageImagePixels);
    EXPECT_EQ(other.Header, nullptr);
}

} // namespace
} // namespace quarvo::test
