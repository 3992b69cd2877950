// One archived document without a database: its kinds, names, sizes, dates, levels and tree images; packing and
// unpacking its content; and drawing its display object onto a paint device.
#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/DateTime.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Exercises a single document item in memory, with no database behind it. The type code and the
// file name are set first, and kind, storage place, names, sizes and tree image are then read back
// from them. Content sits in two separate slots: ADC_DATA holds the stored bytes that ZipData and
// UnZip replace, while ADC_PRDATA holds the prepared display object that StrBlt, DrawPreview and
// GetImageSize use. The tests build their own items through the small helpers here, so they share
// no items and can run in any order.
std::unique_ptr<TQClass_DocumentItem> MakeItem(const QString& AType, const QString& AFile = QString()) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(QStringLiteral("doc"));
    item->SetADC_TYPE(AType);
    item->SetADC_FILE(AFile);
    return item;
}

// A prepared picture container of one colour.
std::unique_ptr<TSJPGImage> Picture(int AWidth, int AHeight, QColor AColor) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(AColor);
    auto picture = std::make_unique<TSJPGImage>();
    picture->BitmapToImage(image);
    return picture;
}

// Two calls give equal images, so a test can tell whether something was drawn by comparing with a
// fresh canvas. The fill is needed because QImage leaves new pixels uninitialised.
QImage WhiteCanvas() {
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

} // namespace

// For ordinary types the file name decides the storage: PDF without one is stored in the database,
// PDF with a path is a link. The codes url, NULL and adcl are neither, even when adcl carries a
// name. P4 and PG are the tails of MP4 and JPG; a plain substring search in a list of codes would
// accept them, so these rows demand whole codes.
TEST(DocumentItemTest, KindsFollowTheTypeCodeAndWhereTheContentLives) {
    struct Case {
        const char* Type;
        const char* File;
        bool StoredInDB, LinkToFile, Internal, Explorer, Video;
    };
    for (const Case& c : {
             Case{"url", "", false, false, false, true, false}, // an address, also in lower case
             Case{"NULL", "", false, false, false, false, false},
             Case{"adcl", "Report.pdf", false, false, false, false, false},
             Case{"PDF", "", true, false, false, true, false},
             Case{"pdf", "/data/r.pdf", false, true, false, true, false},
             Case{"jpg", "", true, false, true, false, false},
             Case{"QGF", "x.qgf", false, true, true, false, false},
             Case{"qgm", "", true, false, true, false, false},
             Case{"MP4", "", true, false, false, true, true},
             Case{"WEBM", "", true, false, false, true, true},
             Case{"mp4", "", true, false, false, true, false}, // the video list is compared in exact case
             Case{"P4", "", true, false, false, true, false},
             Case{"PG", "", true, false, false, true, false},
         }) {
        const auto item = MakeItem(QString::fromLatin1(c.Type), QString::fromLatin1(c.File));
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(item->StoredInDB(), c.StoredInDB);
        EXPECT_EQ(item->IsLinkToFile(), c.LinkToFile);
        EXPECT_EQ(item->IsQuarvoInternal(), c.Internal);
        EXPECT_EQ(item->DoShowWithExplorer(), c.Explorer);
        EXPECT_EQ(item->IsVideo(), c.Video);
    }
    // An empty type is contained in any text, so a lookup by substring would wrongly report a
    // video here.
    EXPECT_FALSE(MakeItem(QString())->IsVideo());
    EXPECT_TRUE(IsGISFileType(QStringLiteral("geojson")));
    EXPECT_FALSE(IsGISFileType(QStringLiteral("GEO")));
}

