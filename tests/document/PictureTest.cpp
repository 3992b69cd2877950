// The picture settings: the classes and their stored defaults, the inverted values of the property pages, the data
// source's routing of files by extension with the bytes kept, preparing each kind, the save filters, drawing a
// raster picture and a nested graphic into a page rectangle, the effects in pixels, the class-data pen in the
// property tree, and a stored round trip.
#include "base/EQuarvoError.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The buffer writes straight into the local array through its pointer, so the array is declared
// first and outlives it. The result of save is not checked: a failed encoding would show up as
// wrong or empty bytes in the calling test.
QByteArray PngBytes(const QImage& AImage) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    AImage.save(&buffer, "PNG");
    return bytes;
}

// A picture of W by H pixels in one colour, as PNG bytes.
QByteArray FilledPng(int W, int H, QColor AColour) {
    // RGB32 has no alpha channel, so the pixels are opaque and any blending seen in a test comes
    // from the picture code and not from the file.
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(AColour);
    return PngBytes(image);
}

// Fixture with one picture, a temporary folder for its files and an image to draw on. The usual
// order in a test is to write a file, load it through Source(), call PreparePicture, then Draw and
// look at pixels of Image.
class PictureTest : public QuarvoTest {
protected:
    // Returns the full path for direct use in a load call. The file closes when the local QFile
    // goes out of scope, so the content is flushed before the caller reads it. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
    QString Write(const QString& AName, const QByteArray& ABytes) {
        const QString path = Dir.filePath(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }
    // A source without a data stream and one with an empty stream both give an empty array, so a
    // test that needs to tell them apart has to look at PictureData itself.
    QByteArray Bytes() const {
        const TQuarvoStream* data = Source()->PictureData();
        return data ? data->Bytes() : QByteArray();
    }
    TQClass_PictureDataSource* Source() const { return Picture->PictureDataSource(); }

    // Draws the picture into OutRect of a white 100 by 100 image at one pixel a page unit.
    bool Draw(const TRect& AOutRect) {
        // The white fill wipes the result of an earlier Draw, so one test can draw several times
        // and a white pixel means untouched in this call.
        Image.fill(Qt::white);
        // Painter and device context live only for this call. The painter has ended by the time
        // the caller reads pixels from Image.
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        return Picture->WorldDrawDC(&World, &dc, options, AOutRect);
    }

    // The folder is deleted with its files when the fixture goes away, so tests can reuse names
    // such as Photo.png without meeting each other's files.
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Picture> Picture = CreateRoot<TQClass_Picture>();
    // The page has the same 100 by 100 size as Image below, which is what lets the tests use one
    // set of numbers for page rectangles and pixel positions. Change both together.
    TWO_System World = TWO_System::CreatePage(100, 100);
    QImage Image{100, 100, QImage::Format_RGB32};
};

TEST_F(PictureTest, ClassesAreRegisteredWithTheirDefaultsAndANewPictureHasNoEffects) {
    // Pairs each class number with the class that the registry has to return for it. A renumbered
    // or unregistered class fails with its number in the message.
    const std::pair<quint16, TQ_QuarvoClass> classes[] = {
        {147, TQClass_Picture::Class()},
        {203, TQClass_PictureDataSource::Class()},
        {204, TQClass_PictureDrawOptions::Class()},
        {877, TQClass_QLPortalLink::Class()},
        {894, TQClass_PictureEffects::Class()},
        {895, TQClass_PictureEffectShadow::Class()},
        {847, TQClass_PictureEffectColoring::Class()},
        {896, TQClass_PictureEffectVignette::Class()},
        {1167, TQClass_PictureEffectTransparency::Class()},
        {742, TQClass_PictureCreateFromURL::Class()}};
    for (const auto& [number, cls] : classes) EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(number), cls) << number;

