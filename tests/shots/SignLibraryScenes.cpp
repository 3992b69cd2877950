// The draw commands of the vector signs and symbols, and the signs of the default sign library QUARDEF in cells
// as the sign box draws them.
#include "ShotScenes.h"

#include "definitions/QuarvoSystemLibrarySources.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"

#include <QPainter>

#include <algorithm>

namespace quarvo::shots {

namespace {

// One symbol-sized command of each kind in a 100 x 100 box.
std::unique_ptr<TQClass_BasicDrawCommands> CommandsOfEachKind() {
    auto commands = CreateRoot<TQClass_BasicDrawCommands>();
    // Appends one command of the given type and its points in the order listed.
    const auto add = [&](TSymDrawType AType, std::initializer_list<std::pair<int, int>> APoints) {
        TQClass_BasicDrawCommand* command = commands->AddCommand(AType);
        for (const auto& [x, y] : APoints) command->Points()->AddPoint(x, y);
    };
    add(TSymDrawType::SymEllipse, {{10, 25}, {90, 75}});
    add(TSymDrawType::SymRectangle, {{15, 15}, {85, 85}});
    add(TSymDrawType::SymLine, {{10, 10}, {90, 90}});
    add(TSymDrawType::SymPoly, {{10, 10}, {50, 90}, {90, 10}, {70, 10}, {50, 50}});
    add(TSymDrawType::SymArc, {{10, 10}, {90, 90}, {90, 50}, {10, 50}});
    add(TSymDrawType::SymChord, {{10, 10}, {90, 90}, {90, 50}, {10, 50}});
    add(TSymDrawType::SymPie, {{10, 10}, {90, 90}, {90, 50}, {50, 90}});
    add(TSymDrawType::SymCircle, {{50, 50}, {38, 0}});
    return commands;
}

} // namespace

// Fills the cells row by row and returns the height used, including the gap below the last row.
// Each cell step is 120 wide and 60 + 18 + 6 = 84 high, so with five columns the sign at index 7
// lies in column 2 of row 1, 240 to the right of the origin and 84 below it. AColumns must be at
// least 1, as it is a divisor.
int PaintDefaultSignCells(QPainter& APainter, QPoint AOrigin, int AColumns) {
    constexpr int cellWidth = 120, cellHeight = 60, labelHeight = 18;
    const auto lib = SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json")));
    for (int i = 0; i < lib->SignCount(); ++i) {
        const TQClass_BasicSign* sign = lib->GetSignByIndex(i);
        const QRect cell(AOrigin.x() + (i % AColumns) * cellWidth,
                         AOrigin.y() + (i / AColumns) * (cellHeight + labelHeight + 6), cellWidth - 12, cellHeight);
        PaintBasicSignCell(APainter, cell, *sign, sign->BKColor(), sign->SYColor());
        // Pen and brush are set again for each cell: with a brush, drawRect would fill the frame
        // and cover the sign just painted.
        APainter.setPen(Qt::black);
        APainter.setBrush(Qt::NoBrush);
        APainter.drawRect(cell);
        APainter.drawText(QRect(cell.left(), cell.bottom() + 2, cell.width(), labelHeight),
                          Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1 %2").arg(sign->SignNumber()).arg(sign->SignName()));
    }
    // Rounds up to whole rows: 11 signs in five columns give (11 + 4) / 5 = 3 rows, and an empty
    // library gives 0.
    const int rows = (lib->SignCount() + AColumns - 1) / AColumns;
    return rows * (cellHeight + labelHeight + 6);
}

// Gives the height that PaintDefaultSignCells will return, before there is an image to paint on.
// The numbers 60, 18 and 6 repeat the cell height, label height and gap of that function and must
// change together with them.
int DefaultSignCellsHeight(int AColumns) {
    const auto lib = SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json")));
    return (lib->SignCount() + AColumns - 1) / AColumns * (60 + 18 + 6);
}

// Row 1: the eight command kinds outlined, row 2 filled; then the QUARDEF signs, five a row, each named below.
QImage SignLibraryScene(TShotSession&) {
    constexpr int columns = 8, box = 64, gap = 12;
    constexpr int signColumns = 5, cellWidth = 120;
    const int signTop = 2 * (box + gap) + 16;
    // The wider of the two parts sets the width: 8 * 76 = 608 for the commands against 5 * 120 =
    // 600 for the signs, plus 16 for the margins.
    QImage image(std::max(columns * (box + gap), signColumns * cellWidth) + 16,
                 signTop + DefaultSignCellsHeight(signColumns) + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto all = CommandsOfEachKind();
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < all->Count(); ++i) {
            const QRect cell(8 + i * (box + gap), 8 + row * (box + gap), box, box);
            // Saving and restoring for each cell keeps the shift and scale below from adding up
            // over the cells.
            painter.save();
            painter.setPen(QColor(200, 200, 200));
            painter.drawRect(cell);
            // the symbol box 0 to 100 with Y upwards
            painter.translate(cell.left(), cell.bottom());
            // The negative factor turns the Y axis upwards. With 64 pixels for 100 units, the
            // point (10, 10) falls 6.4 pixels right of the cell's left edge and 6.4 above its
            // bottom.
            painter.scale(box / 100.0, -box / 100.0);
            QPen pen(Qt::darkBlue, 2);
            // A cosmetic pen stays 2 pixels wide whatever the scale.
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(QColor(120, 170, 230));
            // A collection with a copy of a single command, so that each cell shows one kind and
            // the full list stays as it is.
            auto one = CreateRoot<TQClass_BasicDrawCommands>();
            one->AddClassCopyToCollection(all->Command(i));
            PaintBasicDrawCommands(painter, *one, row == 1);
            painter.restore();
        }
    PaintDefaultSignCells(painter, QPoint(8, signTop), signColumns);
    return image;
}

} // namespace quarvo::shots
