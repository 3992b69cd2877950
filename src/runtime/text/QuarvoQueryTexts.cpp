#include "runtime/text/QuarvoQueryTexts.h"

#include <algorithm>
#include <array>

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"

namespace quarvo {

namespace {

const QChar Quote = QLatin1Char('\'');
const QChar Comma = QLatin1Char(',');

bool IsDigit(QChar C) {
    return C.unicode() >= u'0' && C.unicode() <= u'9';
}

QString CommaToPoint(const QString& S) {
    return ReplaceChar(S, Comma, QLatin1Char('.'));
}

// A number text as it goes into SQL. The reader skips blanks and control characters at both ends; they stay out of
// the statement, where a NUL would end the statement text and drop what follows the literal.
QString NumberLiteral(const QString& S) {
    return Trim(S);
}

} // namespace

// ---------------------------------------------------------------------------------------------------- names

void CheckPlainSQLName(const QString& Name) {
    const bool plain = !Name.isEmpty() && std::all_of(Name.begin(), Name.end(), [](QChar c) {
        return c.isLetter() || IsDigit(c) || c == QLatin1Char('_');
    });
    if (!plain) RaiseInvalidSQLName(Name);
}

void RaiseInvalidSQLName(const QString& Name) {
    throw Exception(QStringLiteral("'%1' is not a valid table or field name").arg(Name));
}

// ---------------------------------------------------------------------------------------------------- values

QString ValueToSQLLiteral(const QString& Value, TQuarvoFieldType FieldType, bool EmptyStaysEmpty) {
    using enum TQuarvoFieldType;
    switch (FieldType) {
    case quarft_Int:
    case quarft_Double: {
        if (Value.isEmpty()) return EmptyStaysEmpty ? QString() : QStringLiteral("0");
        QString value = CommaToPoint(Value);
        if (value.startsWith(QLatin1Char('>'))) {
            value = TrimLeftChar(value, QLatin1Char('>'));
            double number = 0;
            if (TryTextToFloatValue(value, number)) return FloatToStrGeneralPoint(number + 1e-10);
        }
        return IsNumberText(value) ? NumberLiteral(value) : QuotedStr(value);
    }
    case quarft_Date:
        return QuoteWithChar(FormatDateText(Value, QStringLiteral("yyyymmdd")), Quote);
    case quarft_TimeStamp:
        return QuoteWithChar(FormatDMYTextByFormat(Value, QStringLiteral("yyyymmddhhmmss")), Quote);
    default:
        return QuotedStr(Value);
    }
}

quint8 CellFieldKind(int FieldTypeCode) {
    switch (FieldTypeCode) {
    case 2:
        return 2;
    case 4:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}

QString NormalizeValueByKind(const QString& Value, quint8 Kind) {
    switch (Kind) {
    case 2:
        return CommaToPoint(Value);
    case 3:
        return DateTextToDMY(Value);
    case 4:
        return DateTimeTextToDMY(Value);
    default:
        return Value;
    }
}

QString DateTextToDMY(const QString& S) {
    // The locale's separator is read as "." on a private copy of the settings, so that both forms read.
    TFormatSettings settings = FormatSettings;
    settings.ShortDateFormat = QStringLiteral("DD/MM/YYYY");
    settings.DateSeparator = QLatin1Char('.');
    TDateTime date = 0;
    if (!TryStrToDate(ReplaceChar(S, FormatSettings.DateSeparator, QLatin1Char('.')), date, settings)) return S;
    return DateToDMY(date);
}

QString DateTimeTextToDMY(const QString& S) {
    const QString time = CopyAfterChar(S, QLatin1Char(' '), false);
    const QString date = DateTextToDMY(CopyBeforeChar(S, QLatin1Char(' '), true));
    return time.isEmpty() ? date : date + QLatin1Char(' ') + time;
}

// ---------------------------------------------------------------------------------------------------- parameter macros

namespace {

const QString& ParamMacroText(TSQLParamType Type) {
    return SQLParamDefs()[static_cast<size_t>(Type)].ParamPrefix;
}

} // namespace

quint8 ParamMacroKind(const QString& S) {
    using enum TSQLParamType;
    const QString upper = AnsiUpperCase(S);
    if (upper.contains(ParamMacroText(SQLParamType_Numeric))) return 2;
    if (upper.contains(ParamMacroText(SQLParamType_String))) return 1;
    if (upper.contains(ParamMacroText(SQLParamType_Date))) return 3;
    return 0;
}

QString ReplaceParamMacro(const QString& S, quint8 Kind, const QString& Value) {
    using enum TSQLParamType;
    switch (Kind) {
    case 1:
        return ReplaceAllTextIgnoreCase(S, ParamMacroText(SQLParamType_String), QuotedStr(Value));
    case 2: {
        const QString number = CommaToPoint(Value);
        return ReplaceAllTextIgnoreCase(S, ParamMacroText(SQLParamType_Numeric),
                                        IsNumberText(number) ? NumberLiteral(number) : QuotedStr(Value));
    }
    case 3:
        return ReplaceAllTextIgnoreCase(S, ParamMacroText(SQLParamType_Date), QuotedStr(Value));
    default:
        return S;
    }
}

// ---------------------------------------------------------------------------------------------------- SQL and WKT

QString LocationProjectJoinSQL(const QString& Table1, const QString& Table2) {
    const QString t1 = Trim(Table1);
    const QString t2 = Trim(Table2);
    CheckPlainSQLName(t1);
    CheckPlainSQLName(t2);
    return Format(QStringLiteral("%s INNER JOIN %s ON (%s.LOCID = %s.LOCID) AND (%s.PRJ_ID = %s.PRJ_ID)"),
                  {t1, t2, t1, t2, t1, t2});
}

QString PointToWKT(float X, float Y) {
    if (X == 0 || Y == 0) return {};
    return CommaToPoint(QStringLiteral("POINT(") + FloatToStrGeneralPoint(X) + QLatin1Char(' ') +
                        FloatToStrGeneralPoint(Y) + QLatin1Char(')'));
}

// ---------------------------------------------------------------------------------------------------- value lists

void ExpandInTreeLists(const QString& S, TStringList& List) {
    if (S.isEmpty()) return;
    const QString inTree = QStringLiteral("INTREE");
    QString text = S;
    for (;;) {
        const qsizetype at = AnsiUpperCase(text).indexOf(inTree);
        if (at < 0) break;
        const qsizetype open = text.indexOf(QLatin1Char('('), at + inTree.size());
        if (open < 0) break;
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) break;
        TStringList parts;
        SplitTextByChar(text.mid(open + 1, close - open - 1), Comma, parts, true, true);
        for (const QString& part : parts) List.Add(inTree + part);
        text.remove(at, close - at + 1);
    }
    AddSplitText(List, text, Comma, true, true);
}

int FindCharAfterSpaces(const QString& S, int StartIndex, QChar C) {
    if (StartIndex < 0) return -1;
    for (qsizetype i = StartIndex; i < S.size(); ++i) {
        if (S[i] == C) return int(i);
        if (S[i] != QLatin1Char(' ')) return -1;
    }
    return -1;
}

bool ParseQuotedValueAt(const QString& S, int Index, int Offset, QString& Value, int& EndIndex) {
    const int open = FindCharAfterSpaces(S, Index + Offset, Quote);
    if (open < 0) return false;
    const qsizetype close = S.indexOf(Quote, open + 1);
    if (close < 0) {
        EndIndex = -1;
        return false;
    }
    Value = S.mid(open + 1, close - open - 1);
    EndIndex = int(close);
    return true;
}

bool ParseValueListAt(const QString& S, int Index, int Offset, TStringList& List, int& EndIndex) {
    if (const int open = FindCharAfterSpaces(S, Index + Offset, QLatin1Char('(')); open >= 0) {
        const qsizetype close = S.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) return false;
        AddQuotedValues(S.mid(open + 1, close - open - 1), List);
        EndIndex = int(close);
        return true;
    }
    QString value;
    if (!ParseQuotedValueAt(S, Index, Offset, value, EndIndex)) return false;
    SplitTextByChar(value, Comma, List, true, true);
    return true;
}

