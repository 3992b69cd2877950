// The picture container's effects and the bar codes: one picture drawn plainly, with its drop shadow, with a
// vignette, coloured and translucent over a pattern; below it every symbology, turned codes, and the messages of a
// refused text and of a rectangle too narrow for the code.
#include "ShotScenes.h"

#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/TQClass_Picture.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSJPGImageDrawing.h"

#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace quarvo::shots {

namespace {

// A small site photograph stand-in: sky, ground and a drilling rig.
QImage SitePicture() {
    QImage image(160, 110, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.fillRect(0, 0, 160, 70, sky);
    p.fillRect(0, 70, 160, 40, QColor(130, 100, 60));
    p.fillRect(0, 70, 160, 6, QColor(70, 140, 60));
    p.setPen(QPen(QColor(200, 60, 30), 4));
    p.drawLine(70, 90, 90, 20);
    p.drawLine(110, 90, 90, 20);
    p.drawLine(78, 60, 102, 60);
    p.fillRect(60, 86, 60, 10, QColor(60, 60, 60));
    return image;
}

// A document-type icon: a sheet with a folded corner and a red band.
QIcon DocumentIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(20, 2), QPoint(26, 8), QPoint(26, 29), QPoint(6, 29)}));
    p.fillRect(8, 16, 17, 7, QColor(200, 30, 30));
    return QIcon(pixmap);
}

} // namespace

// Two archive documents shown by a picture: a photograph fitted into its rectangle, and a document that cannot be
// shown as a picture, which stands in as a dotted outline with its type's icon and its name.
QImage ArchiveDocumentPicturesScene(TShotSession&) {
    QImage image(620, 340, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(620, 340);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    auto picture = CreateRoot<TQClass_Picture>();
    TQClass_PictureDataSource* source = picture->PictureDataSource();
    source->SetPictureType(TGraphPictureType::gpt_adc);

    auto photo = CreateRoot<TQClass_DocumentItem>();
    photo->SetADC_NAME(QStringLiteral("Core box 1"));
    auto container = std::make_unique<TSJPGImage>();
    container->BitmapToImage(SitePicture());
    photo->ADC_PRDATA = std::move(container);
    source->CurrentADCObject = photo.get();
    picture->WorldDrawDC(&world, &dc, options, {20, 40, 300, 300});

    auto report = CreateRoot<TQClass_DocumentItem>();
    report->SetADC_NAME(QStringLiteral("Report"));
    report->ADC_PRDATA = std::make_unique<TADCInfo>();
    report->ADC_ICON = DocumentIcon();
    source->CurrentADCObject = report.get();
    picture->WorldDrawDC(&world, &dc, options, {320, 40, 600, 300});
    source->ClearADCObject();

    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    painter.drawText(20, 25, QStringLiteral("Archive documents: a photograph, and a document shown by its icon"));
    painter.drawText(20, 325, QStringLiteral("Core box 1 (picture, fitted)"));
    painter.drawText(320, 325, QStringLiteral("Report (not a picture)"));
    return image;
}

QImage PicturesScene(TShotSession&) {
    QImage image(900, 780, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QImage site = SitePicture();
    const auto caption = [&](const QRect& ARect, const QString& AText) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(ARect.left(), ARect.bottom() + 4, ARect.width() + 40, 18), Qt::AlignLeft, AText);
    };
    struct Effect {
        const char* Caption;
        bool Shadow, Vignette, Coloring, Transparency;
    };
    int left = 20;
    for (const Effect& e : {Effect{"plain", false, false, false, false}, Effect{"drop shadow", true, false, false, false},
                            Effect{"vignette 12", false, true, false, false},
                            Effect{"coloured", false, false, true, false},
                            Effect{"shadow, vignette, 50 %", true, true, false, true}}) {
        TSJPGImage picture;
        picture.BitmapToImage(site);
        picture.FUseEffects = true;
        picture.FShadowX = 6;
        picture.FShadowY = 6;
        picture.PrepareShadow(nullptr, e.Shadow, 0x00303030);
        picture.PrepareColoring(nullptr, e.Coloring, 20, 180, 10);
        picture.PrepareVignette(nullptr, e.Vignette, 12);
        picture.PrepareTransparency(nullptr, e.Transparency, 128);
        const TRect rect{left, 30, left + 150, 133};
        if (e.Transparency)   // a pattern behind, so that the translucency shows
            for (int y = rect.Top; y < rect.Bottom; y += 10)
                painter.fillRect(rect.Left, y, 150, 5, QColor(240, 200, 40));
        DrawWithEffects(picture, &painter, true, rect);
        caption(ToQRect(rect), QString::fromLatin1(e.Caption));
        left += 175;
    }
    painter.setPen(Qt::black);
    painter.drawText(20, 20, QStringLiteral("Picture effects"));
    painter.drawText(20, 185, QStringLiteral("Bar codes"));
    struct Code {
        TBarCodeSymbology Symbology;
        const char* Text;
    };
    using enum TBarCodeSymbology;
    const Code codes[] = {{CodeEAN13, "4006381333931"},  {CodeEAN8, "96385074"},      {CodeUPCA, "036000291452"},
                          {CodeUPCE, "0123456"},         {Code128, "B17-2024"},       {CodeITFType, "1234567890123"},
                          {CodeInterleaved2Of5, "123456"}, {Code39, "QUARVO"},        {Code39Extended, "Site 7"},
                          {Code93, "WELL 12"},           {Code93Extended, "Well 12"}, {CodeMSI, "123456"},
                          {Code11, "12-34"},             {CodeQRCode, "Borehole B17, depth 12.5 m"}};
    int i = 0;
    for (const Code& c : codes) {
        const QRect cell(20 + (i % 5) * 175, 195 + (i / 5) * 130, 168, 95);
        DrawBarCode(&painter, FromQRect(cell), QString::fromUtf8(c.Text), c.Symbology, true, 0, 0x00000000);
        caption(cell, BarCodeSymbologyName(c.Symbology));
        ++i;
    }
    // the last row: codes turned by a quarter and a half, and the messages of a refused text and a narrow rectangle
    struct Turned {
        int Angle;
        const char* Caption;
    };
    int column = 0;
    for (const Turned& t : {Turned{90, "+90 degrees"}, Turned{-90, "-90 degrees"}}) {
        const QRect cell(20 + column++ * 110, 585, 90, 160);
        DrawBarCode(&painter, FromQRect(cell), QStringLiteral("4006381333931"), CodeEAN13, true, t.Angle, 0x00802000);
        caption(cell, QString::fromLatin1(t.Caption));
    }
    const QRect turned(240, 620, 160, 95);
    DrawBarCode(&painter, FromQRect(turned), QStringLiteral("B17-2024"), Code128, true, 180, 0x00000000);
    caption(turned, QStringLiteral("180 degrees"));
    const QRect refused(20 + 3 * 175, 620, 160, 95);
    DrawBarCode(&painter, FromQRect(refused), QStringLiteral("ABC"), CodeEAN13, true, 0, 0x000000C0);
    caption(refused, QStringLiteral("EAN-13 of \"ABC\""));
    const QRect narrow(20 + 4 * 175, 620, 80, 95);
    DrawBarCode(&painter, FromQRect(narrow), QStringLiteral("4006381333931"), CodeEAN13, true, 0, 0x000000C0);
    caption(narrow, QStringLiteral("EAN-13 in 80 pixels"));
    return image;
}

} // namespace quarvo::shots
