// The image log end to end: three generated PNG core pictures stored as documents of B1 in the document archive of
// an SQLite project database, with their borehole image descriptions, and the log fixture's layout with an image log
// beside the layer log opened on B1 in the graphics window of the real main window. Page 1 shows the header strip
// above the pictures, page 2 none (RepeatHeader off); each picture's colour lies on the rows its depths map to; a
// negative CutLeft draws from the picture's first column; a redraw reuses the cached page and a new calculation
// composes it again.
#include "logs/ImageLogFixture.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "support/ImagesMatch.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ImageLogThroughDatabaseTest : public ImageLogTest {
protected:
    // Page APage of the opened layout at one page unit per pixel, the image log alone.
    QImage DrawImageLog(TQClass_DrawLog& AColumn, int APage) {
        QImage page(2100, 2970, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        FGraphic->GraphicPage()->PageInformation.CurrentPage = APage;
        AColumn.DrawToDevice(&dc, nullptr, &world, TB1Layout<TFixedPictureLog>::DefaultOptions());
        return page;
    }
    // The page Y of a depth on its page.
    static int DepthY(TQClass_DrawLog& AColumn, double ADepth, int APage) {
        const double s = AColumn.INFO_GetScaleParams()->GetGraphicOutScaleUCS(QStringLiteral("m"));
        const TQClass_GraphicBasic& basic = *AColumn.GetBasic();
        return basic.YPos() + basic.BasePY() + int(std::lround((ADepth - AColumn.GetPageBeg(APage)) / s));
    }
};

TEST_F(ImageLogThroughDatabaseTest, TheStoredPicturesAreDrawnAtTheirDepthsWithTheHeaderOnPageOne) {
    const int b1 = AddB1WithCores();
    OpenList(b1, WriteImageLogList([](TQClass_LogBoreholeDocuments& ASettings) {
                 ASettings.SetCutLeft(-5);
                 ASettings.LogBoreholeDocumentsHeader()->SetDrawHeader(true);
                 ASettings.LogBoreholeDocumentsHeader()->SetRepeatHeader(false);
             }));
    TQClass_DrawLog* column = ImageLogColumn();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->CalcOK) << Problem(*column);
    ASSERT_TRUE(column->HasPict());
    EXPECT_EQ(column->GraphicADCs()->Documents()->Count(), 3) << "the three cores of the folder";
    TQClass_LogBoreholeDocuments& settings = *column->LogParams()->LogBoreholeDocuments();

    const QImage first = DrawImageLog(*column, 1);
    const int x = TImageLogLayout::ColumnX + 2;
    const int stripeX = x;
    const int bodyX = TImageLogLayout::ColumnX + TImageLogLayout::ColumnWide / 2;
    // each core's colour on the rows of its depths (page 1 is 0-5 m)
    for (const auto& [depth, color] :
         {std::pair{1.5, TCoreFixture::Colors[0]}, std::pair{4.0, TCoreFixture::Colors[1]}}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(first.pixelColor(bodyX, DepthY(*column, depth, 1)), color);
    }
    // CutLeft -5 shows the page image from its first column: the cores' yellow left stripe
    EXPECT_EQ(settings.NewLeft, 0);
    EXPECT_EQ(first.pixelColor(stripeX, DepthY(*column, 1.5, 1)), TCoreFixture::StripeColor);
    EXPECT_GT(settings.MaxCutLeft, 0);
    // the header strip of the first core directly above the column
    const int top = column->GetBasic()->YPos() + column->GetBasic()->BasePY();
    EXPECT_EQ(first.pixelColor(bodyX, top - 10), TCoreFixture::HeaderColor);
    EXPECT_EQ(first.pixelColor(x, top - 10), TCoreFixture::HeaderColor);

    const QImage second = DrawImageLog(*column, 2);
    EXPECT_EQ(second.pixelColor(bodyX, DepthY(*column, 7.5, 2)), TCoreFixture::Colors[2]);
    EXPECT_EQ(second.pixelColor(bodyX, top - 10), QColor(Qt::white)) << "RepeatHeader off: page 1 only";
}

