// What the preparation of a document for display leaves on the document item: a picture container, an information
// record (why the preview shows no document), the positions of a borehole image, and the options of a preparation.
//
// Only TSJPGImage::LoadFromStream raises: content that is no readable picture gives 1044.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"

#include <QImage>
#include <QString>

namespace quarvo {

class TQuarvoStream;

enum class TADC_PrepareOption : quint8 {
    AdcPo_RaiseException,          // a failure is raised after it became the information record
    AdcPo_GraphicDisplay,          // maps are loaded for display
    AdcPo_WithOutGraphicFirstCalc, // graphic documents are not prepared for drawing
    AdcPo_WithoutUnLoad,           // content already loaded stays
};
QUARVO_ENUM_RANGE(TADC_PrepareOption, AdcPo_RaiseException, AdcPo_WithoutUnLoad)
using TADC_PrepareOptions = EnumSet<TADC_PrepareOption>;

// The text a preview shows in place of a document, and the number of that text.
class TADCInfo : public TObject {
public:
    QString ADC_Info;
    int TextNumber = 0;
};

// The depth positions of a borehole image.
class TADCPicLogInfo : public TObject {
public:
    double DepthBottom = 0;
    double DepthTop = 0;
    double OverFrom = 0;
    double OverTo = 0;
    int Angle = 0;
    int PixHeaderTop = 0;
    int PixHeaderBottom = 0;
    int PixTop = 0;
    int PixBottom = 0;
    int PixLeft = 0;
    int PixRight = 0;
};

// A picture container: the image read from a stream with the picture type (Qt's image plug-ins).
class TSJPGImage : public TObject {
public:
    // Reads the picture from the stream's position; the picture type (an extension such as "PNG") names the
    // format, else the content decides. Raises 1044 when no picture can be read, and so for a picture above the
    // program's decoding limit (PictureDecodingLimitMB).
    void LoadFromStream(TQuarvoStream& AStream, const QString& APictureType);
    const QImage& Image() const { return FImage; }
    // Turns the picture clockwise by the angle in degrees.
    void Rotate(int ADegrees);

private:
    QImage FImage;
};

} // namespace quarvo