void AddQuotedValues(const QString& S, TStringList& List) {
    if (CountChar(S, Quote) == 2) {
        const qsizetype open = S.indexOf(Quote);
        List.Add(S.mid(open + 1, S.indexOf(Quote, open + 1) - open - 1));
        return;
    }
    TStringList parts;
    SplitTextByChar(S, Comma, parts, true, true);
    for (const QString& part : parts) List.Add(LastBracketContent(part, Quote, Quote));
}

void SplitQuotedValues(const QString& S, QString& Quoted, QString& Rest) {
    Quoted.clear();
    QString text = S;
    qsizetype open = text.indexOf(Quote);
    while (open >= 0) {
        const qsizetype close = text.indexOf(Quote, open + 1);
        if (close < 0) break;
        // The value and the character after its closing quote, usually the separator.
        const qsizetype end = std::min(close + 2, text.size());
        Quoted += text.mid(open + 1, close - open - 1) + text.mid(close + 1, end - close - 1);
        text.remove(open, end - open);
        open = text.indexOf(Quote, open);
    }
    Quoted = TrimRightChars(Quoted, u",;", 1);
    Rest = TrimRightChars(text, u",;", 1);
}

// ---------------------------------------------------------------------------------------------------- keys, colours

bool SplitLocID(const QString& Key, QString& Project, int& Number) {
    Project = Key.left(6);
    Number = 0;
    int number = 0;
    if (Project.size() < 6 || !TryStrToInt(Key.mid(6, 4), number)) return false;
    Number = number;
    return Number != 0;
}

