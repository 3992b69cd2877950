// The groundwater observations of SEP1 layer descriptions ("gw", "ow" and "sik" entries with a depth in the
// additional information "ZUSATZ") moved into one groundwater record per layer.
//
// A record, by position: 2 the groundwater depth (level, slight layered water, cleft water or the derived depth),
// 3 a fallen level, 4 a risen level or much layered water, 5 mountain water, 6 the level at rest, 7 the latest date,
// 9 the kind code ("gwa", "gwg", "ow", "ts"), 18 the entries of the observations that found no place. Depths are
// written with 2 decimals.
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"

#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// The layer table of the groundwater observations of a source form; empty for a form without one.
QString GroundwaterLayerTable(TSEPSourceForm AForm) {
    switch (AForm) {
    case TSEPSourceForm::sfSEP1:
    case TSEPSourceForm::sfYOV: return QStringLiteral("SSGSVGEO");
    case TSEPSourceForm::sfSH: return QStringLiteral("SHSVZV01");
    case TSEPSourceForm::sfKEV:
    case TSEPSourceForm::sfSEP3: return QStringLiteral("KEVSCHGE");
    case TSEPSourceForm::sfMV: return QStringLiteral("MVPSVGEO");
    case TSEPSourceForm::sfPUSN: return QStringLiteral("PUS2SVDA");
    default: return QString();
    }
}

// The entries of the additional information that begin with the prefix and hold a ")".
QStringList Entries(const QString& AZusatz, const char* APrefix) {
    QStringList Result;
    for (const QString& Entry : AZusatz.split(QLatin1Char(',')))
        if (Entry.startsWith(QLatin1String(APrefix)) && Entry.contains(QLatin1Char(')'))) Result << Entry;
    return Result;
}

// The depth of a picture as its entries write it: "." as the decimal separator.
QString PictureDepthText(const TSVO_GWaterPic& APicture) {
    return FloatToStr(APicture.LG).replace(QLatin1Char(','), QLatin1Char('.'));
}

// The date of a picture's text: a year alone above 1900 and not after the current year is 1 January of it; 0 for a
// text that is no date.
TDateTime PictureDate(const QString& AText) {
    QString Text = Trim(AText);
    if (Text.size() == 4) {
        bool Ok = false;
        const int Year = Text.toInt(&Ok);
        quint16 CurrentYear = 0, Month = 0, Day = 0;
        DecodeDate(Date(), CurrentYear, Month, Day);
        if (Ok && Year > 1900 && Year <= CurrentYear) Text = QStringLiteral("1.1.") + Text;
    }
    TDateTime Value = 0;
    return TryStrToDate(Text, Value) ? Value : 0;
}

} // namespace

