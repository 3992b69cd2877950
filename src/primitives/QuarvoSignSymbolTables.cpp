// The text tables of the sign and symbol libraries: the readers behind TQClass_SignLib::CreateFromASCII and
// TQClass_SymbolLib::CreateFromASCII.
#include "base/EQuarvoError.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace quarvo {

namespace {

enum class TTableLine { Ignored, Header, Command };

// A comment or empty line is ignored, a line with "[" is a header, and a line with one of the command marks is a
// command line; any other line is ignored.
TTableLine ClassifyLine(const QString& ALine, bool AColonIsCommand) {
    if (ALine.isEmpty() || ALine.startsWith(QLatin1Char(';'))) return TTableLine::Ignored;
    if (ALine.contains(QLatin1Char('['))) return TTableLine::Header;
    if (ALine.contains(QLatin1Char('=')) || (AColonIsCommand && ALine.contains(QLatin1Char(':'))))
        return TTableLine::Command;
    return TTableLine::Ignored;
}

// A decimal integer; any other text counts as 0.
int TableInt(const QString& AText) {
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A sign or symbol number: a decimal integer of any size, so that one beyond 16 bits is seen as such; any other
// text counts as 0.
qint64 TableNumber(const QString& AText) {
    bool ok = false;
    const qint64 value = AText.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// A colour value in hexadecimal, with or without a leading "$"; "$" alone and any other text count as 0.
TColor TableColor(const QString& AText) {
    QString text = AText.trimmed();
    if (text.startsWith(QLatin1Char('$'))) text.remove(0, 1);
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    return ok ? TColor(value) : TColor(0);
}

[[noreturn]] void RaiseLine(quint16 AIdent, const QString& ALine, int ALineNumber) {
    throw EQuarvoError::CreateResFmt(AIdent, {ALine, ALineNumber});
}

// The extent box of the commands of one sign; empty until the first point.
struct TExtentBox {
    std::optional<TRect> Box;
    void Add(int X, int Y) {
        if (!Box) {
            Box = TRect{X, Y, X, Y};
            return;
        }
        Box->Left = std::min(Box->Left, X);
        Box->Top = std::min(Box->Top, Y);
        Box->Right = std::max(Box->Right, X);
        Box->Bottom = std::max(Box->Bottom, Y);
    }
};

// One command line split into keyword and parameters, checked and appended to the fill or empty list.
struct TTableCommand {
    int Keyword = 0;
    TSymDrawType Type = TSymDrawType::SymNull;
    QList<int> Params;

    // The count of parameters a command needs and the count checked against the range.
    int NeededCount() const {
        switch (Type) {
        case TSymDrawType::SymArc:
        case TSymDrawType::SymChord:
        case TSymDrawType::SymPie:
            return 8;
        case TSymDrawType::SymCircle:
            return 3;
        default:
            return 4;
        }
    }
    int CheckedCount() const {
        switch (Type) {
        case TSymDrawType::SymPoly:
            return int(Params.size());
        case TSymDrawType::SymCircle:
            return 2;
        default:
            return NeededCount();
        }
    }
};

// Reads "keyword=p1,p2,...": 1621 for an unknown keyword, 1620 for too few parameters, 1618 for a checked
// parameter outside AMin to AMax.
TTableCommand ReadCommand(const QString& ALine, int ALineNumber, int AMin, int AMax) {
    const qsizetype eq = ALine.indexOf(QLatin1Char('='));
    TTableCommand command;
    command.Keyword = DrawCommandKeywordIndex(ALine.left(eq).trimmed());
    if (command.Keyword == 0) RaiseLine(1621, ALine, ALineNumber);
    command.Type = DrawCommandKeywordType(command.Keyword);
    for (const QString& part : ALine.mid(eq + 1).split(QLatin1Char(','))) command.Params.append(TableInt(part));
    if (command.Params.size() < command.NeededCount()) RaiseLine(1620, ALine, ALineNumber);
    for (int i = 0; i < command.CheckedCount(); ++i)
        if (command.Params[i] < AMin || command.Params[i] > AMax) RaiseLine(1618, ALine, ALineNumber);
    return command;
}

// Appends the command with its points to AList; the extent box grows by what it covers.
void AppendCommand(TQClass_BasicDrawCommands& AList, const TTableCommand& ACommand, TExtentBox* AExtent) {
    TQClass_BasicDrawCommand* command = AList.AddCommand(ACommand.Type);
    TQClass_IntPoints2D* points = command ? command->Points() : nullptr;
    if (!points) return;
    const QList<int>& p = ACommand.Params;
    auto grow = [&](int X, int Y) {
        if (AExtent) AExtent->Add(X, Y);
    };
    switch (ACommand.Type) {
    case TSymDrawType::SymPoly:
        // a last unpaired number is ignored
        for (int i = 0; i + 1 < p.size(); i += 2) {
            points->AddPoint(p[i], p[i + 1]);
            grow(p[i], p[i + 1]);
        }
        break;
    case TSymDrawType::SymCircle:
        points->AddPoint(p[0], p[1]);
        points->AddPoint(p[2], p[2]);
        grow(p[0] - p[2], p[1] - p[2]);
        grow(p[0] + p[2], p[1] + p[2]);
        break;
    case TSymDrawType::SymArc:
    case TSymDrawType::SymChord:
    case TSymDrawType::SymPie:
        for (int i = 0; i < 8; i += 2) points->AddPoint(p[i], p[i + 1]);
        grow(p[0], p[1]);
        grow(p[2], p[3]);
        break;
    default:
        points->AddPoint(p[0], p[1]);
        points->AddPoint(p[2], p[3]);
        grow(p[0], p[1]);
        grow(p[2], p[3]);
        if (ACommand.Type == TSymDrawType::SymLine) command->RotateLine();
        break;
    }
}

// The text inside the last pair of brackets of the field; empty when it has none.
QString BracketText(const QString& AField) {
    const qsizetype open = AField.lastIndexOf(QLatin1Char('['));
    if (open < 0) return QString();
    const qsizetype close = AField.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0) return QString();
    return AField.mid(open + 1, close - open - 1);
}

TSgnDrawType SignTypeOfKeyword(const QString& AKeyword) {
    static const std::pair<const char*, TSgnDrawType> types[] = {
        {"TYPNULL", TSgnDrawType::SgnNull}, {"TYP1A", TSgnDrawType::Sgn12a},  {"TYP1B", TSgnDrawType::Sgn12b},
        {"TYP1C", TSgnDrawType::Sgn12c},    {"TYP2", TSgnDrawType::Sgn4},     {"TYP3A", TSgnDrawType::Sgn1A},
        {"TYP3B", TSgnDrawType::Sgn1B},     {"TYP4A", TSgnDrawType::SgnWA},   {"TYP4B", TSgnDrawType::SgnWB},
        {"TYP5A", TSgnDrawType::SgnAddA},   {"TYP5B", TSgnDrawType::SgnAddB},
    };
    const QString keyword = AKeyword.trimmed();
    for (const auto& [name, type] : types)
        if (keyword.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return type;
    return TSgnDrawType::SgnInvalid;
}

// Signs that fill the whole tile: coordinates from 0 to the tile size.
bool IsFullTileSign(TSgnDrawType AType) {
    return AType == TSgnDrawType::Sgn1A || AType == TSgnDrawType::Sgn1B || AType == TSgnDrawType::SgnWA ||
           AType == TSgnDrawType::SgnWB;
}

// The highest command set the type allows; 0 for none.
int AllowedCommandSets(TSgnDrawType AType) {
    switch (AType) {
    case TSgnDrawType::Sgn12b:
    case TSgnDrawType::SgnAddB:
        return 2;
    case TSgnDrawType::Sgn12c:
        return 3;
    case TSgnDrawType::SgnNull:
    case TSgnDrawType::SgnInvalid:
        return 0;
    default:
        return 1;
    }
}

void ParameterRange(const TQClass_BasicSign& ASign, int& AMin, int& AMax) {
    const TSgnDrawType type = ASign.SignType();
    if (type == TSgnDrawType::Sgn4) {
        AMin = -25;
        AMax = 25;
    } else if (IsFullTileSign(type)) {
        AMin = 0;
        AMax = std::max(int(ASign.SignHWide()), int(ASign.SignVWide()));
    } else {
        AMin = -11;
        AMax = 11;
    }
}

bool WithinTile(const TRect& ABox, const TQClass_BasicSign& ASign) {
    return ABox.Left >= 0 && ABox.Top >= 0 && ABox.Right <= ASign.SignHWide() && ABox.Bottom <= ASign.SignVWide();
}

// The sign being read from its header to the next header or the end of the table.
struct TOpenSign {
    TQClass_BasicSign* Sign = nullptr;
    int HeaderLine = 0;
    int CommandSet = 1;
    TExtentBox Extent;
};

// Closes the open sign: a sign of type SgnNull as it is; any other needs a command and, when it fills the whole
// tile, a drawing inside the tile (else 1618 with the header's line and the line being read); its extent box then
// becomes the drawing extent.
void CloseSign(TOpenSign& AOpen, const QString& ACurrentLine, int& ActZeile) {
    if (!AOpen.Sign) return;
    TQClass_BasicSign& sign = *AOpen.Sign;
    const int headerLine = AOpen.HeaderLine;
    std::optional<TRect> box = AOpen.Extent.Box;
    AOpen = TOpenSign{};
    if (sign.SignType() == TSgnDrawType::SgnNull) return;
    if (box) {
        if (box->Right == box->Left) ++box->Right;
        if (box->Bottom == box->Top) ++box->Bottom;
    }
    if (!box || !sign.HasCommands() || (IsFullTileSign(sign.SignType()) && !WithinTile(*box, sign))) {
        ActZeile = headerLine;
        RaiseLine(1618, ACurrentLine, headerLine);
    }
    if (sign.DrawExt()) sign.DrawExt()->SetRect(*box);
}

// Reads the header fields into the new sign; 1619 for a missing or unknown type, a number outside 0 to 65535 once
// Off is added, or a tile side outside 10 to 500.
void ReadSignHeader(TQClass_BasicSign& ASign, const QString& ALine, int ALineNumber, int ASignCount, int AOff) {
    QString line = ALine;
    line.replace(QLatin1Char(']'), QStringLiteral("]\t"));
    QStringList fields;
    for (const QString& piece : line.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
        if (const QString trimmed = piece.trimmed(); !trimmed.isEmpty()) fields.append(trimmed);
    qint64 number = ASignCount;
    int hWide = ASign.SignHWide();
    int vWide = ASign.SignVWide();
    TSgnDrawType type = TSgnDrawType::SgnInvalid;
    for (int i = 0; i < std::min<int>(int(fields.size()), 5); ++i) {
        const QString field = BracketText(fields[i]);
        switch (i) {
        case 0: {
            const qsizetype hash = field.indexOf(QLatin1Char('#'));
            QString name = (hash < 0 ? field : field.left(hash)).trimmed();
            if (name.isEmpty()) name = QString::number(ASignCount);
            ASign.SetSignName(name);
            if (hash >= 0 && !field.mid(hash + 1).isEmpty()) number = TableNumber(field.mid(hash + 1));
            break;
        }
        case 1:
            type = SignTypeOfKeyword(field);
            break;
        case 2:
            ASign.SetBKColor(TableColor(field));
            break;
        case 3: {
            const qsizetype comma = field.indexOf(QLatin1Char(','));
            const QString h = comma < 0 ? field : field.left(comma);
            if (!h.trimmed().isEmpty()) hWide = TableInt(h);
            if (comma >= 0 && !field.mid(comma + 1).trimmed().isEmpty()) vWide = TableInt(field.mid(comma + 1));
            break;
        }
        case 4:
            ASign.SetSYColor(TableColor(field));
            break;
        }
    }
    if (type == TSgnDrawType::SgnInvalid) RaiseLine(1619, ALine, ALineNumber);
    ASign.SetSignType(type);
    if (type != TSgnDrawType::SgnNull) number += AOff;
    // the number is stored in 16 bits: one outside would land on another sign's number
    if (number < 0 || number > std::numeric_limits<quint16>::max()) RaiseLine(1619, ALine, ALineNumber);
    ASign.SetSignNumber(quint16(number));
    if (hWide < 10 || hWide > 500 || vWide < 10 || vWide > 500) RaiseLine(1619, ALine, ALineNumber);
    ASign.SetSignHWide(quint16(hWide));
    ASign.SetSignVWide(quint16(vWide));
}

void ReadSignCommand(TOpenSign& AOpen, const QString& ALine, int ALineNumber) {
    TQClass_BasicSign& sign = *AOpen.Sign;
    const QString trimmed = ALine.trimmed();
    for (int set = 1; set <= 3; ++set)
        if (trimmed.compare(QStringLiteral("Symbol%1:").arg(set), Qt::CaseInsensitive) == 0) AOpen.CommandSet = set;
    if (AOpen.CommandSet > AllowedCommandSets(sign.SignType())) RaiseLine(1619, ALine, ALineNumber);
    if (!ALine.contains(QLatin1Char('='))) return;
    int low = 0, high = 0;
    ParameterRange(sign, low, high);
    const TTableCommand command = ReadCommand(ALine, ALineNumber, low, high);
    TQClass_BasicDrawCommands* list = sign.GetCommands(AOpen.CommandSet - 1, DrawCommandKeywordFilled(command.Keyword));
    if (!list) return;
    AppendCommand(*list, command, &AOpen.Extent);
    if (command.Type == TSymDrawType::SymCircle && IsFullTileSign(sign.SignType()) && AOpen.Extent.Box &&
        !WithinTile(*AOpen.Extent.Box, sign))
        RaiseLine(1621, ALine, ALineNumber);
}

struct TOpenSymbol {
    TQClass_BasicSymbol* Symbol = nullptr;
    int HeaderLine = 0;
};

// A symbol without any command raises 1618 with the line being read and the line after its header.
void CloseSymbol(TOpenSymbol& AOpen, const QString& ACurrentLine, int& ActZeile) {
    if (!AOpen.Symbol) return;
    const TQClass_BasicSymbol& symbol = *AOpen.Symbol;
    const int headerLine = AOpen.HeaderLine;
    AOpen = TOpenSymbol{};
    const auto count = [](const TQClass_BasicDrawCommands* AList) { return AList ? AList->Count() : 0; };
    if (count(symbol.FillDrawCommands()) + count(symbol.EmptyDrawCommands()) == 0) {
        ActZeile = headerLine + 1;
        RaiseLine(1618, ACurrentLine, headerLine + 1);
    }
}

void ReadSymbolCommand(TQClass_BasicSymbol& ASymbol, const QString& ALine, int ALineNumber) {
    const TTableCommand command = ReadCommand(ALine, ALineNumber, 0, 100);
    if (command.Type == TSymDrawType::SymCircle) {
        const QList<int>& p = command.Params;
        if (p[0] - p[2] < 0 || p[0] + p[2] > 100 || p[1] - p[2] < 0 || p[1] + p[2] > 100)
            RaiseLine(1618, ALine, ALineNumber);
    }
    TQClass_BasicDrawCommands* list =
        DrawCommandKeywordFilled(command.Keyword) ? ASymbol.FillDrawCommands() : ASymbol.EmptyDrawCommands();
    if (list) AppendCommand(*list, command, nullptr);
}

} // namespace

void TQClass_SignLib::CreateFromASCII(const TStringList& Lines, const QString& ADescriptor, int Off, int& ActZeile) {
    (void)ADescriptor;
    SetDisplayName(QStringLiteral("QUARVO-SGNTAB"));
    TQClass_BasicSigns* signs = Signs();
    if (!signs) return;
    signs->FreeAll();
    FNumb2Idx.clear();
    ActZeile = 0;
    int signCount = 0;
    TOpenSign open;
    QString line;
    for (int i = 0; i < Lines.Count(); ++i) {
        ++ActZeile;
        line = Lines[i];
        switch (ClassifyLine(line, true)) {
        case TTableLine::Ignored:
            break;
        case TTableLine::Header: {
            CloseSign(open, line, ActZeile);
            ++signCount;
            TQClass_BasicSign* sign = signs->AddSign();
            if (!sign) break;
            sign->PrepareCommandSets();
            ReadSignHeader(*sign, line, ActZeile, signCount, Off);
            open.Sign = sign;
            open.HeaderLine = ActZeile;
            break;
        }
        case TTableLine::Command:
            if (open.Sign) ReadSignCommand(open, line, ActZeile);
            break;
        }
    }
    CloseSign(open, line, ActZeile);
    CreateNumberIdxTab(SignCount() > 0);
    CreateColorTab();
    CreateUniqueColorTab();
}

void TQClass_SymbolLib::CreateFromASCII(const TStringList& Lines, const QString& ADescriptor, int& ActZeile) {
    (void)ADescriptor;
    SetDisplayName(QStringLiteral("QUARVO-SYMTAB"));
    TQClass_BasicSymbols* symbols = Symbols();
    if (!symbols) return;
    symbols->FreeAll();
    FNumb2Idx.clear();
    ActZeile = 0;
    int symbolCount = 0;
    TOpenSymbol open;
    QString line;
    for (int i = 0; i < Lines.Count(); ++i) {
        ++ActZeile;
        line = Lines[i];
        switch (ClassifyLine(line, false)) {
        case TTableLine::Ignored:
            break;
        case TTableLine::Header: {
            CloseSymbol(open, line, ActZeile);
            ++symbolCount;
            const qsizetype start = line.indexOf(QLatin1Char('['));
            const qsizetype end = line.indexOf(QLatin1Char(']'), start + 1);
            const QString field = end < 0 ? QString() : line.mid(start + 1, end - start - 1);
            const qsizetype hash = field.indexOf(QLatin1Char('#'));
            qint64 number = symbolCount;
            if (hash >= 0 && !field.mid(hash + 1).isEmpty()) number = TableNumber(field.mid(hash + 1));
            // stored in 16 bits: a number outside would land on another symbol's number
            if (number < 0 || number > std::numeric_limits<quint16>::max()) RaiseLine(1621, line, ActZeile);
            QString name = (hash < 0 ? field : field.left(hash)).trimmed();
            if (name.isEmpty()) name = QString::number(number);
            open.Symbol = AddSymbol(quint16(number), name);
            open.HeaderLine = ActZeile;
            break;
        }
        case TTableLine::Command:
            if (open.Symbol) ReadSymbolCommand(*open.Symbol, line, ActZeile);
            break;
        }
    }
    CloseSymbol(open, line, ActZeile);
    CreateNumberIdxTab(SymbolCount() > 0);
}

// Only a complete and stored library reaches the registry: a fault in the source or in storing it leaves the loaded
// one as it was, so that what is drawn stays what is on disk.
int TSGN_SgnReg::CreateSignLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                         const QString& AStoreFileName, int& AErrorLine) {
    auto lib = CreateRoot<TQClass_SignLib>();
    lib->SetDescriptor(ADescriptor);
    AErrorLine = 0;
    lib->CreateFromASCII(ALines, ADescriptor, 0, AErrorLine);
    const int count = lib->SignCount();
    if (!AStoreFileName.isEmpty()) lib->SaveQuarvoClassToFile(AStoreFileName);
    RefreshSignLib(ADescriptor, std::move(lib));
    return count;
}

int TSGN_SymReg::CreateSymbolLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                           const QString& AStoreFileName, int& AErrorLine) {
    auto lib = CreateRoot<TQClass_SymbolLib>();
    lib->SetDescriptor(ADescriptor);
    AErrorLine = 0;
    lib->CreateFromASCII(ALines, ADescriptor, AErrorLine);
    const int count = lib->SymbolCount();
    if (!AStoreFileName.isEmpty()) lib->SaveQuarvoClassToFile(AStoreFileName);
    RefreshSymbolLib(ADescriptor, std::move(lib));
    return count;
}

void TSGN_SymReg::ExportSymbolsToCGM(const QString& ADescriptor, const QString& AFolder) {
    const TQClass_SymbolLib* lib = FindSymbolLib(ADescriptor);
    if (!lib) throw EQuarvoError::CreateResFmt(1614, {ADescriptor});
    lib->CreateCGM(IncludeTrailingPathDelimiter(AFolder));
}

} // namespace quarvo