// The types are asked twice, without a file name and with one, as PDF gives 74 stored and 75
// linked. NULL, QGM, URL and ADCL keep one image for both. Mixed-case codes such as GeoJSON show
// that case does not matter here.
TEST(DocumentItemTest, TheTreeImageFollowsKindAndStorage) {
    struct Case {
        const char* Type;
        int InDB, Linked;
    };
    for (const Case& c :
         {Case{"NULL", 228, 228}, Case{"QLO", 227, 331}, Case{"qgf", 227, 331}, Case{"QLL", 332, 333},
          Case{"QGM", 190, 190}, Case{"docx", 49, 53}, Case{"XLSM", 72, 73}, Case{"PDF", 74, 75}, Case{"rtf", 356, 357},
          Case{"JPG", 29, 89}, Case{"emf", 29, 89}, Case{"SHP", 118, 246}, Case{"GeoJSON", 118, 246},
          Case{"TXT", 358, 359}, Case{"URL", 359, 359}, Case{"ADCL", 359, 359}}) {
        EXPECT_EQ(MakeItem(QString::fromLatin1(c.Type))->GetTreeViewImageIndex(), c.InDB) << c.Type;
        EXPECT_EQ(MakeItem(QString::fromLatin1(c.Type), QStringLiteral("f"))->GetTreeViewImageIndex(), c.Linked)
            << c.Type;
    }
}

TEST(DocumentItemTest, NamesSizesAndDates) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan.tif"));
    {
        // The inner block closes the file, so all 2048 bytes are on disk before a size is asked
        // for.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(2048, 'x'));
    }
    const QString missing = dir.filePath(QStringLiteral("gone.tif"));

    // in the database: the stored size, div 1024 + 1
    auto stored = MakeItem(QStringLiteral("PDF"));
    for (const auto& [size, text] : {std::pair{0, "1"}, {1023, "1"}, {1024, "2"}}) {
        stored->SetADC_SIZE(size);
        // The path passed names a file that does not exist; a stored item must answer from
        // ADC_SIZE without looking at it.
        EXPECT_EQ(stored->GetSizeString(missing), QString::fromLatin1(text)) << size;
    }
    EXPECT_EQ(stored->GetFileNameString(file), GetText(2324));
    EXPECT_EQ(stored->GetFileSaveFilter(), stored->GetDocumentTypeName() + QStringLiteral(" (*.PDF)|*.PDF"));

    const auto linked = MakeItem(QStringLiteral("TIF"), file);
    EXPECT_EQ(linked->GetSize(file), 2048);
    // A link is measured on disk: 2048 / 1024 + 1 gives 3, so exact multiples also go up by one. A
    // missing file reports -1, which the text form turns into a dash.
    EXPECT_EQ(linked->GetSizeString(file), QStringLiteral("3"));
    EXPECT_EQ(linked->GetSize(missing), -1);
    EXPECT_EQ(linked->GetSizeString(missing), QStringLiteral("-"));
    EXPECT_EQ(linked->GetFileNameString(file), file);
    EXPECT_EQ(linked->GetLastDateString(file), DateTimeToText(linked->GetLastDate(file)));

    const auto address = MakeItem(QStringLiteral("url"));
    EXPECT_EQ(address->GetSize(QString()), -1);
    EXPECT_EQ(address->GetSizeString(QString()), QStringLiteral("-"));
    EXPECT_EQ(address->GetLastDateString(QString()), QStringLiteral("-"));
    EXPECT_EQ(MakeItem(QStringLiteral("NULL"))->GetFileNameString(file), QStringLiteral("-"));
    // An ADCL item answers with its own ADC_FILE and ignores the path passed in.
    EXPECT_EQ(MakeItem(QStringLiteral("ADCL"), QStringLiteral("Report.pdf"))->GetFileNameString(file),
              QStringLiteral("Report.pdf"));

    // a stored date that is no date
    stored->SetADC_DATETIME(EncodeDateTime(2024, 5, 17, 8, 30, 0, 0));
    EXPECT_EQ(stored->GetLastDateString(QString()), DateTimeToText(stored->ADC_DATETIME()));
    // NaN must end in the fixed text 2893 instead of reaching the date formatting.
    stored->SetADC_DATETIME(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(stored->GetLastDateString(QString()), GetText(2893));

    // The parent name is what stands before the separator; without a separator it is the whole
    // name.
    const auto page = MakeItem(QStringLiteral("ADCL"), QStringLiteral("Report.pdf | page 2"));
    EXPECT_EQ(page->GetParentDocumentName(), QStringLiteral("Report.pdf"));
    page->SetADC_FILE(QStringLiteral("Report.pdf"));
    EXPECT_EQ(page->GetParentDocumentName(), QStringLiteral("Report.pdf"));
}

