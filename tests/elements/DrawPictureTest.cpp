// The picture element: its class and kind, what it shows on which page of its document list, the search of picture
// files by name, the error frames and problem texts, bar codes, frame-query renaming, sizing to the page and to a
// portal resolution, nested graphics up to their depth limit, archive documents read once through the layout's cache,
// the element answering its data source's property page, and a layout with pictures drawn, stored and drawn again
// identically.
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Class data of a table that draws its preview as a filled rectangle in the pen's colour.
class PreviewClassData : public TQ_Quarvo {
    QUARVO_CLASS(PreviewClassData, TQ_Quarvo)
public:
    bool HasClassEditPreview() const override { return true; }
    // This number turns up as the prefix of the table's entry in the lists of drawable sources.
    int GetImageIndex() const override { return 77; }
    void DrawClassEditPreview(QPainter* DrawDC, const TRect& DestinationRectangle,
                              const TTG_ClassPreviewOptions& ClassPreviewOptions) override {
        // Keeps the options of the latest call, so the test can tell whether the preview was drawn
        // at all and for which purpose.
        SeenOptions = ClassPreviewOptions;
        // Takes the colour from the painter's pen, so the filled area shows which line style the
        // picture element passed on.
        DrawDC->fillRect(ToQRect(DestinationRectangle), DrawDC->pen().color());
    }
    // Static because the instance belongs to the table. It outlives each drawing, so a test has to
    // clear it before it looks for a new call.
    static inline TTG_ClassPreviewOptions SeenOptions;
};
QUARVO_CLASS_IMPL(PreviewClassData)

// A picture element that answers a database of its own, as one in an object frame does.
class ArchivePicture : public TQClass_DrawPicture {
    QUARVO_CLASS(ArchivePicture, TQClass_DrawPicture)
public:
    // Stands in for the database that a surrounding object frame would supply; with null the
    // element has none.
    TQClass_Database* GetDATA_Database() override { return Database; }
    TQClass_Database* Database = nullptr; // not owned
};
QUARVO_CLASS_IMPL(ArchivePicture)

