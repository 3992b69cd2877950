/*
 * Turns ungenerate text into polylines in three steps: the bytes are loaded, cut into lines, and
 * each line then closes, opens, names or extends a polyline. Only the pointer to the open polyline
 * carries over from line to line. It points into the result's vector and stays valid because a new
 * polyline is added only when none is open.
 */
#include "primitives/QuarvoUngenerate.h"

#include "base/EQuarvoError.h"
#include "platform/Paths.h"
#include "primitives/TQClass_PolyPoints.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace quarvo {

namespace {

bool IsTokenStart(QChar C) {
    return C == QLatin1Char('-') || C == QLatin1Char('.') || (C >= QLatin1Char('0') && C <= QLatin1Char('9'));
}

bool IsTokenChar(QChar C) {
    return IsTokenStart(C) || C == QLatin1Char('+') || C == QLatin1Char('D') || C == QLatin1Char('E');
}

// What may stand before a line's first number; an exponent letter may not.
bool IsLeadChar(QChar C) {
    return C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char(';') || C == QLatin1Char('+') ||
           IsTokenStart(C);
}

// One line of the text, with the open polyline (none when none is open).
void ReadLine(const QString& ALine, TUngenerateResult& Result, TUngeneratePolyLine*& Open) {
    if (ALine.startsWith(QLatin1String("END"), Qt::CaseInsensitive)) {
        Open = nullptr;
        return;
    }
    if (!Open) {
        Result.PolyLines.push_back({0, CreateRoot<TQClass_PolyPoints>()});
        Open = &Result.PolyLines.back();
    }
    // This comes after the END test, so a full polyline can still be closed and the next one
    // starts afresh.
    if (Open->Points->Count() >= UngenerateMaxPolyPoints) {
        Result.OverMaxPP = true;
        return;
    }
    QString line = ALine;
    // 1.5D+02 becomes 1.5E+02 and is read as 150. The C locale below keeps the point as decimal
    // sign whatever the user's settings.
    line.replace(QLatin1Char('D'), QLatin1Char('E'));
    const QStringList tokens = UngenerateLineTokens(line);
    const QLocale c = QLocale::c();
    if (tokens.size() == 2) {
        bool okX = false, okY = false;
        const double x = c.toDouble(tokens[0], &okX);
        const double y = c.toDouble(tokens[1], &okY);
        // a vertex that is not two well-formed numbers is left out rather than read as some value
        if (okX && okY) Open->Points->AddPoint(0, 0, x, y, false);
        return;
    }
    bool ok = false;
    const int ident = tokens.isEmpty() ? 0 : tokens[0].toInt(&ok, 10);
    Open->Ident = ok ? ident : 0;
}

} // namespace

QStringList UngenerateLineTokens(const QString& ALine) {
    QStringList tokens;
    const qsizetype n = ALine.size();
    qsizetype i = 0;
    while (i < n && tokens.size() < UngenerateMaxTokens) {
        const QChar c = ALine[i];
        if (IsTokenStart(c)) {
            const qsizetype start = i;
            while (i < n && IsTokenChar(ALine[i])) ++i;
            tokens << ALine.mid(start, i - start);
            continue;
        }
        // So "N12 5" gives no tokens, while "12 N 5" gives 12 and 5.
        if (tokens.isEmpty() && !IsLeadChar(c)) return {};
        ++i;
    }
    return tokens;
}

TUngenerateResult ReadUngenerate(const QByteArray& AText) {
    TUngenerateResult result;
    // the text is ASCII (digits, signs, "END"): other bytes are only separators, whatever the code page
    const QString text = QString::fromLatin1(AText);
    TUngeneratePolyLine* open = nullptr;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
        ReadLine(text.mid(start, end - start), result, open);
        // CR LF must count as one line end. Otherwise an empty line would follow each line, and as
        // it holds no number it would set the identifier back to 0.
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n')) ++end;
        start = end + 1;
    }
    return result;
}

TUngenerateResult ReadUngenerateFile(const QString& AFileName) {
    const QString path = ResolveFileCase(AFileName);
    QFile file(path);
    // The resolved path is opened, but the error names the file as the caller gave it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw EQuarvoError::CreateResFmt(3692, {AFileName});
    return ReadUngenerate(file.readAll());
}

} // namespace quarvo