TEST(DocumentItemTest, LevelsAndOptionBits) {
    struct Case {
        const char* INVID;
        const char* ProjectID;
        const char* InvOrPrj;
    };
    // DATABASE has no project id, yet GetINVID_PRJID falls back to the link's project for it, as
    // it does for PROJECT. Other owner ids are returned unchanged. The keywords are matched in
    // exact case, so the lower-case "database" passes as an ordinary owner id.
    for (const Case& c :
         {Case{"DATABASE", "", "P00001"}, Case{"PROJECT", "P00001", "P00001"},
          Case{"P000010012BOH001", "P00001", "P000010012BOH001"}, Case{"database", "P00001", "database"}}) {
        auto item = MakeItem(QStringLiteral("PDF"));
        item->SetADCLink_PRJID(QStringLiteral("P00001"));
        item->SetADCLink_INVID(QString::fromLatin1(c.INVID));
        EXPECT_EQ(item->GetQuarvoProjectID(), QString::fromLatin1(c.ProjectID)) << c.INVID;
        EXPECT_EQ(item->GetINVID_PRJID(), QString::fromLatin1(c.InvOrPrj)) << c.INVID;
    }

    auto item = MakeItem(QStringLiteral("PDF"));
    item->SetADC_OPT(4);
    EXPECT_TRUE(item->NoOLEEdit());
    item->SetIsReadOnly(true);
    item->SetDataCompressed(true);
    // The bits add up: 4 for no OLE editing, 2 for read-only and 1 for compressed. Clearing
    // read-only must leave the others, 7 - 2 = 5.
    EXPECT_EQ(item->ADC_OPT(), 7);
    item->SetIsReadOnly(false);
    EXPECT_EQ(item->ADC_OPT(), 5);
}

TEST(DocumentItemTest, AResetItemIsEmptyAndACopyTakesItsOwnContent) {
    auto item = MakeItem(QStringLiteral("JPG"));
    item->SetADC_ID(12);
    item->SetADC_OPT(3);
    item->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("bytes"));
    item->ADC_PRDATA = Picture(4, 4, Qt::red);
    item->ADC_PRINTICON = true;

    auto copy = CreateRoot<TQClass_DocumentItem>();
    // The copy gets its own stream with equal bytes, so resetting the source later cannot empty
    // it. The prepared display object is not taken along; a copy has to be prepared anew before it
    // can draw.
    copy->AssignClass(item.get());
    EXPECT_EQ(copy->ADC_ID(), 12);
    ASSERT_TRUE(copy->ADC_DATA);
    EXPECT_EQ(copy->ADC_DATA->data(), QByteArray("bytes"));
    EXPECT_NE(copy->ADC_DATA.get(), item->ADC_DATA.get());
    EXPECT_TRUE(copy->ADC_PRINTICON);
    EXPECT_EQ(copy->PreparedData(), nullptr);

    item->ResetDocumentItem();
    EXPECT_EQ(item->ADC_ID(), 0);
    EXPECT_EQ(item->ADC_OPT(), 0);
    EXPECT_TRUE(item->ADC_TYPE().isEmpty());
    EXPECT_FALSE(item->ADC_DATA);
    EXPECT_EQ(item->PreparedData(), nullptr);
    EXPECT_EQ(copy->ADC_DATA->data(), QByteArray("bytes"));
}