    // Effects are absent, not merely switched off, in a new picture. Tests that need them put an
    // object in at child 4, and code reading them has to expect null.
    EXPECT_EQ(Picture->PictureEffects(), nullptr);
    const TQClass_PictureDataSource* source = Source();
    EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_empty);
    EXPECT_EQ(source->VarPictureSource(), TGraphVarPictureSource::gvps_file);
    EXPECT_EQ(source->PictureADCLink(), TGraphPictureADCLink::gpadcl_location);
    EXPECT_TRUE(source->ShowSingleDocOnEveryPage());
    EXPECT_EQ(source->PictureData(), nullptr);
    const TQClass_PictureDrawOptions* options = Picture->PictureDrawOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->KeepAspect());
    EXPECT_EQ(options->TransparentColor(), TColor(0xFFFFFF));
    EXPECT_EQ(options->RasterOperation(), 0xCC0020u);
    // Set through the picture but read through options, which points to the same object: the
    // raster operation follows the transparent setting, from 0xCC0020 to 0x8800C6.
    Picture->PictureDrawOptions()->SetTransparent(true);
    EXPECT_EQ(options->RasterOperation(), 0x8800C6u);
    EXPECT_NE(options->QuarvoObjectLineStyle(), nullptr);
    ASSERT_NE(Picture->QLPortalLink(), nullptr);
    EXPECT_EQ(Picture->QLPortalLink()->MFrameObjIndex(), 1);
    EXPECT_NE(Picture->QLPortalLink()->QLConditionLinks(), nullptr);
    EXPECT_NE(Picture->PictureBarCodeOptions(), nullptr);

    // Goes through the registrations with unresolved names and checks that none of the four listed
    // here is among them. An empty list passes.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_PictureDrawOptions", "TQClass_PictureEffects", "TQClass_QLPortalLink",
                                 "TQFrame_VarPictureDataSource"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(PictureTest, EffectDefaultsAndThePropertyPagesInvertedValues) {
    auto effects = CreateRoot<TQClass_PictureEffects>();
    EXPECT_FALSE(effects->UseEffects());
    TQClass_PictureEffectShadow* shadow = effects->EffectShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->XOffset(), 20);
    EXPECT_EQ(shadow->YOffset(), 20);
    EXPECT_EQ(shadow->Alpha(), 200);
    // The page shows the reverse of the stored value: 255 - 200 = 55. The setter turns it round
    // again, so 0 on the page is stored as 255.
    EXPECT_EQ(shadow->GUIAlpha(), 55);
    shadow->SetGUIAlpha(0);
    EXPECT_EQ(shadow->Alpha(), 255);
    EXPECT_EQ(effects->EffectColoring()->Saturation(), 239);
    EXPECT_EQ(effects->EffectVignette()->Dimension(), 10);
    TQClass_PictureEffectTransparency* transparency = effects->EffectTransparency();
    EXPECT_EQ(transparency->Transparency(), 255);
    // Same rule as for the shadow: stored 255 shows as 0, and 55 entered on the page is stored as
    // 255 - 55 = 200.
    EXPECT_EQ(transparency->GUITransparency(), 0);
    transparency->SetGUITransparency(55);
    EXPECT_EQ(transparency->Transparency(), 200);
}

