// The drawing calls of a chart test recorded on a 1000 x 1000 recording device: the draw receives the device's
// context, the page world of 1000 x 1000 units and draw options clipped to the page.
#pragma once

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/RecordingPaintDevice.h"

#include <QPainter>
#include <QStringList>

namespace quarvo::test {

template <class Draw> QStringList RecordOnChartPage(Draw ADraw) {
    TRecordingPaintDevice Device(1000, 1000);
    {
        QPainter Painter(&Device);
        TQuarvoDC DC(&Painter);
        TWO_System Page = TWO_System::CreatePage(1000, 1000);
        TQL_DrawOptions Options;
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 1000, 1000};
        ADraw(DC, Page, Options);
    }
    return Device.Lines();
}

} // namespace quarvo::test
