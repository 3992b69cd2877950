// The reader of ungenerate line text: polyline blocks of an identifier line, one "x y" line per vertex and "END",
// the file closed by a further "END" (the writer is TQClass_PolyPoints::AddToUngenerate).
//
// Lines are read as they come: a line beginning with "END" (any case) closes the open polyline, any other line
// opens one when none is open. A line with exactly two numbers is a vertex (its RX and RY; X and Y stay 0), any
// other count an identifier line whose first number, read as an integer, becomes the polyline's identifier (0 when
// there is none or it is no integer). A vertex line whose numbers are not both well-formed is skipped. A polyline
// keeps at most 8192 points: its further lines are ignored and OverMaxPP is set.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;

namespace quarvo {

class TQClass_PolyPoints;

// The most points a read polyline keeps, and the most numbers taken from a line.
inline constexpr int UngenerateMaxPolyPoints = 8192;
inline constexpr int UngenerateMaxTokens = 160;

struct TUngeneratePolyLine {
    int Ident = 0;
    std::unique_ptr<TQClass_PolyPoints> Points;
};

struct TUngenerateResult {
    std::vector<TUngeneratePolyLine> PolyLines;
    bool OverMaxPP = false;
};

// The numeric tokens of one line ("D" already read as "E"): a token begins with "-", a digit or "." and runs over
// "-", "+", digits, "D", "E" and "."; other characters separate. Before the first token only blanks, tabs, ";",
// "+" and token characters may stand, any other character there gives no tokens. At most 160 tokens.
QStringList UngenerateLineTokens(const QString& ALine);
// Reads the text line by line to its end (lines end in CR LF, LF or CR).
TUngenerateResult ReadUngenerate(const QByteArray& AText);
// The file's text, read whole; a file that cannot be opened raises EQuarvoError 3692.
TUngenerateResult ReadUngenerateFile(const QString& AFileName);

} // namespace quarvo