TEST_F(PictureTest, FilesAreRoutedByExtensionWithTheirBytesUnchanged) {
    const QByteArray png = FilledPng(4, 2, Qt::red);
    // Kept as an array because the data has zero bytes in it: taken as a C string it would end
    // after the first byte. The size less 1 drops the terminating zero that the compiler adds.
    static constexpr char EmfBytes[] = "\x01\x00\x00\x00 not decoded here";
    const QByteArray emf(EmfBytes, sizeof EmfBytes - 1);
    auto graphic = CreateRoot<TQClass_Graphic>();
    const QString qgf = Dir.filePath(QStringLiteral("Nested.QGF"));
    // A real graphic writes the file, so the nested case loads a genuine document. Its bytes are
    // not known beforehand, hence the empty entry in the table.
    graphic->SaveToFile(qgf);

    struct Case {
        QString Path;
        TGraphPictureType Kind;
        TQuarvoImageFormat Format;
        QByteArray Bytes; // empty: not compared
    };
    // The second entry repeats the first with an upper-case extension to show that case does not
    // matter. The PNG has to stay last, since the checks after the loop expect it as the current
    // picture.
    const Case cases[] = {
        {Write(QStringLiteral("Plan.emf"), emf), TGraphPictureType::gpt_metafile, TQuarvoImageFormat::qifmt_unknown, emf},
        {Write(QStringLiteral("Plan2.EMF"), emf), TGraphPictureType::gpt_metafile, TQuarvoImageFormat::qifmt_unknown, emf},
        {qgf, TGraphPictureType::gpt_quarvo, TQuarvoImageFormat::qifmt_unknown, {}},
        {Write(QStringLiteral("Photo.png"), png), TGraphPictureType::gpt_mcm, TQuarvoImageFormat::qifmt_png, png}};
    // The same source takes one file after another, so each round also shows that the kind, format
    // and bytes of the previous file are replaced.
    for (const Case& c : cases) {
        Source()->NewPictureFromFile(c.Path);
        EXPECT_EQ(Source()->PictureType(), c.Kind) << c.Path.toStdString();
        EXPECT_EQ(Source()->PictureSubType(), c.Format) << c.Path.toStdString();
        if (!c.Bytes.isEmpty()) {
            EXPECT_EQ(Bytes(), c.Bytes) << c.Path.toStdString();
        }
        // Loading only stores the kind and the bytes. The prepared object appears with
        // PreparePicture.
        EXPECT_EQ(Source()->CurrentPRDATA, nullptr);
    }

    // a file that cannot be read leaves the previous picture as it was
    const QString broken = Write(QStringLiteral("Broken.png"), QByteArray("no picture"));
    // Two ways to fail: this file exists but its content is no image, the next one does not exist
    // at all. Both must raise before the source is changed, so the kind and bytes of Photo.png are
    // still there afterwards.
    EXPECT_THROW(Source()->NewPictureFromFile(broken), EQuarvoError);
    EXPECT_THROW(Source()->NewPictureFromFile(Dir.filePath(QStringLiteral("Missing.QGF"))), EQuarvoError);
    EXPECT_EQ(Source()->PictureType(), TGraphPictureType::gpt_mcm);
    EXPECT_EQ(Bytes(), png);
}

TEST_F(PictureTest, PreparingBuildsTheObjectOfTheKindAndAMetafileKeepsItsKindAndBytesButRaises) {
    const QByteArray png = FilledPng(4, 2, Qt::red);
    Source()->NewPictureFromFile(Write(QStringLiteral("Photo.png"), png));
    // The image object is built here from the stored bytes; the size query below then reports the
    // 4 by 2 pixels of the file.
    Picture->PreparePicture();
    ASSERT_NE(Source()->GetMCMImage(), nullptr);
    int w = 0;
    int h = 0;
    EXPECT_TRUE(Source()->GetImageSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(4, 2));

    // a type change replaces the prepared object: a graphic document from the same stream
    auto graphic = CreateRoot<TQClass_Graphic>();
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    graphic->SaveQuarvoClassToStream(stream);
    // Replaces the bytes inside the existing stream. That alone does not tell the source what they
    // are, so the kind is set separately in the next line.
    Source()->PictureData()->SetBytes(stream.Bytes());
    Source()->SetPictureType(TGraphPictureType::gpt_quarvo);
    Picture->PreparePicture();
    EXPECT_TRUE(Source()->IsQuarvoGraphic());
    EXPECT_EQ(Source()->GetMCMImage(), nullptr);
    // A graphic document has no pixel size. The call answers false and also resets w, which still
    // held 4 from the PNG.
    EXPECT_FALSE(Source()->GetImageSize(w, h));
    EXPECT_EQ(w, 0);

    // a bitmap prepares nothing and draws nothing
    Source()->SetPictureType(TGraphPictureType::gpt_bmp);
    // The source still holds the bytes of the graphic document, but for this kind they are not
    // turned into an object, so CurrentPRDATA is null and Draw returns false on a white image.
    Picture->PreparePicture();
    EXPECT_EQ(Source()->CurrentPRDATA, nullptr);
    EXPECT_FALSE(Draw({10, 10, 50, 50}));
    EXPECT_EQ(Image.pixelColor(30, 30), QColor(Qt::white));

    // no metafile reader: 2816, the kind and the bytes kept for saving
    const QByteArray emf("EMF bytes");
    Source()->NewPictureFromFile(Write(QStringLiteral("Plan.EMF"), emf));
    // A try block instead of EXPECT_THROW, because the text of the error is checked as well.
    // ADD_FAILURE reports the case where nothing is raised.
    try {
        Picture->PreparePicture();
        ADD_FAILURE() << "a metafile was prepared";
    } catch (const EQuarvoError& error) {
        EXPECT_TRUE(ExceptionMessage(error).contains(QStringLiteral("could not be opened"))) << ExceptionMessage(error);
    }
    // The failed preparation must not cost the user the picture: kind and bytes are as loaded, and
    // only the prepared object is missing.
    EXPECT_EQ(Source()->PictureType(), TGraphPictureType::gpt_metafile);
    EXPECT_EQ(Source()->CurrentPRDATA, nullptr);
    EXPECT_EQ(Bytes(), emf);
}