TEST(DocumentItemTest, PackingMakesOneDeflatedEntryAndUnpackingGivesTheBytesBack) {
    QByteArray text;
    while (text.size() < 10000) text += QByteArray::number(text.size() % 977) + " borehole core photo; ";
    // The loop overshoots by part of a piece; the cut gives exactly the 10000 that ZipData must
    // return as the unpacked length.
    text.truncate(10000);

    auto item = MakeItem(QStringLiteral("JPG"));
    item->SetADC_NAME(QStringLiteral("photo.jpg"));
    item->ADC_DATA = std::make_unique<TQuarvoStream>(text);
    EXPECT_EQ(item->ZipData(), 10000);
    EXPECT_TRUE(item->DataCompressed());
    EXPECT_EQ(item->ADC_SIZE(), item->ADC_DATA->Size());
    EXPECT_LT(item->ADC_SIZE(), 5000);
    // With 10000 original bytes the packed percentage is size / 100. A packed size of 1234 would
    // give 100 - 12.34 = 87.66, rounded to 87.7.
    EXPECT_DOUBLE_EQ(TQClass_DocumentItem::ZipProzent(10000, item->ADC_SIZE()),
                     std::nearbyint((100.0 - item->ADC_SIZE() / 100.0) * 10.0) / 10.0);

    // an independent reader lists the one entry
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("a.zip"));
    {
        QFile out(archive);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(item->ADC_DATA->data());
    }
    QProcess list;
    list.start(QStringLiteral("python3"),
               {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-l"), archive});
    // If python3 cannot be started, this wait returns false and the test stops here.
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The listing is a heading and one line per entry, so two lines mean one entry. Its name is
    // the document name plus the type, even where the name already ends in that extension.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("photo.jpg.JPG "))) << lines[1].toStdString();

    // unpacked after reading: the item keeps describing the stored form
    const int packedSize = item->ADC_SIZE();
    item->UnZip(false);
    EXPECT_EQ(item->ADC_DATA->data(), text);
    EXPECT_EQ(item->ADC_SIZE(), packedSize);
    EXPECT_TRUE(item->DataCompressed());
    // The bytes are plain again although the flag still says compressed, and ZipData packs them
    // all the same. UnZip(true) then brings size and flag back to the unpacked form.
    item->ZipData();
    item->UnZip(true);
    EXPECT_EQ(item->ADC_SIZE(), 10000);
    EXPECT_FALSE(item->DataCompressed());

    EXPECT_EQ(MakeItem(QStringLiteral("PDF"))->GetZipName(), QStringLiteral("doc.PDF"));
    auto unnamed = MakeItem(QStringLiteral("PDF"));
    unnamed->SetADC_NAME(QString());
    EXPECT_EQ(unnamed->GetZipName(), QStringLiteral("DATA.PDF"));
}

TEST(DocumentItemTest, UnpackingBytesThatAreNoArchiveRaisesAndKeepsThem) {
    auto item = MakeItem(QStringLiteral("PDF"));
    const QByteArray bytes("%PDF-1.4 this is no archive");
    item->ADC_DATA = std::make_unique<TQuarvoStream>(bytes);
    item->SetDataCompressed(true);
    item->SetADC_SIZE(int(bytes.size()));
    try {
        // The flag claims an archive that the bytes are not. Bytes, size and flag must all survive
        // the error, so UnZip may replace them only after unpacking has succeeded.
        item->UnZip(true);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(ErrorLinesText(E, true).contains(GetText(2916))) << ErrorLinesText(E, true).toStdString();
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    ASSERT_TRUE(item->ADC_DATA);
    EXPECT_EQ(item->ADC_DATA->data(), bytes);
    EXPECT_EQ(item->ADC_SIZE(), bytes.size());
    EXPECT_TRUE(item->DataCompressed());
}

TEST(DocumentItemTest, ThePackingShareHasOneDecimalWithHalvesToEven) {
    struct Case {
        int Ori, Zip;
        double Share;
    };
    // 1 of 80 leaves 98.75, whose half goes up to the even 98.8; 3 of 80 leaves 96.25, which goes
    // down to 96.2 where rounding halves up would give 96.3. A packed form larger than the
    // original gives a negative share, without clamping to zero.
    for (const Case& c : {Case{10000, 2500, 75.0}, Case{80, 1, 98.8}, Case{80, 3, 96.2}, Case{3, 1, 66.7},
                          Case{100, 100, 0.0}, Case{100, 120, -20.0}})
        EXPECT_DOUBLE_EQ(TQClass_DocumentItem::ZipProzent(c.Ori, c.Zip), c.Share) << c.Ori << "/" << c.Zip;
}

TEST(DocumentItemTest, APictureDrawsFittedIntoTheDevice) {
    auto item = MakeItem(QStringLiteral("JPG"));
    item->ADC_PRDATA = Picture(40, 20, Qt::red);
    int width = 0, height = 0;
    EXPECT_TRUE(item->GetImageSize(width, height));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);

    QImage canvas = WhiteCanvas();
    {
        QPainter painter(&canvas);
        // Fitting 40 by 20 into 100 by 100 scales by 2.5 to 100 by 50. Centred, that covers rows
        // 25 to 75, so row 50 is red and row 10 stays white.
        EXPECT_TRUE(item->StrBlt(&painter, TRect{0, 0, 100, 100}, TRect{}, true, false, 96));
    }
    EXPECT_EQ(canvas.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(50, 10), QColor(Qt::white));

    // the preview clears the device first
    QImage preview(100, 100, QImage::Format_RGB32);
    // Blue is neither the picture's colour nor the background's, so a white pixel at row 10 proves
    // the clearing.
    preview.fill(Qt::blue);
    item->DrawPreview(preview);
    EXPECT_EQ(preview.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(50, 10), QColor(Qt::white));
}

TEST(DocumentItemTest, AnInformationRecordShowsItsTextOnlyOutsideAGraphicAndNeverCountsAsDrawn) {
    auto item = MakeItem(QStringLiteral("XYZ"));
    auto info = std::make_unique<TADCInfo>();
    info->ADC_Info = QStringLiteral("This document type cannot be shown here in the preview");
    item->ADC_PRDATA = std::move(info);
    int width = 0, height = 0;
    EXPECT_FALSE(item->GetImageSize(width, height));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);

    // Reports two things apart: the return value says whether pixels changed, ADrawn what StrBlt
    // answered. For an information record they differ, since its text appears while StrBlt still
    // returns false. The painter is ended before the canvas is compared.
    const auto Draws = [&](bool ADisplayInGraph, bool& ADrawn) {
        QImage canvas = WhiteCanvas();
        QPainter painter(&canvas);
        ADrawn = item->StrBlt(&painter, TRect{0, 0, 100, 100}, TRect{}, true, ADisplayInGraph, 96);
        painter.end();
        return canvas != WhiteCanvas();
    };
    bool drawn = true;
    EXPECT_FALSE(Draws(true, drawn));
    EXPECT_FALSE(drawn);
    drawn = true;
    EXPECT_TRUE(Draws(false, drawn));
    EXPECT_FALSE(drawn);

    item->UnPrepareData();
    EXPECT_FALSE(Draws(false, drawn));
    EXPECT_FALSE(drawn);
}

TEST(DocumentItemTest, TheMapInformationIsMadeOnce) {
    auto item = MakeItem(QStringLiteral("QGM"));
    TObject first, second;
    item->VYRA_CreateMapInfo(&first);
    ASSERT_TRUE(item->ADC_VYRAMapInfo);
    TADC_VYRAMapInfo* info = item->ADC_VYRAMapInfo.get();
    // The second call must neither replace the object nor redirect it: the pointer stays the same
    // and the layout is still the first one.
    item->VYRA_CreateMapInfo(&second);
    EXPECT_EQ(item->ADC_VYRAMapInfo.get(), info);
    EXPECT_EQ(info->VYRA_MapLayout(), &first);
}