QByteArray FilledPng(int W, int H, QColor AColour) {
    // Encoded in memory, so the same bytes can be written to a file or embedded as picture data.
    // RGB32 has no transparency, which keeps the colours exact for the pixel checks.
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(AColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The object as it would be stored, used to put a whole graphic inside a picture element as its
// data.
QByteArray StreamOf(TQ_Quarvo& AObject) {
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    AObject.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// A layout of A4 (2100 by 2970 page units) drawn at ten page units a pixel.
class DrawPictureTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The palettes are global and may exist already from an earlier test, so they are created
        // just when absent.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Prepare(*Layout);
    }
    // Static, because tests with their own layouts need the same setup. Elements are put on layer
    // 1, and the visibility table is what drawing consults for the layers.
    static void Prepare(TQClass_Graphic& ALayout) {
        ALayout.SetIsLayout(true);
        ALayout.GraphicLayers()->Layers()->CreateVisTab();
    }

    // Returns the full path, which the tests pass on as document name or file name. The file
    // disappears with the temporary directory at the end of the test.
    QString Write(const QString& AName, const QByteArray& ABytes) {
        const QString path = Dir.filePath(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }

    // Takes edges and hands the element a position and a size: {200, 200, 1000, 1000} becomes 800
    // by 800 at 200, 200.
    static TQClass_DrawPicture* AddPicture(TQClass_Graphic& ALayout, const TRect& ABounds) {
        auto* element = AddTestChild<TQClass_DrawPicture>(ALayout.GraphicObjects());
        element->SetElementPosition(ABounds.Left, ABounds.Top, ABounds.Right - ABounds.Left,
                                    ABounds.Bottom - ABounds.Top);
        element->GetBasic()->SetLayer(1);
        return element;
    }
    TQClass_DrawPicture* AddPicture(const TRect& ABounds) { return AddPicture(*Layout, ABounds); }

    // Maps the page of 2100 by 2970 units onto 210 by 297 pixels, so page coordinates divided by
    // ten are pixel coordinates. The destination matters because error frames are for the screen
    // and not for the printer.
    static QImage Render(TQClass_Graphic& ALayout, TQL_DestType ADestination = TQL_DestType::QLDT_Screen) {
        QImage image(210, 297, QImage::Format_RGB32);
        // The image starts uninitialised; white makes untouched areas recognisable as paper.
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = ADestination;
        ALayout.StretchDraw(dc, options, TRect{0, 0, 210, 297}, false);
        return image;
    }
    QImage Render(TQL_DestType ADestination = TQL_DestType::QLDT_Screen) { return Render(*Layout, ADestination); }

    // Replaces the whole list, which belongs to the element from then on. It is run-time data and
    // is not stored with the layout, so a loaded picture needs it again.
    static void SetDocuments(TQClass_DrawPicture& AElement, const QStringList& ANames) {
        auto documents = CreateRoot<TQClass_DocumentItems>();
        for (const QString& name : ANames) documents->AddItem()->SetADC_NAME(name);
        AElement.GraphicADCs->ADCList = std::move(documents);
    }
    // Pages count from 1 and select the document of the same position.
    void SetPage(int APage) { Layout->GraphicPage()->PageInformation.CurrentPage = APage; }

    // Allows less than 40 of difference in each channel, so smoothing and scaling at edges do not
    // break a check while the pure test colours stay distinct.
    static bool IsColour(QColor APixel, QColor AColour) {
        return std::abs(APixel.red() - AColour.red()) < 40 && std::abs(APixel.green() - AColour.green()) < 40 &&
               std::abs(APixel.blue() - AColour.blue()) < 40;
    }
    // Whether any pixel on the outline of the rectangle (pixels) has the colour.
    static bool FrameHas(const QImage& AImage, const QRect& ARect, QColor AColour) {
        // Goes along the top row and then down the left column; one hit is enough, so a dashed or
        // partly covered frame is found too.
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            if (IsColour(AImage.pixelColor(x, ARect.top()), AColour)) return true;
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            if (IsColour(AImage.pixelColor(ARect.left(), y), AColour)) return true;
        return false;
    }

    // Declared before the layout, so the layout is destroyed first and its files still exist until
    // then.
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
};

TEST_F(DrawPictureTest, IsClass148OfKind27WithItsPictureAndNames) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(148), TQClass_DrawPicture::Class());
    auto element = CreateRoot<TQClass_DrawPicture>();
    EXPECT_EQ(int(element->GetBasic()->GetIdent()), 27);
    ASSERT_NE(element->GetPicture(), nullptr);
    EXPECT_EQ(element->TreeViewUI_DefaultClass(), element->GetPicture()->PictureDataSource());
    // Without a name of its own the element shows the class name; the name given below takes its
    // place.
    EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Image"));
    element->GetBasic()->SetElementName(QStringLiteral("Site photo"));
    EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Site photo"));
    EXPECT_EQ(element->GetImageIndex(), 47);
    ASSERT_NE(element->GraphicADCs, nullptr);
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.MissingNames.contains(QLatin1String("TQClass_DrawPicture")));
}

// The two elements cover the pixels 20 to 100 and 120 to 200. A picture fills its centre with red,
// while the missing file leaves a red outline round an empty, white middle.
TEST_F(DrawPictureTest, ARedPictureFileShowsRedAtItsPlaceAndAMissingFileARedFrame) {
    const QString red = Write(QStringLiteral("Red.png"), FilledPng(10, 10, Qt::red));
    TQClass_DrawPicture* shown = AddPicture({200, 200, 1000, 1000});
    SetDocuments(*shown, {red});
    TQClass_DrawPicture* missing = AddPicture({1200, 1200, 2000, 2000});
    // Neither extension nor file exists, so the search by name ends without a result.
    SetDocuments(*missing, {Dir.filePath(QStringLiteral("Nowhere"))});

    const QImage image = Render();
    EXPECT_TRUE(IsColour(image.pixelColor(60, 60), Qt::red));
    EXPECT_TRUE(IsColour(image.pixelColor(10, 10), Qt::white));
    EXPECT_TRUE(shown->LastDrawOK);
    EXPECT_FALSE(missing->LastDrawOK);
    EXPECT_TRUE(FrameHas(image, QRect(120, 120, 80, 80), Qt::red));
    EXPECT_TRUE(IsColour(image.pixelColor(160, 160), Qt::white));

    TQL_ProblemInfo info;
    missing->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_TRUE(info.TheProblemStr.contains(QStringLiteral("No image file with the name"))) << info.TheProblemStr;
    EXPECT_EQ(info.TheLoesung, 3164);
    // The same info still holds problem 1 from the missing picture, so the call has to overwrite
    // it.
    shown->GetProblemInfo(info);
    EXPECT_NE(info.TheProblem, 1);
}