TEST_F(PictureTest, SaveFiltersFollowTheKind) {
    struct Case {
        TGraphPictureType Kind;
        QString Filter;
        QString Extension;
    };
    // The filter has the form of a label, a bar and a pattern. The archive kind has no filter or
    // extension of its own and answers two empty strings.
    const Case cases[] = {
        {TGraphPictureType::gpt_bmp, QStringLiteral("Windows-Bitmap (*.bmp)|*.BMP"), QStringLiteral(".BMP")},
        {TGraphPictureType::gpt_metafile, QStringLiteral("Enhanced Windows-Metafile (*.emf)|*.EMF"), QStringLiteral(".EMF")},
        {TGraphPictureType::gpt_quarvo, QStringLiteral("Quarvo-Graphic (*.qgf)|*.QGF"), QStringLiteral(".QGF")},
        {TGraphPictureType::gpt_mcm, QStringLiteral("JPG-File (*.jpg)|*.JPG"), QStringLiteral(".JPG")},
        {TGraphPictureType::gpt_adc, QString(), QString()}};
    // Only the kind is set, with no picture loaded, so these are the answers that depend on the
    // kind alone.
    for (const Case& c : cases) {
        Source()->SetPictureType(c.Kind);
        EXPECT_EQ(Source()->GetSaveFileFilter(), c.Filter) << int(c.Kind);
        EXPECT_EQ(Source()->GetSaveFileExtention(), c.Extension) << int(c.Kind);
    }
    // With an image at hand the extension follows its real format: the same kind that answered
    // .JPG in the table now answers .PNG.
    Source()->NewPictureFromFile(Write(QStringLiteral("Photo.png"), FilledPng(2, 2, Qt::red)));
    Picture->PreparePicture();
    EXPECT_EQ(Source()->GetSaveFileExtention(), QStringLiteral(".PNG"));
}

TEST_F(PictureTest, ARasterPictureIsFittedAndCentredOrStretched) {
    Source()->NewPictureFromFile(Write(QStringLiteral("Wide.png"), FilledPng(4, 2, Qt::red)));
    Picture->PreparePicture();
    ASSERT_TRUE(Draw({10, 10, 90, 90}));
    // The rectangle remembered is the whole one passed in, not the smaller area that the fitted
    // picture covers.
    EXPECT_EQ(Picture->LastDrawRectangle, (TRect{10, 10, 90, 90}));
    // 80 by 40 centred: rows 30 to 69
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::red));
    // The 4 by 2 picture is scaled by 20 to the full width of 80, so rows 20 and 80 lie in the
    // free strips above and below it, though still inside the rectangle.
    EXPECT_EQ(Image.pixelColor(50, 20), QColor(Qt::white));
    EXPECT_EQ(Image.pixelColor(50, 80), QColor(Qt::white));
    Picture->PictureDrawOptions()->SetKeepAspect(false);
    // Drawn again without another PreparePicture: the aspect setting is applied while drawing. Row
    // 20 is now covered, while column 5 stays white because it is outside the rectangle.
    ASSERT_TRUE(Draw({10, 10, 90, 90}));
    EXPECT_EQ(Image.pixelColor(50, 20), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(5, 50), QColor(Qt::white));
}

