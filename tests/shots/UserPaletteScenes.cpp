// The preview cells of the style pickers as the user-palette registry draws them: one row per style, the first
// entries of its source, with a default palette holding a few colours, line types, fonts and fill signs.
#include "ShotScenes.h"

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"

#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::shots {

// Paints a grid of 14 style rows by 5 entry columns, each cell drawn by a palette registry that
// lives only for the scene. The registry loads from an empty temporary folder, then its active
// palette gets the example entries, so this has to happen before the first cell is drawn. Colour,
// line and font entries at index 0 are changed in place and must already exist, while the signs
// are only appended. Pixel positions all derive from the same few layout constants.
void FillExamplePalette(TQClass_UserPalette& APalette) {
    TQClass_ColorPalette* colors = APalette.ColorPalette();
    colors->NamedColor(0)->SetColor(0x2020C0);
    colors->AddColor(QStringLiteral("Green"), 0x20A020);
    colors->AddColor(QStringLiteral("Blue"), 0xC06020);
    TQClass_LinePalette* lines = APalette.LinePalette();
    lines->NamedLine(0)->Line()->SetColor(0x0000C0);
    for (int i = 0; i < 3; ++i) {
        TQClass_Line* line = static_cast<TQClass_NamedLine*>(lines->AddEntry(QStringLiteral("Line %1").arg(i)))->Line();
        // The three added lines differ in both respects: styles 2, 3 and 4 with widths 1, 2 and 3.
        line->SetStyle(quint8(i + 2));
        line->SetWidth(quint8(i + 1));
        line->SetColor(0x208020);
    }
    TQClass_FontPalette* fonts = APalette.FontPalette();
    fonts->Entry(0)->SetEntryName(QStringLiteral("Heading"));
    auto* bold = static_cast<TQClass_NamedFont*>(fonts->AddEntry(QStringLiteral("Red note")));
    bold->Font()->SetFontColor(0x0000FF);
    TQClass_GraphicSignPalette* signs = APalette.SignPalette();
    for (int i = 0; i < 3; ++i) {
        auto* entry = static_cast<TQClass_NamedGraphicSign*>(signs->AddEntry(QStringLiteral("Fill %1").arg(i)));
        // The sign indexes step by three, giving 2, 5 and 8.
        entry->GraphicSign()->SignDefs()->MainSign(1)->SetIndex(quint16(2 + i * 3));
        entry->GraphicSign()->Colors()->SetBackColor(0xE0F0FF);
        entry->GraphicSign()->Colors()->SetSignColor(0x804000);
    }
}

QImage UserPaletteCellsScene(TShotSession&) {
    // Both style palettes are globals that an earlier scene may have created, so they are made
    // only when still null.
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    // Declared before the registry, the folder is removed only after the registry is destroyed.
    QTemporaryDir folder;
    TGRF_UserPalettesREG registry;
    registry.LoadPalettes(folder.path() + QStringLiteral("/"), QString());
    FillExamplePalette(*registry.ActivePalette());

    const struct {
        TSignStyle Style;
        const char* Name;
    } rows[] = {{TSignStyle::sbsNone, "sbsNone"},       {TSignStyle::sbsBitMap, "sbsBitMap"},
                {TSignStyle::sbsVector, "sbsVector"},   {TSignStyle::sbsSymbol, "sbsSymbol"},
                {TSignStyle::sbsColor, "sbsColor"},     {TSignStyle::sbsUniqueColor, "sbsUniqueColor"},
                {TSignStyle::sbsLine, "sbsLine"},       {TSignStyle::sbsFont, "sbsFont"},
                {TSignStyle::sbsCharSet, "sbsCharSet"}, {TSignStyle::sbsUsrFill, "sbsUsrFill"},
                {TSignStyle::sbsUsrLine, "sbsUsrLine"}, {TSignStyle::sbsUsrFont, "sbsUsrFont"},
                {TSignStyle::sbsUsrSymb, "sbsUsrSymb"}, {TSignStyle::sbsUsrColor, "sbsUsrColor"}};
    constexpr int columns = 5, labelWidth = 130, cellWidth = 100, cellHeight = 36, gap = 6;
    const int rowCount = int(std::size(rows));
    // With the constants above this gives 130 + 5 * 106 + 8 = 668 by 14 * 42 + 16 = 604 pixels.
    QImage image(labelWidth + columns * (cellWidth + gap) + 8, rowCount * (cellHeight + gap) + 16,
                 QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    for (int r = 0; r < rowCount; ++r) {
        const int top = 8 + r * (cellHeight + gap);
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, top, labelWidth - 8, cellHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(rows[r].Name));
        // The column number is passed as the entry index, so column 0 shows the entry at index 0.
        // The last cell spans x 554 to 654, inside the 668 pixel width.
        for (int c = 0; c < columns; ++c)
            registry.DrawCell(&painter, rows[r].Style, QString(), QString(), QString(), c, false,
                              QRect(labelWidth + c * (cellWidth + gap), top, cellWidth, cellHeight));
    }
    return image;
}

} // namespace quarvo::shots