int LocIDNumber(const QString& Key) {
    QString project;
    int number = 0;
    return SplitLocID(Key, project, number) ? number : -1;
}

bool ParseMunsellColour(const QString& S, bool& Complete) {
    Complete = false;
    if (S.size() < 2) return false;
    QStringView rest(S);
    const auto drop = [&rest](qsizetype Count) { rest = rest.mid(Count); };
    const auto digitFollows = [&rest] { return !rest.isEmpty() && IsDigit(rest.front()); };
    const auto follows = [&rest](char16_t C) { return !rest.isEmpty() && rest.front() == QChar(C); };
    const auto restComplete = [&rest] { return rest.isEmpty() || rest == u".5"; };

    if (rest.front() == QLatin1Char('N')) {
        drop(1);
        if (!digitFollows()) return false;
        drop(1);
        Complete = restComplete();
        return true;
    }

    static const std::array<QString, 10> hues = {
        QStringLiteral("YR"), QStringLiteral("GY"), QStringLiteral("BG"), QStringLiteral("PB"), QStringLiteral("RP"),
        QStringLiteral("Y"),  QStringLiteral("G"),  QStringLiteral("B"),  QStringLiteral("P"),  QStringLiteral("R")};
    if (!IsDigit(S.front()) || !IsDigit(S.back())) return false;
    const auto hue = std::find_if(hues.begin(), hues.end(), [&S](const QString& h) { return S.contains(h); });
    if (hue == hues.end()) return false;

    // Hue step: a digit, "10" or a half step such as "7.5".
    drop(1);
    if (follows(u'0')) {
        drop(1);
    } else if (follows(u'.')) {
        drop(1);
        if (!follows(u'5')) return true;
        drop(1);
    }
    if (!rest.startsWith(*hue)) return true;
    drop(hue->size());
    // Value "d." and chroma: a digit, or "5" optionally followed by ".d".
    if (!digitFollows()) return true;
    drop(1);
    if (!follows(u'.')) return true;
    drop(1);
    if (!digitFollows()) return true;
    const bool chromaFive = follows(u'5');
    drop(1);
    if (chromaFive && !rest.isEmpty()) {
        if (!(rest.size() >= 2 && rest[0] == QLatin1Char('.') && IsDigit(rest[1]))) return true;
        drop(2);
    }
    Complete = restComplete();
    return true;
}

} // namespace quarvo
