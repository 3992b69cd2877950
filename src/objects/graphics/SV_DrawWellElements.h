// The elements of a well drawing: back-fill, borehole, casing and special pictures, depth and element texts, and
// the well options they are drawn with.
#pragma once

#include "queries/layerqueries/SV_GraphicPics.h"

#include <memory>

namespace quarvo {

class TQClass_WellGraphicOptions;
class TQClass_WellTextOptions;

// Everything a well drawing needs. The lists and the two option objects (new defaults at creation) are owned.
class TSVO_DrawWellElements : public TObject {
public:
    TSVO_DrawWellElements();
    ~TSVO_DrawWellElements() override;
    // The six lists emptied; MinDepth 0, MaxDepth -1.7e38, the diameters and the casing layout 0 and
    // HasWellDesignElements false. The language ids, BoreHolePercent and the options stay.
    void Clear();
    // The six lists, MinDepth and MaxDepth.
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);

    TSVO_BackFillPics BackFillElements;
    TSVO_BackFillPics BoreholeElements;
    TSVO_WellDepthPics DepthTexts;
    TSVO_WellTextPics ElementTexts;
    TSVO_WellPics CasingElements;
    TSVO_WellPics SpecialElements;
    std::unique_ptr<TQClass_WellGraphicOptions> WellGraphicOptions;
    std::unique_ptr<TQClass_WellTextOptions> WellTextOptions;
    double MinDepth = 0;
    double MaxDepth = 0;
    double MaxBoreholeDiameter = 0;
    double MaxWellDiameter = 0;
    double MaxCasingDiameter = 0;
    double MaxSpecialDiameter = 0;
    double CasingLeftStart = 0;
    double CasingDistance = 0;
    qint32 SignLanguageID = 0;
    qint32 TextLanguageID = 0;
    qint32 BoreHolePercent = 0;
    bool HasWellDesignElements = false;
};

} // namespace quarvo
