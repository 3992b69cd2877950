// The fluorescence-sounding import: the four files of one sounding (main file with the standard area and the
// channel bounds, ".PST" standard waveform, ".AVD" total fluorescence, ".FVD" waveforms per depth) become the
// sequences "Total", the four wavelength channels and the pair WV+ / WV- for a base line; the pair can be computed
// again for another base line.
#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace quarvo {

namespace {

// Turns one sounding's four text files into data sequences and can later derive another WV pair
// from the stored result. The import runs strictly in order: the main file gives the reference
// area and channel bounds, the standard waveform is checked against that area, and only then are
// sequences created. The divisors from the standard waveform scale all later values to percent.
// Rows of the total, channel and WV tables belong together by position, not by depth, so they must
// be appended in step. Numbers are stored as text with 5 decimals, and recomputing the pair starts
// from those rounded texts.
constexpr TCategorieTableType DataSequences = TCategorieTableType::CatT_DataSequence;
constexpr int FieldDEPTH = 3;
constexpr int FieldSNDVALUE = 4;
constexpr int KeluDecimals = 5;
// The samples of one waveform.
constexpr int WaveformSamples = 300;
constexpr double AreaPerSample = 2000.0;
constexpr double AreaTolerance = 0.1;
// The decimals to which the difference of the standard areas and its bound are rounded before they are compared:
// the sum of 300 samples carries errors of some 1e-12, which must not decide a difference of exactly 0.1.
constexpr int AreaCheckDecimals = 5;
// Text numbers of the sequence names: "Total" and the channels 340, 390, 440, 490 nm.
constexpr quint16 TotalText = 9097;
constexpr std::array<quint16, 4> ChannelTexts = {9092, 9093, 9094, 9095};

// A value with 5 decimals; a negative zero is written as 0.
QString KeluValueText(double AValue) {
    // Rounding can leave a bare sign: -0.000001 becomes "-0.00000". If nothing remains once the
    // sign, zeros and point are taken out, the sign is dropped and "0.00000" is stored; "-0.00001"
    // keeps its sign.
    QString text = QString::number(AValue, 'f', KeluDecimals);
    if (text.startsWith(QLatin1Char('-')) && QString(text).remove(QLatin1Char('-')).remove(QLatin1Char('0'))
                                                 .remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1);
    return text;
}

// The base line enters the name with one decimal, so 2.51 and 2.54 both end in "(2.5)".
// DATASEQ_CreateNew refuses a registered name, so a pair can exist once per rounded base line.
QString WVName(bool APlus, double ABaseLine) {
    return GetText(9096) + (APlus ? QStringLiteral("+ (") : QStringLiteral("- (")) +
           QString::number(ABaseLine, 'f', 1) + QLatin1Char(')');
}

// ALine counts from 1, so callers with a zero-based index pass l + 1.
[[noreturn]] void FailInLine(int ALine) {
    throw EQuarvoError::CreateStr(GetText(2079) + QLatin1Char(' ') + QString::number(ALine),
                                  TQuarvoErrorCategorie::EC_IOError);
}

// A "." number; NaN when the text reads as none.
double ReadPointNumber(const QString& AText) {
    bool ok = false;
    const double value = AText.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::nan("");
}

TStringList ReadLines(const QString& AFileName) {
    if (!QFileInfo(ResolveFileCase(AFileName)).isFile())
        throw EQuarvoError::CreateResFmt(3692, {AFileName}, TQuarvoErrorCategorie::EC_IOError);
    TStringList lines;
    lines.LoadFromFile(AFileName);
    return lines;
}

// The record number is read after the append, so the new record is counted and numbering in a new
// table starts at 1. The depth stays the text from the file, while the value is rounded by
// KeluValueText.
void AppendValue(TQClass_Table* ATable, const QString& ADepth, double AValue) {
    TQClass_Record* record = ATable->AppendRecord();
    record->RecordID = ATable->RecordCount();
    record->SetRecordState(TRecordState::trst_update);
    record->SetValue(FieldDEPTH, ADepth);
    record->SetValue(FieldSNDVALUE, KeluValueText(AValue));
}

// Reads back the stored 5-decimal text, not the number first computed. A missing table or a row
// past the end throws; an empty or unreadable value comes back as NaN for the caller to catch.
double RecordValue(const TQClass_Table* ATable, int AIndex) {
    if (!ATable || AIndex >= ATable->RecordCount()) throw EQuarvoError::CreateRes(2649);
    return ReadPointNumber(ATable->GetRecord(AIndex)->GetValue(FieldSNDVALUE));
}

// (C3 + C4 - C2 - C1) / T where the total reaches the base line, else 0.
double WVValue(const std::array<double, 4>& AChannels, double ATotal, double ABaseLine) {
    // The negated comparison also sends a NaN total to 0. With channels 10, 20, 30, 40 and total
    // 50 the result is (30 + 40 - 20 - 10) / 50 = 0.8. A total of 0 with a base line of 0 divides
    // by zero, which callers catch with isfinite.
    if (!(ATotal >= ABaseLine)) return 0;
    return (AChannels[2] + AChannels[3] - AChannels[1] - AChannels[0]) / ATotal;
}

} // namespace