TEST_F(ImageLogThroughDatabaseTest, ARedrawReusesTheCachedPageAndANewCalculationComposesItAgain) {
    const int b1 = AddB1WithCores();
    OpenList(b1, WriteImageLogList([](TQClass_LogBoreholeDocuments& ASettings) { ASettings.SetCutLeft(100000); }));
    TQClass_DrawLog* column = ImageLogColumn();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->CalcOK) << Problem(*column);
    TADCPictureLogPages& pages = column->GraphicADCs()->PictureLogPages;

    DrawImageLog(*column, 1);
    TQClass_LogBoreholeDocuments& settings = *column->LogParams()->LogBoreholeDocuments();
    EXPECT_EQ(settings.NewLeft, settings.MaxCutLeft) << "a CutLeft past the image ends the part at its right edge";
    ASSERT_EQ(pages.Count(), 1);
    TADCPictureLogPage* cached = pages.Item(0);
    const qint64 key = cached->PageImage->Image().cacheKey();
    DrawImageLog(*column, 1);
    ASSERT_EQ(pages.Count(), 1);
    EXPECT_EQ(pages.Item(0), cached);
    EXPECT_EQ(pages.Item(0)->PageImage->Image().cacheKey(), key) << "the same page image";

    // only the page in use is kept
    DrawImageLog(*column, 2);
    ASSERT_EQ(pages.Count(), 1);
    EXPECT_EQ(pages.Item(0)->Page, 2);

    QImage canvas(8, 8, QImage::Format_RGB32);
    QPainter painter(&canvas);
    TQuarvoDC dc(&painter);
    column->CalcDraw(&dc);
    EXPECT_EQ(pages.Count(), 0) << "a new calculation clears the cache";
    DrawImageLog(*column, 2);
    ASSERT_EQ(pages.Count(), 1);
    EXPECT_NE(pages.Item(0)->PageImage->Image().cacheKey(), key);
}

TEST_F(ImageLogThroughDatabaseTest, ThePageImageHasTheRowsTheDeviceShowsNotMore) {
    const int b1 = AddB1WithCores(TCoreFixture::TallRows);
    OpenList(b1, WriteImageLogList({}));
    TQClass_DrawLog* column = ImageLogColumn();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->CalcOK) << Problem(*column);
    // the window at zoom to page shows page 1 in far fewer rows than the cores give
    TADCPictureLogPages& pages = column->GraphicADCs()->PictureLogPages;
    ASSERT_EQ(pages.Count(), 1);
    EXPECT_LT(pages.Item(0)->PageImage->Height(), 2 * TCoreFixture::TallRows);
    QImage canvas(8, 8, QImage::Format_RGB32);
    QPainter painter(&canvas);
    TQuarvoDC dc(&painter);
    column->CalcDraw(&dc);
    const double pageStart = column->GetPageBeg(1);
    const double pageEnd = column->GetPageEnd(1);
    // 5 m of cores at TallRows a metre give the page 5 x TallRows rows; a device showing 300 rows gets 300
    TADCPictureLogPage* page = column->GetPictureLogPage(1, pageStart, pageEnd, 300);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageImage->Height(), 300);
    // a device showing more rows composes the page again, up to what the cores give
    page = column->GetPictureLogPage(1, pageStart, pageEnd, 100000);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageImage->Height(), 5 * TCoreFixture::TallRows);
}

TEST_F(ImageLogThroughDatabaseTest, WithoutPicturesOrWithoutALayerLogTheProblemSaysWhy) {
    const int b1 = AddB1WithCores();
    struct TCase {
        const char* Name;
        const char* Folder;
        bool WithLayerLog;
        bool HasPictures;
        quint16 Problem;
        quint16 Remedy;
    };
    for (const TCase& c : {TCase{"a macro that selects no picture", "Empty", true, false, 2880, 2882},
                           TCase{"no layer log in the frame", "Cores", false, true, 2910, 0}}) {
        SCOPED_TRACE(c.Name);
        OpenList(b1, WriteList(QString::fromLatin1(c.Name), [&](TQClass_SObjectFrame& AFrame) {
                     if (!c.WithLayerLog) AFrame.GroupObjects()->FreeAll();
                     auto* column = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawLog>();
                     Place(*column, TImageLogLayout::ColumnX, TImageLogLayout::ColumnWide);
                     TQClass_LogDataSource* source = column->LogParams()->LogDataSource();
                     source->SetDataSource(QStringLiteral(">DOC"));
                     source->SetDocumentSource(QStringLiteral("\\\\Documents\\") + QLatin1String(c.Folder));
                 }));
        TQClass_DrawLog* column = ImageLogColumn();
        ASSERT_NE(column, nullptr);
        EXPECT_FALSE(column->CalcOK);
        EXPECT_EQ(column->HasPict(), c.HasPictures);
        TQL_ProblemInfo problem;
        column->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, c.Problem);
        EXPECT_EQ(problem.TheLoesung, c.Remedy);
    }
}

} // namespace
} // namespace quarvo::test