TEST_F(DrawPictureTest, AFileNameWithoutExtensionPrefersMetafileThenGraphicThenPicture) {
    auto nested = CreateRoot<TQClass_Graphic>();
    struct Case {
        QStringList Files;
        TGraphPictureType Kind;
    };
    // Each row adds a file of a higher rank beside the lower ones, with its own letter so that the
    // rows do not find each other's files.
    const Case cases[] = {
        {{QStringLiteral("A.PNG")}, TGraphPictureType::gpt_mcm},
        {{QStringLiteral("B.PNG"), QStringLiteral("B.QGF")}, TGraphPictureType::gpt_quarvo},
        {{QStringLiteral("C.PNG"), QStringLiteral("C.QGF"), QStringLiteral("C.EMF")}, TGraphPictureType::gpt_metafile},
    };
    for (const Case& c : cases) {
        for (const QString& file : c.Files) {
            // The graphic has to be a real stored one because it is loaded and prepared, unlike
            // the metafile, whose bytes merely have to be stored.
            if (file.endsWith(QLatin1String(".QGF")))
                nested->SaveToFile(Dir.filePath(file));
            else
                Write(file, file.endsWith(QLatin1String(".PNG")) ? FilledPng(2, 2, Qt::red) : QByteArray("EMF"));
        }
        auto element = CreateRoot<TQClass_DrawPicture>();
        // Just the letter, as in "A" for A.PNG, so the extension has to be found by the search.
        const QString name = Dir.filePath(c.Files.first().left(1));
        element->CheckLoadGraphDisplayFile(name);
        // a metafile is stored, then cannot be prepared: 2816 with the file found
        EXPECT_EQ(element->GetDataSource()->PictureType(), c.Kind) << name.toStdString();
        if (c.Kind == TGraphPictureType::gpt_metafile) {
            EXPECT_TRUE(element->GraphicADCs->ActProblem.contains(QStringLiteral("C.EMF")))
                << element->GraphicADCs->ActProblem;
            // The failed preparation must not lose the data: the bytes of the file are kept in the
            // picture.
            EXPECT_EQ(element->GetDataSource()->PictureData()->Bytes(), QByteArray("EMF"));
        } else {
            EXPECT_TRUE(element->GraphicADCs->ActProblem.isEmpty()) << element->GraphicADCs->ActProblem;
        }
    }
}

TEST_F(DrawPictureTest, TheDocumentOfThePageOrTheSingleDocumentOnEveryPage) {
    const QString red = Write(QStringLiteral("Red.png"), FilledPng(2, 2, Qt::red));
    const QString green = Write(QStringLiteral("Green.png"), FilledPng(2, 2, Qt::green));
    TQClass_DrawPicture* element = AddPicture({0, 0, 2100, 2970});
    SetDocuments(*element, {red, green, red});
    // Page 2 of three documents shows the second, the green one between two red ones, so an offset
    // by one would show red.
    SetPage(2);
    EXPECT_TRUE(IsColour(Render().pixelColor(100, 150), Qt::green));
    // There is no fifth document in the list of three. The problem text is set and the name of the
    // file loaded before is cleared.
    SetPage(5);
    element->PreparePictureElement();
    EXPECT_EQ(element->GraphicADCs->ActProblem, GetText(1029));
    EXPECT_TRUE(element->GraphicADCs->LastLoadedFile.isEmpty());

    SetDocuments(*element, {green});
    // A single document is shown on page 3 too, as long as the option below is left on. Switched
    // off, the list has nothing for page 3 and the same problem as above appears.
    SetPage(3);
    element->PreparePictureElement();
    EXPECT_TRUE(element->GraphicADCs->ActProblem.isEmpty());
    EXPECT_EQ(element->GraphicADCs->LastLoadedFile, green);
    element->GetDataSource()->SetShowSingleDocOnEveryPage(false);
    element->PreparePictureElement();
    EXPECT_EQ(element->GraphicADCs->ActProblem, GetText(1029));
}

