// Picture elements on a layout page: a raster picture kept in its aspect, a nested graphic that shows a picture of
// its own, a bar code, a missing file with its red error frame and an empty picture with its blue frame.
#include "ShotScenes.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "graphics/TWO_System.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace quarvo::shots {

namespace {

// Paints the sample photograph in memory and encodes it as PNG, so the scene needs no picture file
// on disk. At 160 by 110 it is wider than tall, which makes a kept aspect visible in a square
// frame: 900 units wide gives only about 619 high.
QByteArray SitePng() {
    QImage image(160, 110, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.fillRect(0, 0, 160, 70, sky);
    p.fillRect(0, 70, 160, 40, QColor(130, 100, 60));
    p.setPen(QPen(QColor(200, 60, 30), 4));
    p.drawLine(70, 90, 90, 20);
    p.drawLine(110, 90, 90, 20);
    // The painter is ended before the image is saved, so that all drawing has reached the image.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Bounds are in tenths of a millimetre, as an A4 page is 2100 by 2970 here. The element comes back
// without a picture source, which the caller fills in or leaves empty.
TQClass_DrawPicture* AddPicture(TQClass_GraphicObjects* AList, const TRect& ABounds) {
    auto* element = test::AddTestChild<TQClass_DrawPicture>(AList);
    element->SetElementPosition(ABounds);
    element->GetBasic()->SetLayer(1);
    return element;
}

// The bytes go into the element's own data source. Type and subtype must match them, since the
// subtype names PNG as their format.
void SetPng(TQClass_DrawPicture& AElement, const QByteArray& ABytes) {
    TQClass_PictureDataSource* source = AElement.GetDataSource();
    source->PictureDataNeeded()->SetBytes(ABytes);
    source->SetPictureType(TGraphPictureType::gpt_mcm);
    source->SetPictureSubType(TQuarvoImageFormat::qifmt_png);
}

} // namespace

QImage PictureElementScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    const QByteArray site = SitePng();
    SetPng(*AddPicture(list, {150, 150, 1050, 1050}), site);

    // The nested layout is never linked to the outer one. It is saved to a stream and only these
    // bytes reach the element, so later changes to it would not show.
    auto nested = CreateLayoutWithHiddenLayer();
    SetPng(*AddPicture(nested->GraphicObjects(), {0, 0, 2100, 2970}), site);
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    nested->SaveQuarvoClassToStream(stream);
    TQClass_DrawPicture* graphic = AddPicture(list, {1200, 150, 1950, 1300});
    graphic->GetDataSource()->PictureDataNeeded()->SetBytes(stream.Bytes());
    graphic->GetDataSource()->SetPictureType(TGraphPictureType::gpt_quarvo);

    TQClass_DrawPicture* barCode = AddPicture(list, {150, 1400, 1050, 1900});
    barCode->GetDataSource()->SetPictureType(TGraphPictureType::gpt_BarCode);
    // The data source name carries the text to encode. It is a valid EAN-13 number: the first
    // twelve digits, weighted 1 and 3 in turn, sum to 89, and the final 1 completes 90.
    barCode->GetDataSource()->SetDataSourceName(QStringLiteral("4006381333931"));

    TQClass_DrawPicture* missing = AddPicture(list, {1200, 1400, 1950, 1900});
    auto documents = CreateRoot<TQClass_DocumentItems>();
    documents->AddItem()->SetADC_NAME(QStringLiteral("/nonexistent/Borehole B7"));
    // The list is moved into the element, so the local pointer is empty from here on.
    missing->GraphicADCs->ADCList = std::move(documents);

    AddPicture(list, {150, 2100, 1950, 2800});
    // Both axes scale by 0.2: 2100 units become 420 pixels and 2970 become 594, with a margin of
    // 10 on each side. The first frame, from 150 to 1050, so covers pixels 40 to 220.
    return DrawLayoutPage(*list, {440, 614}, TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10));
}

} // namespace quarvo::shots