TEST_F(PictureTest, EffectsAreDrawnOnlyWhileUsed) {
    // transparency 128 over white halves the red; a shadow darkens the ground beside the picture
    Source()->NewPictureFromFile(Write(QStringLiteral("Square.png"), FilledPng(20, 20, Qt::red)));
    // Built and set up on its own first, with UseEffects still false. Transparency is switched on
    // and the shadow has its offsets and alpha, but DrawShadow is not set yet.
    auto effects = CreateRoot<TQClass_PictureEffects>();
    effects->EffectTransparency()->SetUseTransparency(true);
    effects->EffectTransparency()->SetTransparency(128);
    effects->EffectShadow()->SetXOffset(8);
    effects->EffectShadow()->SetYOffset(8);
    effects->EffectShadow()->SetAlpha(255);
    // Ownership passes to the picture and the local pointer is empty from here on, so later steps
    // reach the object through PictureEffects().
    Picture->SetObject(4, std::move(effects));

    Picture->PreparePicture();
    ASSERT_TRUE(Draw({20, 20, 60, 60}));
    EXPECT_EQ(Image.pixelColor(40, 40), QColor(Qt::red)) << "effects not in use";

    Picture->PictureEffects()->SetUseEffects(true);
    // Prepared again after the switch, so the prepared image is made with the effects in use
    // before it is drawn.
    Picture->PreparePicture();
    ASSERT_TRUE(Draw({20, 20, 60, 60}));
    const QColor inside = Image.pixelColor(40, 40);
    EXPECT_NEAR(inside.red(), 255, 3);
    // With 128 of 255 for the red, white keeps a share of 127 of 255, so green and blue come out
    // near 127 while red stays at 255 in both colours. The margin of 12 allows for rounding and
    // scaling.
    EXPECT_NEAR(inside.green(), 127, 12);
    EXPECT_NEAR(inside.blue(), 127, 12);
    // The point (64, 64) is outside the picture, which ends at 60, but inside its shadow moved by
    // 8, which covers 28 to 68. It is white here because the shadow is not switched on yet.
    EXPECT_EQ(Image.pixelColor(64, 64), QColor(Qt::white));

    Picture->PictureEffects()->EffectShadow()->SetDrawShadow(true);
    // The shadow is prepared separately from the picture. Removing it first makes the next call
    // build it with the settings that apply now.
    Picture->RemovePictureEffectShadow();
    Picture->PreparePictureEffectShadow();
    ASSERT_TRUE(Draw({20, 20, 60, 60}));
    EXPECT_LT(Image.pixelColor(64, 64).red(), 200) << "no shadow beside the picture";
    // The shadow falls to the lower right, so the ground near the upper left corner must stay
    // untouched.
    EXPECT_EQ(Image.pixelColor(5, 5), QColor(Qt::white));
}

