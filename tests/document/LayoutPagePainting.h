// An A4 layout page as the pictures of the tests and shots draw it: the white page with its frame and shadow, then
// the elements of each list through the drawing pass of layer 1.
#pragma once

#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"

#include <initializer_list>

namespace quarvo::test {

inline void PaintLayoutPage(TQuarvoDC& ADC, const TWO_System& AWorld,
                            std::initializer_list<TQClass_GraphicObjects*> ALists) {
    ADC.SelectPen(QPen(Qt::black, 0));
    ADC.SelectBrush(Qt::white);
    AWorld.Rectangle(ADC, 0, 0, 2100, 2970);
    ADC.SelectBrush(Qt::NoBrush);
    AWorld.DrawWorldPage(ADC);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    TWO_System pass = AWorld;
    for (TQClass_GraphicObjects* list : ALists) list->DrawAll(&ADC, nullptr, &pass, options);
}

} // namespace quarvo::test
