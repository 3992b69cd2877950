/*
 * Fills, empties and rescales the contents of a well drawing. Both option objects are made in the
 * constructor, and Clear leaves them in place. The two Recalc methods hand the same factor or
 * offset to the lists and to the depth range, which keeps elements and range in step.
 */
#include "objects/graphics/SV_DrawWellElements.h"

#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "tables/TQClass_Record.h"

namespace quarvo {

TSVO_DrawWellElements::TSVO_DrawWellElements()
    : WellGraphicOptions(CreateRoot<TQClass_WellGraphicOptions>()),
      WellTextOptions(CreateRoot<TQClass_WellTextOptions>()) {}

// Defaulted here because the header only forward-declares the option classes, and unique_ptr needs
// the complete types to delete them.
TSVO_DrawWellElements::~TSVO_DrawWellElements() = default;

void TSVO_DrawWellElements::Clear() {
    BackFillElements.FreeAll();
    BoreholeElements.FreeAll();
    DepthTexts.Clear();
    ElementTexts.FreeAll();
    CasingElements.FreeAll();
    SpecialElements.FreeAll();
    MinDepth = 0;
    // Ordinary depths compare greater than this start value, negative ones included.
    MaxDepth = -1.7e38;
    MaxBoreholeDiameter = 0;
    MaxWellDiameter = 0;
    MaxCasingDiameter = 0;
    MaxSpecialDiameter = 0;
    CasingLeftStart = 0;
    CasingDistance = 0;
    HasWellDesignElements = false;
}

void TSVO_DrawWellElements::RecalcBoreholeAngle(double AFactor) {
    BackFillElements.RecalcBoreholeAngle(AFactor);
    BoreholeElements.RecalcBoreholeAngle(AFactor);
    DepthTexts.RecalcBoreholeAngle(AFactor);
    ElementTexts.RecalcBoreholeAngle(AFactor);
    CasingElements.RecalcBoreholeAngle(AFactor);
    SpecialElements.RecalcBoreholeAngle(AFactor);
    // A factor of 0.5 turns a range of 2 to 10 into 1 to 5; diameters and casing layout keep their
    // values.
    MinDepth *= AFactor;
    MaxDepth *= AFactor;
}

void TSVO_DrawWellElements::RecalcElevation(double AOffset) {
    BackFillElements.RecalcElevation(AOffset);
    BoreholeElements.RecalcElevation(AOffset);
    DepthTexts.RecalcElevation(AOffset);
    ElementTexts.RecalcElevation(AOffset);
    CasingElements.RecalcElevation(AOffset);
    SpecialElements.RecalcElevation(AOffset);
    MinDepth += AOffset;
    MaxDepth += AOffset;
}

} // namespace quarvo
