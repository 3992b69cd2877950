// The sheet of the 22 sample kinds and the consistency codes 1 to 46 as the sign registry draws them, one page unit
// a pixel: the picture of the shots scene "samples-and-consistency" and of its test. Header-only, so that the shots
// program and the test programs share it. Kind 8 and code 42 show symbol 1 of the symbol table; the program's
// symbol registry must hold it for them to show anything. Kind 0 and code 43 fill with sign 9 of ASignTable, which the
// registry must hold for a hatch to show. The pen and brush palettes are made when missing.
#pragma once

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {

inline constexpr int SampleSheetWidth = 1240;
inline constexpr int SampleSheetHeight = 480;

// The column of a consistency code: its centre and its top and bottom.
struct TSampleSheetColumn {
    int X;
    int Y1;
    int Y2;
};

inline TSampleSheetColumn SampleSheetConsistencyColumn(int ACode) {
    const int i = (ACode - 1) % 23;
    const int row = (ACode - 1) / 23;
    return {40 + i * 52, 180 + row * 160, 280 + row * 160};
}

inline TRect SampleSheetKindRect(int AKind) {
    const int left = 20 + AKind * 54;
    return {left, 40, left + 40, 120};
}

// The fill of kind 0 and code 43: sign 9 (crossed lines, cut at the border) on a pale back colour.
inline TDrawSign SampleSheetFillSign() {
    TDrawSign sign;
    sign.Reset();
    sign.MainSignC = 1;
    sign.MainSign[0] = {9, 1};
    sign.BackColor = 0xE0F0FF;
    return sign;
}

inline QImage PaintSampleSheet(const TSGN_SgnReg& ARegistry, const QString& ASymbolTable = QStringLiteral("QUARDEF"),
                               const QString& ASignTable = QString()) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    QImage image(SampleSheetWidth, SampleSheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System page = TWO_System::CreatePage(SampleSheetWidth, SampleSheetHeight);
    auto line = CreateRoot<TQClass_Line>();
    line->SetColor(0x602000);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int kind = 0; kind <= 21; ++kind) {
        const TRect rect = SampleSheetKindRect(kind);
        TSVO_SamplePic sample;
        sample.DrawType = quint8(kind);
        sample.SymbolNr = 1;
        sample.FillSign = SampleSheetFillSign();
        {
            TQuarvoDC dc(&painter);
            ARegistry.DrawSample(dc, nullptr, page, 0, false, sample, *line, rect, ASignTable, ASymbolTable, true);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(rect.Left, 22, 40, 14), Qt::AlignCenter, QString::number(kind));
    }
    for (int code = 1; code <= 46; ++code) {
        const TSampleSheetColumn column = SampleSheetConsistencyColumn(code);
        TConsistencyRefs refs;
        ClearSymbolPair(refs);
        refs[0].DrawType = code;
        refs[0].SymbolNr = 1;
        refs[0].FillSign = SampleSheetFillSign();
        {
            TQuarvoDC dc(&painter);
            ARegistry.DrawKons(dc, nullptr, page, 0, QString(), false, column.X, column.Y1, column.Y2, 30, 0, refs,
                               ASymbolTable, ASignTable, *line);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(column.X - 20, column.Y1 - 18, 40, 14), Qt::AlignCenter, QString::number(code));
    }
    return image;
}

} // namespace quarvo::test