// Follows one document through two pictures: the first has the content read from the file into the
// layout's cache, and the second has to be served from there. The print icon setting is per
// picture, although both show the same document.
TEST_F(DrawPictureTest, AnArchiveDocumentIsReadOnceForAllPicturesAndTakesThePrintIconSetting) {
    const QString file = Write(QStringLiteral("Core.png"), FilledPng(2, 2, Qt::red));
    auto database = CreateRoot<TQClass_Database>();
    // the layout's cache holds the document as its object's set was read: without content
    TQClass_DocumentItem* cached = Layout->DOCUMENTS_GetADCObjectsCache()
                                       ->AddDocumentsOfObject(QStringLiteral("ABC123"), QStringLiteral("PROJECT"))
                                       ->GetDocumentItems()
                                       ->AddItem();
    cached->SetADC_ID(17);
    cached->SetADC_NAME(QStringLiteral("Core"));
    cached->SetADC_TYPE(QStringLiteral("PNG"));
    cached->SetADC_FILE(file);
    // two pictures whose lists were copied from the cache before anything was read
    const auto addPicture = [&] {
        auto* element = AddTestChild<ArchivePicture>(Layout->GraphicObjects());
        element->SetElementPosition(0, 0, 500, 500);
        element->GetBasic()->SetLayer(1);
        element->Database = database.get();
        // This kind makes the element resolve its document through the cache and the database.
        element->GetDataSource()->SetPictureType(TGraphPictureType::gpt_adc);
        auto documents = CreateRoot<TQClass_DocumentItems>();
        // A copy, so each list has its own item without content; what is read later reaches the
        // cached item and not these copies by itself.
        documents->AddClassCopyToCollection(cached);
        element->GraphicADCs->ADCList = std::move(documents);
        return element;
    };
    ArchivePicture* first = addPicture();
    ArchivePicture* second = addPicture();
    // The elements belong to the fixture's layout and outlive the local database. The guard runs
    // before the database is destroyed and clears both pointers, also when an ASSERT leaves the
    // test early.
    const auto unlink = qScopeGuard([&] { first->Database = second->Database = nullptr; });
    const auto shown = [](const ArchivePicture* AElement) {
        return dynamic_cast<TQClass_DocumentItem*>(AElement->GetDataSource()->CurrentADCObject);
    };
    // Set on one of the two pictures only, so a setting that leaked through the shared cache would
    // show on the other.
    second->GetDataSource()->SetPrintIcon(true);

    first->CalcDraw();
    EXPECT_TRUE(first->GraphicADCs->ActProblem.isEmpty()) << first->GraphicADCs->ActProblem;
    ASSERT_TRUE(cached->ADC_DATA) << "the content read for the first picture stays in the cache";
    // the second picture is shown from the cache, so the file is not needed any more
    ASSERT_TRUE(QFile::remove(file));
    // With the file gone, reading it again would end in a problem text.
    second->CalcDraw();
    EXPECT_TRUE(second->GraphicADCs->ActProblem.isEmpty()) << second->GraphicADCs->ActProblem;
    ASSERT_TRUE(shown(second));
    // The cached content is not enough for drawing; the document shown must also have its prepared
    // image.
    EXPECT_TRUE(dynamic_cast<const TSJPGImage*>(shown(second)->ADC_PRDATA.get()));

    // The two flags differ at the same time, which requires a separate document item for each
    // picture.
    EXPECT_FALSE(shown(first)->ADC_PRINTICON);
    EXPECT_TRUE(shown(second)->ADC_PRINTICON);
    // the setting reaches the document also without a database
    second->Database = nullptr;
    second->GetDataSource()->SetPrintIcon(false);
    second->CalcDraw();
    EXPECT_FALSE(shown(second)->ADC_PRINTICON);
}

// The data source passes questions from its property page on to the element that contains it, for
// the plain and the variable picture alike. A data source without such an element has to answer
// for itself.
TEST_F(DrawPictureTest, TheDataSourcesPropertyPageAsksThePictureElement) {
    TQClass_DrawPicture* element = AddPicture(TRect{0, 0, 50, 50});
    auto* variable = AddTestChild<TQClass_DrawVarPicture>(Layout->GraphicObjects());
    EXPECT_EQ(element->GetDataSource()->GetFrameInfoHandler(), element);
    EXPECT_EQ(variable->GetDataSource()->GetFrameInfoHandler(), variable);
    // a picture of its own, as in a layout list, answers itself
    auto picture = CreateRoot<TQClass_Picture>();
    EXPECT_EQ(picture->PictureDataSource()->GetFrameInfoHandler(), picture->PictureDataSource());
}