// The first channel stands for the whole import here; DATASEQ_ChangeKeluBasis itself looks up the
// other channels and the total and throws if one is missing.
bool TQClass_QuarvoObject::DATASEQ_CanChangeKeluBasis() const {
    return DATASEQ_IsRegistered(GetText(ChannelTexts[0]));
}

void TQClass_QuarvoObject::DATASEQ_ImportKELU(TQClass_DataSeqImportFilter* ImpFilter) {
    if (!ImpFilter) return;
    const QString mainFile = ImpFilter->ImportFileName;
    const double baseLine = ImpFilter->DizeBaseLine;
    // Follows the file being worked on, because the handler at the end puts it into the message.
    QString currentFile = mainFile;
    bool started = false;
    try {
        // main file: the standard area (line 10) and the channel bounds (line 15)
        const TStringList main = ReadLines(mainFile);
        if (main.Count() < 15) FailInLine(main.Count() + 1);
        const double areaRead = ReadPointNumber(main.Strings(9).section(QLatin1Char(','), 0, 0));
        if (std::isnan(areaRead)) FailInLine(10);
        int bounds[3] = {0, 0, 0};
        const QStringList boundTexts = main.Strings(14).split(QLatin1Char(','));
        // A bound that is missing or unreadable stays 0.
        for (int k = 0; k < 3 && k < boundTexts.size(); ++k) bounds[k] = StrToIntDef(boundTexts[k].trimmed(), 0);

        // the standard waveform
        currentFile = ChangeFileExt(mainFile, QStringLiteral(".PST"));
        const TStringList pst = ReadLines(currentFile);
        // Running sums up to each bound, not sums per channel. With bounds 50, 100, 150, sample 70
        // is added to upTo[1], upTo[2] and all, but not to upTo[0].
        double upTo[3] = {0, 0, 0};
        double all = 0;
        for (int l = 0; l < pst.Count(); ++l) {
            const QString line = pst.Strings(l).trimmed();
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            bool ok = false;
            const int sample = (blank < 0 ? line : line.left(blank)).toInt(&ok);
            // Each line must begin with a whole sample number, so a blank line fails too. A line
            // with a sample number but no readable value is merely skipped below.
            if (!ok) FailInLine(l + 1);
            const double value = ReadPointNumber(blank < 0 ? QString() : line.mid(blank + 1));
            if (std::isnan(value)) continue;
            for (int k = 0; k < 3; ++k)
                if (sample <= bounds[k]) upTo[k] += value;
            all += value;
        }
        // The cumulative sums are split into the four channel shares: 10, 30, 60 and a grand total
        // of 100 give 10, 20, 30 and 40, thus p = 100 and area = 200000.
        const double p1 = upTo[0];
        const double p2 = upTo[1] - p1;
        const double p3 = upTo[2] - (p1 + p2);
        const double p4 = all - (p1 + p2 + p3);
        const double p = p1 + p2 + p3 + p4;
        const double area = AreaPerSample * p;
        // a difference that is no number (an overflowing sum) fails as well
        if (!(RoundHalfUpDigits(std::fabs(areaRead - area), AreaCheckDecimals) <=
              RoundHalfUpDigits(AreaTolerance, AreaCheckDecimals))) {
            // The .PST file has been read by now, but the message should name the main file, which
            // holds the area being compared.
            currentFile = mainFile;
            throw EQuarvoError::CreateResFmt(2644, {FloatToStr(area), FloatToStr(areaRead)});
        }

        // the total fluorescence
        currentFile = ChangeFileExt(mainFile, QStringLiteral(".AVD"));
        const TStringList avd = ReadLines(currentFile);
        // First sequence to be created. Everything before this point only reads and checks, so a
        // failure there leaves the register of sequences untouched.
        TQClass_Table* total = DATASEQ_CreateNew(GetText(TotalText));
        if (!total) throw EQuarvoError::CreateResFmt(2648, {GetText(TotalText)});
        // Starts at index 1, so the first line of the file is not taken as data.
        for (int l = 1; l < avd.Count(); ++l) {
            // Only the first 20 characters count: depth, a blank, then the value. Anything further
            // right is ignored.
            const QString head = avd.Strings(l).left(20).trimmed();
            if (head.isEmpty()) continue;
            const qsizetype blank = head.indexOf(QLatin1Char(' '));
            const QString depth = blank < 0 ? head : head.left(blank);
            const double value = ReadPointNumber(blank < 0 ? QString() : head.mid(blank + 1));
            // The total is expressed as percent of the standard area: 500 with an area of 200000
            // gives 0.25. A missing value or an area of 0 makes this non-finite and stops the
            // import at that line.
            const double relative = value / area * 100;
            if (!std::isfinite(relative)) FailInLine(l + 1);
            AppendValue(total, depth, relative);
        }

        // the waveforms per depth
        currentFile = ChangeFileExt(mainFile, QStringLiteral(".FVD"));
        const TStringList fvd = ReadLines(currentFile);
        std::array<TQClass_Table*, 4> channels{};
        for (int k = 0; k < 4; ++k) channels[size_t(k)] = DATASEQ_CreateNew(GetText(ChannelTexts[size_t(k)]));
        TQClass_Table* wvPlus = DATASEQ_CreateNew(WVName(true, baseLine));
        TQClass_Table* wvMinus = DATASEQ_CreateNew(WVName(false, baseLine));
        for (TQClass_Table* table : {channels[0], channels[1], channels[2], channels[3], wvPlus, wvMinus})
            if (!table) throw EQuarvoError::CreateResFmt(2648, {GetText(TotalText)});
        // first token (counted from 1) and number of tokens of each channel
        const int counts[4] = {bounds[0] / 2 + 1, (bounds[1] - bounds[0]) / 2, (bounds[2] - bounds[1]) / 2,
                               (WaveformSamples - bounds[2]) / 2};
        // The step count comes from the rows of the total table, which is why that file is read
        // first. The flag is set only after Start, so that Stop is called only for an action that
        // was begun.
        if (QAction) {
            QAction->Start(GetText(2080), total->RecordCount() + 1);
            started = true;
        }
        // Counts the non-blank data lines from 0 and so picks the row of the total table that
        // belongs to a waveform. The depths of both files are not compared.
        int dataLine = 0;
        TNumberListTokens tokens;
        for (int l = 1; l < fvd.Count(); ++l) {
            if (fvd.Strings(l).trimmed().isEmpty()) continue;
            if (QAction) QAction->SetActionTxt(GetText(2079) + QLatin1Char(' ') + QString::number(dataLine));
            SplitNumberList(fvd.Strings(l), QLatin1Char('.'), tokens, false);
            std::array<double, 4> c{};
            // tokens[0] is the depth, so values start at the second token, and the position runs
            // on from channel to channel. Bounds 50, 100, 150 give counts 26, 25, 25, 75 and thus
            // tokens 2-27, 28-52, 53-77 and 78-152.
            int token = 2;
            for (int k = 0; k < 4; ++k) {
                double sum = 0;
                for (int t = 0; t < counts[k]; ++t, ++token) {
                    const double value = token >= 1 && token <= NumberListTokenCount
                                             ? ReadPointNumber(QString(tokens[size_t(token - 1)])
                                                                   .replace(QLatin1Char(','), QLatin1Char('.')))
                                             : std::nan("");
                    // One NaN makes the whole sum NaN, so a single unreadable token is noticed by
                    // the test after the loop.
                    sum += value;
                }
                c[size_t(k)] = sum / p * 100;
                // a missing token or a standard area of 0 gives no number: nothing of it is stored
                if (!std::isfinite(c[size_t(k)])) FailInLine(l + 1);
                AppendValue(channels[size_t(k)], tokens[0], c[size_t(k)]);
            }
            if (dataLine >= total->RecordCount()) throw EQuarvoError::CreateRes(2649);
            // The total comes back rounded from its table, while the channel values in c are still
            // unrounded. DATASEQ_ChangeKeluBasis has only rounded channels, so the last decimal
            // may differ between the two ways.
            const double totalValue = RecordValue(total, dataLine);
            const double wv = WVValue(c, totalValue, baseLine);
            if (!std::isfinite(wv)) FailInLine(l + 1);
            AppendValue(wvPlus, tokens[0], wv);
            AppendValue(wvMinus, tokens[0], wv == 0 ? 0 : -wv);
            ++dataLine;
        }
        if (QAction) QAction->SetActionRes(2080);
    } catch (const std::exception& E) {
        // The action is ended before the exception is raised again, since the lines after the
        // handler are then not reached.
        if (started) QAction->Stop();
        ReRaiseWithMessageRes(E, 2, 1629, {currentFile}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    if (started) QAction->Stop();
    // On success the filter is left pointing to the .FVD file, not to the main file it came with;
    // callers that need the original name must keep it.
    ImpFilter->ImportFileName = ChangeFileExt(mainFile, QStringLiteral(".FVD"));
    // Sequences that received no rows are removed before the summary table is updated, so the
    // update works on the remaining ones.
    DATASEQ_DeleteEmptySndTables();
    TTABS_UpdateSummaryTable(DataSequences);
    TABLES_CalculateUpdated();
}

// Adds a further pair for NewBasis and leaves the channels, the total and existing pairs as they
// are. All sources are looked up before the new tables are created, so a missing one throws
// without registering anything.
void TQClass_QuarvoObject::DATASEQ_ChangeKeluBasis(double NewBasis) {
    std::array<const TQClass_Table*, 4> channels{};
    for (int k = 0; k < 4; ++k) {
        const QString name = GetText(ChannelTexts[size_t(k)]);
        channels[size_t(k)] = DATASEQ_FindTableByName(name);
        if (!channels[size_t(k)]) throw EQuarvoError::CreateResFmt(2648, {name});
    }
    const TQClass_Table* total = DATASEQ_FindTableByName(GetText(TotalText));
    if (!total) throw EQuarvoError::CreateResFmt(2648, {GetText(TotalText)});
    TQClass_Table* wvPlus = DATASEQ_CreateNew(WVName(true, NewBasis));
    TQClass_Table* wvMinus = DATASEQ_CreateNew(WVName(false, NewBasis));
    if (!wvPlus || !wvMinus) throw EQuarvoError::CreateResFmt(2648, {WVName(true, NewBasis)});
    for (int i = 0; i < total->RecordCount(); ++i) {
        const double totalValue = RecordValue(total, i);
        double wv = 0;
        // Below the base line the channels are not read at all, so a missing channel row throws
        // only where the total reaches NewBasis.
        if (totalValue >= NewBasis) {
            std::array<double, 4> c{};
            for (int k = 0; k < 4; ++k) c[size_t(k)] = RecordValue(channels[size_t(k)], i);
            wv = WVValue(c, totalValue, NewBasis);
            // The number reported here is the table row counted from 1, not a line of an imported
            // file.
            if (!std::isfinite(wv)) FailInLine(i + 1);
        }
        const QString depth = total->GetRecord(i)->GetValue(FieldDEPTH);
        AppendValue(wvPlus, depth, wv);
        AppendValue(wvMinus, depth, wv == 0 ? 0 : -wv);
    }
}

} // namespace quarvo