void TQClass_QuarvoObjectConverter::GWATER_ConvertLayerGroundwater(TQClass_QuarvoObject& ASource,
                                                                   TSEPSourceForm AForm, bool AVersionedDestination) {
    const QString LayerDesc = GroundwaterLayerTable(AForm);
    if (LayerDesc.isEmpty()) return;
    const TQClass_Table* Layers = ASource.TABLES_FindTable(LayerDesc);
    if (!Layers) return;
    TSVO_GWaterPics Pictures;
    int DrawType = 0;
    if (!ASource.GWATER_CalculatePictures(LayerDesc, Pictures, DrawType, CWB_GWSet()) || Pictures.Count() == 0)
        return;

    TStringList LayerIndexes;
    LayerIndexes.SetSorted(true);
    LayerIndexes.SetDuplicates(TDuplicates::dupIgnore);
    LayerIndexes.SetCaseSensitive(true);
    for (int i = 0; i < Pictures.Count(); ++i) LayerIndexes.Add(QString::number(Pictures.At(i)->SNumb));

    TQClass_Table* Dest = nullptr;
    if (AForm == TSEPSourceForm::sfKEV && !AVersionedDestination)
        Dest = ASource.TABLES_TableNeeded(QStringLiteral("KEVGRWS3"));
    else if (AForm == TSEPSourceForm::sfSEP3)
        Dest = ASource.TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    else
        Dest = TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    if (!Dest) return;
    // the ids of the rows that were read stay listed, so that their rows count as deleted
    Dest->TableData()->RecordIDs_Create();
    Dest->ClearRecords();

    const int SourceDepthTo = Layers->TableStructure() ? Layers->TableStructure()->GetDepthToFldNr() : -1;
    const QString Zusatz = QStringLiteral("ZUSATZ");
    for (int n = 0; n < LayerIndexes.Count(); ++n) {
        const int N = LayerIndexes.Strings(n).toInt();
        TQClass_Record& R = *Dest->AppendObjectRecord();
        TDateTime Latest = 0;
        TQClass_Record* Layer = Layers->GetRecord(N);
        const QString Text = Layer ? Layer->GetValue(Zusatz) : QString();
        const QStringList GW = Entries(Text, "gw");
        const QStringList OW = Entries(Text, "ow");
        const QStringList SIK = Entries(Text, "sik");

        std::vector<TSVO_GWaterPic*> Own;
        for (int i = 0; i < Pictures.Count(); ++i)
            if (Pictures.At(i)->SNumb == N) Own.push_back(Pictures.At(i));

        // of several plain levels the first may be the fallen (first entry) or the risen one (a later entry)
        if (std::count_if(Own.begin(), Own.end(), [](const TSVO_GWaterPic* P) { return P->GWType == 1; }) > 1) {
            TSVO_GWaterPic* First = *std::find_if(Own.begin(), Own.end(), [](const TSVO_GWaterPic* P) {
                return P->GWType == 1;
            });
            const QString Depth = PictureDepthText(*First);
            for (int k = 0; k < GW.size(); ++k)
                if (GW[k].contains(Depth)) {
                    First->GWType = k == 0 ? 2 : 3;
                    break;
                }
        }

        const auto Empty = [&R](int APosition) { return R.GetValue(APosition).isEmpty(); };
        std::vector<TSVO_GWaterPic*> Left;
        for (TSVO_GWaterPic* P : Own) {
            int Position = -1;
            QString Kind;
            switch (P->GWType) {
            case 1: Position = Empty(2) ? 2 : -1; break;
            case 4: Position = Empty(6) ? 6 : -1; break;
            case 13: Position = Empty(5) ? 5 : -1; break;
            case 2: Position = Empty(3) ? 3 : -1; break;
            case 3: Position = Empty(4) ? 4 : -1; break;
            case 11: Position = Empty(2) ? 4 : -1, Kind = QStringLiteral("gwa"); break;
            case 12: Position = Empty(2) ? 2 : -1, Kind = QStringLiteral("gwg"); break;
            case 14: Position = Empty(2) ? 2 : -1, Kind = QStringLiteral("ow"); break;
            default: break;
            }
            if (Position < 0) {
                Left.push_back(P);
                continue;
            }
            R.SetValueReal(Position, P->LG, 2);
            if (!Kind.isEmpty()) R.SetValue(9, Kind);
            if (const TDateTime Day = PictureDate(P->Txt); Day > Latest) Latest = Day;
        }

        if (Empty(2) && (!Empty(3) || !Empty(4))) {
            const TQClass_Record* Previous = N >= 1 ? Layers->GetRecord(N - 1) : nullptr;
            const double Depth = Previous ? Previous->GetValueRealZero(SourceDepthTo) : 0;
            R.SetValueReal(2, Depth, 2);
            R.SetValue(9, QStringLiteral("ts"));
        }
        if (Latest > 0) R.SetValueDate(7, Latest);

        if (!Left.empty()) {
            QStringList Unplaced;
            for (const QStringList* Prefix : {&GW, &OW, &SIK})
                for (const TSVO_GWaterPic* P : Left) {
                    const QString Depth = PictureDepthText(*P);
                    for (const QString& Entry : *Prefix)
                        if (Entry.contains(Depth)) {
                            Unplaced << Entry;
                            break;
                        }
                }
            R.SetValue(18, Unplaced.join(QLatin1Char(',')));
        }

        if (!Layer) continue;
        QString Cleaned = Text;
        for (const QStringList* Prefix : {&GW, &SIK, &OW})
            for (const QString& Entry : *Prefix) Cleaned.remove(Entry);
        while (Cleaned.contains(QLatin1String(",,"))) Cleaned.replace(QLatin1String(",,"), QLatin1String(","));
        while (Cleaned.startsWith(QLatin1Char(','))) Cleaned.remove(0, 1);
        while (Cleaned.endsWith(QLatin1Char(','))) Cleaned.chop(1);
        Layer->SetValue(Zusatz, Cleaned);
    }
}

} // namespace quarvo