// The colour of the frame tells the kind of failure: blue for an empty picture, magenta for a
// source that yields nothing, and red for data that cannot be shown. The printer output stays free
// of these frames.
TEST_F(DrawPictureTest, ErrorFramesByKindAndNoneOnThePrinter) {
    struct Case {
        const char* Name;
        TGraphPictureType Kind;
        QString Text;
        // A default QColor is invalid and marks the case that has to succeed.
        QColor Frame; // invalid: nothing drawn
    };
    const Case cases[] = {
        {"empty", TGraphPictureType::gpt_empty, QString(), Qt::blue},
        {"bar code without text", TGraphPictureType::gpt_BarCode, QString(), Qt::magenta},
        {"class data", TGraphPictureType::gpt_classdata, QString(), Qt::magenta},
        {"metafile", TGraphPictureType::gpt_metafile, QString(), Qt::red},
        {"bar code", TGraphPictureType::gpt_BarCode, QStringLiteral("4006381333931"), QColor()},
    };
    for (const Case& c : cases) {
        auto layout = CreateRoot<TQClass_Graphic>();
        Prepare(*layout);
        // Covers the pixels 50 to 150 in both directions, the rectangle that is checked for the
        // frame below.
        TQClass_DrawPicture* element = AddPicture(*layout, {500, 500, 1500, 1500});
        element->GetDataSource()->SetPictureType(c.Kind);
        element->GetDataSource()->SetDataSourceName(c.Text);
        const QImage screen = Render(*layout);
        const QRect frame(50, 50, 100, 100);
        if (c.Frame.isValid()) {
            EXPECT_FALSE(element->LastDrawOK) << c.Name;
            EXPECT_TRUE(FrameHas(screen, frame, c.Frame)) << c.Name;
            // The same element is drawn again for the printer, so the missing frame is due to the
            // destination alone.
            const QImage printed = Render(*layout, TQL_DestType::QLDT_Printer);
            EXPECT_FALSE(FrameHas(printed, frame, c.Frame)) << c.Name;
        } else {
            EXPECT_TRUE(element->LastDrawOK) << c.Name;
            // Counts dark pixels along one row through the middle of the picture. The bars cross
            // it, whereas a blank area or a line of text at the edge would not reach the count.
            int dark = 0;
            for (int x = 50; x < 150; ++x) dark += screen.pixelColor(x, 100).lightness() < 80;
            EXPECT_GT(dark, 10) << c.Name << ": no bars";
        }
    }
}

// The arrow prefix marks the name of a portal query. "-> A" is renamed and listed, "-> C" is
// listed without a change, and a plain "A" is left alone although the name matches.
TEST_F(DrawPictureTest, RenamingAFrameQueryChangesOnlyPortalQueryNames) {
    struct Case {
        QString Before;
        QString After;
        QStringList Listed;
    };
    const Case cases[] = {
        {QStringLiteral("-> A"), QStringLiteral("-> B"), {QStringLiteral("-> B")}},
        {QStringLiteral("A"), QStringLiteral("A"), {}},
        {QStringLiteral("-> C"), QStringLiteral("-> C"), {QStringLiteral("-> C")}},
    };
    for (const Case& c : cases) {
        auto element = CreateRoot<TQClass_DrawPicture>();
        element->GetDataSource()->SetMacroDataSource(c.Before);
        TStringList list;
        // One call does two jobs: it renames a match and adds the portal query name in use to the
        // list.
        element->DATA_HandleFrameQueryNames(QStringLiteral("A"), QStringLiteral("B"), list);
        EXPECT_EQ(element->GetDataSource()->MacroDataSource(), c.After);
        EXPECT_EQ(list.Count(), c.Listed.size()) << c.Before.toStdString();
    }
}

// Portal scaling treats the page as a screen of the given resolution. A picture of 200 by 100
// pixels on 1000 by 800 becomes 200 * 2100 / 1000 = 420 wide and 100 * 2970 / 800 = 371.25 high,
// cut to 371.
TEST_F(DrawPictureTest, ScalesToThePageAndToAPortalResolution) {
    TQClass_DrawPicture* element = AddPicture({100, 100, 300, 300});
    element->ScaleToPortalResolution(1000, 800);
    EXPECT_EQ(element->ExtR, (TRect{100, 100, 300, 300})) << "no picture: unchanged";

    element->CheckLoadGraphDisplayFile(Write(QStringLiteral("Size.png"), FilledPng(200, 100, Qt::red)));
    // A resolution of 0 cannot be divided by, so the element keeps its size.
    element->ScaleToPortalResolution(0, 800);
    EXPECT_EQ(element->ExtR, (TRect{100, 100, 300, 300}));
    element->ScaleToPortalResolution(1000, 800);
    EXPECT_EQ(element->GetBasic()->XWide(), 420);
    EXPECT_EQ(element->GetBasic()->YWide(), 371);
    // Sets the position as well as the size: the element moves from 100, 100 to the corner of the
    // page.
    element->ScaleToPage();
    EXPECT_EQ(element->ExtR, (TRect{0, 0, 2100, 2970}));
}

