// What the preparation of a document for display leaves on the document item: a picture container, an information
// record (why the preview shows no document), the positions of a borehole image, and the options of a preparation.
//
// The picture container itself is in database/object/TSJPGImage.h.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "database/object/TSJPGImage.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoStream;

// The drawing that a document's display object needs from the graphics folders, filled at start-up by the
// registration of the graphic document. Unbound, a picture or a graphic draws nothing.
struct TADCDrawingHooks {
    // The picture container with its rotation and effects into DestRect, fitted proportionally with Fit.
    std::function<void(TSJPGImage& Container, QPainter* DrawDC, bool Fit, const TRect& DestRect)> DrawPicture;
    // The graphic document into DestRect as a screen pass of layer 0 without data placeholders and group marks,
    // keeping its aspect with Fit; whether it drew.
    std::function<bool(TQ_Quarvo& Graphic, QPainter* DrawDC, const TRect& DestRect, bool Fit)> DrawGraphic;
};
inline TADCDrawingHooks ADCDrawingHooks;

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
    quint16 ADC_MsgID = 0;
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

} // namespace quarvo
