// The pen and brush styles of the palettes, drawn as the style pickers draw their cells.
#include "ShotScenes.h"

#include "primitives/QuarvoPalettes.h"
#include "ui/controls/SignBox.h"

#include <QPainter>

namespace quarvo::shots {

// The 20 brush styles, then the 6 pen styles, five cells a row, each with its name below it.
QImage PalettesScene(TShotSession&) {
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    constexpr int columns = 5, cellWidth = 120, cellHeight = 52, swatchHeight = 28;
    const int brushRows = (QuarvoBrushStylePalette->Count() + columns - 1) / columns;
    const int penRows = (QuarvoPenStylePalette->Count() + columns - 1) / columns;
    QImage image(columns * cellWidth + 16, (brushRows + penRows) * cellHeight + 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto cells = [&](TSignStyle AStyle, int ACount, int ATop) {
        for (int i = 0; i < ACount; ++i) {
            const QRect cell(8 + (i % columns) * cellWidth, ATop + (i / columns) * cellHeight, cellWidth - 8,
                             swatchHeight);
            painter.save();
            if (SignCellDrawHook) SignCellDrawHook(&painter, AStyle, {}, i, false, cell);
            painter.restore();
            painter.setPen(Qt::black);
            painter.drawText(QRect(cell.left(), cell.bottom() + 2, cell.width(), cellHeight - swatchHeight - 4),
                             Qt::AlignLeft | Qt::AlignTop, SignEntrySource->EntryName(AStyle, {}, i));
        }
    };
    cells(TSignStyle::sbsBitMap, QuarvoBrushStylePalette->Count(), 8);
    cells(TSignStyle::sbsLine, QuarvoPenStylePalette->Count(), 24 + brushRows * cellHeight);
    return image;
}

} // namespace quarvo::shots