// A graphic whose one picture element fills the page with the inner bytes: a nested graphic when AKind is
// gpt_quarvo, a picture otherwise.
QByteArray GraphicShowing(const QByteArray& AInner, TGraphPictureType AKind) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->SetIsLayout(true);
    auto* element = AddTestChild<TQClass_DrawPicture>(graphic->GraphicObjects());
    element->SetElementPosition(0, 0, 2100, 2970);
    element->GetBasic()->SetLayer(1);
    TQClass_PictureDataSource* source = element->GetDataSource();
    // The data goes straight into the source without a file, so the kind has to be stated
    // explicitly afterwards.
    source->PictureDataNeeded()->SetBytes(AInner);
    source->SetPictureType(AKind);
    // Raw picture bytes need their format named; a nested graphic has no sub type.
    if (AKind == TGraphPictureType::gpt_mcm) source->SetPictureSubType(TQuarvoImageFormat::qifmt_png);
    // The graphic itself ends here and just its stored form is returned, which can then be wrapped
    // in another one.
    return StreamOf(*graphic);
}

// Runs once exactly at the limit and once a level deeper. Nesting has to end somewhere, since a
// graphic can contain a graphic again; beyond the limit the innermost element gives up with a
// message and the rest still draws.
TEST_F(DrawPictureTest, NestedGraphicsDrawUpToTheirDepthLimitAndStopBeyondWith2816) {
    for (const int depth : {MaxNestedGraphicDepth, MaxNestedGraphicDepth + 1}) {
        QByteArray bytes = GraphicShowing(FilledPng(2, 2, Qt::green), TGraphPictureType::gpt_mcm);
        // The innermost graphic counts as level 1, so depth - 1 wrappings are added. For a depth
        // of 3 the loop runs twice, and the layout below holds the result as its third nested
        // graphic.
        for (int level = 1; level < depth; ++level) bytes = GraphicShowing(bytes, TGraphPictureType::gpt_quarvo);
        auto layout = CreateRoot<TQClass_Graphic>();
        Prepare(*layout);
        TQClass_DrawPicture* element = AddPicture(*layout, {0, 0, 2100, 2970});
        element->GetDataSource()->PictureDataNeeded()->SetBytes(bytes);
        element->GetDataSource()->SetPictureType(TGraphPictureType::gpt_quarvo);
        const QImage image = Render(*layout);

        // the chain of prepared graphics down to the element that gave up
        TQClass_DrawPicture* inner = element;
        int levels = 0;
        // Walks from the prepared graphic of one element to the first element inside it. The walk
        // ends at an element whose prepared data is not a graphic: the green picture or the
        // element that gave up.
        while (auto* graphic = dynamic_cast<TQClass_Graphic*>(inner->GetDataSource()->CurrentPRDATA.get())) {
            inner = dynamic_cast<TQClass_DrawPicture*>(graphic->GraphicObjects()->ElementAt(0));
            ASSERT_NE(inner, nullptr);
            ++levels;
        }
        if (depth == MaxNestedGraphicDepth) {
            EXPECT_EQ(levels, depth);
            EXPECT_TRUE(inner->GraphicADCs->ActProblem.isEmpty()) << inner->GraphicADCs->ActProblem;
            // The pixel is the centre of the page, and each level fills its page, so green appears
            // there once the whole chain has been drawn.
            EXPECT_TRUE(IsColour(image.pixelColor(105, 148), Qt::green));
        } else {
            EXPECT_EQ(levels, MaxNestedGraphicDepth);
            EXPECT_TRUE(inner->GraphicADCs->ActProblem.contains(QStringLiteral("could not be opened")))
                << inner->GraphicADCs->ActProblem;
            // The refused element is turned into an empty picture, so the chain stops there.
            EXPECT_EQ(inner->GetDataSource()->PictureType(), TGraphPictureType::gpt_empty);
            EXPECT_FALSE(IsColour(image.pixelColor(105, 148), Qt::green));
        }
    }
}

