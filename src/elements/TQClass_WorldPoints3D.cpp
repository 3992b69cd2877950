/*
 * Keeps an ordered collection of X/Y/Z points and converts it from and to text lines. Both readers
 * let ReadNumberTokens decide whether a line is a point and pass accepted values to AddPoint; the
 * TIN reader empties the list first, the plain reader appends. The writer walks the same
 * collection by position.
 */
#include "elements/TQClass_WorldPoints3D.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Property.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"

#include <QFile>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WorldPoint3D)
QUARVO_CLASS_IMPL(TQClass_WorldPoints3D)

namespace {

// The first ACount number tokens of the line read with "." as decimal point; false when one is missing or does not
// read. AFirst skips that many tokens first.
bool ReadNumberTokens(const QString& ALine, int AFirst, int ACount, double* AValues) {
    TNumberListTokens tokens;
    SplitNumberList(ALine, QLatin1Char('.'), tokens, false);
    TFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char('.');
    for (int i = 0; i < ACount; ++i) {
        const QString& token = tokens[AFirst + i];
        // A failure at a later token leaves the earlier slots of AValues already overwritten, so
        // callers use the array only after true.
        if (token.isEmpty() || !TryStrToFloat(token, AValues[i], settings)) return false;
    }
    return true;
}

} // namespace

void TQClass_WorldPoint3D::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 3; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
}

void TQClass_WorldPoints3D::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_WorldPoint3D::Class());
}

TQClass_WorldPoint3D* TQClass_WorldPoints3D::Point(int Index) const {
    // The cast gives null for an entry of another class, which SaveToUngenerateTin tests for.
    return dynamic_cast<TQClass_WorldPoint3D*>(CollectionItemClass(Index));
}

TQClass_WorldPoint3D* TQClass_WorldPoints3D::AddPoint(double AX, double AY, double AZ) {
    auto* point = AddClassToCollection<TQClass_WorldPoint3D>();
    point->SetX(AX);
    point->SetY(AY);
    point->SetZ(AZ);
    return point;
}

void TQClass_WorldPoints3D::LoadFromUngenerateTin(const QString& FileName, TQLU_UngResult& UngResult) {
    // The old points go before the file is opened, so a failed open leaves an empty list.
    FreeAll();
    UngResult = TQLU_UngResult();
    // The extent starts inverted so that the first point replaces all four bounds; if no point is
    // accepted, they stay at 1e27 and -1e27.
    UngResult.MinX = 1e27;
    UngResult.MinY = 1e27;
    UngResult.MaxX = -1e27;
    UngResult.MaxY = -1e27;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EQuarvoError::CreateResFmt(1686, {FileName}, TQuarvoErrorCategorie::EC_IOError);
    bool cancelled = false;
    while (!file.atEnd()) {
        QString line = QString::fromLocal8Bit(file.readLine());
        if (QAction) QAction->IncProgressPosition();
        if (ProgressCancelled) {
            cancelled = true;
            break;
        }
        // "1.5D3" becomes "1.5E3" and reads as 1500.
        line.replace(QLatin1Char('D'), QLatin1Char('E'));
        double values[3];
        // Skipping one token passes over the point number unchecked: "7 10.5 20 3" gives 10.5, 20
        // and 3.
        if (!ReadNumberTokens(line, 1, 3, values)) continue;
        // a point past the limit is dropped and flagged; a closing line after the last point is none
        if (Count() >= MaxTinPoints) {
            UngResult.OverMaxPP = true;
            continue;
        }
        AddPoint(values[0], values[1], values[2]);
        UngResult.MinX = std::min(UngResult.MinX, values[0]);
        UngResult.MaxX = std::max(UngResult.MaxX, values[0]);
        UngResult.MinY = std::min(UngResult.MinY, values[1]);
        UngResult.MaxY = std::max(UngResult.MaxY, values[1]);
        ++UngResult.PntC;
    }
    if (cancelled) FreeAll();
}

void TQClass_WorldPoints3D::AddFromASCII(const TStringList& AList) {
    for (int i = 0; i < AList.Count(); ++i) {
        double values[3];
        // Here the first token is already X, so "7 10 20 3" gives 7, 10 and 20.
        if (ReadNumberTokens(AList.Strings(i), 0, 3, values)) AddPoint(values[0], values[1], values[2]);
    }
}

void TQClass_WorldPoints3D::SaveToUngenerateTin(TStringList& List, bool WriteID) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_WorldPoint3D* point = Point(i);
        if (!point) continue;
        // Without the number a line has only three tokens: AddFromASCII reads it,
        // LoadFromUngenerateTin skips it.
        QString line = WriteID ? QString::number(i + 1) + QLatin1Char(' ') : QString();
        line += QString::number(point->X(), 'f', 5) + QLatin1Char(' ') + QString::number(point->Y(), 'f', 5) +
                QLatin1Char(' ') + QString::number(point->Z(), 'f', 5);
        List.Add(line);
    }
    List.Add(QStringLiteral("END"));
}

} // namespace quarvo