TEST_F(PictureTest, ThePenOfClassDataShowsInTheTreeOnlyForClassData) {
    GLOBAL_Images = new TGLOBAL_Images;
    TQClass_PictureDrawOptions* options = Picture->PictureDrawOptions();
    TQuarvoTreeView tree;
    // Builds the tree afresh for the current source kind and returns the data of the direct
    // children of the options node. A missing node and a node without children both give an empty
    // list. The tree is removed first so that repeated calls do not add to an earlier one.
    const auto optionNodes = [&] {
        Picture->TreeViewUI_RemoveClass();
        Picture->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        std::vector<TObject*> result;
        const TQuarvoTreeNode* node = tree.SearchNodeByData(options, false);
        for (int i = 0; node && i < node->Count(); ++i) result.push_back(node->Items(i)->Data());
        return result;
    };
    using V = std::vector<TObject*>;
    for (const TGraphVarPictureSource kind :
         {TGraphVarPictureSource::gvps_file, TGraphVarPictureSource::gvps_layoutlist,
          TGraphVarPictureSource::gvps_adc, TGraphVarPictureSource::gvps_BarCode}) {
        Source()->SetVarPictureSource(kind);
        EXPECT_EQ(optionNodes(), V{}) << int(kind);
    }
    Source()->SetVarPictureSource(TGraphVarPictureSource::gvps_classdata);
    // Exactly one child is expected, and it must be the line style object itself, not just some
    // node in that place.
    EXPECT_EQ(optionNodes(), V{options->QuarvoObjectLineStyle()});
    // The picture belongs to the fixture and outlives the local tree, so it is taken out of the
    // tree before the tree is destroyed.
    Picture->TreeViewUI_RemoveClass();
}

TEST_F(PictureTest, ANestedGraphicDrawsItsPageIntoTheRectangle) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    graphic->SaveQuarvoClassToStream(stream);
    // A new picture has no data stream, as the defaults test shows, so PictureDataNeeded is used
    // here where PictureData would return null.
    Source()->PictureDataNeeded()->SetBytes(stream.Bytes());
    Source()->SetPictureType(TGraphPictureType::gpt_quarvo);
    Picture->PreparePicture();
    ASSERT_TRUE(Source()->IsQuarvoGraphic());

    std::vector<TRect> drawnInto;
    // Stands in for the drawing of the graphic's elements. It records where the page rectangle
    // ends up and paints the whole page green, so the pixels show the area given to the nested
    // page.
    GraphicElementPasses.DrawAll = [&](TQClass_GraphicObjects&, TQuarvoDC& DC, TWO_System& AWorld,
                                       const TQL_DrawOptions& AOptions) {
        EXPECT_FALSE(AOptions.NoDataScreen);
        EXPECT_FALSE(AOptions.DrawGroup);
        drawnInto.push_back(AWorld.ConWRect(TRect{0, 0, 2100, 2970}));
        DC.SelectPen(Qt::NoPen);
        DC.SelectBrush(QBrush(Qt::green));
        AWorld.Rectangle(DC, TRect{0, 0, 2100, 2970});
    };
    // The result is kept in a variable so that the pass is reset before any ASSERT can leave the
    // test. The lambda refers to local variables and must not stay installed after they are gone.
    const bool drawn = Draw({10, 10, 90, 90});
    GraphicElementPasses = {};
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawnInto.size(), 1u);
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::green));
    // The page of 2100 by 2970 scaled to a height of 80 is about 57 wide, so centred it covers
    // roughly columns 22 to 78. Column 15 is inside the rectangle but beside the page.
    EXPECT_EQ(Image.pixelColor(15, 50), QColor(Qt::white)) << "the A4 page is fitted into the square";
}