// Combines a picture with stored bytes, a nested graphic and a missing document, so that content
// and error frame have to survive the round trip alike.
TEST_F(DrawPictureTest, ALayoutWithPicturesDrawsTheSameAfterStoringAndLoading) {
    const QByteArray red = FilledPng(20, 20, Qt::red);
    TQClass_DrawPicture* photo = AddPicture({100, 100, 900, 900});
    // Takes the bytes of the file into the layout itself; the stored layout does not need the
    // file.
    photo->GetDataSource()->NewPictureFromFile(Write(QStringLiteral("Red.png"), red));
    TQClass_DrawPicture* nested = AddPicture({1100, 100, 2000, 1400});
    nested->GetDataSource()->PictureDataNeeded()->SetBytes(
        GraphicShowing(FilledPng(2, 2, Qt::green), TGraphPictureType::gpt_mcm));
    nested->GetDataSource()->SetPictureType(TGraphPictureType::gpt_quarvo);
    // Lets the nested page be stretched to the 900 by 1300 units of its element.
    nested->GetPicture()->PictureDrawOptions()->SetKeepAspect(false);
    TQClass_DrawPicture* missing = AddPicture({100, 1600, 900, 2400});
    SetDocuments(*missing, {Dir.filePath(QStringLiteral("Gone.png"))});

    const QImage before = Render();
    EXPECT_TRUE(IsColour(before.pixelColor(50, 50), Qt::red));
    EXPECT_TRUE(IsColour(before.pixelColor(155, 75), Qt::green));
    EXPECT_TRUE(FrameHas(before, QRect(10, 160, 80, 80), Qt::red));

    const QString path = Dir.filePath(QStringLiteral("Pictures.QLO"));
    Layout->SaveToFile(path);
    auto loaded = CreateRoot<TQClass_Graphic>();
    loaded->LoadFromFileExt(path);
    // The loaded layout gets the same setup as the fixture's own, so that both are drawn under
    // equal conditions.
    Prepare(*loaded);
    auto* reloadedPhoto = dynamic_cast<TQClass_DrawPicture*>(loaded->GraphicObjects()->ElementAt(0));
    ASSERT_NE(reloadedPhoto, nullptr);
    // Compares the encoded bytes, so a picture that was decoded and encoded again would be noticed
    // even if it looked the same.
    EXPECT_EQ(reloadedPhoto->GetDataSource()->PictureData()->Bytes(), red);
    // the document list is run-time data, given again as a variable picture gives it
    auto* reloadedMissing = dynamic_cast<TQClass_DrawPicture*>(loaded->GraphicObjects()->ElementAt(2));
    ASSERT_NE(reloadedMissing, nullptr);
    SetDocuments(*reloadedMissing, {Dir.filePath(QStringLiteral("Gone.png"))});
    // Compares each pixel without tolerance, the error frame of the missing document included.
    EXPECT_EQ(Render(*loaded), before);
    EXPECT_EQ(reloadedPhoto->GetDataSource()->PictureData()->Bytes(), red) << "drawing rewrote the picture";
}

// The property tree: the position and the picture, under it the data source, the draw options or for bar codes the
// bar-code options, and the portal link only while the document has portal output.
TEST_F(DrawPictureTest, ThePropertyTreeGathersThePartsUnderThePicture) {
    GLOBAL_Images = new TGLOBAL_Images;
    TQClass_DrawPicture* element = AddPicture(TRect{0, 0, 50, 50});
    TQClass_Picture* picture = element->GetPicture();
    TQuarvoTreeView tree;
    // Builds the tree anew at each call, so a changed option shows in it, and returns the objects
    // directly below the node. A node that is not in the tree gives an empty list.
    const auto children = [&](TQ_Quarvo* ANode) {
        element->TreeViewUI_RemoveClass();
        element->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        std::vector<TObject*> result;
        const TQuarvoTreeNode* node = tree.SearchNodeByData(ANode, false);
        for (int i = 0; node && i < node->Count(); ++i) result.push_back(node->Items(i)->Data());
        return result;
    };
    using V = std::vector<TObject*>;
    EXPECT_EQ(children(element), (V{element->GetBasic(), picture}));
    EXPECT_EQ(children(picture), (V{picture->PictureDataSource(), picture->PictureDrawOptions()}));
    // Bar codes swap the draw options for the bar-code options; the number of children stays two.
    picture->PictureDataSource()->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
    EXPECT_EQ(children(picture), (V{picture->PictureDataSource(), picture->PictureBarCodeOptions()}));
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    EXPECT_EQ(children(picture),
              (V{picture->PictureDataSource(), picture->PictureBarCodeOptions(), picture->QLPortalLink()}));
    // The element lives on in the layout while the tree is local to this test, so its nodes are
    // removed before the tree is gone.
    element->TreeViewUI_RemoveClass();
}

