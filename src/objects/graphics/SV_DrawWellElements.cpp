#include "objects/graphics/SV_DrawWellElements.h"

#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "tables/TQClass_Record.h"

namespace quarvo {

TSVO_DrawWellElements::TSVO_DrawWellElements()
    : WellGraphicOptions(CreateRoot<TQClass_WellGraphicOptions>()),
      WellTextOptions(CreateRoot<TQClass_WellTextOptions>()) {}

TSVO_DrawWellElements::~TSVO_DrawWellElements() = default;

void TSVO_DrawWellElements::Clear() {
    BackFillElements.FreeAll();
    BoreholeElements.FreeAll();
    DepthTexts.Clear();
    ElementTexts.FreeAll();
    CasingElements.FreeAll();
    SpecialElements.FreeAll();
    MinDepth = 0;
    MaxDepth = -1.7e38;
    MaxBoreholeDiameter = 0;
    MaxWellDiameter = 0;
    MaxCasingDiameter = 0;
    MaxSpecialDiameter = 0;
    CasingLeftStart = 0;
    CasingDistance = 0;
    HasWellDesignElements = false;
}

} // namespace quarvo
