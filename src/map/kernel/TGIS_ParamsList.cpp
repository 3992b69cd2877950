#include "map/kernel/TGIS_ParamsList.h"

namespace quarvo {

namespace {

// The section name of a header line "[Name]" (blanks around allowed); none for other lines.
bool SectionHeader(const QString& ALine, QString& AName) {
    const QString Line = ALine.trimmed();
    if (Line.size() < 2 || !Line.startsWith(QLatin1Char('[')) || !Line.endsWith(QLatin1Char(']'))) return false;
    AName = Line.mid(1, Line.size() - 2).trimmed();
    return true;
}

// The key of an entry line; empty for comments (";" or "#") and lines without "=".
QString EntryKey(const QString& ALine) {
    const QString Line = ALine.trimmed();
    if (Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#'))) return {};
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    return Equals <= 0 ? QString() : Line.left(Equals).trimmed();
}

bool SameName(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

} // namespace

void TGIS_ParamsList::SetText(const QString& AText) {
    FLines.clear();
    FEndsWithLineBreak = AText.endsWith(QLatin1Char('\n'));
    if (AText.isEmpty()) return;
    QStringList Lines = AText.split(QLatin1Char('\n'));
    if (FEndsWithLineBreak) Lines.removeLast();
    QString Section;
    for (const QString& Raw : Lines) {
        QString Name;
        if (SectionHeader(Raw, Name)) {
            Section = Name;
            FLines.push_back({Raw, {}, Section});
        } else {
            FLines.push_back({Raw, EntryKey(Raw), Section});
        }
    }
}

QString TGIS_ParamsList::Text() const {
    QString Result;
    for (size_t i = 0; i < FLines.size(); ++i) {
        if (i > 0) Result += QLatin1Char('\n');
        Result += FLines[i].Raw;
    }
    if (FEndsWithLineBreak && !FLines.empty()) Result += QLatin1Char('\n');
    return Result;
}

void TGIS_ParamsList::Clear() {
    FLines.clear();
    FEndsWithLineBreak = false;
}

const TGIS_ParamsList::TLine* TGIS_ParamsList::Find(const QString& AKey, const QString& ASection) const {
    for (const TLine& Line : FLines)
        if (!Line.Key.isEmpty() && SameName(Line.Key, AKey) && SameName(Line.Section, ASection)) return &Line;
    return nullptr;
}

bool TGIS_ParamsList::Contains(const QString& AKey, const QString& ASection) const {
    return Find(AKey, ASection) != nullptr;
}

QString TGIS_ParamsList::Value(const QString& AKey, const QString& ADefault, const QString& ASection) const {
    const TLine* Line = Find(AKey, ASection);
    if (!Line) return ADefault;
    QString Raw = Line->Raw;
    if (Raw.endsWith(QLatin1Char('\r'))) Raw.chop(1);
    return Raw.mid(Raw.indexOf(QLatin1Char('=')) + 1).trimmed();
}

int TGIS_ParamsList::IntValue(const QString& AKey, int ADefault, const QString& ASection) const {
    bool Ok = false;
    const int Result = Value(AKey, {}, ASection).toInt(&Ok);
    return Ok ? Result : ADefault;
}

double TGIS_ParamsList::DoubleValue(const QString& AKey, double ADefault, const QString& ASection) const {
    bool Ok = false;
    const double Result = Value(AKey, {}, ASection).toDouble(&Ok);
    return Ok ? Result : ADefault;
}

QColor TGIS_ParamsList::ColorValue(const QString& AKey, const QColor& ADefault, const QString& ASection) const {
    const QString Text = Value(AKey, {}, ASection);
    if (!Text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return ADefault;
    const QString Digits = Text.mid(2);
    if (Digits.size() != 6 && Digits.size() != 8) return ADefault;
    bool Ok = false;
    const uint Value = Digits.toUInt(&Ok, 16);
    if (!Ok) return ADefault;
    return Digits.size() == 6 ? QColor::fromRgb(QRgb(0xFF000000u | Value)) : QColor::fromRgba(QRgb(Value));
}

QString TGIS_ParamsList::ColorText(const QColor& AColor) {
    return QStringLiteral("0x%1")
        .arg(uint(AColor.rgba()), 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

void TGIS_ParamsList::SetValue(const QString& AKey, const QString& AValue, const QString& ASection) {
    for (TLine& Line : FLines) {
        if (Line.Key.isEmpty() || !SameName(Line.Key, AKey) || !SameName(Line.Section, ASection)) continue;
        const bool CarriageReturn = Line.Raw.endsWith(QLatin1Char('\r'));
        Line.Raw = Line.Key + QLatin1Char('=') + AValue + (CarriageReturn ? QStringLiteral("\r") : QString());
        return;
    }
    // after the last line of the section, or a new section at the end
    auto Last = FLines.end();
    for (auto It = FLines.begin(); It != FLines.end(); ++It)
        if (SameName(It->Section, ASection)) Last = It + 1;
    if (Last == FLines.end() && (FLines.empty() || !SameName(FLines.back().Section, ASection))) {
        if (!ASection.isEmpty()) {
            FLines.push_back({QLatin1Char('[') + ASection + QLatin1Char(']'), {}, ASection});
        } else {
            // the unnamed section stands before the first header
            FLines.insert(FLines.begin(), {AKey + QLatin1Char('=') + AValue, AKey, {}});
            return;
        }
        Last = FLines.end();
    }
    FLines.insert(Last, {AKey + QLatin1Char('=') + AValue, AKey, ASection});
}

void TGIS_ParamsList::SetIntValue(const QString& AKey, int AValue, const QString& ASection) {
    SetValue(AKey, QString::number(AValue), ASection);
}

void TGIS_ParamsList::SetColorValue(const QString& AKey, const QColor& AValue, const QString& ASection) {
    SetValue(AKey, ColorText(AValue), ASection);
}

} // namespace quarvo