// A picture inside an object frame draws the class data of one of the object's tables. Data with a
// preview is drawn with the picture's line colour; data without one, or an unknown table, ends in
// the magenta frame.
TEST_F(DrawPictureTest, ClassDataOfTheFrameObjectDrawsItsPreviewWithThePicturesPen) {
    SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    object->TakeOwnObjectTypeDefinitions();
    object->TABLES_FindDataStructure(QStringLiteral("SAMPLES"))
        ->GetDescription()
        ->DisplayName_LocalizeStrings()
        ->SetupNew(QStringLiteral("Samples"));
    object->TABLES_TableNeeded(QStringLiteral("SAMPLES"))->SetTableClassData(CreateRoot<PreviewClassData>());
    // This class data offers no preview, so the table must not appear among the drawable ones
    // below.
    object->TABLES_TableNeeded(QStringLiteral("PIPES"))->SetTableClassData(CreateRoot<TQClass_StringList>());

    TStringList offered;
    object->TABLES_AddQuarvoDrawClasses(offered);
    ASSERT_EQ(offered.Count(), 1);
    // An entry consists of the image index, a tab, the display name and the table name in
    // brackets.
    EXPECT_EQ(offered[0], QStringLiteral("77\tSamples [SAMPLES]"));

    auto* frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
    frame->SetElementPosition(0, 0, 2000, 2000);
    frame->GetBasic()->SetLayer(1);
    frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), object.get());
    // Placed in the frame's group and not directly in the layout, which is how it gets at the
    // object connected to the frame.
    auto* element = AddTestChild<TQClass_DrawPicture>(frame->GroupObjects());
    element->SetElementPosition(500, 500, 1000, 1000);
    element->GetBasic()->SetLayer(1);
    element->GetDataSource()->SetPictureType(TGraphPictureType::gpt_classdata);
    element->GetPicture()->PictureDrawOptions()->QuarvoObjectLineStyle()->SetColor(0x00FF00); // green

    // a variable picture in the frame offers the table among its sources
    auto* variable = AddTestChild<TQClass_DrawVarPicture>(frame->GroupObjects());
    TStringList sources;
    variable->TabList_AddListItems(variable->GetDataSource(), 10, sources);
    ASSERT_GE(sources.Count(), 3);
    // The table comes last, after the sources that are offered without regard to the object.
    EXPECT_EQ(sources[sources.Count() - 1], QStringLiteral("77\tSamples [SAMPLES]"));

    struct Case {
        const char* Table;
        bool Drawn;
    };
    for (const Case c : {Case{"SAMPLES", true}, Case{"PIPES", false}, Case{"NOSUCH", false}}) {
        element->GetDataSource()->SetMacroDataSource(QLatin1String(c.Table));
        // Cleared before each drawing, as a case without a preview would otherwise still see the
        // options of the case before.
        PreviewClassData::SeenOptions = {};
        const QImage screen = Render();
        EXPECT_EQ(element->LastDrawOK, c.Drawn) << c.Table;
        // The pixel is the middle of the element, which covers 50 to 150: filled green by the
        // preview, or empty inside the error frame.
        EXPECT_EQ(IsColour(screen.pixelColor(100, 100), Qt::green), c.Drawn) << c.Table;
        EXPECT_EQ(FrameHas(screen, QRect(50, 50, 100, 100), Qt::magenta), !c.Drawn) << c.Table;
        // The flag can be set only if the preview was really called, so this also proves that the
        // two failing tables never got that far.
        EXPECT_EQ(PreviewClassData::SeenOptions.Contains(TTG_ClassPreviewOption::tgcpro_Graphic), c.Drawn) << c.Table;
    }
}

} // namespace
} // namespace quarvo::test
