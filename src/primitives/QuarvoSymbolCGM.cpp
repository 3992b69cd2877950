// The clear-text CGM output of the symbol libraries: one metafile per symbol.
#include "base/EQuarvoError.h"
#include "graphics/TWO_System.h"
#include "platform/CodePages.h"
#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SymbolLib.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/TQAction.h"

#include <QSaveFile>

#include <cstdlib>

namespace quarvo {

namespace {

// The symbol box, world (0, 100)-(100, 0), onto the virtual device coordinates -10000 to 10000, Y upwards.
const TWO_System& SymbolToCGMWorld() {
    // Built once on first use and shared by every conversion here. 100 symbol units cover 20000
    // device units, so one unit becomes 200 and the symbol point (50, 50) lands on (0, 0).
    static const TWO_SystemEx world(0, 100, 100, 0, -10000, -10000, 10000, 10000);
    return world;
}

// The string of a clear-text CGM string parameter: a double quote inside is written twice.
QString CGMQuoted(const QString& AText) {
    // The inner quotes must be doubled before the outer pair goes on, or the delimiters would be
    // doubled too: A"B becomes "A""B".
    QString text = AText;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Numbers(std::initializer_list<int> AValues) {
    QString text;
    for (int value : AValues) text += QLatin1Char(' ') + QString::number(value);
    return text;
}

void AppendElementLines(TStringList& ALines, const TQClass_BasicDrawCommand& ACommand, bool AFilled) {
    const TWO_System& world = SymbolToCGMWorld();
    const TQClass_IntPoints2D* points = ACommand.Points();
    const int count = points ? points->Count() : 0;
    const int x1 = world.ConWX(ACommand.X1()), y1 = world.ConWY(ACommand.Y1());
    const int x2 = world.ConWX(ACommand.X2()), y2 = world.ConWY(ACommand.Y2());
    const int x3 = world.ConWX(ACommand.X3()), y3 = world.ConWY(ACommand.Y3());
    const int x4 = world.ConWX(ACommand.X4()), y4 = world.ConWY(ACommand.Y4());
    // Halving the difference, not the sum, rounds the centre towards the first corner: -10000 and
    // 5001 give -10000 + 7500 = -2500.
    const int cx = x1 + (x2 - x1) / 2, cy = y1 + (y2 - y1) / 2;
    const auto line = [&ALines](int Ax1, int Ay1, int Ax2, int Ay2) {
        ALines.Add(QStringLiteral("LINE") + Numbers({Ax1, Ay1, Ax2, Ay2}) + QLatin1Char(';'));
    };
    switch (ACommand.CommandType()) {
    case TSymDrawType::SymEllipse:
        ALines.Add(QStringLiteral("ELLIPSE") + Numbers({cx, cy, x1, cy, cx, y1}) + QLatin1Char(';'));
        break;
    case TSymDrawType::SymRectangle:
        ALines.Add(QStringLiteral("RECT") + Numbers({x1, y1, x2, y2}) + QLatin1Char(';'));
        break;
    case TSymDrawType::SymLine:
        line(x1, y1, x2, y2);
        break;
    case TSymDrawType::SymPoly:
        // A polygon needs three points. A filled figure with fewer goes to the lines below, where
        // two points give one LINE and one or none give nothing.
        if (AFilled && count > 2) {
            QString polygon = QStringLiteral("POLYGON");
            for (int i = 0; i < count; ++i)
                polygon += Numbers({world.ConWX(points->GetX(i)), world.ConWY(points->GetY(i))});
            ALines.Add(polygon + QLatin1Char(';'));
        } else {
            // an open figure: the last point is not joined to the first
            for (int i = 0; i + 1 < count; ++i)
                line(world.ConWX(points->GetX(i)), world.ConWY(points->GetY(i)), world.ConWX(points->GetX(i + 1)),
                     world.ConWY(points->GetY(i + 1)));
        }
        break;
    case TSymDrawType::SymArc:
    case TSymDrawType::SymChord:
    case TSymDrawType::SymPie:
        ALines.Add(QStringLiteral("ARCCTR") + Numbers({cx, cy, cx - x4, cy - y4, cx - x3, cy - y3, (x2 - x1) / 2}) +
                   QLatin1Char(';'));
        // The arc itself is open: a chord is closed by one line between points 3 and 4, a pie by
        // two lines to the centre.
        if (ACommand.CommandType() == TSymDrawType::SymChord) line(x3, y3, x4, y4);
        if (ACommand.CommandType() == TSymDrawType::SymPie) {
            line(x3, y3, cx, cy);
            line(x4, y4, cx, cy);
        }
        break;
    case TSymDrawType::SymCircle:
        // X1 and Y1 are the centre here and X2 is the radius, so X2 is scaled as a length and not
        // moved as a position; its sign is dropped.
        ALines.Add(QStringLiteral("CIRCLE") + Numbers({x1, y1, std::abs(world.ConWS(ACommand.X2()))}) +
                   QLatin1Char(';'));
        break;
    default:
        break;
    }
}

void AppendListLines(TStringList& ALines, const TQClass_BasicDrawCommands* AList, bool AFilled) {
    for (int i = 0; AList && i < AList->Count(); ++i)
        if (const TQClass_BasicDrawCommand* command = AList->Command(i)) AppendElementLines(ALines, *command, AFilled);
}

// The busy window of the export, stopped on every way out.
class TCGMExportProgress {
public:
    explicit TCGMExportProgress(int AMax) {
        if (QAction) QAction->Start(quint16(4182), AMax);
    }
    ~TCGMExportProgress() {
        if (QAction) QAction->Stop();
    }
    // A copy would call Stop a second time for one Start.
    TCGMExportProgress(const TCGMExportProgress&) = delete;
    TCGMExportProgress& operator=(const TCGMExportProgress&) = delete;
};

void SaveCGMFile(const QString& AFileName, const TStringList& ALines) {
    QByteArray bytes;
    const int codePage = SystemAnsiCodePage();
    for (int i = 0; i < ALines.Count(); ++i) bytes += EncodeAnsi(ALines[i], codePage) + QByteArrayLiteral("\r\n");
    QSaveFile file(AFileName);
    // The order counts: commit runs only after a complete write. Until commit QSaveFile leaves an
    // existing file of that name as it was, so a failed open or write raises 1709 with the old
    // file still there.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
}

} // namespace

// Only appends, so the caller passes an empty list for a new metafile. A symbol without draw
// commands still gives the seven fixed lines.
void TQClass_BasicSymbol::CreateCGM(TStringList& CGMLines) const {
    CGMLines.Add(QStringLiteral("BEGMF;"));
    CGMLines.Add(QStringLiteral("BEGPIC ") + CGMQuoted(SymbolName()) + QLatin1Char(';'));
    // These corners must stay the same as the target of SymbolToCGMWorld, or the picture is scaled
    // or cut off.
    CGMLines.Add(QStringLiteral("vdcext") + Numbers({-10000, -10000, 10000, 10000}) + QLatin1Char(';'));
    CGMLines.Add(QStringLiteral("BEGPICBODY;"));
    CGMLines.Add(QStringLiteral("linewidth 2;"));
    const TQClass_BasicDrawCommands* empty = EmptyDrawCommands();
    if (empty && empty->Count() > 0) AppendListLines(CGMLines, empty, false);
    const TQClass_BasicDrawCommands* fill = FillDrawCommands();
    if (fill && fill->Count() > 0) {
        // An attribute holds for the elements after it, so this must follow the outline commands;
        // written earlier it would also fill their closed shapes.
        CGMLines.Add(QStringLiteral("INTSTYLE SOLID;"));
        AppendListLines(CGMLines, fill, true);
    }
    CGMLines.Add(QStringLiteral("ENDPIC;"));
    CGMLines.Add(QStringLiteral("ENDMF;"));
}

// RootFolder is joined to the name as it stands, so it has to end in a separator. An exception
// from one save ends the export, and the files written before it stay.
void TQClass_SymbolLib::CreateCGM(const QString& RootFolder) const {
    ForceFileFolder(RootFolder);
    TCGMExportProgress progress(SymbolCount() + 1);
    for (int i = 0; i < SymbolCount(); ++i) {
        const TQClass_BasicSymbol* symbol = GetSymbolByIndex(i);
        if (!symbol) continue;
        if (QAction) QAction->SetActionTxtInc(symbol->SymbolName());
        TStringList lines;
        symbol->CreateCGM(lines);
        // The number is padded to five digits, so descriptor ABC and symbol 42 give ABC_00042.cgm.
        // Symbols with an equal number share a name, and the later one replaces the file.
        SaveCGMFile(RootFolder + Descriptor() + QLatin1Char('_') +
                        QStringLiteral("%1").arg(int(symbol->SymbolNumber()), 5, 10, QLatin1Char('0')) +
                        QStringLiteral(".cgm"),
                    lines);
    }
}

} // namespace quarvo