// An archive document shows what its preparation made of it: a picture fitted into the rectangle, or, for a document
// that cannot be shown, a dotted outline with the type's icon in a centred square, on paper only when asked for.
TEST_F(PictureTest, AnArchiveDocumentDrawsItsPictureOrItsIconInADottedOutline) {
    auto document = CreateRoot<TQClass_DocumentItem>();
    document->SetADC_NAME(QStringLiteral("Core box"));
    Source()->SetPictureType(TGraphPictureType::gpt_adc);
    // The kind alone is not enough: without CurrentADCObject there is nothing to show and the draw
    // answers false.
    EXPECT_FALSE(Draw({10, 10, 90, 90})) << "no current document";

    auto image = std::make_unique<TSJPGImage>();
    QImage wide(4, 2, QImage::Format_RGB32);
    wide.fill(Qt::red);
    image->BitmapToImage(wide);
    document->ADC_PRDATA = std::move(image);
    // The source gets a plain pointer while the test keeps ownership of the document. Its
    // ADC_PRDATA is filled by hand, so no PreparePicture is needed before drawing.
    Source()->CurrentADCObject = document.get();
    ASSERT_TRUE(Draw({10, 10, 90, 90}));
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(50, 20), QColor(Qt::white)) << "fitted and centred like a picture of its own";
    int w = 0;
    int h = 0;
    EXPECT_TRUE(Source()->GetImageSize(w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(4, 2));

    // a document that cannot be shown: the 80 by 80 icon square of the 80 by 100 rectangle starts at Y 10
    document->ADC_PRDATA = std::make_unique<TADCInfo>();
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    document->ADC_ICON = QIcon(blue);
    // A rectangle of 80 by 100 leaves 10 rows above and below the centred icon square, so row 5 is
    // inside the rectangle but must stay white.
    ASSERT_TRUE(Draw({10, 0, 90, 100}));
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(Image.pixelColor(50, 5), QColor(Qt::white));
    int outline = 0;
    // Counts the pixels in column 10, the left edge, that are not white. Of 100 rows more than 10
    // and fewer than 95 must be marked: enough for a line, too few for a solid one.
    for (int y = 0; y < 100; ++y) outline += Image.pixelColor(10, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(outline, 10) << "the dotted outline on the left edge";
    EXPECT_LT(outline, 95) << "dotted, not solid";
    EXPECT_FALSE(Source()->GetImageSize(w, h));

    // on paper the icon shows only with PrintIcon; the picture counts as drawn either way
    const auto drawOnPaper = [&] {
        Image.fill(Qt::white);
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = TQL_DestType::QLDT_Printer;
        return Picture->WorldDrawDC(&World, &dc, options, {10, 0, 90, 100});
    };
    // True although the middle stays white: the answer says that the document was handled, not
    // that the icon was painted.
    EXPECT_TRUE(drawOnPaper());
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::white));
    Source()->SetPrintIcon(true);
    EXPECT_TRUE(drawOnPaper());
    EXPECT_EQ(Image.pixelColor(50, 50), QColor(Qt::blue));
    // The document is a local object and is destroyed before the fixture's picture, so the source
    // has to let go of the pointer here.
    Source()->ClearADCObject();
}

TEST_F(PictureTest, StoredPictureKeepsItsBytesKindAndEffects) {
    const QByteArray png = FilledPng(3, 3, Qt::blue);
    Source()->NewPictureFromFile(Write(QStringLiteral("Blue.png"), png));
    Source()->SetDataSourceName(QStringLiteral("Blue"));
    auto effects = CreateRoot<TQClass_PictureEffects>();
    effects->SetUseEffects(true);
    // 55 differs from the default of 200, so finding it in the loaded picture proves that it came
    // from the stream and not from a newly created object.
    effects->EffectShadow()->SetAlpha(55);
    Picture->SetObject(4, std::move(effects));

    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    Picture->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data, so it goes back to the start before
    // loading.
    stream.SetPosition(0);
    // Loading goes into a second, new picture, so none of the values checked below can be left
    // over from the one that was saved.
    auto loaded = CreateRoot<TQClass_Picture>();
    loaded->LoadQuarvoClassFromStream(stream);
    const TQClass_PictureDataSource* source = loaded->PictureDataSource();
    EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_mcm);
    EXPECT_EQ(source->PictureSubType(), TQuarvoImageFormat::qifmt_png);
    EXPECT_EQ(source->DataSourceName(), QStringLiteral("Blue"));
    ASSERT_NE(source->PictureData(), nullptr);
    // The whole file content is compared, which shows that the picture is stored as its original
    // bytes and not encoded again.
    EXPECT_EQ(source->PictureData()->Bytes(), png);
    ASSERT_NE(loaded->PictureEffects(), nullptr);
    EXPECT_TRUE(loaded->PictureEffects()->UseEffects());
    EXPECT_EQ(loaded->PictureEffects()->EffectShadow()->Alpha(), 55);
}

} // namespace
} // namespace quarvo::test
